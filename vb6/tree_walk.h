// Walks over the statements and the expressions of a syntax tree.
#ifndef QUORLAN_VB6_TREE_WALK_H_
#define QUORLAN_VB6_TREE_WALK_H_

#include <functional>

#include "vb6/syntax_tree.h"

namespace quorlan::vb6 {

/// Calls `fn` on every statement of `block` in source order, each before
/// the statements nested in it (the bodies of If, Select Case, the loops
/// and With).
void VisitStatements(const Block& block,
                     const std::function<void(const Statement&)>& fn);

/// Calls `fn` on `e` and on every expression inside it (a call's callee and
/// arguments, operands, a member's object), each before those inside it.
/// Nothing for a null `e`; nesting deeper than 200 is not followed.
void VisitExpressions(const Expression* e,
                      const std::function<void(const Expression&)>& fn);

}  // namespace quorlan::vb6

#endif  // QUORLAN_VB6_TREE_WALK_H_
