// The declarations written once for the whole project, in the class types
// unit: which they are (SymbolTable::SettleSharedDeclarations, between the
// passes) and their text. Each module's unit names them again as aliases
// (declarations.cc), so that Module1.POINTAPI keeps meaning the same type.
#include "pascal/shared_declarations.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pascal/pascal_names.h"
#include "pascal/unit_writer.h"

namespace quorlan::pascal {

namespace {

bool Before(const Symbol* a, const Symbol* b) {
  return std::pair(a->pos.line, a->pos.column) <
         std::pair(b->pos.line, b->pos.column);
}

// The symbols of `ms` of one kind, in declaration order (mutable ones for
// a mutable module).
template <typename Module>
auto OfKind(Module& ms, SymbolKind kind) {
  std::vector<decltype(&ms.symbols.begin()->second)> out;
  for (auto& [key, s] : ms.symbols)
    if (s.kind == kind) out.push_back(&s);
  std::sort(out.begin(), out.end(), Before);
  return out;
}

template <typename Module>
auto EnumMembers(Module& ms, const Symbol& e) {
  auto out = OfKind(ms, SymbolKind::kEnumMember);
  std::erase_if(out, [&](const Symbol* m) {
    return Lower(m->type.name) != Lower(e.name);
  });
  return out;
}

}  // namespace

void SymbolTable::ResolveLaterTypes() {
  for (ModuleSymbols& ms : modules_) {
    auto fix = [&](TypeInfo& t) {
      if (t.base != vb6::VbType::kObject || t.is_class || t.name.empty())
        return;
      if (MarkFormType(&t)) return;
      const Symbol* s = LookupRecord(ms.name, t.name);
      if (s == nullptr) s = Lookup(ms.name, t.name);
      // As RunState in a class whose property RunState hides the public
      // enum of that name.
      if (s != nullptr && s->kind != SymbolKind::kRecord &&
          s->kind != SymbolKind::kEnum)
        s = MutableLookupLower(nullptr, Lower(t.name));
      if (s == nullptr) return;
      if (s->kind == SymbolKind::kRecord) {
        t.base = vb6::VbType::kUserDefined;
      } else if (s->kind == SymbolKind::kEnum) {
        t.base = vb6::VbType::kLong;
      } else {
        return;
      }
      t.name = s->name;
      t.auto_new = false;
    };
    auto fix_params = [&](std::vector<ParamInfo>& params) {
      for (ParamInfo& p : params) fix(p.type);
    };
    auto fix_symbol = [&](Symbol& s) {
      fix(s.type);
      fix_params(s.params);
      if (s.parts.get() == nullptr) return;
      SymbolParts& parts = s.parts.Make();
      for (FieldInfo& f : parts.fields) fix(f.type);
      fix_params(parts.let_params);
      fix_params(parts.set_params);
    };
    for (auto& [key, s] : ms.symbols) fix_symbol(s);
    for (auto& [key, e] : ms.events) fix_symbol(e);
  }
}

void SymbolTable::SettleSharedDeclarations(
    const std::function<bool(const ModuleSymbols&, const Symbol&)>&
        pascal_constant) {
  std::set<std::string> taken;  // lower-case Pascal names in the unit
  for (const ModuleSymbols& ms : modules_) {
    if (!ms.is_class) continue;
    taken.insert("i" + Lower(ms.name));
    taken.insert("tvbarrayofi" + Lower(ms.name));
  }
  std::vector<Symbol*> records, enums, constants;
  auto share = [&](Symbol* s, std::vector<Symbol*>* into) {
    s->shared = true;
    into->push_back(s);
  };
  auto free_name = [&](const Symbol& s) {
    return taken.insert(Lower(s.pascal)).second;
  };
  // A record comes after the records its fields are of, which are shared
  // with it even when private (VB lets a public Type hold a private one).
  auto add_record = [&](auto&& self, Symbol* s, int depth) -> void {
    if (s->shared || depth > 40) return;
    if (!taken.insert(Lower(s->pascal)).second ||
        !taken.insert("tvbarrayof" + Lower(s->name)).second)
      return;
    s->shared = true;  // before its fields: a cycle ends here
    for (const FieldInfo& f : s->fields()) {
      if (f.type.base != vb6::VbType::kUserDefined) continue;
      auto home = module_index_.find(Lower(s->module));
      if (home == module_index_.end()) continue;
      Symbol* field_type =
          MutableLookupLower(&modules_[home->second],
                             RecordKey(Lower(f.type.name)));
      if (field_type && field_type->kind == SymbolKind::kRecord)
        self(self, field_type, depth + 1);
    }
    records.push_back(s);
  };
  for (ModuleSymbols& ms : modules_) {
    bool standard = !ms.is_class && FindForm(ms.name) == nullptr;
    for (Symbol* c : OfKind(ms, SymbolKind::kRecord)) {
      if (standard && c->is_public) add_record(add_record, c, 0);
    }
    // A public variable or procedure of a private record: the record is
    // named in the unit's interface, and so in others'.
    auto needs = [&](const TypeInfo& t) {
      if (t.base != vb6::VbType::kUserDefined) return;
      auto it = ms.symbols.find(RecordKey(Lower(t.name)));
      if (it != ms.symbols.end() && it->second.kind == SymbolKind::kRecord)
        add_record(add_record, &it->second, 0);
    };
    for (auto& [key, s] : ms.symbols) {
      if (!standard || !s.is_public) continue;
      if (s.kind != SymbolKind::kVariable && s.kind != SymbolKind::kProcedure)
        continue;
      needs(s.type);
      for (const ParamInfo& p : s.params) needs(p.type);
    }
    for (Symbol* c : OfKind(ms, SymbolKind::kEnum)) {
      if (!c->is_public || c->shared) continue;
      std::vector<Symbol*> members = EnumMembers(ms, *c);
      bool free = !members.empty();  // an empty Enum declares nothing
      for (const Symbol* m : members)
        free = free && !taken.count(Lower(m->pascal));
      if (!free) continue;
      for (Symbol* m : members) {
        taken.insert(Lower(m->pascal));
        m->shared = true;
      }
      share(c, &enums);
    }
    if (!standard) continue;
    for (Symbol* c : OfKind(ms, SymbolKind::kConstant)) {
      if (!c->is_public || !c->value || !pascal_constant(ms, *c)) continue;
      if (free_name(*c)) share(c, &constants);
    }
  }
  // A private record that its module names above its Type (VB takes them
  // in any order, Pascal does not), once the public ones (and the records
  // they hold) have their names.
  for (ModuleSymbols& ms : modules_) {
    if (ms.is_class || FindForm(ms.name) != nullptr) continue;
    for (Symbol* r : OfKind(ms, SymbolKind::kRecord)) {
      for (const auto& [key, s] : ms.symbols) {
        if (s.pos.line >= r->pos.line) continue;
        bool names = Lower(s.type.name) == Lower(r->name);
        for (const ParamInfo& p : s.params)
          names = names || Lower(p.type.name) == Lower(r->name);
        if (s.kind == SymbolKind::kRecord)
          for (const FieldInfo& f : s.fields())
            names = names || Lower(f.type.name) == Lower(r->name);
        if (names) add_record(add_record, r, 0);
      }
    }
  }
  shared_.clear();
  for (auto* list : {&records, &enums, &constants})
    shared_.insert(shared_.end(), list->begin(), list->end());
}

namespace internal {

bool IsConstantText(std::string_view text) {
  static const std::set<std::string, std::less<>> kConstantFunctions = {
      "chr",      "ord",   "smallint", "longint",  "byte",     "word",
      "cardinal", "int64", "double",   "single",   "currency", "boolean",
      "high",     "low",   "sizeof",   "shortint", "nativeint", "round"};
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (c == '\'') {
      size_t end = text.find('\'', i + 1);
      if (end == std::string_view::npos) return false;
      i = end + 1;
      continue;
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t start = i;
      while (i < text.size() &&
             (std::isalnum(static_cast<unsigned char>(text[i])) ||
              text[i] == '_' || text[i] == '.'))
        ++i;
      size_t next = i;
      while (next < text.size() && text[next] == ' ') ++next;
      if (next < text.size() && text[next] == '(' &&
          !kConstantFunctions.count(Lower(text.substr(start, i - start))))
        return false;
      continue;
    }
    ++i;
  }
  return true;
}

namespace {

struct Folded {
  double value = 0;
  bool power = false;  // a ^ was met
};

std::optional<Folded> Fold(const SymbolTable& symbols, std::string_view module,
                           const vb6::Expression& e, int depth) {
  if (depth > 40) return std::nullopt;
  if (const auto* i = std::get_if<vb6::IntegerLiteral>(&e.node))
    return Folded{static_cast<double>(i->value)};
  if (const auto* f = std::get_if<vb6::FloatLiteral>(&e.node))
    return Folded{f->value};
  if (const auto* p = std::get_if<vb6::ParenExpr>(&e.node))
    return p->inner ? Fold(symbols, module, *p->inner, depth + 1)
                    : std::nullopt;
  const Symbol* s = nullptr;
  if (const auto* n = std::get_if<vb6::NameExpr>(&e.node)) {
    s = symbols.Lookup(module, n->name);
  } else if (const auto* m = std::get_if<vb6::MemberExpr>(&e.node)) {
    const auto* left =
        m->object ? std::get_if<vb6::NameExpr>(&m->object->node) : nullptr;
    if (left && symbols.FindModule(left->name))
      s = symbols.LookupIn(left->name, m->name);
  } else if (const auto* u = std::get_if<vb6::UnaryExpr>(&e.node)) {
    if (!u->operand || u->op == vb6::UnaryOp::kNot) return std::nullopt;
    auto v = Fold(symbols, module, *u->operand, depth + 1);
    if (v && u->op == vb6::UnaryOp::kNegate) v->value = -v->value;
    return v;
  } else if (const auto* b = std::get_if<vb6::BinaryExpr>(&e.node)) {
    if (!b->left || !b->right) return std::nullopt;
    auto l = Fold(symbols, module, *b->left, depth + 1);
    auto r = l ? Fold(symbols, module, *b->right, depth + 1) : std::nullopt;
    if (!r) return std::nullopt;
    Folded out{0, l->power || r->power};
    switch (b->op) {
      case vb6::BinaryOp::kAdd:
        out.value = l->value + r->value;
        break;
      case vb6::BinaryOp::kSub:
        out.value = l->value - r->value;
        break;
      case vb6::BinaryOp::kMul:
        out.value = l->value * r->value;
        break;
      case vb6::BinaryOp::kDiv:
        if (r->value == 0) return std::nullopt;
        out.value = l->value / r->value;
        break;
      case vb6::BinaryOp::kPow:
        out.value = std::pow(l->value, r->value);
        out.power = true;
        break;
      default:
        return std::nullopt;
    }
    if (!std::isfinite(out.value)) return std::nullopt;
    return out;
  }
  if (s == nullptr) return std::nullopt;
  if (s->kind == SymbolKind::kEnumMember)
    return Folded{static_cast<double>(s->enum_value)};
  if (s->kind == SymbolKind::kConstant && s->value)
    return Fold(symbols, s->module, *s->value, depth + 1);
  return std::nullopt;
}

std::string DoubleText(double d) {
  char buf[64];
  for (int precision = 15; precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, d);
    if (std::strtod(buf, nullptr) == d) break;
  }
  std::string s = buf;
  if (s.find_first_of(".eE") == std::string::npos) s += ".0";
  return s;
}

}  // namespace

