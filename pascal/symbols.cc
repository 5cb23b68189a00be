#include "pascal/symbols.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "pascal/array_params.h"
#include "pascal/builtins.h"
#include "pascal/pascal_names.h"
#include "pascal/pointers.h"

namespace quorlan::pascal {
namespace {

bool IsPublic(vb6::Visibility v, bool default_public) {
  switch (v) {
    case vb6::Visibility::kPublic:
    case vb6::Visibility::kGlobal:
    case vb6::Visibility::kFriend:
      return true;
    case vb6::Visibility::kPrivate:
      return false;
    case vb6::Visibility::kDefault:
      break;
  }
  return default_public;
}

vb6::VbType DefaultType(const ModuleSymbols* module, std::string_view name) {
  if (module == nullptr || name.empty()) return vb6::VbType::kVariant;
  char c = name[0];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c < 'A' || c > 'Z') return vb6::VbType::kVariant;
  return module->default_types[c - 'A'];
}

}  // namespace

// Collects the names written to in a procedure body: assignment targets,
// ReDim, Input #, counters, Mid/LSet targets, and bare names passed to a
// procedure (which may take them ByRef).

using vb6::Expression;

std::string RootName(const Expression* e) {
  while (e != nullptr) {
    if (const auto* n = std::get_if<vb6::NameExpr>(&e->node))
      return Lower(n->name);
    if (const auto* c = std::get_if<vb6::CallExpr>(&e->node)) {
      e = c->callee.get();
      continue;
    }
    if (const auto* m = std::get_if<vb6::MemberExpr>(&e->node)) {
      e = m->object.get();
      continue;
    }
    return "";
  }
  return "";
}

namespace {

// VB's functions, which never write their arguments.
bool IsBuiltinName(std::string_view name) {
  if (FindBuiltin(name)) return true;
  std::string lower = Lower(name);
  return lower == "lbound" || lower == "ubound" || lower == "array" ||
         lower == "choose" || lower == "switch" || lower == "instr";
}

// The names a block may write; `procedures` (lower-case names of the
// project's procedures) tells a call inside an expression from an array
// index or a built-in, whose arguments are not written. Null: every call
// counts.
class WriteCollector {
 public:
  WriteCollector(bool skip_builtins, std::set<std::string>* out)
      : skip_builtins_(skip_builtins), out_(out) {}

  void Args(const std::vector<vb6::Argument>& args) {
    for (const vb6::Argument& a : args) {
      if (!a.value) continue;
      std::string r = Root(a.value.get());
      if (!r.empty() && !std::holds_alternative<vb6::ParenExpr>(a.value->node))
        out_->insert(r);
    }
  }

  void Expr(const Expression* e) {
    if (e == nullptr) return;
    std::visit(
        [&](const auto& n) {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::CallExpr>) {
            const auto* name = n.callee
                                   ? std::get_if<vb6::NameExpr>(&n.callee->node)
                                   : nullptr;
            if (!skip_builtins_ || name == nullptr ||
                !IsBuiltinName(name->name))
              Args(n.arguments);
            for (const auto& a : n.arguments) Expr(a.value.get());
          } else if constexpr (std::is_same_v<N, vb6::BinaryExpr>) {
            Expr(n.left.get());
            Expr(n.right.get());
          } else if constexpr (std::is_same_v<N, vb6::UnaryExpr>) {
            Expr(n.operand.get());
          } else if constexpr (std::is_same_v<N, vb6::ParenExpr>) {
            Expr(n.inner.get());
          }
        },
        e->node);
  }

  void Target(const Expression* e) {
    out_->insert(Root(e));
    // Indexes of the target may call functions too.
    if (e != nullptr) {
      if (const auto* c = std::get_if<vb6::CallExpr>(&e->node)) {
        for (const auto& a : c->arguments) Expr(a.value.get());
      }
    }
  }

  void Block(const vb6::Block& block) {
    for (const auto& s : block) {
      if (s) Statement(*s);
    }
  }

  void Statement(const vb6::Statement& s) {
    std::visit(
        [&](const auto& n) {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::AssignStmt> ||
                        std::is_same_v<N, vb6::SetStmt>) {
            Target(n.target.get());
            Expr(n.value.get());
          } else if constexpr (std::is_same_v<N, vb6::CallStmt>) {
            Args(n.arguments);
            for (const auto& a : n.arguments) Expr(a.value.get());
          } else if constexpr (std::is_same_v<N, vb6::IfStmt>) {
            for (const auto& b : n.branches) {
              Expr(b.condition.get());
              Block(b.body);
            }
            Block(n.else_body);
          } else if constexpr (std::is_same_v<N, vb6::SelectCaseStmt>) {
            Expr(n.subject.get());
            for (const auto& c : n.clauses) {
              for (const auto& t : c.tests) {
                Expr(t.value.get());
                Expr(t.upper.get());
              }
              Block(c.body);
            }
          } else if constexpr (std::is_same_v<N, vb6::ForStmt>) {
            Target(n.counter.get());
            Expr(n.start.get());
            Expr(n.end.get());
            Expr(n.step.get());
            Block(n.body);
          } else if constexpr (std::is_same_v<N, vb6::ForEachStmt>) {
            Target(n.element.get());
            Expr(n.collection.get());
            Block(n.body);
          } else if constexpr (std::is_same_v<N, vb6::DoLoopStmt> ||
                               std::is_same_v<N, vb6::WhileStmt>) {
            Expr(n.condition.get());
            Block(n.body);
          } else if constexpr (std::is_same_v<N, vb6::WithStmt>) {
            Expr(n.object.get());
            // `.Count = 1` inside `With c` writes c (a ByRef record
            // parameter so written is no const parameter).
            with_roots_.push_back(Root(n.object.get()));
            Block(n.body);
            with_roots_.pop_back();
          } else if constexpr (std::is_same_v<N, vb6::ReDimStmt>) {
            for (const auto& i : n.items) Target(i.target.get());
          } else if constexpr (std::is_same_v<N, vb6::EraseStmt>) {
            for (const auto& a : n.arrays) Target(a.get());
          } else if constexpr (std::is_same_v<N, vb6::InputFileStmt>) {
            for (const auto& t : n.targets) Target(t.get());
          } else if constexpr (std::is_same_v<N, vb6::LineInputStmt> ||
                               std::is_same_v<N, vb6::LSetStmt>) {
            Target(n.target.get());
          } else if constexpr (std::is_same_v<N, vb6::MidAssignStmt>) {
            Target(n.target.get());
            Expr(n.value.get());
          } else if constexpr (std::is_same_v<N, vb6::GetStmt>) {
            Target(n.variable.get());
          } else if constexpr (std::is_same_v<N, vb6::DebugPrintStmt> ||
                               std::is_same_v<N, vb6::PrintFileStmt> ||
                               std::is_same_v<N, vb6::WriteFileStmt>) {
            for (const auto& item : n.items) Expr(item.value.get());
          } else if constexpr (std::is_same_v<N, vb6::ErrorStmt>) {
            Expr(n.number.get());
          }
        },
        s.node);
  }

 private:
  // The variable `e` names, or for `.Member` inside a With block the
  // With's variable.
  std::string Root(const Expression* e) const {
    std::string root = RootName(e);
    if (!root.empty() || with_roots_.empty()) return root;
    while (e != nullptr) {
      if (const auto* c = std::get_if<vb6::CallExpr>(&e->node)) {
        e = c->callee.get();
      } else if (const auto* m = std::get_if<vb6::MemberExpr>(&e->node)) {
        if (!m->object) return with_roots_.back();
        e = m->object.get();
      } else {
        break;
      }
    }
    return root;
  }

  bool skip_builtins_;
  std::set<std::string>* out_;
  std::vector<std::string> with_roots_;  // innermost last
};

}  // namespace

