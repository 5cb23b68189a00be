#include "pascal/pointers.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

// No VB type can be called this: the name marks a pointer-sized Long.
constexpr std::string_view kPointerTypeName = "*pointer";

// Calls `fn` on every statement of `block`, nested ones included.
void ForEachStatement(const vb6::Block& block,
                      const std::function<void(const vb6::Statement&)>& fn) {
  for (const auto& s : block) {
    if (!s) continue;
    fn(*s);
    std::visit(
        [&](const auto& n) {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::IfStmt>) {
            for (const auto& b : n.branches) ForEachStatement(b.body, fn);
            ForEachStatement(n.else_body, fn);
          } else if constexpr (std::is_same_v<N, vb6::SelectCaseStmt>) {
            for (const auto& c : n.clauses) ForEachStatement(c.body, fn);
          } else if constexpr (std::is_same_v<N, vb6::ForStmt> ||
                               std::is_same_v<N, vb6::ForEachStmt> ||
                               std::is_same_v<N, vb6::DoLoopStmt> ||
                               std::is_same_v<N, vb6::WhileStmt> ||
                               std::is_same_v<N, vb6::WithStmt>) {
            ForEachStatement(n.body, fn);
          }
        },
        s->node);
  }
}

// `name = value` assignments of a block: (lower-case name, value).
using Assignments = std::vector<std::pair<std::string, const vb6::Expression*>>;

Assignments AssignmentsOf(const vb6::Block& body) {
  Assignments out;
  ForEachStatement(body, [&](const vb6::Statement& s) {
    const auto* a = std::get_if<vb6::AssignStmt>(&s.node);
    if (!a || !a->target || !a->value) return;
    if (const auto* n = std::get_if<vb6::NameExpr>(&a->target->node))
      out.emplace_back(Lower(n->name), a->value.get());
  });
  return out;
}

// The names a procedure declares itself (parameters, Dim, Static, Const).
std::set<std::string> LocalNames(const vb6::Procedure& proc) {
  std::set<std::string> names;
  for (const vb6::Parameter& p : proc.parameters) names.insert(Lower(p.name));
  ForEachStatement(proc.body, [&](const vb6::Statement& s) {
    const auto* d = std::get_if<vb6::LocalDeclStmt>(&s.node);
    if (!d) return;
    if (const auto* v = std::get_if<vb6::VariableDecl>(&d->declaration.node))
      for (const vb6::Variable& var : v->variables)
        names.insert(Lower(var.name));
    if (const auto* c = std::get_if<vb6::ConstDecl>(&d->declaration.node))
      for (const vb6::ConstItem& item : c->items)
        names.insert(Lower(item.name));
  });
  return names;
}

// Adds the targets of AddressOf inside `e` (the part after the last dot).
void CollectAddressOf(const vb6::Expression* e, std::set<std::string>* out,
                      int depth = 0) {
  if (e == nullptr || depth > 200) return;
  std::visit(
      [&](const auto& n) {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, vb6::AddressOfExpr>) {
          std::string_view name = n.name;
          size_t dot = name.rfind('.');
          if (dot != std::string_view::npos) name.remove_prefix(dot + 1);
          out->insert(Lower(name));
        } else if constexpr (std::is_same_v<N, vb6::CallExpr>) {
          CollectAddressOf(n.callee.get(), out, depth + 1);
          for (const vb6::Argument& a : n.arguments)
            CollectAddressOf(a.value.get(), out, depth + 1);
        } else if constexpr (std::is_same_v<N, vb6::BinaryExpr>) {
          CollectAddressOf(n.left.get(), out, depth + 1);
          CollectAddressOf(n.right.get(), out, depth + 1);
        } else if constexpr (std::is_same_v<N, vb6::UnaryExpr> ||
                             std::is_same_v<N, vb6::ParenExpr>) {
          if constexpr (std::is_same_v<N, vb6::UnaryExpr>)
            CollectAddressOf(n.operand.get(), out, depth + 1);
          else
            CollectAddressOf(n.inner.get(), out, depth + 1);
        }
      },
      e->node);
}

