#include "pascal/pointers.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/text.h"
#include "pascal/declares.h"
#include "pascal/pascal_names.h"
#include "pascal/winapi_table.h"
#include "vb6/tree_walk.h"

namespace quorlan::pascal {
namespace {

// No VB type can be called this: the name marks a pointer-sized Long.
constexpr std::string_view kPointerTypeName = "*pointer";

// `name = value` assignments of a block: (lower-case name, value).
using Assignments = std::vector<std::pair<std::string, const vb6::Expression*>>;

Assignments AssignmentsOf(const vb6::Block& body) {
  Assignments out;
  vb6::VisitStatements(body, [&](const vb6::Statement& s) {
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
  vb6::VisitStatements(proc.body, [&](const vb6::Statement& s) {
    const auto* d = std::get_if<vb6::LocalDeclStmt>(&s.node);
    if (!d) return;
    if (const auto* v = std::get_if<vb6::VariableDecl>(&d->declaration->node))
      for (const vb6::Variable& var : v->variables)
        names.insert(Lower(var.name));
    if (const auto* c = std::get_if<vb6::ConstDecl>(&d->declaration->node))
      for (const vb6::ConstItem& item : c->items)
        names.insert(Lower(item.name));
  });
  return names;
}

// Calls `fn` on the expressions of the statements of `body` that take
// values: assignments, calls, conditions, loop bounds, Print items, Put.
void VisitBodyExpressions(
    const vb6::Block& body,
    const std::function<void(const vb6::Expression&)>& fn) {
  vb6::VisitStatements(body, [&](const vb6::Statement& s) {
    std::visit(
        [&](const auto& n) {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::AssignStmt> ||
                        std::is_same_v<N, vb6::SetStmt>) {
            vb6::VisitExpressions(n.target.get(), fn);
            vb6::VisitExpressions(n.value.get(), fn);
          } else if constexpr (std::is_same_v<N, vb6::CallStmt>) {
            vb6::VisitExpressions(n.callee.get(), fn);
            for (const vb6::Argument& a : n.arguments)
              vb6::VisitExpressions(a.value.get(), fn);
          } else if constexpr (std::is_same_v<N, vb6::IfStmt>) {
            for (const auto& b : n.branches)
              vb6::VisitExpressions(b.condition.get(), fn);
          } else if constexpr (std::is_same_v<N, vb6::SelectCaseStmt>) {
            vb6::VisitExpressions(n.subject.get(), fn);
          } else if constexpr (std::is_same_v<N, vb6::ForStmt>) {
            vb6::VisitExpressions(n.start.get(), fn);
            vb6::VisitExpressions(n.end.get(), fn);
            vb6::VisitExpressions(n.step.get(), fn);
          } else if constexpr (std::is_same_v<N, vb6::DoLoopStmt> ||
                               std::is_same_v<N, vb6::WhileStmt>) {
            vb6::VisitExpressions(n.condition.get(), fn);
          } else if constexpr (std::is_same_v<N, vb6::WithStmt>) {
            vb6::VisitExpressions(n.object.get(), fn);
          } else if constexpr (std::is_same_v<N, vb6::DebugPrintStmt> ||
                               std::is_same_v<N, vb6::PrintFileStmt> ||
                               std::is_same_v<N, vb6::WriteFileStmt>) {
            for (const vb6::OutputItem& item : n.items)
              vb6::VisitExpressions(item.value.get(), fn);
          } else if constexpr (std::is_same_v<N, vb6::PutStmt> ||
                               std::is_same_v<N, vb6::LSetStmt>) {
            if constexpr (std::is_same_v<N, vb6::PutStmt>)
              vb6::VisitExpressions(n.variable.get(), fn);
            else
              vb6::VisitExpressions(n.value.get(), fn);
          }
        },
        s.node);
  });
}

// Every call of a procedure by its plain name in `body`, statements and
// expressions: (lower-case name, arguments).
void ForEachCall(
    const vb6::Block& body,
    const std::function<void(const std::string&,
                             const std::vector<vb6::Argument>&)>& fn) {
  vb6::VisitStatements(body, [&](const vb6::Statement& s) {
    const auto* c = std::get_if<vb6::CallStmt>(&s.node);
    if (c == nullptr || !c->callee) return;
    if (const auto* n = std::get_if<vb6::NameExpr>(&c->callee->node))
      fn(Lower(n->name), c->arguments);
  });
  VisitBodyExpressions(body, [&](const vb6::Expression& e) {
    const auto* c = std::get_if<vb6::CallExpr>(&e.node);
    if (c == nullptr || !c->callee) return;
    if (const auto* n = std::get_if<vb6::NameExpr>(&c->callee->node))
      fn(Lower(n->name), c->arguments);
  });
}

// The procedure's own Long scalars, from their Dim lines (As Long or &).
std::set<std::string> LongLocals(const vb6::Procedure& proc) {
  std::set<std::string> names;
  vb6::VisitStatements(proc.body, [&](const vb6::Statement& s) {
    const auto* d = std::get_if<vb6::LocalDeclStmt>(&s.node);
    if (!d) return;
    if (const auto* v = std::get_if<vb6::VariableDecl>(&d->declaration->node))
      for (const vb6::Variable& var : v->variables)
        if (!var.is_array && (var.type.type == vb6::VbType::kLong ||
                              var.suffix == vb6::TypeSuffix::kLong))
          names.insert(Lower(var.name));
  });
  return names;
}

// VarPtr(x), StrPtr(s), ObjPtr(o).
bool IsAddressCall(const vb6::CallExpr& call) {
  const auto* callee =
      call.callee ? std::get_if<vb6::NameExpr>(&call.callee->node) : nullptr;
  if (callee == nullptr || callee->name.size() != 6) return false;
  std::string name = Lower(callee->name);
  return name == "varptr" || name == "strptr" || name == "objptr";
}

bool IsLongScalar(const TypeInfo& t) {
  return t.base == vb6::VbType::kLong && t.name.empty() && !t.IsArray();
}

std::set<std::string> Fixpoint(
    const Assignments& assignments, const std::set<std::string>& candidates,
    const std::function<bool(const std::string&)>& known) {
  std::set<std::string> found;
  auto is_pointer = [&](const std::string& name) {
    return found.count(name) > 0 || known(name);
  };
  bool changed = true;
  while (changed) {
    changed = false;
    for (const auto& [target, value] : assignments) {
      if (!candidates.count(target) || found.count(target)) continue;
      if (HoldsAddress(*value, is_pointer)) {
        found.insert(target);
        changed = true;
      }
    }
  }
  return found;
}

int64_t RoundUp(int64_t n, int alignment) {
  return (n + alignment - 1) / alignment * alignment;
}

// Larger sizes are not VB's (its records hold at most 64K); the limit
// keeps the arithmetic far from overflowing.
constexpr int64_t kMaxSize = int64_t{1} << 40;

// `budget` counts the members visited: records nested many levels deep, each
// member of the same type, would otherwise take exponential time.
VbSizes SizesOf(const TypeInfo& type, const SymbolTable& symbols,
                std::string_view module, int depth, int* budget) {
  VbSizes s;
  if (depth > 32 || --*budget < 0) {
    s.ok = false;
    return s;
  }
  if (type.IsArray()) {
    if (type.dynamic) return {4, 4, 4, true};
    VbSizes element =
        SizesOf(type.Element(), symbols, module, depth + 1, budget);
    int64_t count = 1;
    for (const auto& [lo, hi] : type.bounds) {
      if (hi < lo) {
        count = 0;
        continue;
      }
      uint64_t n = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
      if (n >= (uint64_t{1} << 31)) return {0, 0, 1, false};
      count *= static_cast<int64_t>(n) + 1;
      if (count > kMaxSize) return {0, 0, 1, false};
    }
    if (count > 0 && element.memory > kMaxSize / count) return {0, 0, 1, false};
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
      const Symbol* rec = symbols.LookupRecord(module, type.name);
      if (rec == nullptr || rec->kind != SymbolKind::kRecord) {
        s.ok = false;
        return s;
      }
      for (const FieldInfo& f : rec->fields()) {
        VbSizes field =
            SizesOf(f.type, symbols, rec->module, depth + 1, budget);
        if (!field.ok) return field;
        s.memory = RoundUp(s.memory, field.alignment) + field.memory;
        s.file += field.file;
        if (s.memory > kMaxSize) return {0, 0, 1, false};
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
  // Enum LongPtr: what VB6 code declares (under #If VBA7 = 0) to stand for
  // VBA7's pointer-sized LongPtr; its variables hold addresses.
  return type.base == vb6::VbType::kLong &&
         (type.name == kPointerTypeName ||
          EqualsIgnoringAsciiCase(type.name, "LongPtr"));
}

MemoryRoutine MemoryRoutineOf(const vb6::DeclareDecl& declare) {
  const ApiRow* row = FindApiRow(
      declare.lib, declare.alias.empty() ? declare.name : declare.alias);
  return row ? row->memory : MemoryRoutine::kNone;
}

bool HoldsAddress(const vb6::Expression& e,
                  const std::set<std::string>& pointer_names) {
  return HoldsAddress(e, [&](const std::string& name) {
    return pointer_names.count(name) > 0;
  });
}

bool HoldsAddress(const vb6::Expression& e,
                  const std::function<bool(const std::string&)>& is_pointer) {
  return std::visit(
      [&](const auto& n) -> bool {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, vb6::AddressOfExpr>) {
          return true;
        } else if constexpr (std::is_same_v<N, vb6::NameExpr>) {
          return is_pointer(Lower(n.name));
        } else if constexpr (std::is_same_v<N, vb6::CallExpr>) {
          if (IsAddressCall(n)) return true;
          const auto* callee =
              n.callee ? std::get_if<vb6::NameExpr>(&n.callee->node) : nullptr;
          return callee != nullptr && is_pointer(Lower(callee->name));
        } else if constexpr (std::is_same_v<N, vb6::ParenExpr>) {
          return n.inner && HoldsAddress(*n.inner, is_pointer);
        } else if constexpr (std::is_same_v<N, vb6::BinaryExpr>) {
          bool address_arithmetic =
              n.op == vb6::BinaryOp::kAdd || n.op == vb6::BinaryOp::kSub ||
              n.op == vb6::BinaryOp::kAnd || n.op == vb6::BinaryOp::kOr ||
              n.op == vb6::BinaryOp::kXor;
          return address_arithmetic &&
                 ((n.left && HoldsAddress(*n.left, is_pointer)) ||
                  (n.right && HoldsAddress(*n.right, is_pointer)));
        } else {
          return false;
        }
      },
      e.node);
}

std::set<std::string> PointerLocals(
    const vb6::Block& body, const std::set<std::string>& candidates,
    const std::function<bool(const std::string&)>& known) {
  if (candidates.empty()) return {};
  return Fixpoint(AssignmentsOf(body), candidates, known);
}

void AddressFactsOf(const vb6::Block& body, bool* makes_address,
                    std::set<std::string>* address_of) {
  VisitBodyExpressions(body, [&](const vb6::Expression& e) {
    if (const auto* c = std::get_if<vb6::CallExpr>(&e.node)) {
      if (IsAddressCall(*c)) *makes_address = true;
    } else if (const auto* a = std::get_if<vb6::AddressOfExpr>(&e.node)) {
      *makes_address = true;
      std::string_view name = a->name;
      size_t dot = name.rfind('.');
      if (dot != std::string_view::npos) name.remove_prefix(dot + 1);
      address_of->insert(Lower(name));
    }
  });
}

void MarkPointerFacts(
    const vb6::Module& module, const std::vector<ProcedureFacts>& procedures,
    ModuleSymbols* ms,
    const std::function<Symbol*(const std::string&)>& find_public,
    PointerFacts* facts) {
  for (const vb6::Declaration& decl : module.declarations) {
    const auto* d = std::get_if<vb6::DeclareDecl>(&decl.node);
    if (d == nullptr) continue;
    auto it = ms->symbols.find(Lower(d->name));
    if (it == ms->symbols.end() || !it->second.is_declare) continue;
    it->second.memory_routine = MemoryRoutineOf(*d);
    // The ByVal Longs that declares.h makes pointer-sized (hWnd, lpData):
    // an address passed to them is not cut to 32 bits.
    for (ParamInfo& p : it->second.params)
      if (!p.by_ref && IsLongScalar(p.type) && IsPointerName(p.name))
        p.type = PointerSizedType();
  }
  // A ByVal Long parameter a call passes an address becomes pointer-sized,
  // of a Declare too (on 64-bit Windows an address or an LPARAM is 64
  // bits).
  auto take_address = [](Symbol* proc, size_t k) {
    if (proc->kind != SymbolKind::kProcedure ||
        proc->memory_routine != MemoryRoutine::kNone ||
        k >= proc->params.size())
      return false;
    ParamInfo& param = proc->params[k];
    if (param.by_ref || param.param_array || !IsLongScalar(param.type))
      return false;
    param.type = PointerSizedType();
    return true;
  };
  // Module-level Long variables, and Functions As Long (their results).
  std::set<std::string> candidates;
  std::set<std::string> module_pointers;
  for (auto& [key, symbol] : ms->symbols) {
    bool variable = symbol.kind == SymbolKind::kVariable;
    bool function = symbol.kind == SymbolKind::kProcedure &&
                    symbol.is_function && !symbol.is_declare;
    if ((variable || function) && IsLongScalar(symbol.type)) {
      candidates.insert(key);
      // Given an address by a module read before this one.
      if (variable && symbol.is_public && facts->pending_names.count(key))
        module_pointers.insert(key);
    }
  }
  for (const auto& [name, k] : facts->pending_params) {
    auto it = ms->symbols.find(name);
    if (it != ms->symbols.end() && it->second.is_public)
      take_address(&it->second, k);
  }
  struct Proc {
    std::string name;
    std::set<std::string> locals, long_locals, pointer_locals;
    Assignments assignments;
    Symbol* symbol = nullptr;
  };
  bool any_address = false;  // addresses can only come from these
  for (const ProcedureFacts& f : procedures) {
    any_address = any_address || f.makes_address;
    facts->address_taken.insert(f.address_of.begin(), f.address_of.end());
  }
  // Without addresses anywhere so far there is nothing to spread (the
  // usual case: the walks below are left out).
  if (any_address) facts->any_address = true;
  if (!facts->any_address && module_pointers.empty()) return;
  std::vector<Proc> procs;
  for (const vb6::Procedure& proc : module.procedures) {
    Proc p;
    p.name = Lower(proc.name);
    p.locals = LocalNames(proc);
    p.long_locals = LongLocals(proc);
    p.assignments = AssignmentsOf(proc.body);
    auto it = ms->symbols.find(p.name);
    if (it != ms->symbols.end() && it->second.kind == SymbolKind::kProcedure &&
        it->second.pos.line == proc.pos.line)
      p.symbol = &it->second;
    procs.push_back(std::move(p));
  }
  // What holds an address spreads through assignments and through ByVal
  // Long parameters, until nothing changes.
  bool changed = true;
  for (int round = 0; changed && round < 64; ++round) {
    changed = false;
    for (size_t i = 0; i < procs.size(); ++i) {
      Proc& p = procs[i];
      std::set<std::string> sources = module_pointers;
      for (const std::string& l : p.locals) sources.erase(l);
      sources.insert(p.pointer_locals.begin(), p.pointer_locals.end());
      if (p.symbol != nullptr) {
        for (const ParamInfo& param : p.symbol->params)
          if (IsPointerSized(param.type)) sources.insert(Lower(param.name));
      }
      // A public name of an earlier module, seen from this procedure.
      auto foreign = [&](const std::string& name) -> Symbol* {
        if (p.locals.count(name) || ms->symbols.count(name)) return nullptr;
        return find_public(name);
      };
      auto is_pointer = [&](const std::string& name) {
        if (sources.count(name)) return true;
        const Symbol* s = foreign(name);
        return s != nullptr &&
               (s->kind == SymbolKind::kVariable ||
                (s->kind == SymbolKind::kProcedure && s->is_function)) &&
               IsPointerSized(s->type);
      };
      for (const auto& [target, value] : p.assignments) {
        if (sources.count(target) || !HoldsAddress(*value, is_pointer))
          continue;
        if (p.long_locals.count(target)) {
          p.pointer_locals.insert(target);
        } else if (target == p.name || !p.locals.count(target)) {
          // A Function's own name is its result; elsewhere only a
          // variable takes the assignment.
          auto it = ms->symbols.find(target);
          if (it == ms->symbols.end()) {
            if (Symbol* s = foreign(target)) {
              if (s->kind == SymbolKind::kVariable && IsLongScalar(s->type)) {
                s->type = PointerSizedType();
                changed = true;
              }
            } else if (!p.locals.count(target)) {
              facts->pending_names.insert(target);
            }
            continue;
          }
          if (!candidates.count(target) ||
              (it->second.kind == SymbolKind::kProcedure && target != p.name))
            continue;
          module_pointers.insert(target);
        } else {
          continue;
        }
        sources.insert(target);
        changed = true;
      }
      ForEachCall(module.procedures[i].body,
                  [&](const std::string& callee,
                      const std::vector<vb6::Argument>& args) {
                    if (p.locals.count(callee)) return;
                    auto it = ms->symbols.find(callee);
                    Symbol* proc =
                        it != ms->symbols.end() ? &it->second : foreign(callee);
                    for (size_t k = 0; k < args.size(); ++k) {
                      if (!args[k].name.empty() || !args[k].value ||
                          !HoldsAddress(*args[k].value, is_pointer))
                        continue;
                      if (proc == nullptr)
                        facts->pending_params.emplace(callee, k);
                      else if (take_address(proc, k))
                        changed = true;
                    }
                  });
    }
  }
  for (const std::string& name : module_pointers)
    ms->symbols[name].type = PointerSizedType();
}

VbSizes VbSizesOf(const TypeInfo& type, const SymbolTable& symbols,
                  std::string_view module) {
  int budget = 100000;
  return SizesOf(type, symbols, module, 0, &budget);
}

bool SameLayoutAsVb(const TypeInfo& type, const SymbolTable& symbols,
                    std::string_view module) {
  // Records nest only as deep as the project declares them; the depth
  // guards against a record that contains itself.
  int budget = 100000;  // members visited (see SizesOf)
  std::function<bool(const TypeInfo&, std::string_view, int)> same =
      [&](const TypeInfo& t, std::string_view from, int depth) {
        if (depth > 32 || --budget < 0) return false;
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
            const Symbol* rec = symbols.LookupRecord(from, t.name);
            if (rec == nullptr || rec->kind != SymbolKind::kRecord)
              return false;
            for (const FieldInfo& f : rec->fields())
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