// Calls `visit` for every ReDim statement of `block`, those in nested blocks
// included, in source order.
void ForEachReDim(const vb6::Block& block,
                  const std::function<void(const vb6::ReDimStmt&)>& visit) {
  std::function<void(const vb6::Block&)> walk = [&](const vb6::Block& b) {
    for (const auto& st : b) {
      if (!st) continue;
      std::visit(
          [&](const auto& n) {
            using N = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<N, vb6::ReDimStmt>) {
              visit(n);
            } else if constexpr (std::is_same_v<N, vb6::IfStmt>) {
              for (const auto& br : n.branches) walk(br.body);
              walk(n.else_body);
            } else if constexpr (std::is_same_v<N, vb6::SelectCaseStmt>) {
              for (const auto& c : n.clauses) walk(c.body);
            } else if constexpr (std::is_same_v<N, vb6::ForStmt> ||
                                 std::is_same_v<N, vb6::ForEachStmt> ||
                                 std::is_same_v<N, vb6::DoLoopStmt> ||
                                 std::is_same_v<N, vb6::WhileStmt> ||
                                 std::is_same_v<N, vb6::WithStmt>) {
              walk(n.body);
            }
          },
          st->node);
    }
  };
  walk(block);
}

std::map<std::string, int> ReDimRanks(const vb6::Block& block) {
  std::map<std::string, int> ranks;
  ForEachReDim(block, [&](const vb6::ReDimStmt& redim) {
    for (const auto& item : redim.items) {
      if (!item.target ||
          !std::holds_alternative<vb6::NameExpr>(item.target->node))
        continue;
      int& r = ranks[RootName(item.target.get())];
      r = std::max(r, static_cast<int>(item.bounds.size()));
    }
  });
  return ranks;
}

void CollectWrites(const vb6::Block& block, std::set<std::string>* out,
                   bool skip_builtins) {
  WriteCollector(skip_builtins, out).Block(block);
}

TypeInfo TypeInfo::Element() const {
  TypeInfo t = *this;
  t.rank = 0;
  t.dynamic = false;
  t.bounds.clear();
  return t;
}

namespace {
// The symbol's parts, or empty ones when it has none.
const SymbolParts& PartsOf(const Symbol& s) {
  static const SymbolParts kNone;
  return s.parts.get() != nullptr ? *s.parts.get() : kNone;
}
}  // namespace

const std::vector<FieldInfo>& Symbol::fields() const {
  return PartsOf(*this).fields;
}

const std::vector<ParamInfo>& Symbol::let_params() const {
  return PartsOf(*this).let_params;
}

const std::vector<ParamInfo>& Symbol::set_params() const {
  return PartsOf(*this).set_params;
}

const vb6::Expression* Symbol::Own(const vb6::Expression* e) {
  if (e == nullptr) return nullptr;
  std::vector<std::shared_ptr<const vb6::Expression>>& owned =
      parts.Make().owned;
  owned.push_back(CloneExpression(*e));
  return owned.back().get();
}

bool IsIntegral(vb6::VbType type) {
  return type == vb6::VbType::kByte || type == vb6::VbType::kInteger ||
         type == vb6::VbType::kLong;
}

bool IsNumeric(vb6::VbType type) {
  return IsIntegral(type) || type == vb6::VbType::kSingle ||
         type == vb6::VbType::kDouble || type == vb6::VbType::kCurrency ||
         type == vb6::VbType::kDecimal;
}

TypeInfo ScalarType(vb6::VbType base) {
  TypeInfo t;
  t.base = base;
  return t;
}

std::unique_ptr<vb6::Expression> CloneExpression(const vb6::Expression& e) {
  auto out = std::make_unique<vb6::Expression>();
  out->pos.line = e.pos.line;
  out->pos.column = e.pos.column;
  auto clone = [](const vb6::ExprPtr& p) -> vb6::ExprPtr {
    return p ? CloneExpression(*p) : nullptr;
  };
  std::visit(
      [&](const auto& n) {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, vb6::IntegerLiteral> ||
                      std::is_same_v<N, vb6::FloatLiteral> ||
                      std::is_same_v<N, vb6::StringLiteral> ||
                      std::is_same_v<N, vb6::DateLiteral> ||
                      std::is_same_v<N, vb6::BooleanLiteral> ||
                      std::is_same_v<N, vb6::NothingLiteral> ||
                      std::is_same_v<N, vb6::EmptyLiteral> ||
                      std::is_same_v<N, vb6::NullLiteral> ||
                      std::is_same_v<N, vb6::NameExpr> ||
                      std::is_same_v<N, vb6::AddressOfExpr> ||
                      std::is_same_v<N, vb6::NewExpr> ||
                      std::is_same_v<N, vb6::InvalidExpr>) {
          out->node = n;
        } else if constexpr (std::is_same_v<N, vb6::MemberExpr>) {
          out->node = vb6::MemberExpr{clone(n.object), n.name, n.suffix};
        } else if constexpr (std::is_same_v<N, vb6::UnaryExpr>) {
          out->node = vb6::UnaryExpr{n.op, clone(n.operand)};
        } else if constexpr (std::is_same_v<N, vb6::BinaryExpr>) {
          vb6::BinaryExpr b;
          b.op = n.op;
          b.left = clone(n.left);
          b.right = clone(n.right);
          b.op_pos.line = n.op_pos.line;
          b.op_pos.column = n.op_pos.column;
          out->node = std::move(b);
        } else if constexpr (std::is_same_v<N, vb6::ParenExpr>) {
          out->node = vb6::ParenExpr{clone(n.inner)};
        } else if constexpr (std::is_same_v<N, vb6::CallExpr>) {
          vb6::CallExpr c;
          c.callee = clone(n.callee);
          for (const vb6::Argument& a : n.arguments) {
            vb6::Argument copy;
            copy.pos.line = a.pos.line;
            copy.pos.column = a.pos.column;
            copy.name = a.name;
            copy.value = clone(a.value);
            copy.by_val = a.by_val;
            copy.file_number = a.file_number;
            c.arguments.push_back(std::move(copy));
          }
          out->node = std::move(c);
        } else {
          out->node = vb6::InvalidExpr{};
        }
      },
      e.node);
  return out;
}

