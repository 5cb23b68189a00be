// Forms used as classes: New frmX (and As New frmX, With New frmX) makes a
// second form of the class from its form file, apart from the default
// instance that code naming frmX makes; a variable As frmX reaches the
// instance's controls, the form's members and its Public variables and
// procedures early-bound. The form's code is unit-level procedures on
// the form variable (its Me), so a form that some code makes with New
// switches that variable to the instance while the instance's events and
// procedures run, and back afterwards. The form's module variables stay
// the unit's: all instances share them.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/text.h"
#include "pascal/pascal_names.h"
#include "pascal/symbols.h"
#include "pascal/unit_writer.h"
#include "vb6/tree_walk.h"

namespace quorlan::pascal {

void CollectNewNames(const vb6::Block& body, std::set<std::string>* out) {
  auto note = [&](const vb6::Expression& e) {
    if (const auto* n = std::get_if<vb6::NewExpr>(&e.node))
      out->insert(Lower(n->type_name));
  };
  vb6::VisitStatements(body, [&](const vb6::Statement& s) {
    if (const auto* set = std::get_if<vb6::SetStmt>(&s.node)) {
      vb6::VisitExpressions(set->value.get(), note);
    } else if (const auto* w = std::get_if<vb6::WithStmt>(&s.node)) {
      vb6::VisitExpressions(w->object.get(), note);
    } else if (const auto* call = std::get_if<vb6::CallStmt>(&s.node)) {
      for (const vb6::Argument& a : call->arguments)
        vb6::VisitExpressions(a.value.get(), note);
    } else if (const auto* d = std::get_if<vb6::LocalDeclStmt>(&s.node)) {
      if (d->declaration == nullptr) return;
      if (const auto* v =
              std::get_if<vb6::VariableDecl>(&d->declaration->node))
        for (const vb6::Variable& var : v->variables)
          if (var.type.is_new) out->insert(Lower(var.type.name));
    }
  });
}

bool SymbolTable::MarkFormType(TypeInfo* t) const {
  if (t->base != vb6::VbType::kObject || t->is_class || t->name.empty() ||
      !t->form.empty())
    return false;
  const FormInfo* f = FindForm(t->name);
  if (f == nullptr) return false;
  t->form = f->name;
  t->name = "Form";
  return true;
}

bool SymbolTable::FormMadeByNew(std::string_view name) const {
  return new_names_.count(Lower(name)) > 0;
}

namespace internal {

namespace {

// The Pascal class of a form: its unit's name after a T, as the form unit
// declares it.
std::string FormClassName(const SymbolTable& symbols, const FormInfo& form) {
  return "T" + symbols.UnitName(form.name);
}

}  // namespace

Value UnitWriter::NewFormInstance(const FormInfo& form) {
  used_units_.insert(Lower(form.name));
  uses_forms_ = true;
  TypeInfo t = ScalarType(VbType::kObject);
  t.name = "Form";
  t.form = form.name;
  return Make("VBNewForm(" + FormClassName(symbols_, form) + ")", t);
}

std::optional<UnitWriter::FormTarget> UnitWriter::FormInstanceTarget(
    const Expression& e) {
  if (const auto* n = std::get_if<vb6::NewExpr>(&e.node)) {
    // With New frmX: the instance held for the block.
    const FormInfo* f = symbols_.FindForm(n->type_name);
    if (f == nullptr || symbols_.FindClass(n->type_name) != nullptr)
      return std::nullopt;
    Value v = NewFormInstance(*f);
    if (f != form_) reached_forms_.insert(f);
    std::string temp = NewTemp(v.type);
    pre_.push_back(temp + " := " + v.text);
    FormTarget t{FormClassName(symbols_, *f) + "(" + temp + ")", f, nullptr};
    t.instance = true;
    return t;
  }
  if (!std::holds_alternative<vb6::NameExpr>(e.node) &&
      !std::holds_alternative<vb6::MemberExpr>(e.node))
    return std::nullopt;
  std::optional<TypeInfo> type = StaticType(e);
  if (!type || type->form.empty() || type->IsArray()) return std::nullopt;
  const FormInfo* f = symbols_.FindForm(type->form);
  if (f == nullptr) return std::nullopt;
  Value v = Expr(e);
  uses_forms_ = true;
  if (f != form_) reached_forms_.insert(f);
  FormTarget t{FormClassName(symbols_, *f) + "(" + v.text + ")", f, nullptr};
  t.instance = true;
  return t;
}

std::optional<UnitWriter::FormTarget> UnitWriter::FormInstanceBase(
    const Expression* object) {
  if (object == nullptr) {
    std::optional<FormTarget> t = WithTarget();
    if (t && t->instance) return t;
    return std::nullopt;
  }
  return FormInstanceTarget(*object);
}

std::optional<Value> UnitWriter::FormInstanceMember(
    const FormTarget& t, const std::string& member,
    const std::vector<vb6::Argument>& args, const vb6::Position& pos,
    bool statement) {
  if (!t.instance || t.form == nullptr) return std::nullopt;
  const Symbol* s = symbols_.LookupIn(t.form->name, member);
  if (s == nullptr || !s->is_public) return std::nullopt;
  std::string unit = symbols_.UnitName(t.form->name);
  if (t.form != form_) used_units_.insert(Lower(t.form->name));
  std::string prefix = t.form != form_ ? unit + "." : "";
  if (s->kind == SymbolKind::kVariable) {
    // The unit's variable: the instances share it.
    Value v = Make(prefix + s->pascal, s->type);
    v.lower = GlobalLower(*s, prefix);
    v.lvalue = true;
    if (args.empty()) return v;
    return Index(v, args);
  }
  if (s->kind != SymbolKind::kProcedure || IsProperty(*s))
    return std::nullopt;
  if (s->proc_kind != vb6::ProcedureKind::kSub &&
      s->proc_kind != vb6::ProcedureKind::kFunction) {
    // A Property Get of the form: the unit's function, as for the
    // default instance.
    Value v = CallProcedure(*s, args, pos, statement);
    if (v.text.starts_with(s->pascal)) v.text = prefix + v.text;
    return v;
  }
  // The procedure runs with the instance as Me: Me__Name does that.
  Value v = CallProcedure(*s, args, pos, statement);
  if (v.text == s->pascal) {
    v.text = prefix + "Me__" + s->pascal + "(" + t.text + ")";
  } else if (v.text == s->pascal + "()") {
    v.text = prefix + "Me__" + s->pascal + "(" + t.text + ")";
  } else if (v.text.starts_with(s->pascal + "(")) {
    v.text = prefix + "Me__" + s->pascal + "(" + t.text + ", " +
             v.text.substr(s->pascal.size() + 1);
  }
  return v;
}

bool UnitWriter::InstancedForm() const {
  return form_ != nullptr && !user_control_ &&
         symbols_.FormMadeByNew(module_.name);
}

std::string UnitWriter::WrapMeSwitch(const std::string& body, bool create,
                                     const std::string& self) const {
  // The statements between the method's begin and its end run with Self
  // as the form variable; the one before comes back after them. OnCreate
  // of the default instance sets the variable for good.
  size_t begin = body.find("\nbegin\n");
  size_t end = body.rfind("end;");
  if (begin == std::string::npos || end == std::string::npos || end < begin)
    return body;
  std::string form_var = PascalName(unit_.unit_name);
  std::string form_class = "T" + unit_.unit_name;
  std::string head = body.substr(0, begin + 1);
  std::string inner = body.substr(begin + 7, end - begin - 7);
  if (create) {
    // The prologue's "frmX := Self;" becomes the switch below.
    std::string set = "  " + form_var + " := Self;\n";
    if (inner.starts_with(set)) inner = inner.substr(set.size());
  }
  if (head.find("\nvar\n") != std::string::npos) {
    head += "  _Me: " + form_class + ";\n";
  } else {
    head += "var\n  _Me: " + form_class + ";\n";
  }
  std::string indented;
  size_t start = 0;
  while (start < inner.size()) {
    size_t nl = inner.find('\n', start);
    if (nl == std::string::npos) nl = inner.size() - 1;
    std::string line = inner.substr(start, nl + 1 - start);
    indented += (line == "\n" ? "" : "  ") + line;
    start = nl + 1;
  }
  std::string out = head + "begin\n  _Me := " + form_var + ";\n  " +
                    form_var + " := " + self + ";\n  try\n" + indented +
                    "  finally\n";
  out += create ? "    if VBMadeByNew(Self) then\n      " + form_var +
                      " := _Me;\n"
                : "    " + form_var + " := _Me;\n";
  return out + "  end;\n" + body.substr(end);
}

void UnitWriter::WriteInstanceMethods(const std::string& form_class,
                                      std::string* methods) {
  // Each Public Sub and Function: Me__Name(Form, ...) runs it on that
  // instance, for code holding the form in a variable (f.Refresh 1). A
  // procedure, not a method: in a method the form's own members (OnClose,
  // Caption) would hide the unit's procedures of those names.
  for (const vb6::Procedure& proc : module_.procedures) {
    if (proc.kind != vb6::ProcedureKind::kSub &&
        proc.kind != vb6::ProcedureKind::kFunction)
      continue;
    const Symbol* sym = symbols_.LookupIn(module_.name, proc.name);
    if (sym == nullptr || sym->kind != SymbolKind::kProcedure ||
        !sym->is_public || sym->pos.line != proc.pos.line)
      continue;
    std::string header = ProcHeader(proc, sym, true);
    std::string name = PascalName(proc.name);
    size_t at = header.find(name, header.find(' '));
    if (at == std::string::npos) continue;
    std::string args;
    for (const ParamInfo& p : sym->params) {
      if (!args.empty()) args += ", ";
      args += PascalName(p.name);
      if (p.type.IsArray() && !p.param_array)
        args += ", " + PascalName(p.name) + "__lo";
    }
    std::string call =
        sym->pascal + (args.empty() ? "" : "(" + args + ")") + ";\n";
    if (sym->is_function) call = "Result := " + call;
    std::string wrapper = header;
    size_t open = at + name.size();
    if (open < wrapper.size() && wrapper[open] == '(')
      wrapper.insert(open + 1, "_Form: " + form_class + "; ");
    else
      wrapper.insert(open, "(_Form: " + form_class + ")");
    wrapper.replace(at, name.size(), "Me__" + name);
    instance_procedures_ += wrapper + "\n";
    *methods += "\n" + WrapMeSwitch(wrapper + "\nbegin\n  " + call +
                                        "end;\n",
                                    false, "_Form");
  }
}

}  // namespace internal

}  // namespace quorlan::pascal

