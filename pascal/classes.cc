// Class modules
//
// Objects are reference counted through their interfaces, as VB's are: a
// variable, field, parameter, element or result of class Foo is an IFoo,
// so the object is freed (and Class_Terminate runs) when its last
// reference goes. Temporaries that would hold a reference past their
// statement are avoided: a new object passed on, and a Set that needs
// another interface of the object, go through a variable or VBSetQuery.
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"
#include "pascal/declares.h"
#include "pascal/pascal_names.h"
#include "pascal/shared_declarations.h"
#include "pascal/unit_writer.h"
#include "vb6/tree_walk.h"

namespace quorlan::pascal::internal {

namespace {

// The members of interface IFoo for class `cls`, one declaration a line.
// The lines of `text` indented two more spaces.
std::string ReplaceIndent(const std::string& text) {
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    out += "  " + text.substr(start, end - start) + "\n";
    start = end + 1;
  }
  return out;
}

std::vector<std::string> InterfaceMembers(const ModuleSymbols& cls) {
  std::vector<std::string> out;
  for (const std::string& key : cls.member_order) {
    auto it = cls.symbols.find(key);
    if (it == cls.symbols.end() || !it->second.member_public) continue;
    const Symbol& s = it->second;
    if (s.type.base == VbType::kUserDefined) continue;
    if (s.kind == SymbolKind::kVariable) {
      if (s.type.IsArray()) continue;  // VB has no public arrays in classes
      std::string type = PascalType(s.type);
      std::string setter = (s.type.is_class ? "Set_" : "Let_") + s.name;
      out.push_back("function Get_" + s.name + ": " + type + ";");
      out.push_back("procedure " + setter + "(_Value: " + type + ");");
      out.push_back("property " + s.pascal + ": " + type + " read Get_" +
                    s.name + " write " + setter + ";");
    } else if (s.kind == SymbolKind::kProcedure && !IsProperty(s)) {
      out.push_back(MemberHeader("", s.pascal, s.params,
                                 s.is_function ? &s.type : nullptr));
    } else if (s.kind == SymbolKind::kProcedure) {
      std::string index;
      if (s.has_get) {
        out.push_back(MemberHeader("", "Get_" + s.name, s.params, &s.type));
        for (const ParamInfo& p : s.params)
          index += (index.empty() ? "" : "; ") + PascalName(p.name) + ": " +
                   PascalType(p.type);
      }
      if (s.has_let)
        out.push_back(
            MemberHeader("", "Let_" + s.name, s.let_params(), nullptr));
      if (s.has_set)
        out.push_back(
            MemberHeader("", "Set_" + s.name, s.set_params(), nullptr));
      if (!DeclaresProperty(s)) continue;
      const std::vector<ParamInfo>& w =
          s.has_let ? s.let_params() : s.set_params();
      if (!s.has_get) {
        for (size_t i = 0; i + 1 < w.size(); ++i)
          index += (index.empty() ? "" : "; ") + PascalName(w[i].name) + ": " +
                   PascalType(w[i].type);
      }
      std::string type =
          s.has_get ? PascalType(s.type) : PascalType(w.back().type);
      std::string line = "property " + ClassMemberIdentifier(s.name);
      if (!index.empty()) line += "[" + index + "]";
      line += ": " + type;
      if (s.has_get) line += " read Get_" + s.name;
      if (s.has_let || s.has_set)
        line += std::string(" write ") + (s.has_let ? "Let_" : "Set_") + s.name;
      out.push_back(line + ";");
    }
  }
  for (const std::string& key : cls.event_order) {
    const Symbol& e = cls.events.at(key);
    std::string type = EventType(cls.name, e.name);
    out.push_back("procedure Advise_" + e.name + "(const Handler: " + type +
                  ");");
    out.push_back("procedure Unadvise_" + e.name + "(const Handler: " + type +
                  ");");
  }
  return out;
}

// A GUID of the class's own, the same in every translation: Supports and
// QueryInterface tell interfaces apart by it.
std::string ClassGuid(std::string_view cls) {
  uint64_t a = 1469598103934665603ull, b = 1099511628211ull * 7;
  for (char c : Lower(cls)) {
    a = (a ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    b = (b ^ static_cast<unsigned char>(c)) * 14029467366897019727ull;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%04X-%012llX}",
                static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xFFFF),
                static_cast<unsigned>(0x4000 | (a & 0x0FFF)),
                static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3FFF)),
                static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
  return buf;
}

}  // namespace

// The parameter list of a class member, "" when it has none. Members keep
// one signature whatever their bodies do: ByRef is var, ByVal a value.
std::string MemberParams(const std::vector<ParamInfo>& params) {
  std::string text;
  for (const ParamInfo& p : params) {
    if (!text.empty()) text += "; ";
    std::string name = PascalName(p.name);
    if (p.param_array) {
      text += "const " + name + ": array of Variant";
    } else if (p.type.IsArray()) {
      text += p.resized
                  ? "var " + name + ": " + PascalType(p.type) + "; var " +
                        name + "__lo: LongInt"
                  : "var " + name + ": array of " + ScalarPascalType(p.type) +
                        "; " + name + "__lo: LongInt";
    } else {
      text += (p.by_ref ? "var " : "") + name + ": " + PascalType(p.type);
    }
  }
  return text.empty() ? "" : "(" + text + ")";
}

std::string MemberArgs(const std::vector<ParamInfo>& params) {
  std::string text;
  for (const ParamInfo& p : params) {
    if (!text.empty()) text += ", ";
    std::string name = PascalName(p.name);
    text += name;
    if (!p.param_array && p.type.IsArray()) text += ", " + name + "__lo";
  }
  return text;
}

// "function Get_Name: string;", with `owner` ("TFoo.") before the name.
std::string MemberHeader(const std::string& owner, const std::string& name,
                         const std::vector<ParamInfo>& params,
                         const TypeInfo* result) {
  std::string text = result ? "function " : "procedure ";
  text += owner + name + MemberParams(params);
  if (result) text += ": " + PascalType(*result);
  return text + ";";
}

// The accessor a property procedure of `s` is written as.
Symbol Accessor(const Symbol& s, vb6::ProcedureKind kind) {
  Symbol a = s;
  switch (kind) {
    case vb6::ProcedureKind::kPropertyGet:
      a.pascal = "Get_" + s.name;
      a.is_function = true;
      break;
    case vb6::ProcedureKind::kPropertyLet:
      a.pascal = "Let_" + s.name;
      a.params = s.let_params();
      a.is_function = false;
      break;
    default:
      a.pascal = "Set_" + s.name;
      a.params = s.set_params();
      a.is_function = false;
      break;
  }
  return a;
}

// True when the interface declares a Pascal property for the property
// procedures of `s`: its accessors agree on the index parameters and on
// the value's type, and none is optional.
bool DeclaresProperty(const Symbol& s) {
  if (!IsProperty(s)) return false;
  const std::vector<ParamInfo>* w = s.has_let   ? &s.let_params()
                                    : s.has_set ? &s.set_params()
                                                : nullptr;
  auto plain = [](const std::vector<ParamInfo>& ps, size_t n) {
    for (size_t i = 0; i < n && i < ps.size(); ++i)
      if (ps[i].optional || ps[i].param_array || ps[i].type.IsArray())
        return false;
    return true;
  };
  if (w != nullptr && (w->empty() || !plain(*w, w->size()))) return false;
  if (s.has_get && !plain(s.params, s.params.size())) return false;
  if (s.has_get && w != nullptr) {
    if (w->size() != s.params.size() + 1) return false;
    for (size_t i = 0; i < s.params.size(); ++i)
      if (PascalType((*w)[i].type) != PascalType(s.params[i].type))
        return false;
    if (PascalType(w->back().type) != PascalType(s.type)) return false;
  }
  return true;
}

bool UnitWriter::Implements(const ModuleSymbols& cls,
                            const std::string& name) const {
  if (Lower(cls.name) == Lower(name)) return true;
  for (const std::string& i : cls.implements)
    if (Lower(i) == Lower(name)) return true;
  return false;
}