SymbolTable SymbolTable::Build(const std::vector<const vb6::Module*>& modules) {
  SymbolTable table;
  for (const vb6::Module* m : modules) {
    if (m != nullptr) table.AddModule(*m);
  }
  return table;
}

void SymbolTable::AddSymbol(ModuleSymbols* ms, Symbol symbol) {
  std::string key = Lower(symbol.name);
  symbol.pos.file = {};  // the tree's file name may go away
  symbol.pascal = PascalIdentifier(symbol.name);
  if (symbol.kind == SymbolKind::kRecord) {
    // Pascal has one name space: Type Effect is TEffect, so that a
    // variable Effect may sit beside it as in VB.
    key = RecordKey(key);
    symbol.pascal = RecordPascalName(symbol.name);
  }
  auto [it, added] = ms->symbols.emplace(key, std::move(symbol));
  if (added && it->second.is_public) public_.emplace(key, &it->second);
}

namespace {

// A module's own name first, then the first public one of that name; for
// the table's const and non-const lookups alike.
template <typename Module, typename Publics>
auto FindLower(Module* from, const Publics& publics, const std::string& key)
    -> decltype(&from->symbols.begin()->second) {
  if (from != nullptr) {
    auto it = from->symbols.find(key);
    if (it != from->symbols.end()) return &it->second;
  }
  auto it = publics.find(key);
  if (it == publics.end() || !it->second->is_public) return nullptr;
  return it->second;
}

}  // namespace

void SymbolTable::ApplyRank(const std::string& name, int rank) {
  int& known = redim_ranks_[name];
  known = std::max(known, rank);
  // The ReDim names the module's own variable or a public one; variables
  // of modules added later take the rank when they are added.
  Symbol* s = MutableLookupLower(&modules_.back(), name);
  if (s && s->kind == SymbolKind::kVariable && s->type.dynamic &&
      s->type.rank < known)
    s->type.rank = known;
}

Symbol* SymbolTable::MutableLookupLower(ModuleSymbols* from,
                                        const std::string& lower_name) {
  return FindLower(from, public_, lower_name);
}

void SymbolTable::SettleConstantTypes(
    const std::function<TypeInfo(const ModuleSymbols&, const Symbol&)>&
        type_of) {
  for (ModuleSymbols& ms : modules_) {
    std::vector<Symbol*> constants;
    for (auto& [key, s] : ms.symbols) {
      if (s.kind == SymbolKind::kConstant && s.typed_by_value && s.value)
        constants.push_back(&s);
    }
    // A constant may be written with the ones declared above it.
    std::sort(constants.begin(), constants.end(),
              [](const Symbol* a, const Symbol* b) {
                return std::pair(a->pos.line, a->pos.column) <
                       std::pair(b->pos.line, b->pos.column);
              });
    for (Symbol* s : constants) s->type = type_of(ms, *s);
  }
}

std::vector<ProcedureFacts> ProcedureFactsOf(const vb6::Module& module) {
  std::vector<ProcedureFacts> out(module.procedures.size());
  for (size_t i = 0; i < module.procedures.size(); ++i) {
    const vb6::Procedure& proc = module.procedures[i];
    ProcedureFacts& facts = out[i];
    CollectWrites(proc.body, &facts.writes, true);
    facts.ranks = ReDimRanks(proc.body);
    for (const auto& [name, rank] : facts.ranks) facts.resized.insert(name);
    AddressFactsOf(proc.body, &facts.makes_address, &facts.address_of);
    WholeArrayFactsOf(proc.body, &facts.resized, &facts.passes);
    IndexCountsOf(proc.body, &facts.index_counts);
    CollectNewNames(proc.body, &facts.news);
    ForEachReDim(proc.body, [&](const vb6::ReDimStmt& n) {
      for (const auto& item : n.items) {
        if (const auto* m = item.target ? std::get_if<vb6::MemberExpr>(
                                              &item.target->node)
                                        : nullptr) {
          int& r = facts.field_ranks[Lower(m->name)];
          r = std::max(r, static_cast<int>(item.bounds.size()));
        }
        if (item.bounds.size() != 1) continue;
        const vb6::Expression* lower = item.bounds[0].lower.get();
        facts.single_redims.emplace_back(
            RootName(item.target.get()),
            lower != nullptr ? CloneExpression(*lower) : nullptr);
        if (const auto* m =
                item.target ? std::get_if<vb6::MemberExpr>(&item.target->node)
                            : nullptr)
          facts.field_redims.emplace_back(
              Lower(m->name),
              lower != nullptr ? CloneExpression(*lower) : nullptr);
      }
    });
  }
  return out;
}

void SymbolTable::AddModule(const vb6::Module& module) {
  AddModule(module, {});
}