namespace quorlan::pascal::internal {

std::string UnitWriter::FormEventTypes() const {
  // Before the form class: its events' handler types, as the class types
  // unit declares a class's.
  std::string out;
  if (own_ == nullptr) return out;
  for (const std::string& key : own_->event_order) {
    const Symbol& e = own_->events.at(key);
    std::string et = EventType(module_.name, e.name);
    out += "  " + et + " = procedure" + MemberParams(e.params) +
           " of object;\n  " + et + "List = array of " + et + ";\n";
  }
  return out;
}

void UnitWriter::WriteFormEvents(const std::string& form_class,
                                 std::vector<std::string>* declarations,
                                 std::string* methods) {
  // Each instance keeps its own handlers: a list a field, and the methods
  // that add, remove and call them. Written last in the class: the lists
  // are private, and what the form file binds stays published.
  if (own_ == nullptr || own_->event_order.empty()) return;
  std::vector<std::string> fields, members;
  for (const std::string& key : own_->event_order) {
    const Symbol& e = own_->events.at(key);
    std::string et = EventType(module_.name, e.name);
    std::string list = "FEvent_" + e.name;
    fields.push_back(list + ": " + et + "List;");
    members.push_back(MemberHeader("", e.pascal, e.params, nullptr));
    members.push_back("procedure Advise_" + e.name + "(const Handler: " + et +
                      ");");
    members.push_back("procedure Unadvise_" + e.name +
                      "(const Handler: " + et + ");");
    *methods += "\n" + MemberHeader(form_class + ".", e.pascal, e.params,
                                    nullptr) +
                "\nvar\n  _Handlers: " + et + "List;\n  _I: Integer;\n" +
                "begin\n  // A handler may remove itself: the list is copied "
                "first.\n  _Handlers := System.Copy(" + list + ");\n" +
                "  for _I := 0 to High(_Handlers) do\n    _Handlers[_I](" +
                MemberArgs(e.params) + ");\nend;\n";
    *methods += "\nprocedure " + form_class + ".Advise_" + e.name +
                "(const Handler: " + et + ");\nbegin\n  SetLength(" + list +
                ", Length(" + list + ") + 1);\n  " + list + "[High(" + list +
                ")] := Handler;\nend;\n";
    *methods += "\nprocedure " + form_class + ".Unadvise_" + e.name +
                "(const Handler: " + et +
                ");\nvar\n  _I, _K: Integer;\nbegin\n  for _I := 0 to High(" +
                list + ") do\n    if VBSameMethod(TMethod(" + list +
                "[_I]), TMethod(Handler)) then\n    begin\n      for _K := _I "
                "to High(" + list + ") - 1 do\n        " + list + "[_K] := " +
                list + "[_K + 1];\n      SetLength(" + list + ", Length(" +
                list + ") - 1);\n      Exit;\n    end;\nend;\n";
  }
  declarations->push_back("private");
  for (std::string& f : fields) declarations->push_back(f);
  declarations->push_back("public");
  for (std::string& m : members) declarations->push_back(m);
}

bool UnitWriter::FormRaiseEvent(const Statement& s,
                                const vb6::RaiseEventStmt& n) {
  // RaiseEvent in a form's code: on the instance the code runs on.
  if (form_ == nullptr || user_control_ || own_ == nullptr) return false;
  auto it = own_->events.find(Lower(n.name));
  if (it == own_->events.end()) return false;
  Value v = CallProcedure(it->second, n.arguments, s.pos, true);
  if (failed_) return true;
  Flush();
  Line(FormText(*form_) + "." + v.text + ";");
  return true;
}

const ModuleSymbols* UnitWriter::FormEventSource(const TypeInfo& t) const {
  if (t.form.empty() || t.IsArray()) return nullptr;
  const ModuleSymbols* m = symbols_.FindModule(t.form);
  return m != nullptr && !m->event_order.empty() ? m : nullptr;
}

}  // namespace quorlan::pascal::internal

namespace quorlan::pascal::internal {

bool UnitWriter::ClassFormWithEventsAssign(const Expression& target,
                                           const Expression& value) {
  if (!class_ || own_ == nullptr) return false;
  const auto* n = std::get_if<vb6::NameExpr>(&target.node);
  if (n == nullptr || FindLocal(n->name)) return false;
  auto it = own_->symbols.find(Lower(n->name));
  if (it == own_->symbols.end() || it->second.kind != SymbolKind::kVariable ||
      !it->second.with_events || FormEventSource(it->second.type) == nullptr)
    return false;
  Value v = Expr(value);
  std::string text = v.nothing ? "nil" : ConvertText(v, it->second.type);
  if (failed_) return true;
  Flush();
  Line("WithEvents_" + it->second.name + "(" + text + ");");
  return true;
}

}  // namespace quorlan::pascal::internal
