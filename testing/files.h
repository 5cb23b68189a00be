// Whole-file reads and writes on the host's disk, for tests.
#ifndef QUORLAN_TESTING_FILES_H_
#define QUORLAN_TESTING_FILES_H_

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace quorlan {

/// The bytes of the file at `path`; "" when it cannot be read.
inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

/// Writes `text` to `path`, replacing the file.
inline void WriteAll(const std::filesystem::path& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace quorlan

#endif  // QUORLAN_TESTING_FILES_H_