void SymbolTable::AddModule(const vb6::Module& module,
                            const std::vector<ProcedureFacts>& given) {
  std::string module_key = Lower(module.name);
  if (module_index_.count(module_key)) return;
  std::vector<ProcedureFacts> found;
  if (given.size() != module.procedures.size())
    found = ProcedureFactsOf(module);
  const std::vector<ProcedureFacts>& facts =
      given.size() == module.procedures.size() ? given : found;
  for (const ProcedureFacts& f : facts)
    new_names_.insert(f.news.begin(), f.news.end());
  for (const vb6::Declaration& decl : module.declarations)
    if (const auto* v = std::get_if<vb6::VariableDecl>(&decl.node))
      for (const vb6::Variable& var : v->variables)
        if (var.type.is_new) new_names_.insert(Lower(var.type.name));
  module_index_.emplace(module_key, modules_.size());
  modules_.emplace_back();
  ModuleSymbols* ms = &modules_.back();
  ms->name = module.name;
  ms->option_base = module.options.base;
  ms->compare = module.options.compare;
  for (int i = 0; i < 26; ++i) ms->default_types[i] = module.default_types[i];
  auto add = [&](Symbol symbol) { AddSymbol(ms, std::move(symbol)); };
  const std::string& mod = module.name;
  // The symbols name their module by a view of the table's own copy.
  const std::string_view home = ms->name;
  bool cls = module.kind != vb6::ModuleKind::kBas;
  if (module.kind == vb6::ModuleKind::kCls) {
    // Set first, so that the module's own types of this class resolve.
    ms->is_class = true;
    has_classes_ = true;
  }
  // Enums and records first: variable types refer to them.
  for (const vb6::Declaration& decl : module.declarations) {
    if (const auto* e = std::get_if<vb6::EnumDecl>(&decl.node)) {
      Symbol s;
      s.kind = SymbolKind::kEnum;
      s.name = e->name;
      s.module = home;
      s.is_public = IsPublic(e->visibility, true);
      s.pos = decl.pos;
      s.type = ScalarType(vb6::VbType::kLong);
      s.type.name = e->name;
      add(s);
      int64_t next = 0;
      for (const vb6::EnumMember& member : e->members) {
        Symbol m;
        m.kind = SymbolKind::kEnumMember;
        m.name = member.name;
        m.module = home;
        m.is_public = s.is_public;
        m.pos = member.pos;
        m.type = s.type;
        m.value = m.Own(member.value.get());
        if (member.value) {
          if (auto v = EvaluateInteger(mod, *member.value)) next = *v;
        }
        m.enum_value = next++;
        add(m);
      }
    } else if (const auto* t = std::get_if<vb6::TypeDecl>(&decl.node)) {
      Symbol s;
      s.kind = SymbolKind::kRecord;
      s.name = t->name;
      s.module = home;
      s.is_public = IsPublic(t->visibility, true);
      s.pos = decl.pos;
      s.type = ScalarType(vb6::VbType::kUserDefined);
      s.type.name = t->name;
      add(s);
    }
  }
  for (const vb6::Declaration& decl : module.declarations) {
    if (const auto* t = std::get_if<vb6::TypeDecl>(&decl.node)) {
      auto it = ms->symbols.find(RecordKey(Lower(t->name)));
      if (it == ms->symbols.end() || it->second.kind != SymbolKind::kRecord)
        continue;
      std::vector<FieldInfo> fields;
      for (const vb6::Variable& f : t->fields) {
        fields.push_back(
            {f.name, VariableType(mod, f), PascalIdentifier(f.name)});
      }
      it->second.parts.Make().fields = std::move(fields);
    } else if (const auto* c = std::get_if<vb6::ConstDecl>(&decl.node)) {
      for (const vb6::ConstItem& item : c->items) {
        Symbol s;
        s.kind = SymbolKind::kConstant;
        s.name = item.name;
        s.module = home;
        s.is_public = IsPublic(c->visibility, false) && !cls;
        s.pos = item.pos;
        s.type = Resolve(mod, item.type, item.suffix, "");
        s.typed_by_value = item.type.type == vb6::VbType::kNone &&
                           item.suffix == vb6::TypeSuffix::kNone;
        s.value = s.Own(item.value.get());
        add(s);
      }
    } else if (const auto* v = std::get_if<vb6::VariableDecl>(&decl.node)) {
      for (const vb6::Variable& var : v->variables) {
        Symbol s;
        s.kind = SymbolKind::kVariable;
        s.name = var.name;
        s.module = home;
        s.is_public = IsPublic(v->visibility, false) && !cls;
        s.pos = var.pos;
        s.type = VariableType(mod, var);
        add(s);
      }
    } else if (const auto* d = std::get_if<vb6::DeclareDecl>(&decl.node)) {
      Symbol s;
      s.kind = SymbolKind::kProcedure;
      s.name = d->name;
      s.module = home;
      s.is_public = IsPublic(d->visibility, true) && !cls;
      s.pos = decl.pos;
      s.is_declare = true;
      s.is_function = d->is_function;
      s.proc_kind = d->is_function ? vb6::ProcedureKind::kFunction
                                   : vb6::ProcedureKind::kSub;
      if (d->is_function)
        s.type = Resolve(mod, d->return_type, d->suffix, d->name);
      for (const vb6::Parameter& p : d->parameters) {
        ParamInfo info;
        info.name = p.name;
        info.by_ref = p.passing != vb6::PassingMode::kByVal;
        info.optional = p.optional;
        info.param_array = p.param_array;
        info.type = ParameterType(mod, p);
        // As Any stays Any: the generator passes the argument untyped.
        if (p.type.type == vb6::VbType::kAny && !info.type.IsArray())
          info.type.base = vb6::VbType::kAny;
        info.default_value = s.Own(p.default_value.get());
        s.params.push_back(std::move(info));
      }
      add(s);
    }
  }
  for (size_t proc_index = 0; proc_index < module.procedures.size();
       ++proc_index) {
    const vb6::Procedure& proc = module.procedures[proc_index];
    const std::set<std::string>& writes = facts[proc_index].writes;
    const std::set<std::string>& resized = facts[proc_index].resized;
    Symbol s;
    s.kind = SymbolKind::kProcedure;
    s.name = proc.name;
    s.module = home;
    s.is_public = IsPublic(proc.visibility, true) && !cls;
    s.pos = proc.pos;
    s.proc_kind = proc.kind;
    s.is_function = proc.kind == vb6::ProcedureKind::kFunction ||
                    proc.kind == vb6::ProcedureKind::kPropertyGet;
    if (s.is_function) {
      s.type = Resolve(mod, proc.return_type, proc.suffix, proc.name);
      if (proc.returns_array) {
        s.type.rank = 1;
        s.type.dynamic = true;
      }
    }
    for (const vb6::Parameter& p : proc.parameters) {
      ParamInfo info;
      info.assigned = writes.count(Lower(p.name)) > 0;
      info.resized = resized.count(Lower(p.name)) > 0;
      info.name = p.name;
      info.by_ref = p.passing != vb6::PassingMode::kByVal;
      info.optional = p.optional;
      info.param_array = p.param_array;
      info.type = ParameterType(mod, p);
      info.default_value = s.Own(p.default_value.get());
      s.params.push_back(std::move(info));
    }
    for (const auto& [callee, position, name] : facts[proc_index].passes) {
      for (size_t i = 0; i < s.params.size(); ++i) {
        if (s.params[i].type.IsArray() && Lower(s.params[i].name) == name)
          s.parts.Make().array_passes.push_back({callee, position, i});
      }
    }
    // A Property Let/Set shares the name of its Get: keep the Get.
    std::string key = Lower(s.name);
    auto it = ms->symbols.find(key);
    if (it != ms->symbols.end() &&
        proc.kind == vb6::ProcedureKind::kPropertyGet &&
        it->second.kind == SymbolKind::kProcedure &&
        it->second.proc_kind != vb6::ProcedureKind::kPropertyGet) {
      s.pascal = PascalIdentifier(s.name);
      s.pos.file = {};
      it->second = std::move(s);
      continue;
    }
    add(std::move(s));
  }
  // Dim TMsg As Msg: the variable would take the name of the record TMsg.
  for (auto& [key, symbol] : ms->symbols) {
    if (symbol.kind == SymbolKind::kRecord || symbol.pascal.size() < 2 ||
        (symbol.pascal[0] != 'T' && symbol.pascal[0] != 't'))
      continue;
    auto rec = ms->symbols.find(RecordKey(Lower(symbol.pascal.substr(1))));
    if (rec != ms->symbols.end() && rec->second.kind == SymbolKind::kRecord &&
        Lower(rec->second.pascal) == Lower(symbol.pascal))
      symbol.pascal += "_";
  }
  // Dim a() leaves the rank open: the ReDims decide it. A ReDim with a
  // lower bound other than 0 gives the array a companion lower bound.
  for (size_t proc_index = 0; proc_index < module.procedures.size();
       ++proc_index) {
    for (const auto& [name, rank] : facts[proc_index].ranks)
      ApplyRank(name, rank);
    for (const auto& [name, rank] : facts[proc_index].field_ranks) {
      int& known = field_ranks_[name];
      known = std::max(known, rank);
    }
    for (const auto& [name, written] : facts[proc_index].single_redims) {
      std::optional<int64_t> lower = module.options.base;
      if (written) lower = EvaluateInteger(mod, *written);
      if (!lower || *lower != 0) lower_redims_.insert(name);
    }
    for (const auto& [field, written] : facts[proc_index].field_redims) {
      std::optional<int64_t> lower = module.options.base;
      if (written) lower = EvaluateInteger(mod, *written);
      auto [it, added] = field_lowers_.emplace(field, lower);
      if (!added && it->second != lower) it->second = std::nullopt;
    }
  }
  // Dim a() that no ReDim gives a rank (so far): a(i, j) in the module's
  // code does. VB compiles it; the array holds nothing until a ReDim.
  for (size_t proc_index = 0; proc_index < module.procedures.size();
       ++proc_index) {
    for (const auto& [name, count] : facts[proc_index].index_counts) {
      auto it = ms->symbols.find(name);
      if (it == ms->symbols.end() || redim_ranks_.count(name)) continue;
      TypeInfo& t = it->second.type;
      if (it->second.kind == SymbolKind::kVariable && t.dynamic &&
          t.rank < count)
        t.rank = count;
    }
  }
  if (ms->is_class) {
    AddClassMembers(module, ms);
    MarkClassTypes(module.name);
  } else {
    ExportPrivateRecords(ms);
  }
  // Ranks ReDims of earlier modules gave to names declared here.
  for (auto& [key, symbol] : ms->symbols) {
    auto r = redim_ranks_.find(key);
    if (r != redim_ranks_.end() && symbol.kind == SymbolKind::kVariable &&
        symbol.type.dynamic && symbol.type.rank < r->second)
      symbol.type.rank = r->second;
  }
  MarkPointerFacts(
      module, facts, ms,
      [this](const std::string& name) -> Symbol* {
        auto it = public_.find(name);
        return it == public_.end() ? nullptr : it->second;
      },
      &pointer_facts_);
}

