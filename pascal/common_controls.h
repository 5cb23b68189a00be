// The members of the mapped library controls (forms/common_controls.h) as
// code uses them: one row a member, written as VBForms' counterparts
// (runtime/vbforms/commoncontrols.inc). A collection (ListItems, Nodes,
// Tabs, Panels...) and its items are VBForms objects answering by name,
// so that what code does with them goes through late binding.
#ifndef QUORLAN_PASCAL_COMMON_CONTROLS_H_
#define QUORLAN_PASCAL_COMMON_CONTROLS_H_

#include <optional>
#include <string>
#include <string_view>

#include "pascal/form_units.h"

namespace quorlan::pascal {

/// What the table says of `member` of a control of VB class `vb_class`.
enum class CommonMemberLookup {
  kNotCommon,  // the class is no mapped library control
  kFound,      // `*out` is the member
  kGeneric,    // not in the table: the rows every control has apply
  kMissing,    // not mapped (a component with no window has no others)
};

/// Looks `member` up for a mapped library control.
CommonMemberLookup MapCommonControlMember(std::string_view vb_class,
                                          std::string_view member,
                                          ControlMember* out);

/// The property a mapped control's name alone stands for (ProgressBar1 =
/// its Value); "" when none.
std::string_view CommonControlDefaultMember(std::string_view vb_class);

/// True when `name` is a constant of the control libraries (lvwReport,
/// tvwChild, cdlOFNFileMustExist, cdlCancel...) that VBForms declares;
/// `*pascal` is then its name there.
bool FindCommonControlConstant(std::string_view name, std::string* pascal);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_COMMON_CONTROLS_H_
