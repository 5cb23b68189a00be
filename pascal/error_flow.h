// What a VB procedure does with error handling and jumps (On Error, Resume,
// GoTo, GoSub, numbered lines), found before the procedure is written: the
// generator chooses its translation from it.
//
// Translations, from the simplest:
//  - no On Error, Resume or GoSub: plain statements; an error is a Pascal
//    exception that goes up to the caller, as an untrapped VB error does.
//  - only On Error Resume Next: each simple statement in its own
//    try/except that stores the error in Err.
//  - one On Error GoTo at the top level, its handler label after it just
//    behind Exit Sub (Function, Property), no other label, jump, Resume or
//    numbered line: try/except around the guarded part, the handler in the
//    except part.
//  - anything else ("the error scheme"): a TVBErrScope record `_eh` holds
//    the procedure's state (the handler that is on, whether an error is
//    being handled, the statement that failed, the last line number).
//    Every simple statement runs in a try/except whose handler asks VBTrap
//    whether the error is trapped here (else it is raised again, to the
//    caller); a trapped error in GoTo mode sets _eh.Jump, and the statement
//    is followed by `if _eh.Jump then goto _D`: Pascal forbids a goto out
//    of a try block, so the jump is made after it. _D jumps to the handler
//    label that is on; Resume and Resume Next go through case tables to the
//    labels before (_Sn) and after (_Nn) the statement that failed; Resume
//    Label jumps to the label. GoSub pushes a return number and jumps;
//    Return pops it and jumps back through a case table.
//    What a condition, a For, For Each, With or Select Case head works out
//    first is one more guarded statement: after a failed If, ElseIf or
//    Do While/Until condition the block runs, as VB then goes on inside it
//    (after a failed Loop While/Until the loop ends); a failed head of the
//    others skips its block. Loops are while loops, never Pascal's for,
//    which a goto may not enter.
#ifndef QUORLAN_PASCAL_ERROR_FLOW_H_
#define QUORLAN_PASCAL_ERROR_FLOW_H_

#include <map>
#include <string>
#include <vector>

#include "vb6/syntax_tree.h"

namespace quorlan::pascal {

struct ErrorFlow {
  int on_error = 0;              // On Error statements of any form
  bool only_resume_next = true;  // every On Error is On Error Resume Next
  bool resume = false;           // Resume in any form
  bool resume_retry = false;     // Resume (or Resume 0)
  bool resume_next = false;      // Resume Next
  bool gosub = false;            // GoSub, On ... GoSub or Return
  bool jumps = false;            // GoTo or On ... GoTo
  bool line_numbers = false;     // some line is numbered
  int labels = 0;                // labels that are not line numbers
  /// Every label and line number: lower-case name -> as written.
  std::map<std::string, std::string> label_names;
  /// The targets of On Error GoTo, lower-case, in order of first use.
  std::vector<std::string> handlers;
};

/// Walks a procedure's body, nested blocks included.
ErrorFlow AnalyzeErrorFlow(const vb6::Block& body);

/// True when the procedure needs the error scheme. `handler_shape` says
/// that its one On Error GoTo stands at the top level with its label after
/// it, behind an Exit (the try/except shape).
bool NeedsErrorScheme(const ErrorFlow& flow, bool handler_shape);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_ERROR_FLOW_H_