void SymbolTable::ExportPrivateRecords(ModuleSymbols* ms) {
  std::vector<const TypeInfo*> pending;
  for (const auto& [key, s] : ms->symbols) {
    if (!s.is_public) continue;
    if (s.kind == SymbolKind::kRecord) {
      // A public Type's members are public too.
      for (const FieldInfo& f : s.fields()) pending.push_back(&f.type);
      continue;
    }
    pending.push_back(&s.type);
    for (const ParamInfo& p : s.params) pending.push_back(&p.type);
  }
  while (!pending.empty()) {
    const TypeInfo* t = pending.back();
    pending.pop_back();
    if (t->base != vb6::VbType::kUserDefined) continue;
    std::string key = RecordKey(Lower(t->name));
    auto it = ms->symbols.find(key);
    if (it == ms->symbols.end() || it->second.is_public) continue;
    it->second.is_public = true;
    public_.emplace(key, &it->second);
    for (const FieldInfo& f : it->second.fields()) pending.push_back(&f.type);
  }
}

namespace {

// VB's Collection as the runtime's TVBCollection implements it.
ModuleSymbols MakeCollection() {
  ModuleSymbols ms;
  ms.name = "VBCollection";
  ms.is_class = true;
  ms.builtin = true;
  ms.default_member = "item";
  auto param = [](const char* name, bool optional) {
    ParamInfo p;
    p.name = name;
    p.by_ref = false;
    p.optional = optional;
    p.type = ScalarType(vb6::VbType::kVariant);
    return p;
  };
  auto add = [&](const char* name, bool function, vb6::VbType result,
                 std::vector<ParamInfo> params) {
    Symbol s;
    s.kind = SymbolKind::kProcedure;
    s.name = name;
    s.pascal = name;
    s.module = "VBCollection";  // a literal: `ms` is returned by value
    s.member_public = true;
    s.is_function = function;
    s.proc_kind =
        function ? vb6::ProcedureKind::kFunction : vb6::ProcedureKind::kSub;
    if (function) s.type = ScalarType(result);
    s.params = std::move(params);
    ms.member_order.push_back(Lower(name));
    ms.symbols.emplace(Lower(name), std::move(s));
  };
  add("Add", false, vb6::VbType::kNone,
      {param("Item", false), param("Key", true), param("Before", true),
       param("After", true)});
  add("Count", true, vb6::VbType::kLong, {});
  add("Item", true, vb6::VbType::kVariant, {param("Index", false)});
  add("Remove", false, vb6::VbType::kNone, {param("Index", false)});
  add("_NewEnum", true, vb6::VbType::kVariant, {});
  return ms;
}

}  // namespace