std::optional<TypeInfo> UnitWriter::MemberType(const TypeInfo& base,
                                               const std::string& name) const {
  if (const ModuleSymbols* cls = ClassOf(base)) {
    auto it = cls->symbols.find(Lower(name));
    if (it == cls->symbols.end()) return std::nullopt;
    const Symbol& s = it->second;
    if (s.kind == SymbolKind::kVariable || s.is_function) return s.type;
    return std::nullopt;
  }
  if (base.base == VbType::kUserDefined && !base.IsArray()) {
    const Symbol* rec = symbols_.LookupRecordLower(own_, Lower(base.name));
    if (rec == nullptr || rec->kind != SymbolKind::kRecord) return std::nullopt;
    for (const FieldInfo& f : rec->fields())
      if (Lower(f.name) == Lower(name)) return f.type;
  }
  return std::nullopt;
}

std::optional<TypeInfo> UnitWriter::StaticType(const Expression& e,
                                               int depth) const {
  // The type of the expressions an object can come from, found without
  // writing anything (so that a test for an object costs no translation).
  if (depth > 200) return std::nullopt;
  if (const auto* n = std::get_if<vb6::NewExpr>(&e.node)) {
    const ModuleSymbols* cls = symbols_.FindClass(n->type_name);
    if (cls == nullptr) {
      TypeInfo t = ScalarType(VbType::kObject);
      t.name = n->type_name;
      if (symbols_.MarkFormType(&t)) return t;
      return std::nullopt;
    }
    TypeInfo t = ScalarType(VbType::kObject);
    t.name = cls->name;
    t.is_class = true;
    return t;
  }
  if (const auto* n = std::get_if<vb6::NameExpr>(&e.node)) {
    std::string lower = Lower(n->name);
    if (const Local* l = FindLocal(n->name)) return l->type;
    if (class_ && lower == "me") return OwnClassType();
    if (fn_.symbol && fn_.symbol->is_function && fn_.lower == lower)
      return fn_.symbol->type;
    const Symbol* s = symbols_.LookupLower(own_, lower);
    if (s && (s->kind == SymbolKind::kVariable || s->is_function))
      return s->type;
    return std::nullopt;
  }
  if (const auto* m = std::get_if<vb6::MemberExpr>(&e.node)) {
    std::optional<TypeInfo> base;
    if (m->object)
      base = StaticType(*m->object, depth + 1);
    else if (!fn_.with_objects.empty())
      base = fn_.with_objects.back().type;
    if (!base) return std::nullopt;
    return MemberType(*base, m->name);
  }
  if (const auto* c = std::get_if<vb6::CallExpr>(&e.node)) {
    if (!c->callee) return std::nullopt;
    std::optional<TypeInfo> t = StaticType(*c->callee, depth + 1);
    if (!t) return std::nullopt;
    if (t->IsArray()) return t->Element();
    if (const ModuleSymbols* cls = ClassOf(*t)) {
      // An object indexed is its default member; a function returning
      // one is its result.
      const auto* callee_name = std::get_if<vb6::NameExpr>(&c->callee->node);
      const Symbol* s =
          callee_name ? symbols_.LookupLower(own_, Lower(callee_name->name))
                      : nullptr;
      bool function = s != nullptr && s->kind == SymbolKind::kProcedure;
      if (!function && std::holds_alternative<vb6::NameExpr>(c->callee->node) &&
          !cls->default_member.empty())
        return MemberType(*t, cls->default_member);
    }
    return t;
  }
  if (const auto* p = std::get_if<vb6::ParenExpr>(&e.node))
    return p->inner ? StaticType(*p->inner, depth + 1) : std::nullopt;
  return std::nullopt;
}

bool UnitWriter::IsObjectExpr(const Expression& e) const {
  std::optional<TypeInfo> t = StaticType(e);
  return t && ClassOf(*t) != nullptr;
}

Value UnitWriter::AutoNew(Value v) {
  // Dim x As New Foo: every use of x makes the object when there is none.
  if (!v.type.auto_new || no_auto_ || !v.lvalue) return v;
  const ModuleSymbols* cls = ClassOf(v.type);
  if (cls == nullptr && !v.type.form.empty()) {
    // Dim f As New frmX: a new instance on first use.
    if (const FormInfo* form = symbols_.FindForm(v.type.form)) {
      pre_.push_back("if " + v.text + " = nil then " + v.text + " := " +
                     NewFormInstance(*form).text);
      v.type.auto_new = false;
    }
    return v;
  }
  if (cls == nullptr) {
    // A library's class: making it on first use fails as New does.
    if (v.type.base == VbType::kObject && !v.type.name.empty()) {
      pre_.push_back("if VarIsEmpty(" + v.text + ") then " + v.text +
                     " := " + NewLibraryObject(v.type.name).text);
      v.type.auto_new = false;
    }
    return v;
  }
  used_units_.insert(Lower(cls->name));
  pre_.push_back(ClassType(cls->name) + ".Auto(" + v.text + ")");
  v.type.auto_new = false;
  return v;
}

Value UnitWriter::NewLibraryObject(const std::string& name) {
  // A class of a type library or control the project references, none of
  // which has a counterpart here: making one fails at run time as it does
  // in VB on a machine without the component, and what it was to be
  // assigned to stays Nothing. The driver names the library once.
  TypeInfo t = ScalarType(VbType::kObject);
  t.name = name;
  return Make("VBCreateObject(" +
                  PascalStringLiteral(DecodeCodePage(name, options_.code_page)) +
                  ")",
              t);
}

Value UnitWriter::NewObject(const vb6::Position& /*pos*/,
                            const std::string& name) {
  const ModuleSymbols* cls = symbols_.FindClass(name);
  if (cls == nullptr) {
    if (const FormInfo* form = symbols_.FindForm(name))
      return NewFormInstance(*form);
    return NewLibraryObject(name);
  }
  used_units_.insert(Lower(cls->name));
  TypeInfo t = ScalarType(VbType::kObject);
  t.name = cls->name;
  t.is_class = true;
  Value v = Make(ClassType(cls->name) + ".Create", t);
  v.instance = true;
  v.fresh = true;
  return v;
}

Value UnitWriter::Hoist(const Value& v) {
  // An object a call returns, used in place, would stay referenced by a
  // hidden temporary of the compiler's until the procedure ends (and its
  // Class_Terminate would run late): it goes through one of ours, cleared
  // after the statement.
  if (!v.call_result || v.lvalue || v.instance || v.nothing || !ClassOf(v.type))
    return v;
  std::string temp = NewTemp(v.type);
  pre_.push_back(temp + " := " + v.text);
  post_.push_back(temp + " := nil");
  Value r = Make(temp, v.type);
  r.lvalue = true;
  return r;
}

Value UnitWriter::ConvertToClass(const Value& given, const TypeInfo& to) {
  if (given.nothing) return Make("nil", to);
  const Value v = Hoist(given);
  const ModuleSymbols* from = ClassOf(v.type);
  if (from != nullptr) {
    bool same = Lower(from->name) == Lower(to.name);
    if (v.fresh || (v.instance && !same && Implements(*from, to.name))) {
      // A new object handed to a parameter would never be freed (a const
      // parameter does not count it): it is held in a variable first.
      std::string temp = NewTemp(to);
      pre_.push_back(temp + " := " + v.text);
      Value r = Make(temp, to);
      r.lvalue = true;
      return r;
    }
    if (same) {
      Value r = v;
      r.type = to;
      return r;
    }
    std::string temp = NewTemp(to);
    pre_.push_back("VBSetQuery(" + temp + ", " + v.text + ", " +
                   InterfaceType(to.name) + ")");
    return Make(temp, to);
  }
  if (IsVariantLike(v.type.base) && !v.type.IsArray()) {
    std::string temp = NewTemp(to);
    pre_.push_back("VBSetQueryVariant(" + temp + ", " + ToVariantText(v) +
                   ", " + InterfaceType(to.name) + ")");
    return Make(temp, to);
  }
  return Invalid(stmt_pos_, "a " + PascalType(v.type) +
                                " is not an object of class " + to.name);
}

std::optional<Value> UnitWriter::ClassBase(const vb6::MemberExpr& m) {
  if (!m.object) {
    if (fn_.with_objects.empty() || !ClassOf(fn_.with_objects.back().type))
      return std::nullopt;
    return fn_.with_objects.back();
  }
  if (!IsObjectExpr(*m.object)) return std::nullopt;
  size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
  bool was_failed = failed_;
  Value base = Expr(*m.object);
  if (ClassOf(base.type)) return base;
  unit_.diagnostics.resize(diag_mark);
  pre_.resize(pre_mark);
  failed_ = was_failed;
  return std::nullopt;
}

