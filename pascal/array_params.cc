// Array parameters that must be dynamic arrays: the facts from the tree,
// and their spread through calls once the project's symbols are known.
#include "pascal/array_params.h"

#include <algorithm>
#include <functional>
#include <variant>

#include "pascal/pascal_names.h"
#include "pascal/symbols.h"
#include "vb6/tree_walk.h"

namespace quorlan::pascal {
namespace {

using Passes = std::vector<std::tuple<std::string, size_t, std::string>>;

// The callee's name when it is called by its plain name or through its
// module (`Module1.Fill a`), lower case; empty otherwise.
std::string CalleeName(const vb6::Expression* callee) {
  if (callee == nullptr) return {};
  if (const auto* n = std::get_if<vb6::NameExpr>(&callee->node))
    return Lower(n->name);
  if (const auto* m = std::get_if<vb6::MemberExpr>(&callee->node)) {
    if (m->object && std::holds_alternative<vb6::NameExpr>(m->object->node))
      return Lower(m->name);
  }
  return {};
}

void AddPasses(const std::string& callee,
               const std::vector<vb6::Argument>& args, Passes* passes) {
  if (callee.empty()) return;
  for (size_t i = 0; i < args.size(); ++i) {
    const vb6::Argument& a = args[i];
    if (!a.name.empty()) break;  // named arguments follow
    if (!a.value) continue;
    const vb6::Expression* e = a.value.get();
    // a() with empty parentheses names the whole array too.
    if (const auto* c = std::get_if<vb6::CallExpr>(&e->node);
        c != nullptr && c->arguments.empty() && c->callee)
      e = c->callee.get();
    if (const auto* n = std::get_if<vb6::NameExpr>(&e->node))
      passes->emplace_back(callee, i, Lower(n->name));
  }
}

void ExprPasses(const vb6::Expression* e, Passes* passes) {
  vb6::VisitExpressions(e, [&](const vb6::Expression& x) {
    if (const auto* c = std::get_if<vb6::CallExpr>(&x.node))
      AddPasses(CalleeName(c->callee.get()), c->arguments, passes);
  });
}

void Indexes(const vb6::Expression* e, std::map<std::string, int>* out) {
  vb6::VisitExpressions(e, [&](const vb6::Expression& x) {
    const auto* c = std::get_if<vb6::CallExpr>(&x.node);
    if (c == nullptr || !c->callee || c->arguments.size() < 2) return;
    if (const auto* name = std::get_if<vb6::NameExpr>(&c->callee->node)) {
      int& r = (*out)[Lower(name->name)];
      r = std::max(r, static_cast<int>(c->arguments.size()));
    }
  });
}

}  // namespace

void IndexCountsOf(const vb6::Block& body, std::map<std::string, int>* out) {
  vb6::VisitStatements(body, [&](const vb6::Statement& s) {
    std::visit(
        [&](const auto& n) {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::AssignStmt> ||
                        std::is_same_v<N, vb6::SetStmt>) {
            Indexes(n.target.get(), out);
            Indexes(n.value.get(), out);
          } else if constexpr (std::is_same_v<N, vb6::CallStmt>) {
            for (const vb6::Argument& a : n.arguments)
              Indexes(a.value.get(), out);
          } else if constexpr (std::is_same_v<N, vb6::IfStmt>) {
            for (const auto& b : n.branches) Indexes(b.condition.get(), out);
          } else if constexpr (std::is_same_v<N, vb6::ForStmt>) {
            Indexes(n.start.get(), out);
            Indexes(n.end.get(), out);
          } else if constexpr (std::is_same_v<N, vb6::SelectCaseStmt>) {
            Indexes(n.subject.get(), out);
          } else if constexpr (std::is_same_v<N, vb6::DoLoopStmt> ||
                               std::is_same_v<N, vb6::WhileStmt>) {
            Indexes(n.condition.get(), out);
          } else if constexpr (std::is_same_v<N, vb6::DebugPrintStmt>) {
            for (const vb6::OutputItem& item : n.items)
              Indexes(item.value.get(), out);
          }
        },
        s.node);
  });
}

void WholeArrayFactsOf(const vb6::Block& body, std::set<std::string>* resized,
                       Passes* passes) {
  vb6::VisitStatements(body, [&](const vb6::Statement& s) {
    std::visit(
        [&](const auto& n) {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::AssignStmt>) {
            const vb6::Expression* target = n.target.get();
            // a() = ... assigns the whole array as a = ... does.
            if (const auto* c = target ? std::get_if<vb6::CallExpr>(&target->node)
                                       : nullptr;
                c != nullptr && c->arguments.empty())
              target = c->callee.get();
            if (target)
              if (const auto* t = std::get_if<vb6::NameExpr>(&target->node))
                resized->insert(Lower(t->name));
            ExprPasses(n.target.get(), passes);
            ExprPasses(n.value.get(), passes);
          } else if constexpr (std::is_same_v<N, vb6::SetStmt>) {
            ExprPasses(n.value.get(), passes);
          } else if constexpr (std::is_same_v<N, vb6::EraseStmt>) {
            for (const auto& a : n.arrays) resized->insert(RootName(a.get()));
          } else if constexpr (std::is_same_v<N, vb6::CallStmt>) {
            AddPasses(CalleeName(n.callee.get()), n.arguments, passes);
            for (const vb6::Argument& a : n.arguments)
              ExprPasses(a.value.get(), passes);
          } else if constexpr (std::is_same_v<N, vb6::IfStmt>) {
            for (const auto& b : n.branches)
              ExprPasses(b.condition.get(), passes);
          }
        },
        s.node);
  });
}

void SymbolTable::SettleResizedParams() {
  for (ModuleSymbols& ms : modules_) {
    for (auto& [key, s] : ms.symbols) {
      if (s.kind != SymbolKind::kRecord || s.parts.get() == nullptr) continue;
      for (FieldInfo& f : s.parts.Make().fields) {
        auto r = field_ranks_.find(Lower(f.name));
        if (r != field_ranks_.end() && f.type.dynamic &&
            f.type.rank < r->second)
          f.type.rank = r->second;
      }
    }
  }
  bool changed = true;
  while (changed) {
    changed = false;
    for (ModuleSymbols& ms : modules_) {
      for (auto& [key, s] : ms.symbols) {
        if (s.kind != SymbolKind::kProcedure || s.parts.get() == nullptr)
          continue;
        for (const ArrayPass& pass : s.parts.get()->array_passes) {
          ParamInfo& mine = s.params[pass.param];
          if (mine.resized) continue;
          const Symbol* callee = MutableLookupLower(&ms, pass.callee);
          if (callee == nullptr || callee->kind != SymbolKind::kProcedure ||
              callee->is_declare || pass.position >= callee->params.size())
            continue;
          const ParamInfo& theirs = callee->params[pass.position];
          if (theirs.resized && theirs.type.IsArray() &&
              !theirs.param_array) {
            mine.resized = true;
            changed = true;
          }
        }
      }
    }
  }
}

}  // namespace quorlan::pascal
