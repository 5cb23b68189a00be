// The paths of a form entry, exposed for tests.
#ifndef QUORLAN_DRIVER_FORM_CONVERT_H_
#define QUORLAN_DRIVER_FORM_CONVERT_H_

#include <string>
#include <string_view>

namespace quorlan {

/// The unit name, source and outputs of a form entry.
struct FormPaths {
  std::string source;     // the .frm to read
  std::string unit_name;  // the name on the "unit" line, backslashes kept
  std::string cfilename;  // the path the translator reports
  std::string dfm;        // the form file to write, beside the source
  std::string pas;        // the unit to write, beside the source
};
/// `entry` ends with ".frm"; `folder` is the project folder.
FormPaths FormPathsFor(std::string_view entry, std::string_view folder);

}  // namespace quorlan

#endif  // QUORLAN_DRIVER_FORM_CONVERT_H_