Value UnitWriter::ClassMember(const vb6::Position& pos, const Value& base,
                              const std::string& name,
                              const std::vector<vb6::Argument>& args) {
  const ModuleSymbols* cls = ClassOf(base.type);
  if (cls == nullptr) return Invalid(pos, "." + name + " of no object");
  // Me's members are the Pascal object's own, private ones too.
  bool own = base.instance && cls == own_;
  auto it = cls->symbols.find(Lower(name));
  if (it == cls->symbols.end() ||
      (it->second.kind != SymbolKind::kVariable &&
       it->second.kind != SymbolKind::kProcedure) ||
      (!it->second.member_public && !own))
    return Invalid(pos, "class " + cls->name + " has no public member " + name);
  const Symbol& s = it->second;
  std::string prefix = Paren(Hoist(base), kPrimary) + ".";
  if (s.kind == SymbolKind::kVariable) {
    Value v = Make(prefix + s.pascal, s.type);
    v.lvalue = own;  // otherwise the interface's property
    v.call_result = !own;
    v.lower = GlobalLower(s, prefix);
    v = own ? AutoNew(v) : v;
    return args.empty() ? v : Index(v, args);
  }
  if (IsProperty(s)) {
    if (!s.has_get) return Invalid(pos, "property " + name + " has no Get");
    Symbol getter = Accessor(s, vb6::ProcedureKind::kPropertyGet);
    if (args.empty() && !own && DeclaresProperty(s)) {
      Value v = Make(prefix + ClassMemberIdentifier(s.name), s.type);
      v.call_result = true;
      return v;
    }
    if (s.params.empty() && !args.empty()) {
      Value v = CallProcedure(getter, {}, pos, false);
      v.text = prefix + v.text;
      return Index(v, args);
    }
    Value v = CallProcedure(getter, args, pos, false);
    v.text = prefix + v.text;
    return v;
  }
  Value v = CallProcedure(s, args, pos, false);
  v.text = prefix + v.text;
  if (cls->builtin && v.type.base == VbType::kVariant && !failed_) {
    // A Collection's item may be an object: held by a Variant of ours,
    // cleared after the statement, not by a hidden one until the end.
    std::string temp = NewTemp(v.type);
    pre_.push_back(temp + " := " + v.text);
    post_.push_back(temp + " := Unassigned");
    Value r = Make(temp, v.type);
    return r;
  }
  return v;
}

Value UnitWriter::ObjectCompare(const Value& l, const Value& r) {
  // x Is Nothing needs no call; two objects are the same when their
  // IInterface is.
  if (l.nothing || r.nothing) {
    const Value& o = l.nothing ? r : l;
    if (o.nothing) return Scalar("True", VbType::kBoolean);
    std::string text =
        o.type.is_class && !o.instance
            ? Paren(o, kAdditive) + " = nil"
            : "VBIs(" + ConvertToClass(o, o.type).text + ", nil)";
    return Scalar(text, VbType::kBoolean, kRelational);
  }
  auto side = [&](const Value& v) {
    if (v.type.is_class) return Hoist(ConvertToClass(v, v.type)).text;
    return "IInterface(" + ToVariantText(v) + ")";
  };
  return Scalar("VBIs(" + side(l) + ", " + side(r) + ")", VbType::kBoolean);
}

std::string UnitWriter::SetObjectText(const Value& t, const Value& v) {
  // Set t = v for an object variable t.
  if (v.nothing) return t.text + " := nil";
  const ModuleSymbols* from = ClassOf(v.type);
  if (from != nullptr) {
    if (Lower(from->name) == Lower(t.type.name) ||
        (v.instance && Implements(*from, t.type.name))) {
      // A call's result goes through a variable of ours, cleared at once:
      // stored elsewhere than in a local it would go through a hidden
      // temporary that holds the object until the procedure ends, and
      // stored in a local the function's Result would be that variable,
      // whose old object would go before the new one is made (VB lets go
      // of it when the Set is done).
      return t.text + " := " + Hoist(v).text;
    }
    return "VBSetQuery(" + t.text + ", " + Hoist(v).text + ", " +
           InterfaceType(t.type.name) + ")";
  }
  if (IsVariantLike(v.type.base) && !v.type.IsArray())
    return "VBSetQueryVariant(" + t.text + ", " + ToVariantText(v) + ", " +
           InterfaceType(t.type.name) + ")";
  failed_ = true;
  Warn(stmt_pos_, "type mismatch: a " + PascalType(v.type) +
                      " is not an object of class " + t.type.name);
  return "";
}

bool UnitWriter::ClassAssign(const Statement& s, const Expression& target,
                             const Expression& value) {
  bool is_set = std::holds_alternative<vb6::SetStmt>(s.node);
  const Expression* head = &target;
  const std::vector<vb6::Argument>* args = nullptr;
  if (const auto* c = std::get_if<vb6::CallExpr>(&target.node)) {
    if (!c->callee) return false;
    head = c->callee.get();
    args = &c->arguments;
  }
  if (const auto* m = std::get_if<vb6::MemberExpr>(&head->node)) {
    std::optional<Value> base = ClassBase(*m);
    if (!base) {
      std::optional<Value> late = LateBase(*m);
      // ListView1.ListItems(1).Text = v: an object only the value of the
      // chain before it shows (a name alone is no such chain).
      if (!late && m->object &&
          !std::holds_alternative<vb6::NameExpr>(m->object->node))
        late = ImplicitLateBase(*m);
      if (!late) return false;
      // obj.Name(args) = value on an object of unknown class.
      const std::vector<vb6::Argument> none;
      Value v = LateCall(*late, m->name, args ? *args : none,
                         is_set ? "vbCallSet" : "vbCallLet", &value);
      if (failed_) return true;
      Flush();
      Line(v.text + ";");
      return true;
    }
    AssignMember(s.pos, *base, m->name, args, value, is_set);
    return true;
  }
  if (const auto* n = std::get_if<vb6::NameExpr>(&head->node)) {
    bool result =
        fn_.symbol && fn_.symbol->is_function && fn_.lower == Lower(n->name);
    if (class_ && !result && !FindLocal(n->name)) {
      auto it = own_->symbols.find(Lower(n->name));
      if (it != own_->symbols.end()) {
        const Symbol& sym = it->second;
        if (sym.kind == SymbolKind::kProcedure && IsProperty(sym)) {
          Value me = Make("Self", OwnClassType());
          me.instance = true;
          AssignMember(s.pos, me, n->name, args, value, is_set);
          return true;
        }
        if (sym.kind == SymbolKind::kVariable && sym.with_events && !args &&
            ClassOf(sym.type) != nullptr) {
          // Setting a WithEvents variable moves its handlers to the new
          // object (one of a library's class has none here).
          Value v = ConvertToClass(Expr(value), sym.type);
          if (failed_) return true;
          Flush();
          Line("WithEvents_" + sym.name + "(" + v.text + ");");
          return true;
        }
      }
    }
  }
  if (args != nullptr && !std::holds_alternative<vb6::MemberExpr>(head->node)) {
    // d(k) = v for an Object d: its default member, late.
    size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
    bool was_failed = failed_;
    no_auto_ = true;
    Value base = Expr(*head);
    no_auto_ = false;
    if ((IsDefaultMemberBase(base) || MadeByName(*head)) &&
        !IsObjectExpr(*head)) {
      Value v = LateCall(AutoNew(base), "", *args,
                         is_set ? "vbCallSet" : "vbCallLet", &value);
      if (failed_) return true;
      Flush();
      Line(v.text + ";");
      return true;
    }
    unit_.diagnostics.resize(diag_mark);
    pre_.resize(pre_mark);
    failed_ = was_failed;
  }
  if (args != nullptr && IsObjectExpr(*head)) {
    // x(i) = v for an object x: its default member.
    size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
    bool was_failed = failed_;
    Value base = Expr(*head);
    const ModuleSymbols* cls = ClassOf(base.type);
    if (cls != nullptr && !cls->default_member.empty()) {
      AssignMember(s.pos, base, cls->default_member, args, value, is_set);
      return true;
    }
    unit_.diagnostics.resize(diag_mark);
    pre_.resize(pre_mark);
    failed_ = was_failed;
  }
  // A variable, field or element of a class type.
  if (std::holds_alternative<vb6::SetStmt>(s.node) && IsObjectExpr(value) &&
      !IsObjectExpr(target)) {
    // Set v = object for a Variant or Object v.
    size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
    bool was_failed = failed_;
    Value t = Expr(target);
    Value v = Expr(value);
    if (!ClassOf(t.type) && t.lvalue && !t.type.IsArray() &&
        IsVariantLike(t.type.base) && ClassOf(v.type)) {
      v = ConvertToClass(v, v.type);
      Flush();
      Line("VBSetVariantObject(" + t.text + ", " + v.text + ");");
      return true;
    }
    unit_.diagnostics.resize(diag_mark);
    pre_.resize(pre_mark);
    failed_ = was_failed;
  }
  if (!IsObjectExpr(target)) return false;
  size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
  bool was_failed = failed_;
  no_auto_ = true;
  Value t = Expr(target);
  no_auto_ = false;
  if (!ClassOf(t.type)) {
    unit_.diagnostics.resize(diag_mark);
    pre_.resize(pre_mark);
    failed_ = was_failed;
    return false;
  }
  if (!t.lvalue) {
    Warn(target.pos, "cannot assign to this expression");
    failed_ = true;
    return true;
  }
  std::string text = SetObjectText(t, Expr(value));
  if (failed_) return true;
  Flush();
  Line(text + ";");
  return true;
}

