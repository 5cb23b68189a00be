// What a form saved for an instance of a user control (`Begin
// Project.Foo Foo1`): the properties past the ones its extender keeps,
// which the runtime's PropertyBag hands to the control's ReadProperties.
#ifndef QUORLAN_FORMS_USER_CONTROL_FILES_H_
#define QUORLAN_FORMS_USER_CONTROL_FILES_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_model.h"

namespace quorlan::forms {

/// One saved property. `kind` is 'S' for a string (`text` in the
/// project's code page), 'N' for a number (`text` as VB reads it: &H...
/// and all), 'P' for a picture in the .frx (`text` its image's bytes in
/// hex), 'O' for other text as written.
struct UserControlProperty {
  std::string name;
  char kind = 'O';
  std::string text;
};

/// True for a property of the extender (Left, Index, TabIndex, _ExtentX...):
/// the form keeps it, not the control's PropertyBag.
bool IsExtenderProperty(std::string_view name);

/// The saved properties of `control` for its PropertyBag, in their order.
/// A picture is read from `frx` (the form's .frx bytes); other .frx data,
/// and a picture not found there, is left out (for the .frx warnings).
std::vector<UserControlProperty> UserControlProperties(const Control& control,
                                                       std::string_view frx);

/// The image bytes of the picture that a .frx holds at `offset`, as
/// ReadFrxPicture reads it; nullopt when there is none or it does not read.
std::optional<std::string> FrxPicture(std::string_view frx, uint32_t offset);

}  // namespace quorlan::forms

#endif  // QUORLAN_FORMS_USER_CONTROL_FILES_H_
