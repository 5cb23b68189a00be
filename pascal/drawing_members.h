// The members of VB's canvases and drawing controls: forms and
// PictureBoxes (AutoRedraw, the scale, the pen and fill settings, Point,
// TextWidth, PaintPicture...), Shapes and Lines, as VBForms' drawing area
// gives them; and the drawing constants VBForms declares.
#ifndef QUORLAN_PASCAL_DRAWING_MEMBERS_H_
#define QUORLAN_PASCAL_DRAWING_MEMBERS_H_

#include <optional>
#include <string>
#include <string_view>

#include "pascal/form_units.h"

namespace quorlan::pascal {

/// The member `member` of a form, PictureBox, Shape or Line (`vb_class`
/// as the form file names it; "Form" for a form) when it is one of the
/// drawing area's; nullopt otherwise (the general table applies).
std::optional<ControlMember> MapDrawingMember(std::string_view vb_class,
                                              std::string_view member);

/// True when `name` is one of VB's drawing constants (vbUser, vbSolid,
/// vbXorPen, vbShapeCircle, vbSrcCopy...); `*pascal` is then its name in
/// VBForms.
bool FindDrawingConstant(std::string_view name, std::string* pascal);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_DRAWING_MEMBERS_H_