void UnitWriter::AssignMember(const vb6::Position& pos, const Value& base,
                              const std::string& name,
                              const std::vector<vb6::Argument>* args,
                              const Expression& value, bool is_set) {
  const ModuleSymbols* cls = ClassOf(base.type);
  bool own = base.instance && cls == own_;
  auto it = cls->symbols.find(Lower(name));
  if (it == cls->symbols.end() ||
      (it->second.kind != SymbolKind::kVariable &&
       it->second.kind != SymbolKind::kProcedure) ||
      (!it->second.member_public && !own)) {
    Warn(pos, "class " + cls->name + " has no public member " + name);
    failed_ = true;
    return;
  }
  const Symbol& s = it->second;
  std::string prefix = Paren(Hoist(base), kPrimary) + ".";
  if (s.kind == SymbolKind::kVariable) {
    Value t = Make(prefix + s.pascal, s.type);
    t.lvalue = true;
    if (args && !args->empty()) t = Index(t, *args);
    Value v = Expr(value);
    std::string text;
    if (ClassOf(t.type) && own) {
      text = SetObjectText(t, v);
    } else {
      text = t.text + " := " + ConvertText(v, t.type);
    }
    if (failed_) return;
    Flush();
    Line(text + ";");
    return;
  }
  if (!IsProperty(s)) {
    Warn(pos, name + " is a method, not a property");
    failed_ = true;
    return;
  }
  bool use_set = s.has_set && (is_set || !s.has_let);
  if (!use_set && !s.has_let) {
    Warn(pos, "property " + name + " is read-only");
    failed_ = true;
    return;
  }
  Symbol setter = Accessor(s, use_set ? vb6::ProcedureKind::kPropertySet
                                      : vb6::ProcedureKind::kPropertyLet);
  bool declared_writer = s.has_let ? !use_set : use_set;
  if (!own && (!args || args->empty()) && DeclaresProperty(s) &&
      declared_writer && setter.params.size() == 1) {
    // x.Name = v through the interface's property. A Let whose value is
    // As TextBox (or As Form) takes the control itself, as VB passes it.
    const TypeInfo& param = setter.params.back().type;
    Value v = TypedControl(param) != nullptr ? ControlArgument(value, param)
                                             : Expr(value);
    std::string text =
        prefix + ClassMemberIdentifier(s.name) + " := " + ConvertText(v, param);
    if (failed_) return;
    Flush();
    Line(text + ";");
    return;
  }
  // The value is the setter's last argument.
  std::vector<vb6::Argument> call;
  if (args) {
    for (const vb6::Argument& a : *args) {
      vb6::Argument copy;
      copy.pos = a.pos;
      copy.name = a.name;
      if (a.value) copy.value = CloneExpression(*a.value);
      call.push_back(std::move(copy));
    }
  }
  vb6::Argument last;
  last.pos = value.pos;
  last.value = CloneExpression(value);
  call.push_back(std::move(last));
  Value v = CallProcedure(setter, call, pos, true);
  if (failed_) return;
  Flush();
  Line(prefix + v.text + ";");
}

void UnitWriter::EmitRaiseEvent(const Statement& s,
                                const vb6::RaiseEventStmt& n) {
  if (FormRaiseEvent(s, n)) return;
  auto it = class_ ? own_->events.find(Lower(n.name))
                   : std::map<std::string, Symbol>::const_iterator();
  if (!class_ || it == own_->events.end())
    return Untranslated(
        s.pos, "RaiseEvent " + n.name + ": no such event in this class");
  Value v = CallProcedure(it->second, n.arguments, s.pos, true);
  if (failed_) return;
  Flush();
  Line(v.text + ";");
}

void UnitWriter::FinishPost(const Statement& s, size_t body_mark) {
  if (post_.empty()) return;
  bool compound = std::holds_alternative<vb6::IfStmt>(s.node) ||
                  std::holds_alternative<vb6::ForStmt>(s.node) ||
                  std::holds_alternative<vb6::ForEachStmt>(s.node) ||
                  std::holds_alternative<vb6::DoLoopStmt>(s.node) ||
                  std::holds_alternative<vb6::WhileStmt>(s.node) ||
                  std::holds_alternative<vb6::SelectCaseStmt>(s.node) ||
                  std::holds_alternative<vb6::WithStmt>(s.node);
  if (compound || body_mark > body_.size()) {
    for (const std::string& p : post_) Line(p + ";");
    post_.clear();
    return;
  }
  // The statement's variables of ours are cleared even when it fails (an
  // error trapped by On Error would skip them, and keep the object).
  std::string statement = body_.substr(body_mark);
  body_.resize(body_mark);
  Line("try");
  size_t start = 0;
  while (start < statement.size()) {
    size_t end = statement.find('\n', start);
    if (end == std::string::npos) end = statement.size();
    body_ += "  " + statement.substr(start, end - start) + "\n";
    start = end + 1;
  }
  Line("finally");
  ++indent_;
  for (const std::string& p : post_) Line(p + ";");
  --indent_;
  Line("end;");
  post_.clear();
}

std::string UnitWriter::LateArgument(const ParamInfo& p, const std::string& arg,
                                     std::string* code) {
  // A temporary of the parameter's type takes the Variant argument.
  std::string temp = NewTemp(p.type);
  Value v = Make(arg, ScalarType(VbType::kVariant));
  std::string set;
  if (ClassOf(p.type)) {
    set = "VBSetQueryVariant(" + temp + ", " + arg + ", " +
          InterfaceType(p.type.name) + ");";
  } else {
    set = temp + " := " + ConvertText(v, p.type) + ";";
  }
  for (const std::string& line : pre_) *code += "    " + line + ";\n";
  pre_.clear();
  if (p.optional && p.default_value && default_depth_ < 8) {
    ++default_depth_;
    std::string fallback = ConvertText(Expr(*p.default_value), p.type);
    --default_depth_;
    for (const std::string& line : pre_) *code += "    " + line + ";\n";
    pre_.clear();
    *code += "    if VBIsMissing(" + arg + ") then\n      " + temp +
             " := " + fallback + "\n    else\n      " + set + "\n";
  } else {
    *code += "    " + set + "\n";
  }
  return temp;
}