bool SymbolTable::IsPublicConstantOfOtherModule(std::string_view name) const {
  auto it = public_.find(Lower(name));
  if (it == public_.end()) return false;
  const Symbol& s = *it->second;
  return (s.kind == SymbolKind::kConstant ||
          s.kind == SymbolKind::kEnumMember) &&
         Lower(s.module) != Lower(name);
}

const ModuleSymbols* SymbolTable::FindClass(std::string_view name) const {
  const ModuleSymbols* ms = FindModule(name);
  if (ms != nullptr) return ms->is_class ? ms : nullptr;
  std::string lower = Lower(name);
  if (lower == "collection" || lower == "vba.collection" ||
      lower == "vbcollection") {
    static const ModuleSymbols kCollection = MakeCollection();
    return &kCollection;
  }
  return nullptr;
}

std::string ClassMemberIdentifier(std::string_view name) {
  // Members of TObject, TInterfacedObject and TVBObject, and what the
  // translation adds to every class.
  static const std::set<std::string, std::less<>> kTaken = {"afterconstruction",
                                                            "auto",
                                                            "beforedestruction",
                                                            "classinfo",
                                                            "classname",
                                                            "classparent",
                                                            "classtype",
                                                            "cleanupinstance",
                                                            "create",
                                                            "destroy",
                                                            "dispatch",
                                                            "equals",
                                                            "fieldaddress",
                                                            "free",
                                                            "freeinstance",
                                                            "gethashcode",
                                                            "getinterface",
                                                            "inheritsfrom",
                                                            "initinstance",
                                                            "instancesize",
                                                            "methodaddress",
                                                            "methodname",
                                                            "newinstance",
                                                            "queryinterface",
                                                            "refcount",
                                                            "tostring",
                                                            "unitname",
                                                            "vbclassname",
                                                            "_addref",
                                                            "_release"};
  if (name.size() <= 20 && kTaken.count(Lower(name)))
    return std::string(name) + "_";
  return PascalIdentifier(name);
}

void SymbolTable::AddClassMembers(const vb6::Module& module,
                                  ModuleSymbols* ms) {
  const std::string& mod = module.name;
  auto member = [&](const std::string& name) -> Symbol* {
    auto it = ms->symbols.find(Lower(name));
    return it == ms->symbols.end() ? nullptr : &it->second;
  };
  for (const vb6::Declaration& decl : module.declarations) {
    if (const auto* v = std::get_if<vb6::VariableDecl>(&decl.node)) {
      for (const vb6::Variable& var : v->variables) {
        Symbol* s = member(var.name);
        if (s == nullptr || s->kind != SymbolKind::kVariable ||
            s->pos.line != var.pos.line)
          continue;
        s->member_public = IsPublic(v->visibility, false);
        s->with_events = var.with_events;
        s->pascal = ClassMemberIdentifier(var.name);
        ms->member_order.push_back(Lower(var.name));
      }
    } else if (const auto* e = std::get_if<vb6::EventDecl>(&decl.node)) {
      AddEvent(ms, mod, *e);
    } else if (const auto* im = std::get_if<vb6::ImplementsDecl>(&decl.node)) {
      ms->implements.push_back(im->interface_name);
    }
  }
  for (const vb6::Procedure& proc : module.procedures) {
    for (const vb6::AttributeLine& a : proc.attributes) {
      // x(1) stands for x.Item(1) when Item has the id 0.
      if (Lower(a.name).ends_with(".vb_usermemid") && a.value_text == "0")
        ms->default_member = Lower(proc.name);
      if (Lower(a.name).ends_with(".vb_usermemid") && a.value_text == "-4")
        ms->enum_member = Lower(proc.name);
    }
    Symbol* s = member(proc.name);
    if (s == nullptr || s->kind != SymbolKind::kProcedure) continue;
    bool property = proc.kind == vb6::ProcedureKind::kPropertyGet ||
                    proc.kind == vb6::ProcedureKind::kPropertyLet ||
                    proc.kind == vb6::ProcedureKind::kPropertySet;
    if (!property && s->pos.line != proc.pos.line) continue;
    bool first = !s->has_get && !s->has_let && !s->has_set;
    if (IsPublic(proc.visibility, true)) s->member_public = true;
    if (!property) {
      // An interface method's signature is fixed: every ByRef parameter
      // is var, every ByVal one a value, whatever the body does with it.
      for (ParamInfo& p : s->params) p.assigned = true;
      s->pascal = ClassMemberIdentifier(proc.name);
      ms->member_order.push_back(Lower(proc.name));
      continue;
    }
    // Property accessors take their parameters by value: Pascal's indexed
    // properties refuse var parameters.
    std::vector<ParamInfo> params;
    for (const vb6::Parameter& p : proc.parameters) {
      ParamInfo info;
      info.name = p.name;
      info.by_ref = false;
      info.optional = p.optional;
      info.param_array = p.param_array;
      info.type = ParameterType(mod, p);
      params.push_back(std::move(info));
    }
    switch (proc.kind) {
      case vb6::ProcedureKind::kPropertyGet:
        s->has_get = true;
        s->params = params;
        break;
      case vb6::ProcedureKind::kPropertyLet:
        s->has_let = true;
        s->parts.Make().let_params = params;
        break;
      default:
        s->has_set = true;
        s->parts.Make().set_params = params;
        break;
    }
    if (first) ms->member_order.push_back(Lower(proc.name));
  }
  for (auto& [key, s] : ms->symbols) {
    if (s.kind != SymbolKind::kProcedure) continue;
    if (s.has_get) {
      s.pascal = "Get_" + std::string(s.name);
    } else if (s.has_let) {
      s.pascal = "Let_" + std::string(s.name);
      s.params = s.let_params();
    } else if (s.has_set) {
      s.pascal = "Set_" + std::string(s.name);
      s.params = s.set_params();
    }
  }
}