std::set<std::string> Fixpoint(const Assignments& assignments,
                               const std::set<std::string>& candidates,
                               const std::set<std::string>& known) {
  std::set<std::string> found;
  std::set<std::string> sources = known;
  bool changed = true;
  while (changed) {
    changed = false;
    for (const auto& [target, value] : assignments) {
      if (!candidates.count(target) || found.count(target)) continue;
      if (HoldsAddress(*value, sources)) {
        found.insert(target);
        sources.insert(target);
        changed = true;
      }
    }
  }
  return found;
}

int64_t RoundUp(int64_t n, int alignment) {
  return (n + alignment - 1) / alignment * alignment;
}

VbSizes SizesOf(const TypeInfo& type, const SymbolTable& symbols,
                std::string_view module, int depth) {
  VbSizes s;
  if (depth > 32) {
    s.ok = false;
    return s;
  }
  if (type.IsArray()) {
    if (type.dynamic) return {4, 4, 4, true};
    VbSizes element = SizesOf(type.Element(), symbols, module, depth + 1);
    int64_t count = 1;
    for (const auto& [lo, hi] : type.bounds) {
      count *= std::max<int64_t>(hi - lo + 1, 0);
      if (count > (int64_t{1} << 31)) return {0, 0, 1, false};
    }
    element.memory *= count;
    element.file *= count;
    return element;
  }
  switch (type.base) {
    case vb6::VbType::kByte:
      return {1, 1, 1, true};
    case vb6::VbType::kInteger:
    case vb6::VbType::kBoolean:
      return {2, 2, 2, true};
    case vb6::VbType::kLong:
    case vb6::VbType::kSingle:
    case vb6::VbType::kObject:
      return {4, 4, 4, true};
    case vb6::VbType::kDouble:
    case vb6::VbType::kCurrency:
    case vb6::VbType::kDate:
      return {8, 8, 4, true};
    case vb6::VbType::kString:
      // A String * n is held in the record (as UTF-16) and written as n
      // ANSI bytes; a variable-length String is a pointer.
      if (type.fixed_length > 0)
        return {2 * int64_t{type.fixed_length}, type.fixed_length, 1, true};
      return {4, 4, 4, true};
    case vb6::VbType::kUserDefined: {
      const Symbol* rec = symbols.Lookup(module, type.name);
      if (rec == nullptr || rec->kind != SymbolKind::kRecord) {
        s.ok = false;
        return s;
      }
      for (const FieldInfo& f : rec->fields) {
        VbSizes field = SizesOf(f.type, symbols, rec->module, depth + 1);
        if (!field.ok) return field;
        s.memory = RoundUp(s.memory, field.alignment) + field.memory;
        s.file += field.file;
        s.alignment = std::max(s.alignment, field.alignment);
      }
      // VB6 pads the end too, so that the members of an array of them
      // stay aligned (VB5 did so only in arrays).
      s.memory = RoundUp(s.memory, s.alignment);
      return s;
    }
    default:  // Variant (Decimal lives in one), unknown types
      return {16, 16, 4, true};
  }
}

}  // namespace

TypeInfo PointerSizedType() {
  TypeInfo t = ScalarType(vb6::VbType::kLong);
  t.name = std::string(kPointerTypeName);
  return t;
}

bool IsPointerSized(const TypeInfo& type) {
  return type.base == vb6::VbType::kLong && type.name == kPointerTypeName;
}

bool IsMoveMemoryDeclare(const vb6::DeclareDecl& declare) {
  std::string lib = Lower(declare.lib);
  if (lib.ends_with(".dll")) lib.resize(lib.size() - 4);
  if (lib != "kernel32" && lib != "ntdll") return false;
  return Lower(declare.alias.empty() ? declare.name : declare.alias) ==
         "rtlmovememory";
}

