// The Pascal unit names of a project's modules: a legal identifier after
// each module's VB_Name, never a unit of the compiler's or the LCL's
// libraries nor of the runtime, and never the same for two modules.
#ifndef QUORLAN_PASCAL_UNIT_NAMES_H_
#define QUORLAN_PASCAL_UNIT_NAMES_H_

#include <string>
#include <string_view>
#include <vector>

namespace quorlan::pascal {

/// True when `name` (any case) is a unit that Free Pascal's RTL and
/// packages, the LCL and its components, Delphi's usual units or the
/// runtime units ship (SysUtils, Dialogs, Menus, Windows, VBRuntime...).
bool IsLibraryUnit(std::string_view name);

/// True when the list of library units was read from the installed Free
/// Pascal and Lazarus at build time (false: only the short built-in list).
bool LibraryUnitsFromInstall();

/// The unit chosen for one module, and why it is not the VB name.
struct UnitNameChoice {
  std::string unit;
  /// Empty when `unit` is the VB name; else why it is not ("a unit of the
  /// library", "not a Pascal identifier", ...).
  std::string reason;
};

/// The unit of each module in `vb_names` (project order; a VB_Name each,
/// "" for none). A name that is a legal Pascal identifier, no library unit,
/// none of `taken` (the program's own names) and no earlier module's
/// (letter case aside) stays; the others get "Unit" after their name, or
/// "Unit2", "Unit3"... until the name is free, and a name of no ASCII
/// letters becomes "Module". The results differ from each other and from
/// every name that stays, letter case aside.
std::vector<UnitNameChoice> ChooseUnitNames(
    const std::vector<std::string>& vb_names,
    const std::vector<std::string>& taken);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_UNIT_NAMES_H_
