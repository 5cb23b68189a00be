// The members a user control's Pascal class inherits from the runtime and
// the LCL, which hide unit-level names of the same spelling.
#ifndef QUORLAN_PASCAL_INHERITED_MEMBERS_H_
#define QUORLAN_PASCAL_INHERITED_MEMBERS_H_

#include <string_view>

namespace quorlan::pascal {

/// True when `name` (any case) is a public or protected member of
/// TVBUserControl, its own or inherited (SetParent, ScreenToClient,
/// Update, VBKeyUp...): inside its methods a unit-level routine, variable
/// or constant of that name must be reached through its unit.
bool IsInheritedMember(std::string_view name);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_INHERITED_MEMBERS_H_
