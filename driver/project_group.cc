#include "driver/project_group.h"

#include <set>

#include "base/text.h"
#include "pascal/pascal_names.h"

namespace quorlan {

bool IsProjectGroup(std::string_view path) {
  return path.size() > 4 &&
         pascal::Lower(path.substr(path.size() - 4)) == ".vbg";
}

bool ReadProjectGroup(FileSystem& fs, const std::string& path,
                      std::vector<std::string>* projects, std::string* error) {
  projects->clear();
  std::string text, reason;
  if (!fs.ReadFile(ResolvePath(fs, path), &text, &reason)) {
    *error = path + ": " + reason;
    return false;
  }
  size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string(".") : path.substr(0, slash);
  std::set<std::string> seen;
  for (std::string_view line : SplitLines(text)) {
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view key = TrimSpaces(line.substr(0, equals));
    if (key != "Project" && key != "StartupProject") continue;
    std::string_view value = TrimSpaces(line.substr(equals + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    if (value.empty()) continue;
    std::string project = ToHostPath(value);
    if (!project.starts_with('/')) project = folder + "/" + project;
    project = ResolvePath(fs, project);
    if (seen.insert(pascal::Lower(project)).second)
      projects->push_back(project);
  }
  if (projects->empty()) {
    *error = path + ": the group names no project";
    return false;
  }
  return true;
}

}  // namespace quorlan
