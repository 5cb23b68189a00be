// Pieces of the form conversion that work on text alone, exposed for tests.
#ifndef QUORLAN_PROJECT_FORM_CONVERT_H_
#define QUORLAN_PROJECT_FORM_CONVERT_H_

#include <string>
#include <string_view>

#include "project/text.h"
#include "ui/feedback.h"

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

/// Walks a form description line by line: appends its objects to
/// `FormText` and one component field per control to `UnitText`, showing
/// each line on the status line. Returns false with `*error` when a line
/// cannot be translated (a "Begin" line with fewer than three words); the
/// buffers then hold what the lines before it appended.
bool TranslateFormDescription(std::string_view description, Feedback& feedback,
                              OutputBuffers& buffers, std::string* error);

}  // namespace quorlan

#endif  // QUORLAN_PROJECT_FORM_CONVERT_H_
