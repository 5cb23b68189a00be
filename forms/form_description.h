// The walk over a VB form description that writes the Delphi form file
// objects and the form class's component fields.
#ifndef QUORLAN_FORMS_FORM_DESCRIPTION_H_
#define QUORLAN_FORMS_FORM_DESCRIPTION_H_

#include <string>
#include <string_view>

#include "core/feedback.h"
#include "core/output_buffers.h"

namespace quorlan {

/// Walks a form description line by line: appends its objects to
/// `FormText` and one component field per control to `UnitText`, showing
/// each line on the status line. Returns false with `*error` when a line
/// cannot be translated (a "Begin" line with fewer than three words); the
/// buffers then hold what the lines before it appended.
bool TranslateFormDescription(std::string_view description, Feedback& feedback,
                              OutputBuffers& buffers, std::string* error);

}  // namespace quorlan

#endif  // QUORLAN_FORMS_FORM_DESCRIPTION_H_
