// VB's built-in functions, statements and constants, and the VBRuntime
// routines that stand for them.
#ifndef QUORLAN_PASCAL_BUILTINS_H_
#define QUORLAN_PASCAL_BUILTINS_H_

#include <string>
#include <string_view>

#include "vb6/syntax_tree.h"

namespace quorlan::pascal {

/// One built-in. `params` has one letter per parameter, saying what the
/// runtime routine takes, so that the generator converts each argument:
///   S string, L LongInt, I SmallInt, D Double, B Boolean, V Variant,
///   X as it is (an overloaded routine picks), N a number (integers stay
///   integers, others become Double).
/// `returns` is kNone for a statement (a procedure).
struct Builtin {
  std::string_view vb_name;  // lower case, without suffix
  std::string_view pascal_name;
  vb6::VbType returns;
  std::string_view params;
  int min_args;
  /// For returns kString with a string array: Split, Filter.
  bool returns_array = false;
};

/// The built-in called `name` (any case, no suffix), or null.
const Builtin* FindBuiltin(std::string_view name);

/// The Pascal text of the default of parameter `index` of built-in
/// `vb_name` (lower case), for an argument omitted before later ones
/// (`Replace(s, a, b, , , vbTextCompare)`); "" when it has none.
/// `text_compare` is the module's Option Compare Text, which is the
/// default of the Compare parameters.
std::string BuiltinDefault(std::string_view vb_name, size_t index,
                           bool text_compare);

/// The index of the Compare parameter of `vb_name` (for the 4-argument
/// InStr), or -1.
int BuiltinCompareParam(std::string_view vb_name, size_t param_count);

/// A VB constant the runtime defines (vbCrLf, vbYes, ...): sets the Pascal
/// name (four VarType constants are spelt vbType*) and the type. False when
/// `name` is not one.
bool FindBuiltinConstant(std::string_view name, std::string_view* pascal_name,
                         vb6::VbType* type);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_BUILTINS_H_