std::string UnitWriter::LateDispatch() {
  // VBInvoke: the class's public members by name, for late-bound calls
  // through a Variant or an Object (and CallByName).
  const ModuleSymbols& cls = *own_;
  const std::string type = ClassType(cls.name);
  // The dispatch is written apart from the procedures: its temporaries,
  // pending statements and failures are its own.
  SaveAndRestore<std::vector<std::pair<std::string, std::string>>> temps(
      fn_.temps, {});
  SaveAndRestore<std::vector<std::string>> pre(pre_, {});
  SaveAndRestore<bool> failed(failed_, false);
  std::string cases;
  // A record does not travel in a Variant: VB's late binding cannot pass
  // one either.
  auto usable = [](const std::vector<ParamInfo>& params) {
    for (const ParamInfo& p : params)
      if (p.param_array || p.type.IsArray() ||
          p.type.base == VbType::kUserDefined)
        return false;
    return true;
  };
  auto result_of = [&](const std::string& call, const TypeInfo& t) {
    if (ClassOf(t)) return "    VBSetVariantObject(Result, " + call + ");\n";
    return "    Result := " + ToVariantText(Make(call, t)) + ";\n";
  };
  auto call_with = [&](const std::string& name,
                       const std::vector<ParamInfo>& params, size_t first,
                       std::string* code) {
    std::string list;
    for (size_t i = 0; i < params.size(); ++i) {
      std::string arg = i + 1 == params.size() && first == 1
                            ? "VBArgOf(Args, High(Args))"
                            : "VBArgOf(Args, " + std::to_string(i) + ")";
      list += (list.empty() ? "" : ", ") + LateArgument(params[i], arg, code);
    }
    return name + (list.empty() ? "" : "(" + list + ")");
  };
  for (const std::string& key : cls.member_order) {
    auto it = cls.symbols.find(key);
    if (it == cls.symbols.end() || !it->second.member_public) continue;
    const Symbol& s = it->second;
    std::string code;
    if (s.kind == SymbolKind::kVariable) {
      if (s.type.IsArray()) continue;
      ParamInfo value;
      value.name = "Value";
      value.type = s.type;
      std::string setter = (s.type.is_class ? "Set_" : "Let_") + s.name;
      code +=
          "    if (CallType and (vbCallLet or vbCallSet)) <> 0 then\n    "
          "begin\n";
      std::string inner;
      std::string call = call_with(setter, {value}, 1, &inner);
      code += inner + "    " + call + ";\n    end\n    else\n    begin\n";
      code += result_of(s.pascal, s.type) + "    end;\n";
    } else if (s.kind == SymbolKind::kProcedure && !IsProperty(s)) {
      if (!usable(s.params)) continue;
      if (s.is_function && s.type.base == VbType::kUserDefined &&
          !s.type.IsArray())
        continue;  // a record result goes in no Variant either
      std::string call = call_with(s.pascal, s.params, 0, &code);
      code += s.is_function ? result_of(call, s.type) : "    " + call + ";\n";
    } else if (s.kind == SymbolKind::kProcedure) {
      if (!usable(s.params) || !usable(s.let_params()) ||
          !usable(s.set_params()))
        continue;
      std::string branches;
      auto writer = [&](bool has, const std::vector<ParamInfo>& params,
                        const char* kind, const char* flag) {
        if (!has) return;
        std::string inner;
        std::string call = call_with(kind + s.name, params, 1, &inner);
        branches += std::string(branches.empty() ? "    if" : "    else if") +
                    " (CallType and " + flag + ") <> 0 then\n    begin\n" +
                    inner + "    " + call + ";\n    end\n";
      };
      writer(s.has_let, s.let_params(), "Let_", "vbCallLet");
      writer(s.has_set, s.set_params(), "Set_", "vbCallSet");
      code += branches;
      if (s.has_get) {
        std::string inner;
        std::string call = call_with("Get_" + s.name, s.params, 0, &inner);
        code += (branches.empty() ? "" : "    else\n    begin\n") + inner +
                result_of(call, s.type) +
                (branches.empty() ? "" : "    end;\n");
      } else if (!branches.empty()) {
        code += "    else\n      VBRaiseError(438);\n";
      }
    }
    if (code.empty()) continue;
    std::string upper = s.name;
    for (char& c : upper)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    cases += "  if _Name = " +
             PascalStringLiteral(DecodeCodePage(upper, options_.code_page)) +
             " then\n  begin\n" + code + "    Exit;\n  end;\n";
  }
  // The default member answers to the name "" (obj(i), CStr(obj)).
  std::string default_name;
  if (auto it = cls.symbols.find(cls.default_member);
      !cls.default_member.empty() && it != cls.symbols.end() &&
      it->second.member_public) {
    std::string upper = it->second.name;
    for (char& c : upper)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    default_name = "  if _Name = '' then\n    _Name := " +
                   PascalStringLiteral(DecodeCodePage(upper, options_.code_page)) +
                   ";\n";
  }
  std::string vars = "  _Name: string;\n";
  for (const auto& t : fn_.temps)
    vars += "  " + t.first + ": " + t.second + ";\n";
  return "function " + type +
         ".VBInvoke(const Name: string; CallType: Integer;\n"
         "  const Args: array of Variant): Variant;\nvar\n" +
         vars +
         "begin\n  Result := Unassigned;\n  _Name := UpperCase(Name);\n" +
         default_name + cases +
         "  Result := inherited VBInvoke(Name, CallType, Args);\nend;\n\n";
}

bool UnitWriter::IsLateObject(const TypeInfo& t) const {
  // Only a project with classes has objects the runtime can call by name
  // in any Object or Variant (elsewhere they may hold controls, which are
  // not called late); see MadeByName for the others.
  if (t.IsArray() || t.is_class) return false;
  // An object of a library: the runtime's scripting objects, or one with
  // no counterpart here, whose calls raise VB's errors (91 while it is
  // Nothing) at run time.
  if (t.base == VbType::kObject && !t.name.empty()) return true;
  return symbols_.has_classes() &&
         (t.base == VbType::kObject || t.base == VbType::kVariant);
}

namespace {

// CreateObject(...), GetObject(...), VBA.CreateObject(...).
bool IsByNameCall(const Expression& e) {
  const auto* c = std::get_if<vb6::CallExpr>(&e.node);
  if (c == nullptr || !c->callee) return false;
  std::string name;
  if (const auto* n = std::get_if<vb6::NameExpr>(&c->callee->node))
    name = Lower(n->name);
  else if (const auto* m = std::get_if<vb6::MemberExpr>(&c->callee->node))
    if (m->object && std::holds_alternative<vb6::NameExpr>(m->object->node) &&
        Lower(std::get<vb6::NameExpr>(m->object->node).name) == "vba")
      name = Lower(m->name);
  return name == "createobject" || name == "getobject";
}

// The variable a chain of members and calls starts from (re in
// re.Execute(s)(0)), "" for none.
std::string RootName(const Expression& e) {
  if (const auto* n = std::get_if<vb6::NameExpr>(&e.node)) return Lower(n->name);
  if (const auto* m = std::get_if<vb6::MemberExpr>(&e.node))
    return m->object ? RootName(*m->object) : "";
  if (const auto* c = std::get_if<vb6::CallExpr>(&e.node))
    return c->callee ? RootName(*c->callee) : "";
  return "";
}

// True when e is CreateObject's result or reached from a variable in
// `names`.
bool FromByName(const Expression& e, const std::set<std::string>& names) {
  if (IsByNameCall(e)) return true;
  std::string root = RootName(e);
  return !root.empty() && names.count(root);
}

// Adds the names that `Set name = CreateObject(...)` assigns in `block`,
// and those Set to what such an object gives (Set ms = re.Execute(s)) or
// walked in one (For Each m In ms).
void CollectByNameSets(const vb6::Block& block, std::set<std::string>* out) {
  for (const auto& st : block) {
    if (!st) continue;
    std::visit(
        [&](const auto& n) {
          using N = std::decay_t<decltype(n)>;
          if constexpr (std::is_same_v<N, vb6::SetStmt>) {
            if (n.target && n.value && FromByName(*n.value, *out))
              if (const auto* t = std::get_if<vb6::NameExpr>(&n.target->node))
                out->insert(Lower(t->name));
          } else if constexpr (std::is_same_v<N, vb6::ForEachStmt>) {
            if (n.element && n.collection && FromByName(*n.collection, *out))
              if (const auto* t = std::get_if<vb6::NameExpr>(&n.element->node))
                out->insert(Lower(t->name));
            CollectByNameSets(n.body, out);
          } else if constexpr (std::is_same_v<N, vb6::IfStmt>) {
            for (const auto& br : n.branches) CollectByNameSets(br.body, out);
            CollectByNameSets(n.else_body, out);
          } else if constexpr (std::is_same_v<N, vb6::SelectCaseStmt>) {
            for (const auto& c : n.clauses) CollectByNameSets(c.body, out);
          } else if constexpr (std::is_same_v<N, vb6::ForStmt> ||
                               std::is_same_v<N, vb6::DoLoopStmt> ||
                               std::is_same_v<N, vb6::WhileStmt> ||
                               std::is_same_v<N, vb6::WithStmt>) {
            CollectByNameSets(n.body, out);
          }
        },
        st->node);
  }
}

}  // namespace

