// The controls of VB's control libraries (the common controls of
// MSCOMCTL.OCX and COMCTL32.OCX, the common dialog, the flex grid, the rich
// text box) and VB's file controls, as the library's counterparts: one row
// a control, with the unit that declares its class, how its design-time
// properties are written into the form file, and its events.
#ifndef QUORLAN_FORMS_COMMON_CONTROLS_H_
#define QUORLAN_FORMS_COMMON_CONTROLS_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_model.h"
#include "forms/lcl_events.h"

namespace quorlan::forms {

/// One mapped control.
struct CommonControl {
  std::string_view libraries;     // space-separated: "MSComctlLib ComctlLib"
  std::string_view vb_class;      // "ProgressBar"
  std::string_view pascal_class;  // "TProgressBar"
  std::string_view unit;          // the unit that declares it; "" for VBForms
  bool non_visual = false;        // a component with no window (no size)
  /// Said once for each such control: what does not carry over.
  std::string_view warning = "";
};

/// The row of `control` (matched by library and class, letter case
/// ignored); nullptr when it has none.
const CommonControl* FindCommonControl(const Control& control);

/// The row of a VB class name alone ("ListView", "listview"); nullptr when
/// none. Code knows a control by its class only.
const CommonControl* FindCommonControlClass(std::string_view vb_class);

/// How a form file quotes a string property of the control: the writer's
/// text conversion (code page, dialect).
using QuoteProperty = std::function<std::string(const Property&)>;

/// The form-file lines of the design-time properties of a mapped control
/// (its size and place excepted), without their indentation: a nested
/// line starts with two spaces a level. Never fails: a value that does not
/// fit is left out with a warning in `warnings`.
std::vector<std::string> CommonControlProperties(
    const Control& control, const CommonControl& row,
    const QuoteProperty& quote, std::vector<Diagnostic>* warnings);

/// The event property that VB's `vb_event` of a mapped control becomes;
/// nullopt when it has none. An event whose VB procedure takes the item
/// (NodeClick's Node) has `argument` set: the Pascal text that gives it.
std::optional<EventMapping> MapCommonControlEvent(const Control& control,
                                                  std::string_view vb_event);

/// True when the controls of the control library file `ocx` (as a .vbp's
/// Object= line names it: "MSCOMCTL.OCX", any case) have rows here.
bool IsMappedControlLibrary(std::string_view ocx);

/// The units a form unit needs for these Pascal classes, each once, in the
/// table's order ("ComCtrls", "Grids"...); empty when none is mapped.
std::vector<std::string> CommonControlUnits(
    const std::vector<std::string>& pascal_classes);

}  // namespace quorlan::forms

#endif  // QUORLAN_FORMS_COMMON_CONTROLS_H_