bool HoldsAddress(const vb6::Expression& e,
                  const std::set<std::string>& pointer_names) {
  return std::visit(
      [&](const auto& n) -> bool {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, vb6::AddressOfExpr>) {
          return true;
        } else if constexpr (std::is_same_v<N, vb6::NameExpr>) {
          return pointer_names.count(Lower(n.name)) > 0;
        } else if constexpr (std::is_same_v<N, vb6::CallExpr>) {
          const auto* callee =
              n.callee ? std::get_if<vb6::NameExpr>(&n.callee->node) : nullptr;
          if (callee == nullptr) return false;
          std::string name = Lower(callee->name);
          return name == "varptr" || name == "strptr" || name == "objptr";
        } else if constexpr (std::is_same_v<N, vb6::ParenExpr>) {
          return n.inner && HoldsAddress(*n.inner, pointer_names);
        } else if constexpr (std::is_same_v<N, vb6::BinaryExpr>) {
          bool address_arithmetic =
              n.op == vb6::BinaryOp::kAdd || n.op == vb6::BinaryOp::kSub ||
              n.op == vb6::BinaryOp::kAnd || n.op == vb6::BinaryOp::kOr ||
              n.op == vb6::BinaryOp::kXor;
          return address_arithmetic &&
                 ((n.left && HoldsAddress(*n.left, pointer_names)) ||
                  (n.right && HoldsAddress(*n.right, pointer_names)));
        } else {
          return false;
        }
      },
      e.node);
}

std::set<std::string> PointerLocals(const vb6::Block& body,
                                    const std::set<std::string>& candidates,
                                    const std::set<std::string>& known) {
  if (candidates.empty()) return {};
  return Fixpoint(AssignmentsOf(body), candidates, known);
}

void MarkPointerFacts(const vb6::Module& module, ModuleSymbols* ms,
                      std::set<std::string>* address_taken) {
  for (const vb6::Declaration& decl : module.declarations) {
    const auto* d = std::get_if<vb6::DeclareDecl>(&decl.node);
    if (d == nullptr || !IsMoveMemoryDeclare(*d)) continue;
    auto it = ms->symbols.find(Lower(d->name));
    if (it != ms->symbols.end() && it->second.is_declare)
      it->second.move_memory = true;
  }
  std::set<std::string> candidates;
  for (const auto& [key, symbol] : ms->symbols) {
    if (symbol.kind == SymbolKind::kVariable &&
        symbol.type.base == vb6::VbType::kLong && symbol.type.name.empty() &&
        !symbol.type.IsArray())
      candidates.insert(key);
  }
  // Assignments to module-level names: those no procedure shadows.
  Assignments assignments;
  for (const vb6::Procedure& proc : module.procedures) {
    std::set<std::string> locals = LocalNames(proc);
    for (auto& a : AssignmentsOf(proc.body))
      if (!locals.count(a.first)) assignments.push_back(std::move(a));
    ForEachStatement(proc.body, [&](const vb6::Statement& s) {
      std::visit(
          [&](const auto& n) {
            using N = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<N, vb6::AssignStmt> ||
                          std::is_same_v<N, vb6::SetStmt>) {
              CollectAddressOf(n.value.get(), address_taken);
            } else if constexpr (std::is_same_v<N, vb6::CallStmt>) {
              for (const vb6::Argument& a : n.arguments)
                CollectAddressOf(a.value.get(), address_taken);
            }
          },
          s.node);
    });
  }
  for (const std::string& name : Fixpoint(assignments, candidates, {}))
    ms->symbols[name].type = PointerSizedType();
}

VbSizes VbSizesOf(const TypeInfo& type, const SymbolTable& symbols,
                  std::string_view module) {
  return SizesOf(type, symbols, module, 0);
}

bool SameLayoutAsVb(const TypeInfo& type, const SymbolTable& symbols,
                    std::string_view module) {
  // Records nest only as deep as the project declares them; the depth
  // guards against a record that contains itself.
  std::function<bool(const TypeInfo&, std::string_view, int)> same =
      [&](const TypeInfo& t, std::string_view from, int depth) {
        if (depth > 32) return false;
        if (t.IsArray()) return !t.dynamic && same(t.Element(), from, depth);
        switch (t.base) {
          case vb6::VbType::kByte:
          case vb6::VbType::kInteger:
          case vb6::VbType::kLong:
          case vb6::VbType::kSingle:
          case vb6::VbType::kDouble:
          case vb6::VbType::kCurrency:
          case vb6::VbType::kDate:
            return !IsPointerSized(t);
          case vb6::VbType::kUserDefined: {
            const Symbol* rec = symbols.Lookup(from, t.name);
            if (rec == nullptr || rec->kind != SymbolKind::kRecord)
              return false;
            for (const FieldInfo& f : rec->fields)
              if (!same(f.type, rec->module, depth + 1)) return false;
            return true;
          }
          default:
            return false;
        }
      };
  return same(type, module, 0);
}

}  // namespace quorlan::pascal