bool UnitWriter::MadeByName(const Expression& e) {
  // In a project without classes an Object or Variant is called late only
  // where it holds what CreateObject made: the call itself, or a variable
  // of the module that is Set to one.
  if (IsByNameCall(e)) return true;
  const auto* n = std::get_if<vb6::NameExpr>(&e.node);
  if (n == nullptr) return false;
  if (!by_name_sets_) {
    // Until no more are found: a Set may come before the one its value
    // depends on.
    by_name_sets_.emplace();
    size_t before;
    do {
      before = by_name_sets_->size();
      for (const vb6::Procedure& p : module_.procedures)
        CollectByNameSets(p.body, &*by_name_sets_);
    } while (by_name_sets_->size() != before);
  }
  if (!by_name_sets_->count(Lower(n->name))) return false;
  std::optional<TypeInfo> t = StaticType(e);
  return t && !t->IsArray() && !t->is_class &&
         (t->base == VbType::kObject || t->base == VbType::kVariant);
}

bool UnitWriter::IsDefaultMemberBase(const Value& v) const {
  // x(i) on an Object (or what a late call gave, which VB takes as an
  // object when it is indexed) is its default member, by name "".
  if (v.type.IsArray() || v.type.is_class) return false;
  return v.type.base == VbType::kObject || fn_.late_results.count(v.text);
}

std::optional<Value> UnitWriter::LateBase(const vb6::MemberExpr& m) {
  if (!m.object) {
    // The members of a With on a form or a control (With New frmX too)
    // are the form's, never late.
    bool form_with = !form_with_.empty() &&
                     form_with_.back().first == fn_.with_objects.size();
    if (fn_.with_objects.empty() || form_with ||
        !(IsLateObject(fn_.with_objects.back().type) ||
          fn_.late_results.count(fn_.with_objects.back().text)))
      return std::nullopt;
    return fn_.with_objects.back();
  }
  std::optional<TypeInfo> t = StaticType(*m.object);
  bool by_name = MadeByName(*m.object);
  if (!by_name && (!t || !IsLateObject(*t) || !t->form.empty()))
    return std::nullopt;
  size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size();
  bool was_failed = failed_;
  Value base = Expr(*m.object);
  if (IsLateObject(base.type) || by_name) return base;
  unit_.diagnostics.resize(diag_mark);
  pre_.resize(pre_mark);
  failed_ = was_failed;
  return std::nullopt;
}

std::string UnitWriter::LateArgumentText(const Value& v) {
  // An object of the project's classes (Me, New Foo) goes in the Variant
  // that holds its interface: the list of a late call takes Variants only.
  if (ClassOf(v.type) && !v.nothing)
    return ConvertText(v, ScalarType(VbType::kVariant));
  return ToVariantText(v);
}

Value UnitWriter::LateCall(const Value& base, const std::string& name,
                           const std::vector<vb6::Argument>& args,
                           const std::string& call_type,
                           const Expression* value) {
  // The object answers by name at run time (its class's VBInvoke).
  std::string list;
  for (const vb6::Argument& a : args) {
    if (!a.name.empty()) {
      Warn(a.pos, "named argument " + a.name + " in a late-bound call");
      failed_ = true;
    }
    Value arg;
    if (a.value) arg = Expr(*a.value);
    if (a.value && arg.type.base == VbType::kUserDefined) {
      // A record goes in no Variant: VB passes one only to a method its
      // type library declares, which is not known here.
      Warn(a.pos, "a record given to the late-bound call ." + name);
      failed_ = true;
    }
    list += (list.empty() ? "" : ", ") +
            (a.value ? LateArgumentText(arg) : std::string("VBMissing"));
  }
  if (value != nullptr)
    list += (list.empty() ? "" : ", ") + LateArgumentText(Expr(*value));
  std::string text =
      "VBLate(" + ToVariantText(base) + ", " +
      PascalStringLiteral(DecodeCodePage(name, options_.code_page)) + ", " +
      call_type + ", [" + list + "])";
  if (value != nullptr || call_type == "vbCallMethod")
    return Scalar(text, VbType::kNone);
  // The result may be an object: held by a Variant of ours.
  std::string temp = NewTemp(ScalarType(VbType::kVariant));
  pre_.push_back(temp + " := " + text);
  post_.push_back(temp + " := Unassigned");
  fn_.late_results.insert(temp);
  return Make(temp, ScalarType(VbType::kVariant));
}

void UnitWriter::WriteEndRelease() {
  // The module's object variables are released when Sub Main returns, as
  // VB does at the end of the program.
  std::string body;
  for (const vb6::Declaration& decl : module_.declarations) {
    const auto* v = std::get_if<vb6::VariableDecl>(&decl.node);
    if (v == nullptr) continue;
    for (const vb6::Variable& var : v->variables) {
      const Symbol* s = symbols_.LookupIn(module_.name, var.name);
      if (!s || s->kind != SymbolKind::kVariable || s->pos.line != var.pos.line)
        continue;
      if (!s->type.is_class && s->type.base != VbType::kObject) continue;
      if (s->type.IsArray() && !s->type.dynamic)
        body += "  Finalize(" + s->pascal + ");\n  FillChar(" + s->pascal +
                ", SizeOf(" + s->pascal + "), 0);\n";
      else if (s->type.IsArray() || s->type.is_class ||
               ScalarPascalType(s->type) != "Variant")  // As Control
        body += "  " + s->pascal + " := nil;\n";
      else
        body += "  " + s->pascal + " := Unassigned;\n";
    }
  }
  if (body.empty()) return;
  procedures_ += "procedure _ReleaseObjects;\nbegin\n" + body + "end;\n\n";
  initialization_ += "  VBAddEndRelease(_ReleaseObjects);\n";
}

vb6::Position UnitWriter::ImplementsPos(const std::string& name) const {
  for (const vb6::Declaration& d : module_.declarations) {
    const auto* im = std::get_if<vb6::ImplementsDecl>(&d.node);
    if (im && Lower(im->interface_name) == Lower(name)) return d.pos;
  }
  return vb6::Position{};
}

void UnitWriter::HoldSelf(const vb6::Procedure& proc, std::string* vars,
                          std::string* init) const {
  // VB holds the caller's reference to an object for the length of a call
  // to one of its methods, so the method may drop every other reference
  // (take itself out of a collection, clear the variable it was called
  // through) and go on; Class_Terminate runs when the call returns. A
  // Pascal method gets no such reference from its caller: it takes one
  // itself. `_Self` is declared last because Free Pascal lets go of locals
  // in the order they are declared, and VB lets go of a method's locals at
  // End Sub before its caller lets go of the object. Class_Initialize runs
  // inside the constructor, where the count cannot reach 0, and
  // Class_Terminate while the object is already being freed.
  // A user control is no counted object: the form that holds it frees it.
  if (!class_ || user_control_) return;
  std::string name = Lower(proc.name);
  if (name == "class_initialize" || name == "class_terminate") return;
  *vars += "  _Self: IInterface;\n";
  *init = "  _Self := VBHoldSelf;\n" + *init;
}

