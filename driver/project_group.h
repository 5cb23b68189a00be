// A VB project group (.vbg): the projects VB opens together, each
// converted on its own.
#ifndef QUORLAN_DRIVER_PROJECT_GROUP_H_
#define QUORLAN_DRIVER_PROJECT_GROUP_H_

#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"

namespace quorlan {

/// True when `path` names a project group: it ends in ".vbg", in any case.
bool IsProjectGroup(std::string_view path);

/// The projects of the group file at `path` (a host path): the .vbp of
/// each StartupProject= and Project= line, from the group's folder, in the
/// group's order, each once; names are matched without regard to letter
/// case. False with `*error` when the file cannot be read or names no
/// project.
bool ReadProjectGroup(FileSystem& fs, const std::string& path,
                      std::vector<std::string>* projects, std::string* error);

}  // namespace quorlan

#endif  // QUORLAN_DRIVER_PROJECT_GROUP_H_
