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
#include <map>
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

/// How a constant's value is written in Pascal: a Boolean, an integer, or
/// (kFail) not at all.
enum class ConditionKind { kFail, kBool, kInt };

/// What the functions below need of a module, found once: the kinds of its
/// constants and where its kept #If blocks nest.
class ConditionalMap {
 public:
  /// `module` must outlive the map.
  explicit ConditionalMap(const vb6::Module& module);
  const vb6::Module& module() const { return module_; }
  const std::map<std::string, ConditionKind>& kinds() const { return kinds_; }

  /// The kept branches around `line`, outermost first; empty when no kept
  /// block holds it.
  GuardPath GuardAt(int line) const;

 private:
  const vb6::Module& module_;
  std::map<std::string, ConditionKind> kinds_;  // by lower-case name
  std::vector<int> kept_;    // the kept blocks, in source order
  std::vector<int> parent_;  // by block: the kept block around it, or -1
};

/// Appends to `out` the directive lines that lead from the branches
/// `*current` to those of `next` ({$IFEND}, {$ELSEIF c}, {$ELSE}, {$IF c}),
/// and makes `*current` equal to `next`. A branch entered without the ones
/// before it gets them too, empty, so that each condition keeps VB's order.
void GuardTransition(const ConditionalMap& map, const GuardPath& next,
                     GuardPath* current, std::string* out);

/// The Pascal line of a kept block's directive: {$IF c} for branch 0,
/// {$ELSEIF c} / {$ELSE} for the others, {$IFEND} for a branch past the
/// last (DirectiveStmt's #End If).
std::string DirectiveLine(const ConditionalMap& map, int block, int branch);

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