void UnitWriter::WriteClass() {
  const ModuleSymbols& cls = *own_;
  const std::string type = ClassType(cls.name);
  const std::string intf = InterfaceType(cls.name);
  std::string fields, publics, privates, resolutions, methods;
  auto method = [&](const std::string& header, const std::string& body) {
    methods += header + "\nbegin\n" + body + "end;\n\n";
  };
  std::string create_body =
      user_control_ ? "  inherited Create(AOwner);\n" : "  inherited Create;\n";
  std::string destroy_body;
  UserControlParts uc;
  if (user_control_) uc = WriteUserControlParts();
  bool has_init = false, has_term = false;
  for (const vb6::Procedure& p : module_.procedures) {
    if (p.kind != vb6::ProcedureKind::kSub || !p.parameters.empty()) continue;
    if (Lower(p.name) == "class_initialize") has_init = true;
    if (Lower(p.name) == "class_terminate") has_term = true;
  }
  if (has_term) destroy_body += "  Class_Terminate;\n";
  destroy_body += uc.destroy;
  for (const std::string& key : cls.member_order) {
    auto it = cls.symbols.find(key);
    if (it == cls.symbols.end() || it->second.kind != SymbolKind::kVariable)
      continue;
    const Symbol& s = it->second;
    NoteType(s.type);
    NoteInterfaceType(s.type);  // the class declaration is in the interface
    fields += "    " + s.pascal + ": " + PascalType(s.type) + ";\n";
    std::string lower = GlobalLower(s, "");
    if (lower.ends_with("__lo")) fields += "    " + lower + ": LongInt;\n";
    // Fixed-length strings, in records and arrays too, start at full
    // length.
    create_body += FixedStringsInit(s.pascal, s.type);
    if (s.member_public && !s.type.IsArray()) {
      // A public variable is a property of the interface.
      std::string t = PascalType(s.type);
      std::string setter = (s.type.is_class ? "Set_" : "Let_") + s.name;
      publics += "    function Get_" + s.name + ": " + t + ";\n";
      publics += "    procedure " + setter + "(_Value: " + t + ");\n";
      // Public x As New Foo: read from outside, it makes the object too.
      std::string make;
      if (const ModuleSymbols* made = ClassOf(s.type);
          s.type.auto_new && made != nullptr) {
        used_units_.insert(Lower(made->name));
        make = "  " + ClassType(made->name) + ".Auto(" + s.pascal + ");\n";
      }
      method("function " + type + ".Get_" + s.name + ": " + t + ";",
             make + "  Result := " + s.pascal + ";\n");
      std::string body =
          "  " + s.pascal + " := " +
          (s.type.fixed_length
               ? "VBFixStr(_Value, " + std::to_string(s.type.fixed_length) + ")"
               : std::string("_Value")) +
          ";\n";
      // Public WithEvents x: a Set from outside moves the handlers too.
      if (s.with_events && ClassOf(s.type))
        body = "  WithEvents_" + s.name + "(_Value);\n";
      method("procedure " + type + "." + setter + "(_Value: " + t + ");", body);
    }
    const ModuleSymbols* source = ClassOf(s.type);
    // A form WithEvents: its class's methods, on the form the field holds.
    std::string object = s.pascal;
    if (source == nullptr && s.with_events) {
      source = FormEventSource(s.type);
      if (source != nullptr) {
        used_units_.insert(Lower(source->name));
        object = "T" + symbols_.UnitName(source->name) + "(" + s.pascal + ")";
      }
    }
    if (s.with_events && source != nullptr) {
      // Handlers are the procedures named Variable_Event.
      std::string unadvise, advise;
      for (const std::string& ev : source->event_order) {
        const Symbol& e = source->events.at(ev);
        std::string handler = Lower(s.name) + "_" + ev;
        auto h = cls.symbols.find(handler);
        if (h == cls.symbols.end() || h->second.kind != SymbolKind::kProcedure)
          continue;
        unadvise += "    " + object + ".Unadvise_" + e.name + "(" +
                    h->second.pascal + ");\n";
        advise += "    " + object + ".Advise_" + e.name + "(" +
                  h->second.pascal + ");\n";
      }
      std::string t = PascalType(s.type);
      privates +=
          "    procedure WithEvents_" + s.name + "(_Value: " + t + ");\n";
      std::string body;
      if (!unadvise.empty())
        body += "  if " + s.pascal + " <> nil then\n  begin\n" + unadvise +
                "  end;\n";
      body += "  " + s.pascal + " := _Value;\n";
      if (!advise.empty())
        body += "  if " + s.pascal + " <> nil then\n  begin\n" + advise +
                "  end;\n";
      method("procedure " + type + ".WithEvents_" + s.name + "(_Value: " + t +
                 ");",
             body);
      destroy_body += "  WithEvents_" + s.name + "(nil);\n";
    }
  }
  fields += class_statics_;
  create_body += class_init_;
  if (has_init) create_body += "  Class_Initialize;\n";
  create_body += uc.create;
  // Events: a list of handlers each, and the methods that add, remove and
  // call them.
  for (const std::string& key : cls.event_order) {
    const Symbol& e = cls.events.at(key);
    std::string et = EventType(cls.name, e.name);
    std::string list = "FEvent_" + e.name;
    fields += "    " + list + ": " + et + "List;\n";
    std::string args = MemberArgs(e.params);
    std::string raise = MemberHeader("", e.pascal, e.params, nullptr);
    privates += "    " + raise + "\n";
    std::string call = "  for _I := 0 to High(_Handlers) do\n    _Handlers[_I](" +
                       args + ");\n";
    std::string sender;
    if (user_control_) {
      // The form's handler of a control array asks which member raised it.
      sender = "  _Sender: TComponent;\n";
      call = "  _Sender := VBEventSender;\n  VBEventSender := Self;\n  try\n" +
             ReplaceIndent(call) + "  finally\n    VBEventSender := _Sender;\n" +
             "  end;\n";
    }
    methods += MemberHeader(type + ".", e.pascal, e.params, nullptr) +
               "\nvar\n  _Handlers: " + et + "List;\n  _I: Integer;\n" +
               sender + "begin\n" +
               "  // A handler may remove itself: the list is copied first.\n" +
               "  _Handlers := System.Copy(" + list + ");\n" + call + "end;\n\n";
    publics +=
        "    procedure Advise_" + e.name + "(const Handler: " + et + ");\n";
    publics +=
        "    procedure Unadvise_" + e.name + "(const Handler: " + et + ");\n";
    method("procedure " + type + ".Advise_" + e.name + "(const Handler: " + et +
               ");",
           "  SetLength(" + list + ", Length(" + list + ") + 1);\n  " + list +
               "[High(" + list + ")] := Handler;\n");
    methods +=
        "procedure " + type + ".Unadvise_" + e.name + "(const Handler: " + et +
        ");\nvar\n  _I, _K: Integer;\n" + "begin\n  for _I := 0 to High(" +
        list + ") do\n" + "    if VBSameMethod(TMethod(" + list +
        "[_I]), TMethod(Handler)) then\n    begin\n" +
        "      for _K := _I to High(" + list + ") - 1 do\n        " + list +
        "[_K] := " + list + "[_K + 1];\n" + "      SetLength(" + list +
        ", Length(" + list + ") - 1);\n      Exit;\n    end;\n" + "end;\n\n";
  }
  // Implements Other: Other's members are this class's Other_Member
  // procedures (method resolution clauses); Other's events are not.
  std::string bases =
      (user_control_ ? "TVBUserControl, " : "TVBObject, ") + intf;
  for (const std::string& name : cls.implements) {
    const ModuleSymbols* other = symbols_.FindClass(name);
    if (other == nullptr || other == own_) {
      Warn(ImplementsPos(name),
           "Implements " + name + ": not a class of the project");
      continue;
    }
    std::string oi = InterfaceType(other->name);
    bases += ", " + oi;
    auto resolve = [&](const std::string& kind, const std::string& member,
                       const std::string& own_member) {
      resolutions +=
          "    " + kind + " " + oi + "." + member + " = " + own_member + ";\n";
    };
    for (const std::string& key : other->member_order) {
      const Symbol& m = other->symbols.at(key);
      if (!m.member_public) continue;
      auto mine = cls.symbols.find(Lower(other->name) + "_" + key);
      if (mine == cls.symbols.end() && m.kind == SymbolKind::kProcedure &&
          !IsProperty(m)) {
        // A Friend procedure is no part of what Implements asks for: called
        // through the interface it raises 438, as an object without the
        // method does.
        std::string stub = other->name + "_" + m.name;
        const TypeInfo* result = m.is_function ? &m.type : nullptr;
        privates += "    " + MemberHeader("", stub, m.params, result) + "\n";
        method(MemberHeader(type + ".", stub, m.params, result),
               "  Err.RaiseError(438, VBProjectName + " +
                   PascalStringLiteral("." + cls.name) + ", '');\n");
        resolve(m.is_function ? "function" : "procedure", m.pascal, stub);
        continue;
      }
      if (mine == cls.symbols.end()) {
        Warn(ImplementsPos(other->name), "class " + cls.name + " implements " +
                                             other->name + " but has no " +
                                             other->name + "_" + m.name);
        continue;
      }
      const Symbol& my = mine->second;
      if (m.kind == SymbolKind::kVariable) {
        resolve("function", "Get_" + m.name, "Get_" + my.name);
        resolve("procedure", (m.type.is_class ? "Set_" : "Let_") + m.name,
                (m.type.is_class && my.has_set ? "Set_" : "Let_") + my.name);
      } else if (IsProperty(m)) {
        // A part the class lacks is a Friend one (Friend Property Set):
        // through the interface it raises 438, as a Friend procedure does.
        struct Part {
          bool theirs, mine;
          const char* prefix;
          const std::vector<ParamInfo>& params;
          const TypeInfo* result;
        };
        const Part parts[] = {
            {m.has_get, my.has_get, "Get_", m.params, &m.type},
            {m.has_let, my.has_let, "Let_", m.let_params(), nullptr},
            {m.has_set, my.has_set, "Set_", m.set_params(), nullptr}};
        for (const Part& part : parts) {
          if (!part.theirs) continue;
          const std::string own = part.prefix + my.name;
          const char* kind = part.result ? "function" : "procedure";
          resolve(kind, part.prefix + m.name, own);
          if (part.mine) continue;
          privates +=
              "    " + MemberHeader("", own, part.params, part.result) + "\n";
          method(MemberHeader(type + ".", own, part.params, part.result),
                 "  Err.RaiseError(438, VBProjectName + " +
                     PascalStringLiteral("." + cls.name) + ", '');\n");
        }
      } else {
        resolve(m.is_function ? "function" : "procedure", m.pascal, my.pascal);
      }
    }
    for (const std::string& key : other->event_order) {
      const Symbol& e = other->events.at(key);
      std::string et = EventType(other->name, e.name);
      for (const char* what : {"Advise_", "Unadvise_"}) {
        std::string stub = other->name + "_" + what + e.name;
        privates += "    procedure " + stub + "(const Handler: " + et + ");\n";
        method(
            "procedure " + type + "." + stub + "(const Handler: " + et + ");",
            "");
        resolve("procedure", what + e.name, stub);
      }
    }
  }
  methods += LateDispatch();
  std::string create_params = user_control_ ? "(AOwner: TComponent)" : "";
  method("constructor " + type + ".Create" + create_params + ";", create_body);
  method("destructor " + type + ".Destroy;",
         destroy_body + "  inherited Destroy;\n");
  method("class procedure " + type + ".Auto(var Ref: " + intf + ");",
         "  if Ref = nil then\n    Ref := " + type + ".Create" +
             (user_control_ ? "(nil)" : "") + ";\n");
  methods += uc.methods;

  std::string decl = "type\n  " + type + " = class(" + bases + ")\n";
  // The constituent controls and their event methods, which the control's
  // form file names.
  if (user_control_) decl += "  published\n" + uc.published;
  decl += "  private\n" + fields + class_private_ + privates;
  if (user_control_) decl += "  protected\n" + uc.overrides;
  decl += "  public\n    constructor Create" + create_params + ";" +
          (user_control_ ? " override;" : "") +
          "\n    destructor Destroy; override;\n";
  decl +=
      "    /// Dim x As New " + cls.name + ": makes the object on first use.\n";
  decl += "    class procedure Auto(var Ref: " + intf + "); static;\n";
  decl +=
      "    function VBInvoke(const Name: string; CallType: Integer;\n"
      "      const Args: array of Variant): Variant; override;\n";
  decl += class_public_ + publics;
  if (!resolutions.empty()) decl += "  private\n" + resolutions;
  decl += "  end;\n\n";
  interface_ += decl;
  procedures_ = methods + procedures_;
}

}  // namespace quorlan::pascal::internal

