// Build-time tool: joins a Pascal unit kept as a frame and include files
// (one interface part and one implementation part per area, as Free
// Pascal's RTL keeps SysUtils) into the one unit file that converted
// projects get, with no includes left.
//   join_includes FRAME OUTPUT
// A line of FRAME that is exactly {$I NAME.inc} is replaced by the bytes of
// NAME.inc from FRAME's folder; every other byte is copied as it stands.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

bool ReadAll(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  *text = buffer.str();
  return true;
}

// The NAME.inc of a line "{$I NAME.inc}", or "" when the line is another.
std::string_view IncludedName(std::string_view line) {
  constexpr std::string_view kOpen = "{$I ";
  constexpr std::string_view kClose = ".inc}";
  if (line.size() <= kOpen.size() + kClose.size() ||
      line.substr(0, kOpen.size()) != kOpen ||
      line.substr(line.size() - kClose.size()) != kClose) {
    return {};
  }
  std::string_view name =
      line.substr(kOpen.size(), line.size() - kOpen.size() - 1);
  if (name.find_first_of(" {}/\\") != std::string_view::npos) return {};
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: join_includes FRAME OUTPUT\n";
    return 2;
  }
  const std::string frame_path = argv[1];
  std::string frame;
  if (!ReadAll(frame_path, &frame)) {
    std::cerr << "join_includes: cannot read " << frame_path << "\n";
    return 1;
  }
  const size_t slash = frame_path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "" : frame_path.substr(0, slash + 1);

  std::string joined;
  joined.reserve(frame.size() * 64);
  size_t start = 0;
  while (start < frame.size()) {
    size_t end = frame.find('\n', start);
    const size_t next = end == std::string::npos ? frame.size() : end + 1;
    if (end == std::string::npos) end = frame.size();
    std::string_view line(frame.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view name = IncludedName(line);
    if (name.empty()) {
      joined.append(frame, start, next - start);
    } else {
      std::string part;
      const std::string part_path = folder + std::string(name);
      if (!ReadAll(part_path, &part)) {
        std::cerr << "join_includes: cannot read " << part_path
                  << " (included by " << frame_path << ")\n";
        return 1;
      }
      // A part that does not end its last line would run into the next.
      if (!part.empty() && part.back() != '\n') {
        std::cerr << "join_includes: " << part_path
                  << " does not end with a line end\n";
        return 1;
      }
      joined += part;
    }
    start = next;
  }

  // Always written, so that the file is newer than its parts.
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << joined;
  if (!out) {
    std::cerr << "join_includes: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
