// The form-file lines of VB's canvases and drawing controls, as VBForms'
// classes publish them: a form's or PictureBox's drawing properties
// (AutoRedraw, ScaleMode and a user scale, DrawWidth, FillStyle...), a
// Shape (TVBShape) and a Line (TVBLine).
#ifndef QUORLAN_FORMS_DRAWING_CONTROLS_H_
#define QUORLAN_FORMS_DRAWING_CONTROLS_H_

#include <string>
#include <vector>

#include "forms/form_model.h"

namespace quorlan::forms {

/// The lines ("AutoRedraw = True", unindented) of the drawing properties
/// of a form or PictureBox that differ from VB's defaults. A form's
/// ScaleMode 3 is left to the form unit (VBSetScaleMode), as before.
std::vector<std::string> CanvasProperties(const Control& c, bool is_form);

/// The lines of a Shape's or a Line's own properties: a Shape's VB shape,
/// fill, back and border; a Line's ends in pixels and its border.
std::vector<std::string> DrawingControlProperties(const Control& c);

}  // namespace quorlan::forms

#endif  // QUORLAN_FORMS_DRAWING_CONTROLS_H_