namespace quorlan::pascal {

using internal::ClassGuid;
using internal::EventType;
using internal::InterfaceMembers;
using internal::InterfaceType;
using internal::MemberParams;
using vb6::VbType;

namespace {

// True when a public member, parameter or event parameter of a class is of
// a control type (As ComboBox, As Control).
bool NamesControlType(const SymbolTable& symbols) {
  auto control = [](const TypeInfo& t) {
    return t.base == VbType::kObject && !t.is_class &&
           !ControlTypeClass(t.name).empty();
  };
  auto any = [&](const Symbol& s) {
    if (control(s.type)) return true;
    for (const auto* list : {&s.params, &s.let_params(), &s.set_params()})
      for (const ParamInfo& p : *list)
        if (control(p.type)) return true;
    return false;
  };
  for (const ModuleSymbols& m : symbols.modules()) {
    if (!m.is_class) continue;
    for (const auto& [key, s] : m.symbols)
      if (s.member_public && any(s)) return true;
    for (const auto& [key, e] : m.events)
      if (any(e)) return true;
  }
  return false;
}

}  // namespace

GeneratedUnit GenerateClassTypes(const SymbolTable& symbols,
                                 const GeneratorOptions& options) {
  GeneratedUnit unit;
  unit.unit_name = options.class_types_unit;
  if (!symbols.has_classes() && !symbols.has_shared()) return unit;
  std::vector<const ModuleSymbols*> classes;
  for (const ModuleSymbols& m : symbols.modules())
    if (m.is_class) classes.push_back(&m);
  std::string out = "\xEF\xBB\xBF{$IFDEF FPC}{$MODE DELPHIUNICODE}{$ENDIF}\n";
  // The records are laid out as VB lays out a user-defined type.
  if (symbols.has_shared()) out += "{$A4}\n";
  out += "unit " + options.class_types_unit + ";\n\n";
  out += "// The interfaces of the project's classes: every object is held\n";
  out += "// through one, reference counted.\n";
  if (symbols.has_shared()) {
    out += "// Before them the public records, enums and constants of the\n";
    out += "// modules, which every unit sees.\n";
  }
  out += "\ninterface\n\nuses\n";
  out += "  SysUtils, Classes, Math, StrUtils, Variants, DateUtils, ";
  // A member As ComboBox names the library's class: only then the
  // library's units, as a console project has none.
  if (NamesControlType(symbols))
    out += "Forms, Controls, Graphics, StdCtrls, ExtCtrls, Menus, ";
  out += "VBRuntime;\n\n";
  out += internal::SharedConstantsText(symbols, options);
  std::string records = internal::SharedTypesText(symbols);
  if (classes.empty() && records.empty()) {
    out += "implementation\n\nend.\n";
    unit.pascal = std::move(out);
    return unit;
  }
  out += "type\n";
  for (const ModuleSymbols* c : classes)
    out += "  " + InterfaceType(c->name) + " = interface;\n";
  for (const ModuleSymbols* c : classes)
    out += "  TVBArrayOf" + InterfaceType(c->name) + " = array of " +
           InterfaceType(c->name) + ";\n";
  out += records;
  for (const ModuleSymbols* c : classes) {
    for (const std::string& key : c->event_order) {
      const Symbol& e = c->events.at(key);
      std::string et = EventType(c->name, e.name);
      out +=
          "  " + et + " = procedure" + MemberParams(e.params) + " of object;\n";
      out += "  " + et + "List = array of " + et + ";\n";
    }
  }
  for (const ModuleSymbols* c : classes) {
    out += "\n  " + InterfaceType(c->name) + " = interface\n    ['" +
           ClassGuid(c->name) + "']\n";
    for (const std::string& line : InterfaceMembers(*c))
      out += "    " + line + "\n";
    out += "  end;\n";
    // Records of the modules are named here when they are shared; others
    // cannot be: their units use this one.
    auto unshared = [&](const TypeInfo& t) {
      if (t.base != VbType::kUserDefined) return false;
      const Symbol* r = symbols.Lookup(c->name, t.name);
      return r == nullptr || !r->shared;
    };
    for (const std::string& key : c->member_order) {
      const Symbol& s = c->symbols.at(key);
      bool record = s.member_public && unshared(s.type);
      for (const ParamInfo& p : s.params)
        record = record || (s.member_public && unshared(p.type));
      if (record) {
        vb6::Diagnostic d;
        d.line = s.pos.line;
        d.column = s.pos.column;
        d.severity = vb6::Severity::kWarning;
        d.text = "public member " + c->name + "." + s.name +
                 " uses a user-defined type: its interface will not compile";
        unit.diagnostics.push_back(std::move(d));
      }
    }
  }
  out += "\nimplementation\n\nend.\n";
  unit.pascal = AsciiNames(out);
  return unit;
}

}  // namespace quorlan::pascal
