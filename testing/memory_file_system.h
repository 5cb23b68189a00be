// A file system held in memory, for tests and fuzzing.
#ifndef QUORLAN_TESTING_MEMORY_FILE_SYSTEM_H_
#define QUORLAN_TESTING_MEMORY_FILE_SYSTEM_H_

#include <map>
#include <string>

#include "base/file_system.h"

namespace quorlan {

/// Files are a map from absolute path to content; a folder exists when some
/// file lies below it or it was added with AddFolder.
class MemoryFileSystem : public FileSystem {
 public:
  void AddFile(const std::string& path, std::string content);
  void AddFolder(const std::string& path);
  /// The files, by path.
  const std::map<std::string, std::string>& files() const { return files_; }

  bool ReadFile(const std::string& path, std::string* content,
                std::string* error) override;
  bool CreateNewFile(const std::string& path, std::string_view content,
                     std::string* error) override;
  bool Rename(const std::string& from, const std::string& to,
              std::string* error) override;
  void Remove(const std::string& path) override;
  bool ListFolder(const std::string& path, std::vector<std::string>* names,
                  std::string* error) override;
  FileStamp Stat(const std::string& path) override;
  bool MakeFolder(const std::string& path, std::string* error) override;

 private:
  bool IsFolder(const std::string& path) const;
  std::map<std::string, std::string> files_;
  std::map<std::string, bool> folders_;
  std::map<std::string, int64_t> versions_;  // bumped on every change
  int64_t clock_ = 0;
};

}  // namespace quorlan

#endif  // QUORLAN_TESTING_MEMORY_FILE_SYSTEM_H_