std::optional<double> EvaluatePower(const SymbolTable& symbols,
                                    std::string_view module,
                                    const vb6::Expression& expr) {
  std::optional<Folded> f = Fold(symbols, module, expr, 0);
  if (!f || !f->power) return std::nullopt;
  return f->value;
}

std::string PowerText(double d) { return DoubleText(d); }

std::string SharedConstantsText(const SymbolTable& symbols,
                                const GeneratorOptions& options) {
  std::string out;
  // One writer a module, as the constant's own unit sees it.
  const ModuleSymbols* current = nullptr;
  vb6::Module scratch;
  std::optional<UnitWriter> writer;
  for (const Symbol* s : symbols.shared()) {
    const ModuleSymbols* ms = symbols.FindModule(s->module);
    if (ms == nullptr) continue;
    if (s->kind == SymbolKind::kEnum) {
      out += "  // Enum " + s->name + " of " + ms->name + "\n";
      for (const Symbol* m : EnumMembers(*ms, *s))
        out += "  " + m->pascal + " = " + std::to_string(m->enum_value) + ";\n";
    } else if (s->kind == SymbolKind::kConstant) {
      if (current != ms) {
        current = ms;
        writer.reset();
        scratch = vb6::Module();
        scratch.name = ms->name;
        scratch.kind = vb6::ModuleKind::kBas;
        writer.emplace(scratch, "", symbols, options);
      }
      TypeInfo type;
      out += "  " + s->pascal + " = " + writer->SharedConstantValue(*s, &type) +
             ";\n";
    }
  }
  return out.empty() ? "" : "const\n" + out + "\n";
}

std::string SharedTypesText(const SymbolTable& symbols) {
  std::string out;
  for (const Symbol* s : symbols.shared()) {
    if (s->kind != SymbolKind::kRecord) continue;
    out += "  " + s->pascal + " = record\n";
    for (const FieldInfo& f : s->fields())
      out += "    " + f.pascal + ": " + PascalType(f.type) + ";\n";
    out += "  end;\n";
    out += "  TVBArrayOf" + s->name + " = array of " + s->pascal + ";\n";
  }
  return out;
}

}  // namespace internal

}  // namespace quorlan::pascal