void SymbolTable::MarkClassTypes(const std::string& name) {
  auto mark = [&](TypeInfo& t) {
    if (t.base != vb6::VbType::kObject || t.is_class) return;
    if (Lower(t.name) == Lower(name)) {
      t.is_class = true;
      return;
    }
    // Library.Class, as Resolve takes it.
    size_t dot = t.name.rfind('.');
    if (dot != std::string::npos &&
        Lower(t.name.substr(dot + 1)) == Lower(name) &&
        FindModule(t.name.substr(0, dot)) == nullptr) {
      t.is_class = true;
      t.name = name;
    }
  };
  auto mark_params = [&](std::vector<ParamInfo>& params) {
    for (ParamInfo& p : params) mark(p.type);
  };
  auto mark_symbol = [&](Symbol& s) {
    mark(s.type);
    mark_params(s.params);
    if (s.parts.get() != nullptr) {
      SymbolParts& parts = s.parts.Make();
      mark_params(parts.let_params);
      mark_params(parts.set_params);
      for (FieldInfo& f : parts.fields) mark(f.type);
    }
  };
  for (ModuleSymbols& m : modules_) {
    for (auto& [key, s] : m.symbols) mark_symbol(s);
    for (auto& [key, s] : m.events) mark_symbol(s);
  }
}

const ModuleSymbols* SymbolTable::FindModule(std::string_view name) const {
  auto it = module_index_.find(Lower(name));
  return it == module_index_.end() ? nullptr : &modules_[it->second];
}

void SymbolTable::SetUnitName(std::string_view module, std::string unit) {
  auto it = module_index_.find(Lower(module));
  if (it != module_index_.end()) modules_[it->second].unit = std::move(unit);
}

std::string SymbolTable::UnitName(std::string_view module) const {
  const ModuleSymbols* ms = FindModule(module);
  if (ms == nullptr) return PascalIdentifier(module);
  return ms->unit.empty() ? PascalIdentifier(ms->name) : ms->unit;
}

const Symbol* SymbolTable::LookupIn(std::string_view module,
                                    std::string_view name) const {
  const ModuleSymbols* ms = FindModule(module);
  if (ms == nullptr) return nullptr;
  auto it = ms->symbols.find(Lower(name));
  return it == ms->symbols.end() ? nullptr : &it->second;
}

const Symbol* SymbolTable::Lookup(std::string_view from,
                                  std::string_view name) const {
  return LookupLower(FindModule(from), Lower(name));
}


const Symbol* SymbolTable::LookupLower(const ModuleSymbols* from,
                                       const std::string& key) const {
  return FindLower(from, public_, key);
}

TypeInfo SymbolTable::Resolve(std::string_view module, const vb6::TypeRef& type,
                              vb6::TypeSuffix suffix,
                              std::string_view name) const {
  TypeInfo t;
  vb6::VbType base = type.type;
  if (base == vb6::VbType::kNone) base = TypeOfSuffix(suffix);
  if (base == vb6::VbType::kNone) {
    base = DefaultType(FindModule(module), name);
  }
  if (base == vb6::VbType::kUserDefined) {
    const Symbol* s = LookupRecord(module, type.name);
    if (s == nullptr) s = Lookup(module, type.name);
    if (s == nullptr) {
      // A dotted name may hold a module: Module1.MyType.
      size_t dot = type.name.find('.');
      if (dot != std::string::npos) {
        s = LookupRecordIn(type.name.substr(0, dot),
                           type.name.substr(dot + 1));
        if (s == nullptr)
          s = LookupIn(type.name.substr(0, dot), type.name.substr(dot + 1));
      }
    }
    if (s != nullptr && s->kind == SymbolKind::kRecord) {
      t.base = vb6::VbType::kUserDefined;
      t.name = s->name;
    } else if (s != nullptr && s->kind == SymbolKind::kEnum) {
      t.base = vb6::VbType::kLong;
      t.name = s->name;
    } else {
      // A class or library type: a library's is held as a Variant.
      t.base = vb6::VbType::kObject;
      t.name = type.name;
      t.auto_new = type.is_new;
      const ModuleSymbols* cls = FindClass(type.name);
      // Library.Class: a class of a VB project translated with this one,
      // named with that project's Name (As SomeLib.Widget).
      if (size_t dot = type.name.rfind('.');
          cls == nullptr && dot != std::string::npos &&
          FindModule(type.name.substr(0, dot)) == nullptr) {
        cls = FindClass(type.name.substr(dot + 1));
        if (cls != nullptr && !cls->builtin) t.name = cls->name;
      }
      t.is_class = cls != nullptr;
      if (cls != nullptr && cls->builtin) t.name = cls->name;
      if (cls == nullptr) MarkFormType(&t);
    }
    return t;
  }
  if (base == vb6::VbType::kAny) base = vb6::VbType::kVariant;
  t.base = base;
  if (base == vb6::VbType::kString && type.fixed_length) {
    auto n = EvaluateInteger(module, *type.fixed_length);
    if (n && *n > 0 && *n <= 65535) t.fixed_length = static_cast<int>(*n);
  }
  return t;
}

TypeInfo SymbolTable::VariableType(std::string_view module,
                                   const vb6::Variable& variable) const {
  TypeInfo t = Resolve(module, variable.type, variable.suffix, variable.name);
  if (!variable.is_array) return t;
  if (variable.bounds.empty()) {
    t.rank = 1;
    t.dynamic = true;
    return t;
  }
  const ModuleSymbols* ms = FindModule(module);
  int base = ms ? ms->option_base : 0;
  t.rank = static_cast<int>(variable.bounds.size());
  for (const vb6::ArrayBound& b : variable.bounds) {
    std::optional<int64_t> lo = base;
    if (b.lower) lo = EvaluateInteger(module, *b.lower);
    std::optional<int64_t> hi;
    if (b.upper) hi = EvaluateInteger(module, *b.upper);
    if (!lo || !hi || *hi < *lo || *hi - *lo > 100000000) {
      // Bounds that are not constant: VB refuses them in Dim of a fixed
      // array; keep a dynamic array.
      t.dynamic = true;
      t.bounds.clear();
      return t;
    }
    t.bounds.emplace_back(*lo, *hi);
  }
  return t;
}

TypeInfo SymbolTable::ParameterType(std::string_view module,
                                    const vb6::Parameter& parameter) const {
  TypeInfo t =
      Resolve(module, parameter.type, parameter.suffix, parameter.name);
  if (parameter.param_array) {
    t = ScalarType(vb6::VbType::kVariant);
    t.rank = 1;
    t.dynamic = true;
  } else if (parameter.is_array) {
    t.rank = 1;
    t.dynamic = true;
  }
  return t;
}

std::optional<int64_t> SymbolTable::EvaluateInteger(
    std::string_view module, const vb6::Expression& expr) const {
  return Evaluate(module, expr, 0);
}

