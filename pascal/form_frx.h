// What a form's .frx holds that its form file cannot: the cursor images
// of MouseIcon and DragIcon and the ItemData of lists, set by the form
// unit as the form is made (the form file holds the pictures, lists and
// texts: forms/frx_properties.h).
#ifndef QUORLAN_PASCAL_FORM_FRX_H_
#define QUORLAN_PASCAL_FORM_FRX_H_

#include <string>
#include <string_view>

#include "forms/form_model.h"

namespace quorlan::pascal {

/// The statements (each line after a newline and two spaces, as the form's
/// OnCreate prologue is written) that give the form's controls their
/// MouseIcon, DragIcon and non-zero ItemData from `frx`. Data that does not
/// read is left out: the form file's writer names it in a warning.
std::string FrxStartupStatements(const forms::FormModel& model,
                                 std::string_view frx);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_FORM_FRX_H_
