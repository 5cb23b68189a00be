// VB's conditional compilation (#Const, #If ... #End If) as Pascal's
// {$IF}: the constants become Pascal constants named VBCC_<name> at the top
// of the unit's interface, each condition a {$IF} expression over them, so
// that every kept branch is in the unit and the compiler picks the one VB6
// compiles.
//
// VB6 predefines Win32 (True) and Win16 (False). Any other name a condition
// uses without a #Const (VBA6, VBA7, Win64, Mac: VBA's, not VB6's) is Empty
// in VB6, which is False, and gets a note. A constant is Boolean in Pascal
// when every #Const of it is a truth value (True, False, a comparison, Not
// of one), else an integer (with True as -1, as in VB). FPC's {$IF} knows
// no unary minus and no Ord, so a condition that needs them (a negative
// value, a truth value used as a number) is written as the value VB6 gives
// it, with a warning.
#ifndef QUORLAN_PASCAL_CONDITIONALS_H_
#define QUORLAN_PASCAL_CONDITIONALS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vb6/syntax_tree.h"

namespace quorlan::pascal {

/// One kept #If branch around a line: block index and branch index.
struct GuardStep {
  int block = 0;
  int branch = 0;
  bool operator==(const GuardStep&) const = default;
};
using GuardPath = std::vector<GuardStep>;

/// The kept branches (of Module::conditionals) around `line`, outermost
/// first; empty when no kept block holds it.
GuardPath GuardAt(const vb6::Module& module, int line);

/// Appends to `out` the directive lines that lead from the branches
/// `*current` to those of `next` ({$IFEND}, {$ELSEIF c}, {$ELSE}, {$IF c}),
/// and makes `*current` equal to `next`. A branch entered without the ones
/// before it gets them too, empty, so that each condition keeps VB's order.
void GuardTransition(const vb6::Module& module, const GuardPath& next,
                     GuardPath* current, std::string* out);

/// The Pascal line of a kept block's directive: {$IF c} for branch 0,
/// {$ELSEIF c} / {$ELSE} for the others, {$IFEND} for a branch past the
/// last (DirectiveStmt's #End If).
std::string DirectiveLine(const vb6::Module& module, int block, int branch);

/// The const section of the conditional constants (empty when the module
/// has no kept #If block): VB6's and the undefined names a condition uses,
/// then the #Consts (the project's first, see ParseOptions). Notes and
/// warnings go to `diagnostics`.
std::string ConditionalConstants(const vb6::Module& module,
                                 std::vector<vb6::Diagnostic>* diagnostics);

/// The constants of a .vbp's CondComp value, `DEBUG = 1 : TRACE = -1`
/// (quotes around it allowed). Entries that are not `name = integer` are
/// skipped.
std::vector<std::pair<std::string, int64_t>> ParseProjectConstants(
    std::string_view value);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_CONDITIONALS_H_