std::optional<int64_t> SymbolTable::Evaluate(std::string_view module,
                                             const vb6::Expression& expr,
                                             int depth) const {
  if (depth > 64) return std::nullopt;  // constants defined by each other
  constexpr int64_t kLimit = int64_t{1} << 31;
  auto ok = [&](int64_t v) -> std::optional<int64_t> {
    if (v > kLimit || v < -kLimit) return std::nullopt;
    return v;
  };
  if (const auto* i = std::get_if<vb6::IntegerLiteral>(&expr.node))
    return ok(i->value);
  if (const auto* f = std::get_if<vb6::FloatLiteral>(&expr.node)) {
    if (f->value != static_cast<double>(static_cast<int64_t>(f->value)))
      return std::nullopt;
    return ok(static_cast<int64_t>(f->value));
  }
  if (const auto* p = std::get_if<vb6::ParenExpr>(&expr.node))
    return p->inner ? Evaluate(module, *p->inner, depth + 1) : std::nullopt;
  if (const auto* n = std::get_if<vb6::NameExpr>(&expr.node)) {
    const Symbol* s = Lookup(module, n->name);
    if (s == nullptr) return std::nullopt;
    if (s->kind == SymbolKind::kEnumMember) return s->enum_value;
    if (s->kind == SymbolKind::kConstant && s->value)
      return Evaluate(s->module, *s->value, depth + 1);
    return std::nullopt;
  }
  if (const auto* m = std::get_if<vb6::MemberExpr>(&expr.node)) {
    // Enum.Member or Module.Constant
    if (!m->object) return std::nullopt;
    const auto* left = std::get_if<vb6::NameExpr>(&m->object->node);
    if (left == nullptr) return std::nullopt;
    const Symbol* s = nullptr;
    if (FindModule(left->name)) s = LookupIn(left->name, m->name);
    if (s == nullptr) s = Lookup(module, m->name);
    if (s == nullptr) return std::nullopt;
    if (s->kind == SymbolKind::kEnumMember) return s->enum_value;
    if (s->kind == SymbolKind::kConstant && s->value)
      return Evaluate(s->module, *s->value, depth + 1);
    return std::nullopt;
  }
  if (const auto* u = std::get_if<vb6::UnaryExpr>(&expr.node)) {
    if (!u->operand) return std::nullopt;
    auto v = Evaluate(module, *u->operand, depth + 1);
    if (!v) return std::nullopt;
    if (u->op == vb6::UnaryOp::kNegate) return -*v;
    if (u->op == vb6::UnaryOp::kPlus) return *v;
    return ~*v;
  }
  if (const auto* b = std::get_if<vb6::BinaryExpr>(&expr.node)) {
    if (!b->left || !b->right) return std::nullopt;
    auto l = Evaluate(module, *b->left, depth + 1);
    if (!l) return std::nullopt;
    auto r = Evaluate(module, *b->right, depth + 1);
    if (!r) return std::nullopt;
    switch (b->op) {
      case vb6::BinaryOp::kAdd:
        return ok(*l + *r);
      case vb6::BinaryOp::kSub:
        return ok(*l - *r);
      case vb6::BinaryOp::kMul:
        return ok(*l * *r);
      case vb6::BinaryOp::kIntDiv:
        if (*r == 0) return std::nullopt;
        return *l / *r;  // C++ truncates toward zero, as VB's \ does
      case vb6::BinaryOp::kMod:
        if (*r == 0) return std::nullopt;
        return *l % *r;  // the sign follows the dividend in both
      case vb6::BinaryOp::kAnd:
        return *l & *r;
      case vb6::BinaryOp::kOr:
        return *l | *r;
      case vb6::BinaryOp::kXor:
        return *l ^ *r;
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// Forms

const FormControlInfo* FormInfo::FindControl(std::string_view name) const {
  if (by_lower.size() == controls.size()) {
    auto it = by_lower.find(Lower(name));
    return it == by_lower.end() ? nullptr : &controls[it->second];
  }
  for (const FormControlInfo& c : controls) {
    if (Lower(c.name) == Lower(name)) return &c;
  }
  return nullptr;
}

void SymbolTable::AddEvent(ModuleSymbols* ms, std::string_view module,
                           const vb6::EventDecl& event) const {
  Symbol s;
  s.kind = SymbolKind::kProcedure;
  s.name = event.name;
  s.module = ms->name;
  s.member_public = true;
  s.pascal = "Raise_" + std::string(event.name);
  for (const vb6::Parameter& p : event.parameters) {
    ParamInfo info;
    info.name = p.name;
    info.by_ref = p.passing != vb6::PassingMode::kByVal;
    info.type = ParameterType(module, p);
    s.params.push_back(std::move(info));
  }
  std::string key = Lower(event.name);
  if (ms->events.emplace(key, std::move(s)).second)
    ms->event_order.push_back(key);
}

void SymbolTable::AddForm(FormInfo form) {
  std::string key = Lower(form.name);
  forms_.emplace(std::move(key), std::move(form));
}

void SymbolTable::ExportFormMembers(const vb6::Module& module) {
  auto it = module_index_.find(Lower(module.name));
  if (it == module_index_.end()) return;
  ModuleSymbols& ms = modules_[it->second];
  auto mark = [&](const std::string& name, const vb6::Position& pos) {
    auto found = ms.symbols.find(Lower(name));
    if (found != ms.symbols.end() && found->second.pos.line == pos.line)
      found->second.is_public = true;
  };
  for (const vb6::Declaration& decl : module.declarations) {
    if (const auto* v = std::get_if<vb6::VariableDecl>(&decl.node)) {
      for (const vb6::Variable& var : v->variables) {
        auto found = ms.symbols.find(Lower(var.name));
        // A form's WithEvents variable gets its handlers when it is set.
        if (var.with_events && found != ms.symbols.end() &&
            found->second.pos.line == var.pos.line)
          found->second.with_events = true;
        if (IsPublic(v->visibility, false)) mark(var.name, var.pos);
      }
    } else if (const auto* e = std::get_if<vb6::EventDecl>(&decl.node)) {
      // Public Event Changed(): the form raises it, code holding the form
      // WithEvents handles it (form_instances.cc).
      AddEvent(&ms, module.name, *e);
    }
  }
  for (const vb6::Procedure& proc : module.procedures) {
    if (IsPublic(proc.visibility, true)) mark(proc.name, proc.pos);
  }
}

const FormInfo* SymbolTable::FindForm(std::string_view name) const {
  auto it = forms_.find(Lower(name));
  return it == forms_.end() ? nullptr : &it->second;
}

}  // namespace quorlan::pascal
