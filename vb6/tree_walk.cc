#include "vb6/tree_walk.h"

#include <type_traits>
#include <variant>

namespace quorlan::vb6 {
namespace {

void VisitExpressionsFrom(const Expression* e,
                          const std::function<void(const Expression&)>& fn,
                          int depth) {
  if (e == nullptr || depth > 200) return;
  fn(*e);
  std::visit(
      [&](const auto& n) {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, CallExpr>) {
          VisitExpressionsFrom(n.callee.get(), fn, depth + 1);
          for (const Argument& a : n.arguments)
            VisitExpressionsFrom(a.value.get(), fn, depth + 1);
        } else if constexpr (std::is_same_v<N, BinaryExpr>) {
          VisitExpressionsFrom(n.left.get(), fn, depth + 1);
          VisitExpressionsFrom(n.right.get(), fn, depth + 1);
        } else if constexpr (std::is_same_v<N, UnaryExpr>) {
          VisitExpressionsFrom(n.operand.get(), fn, depth + 1);
        } else if constexpr (std::is_same_v<N, ParenExpr>) {
          VisitExpressionsFrom(n.inner.get(), fn, depth + 1);
        } else if constexpr (std::is_same_v<N, MemberExpr>) {
          VisitExpressionsFrom(n.object.get(), fn, depth + 1);
        }
      },
      e->node);
}

}  // namespace

void VisitExpressions(const Expression* e,
                      const std::function<void(const Expression&)>& fn) {
  VisitExpressionsFrom(e, fn, 0);
}

void VisitStatements(const Block& block,
                     const std::function<void(const Statement&)>& fn) {
  for (const auto& s : block) {
    if (!s) continue;
    fn(*s);
    std::visit(
        [&](const auto& n) {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, IfStmt>) {
            for (const auto& b : n.branches) VisitStatements(b.body, fn);
            VisitStatements(n.else_body, fn);
          } else if constexpr (std::is_same_v<N, SelectCaseStmt>) {
            for (const auto& c : n.clauses) VisitStatements(c.body, fn);
          } else if constexpr (std::is_same_v<N, ForStmt> ||
                               std::is_same_v<N, ForEachStmt> ||
                               std::is_same_v<N, DoLoopStmt> ||
                               std::is_same_v<N, WhileStmt> ||
                               std::is_same_v<N, WithStmt>) {
            VisitStatements(n.body, fn);
          }
        },
        s->node);
  }
}

}  // namespace quorlan::vb6
