// The Delphi class that each VB control class becomes in a form file.
#ifndef QUORLAN_FORMS_CONTROL_CLASSES_H_
#define QUORLAN_FORMS_CONTROL_CLASSES_H_

#include <span>
#include <string_view>

namespace quorlan {

/// One row of the control-class table.
struct ControlClass {
  std::string_view vb_class;      // as VB writes it on a "Begin" line
  std::string_view delphi_class;  // the class of the .dfm object
};

/// The table, in the order its keys are compared.
std::span<const ControlClass> ControlClassTable();

/// The Delphi class of the row whose key equals `vb_class` exactly (letter
/// case included); "" when no row matches.
std::string_view DelphiControlClass(std::string_view vb_class);

}  // namespace quorlan

#endif  // QUORLAN_FORMS_CONTROL_CLASSES_H_
