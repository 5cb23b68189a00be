// Which locals of a procedure may be read while they still hold VB's
// initial value, and which For counters may be read after their loop
// ends: the generator sets a local to 0, "" or False only where it can be
// read so, and writes a Pascal for only where the counter's value after
// the loop (undefined in Pascal) is never read.
#ifndef QUORLAN_PASCAL_INITIAL_VALUES_H_
#define QUORLAN_PASCAL_INITIAL_VALUES_H_

#include <set>
#include <string>

#include "vb6/syntax_tree.h"

namespace quorlan::pascal {

/// What the flow analysis of one procedure found.
struct InitialValueReads {
  /// The lower-case names, of those asked about, that some path may read
  /// before writing them (the function's result too: every exit reads it).
  std::set<std::string> read_unwritten;
  /// For loops on a simple counter whose counter some path may read after
  /// the loop, before writing it again.
  std::set<const vb6::ForStmt*> counter_read_after;
};

/// Follows every path through `proc`: `candidates` are lower-case local
/// names, `result` the lower-case name of the function's result ("" when
/// there is none). Where the flow cannot be followed (Resume, On Error
/// Resume Next, #If blocks, a Static procedure) every candidate and every
/// counter counts as read.
InitialValueReads AnalyzeInitialValues(const vb6::Procedure& proc,
                                       const std::set<std::string>& candidates,
                                       const std::string& result);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_INITIAL_VALUES_H_
