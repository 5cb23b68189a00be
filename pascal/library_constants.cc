// The names a module uses as objects (library_constants.h).
#include "pascal/library_constants.h"

#include <variant>

#include "pascal/pascal_names.h"
#include "vb6/tree_walk.h"

namespace quorlan::pascal {
namespace {

void NoteBase(const vb6::Expression* object, std::set<std::string>* out) {
  if (object == nullptr) return;
  if (const auto* n = std::get_if<vb6::NameExpr>(&object->node))
    out->insert(Lower(n->name));
}

void Walk(const vb6::Expression* e, std::set<std::string>* out,
          int depth = 0) {
  if (e == nullptr || depth > 200) return;
  std::visit(
      [&](const auto& n) {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, vb6::MemberExpr> ||
                      std::is_same_v<N, vb6::BangExpr>) {
          NoteBase(n.object.get(), out);
          Walk(n.object.get(), out, depth + 1);
        } else if constexpr (std::is_same_v<N, vb6::CallExpr>) {
          Walk(n.callee.get(), out, depth + 1);
          for (const vb6::Argument& a : n.arguments)
            Walk(a.value.get(), out, depth + 1);
        } else if constexpr (std::is_same_v<N, vb6::BinaryExpr>) {
          Walk(n.left.get(), out, depth + 1);
          Walk(n.right.get(), out, depth + 1);
        } else if constexpr (std::is_same_v<N, vb6::UnaryExpr>) {
          Walk(n.operand.get(), out, depth + 1);
        } else if constexpr (std::is_same_v<N, vb6::ParenExpr>) {
          Walk(n.inner.get(), out, depth + 1);
        }
      },
      e->node);
}

}  // namespace

std::set<std::string> ObjectBaseNames(const vb6::Module& module) {
  std::set<std::string> out;
  for (const vb6::Procedure& proc : module.procedures) {
    vb6::VisitStatements(proc.body, [&](const vb6::Statement& s) {
      std::visit(
          [&](const auto& n) {
            using N = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<N, vb6::AssignStmt> ||
                          std::is_same_v<N, vb6::SetStmt>) {
              Walk(n.target.get(), &out);
              Walk(n.value.get(), &out);
            } else if constexpr (std::is_same_v<N, vb6::CallStmt>) {
              Walk(n.callee.get(), &out);
              for (const vb6::Argument& a : n.arguments)
                Walk(a.value.get(), &out);
            } else if constexpr (std::is_same_v<N, vb6::WithStmt>) {
              NoteBase(n.object.get(), &out);
              Walk(n.object.get(), &out);
            } else if constexpr (std::is_same_v<N, vb6::IfStmt>) {
              for (const auto& b : n.branches) Walk(b.condition.get(), &out);
            } else if constexpr (std::is_same_v<N, vb6::SelectCaseStmt>) {
              Walk(n.subject.get(), &out);
            } else if constexpr (std::is_same_v<N, vb6::ForStmt>) {
              Walk(n.start.get(), &out);
              Walk(n.end.get(), &out);
            } else if constexpr (std::is_same_v<N, vb6::DoLoopStmt> ||
                                 std::is_same_v<N, vb6::WhileStmt>) {
              Walk(n.condition.get(), &out);
            } else if constexpr (std::is_same_v<N, vb6::DebugPrintStmt>) {
              for (const vb6::OutputItem& item : n.items)
                Walk(item.value.get(), &out);
            }
          },
          s.node);
    });
  }
  return out;
}

}  // namespace quorlan::pascal
