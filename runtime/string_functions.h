// Six VB string functions written in Delphi (InStr, Mid, Left, Right,
// Replace, Split), added to every form unit when the option is on, so that
// translated code can go on calling them under their VB names.
#ifndef QUORLAN_RUNTIME_STRING_FUNCTIONS_H_
#define QUORLAN_RUNTIME_STRING_FUNCTIONS_H_

#include <span>
#include <string_view>

namespace quorlan {

/// The eight lines that declare the functions in a unit's interface section,
/// each without its line end.
std::span<const std::string_view> StringFunctionDeclarations();

/// The 59 lines that implement the functions, each ended by CR LF: appended
/// after "implementation" with one AddUnitLine.
std::string_view StringFunctionsText();

}  // namespace quorlan

#endif  // QUORLAN_RUNTIME_STRING_FUNCTIONS_H_
