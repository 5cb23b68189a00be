// Form units: the form class with a published field per component and one
// method per VB event procedure. The VB procedures stay unit-level
// procedures (as in a module); each method calls its procedure, turning
// the library's event parameters into VB's and back. Also the controls as
// code names them: members, control arrays (Command1(i), Load, Count),
// variables As TextBox, With on a form, Print on a form.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"
#include "forms/form_model.h"
#include "forms/lcl_form_writer.h"
#include "pascal/builtins.h"
#include "pascal/form_frx.h"
#include "pascal/form_units.h"
#include "pascal/pascal_names.h"
#include "pascal/unit_writer.h"

namespace quorlan::pascal::internal {

namespace {

// The Screen object: Screen.X as a member of `e`, or "".
std::string ScreenMember(const Expression& e) {
  const auto* m = std::get_if<vb6::MemberExpr>(&e.node);
  if (m == nullptr || !m->object) return "";
  const auto* n = std::get_if<vb6::NameExpr>(&m->object->node);
  if (n == nullptr || !EqualsIgnoringAsciiCase(n->name, "screen")) return "";
  return Lower(m->name);
}

}  // namespace

void UnitWriter::WriteFormClass(std::string* interface_text,
                                std::string* methods) {
  std::string form_var = PascalName(unit_.unit_name);
  std::string form_class = "T" + unit_.unit_name;
  // Code of the form runs on the form variable: it is set before any VB
  // code runs (Form_Initialize, then Form_Load).
  std::string prologue = form_var + " := Self;";
  if (form_->scale_mode == "pixels")
    prologue += "\n  VBSetScaleMode(Self, vbPixels);";
  // The Tags of the description (VB's Tag is a String: VBForms keeps it).
  std::function<void(const forms::Control&, bool)> tags =
      [&](const forms::Control& c, bool is_form) {
        const forms::Property* tag = c.Find("Tag");
        if (tag != nullptr &&
            tag->value.kind == forms::PropertyValue::Kind::kString &&
            !tag->value.text.empty())
          prologue += "\n  VBSetTag(" +
                      (is_form ? std::string("Self")
                               : EscapeIdentifier(forms::ComponentName(c))) +
                      ", " + Literal(tag->value.text) + ");";
        // A bar whose Min exceeds its Max gets VB's ends back (the form
        // file holds them in the library's order).
        if (!is_form && (EqualsIgnoringAsciiCase(c.class_name, "HScrollBar") ||
                         EqualsIgnoringAsciiCase(c.class_name, "VScrollBar"))) {
          int64_t lo = c.Integer("Min", 0), hi = c.Integer("Max", 32767);
          if (lo > hi)
            prologue += "\n  VBSetScrollRange(" +
                        EscapeIdentifier(forms::ComponentName(c)) + ", " +
                        std::to_string(lo) + ", " + std::to_string(hi) +
                        ", " + std::to_string(c.Integer("Value", 0)) + ");";
        }
        for (const forms::Control& child : c.children) tags(child, false);
      };
  tags(form_model_->form, true);
  prologue += FrxStartupStatements(*form_model_, form_frx_);
  std::vector<std::string> declarations;
  // The events of its user controls are advised when the form is made.
  prologue += UserControlEventHandlers(form_class, &declarations, methods);
  const Symbol* load = nullptr;
  for (const vb6::Procedure& proc : module_.procedures) {
    const Symbol* sym = symbols_.LookupIn(module_.name, proc.name);
    if (sym == nullptr || sym->kind != SymbolKind::kProcedure ||
        proc.kind != vb6::ProcedureKind::kSub)
      continue;
    std::string lower = Lower(proc.name);
    if ((lower == "form_initialize" || lower == "mdiform_initialize") &&
        proc.parameters.empty())
      prologue += "\n  " + sym->pascal + ";";
    if (lower == "form_load" || lower == "mdiform_load") load = sym;
  }
  bool instanced = InstancedForm();
  auto add = [&](const FormHandler& h) {
    declarations.push_back(h.declaration);
    *methods += "\n" + (instanced ? WrapMeSwitch(h.body, h.method == "FormCreate")
                                  : h.body);
    form_bindings_.insert(form_bindings_.end(), h.bindings.begin(),
                          h.bindings.end());
  };
  if (load == nullptr) {
    // No Form_Load: OnCreate still sets the form variable.
    FormHandler h;
    h.method = "FormCreate";
    h.declaration = "procedure FormCreate(Sender: TObject);";
    h.body = "procedure " + form_class +
             ".FormCreate(Sender: TObject);\nbegin\n  " + prologue + "\nend;\n";
    h.bindings.push_back({"Form", "OnCreate", "FormCreate"});
    add(h);
  }
  for (const vb6::Procedure& proc : module_.procedures) {
    const Symbol* sym = symbols_.LookupIn(module_.name, proc.name);
    if (sym == nullptr || sym->kind != SymbolKind::kProcedure ||
        proc.kind != vb6::ProcedureKind::kSub || sym->pos.line != proc.pos.line)
      continue;
    std::string lower = Lower(proc.name);
    if (lower == "form_initialize" || lower == "mdiform_initialize") continue;
    if (IsUserControlEvent(proc.name)) continue;
    FormHandlerInput in;
    in.model = form_model_;
    in.form_class = form_class;
    in.form_var = form_var;
    in.vb_name = proc.name;
    in.pascal_name = sym->pascal;
    for (const ParamInfo& p : sym->params)
      in.params.push_back({p.name, PascalType(p.type)});
    if (sym == load) in.prologue = prologue;
    std::string warning;
    std::optional<FormHandler> h = MakeFormHandler(in, &warning);
    if (h) {
      add(*h);
    } else if (!warning.empty()) {
      Warn(proc.pos, warning);
    }
  }
  WriteFormWithEvents(form_class, &declarations, methods);
  if (instanced) WriteInstanceMethods(form_class, methods);
  WriteFormEvents(form_class, &declarations, methods);
  std::string& out = *interface_text;
  // TVBForm (VBForms) ends the program as VB does, with its last form.
  out += "type\n" + FormEventTypes() + "  " + form_class +
         " = class(TVBForm)\n";
  for (const forms::FormComponent& c :
       forms::FormComponents(*form_model_, forms::FormDialect::kLazarus))
    out += "    " + EscapeIdentifier(c.name) + ": " + c.pascal_class + ";\n";
  for (const std::string& d : declarations)
    out += (d == "private" || d == "public" ? "  " : "    ") + d + "\n";
  out += "  end;\n\nvar\n  " + form_var + ": " + form_class + ";\n\n";
  // VB makes a form when code first uses it (its Form_Load runs then).
  out += "/// The form, made on first use.\nfunction " + form_var +
         "__Form: " + form_class + ";\n\n";
  if (!instance_procedures_.empty())
    out += "/// Its Public procedures on an instance made with New.\n" +
           instance_procedures_ + "\n";
  *methods += "\nfunction " + form_var + "__Form: " + form_class +
              ";\nbegin\n  if " + form_var +
              " = nil then\n    Application.CreateForm(" + form_class + ", " +
              form_var + ");\n  Result := " + form_var + ";\nend;\n\n";
}

bool UnitWriter::FormWithEventsAssign(const Expression& target,
                                      const Expression& value) {
  if (ClassFormWithEventsAssign(target, value)) return true;
  if (form_ == nullptr || own_ == nullptr) return false;
  const auto* n = std::get_if<vb6::NameExpr>(&target.node);
  if (n == nullptr || FindLocal(n->name)) return false;
  auto it = own_->symbols.find(Lower(n->name));
  if (it == own_->symbols.end() || it->second.kind != SymbolKind::kVariable ||
      !it->second.with_events)
    return false;
  if (ClassOf(it->second.type) == nullptr) {
    // Another form WithEvents (Set mChild = New frmChild).
    if (FormEventSource(it->second.type) == nullptr) return false;
    Value v = Expr(value);
    std::string text = v.nothing ? "nil" : ConvertText(v, it->second.type);
    if (failed_) return true;
    Flush();
    Line("WithEvents_" + it->second.pascal + "(" + text + ");");
    return true;
  }
  Value v = ConvertToClass(Expr(value), it->second.type);
  if (failed_) return true;
  Flush();
  Line("WithEvents_" + it->second.pascal + "(" + v.text + ");");
  return true;
}

void UnitWriter::WriteFormWithEvents(const std::string& form_class,
                                     std::vector<std::string>* declarations,
                                     std::string* methods) {
  if (own_ == nullptr) return;
  std::string form_var = PascalName(unit_.unit_name);
  for (const auto& [key, s] : own_->symbols) {
    if (s.kind != SymbolKind::kVariable || !s.with_events) continue;
    const ModuleSymbols* source = ClassOf(s.type);
    // Another form WithEvents: its class's methods, on the form held.
    std::string object = s.pascal;
    if (source == nullptr) {
      source = FormEventSource(s.type);
      if (source == nullptr) continue;
      used_units_.insert(Lower(source->name));
      object = "T" + symbols_.UnitName(source->name) + "(" + s.pascal + ")";
    }
    // The class calls methods (procedure ... of object): a method of the
    // form class for each handler calls the unit-level VB procedure.
    std::string unadvise, advise;
    for (const std::string& ev : source->event_order) {
      const Symbol& e = source->events.at(ev);
      auto h = own_->symbols.find(Lower(s.name) + "_" + ev);
      if (h == own_->symbols.end() || h->second.kind != SymbolKind::kProcedure)
        continue;
      std::string method = "Handle_" + s.name + "_" + e.name;
      std::string params = MemberParams(e.params);
      declarations->push_back("procedure " + method + params + ";");
      std::string args = MemberArgs(e.params);
      std::string body = "procedure " + form_class + "." + method + params +
                         ";\nbegin\n  " + h->second.pascal +
                         (args.empty() ? "" : "(" + args + ")") + ";\nend;\n";
      *methods += "\n" + (InstancedForm() ? WrapMeSwitch(body, false) : body);
      std::string handler = form_var + "." + method;
      unadvise +=
          "    " + object + ".Unadvise_" + e.name + "(" + handler + ");\n";
      advise +=
          "    " + object + ".Advise_" + e.name + "(" + handler + ");\n";
    }
    std::string t = PascalType(s.type);
    std::string header =
        "procedure WithEvents_" + s.pascal + "(Value: " + t + ");";
    forwards_ += header + " forward;\n";
    std::string body = "\n" + header + "\nbegin\n";
    if (!unadvise.empty())
      body += "  if (" + s.pascal + " <> nil) and (" + form_var +
              " <> nil) then\n  begin\n" + unadvise + "  end;\n";
    body += "  " + s.pascal + " := Value;\n";
    if (!advise.empty())
      body += "  if (" + s.pascal + " <> nil) and (" + form_var +
              " <> nil) then\n  begin\n" + advise + "  end;\n";
    *methods += body + "end;\n";
  }
}

const FormControlInfo* UnitWriter::TypedControl(const TypeInfo& t) {
  if (t.base != VbType::kObject || t.is_class || t.IsArray()) return nullptr;
  std::string_view cls = ControlTypeClass(t.name);
  if (cls.empty()) return nullptr;
  std::string vb = Lower(t.name);
  if (vb.starts_with("vb.")) vb = vb.substr(3);
  for (const FormControlInfo& c : typed_controls_)
    if (c.vb_class == vb) return &c;
  uses_forms_ = true;
  typed_controls_.push_back({t.name, vb, std::string(cls), false});
  return &typed_controls_.back();
}

bool UnitWriter::ControlFromVariant(const Value& v, const TypeInfo& to,
                                    Value* out) {
  // A Variant or Object holding a form or a control: the component, of
  // the class wanted (a checked cast, as VB checks it).
  if (v.type.IsArray() || v.type.is_class || TypedControl(v.type) != nullptr ||
      !(v.type.base == VbType::kVariant || v.type.base == VbType::kObject))
    return false;
  uses_forms_ = true;
  *out = Make("(VBVariantComponent(" + v.text + ") as " +
                  std::string(ControlTypeClass(to.name)) + ")",
              to);
  return true;
}

bool UnitWriter::ControlIntoVariant(const Expression& target,
                                    const Expression& value) {
  // Set v = Form2 (or Text1) for a Variant or Object v: the object itself.
  Value t = Expr(target);
  if (!t.lvalue || t.type.IsArray() || t.type.is_class ||
      TypedControl(t.type) != nullptr ||
      !(t.type.base == VbType::kVariant || t.type.base == VbType::kObject))
    return false;
  std::string object;
  if (std::optional<FormTarget> f = FormObject(value)) {
    if (f->control != nullptr && f->control->is_array) return false;
    EnsureForm(*f);
    object = f->text;
  } else {
    // Not a control: what the look wrote is dropped, so that the value is
    // not worked out twice when the assignment is written after all.
    size_t diag_mark = unit_.diagnostics.size(), pre_mark = pre_.size(),
           post_mark = post_.size();
    bool was_failed = failed_;
    Value v = Expr(value);
    if (TypedControl(v.type) == nullptr) {
      unit_.diagnostics.resize(diag_mark);
      pre_.resize(pre_mark);
      post_.resize(post_mark);
      failed_ = was_failed;
      return false;
    }
    object = v.text;
  }
  if (failed_) return true;
  uses_forms_ = true;
  Flush();
  Line(t.text + " := VBComponentVariant(" + object + ");");
  return true;
}

Value UnitWriter::ControlArgument(const Expression& e, const TypeInfo& param) {
  if (TypedControl(param) == nullptr) return Expr(e);
  // The control itself, not its default property.
  if (std::optional<FormTarget> t = FormObject(e)) {
    std::string cls(ControlTypeClass(param.name));
    Value v = Make(t->text, param);
    if (t->control == nullptr || t->control->pascal_class != cls)
      v.text = cls + "(" + t->text + ")";
    return v;
  }
  Value v = Expr(e);
  if (v.nothing) return Make("nil", param);
  if (Value held; ControlFromVariant(v, param, &held)) return held;
  if (TypedControl(v.type) == nullptr)
    return Invalid(e.pos, "a control is needed here");
  return v;
}

bool UnitWriter::ConvertControl(const Value& v, const TypeInfo& to,
                                Value* out) {
  const FormControlInfo* from = TypedControl(v.type);
  if (from == nullptr) return false;
  if (TypedControl(to) != nullptr) {
    *out = v;
    out->type = to;
    std::string cls(ControlTypeClass(to.name));
    if (cls != from->pascal_class) out->text = cls + "(" + v.text + ")";
    return true;
  }
  // A form in a Variant (a late-bound Property Get As frmX): the object.
  if (from->vb_class == "form" && IsVariantLike(to.base) && !to.IsArray()) {
    uses_forms_ = true;
    *out = Make("VBComponentVariant(" + v.text + ")", to);
    return true;
  }
  // A control where a value is wanted: its default property.
  std::string_view member = DefaultMember(from->vb_class);
  if (member.empty()) {
    *out = Invalid(stmt_pos_, "a " + from->name +
                                  " has no default property that is "
                                  "mapped");
    return true;
  }
  FormTarget t{v.text, form_, from};
  std::optional<Value> read = FormMemberRead(t, member, {}, stmt_pos_);
  if (!read) return false;
  *out = Convert(*read, to);
  return true;
}

bool UnitWriter::TypeOfControl(const vb6::TypeOfExpr& n, Value* out) {
  if (TypeOfUserControl(n, out)) return true;
  std::string_view cls = ControlTypeClass(n.type_name);
  if (cls.empty() || !n.object || symbols_.FindClass(n.type_name)) return false;
  Value v;
  if (std::optional<FormTarget> t = FormObject(*n.object)) {
    v = Scalar(t->text, VbType::kObject);
  } else {
    v = Expr(*n.object);
    if (TypedControl(v.type) == nullptr) return false;
  }
  std::string test = std::string(cls);
  // A TextBox is a TEdit or a TMemo: TCustomEdit.
  *out = Scalar("((" + v.text + " is " + test + "))", VbType::kBoolean);
  return true;
}

bool UnitWriter::CompareControls(const Value& l, BinaryOp op, const Value& r,
                                 Value* out) {
  bool lc = TypedControl(l.type) != nullptr,
       rc = TypedControl(r.type) != nullptr;
  if (!lc && !rc) return false;
  if ((lc || l.nothing) && (rc || r.nothing) &&
      (op == BinaryOp::kEq || op == BinaryOp::kNe)) {
    // The same object, or Nothing.
    std::string lt = l.nothing ? "nil" : "TObject(" + l.text + ")";
    std::string rt = r.nothing ? "nil" : "TObject(" + r.text + ")";
    *out = Scalar(lt + (op == BinaryOp::kEq ? " = " : " <> ") + rt,
                  VbType::kBoolean, kRelational);
    return true;
  }
  Value lv = l, rv = r;
  if (lc && !ConvertControl(l, ScalarType(VbType::kVariant), &lv)) return false;
  if (rc && !ConvertControl(r, ScalarType(VbType::kVariant), &rv)) return false;
  *out = Compare(lv, op, rv);
  return true;
}

std::string UnitWriter::FormText(const FormInfo& form) {
  if (form_ != nullptr && Lower(form.name) == Lower(form_->name))
    return user_control_ ? "Self" : PascalName(form.name);
  // Another form: through its unit, which creates it on first use.
  used_units_.insert(Lower(form.name));
  reached_forms_.insert(&form);
  uses_forms_ = true;
  return symbols_.UnitName(form.name) + "." + PascalName(form.name) + "__Form";
}

std::optional<UnitWriter::FormTarget> UnitWriter::FormObject(
    const Expression& e) {
  if (const auto* n = std::get_if<vb6::NameExpr>(&e.node)) {
    if (Local* l = FindLocal(n->name)) {
      if (const FormControlInfo* c = TypedControl(l->type))
        return FormTarget{l->pascal, form_, c, true};
      return std::nullopt;
    }
    std::string lower = Lower(n->name);
    if (const Symbol* s = symbols_.LookupLower(own_, lower);
        s != nullptr && s->kind == SymbolKind::kVariable) {
      if (const FormControlInfo* c = TypedControl(s->type)) {
        Find(n->name);  // its unit is used
        return FormTarget{s->pascal, form_, c, true};
      }
    }
    if (form_ != nullptr &&
        (lower == "me" || (user_control_ && lower == "usercontrol")))
      return FormTarget{FormText(*form_), form_, nullptr};
    if (form_ != nullptr) {
      const FormControlInfo* c = form_->FindControl(n->name);
      if (c != nullptr && !c->is_array)
        return FormTarget{FormText(*form_) + "." + EscapeIdentifier(c->name),
                          form_, c};
      if (c != nullptr) return ArrayWithoutIndex(e, *c);
    }
    const FormInfo* f = symbols_.FindForm(n->name);
    if (f != nullptr && symbols_.LookupLower(own_, lower) == nullptr)
      return FormTarget{FormText(*f), f, nullptr};
    return PrinterTarget(*n);
  }
  if (const auto* m = std::get_if<vb6::MemberExpr>(&e.node)) {
    // A form is a name (Me, frmMain) or a With on one: nothing longer is
    // walked, so that a long a.b.c chain costs no more than before.
    std::optional<FormTarget> base = FormInstanceBase(m->object.get());
    if (!base && m->object &&
        !std::holds_alternative<vb6::NameExpr>(m->object->node))
      return std::nullopt;
    if (!base) base = m->object ? FormObject(*m->object) : WithTarget();
    if (!base && m->object &&
        EqualsIgnoringAsciiCase(m->name, "activecontrol")) {
      const auto* n = std::get_if<vb6::NameExpr>(&m->object->node);
      if (n != nullptr && EqualsIgnoringAsciiCase(n->name, "screen") &&
          !FindLocal(n->name) && Find(n->name) == nullptr)
        base = FormTarget{"Screen", nullptr, nullptr};
    }
    if (!base || base->control != nullptr) return std::nullopt;
    if (EqualsIgnoringAsciiCase(m->name, "activecontrol")) {
      // The control that has the focus, as a Control.
      TypeInfo type = ScalarType(VbType::kObject);
      type.name = "Control";
      return FormTarget{base->text + ".ActiveControl", base->form,
                        TypedControl(type), true};
    }
    const FormControlInfo* c = base->form->FindControl(m->name);
    if (c == nullptr) return std::nullopt;
    if (c->is_array) return ArrayWithoutIndex(e, *c);
    return FormTarget{base->text + "." + EscapeIdentifier(c->name), base->form,
                      c};
  }
  if (const auto* call = std::get_if<vb6::CallExpr>(&e.node)) {
    if (!call->callee) return std::nullopt;
    if (const auto* n = std::get_if<vb6::NameExpr>(&call->callee->node)) {
      if (form_ == nullptr || FindLocal(n->name)) return std::nullopt;
      const FormControlInfo* c = form_->FindControl(n->name);
      if (c == nullptr || !c->is_array) return std::nullopt;
      return ArrayMember(FormTarget{FormText(*form_), form_, nullptr}, *c,
                         call->arguments);
    }
    if (const auto* m = std::get_if<vb6::MemberExpr>(&call->callee->node)) {
      std::optional<FormTarget> base = FormInstanceBase(m->object.get());
      if (!base && m->object &&
          !std::holds_alternative<vb6::NameExpr>(m->object->node))
        return std::nullopt;
      if (!base) base = m->object ? FormObject(*m->object) : WithTarget();
      if (!base || base->control != nullptr) return std::nullopt;
      const FormControlInfo* c = base->form->FindControl(m->name);
      if (c == nullptr || !c->is_array) return std::nullopt;
      return ArrayMember(*base, *c, call->arguments);
    }
  }
  return std::nullopt;
}

std::optional<UnitWriter::FormTarget> UnitWriter::FormMemberOf(
    const vb6::MemberExpr& m, std::string* member) {
  *member = m.name;
  if (!m.object) return WithTarget();
  if (const auto* font = std::get_if<vb6::MemberExpr>(&m.object->node)) {
    if (EqualsIgnoringAsciiCase(font->name, "font")) {
      std::optional<FormTarget> t = FormInstanceBase(font->object.get());
      if (!t) t = font->object ? FormObject(*font->object) : WithTarget();
      if (t) {
        *member = "Font." + m.name;
        return t;
      }
    }
  }
  if (std::optional<FormTarget> t = FormInstanceTarget(*m.object)) return t;
  return FormObject(*m.object);
}

std::string UnitWriter::FormArgs(const ControlMember& m,
                                 const std::vector<vb6::Argument>& args,
                                 const vb6::Position& pos, bool* ok) {
  *ok = true;
  if (static_cast<int>(args.size()) < m.min_args ||
      static_cast<int>(args.size()) > m.max_args) {
    Warn(pos, "wrong number of arguments");
    *ok = false;
    failed_ = true;
    return "";
  }
  std::string text;
  for (size_t i = 0; i < args.size(); ++i) {
    VbType t = i < m.arg_types.size() ? m.arg_types[i] : VbType::kVariant;
    // A Variant left out (Connect , port) is VB's missing argument.
    if (!args[i].value && args[i].name.empty() && t == VbType::kVariant &&
        i + 1 < args.size()) {
      text += i ? ", VBMissing" : "VBMissing";
      continue;
    }
    if (!args[i].value || !args[i].name.empty()) {
      Warn(pos, "a missing or named argument of a control's member");
      *ok = false;
      failed_ = true;
      return "";
    }
    if (i) text += ", ";
    // kNone: as it is, a variable by reference or a value whose type the
    // member's overloads choose by (GetData's variable, SendData's data).
    text += t == VbType::kNone ? Expr(*args[i].value).text
                               : ConvertText(Expr(*args[i].value), ScalarType(t));
  }
  return text;
}

std::optional<Value> UnitWriter::FormMemberRead(
    const FormTarget& t, std::string_view member,
    const std::vector<vb6::Argument>& args, const vb6::Position& pos) {
  std::string vb_class = TargetClass(t);
  std::string pascal_class = t.control ? t.control->pascal_class : "TForm";
  std::optional<ControlMember> m =
      MapControlMember(vb_class, pascal_class, member);
  if (!m) return std::nullopt;
  if (m->read.empty()) {
    return Invalid(pos, vb_class + "." + std::string(member) +
                            (m->is_method ? " is a method, not a value"
                                          : " cannot be read"));
  }
  bool ok = true;
  std::string a = FormArgs(*m, args, pos, &ok);
  if (!ok) return Scalar("Unassigned", VbType::kVariant);
  Value v = Scalar(FillMember(m->read, t.text, "", a), m->type);
  // A library control's collection or item: code on it is late-bound.
  if (!m->object_class.empty()) v.type.name = m->object_class;
  v.lvalue = false;  // a property: ByRef passes a copy, as in VB
  return v;
}

// A form, a control or a control variable used as a value: the form
// object, the control, or the control's default property. `shown` names
// it in the message when its class has no default property mapped.
bool UnitWriter::FormObjectValue(const FormTarget& t, const vb6::Position& pos,
                                 const std::string& shown, Value* out) {
  if (t.control == nullptr) {
    // Me or a form as a value: the form object.
    *out = Scalar(t.text, VbType::kObject);
    out->component = true;
    return true;
  }
  if (t.variable) {
    *out = VariableControl(t);
    return true;
  }
  std::string_view member = DefaultMember(t.control->vb_class);
  if (member.empty()) {
    *out = Invalid(pos, shown + " (a " + t.control->vb_class +
                            ") has no default property that is mapped");
    return true;
  }
  std::optional<Value> v = FormMemberRead(t, member, {}, pos);
  if (v) *out = *v;
  return v.has_value();
}

bool UnitWriter::FormName(const Expression& e, const vb6::NameExpr& n,
                          Value* out) {
  if (form_ == nullptr && !symbols_.HasForms()) return false;
  if (UserControlValue(e, out)) return true;
  if (std::optional<FormTarget> t = FormObject(e))
    return FormObjectValue(*t, e.pos, n.name, out);
  std::string constant;
  if (FindFormConstant(n.name, &constant) && Find(n.name) == nullptr) {
    uses_forms_ = true;
    // vbKeyUp inside a user control is VBForms', not its VBKeyUp method.
    if (user_control_ && IsInheritedMember(constant) &&
        constant.find('.') == std::string::npos)
      constant = "VBForms." + constant;
    *out = Scalar(constant, VbType::kInteger);
    return true;
  }
  if (form_ != nullptr && EqualsIgnoringAsciiCase(n.name, "controls") &&
      Find(n.name) == nullptr) {
    *out = FormControls(FormTarget{FormText(*form_), form_, nullptr});
    return true;
  }
  // A member of the form named alone in its own code: Caption = Me.Caption.
  if (form_ != nullptr && Find(n.name) == nullptr && !FindBuiltin(n.name)) {
    FormTarget me{FormText(*form_), form_, nullptr};
    std::optional<ControlMember> m = MapControlMember(OwnClass(), "TForm", n.name);
    if (m && !m->is_method) {
      std::optional<Value> v = FormMemberRead(me, n.name, {}, e.pos);
      if (v) *out = *v;
      return v.has_value();
    }
  }
  return false;
}

bool UnitWriter::FormValue(const Expression& e, Value* out) {
  if (form_ == nullptr && !symbols_.HasForms()) return false;
  if (DrawingValue(e, out)) return true;
  if (UserControlValue(e, out)) return true;
  if (FormArrayBound(e, out)) return true;
  {
    const vb6::MemberExpr* cm = std::get_if<vb6::MemberExpr>(&e.node);
    if (const auto* call = std::get_if<vb6::CallExpr>(&e.node);
        call != nullptr && call->callee)
      cm = std::get_if<vb6::MemberExpr>(&call->callee->node);
    if (cm != nullptr && IsClipboard(cm->object.get())) {
      uses_forms_ = true;
      if (EqualsIgnoringAsciiCase(cm->name, "gettext")) {
        *out = Scalar("VBClipboardGetText", VbType::kString);
      } else {
        *out = Invalid(e.pos, "Clipboard." + cm->name + " is not translated");
      }
      return true;
    }
  }
  if (const auto* m = std::get_if<vb6::MemberExpr>(&e.node)) {
    // Controls, Me.Controls, frmX.Controls, and their Count.
    const vb6::MemberExpr* controls = m;
    bool count = false;
    if (EqualsIgnoringAsciiCase(m->name, "count") && m->object) {
      if (const auto* inner = std::get_if<vb6::MemberExpr>(&m->object->node)) {
        controls = inner;
        count = true;
      }
    }
    if (EqualsIgnoringAsciiCase(controls->name, "controls")) {
      std::string member;
      std::optional<FormTarget> t = FormMemberOf(*controls, &member);
      if (t && t->control == nullptr) {
        *out = FormControls(*t);
        if (count) *out = Scalar("Length(" + out->text + ")", VbType::kLong);
        return true;
      }
    }
  }
  if (std::string screen = ScreenMember(e);
      !screen.empty() && !FindLocal("Screen") && !Find("Screen")) {
    static const std::map<std::string, std::pair<std::string, VbType>> kScreen =
        {{"mousepointer", {"VBScreenMousePointer", VbType::kInteger}},
         {"width", {"VBScreenWidth", VbType::kSingle}},
         {"height", {"VBScreenHeight", VbType::kSingle}},
         {"twipsperpixelx", {"VBTwipsPerPixel", VbType::kInteger}},
         {"twipsperpixely", {"VBTwipsPerPixel", VbType::kInteger}}};
    uses_forms_ = true;
    auto it = kScreen.find(screen);
    if (it == kScreen.end()) {
      *out = Invalid(e.pos, "Screen." + std::get<vb6::MemberExpr>(e.node).name +
                                " is not translated");
    } else {
      *out = Scalar(it->second.first, it->second.second);
    }
    return true;
  }
  // The control itself as a value: its default property.
  if (!std::holds_alternative<vb6::NameExpr>(e.node)) {
    if (std::optional<FormTarget> t = FormObject(e))
      return FormObjectValue(*t, e.pos, t->control ? t->control->name : "",
                             out);
  }
  // object.member, object.Font.member, object.member(args)
  std::string member;
  const std::vector<vb6::Argument>* args = nullptr;
  static const std::vector<vb6::Argument> kNone;
  const vb6::MemberExpr* m = std::get_if<vb6::MemberExpr>(&e.node);
  if (const auto* call = std::get_if<vb6::CallExpr>(&e.node)) {
    if (call->callee) m = std::get_if<vb6::MemberExpr>(&call->callee->node);
    if (m == nullptr) return false;
    args = &call->arguments;
  }
  if (m == nullptr) return false;
  std::optional<FormTarget> t = FormMemberOf(*m, &member);
  if (!t) return false;
  std::optional<Value> v =
      FormMemberRead(*t, member, args ? *args : kNone, e.pos);
  if (v) {
    *out = *v;
    return true;
  }
  if (t->instance) {
    if (std::optional<Value> iv = FormInstanceMember(
            *t, m->name, args ? *args : kNone, e.pos, false)) {
      *out = *iv;
      return true;
    }
  }
  if (t->control == nullptr && !t->instance) {
    // A form's own variables and procedures (frmMain.Counter).
    if (form_ != nullptr && t->form == form_ && args == nullptr) {
      if (const Symbol* s = symbols_.LookupIn(module_.name, m->name)) {
        if (s->kind == SymbolKind::kVariable) {
          *out = Make(s->pascal, s->type);
          out->lower = GlobalLower(*s, "");
          out->lvalue = true;
          return true;
        }
        if (s->kind == SymbolKind::kProcedure) {
          *out = CallProcedure(*s, {}, e.pos, false);
          return true;
        }
      }
    }
    if (form_ != nullptr && t->form == form_ && args != nullptr) {
      if (const Symbol* s = symbols_.LookupIn(module_.name, m->name)) {
        if (s->kind == SymbolKind::kProcedure) {
          *out = CallProcedure(*s, *args, e.pos, false);
          return true;
        }
      }
    }
    // Another form's: as a module's (its unit's names), once the form is
    // made (VB loads a form when code first uses one of its members).
    if (symbols_.LookupIn(t->form->name, m->name) != nullptr) {
      EnsureForm(*t);
      return false;
    }
  }
  std::string what = TargetClass(*t);
  *out = Invalid(e.pos, what + "." + member + " is not translated");
  return true;
}

bool UnitWriter::FormAssign(const Expression& target, const Expression& value,
                            bool is_set) {
  if (form_ == nullptr && !symbols_.HasForms()) return false;
  if (UserControlAssign(target, value, is_set)) return true;
  if (ScreenMember(target) == "mousepointer" && !FindLocal("Screen") &&
      !Find("Screen")) {
    std::string v = ConvertText(Expr(value), ScalarType(VbType::kInteger));
    if (failed_) return true;
    uses_forms_ = true;
    Flush();
    Line("VBSetScreenMousePointer(" + v + ");");
    return true;
  }
  std::optional<FormTarget> t;
  std::string member;
  const std::vector<vb6::Argument>* args = nullptr;
  static const std::vector<vb6::Argument> kNone;
  const vb6::MemberExpr* m = std::get_if<vb6::MemberExpr>(&target.node);
  if (const auto* n = std::get_if<vb6::NameExpr>(&target.node)) {
    if (is_set) {
      // Set c = Text1 for c As TextBox (or As Control): the object.
      const TypeInfo* type = nullptr;
      if (Local* l = FindLocal(n->name)) {
        type = &l->type;
      } else if (const Symbol* sym = Find(n->name);
                 sym != nullptr && sym->kind == SymbolKind::kVariable) {
        type = &sym->type;
      } else if (fn_.symbol && fn_.symbol->is_function &&
                 fn_.lower == Lower(n->name)) {
        // Set FindForm = Forms(i) in a Function As Form: its result.
        type = &fn_.symbol->type;
      }
      if (type != nullptr && TypedControl(*type) == nullptr)
        return ControlIntoVariant(target, value);
      if (type == nullptr) return false;
      Value var = Expr(target);
      Value v = ControlArgument(value, var.type);
      if (failed_) return true;
      Flush();
      Line(var.text + " := " + v.text + ";");
      return true;
    }
    t = FormObject(target);
    if (t && t->control != nullptr) {
      member = DefaultMember(t->control->vb_class);
    } else if (!t && form_ != nullptr && !FindLocal(n->name) &&
               Find(n->name) == nullptr &&
               MapControlMember(OwnClass(), "TForm", n->name)) {
      // Caption = "x" in the form's code: the form's own property.
      t = FormTarget{FormText(*form_), form_, nullptr};
      member = n->name;
    } else {
      return false;
    }
  } else {
    if (!std::holds_alternative<vb6::MemberExpr>(target.node)) {
      t = FormObject(target);  // Command1(1) = ...
      if (t && t->control != nullptr) {
        member = DefaultMember(t->control->vb_class);
      } else {
        t.reset();
      }
    }
    if (!t) {
      if (const auto* call = std::get_if<vb6::CallExpr>(&target.node)) {
        m = call->callee ? std::get_if<vb6::MemberExpr>(&call->callee->node)
                         : nullptr;
        args = &call->arguments;
      }
      if (m == nullptr) return false;
      t = FormMemberOf(*m, &member);
      if (!t) return false;
    }
  }
  std::string vb_class = TargetClass(*t);
  std::string pascal_class = t->control ? t->control->pascal_class : "TForm";
  std::optional<ControlMember> cm =
      member.empty() ? std::nullopt
                     : MapControlMember(vb_class, pascal_class, member);
  if (!cm) {
    // A form instance's Public variable: assigned as the unit's (the
    // value it reads as, FormInstanceMember).
    if (t->instance && m != nullptr) {
      std::optional<Value> var =
          FormInstanceMember(*t, m->name, args ? *args : kNone, target.pos,
                             false);
      if (!var || !var->lvalue) return false;
      std::string v = ConvertText(Expr(value), var->type);
      if (failed_) return true;
      Flush();
      Line(var->text + " := " + v + ";");
      return true;
    }
    // A form's own variable (frmMain.Count = 1) is a unit variable.
    if (t->control == nullptr && m != nullptr) {
      if (const Symbol* sym = symbols_.LookupIn(t->form->name, m->name)) {
        EnsureForm(*t);
        // .Mode = 1 inside With Me (or With frmOther): the unit's variable,
        // as Mode = 1 (frmOther.Mode = 1) is.
        if (m->object == nullptr && args == nullptr &&
            sym->kind == SymbolKind::kVariable && !sym->type.IsArray()) {
          std::string var = sym->pascal;
          if (t->form != form_) {
            used_units_.insert(Lower(t->form->name));
            var = symbols_.UnitName(t->form->name) + "." + var;
          }
          std::string v = ConvertText(Expr(value), sym->type);
          if (failed_) return true;
          Flush();
          Line(var + " := " + v + ";");
          return true;
        }
        return false;
      }
    }
    Warn(target.pos, vb_class + "." + (member.empty() ? "(default)" : member) +
                         " is not translated");
    failed_ = true;
    return true;
  }
  if (cm->write.empty() || cm->is_method) {
    Warn(target.pos, vb_class + "." + member + " cannot be assigned");
    failed_ = true;
    return true;
  }
  bool ok = true;
  std::string a = FormArgs(*cm, args ? *args : kNone, target.pos, &ok);
  if (!ok) return true;
  std::string v = ConvertText(Expr(value), ScalarType(cm->type));
  if (failed_) return true;
  Flush();
  Line(FillMember(cm->write, t->text, v, a) + ";");
  return true;
}

bool UnitWriter::FormCallStatement(const Statement& s, const vb6::CallStmt& c,
                                   std::string* text) {
  if (form_ == nullptr && !symbols_.HasForms()) return false;
  if (UserControlCall(s, c, text)) return true;
  const Expression& callee = *c.callee;
  if (const auto* n = std::get_if<vb6::NameExpr>(&callee.node)) {
    if (FindLocal(n->name) || Find(n->name)) return false;
    std::string lower = Lower(n->name);
    if ((lower == "unload" || lower == "load") && c.arguments.size() == 1 &&
        c.arguments[0].value) {
      if (LoadControl(lower == "load", *c.arguments[0].value, text))
        return true;
      std::optional<FormTarget> t = FormInstanceTarget(*c.arguments[0].value);
      if (t && lower == "load") {
        // Load f: made with New, the instance is loaded already (Nothing
        // raises 91).
        *text = "VBLoadInstance(" + t->text + ")";
        return true;
      }
      if (!t) t = FormObject(*c.arguments[0].value);
      if (!t) return false;
      if (t->control != nullptr) {
        Warn(s.pos, n->name + " of a control array member is not translated");
        failed_ = true;
        return true;
      }
      // Load: the form is made on first use; Unload closes it. The form's
      // own variable is no statement: Load Me (or its own name) calls the
      // function that makes it.
      if (lower == "load" && form_ != nullptr && t->form == form_ &&
          t->text == FormText(*form_)) {
        *text = PascalName(unit_.unit_name) + "__Form";
      } else {
        *text = lower == "load" ? t->text : "VBUnloadForm(" + t->text + ")";
      }
      return true;
    }
    if (form_ == nullptr) return false;
    std::optional<ControlMember> m = MapControlMember(OwnClass(), "TForm", lower);
    if (!m || !m->is_method) return false;
    bool ok = true;
    std::string a = FormArgs(*m, c.arguments, s.pos, &ok);
    if (ok) *text = FillMember(m->write, FormText(*form_), "", a);
    return true;
  }
  const auto* m = std::get_if<vb6::MemberExpr>(&callee.node);
  if (m == nullptr) return false;
  if (IsClipboard(m->object.get())) {
    // Clipboard.SetText s, Clipboard.Clear.
    std::string lower = Lower(m->name);
    uses_forms_ = true;
    if (lower == "clear" && c.arguments.empty()) {
      *text = "VBClipboardClear";
    } else if (lower == "settext" && !c.arguments.empty() &&
               c.arguments[0].value) {
      *text = "VBClipboardSetText(" +
              ToStringText(Expr(*c.arguments[0].value)) + ")";
    } else {
      Warn(s.pos, "Clipboard." + m->name + " is not translated");
      failed_ = true;
    }
    return true;
  }
  std::string member;
  std::optional<FormTarget> t = FormMemberOf(*m, &member);
  if (!t) return false;
  std::string vb_class = TargetClass(*t);
  std::string pascal_class = t->control ? t->control->pascal_class : "TForm";
  std::optional<ControlMember> cm =
      MapControlMember(vb_class, pascal_class, m->name);
  if (!cm || !cm->is_method) {
    if (t->instance) {
      if (std::optional<Value> iv =
              FormInstanceMember(*t, m->name, c.arguments, s.pos, true)) {
        *text = iv->text;
        return true;
      }
    }
    if (t->control == nullptr && !t->instance) {
      // A procedure of the form: its own, or another form's (its unit's).
      if (t->form == form_) {
        if (const Symbol* sym = symbols_.LookupIn(module_.name, m->name)) {
          if (sym->kind == SymbolKind::kProcedure) {
            *text = CallProcedure(*sym, c.arguments, s.pos, true).text;
            return true;
          }
        }
      } else if (const Symbol* sym =
                     symbols_.LookupIn(t->form->name, m->name)) {
        EnsureForm(*t);
        // .Init 1 inside With frmOther: the form's procedure, through its
        // unit as frmOther.Init 1 is.
        if (m->object == nullptr && sym->kind == SymbolKind::kProcedure &&
            sym->is_public) {
          used_units_.insert(Lower(t->form->name));
          *text = symbols_.UnitName(t->form->name) + "." +
                  CallProcedure(*sym, c.arguments, s.pos, true).text;
          return true;
        }
        return false;
      }
    }
    Warn(s.pos, vb_class + "." + m->name + " is not translated");
    failed_ = true;
    return true;
  }
  bool ok = true;
  std::string a = FormArgs(*cm, c.arguments, s.pos, &ok);
  if (ok) *text = FillMember(cm->write, t->text, "", a);
  return true;
}

void UnitWriter::FormPrint(const Statement& s, const vb6::PrintMethodStmt& n) {
  std::optional<FormTarget> t;
  if (!n.object) {
    if (form_ != nullptr) t = FormTarget{FormText(*form_), form_, nullptr};
  } else {
    t = FormObject(*n.object);
  }
  // Print draws on a form, a PictureBox or the Printer.
  if (!t || (t->control != nullptr && !IsCanvasClass(t->control->vb_class))) {
    Untranslated(s.pos, "Print on this object is not translated");
    return;
  }
  Print("VBFormPrint(" + t->text + ", ", n.items);
}

// ---------------------------------------------------------------------------
// Control arrays
//
// The members of a control array Command1 are the components Command1_0,
// Command1_1... (forms::ComponentName), each with its Index in its Tag
// (forms/lcl_form_writer.cc). The form file binds the array's event on
// every member to one method, which passes (Sender as TComponent).Tag to
// the VB procedure as its Index (MakeFormHandler, form_units.cc). In code,
// Command1(i) finds the member at run time, and Load, Unload, Count,
// LBound and UBound are the runtime's (VBLoadControl, VBControlCount...).

std::optional<UnitWriter::FormTarget> UnitWriter::ArrayMember(
    const FormTarget& owner, const FormControlInfo& c,
    const std::vector<vb6::Argument>& args) {
  if (args.size() != 1 || !args[0].value) return std::nullopt;
  std::string index =
      ConvertText(Expr(*args[0].value), ScalarType(VbType::kLong));
  // The member is found by its component name, Name_Index.
  return FormTarget{c.pascal_class + "(VBControlItem(" + owner.text + ", " +
                        PascalStringLiteral(c.name) + ", " + index + "))",
                    owner.form, &c};
}

bool UnitWriter::LoadControl(bool load, const Expression& arg,
                             std::string* text) {
  const auto* call = std::get_if<vb6::CallExpr>(&arg.node);
  if (call == nullptr || !call->callee || call->arguments.size() != 1 ||
      !call->arguments[0].value)
    return false;
  std::optional<FormTarget> owner;
  const FormControlInfo* c = nullptr;
  if (const auto* n = std::get_if<vb6::NameExpr>(&call->callee->node)) {
    if (form_ == nullptr || FindLocal(n->name)) return false;
    owner = FormTarget{FormText(*form_), form_, nullptr};
    c = form_->FindControl(n->name);
  } else if (const auto* m =
                 std::get_if<vb6::MemberExpr>(&call->callee->node)) {
    if (!m->object || !std::holds_alternative<vb6::NameExpr>(m->object->node))
      return false;
    owner = FormObject(*m->object);
    if (!owner || owner->control != nullptr) return false;
    c = owner->form->FindControl(m->name);
  }
  if (c == nullptr || !c->is_array) return false;
  std::string index =
      ConvertText(Expr(*call->arguments[0].value), ScalarType(VbType::kLong));
  *text = std::string(load ? "VBLoadControl(" : "VBUnloadControl(") +
          owner->text + ", " + PascalStringLiteral(c->name) + ", " + index +
          ")";
  uses_forms_ = true;
  return true;
}

bool UnitWriter::FormArrayBound(const Expression& e, Value* out) {
  const auto* m = std::get_if<vb6::MemberExpr>(&e.node);
  if (m == nullptr) return false;
  // Count, LBound and UBound of a control array named alone.
  if (m->name.size() < 5 || m->name.size() > 6) return false;
  std::string lower = Lower(m->name);
  const FormInfo* owner = nullptr;
  std::string owner_text;
  const FormControlInfo* array = nullptr;
  if (lower == "count" || lower == "lbound" || lower == "ubound") {
    if (const auto* n =
            m->object ? std::get_if<vb6::NameExpr>(&m->object->node) : nullptr;
        n != nullptr && form_ != nullptr && !FindLocal(n->name)) {
      owner = form_;
      array = form_->FindControl(n->name);
    } else if (const auto* inner =
                   m->object ? std::get_if<vb6::MemberExpr>(&m->object->node)
                             : nullptr;
               inner != nullptr && inner->object) {
      std::optional<FormTarget> base = FormObject(*inner->object);
      if (base && base->control == nullptr) {
        owner = base->form;
        array = owner->FindControl(inner->name);
      }
    }
  }
  if (array != nullptr && array->is_array) {
    owner_text = FormText(*owner);
    uses_forms_ = true;
    std::string fn = lower == "count"    ? "VBControlCount"
                     : lower == "lbound" ? "VBControlLBound"
                                         : "VBControlUBound";
    *out = Scalar(
        fn + "(" + owner_text + ", " + PascalStringLiteral(array->name) + ")",
        VbType::kInteger);
    return true;
  }
  return false;
}

}  // namespace quorlan::pascal::internal
