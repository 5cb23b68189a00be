// What the form writer makes of the .frx data it meets: a picture as the
// library's picture data in the form file, list items, texts.
//
// Pictures go into the .lfm and .dfm themselves (`Picture.Data = {...}`,
// `Icon.Data = {...}`), as each library's designer writes them, not into
// files beside the form loaded at start: the form then shows them in
// Lazarus's designer too, the converted project has no image files to
// keep beside the program or to find at run time, and the .frx holds the
// very file bytes (BMP, ICO, GIF, JPEG) both libraries read.
#ifndef QUORLAN_FORMS_FRX_PROPERTIES_H_
#define QUORLAN_FORMS_FRX_PROPERTIES_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_model.h"
#include "forms/frx_reader.h"
#include "forms/lcl_form_writer.h"

namespace quorlan::forms {

/// The form file's lines for `picture` in the property `pascal` ("Picture"
/// of a TImage, a TPicture; "Icon" of a form, a TIcon when `icon`):
/// `Picture.Data = {`, its bytes in hexadecimal, `}`, as `dialect`'s
/// reader takes them. An empty picture gives no lines. nullopt and
/// `*why_not` set for what the library cannot hold there: a metafile (the
/// LCL has none), a picture other than an icon or cursor for an Icon.
std::optional<std::vector<std::string>> PictureDataLines(
    std::string_view pascal, bool icon, const PictureRecord& picture,
    FormDialect dialect, std::string* why_not);

/// The .cur file bytes of a MouseIcon or DragIcon: a cursor as it is, an
/// icon as the cursor it makes (its hot spot in the middle, where VB
/// puts it). nullopt and `*why_not` set for any other picture.
std::optional<std::string> CursorFile(const PictureRecord& picture,
                                      std::string* why_not);

/// The warning for .frx data that could not be read: the control and
/// property, the file and the offset, and what is wrong ("Image1.Picture:
/// frmMain.frx at 0x120: the picture's 4000 bytes ... : not carried over").
std::string FrxWarning(std::string_view component, const Property& p,
                       std::string_view fault);

}  // namespace quorlan::forms

#endif  // QUORLAN_FORMS_FRX_PROPERTIES_H_
