#include "vb6/tree_walk.h"

#include <type_traits>
#include <variant>

namespace quorlan::vb6 {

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
