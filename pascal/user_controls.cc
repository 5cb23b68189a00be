// User controls
//
// Foo.ctl is class TFoo = class(TVBUserControl, IFoo): its code is a
// class module's (members, properties, events with handler lists), its
// constituent controls are published fields loaded from Foo.lfm as a
// form's are, with their event methods. VB's UserControl_ events are
// overrides of TVBUserControl's VB* methods, which VBForms calls in VB's
// order (Initialize, ReadProperties or InitProperties, Resize, Paint...).
//
// On a form, an instance is a field of class TFoo; code reaches its members
// through IFoo, and its events are handled by methods of the form that are
// advised to the instance when the form is made. A control array's handler
// passes the Index of the member raising the event (VBEventSender).
#include "pascal/user_controls.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"
#include "forms/lcl_form_writer.h"
#include "pascal/form_units.h"
#include "pascal/pascal_names.h"
#include "pascal/shared_declarations.h"
#include "pascal/unit_writer.h"

namespace quorlan::pascal {

// Looks the module up by its lower-cased name, the key of `module_index_`, and ignores a name that
// no module has. The flag set here is the one FindUserControl tests, so modules must be marked
// before BindUserControlInstances or any instance lookup runs.
void SymbolTable::MarkUserControl(std::string_view name) {
  auto it = module_index_.find(Lower(name));
  if (it == module_index_.end()) return;
  modules_[it->second].is_user_control = true;
}

// Gives null both when there is no such module and when the module is not marked as a user
// control, so callers can use one call as the test and the lookup.
const ModuleSymbols* SymbolTable::FindUserControl(std::string_view name) const {
  const ModuleSymbols* m = FindModule(name);
  return m != nullptr && m->is_user_control ? m : nullptr;
}

// Ties the controls on every known form to their user control modules. It must run after the
// MarkUserControl calls: a control whose class is not marked yet is passed over and stays an
// ordinary control.
void SymbolTable::BindUserControlInstances() {
  for (auto& [key, form] : forms_) {
    for (FormControlInfo& c : form.controls) {
      const ModuleSymbols* uc = FindUserControl(c.vb_class);
      if (uc == nullptr) continue;
      c.user_control = true;
      c.pascal_class = "T" + uc->name;
      // The class name takes the module's own spelling, so that later lookups by `vb_class` and
      // the type name made from it agree even where the form wrote it in another case.
      c.vb_class = uc->name;
    }
  }
}

// Does for the control tree what BindUserControlInstances does for the flat list of controls. Only
// the children are looked at, so the root passed in is never marked itself.
void MarkUserControlInstances(const SymbolTable& symbols,
                              forms::Control* parent) {
  for (forms::Control& c : parent->children) {
    // A control of the VB library keeps its meaning even if a user control of the project has the
    // same class name. The comparison ignores case.
    if (!EqualsIgnoringAsciiCase(c.library, "VB")) {
      if (const ModuleSymbols* uc = symbols.FindUserControl(c.class_name))
        c.user_control_class = "T" + uc->name;
    }
    // The walk goes down whether or not this control was marked, since an instance may sit inside
    // an ordinary container.
    MarkUserControlInstances(symbols, &c);
  }
}

// Makes the Pascal unit and both form files for one user control. The form is taken by value
// because its name and its controls are changed here. The steps depend on their order: instances
// are marked before FormInfoOf reads the model, and the form files are written after the unit,
// whose event bindings they need.
GeneratedUnit GenerateUserControlUnit(const vb6::Module& module,
                                      const SourceModule& source,
                                      forms::FormReadResult form,
                                      const SymbolTable& symbols,
                                      const GeneratorOptions& options) {
  // The module's name wins over the one read with the form, so that the class in the unit and the
  // root object in the form files match. An unnamed module leaves the form's name as it is.
  if (!module.name.empty()) form.model.form.name = module.name;
  MarkUserControlInstances(symbols, &form.model.form);
  FormInfo info = FormInfoOf(form.model, module.name);
  // A user control placed inside this one is one of its fields too.
  for (FormControlInfo& c : info.controls) {
    // `info` has just been built here and is not one of the symbol table's forms, so
    // BindUserControlInstances has not touched it and the same three fields are set again.
    if (const ModuleSymbols* uc = symbols.FindUserControl(c.vb_class)) {
      c.user_control = true;
      c.pascal_class = "T" + uc->name;
      c.vb_class = uc->name;
    }
  }
  internal::UnitWriter writer(module, source.text, symbols, options);
  // The writer is given addresses of `form.model` and `info`, so both must stay alive and in place
  // until it is done with.
  writer.SetForm(&form.model, &info);
  writer.SetUserControl();
  GeneratedUnit unit = writer.Run();
  unit.user_control = true;
  // Turns a form diagnostic into one of the unit's. Only the line is carried over, so the column
  // is set to 1, and any severity other than an error becomes a warning.
  auto note = [&](const forms::Diagnostic& d) {
    vb6::Diagnostic out;
    out.file = source.path;
    out.line = d.line;
    out.column = 1;
    out.severity = d.severity == forms::Severity::kError
                       ? vb6::Severity::kError
                       : vb6::Severity::kWarning;
    out.text = d.text;
    unit.diagnostics.push_back(std::move(out));
  };
  for (const forms::Diagnostic& d : form.diagnostics) note(d);
  forms::FormWriterOptions fo;
  // WriteUserControlParts collects the bindings while the unit is being written, so they can be
  // read only after Run. Taken earlier, they would leave the constituent controls' events out of
  // the form files.
  fo.events = writer.form_bindings();
  fo.code_page = CodePageIconvName(options.code_page);
  fo.frx = source.frx;
  // Both dialects meet the same faults: they are reported once.
  forms::FormFilePair files = forms::WriteFormFiles(form.model, fo);
  for (const forms::Diagnostic& d : files.diagnostics) note(d);
  unit.lfm = std::move(files.lfm);
  unit.dfm = std::move(files.dfm);
  return unit;
}

}  // namespace quorlan::pascal

namespace quorlan::pascal::internal {

namespace {

// VB's UserControl_ events and the TVBUserControl methods they override.
// `params` is the Pascal parameter list; `inputs` feed the VB procedure's
// parameters (through temporaries), `write_back` what goes back (%1.. the
// temporaries).
struct HookRow {
  std::string_view vb;  // lower case, after "UserControl_"
  std::string_view method;
  std::string_view params;
  // The number of entries is also the number of parameters the VB procedure must have, and their
  // order is the order in which they are passed to it.
  std::vector<std::string_view> inputs;
  // Only %1 is replaced when a row is used, and always with P1, so a row can give back only what
  // comes from the first parameter.
  std::vector<std::string_view> write_back;
};

// Builds the table on the first call and returns the same one from then on, so a pointer to a row
// stays valid. Initialize and Terminate have no row, because WriteUserControlParts turns them into
// statements of the create and destroy parts instead of overrides.
const std::vector<HookRow>& HookRows() {
  static const std::vector<HookRow> kRows = {
      {"initproperties", "VBInitProperties", "", {}, {}},
      {"readproperties", "VBReadProperties", "(const PropBag: Variant)",
       {"PropBag"}, {}},
      {"writeproperties", "VBWriteProperties", "(const PropBag: Variant)",
       {"PropBag"}, {}},
      {"resize", "VBResize", "", {}, {}},
      {"paint", "VBPaint", "", {}, {}},
      {"show", "VBShow", "", {}, {}},
      {"hide", "VBHide", "", {}, {}},
      {"click", "VBClick", "", {}, {}},
      {"dblclick", "VBDblClick", "", {}, {}},
      {"gotfocus", "VBGotFocus", "", {}, {}},
      {"lostfocus", "VBLostFocus", "", {}, {}},
      {"enterfocus", "VBEnterFocus", "", {}, {}},
      {"exitfocus", "VBExitFocus", "", {}, {}},
      {"ambientchanged", "VBAmbientChanged", "(const PropertyName: string)",
       {"PropertyName"}, {}},
      {"mousedown", "VBMouseDown", "(Button, Shift: SmallInt; X, Y: Single)",
       {"Button", "Shift", "X", "Y"}, {}},
      {"mouseup", "VBMouseUp", "(Button, Shift: SmallInt; X, Y: Single)",
       {"Button", "Shift", "X", "Y"}, {}},
      {"mousemove", "VBMouseMove", "(Button, Shift: SmallInt; X, Y: Single)",
       {"Button", "Shift", "X", "Y"}, {}},
      {"keydown", "VBKeyDown", "(var KeyCode: SmallInt; Shift: SmallInt)",
       {"KeyCode", "Shift"}, {"KeyCode := VBCInt(%1)"}},
      {"keyup", "VBKeyUp", "(var KeyCode: SmallInt; Shift: SmallInt)",
       {"KeyCode", "Shift"}, {"KeyCode := VBCInt(%1)"}},
      {"keypress", "VBKeyPress", "(var KeyAscii: SmallInt)", {"KeyAscii"},
       {"KeyAscii := VBCInt(%1)"}},
  };
  return kRows;
}

// Replaces each occurrence from left to right and goes on after the inserted text, so a
// replacement that contains `from` is not replaced again. `from` must not be empty, as an empty
// string is found at every position.
std::string ReplaceAll(std::string text, std::string_view from,
                       std::string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

// The members of an instance that are its Extender's, as for any control
// of the form: the library's control answers for them.
bool IsExtenderMember(std::string_view member) {
  // The names are compared with a lower-cased member name, so new entries must be in lower case.
  // Callers ask this before they try the interface, so a listed name written after an instance
  // goes to the library's control even if the user control declares a member of that name.
  static constexpr std::string_view kMembers[] = {
      "left",   "top",      "width",    "height", "visible", "enabled",
      "tag",    "index",    "tabindex", "tabstop", "move",   "setfocus",
      "zorder", "container", "name",    "parent", "tooltiptext"};
  std::string lower = Lower(member);
  for (std::string_view m : kMembers)
    if (m == lower) return true;
  return false;
}

}  // namespace

// Collects the pieces of the class that come from the control's form and its event procedures:
// published fields and methods, override declarations, method bodies, and the statements for
// creation and destruction. As a side effect it adds to `form_bindings_`. Both `own_` and
// `form_model_` must be set.
UnitWriter::UserControlParts UnitWriter::WriteUserControlParts() {
  UserControlParts parts;
  const std::string type = ClassType(own_->name);
  for (const forms::FormComponent& c :
       forms::FormComponents(*form_model_, forms::FormDialect::kLazarus)) {
    parts.published += "    " + EscapeIdentifier(c.name) + ": " +
                       c.pascal_class + ";\n";
  }
  // The events of user controls inside this one are advised when it is
  // made, as a form advises its own.
  std::vector<std::string> handlers;
  // The Advise lines go into `create` ahead of the UserControl_Initialize call that the loop below
  // may add, so an event that an inner control raises during Initialize already finds its handler.
  parts.create += UserControlEventHandlers(type, &handlers, &parts.methods);
  // The advise text starts each line with a line break and ends without one. Moving the first
  // break to the end lets the next statement, which is written as "  Name;" and a break, start on
  // its own line.
  if (!parts.create.empty() && parts.create[0] == '\n')
    parts.create = parts.create.substr(1) + "\n";
  for (const std::string& h : handlers) parts.overrides += "    " + h + "\n";
  for (const vb6::Procedure& proc : module_.procedures) {
    const Symbol* sym = symbols_.LookupIn(module_.name, proc.name);
    // A procedure is handled only if the symbol found under its name was declared on the same
    // line. With two procedures of one name, the symbol belongs to one of them, and the other is
    // passed over instead of being bound a second time.
    if (sym == nullptr || sym->kind != SymbolKind::kProcedure ||
        proc.kind != vb6::ProcedureKind::kSub || sym->pos.line != proc.pos.line)
      continue;
    std::string lower = Lower(proc.name);
    if (lower.starts_with("usercontrol_")) {
      // 12 is the length of "usercontrol_", so UserControl_Resize gives "resize", the form in
      // which the table holds its names.
      std::string event = lower.substr(12);
      if (event == "initialize" || event == "terminate") {
        // The call is written without arguments, so a procedure that asks for any cannot be bound.
        if (!sym->params.empty()) {
          Warn(proc.pos, proc.name + " takes no parameters: it is not bound");
          continue;
        }
        (event == "initialize" ? parts.create : parts.destroy) +=
            "  " + sym->pascal + ";\n";
        continue;
      }
      const HookRow* row = nullptr;
      for (const HookRow& r : HookRows())
        if (r.vb == event) row = &r;
      if (row == nullptr) {
        Warn(proc.pos, "the event " + proc.name.substr(12) +
                           " of a user control has no counterpart: " +
                           proc.name + " is not bound");
        continue;
      }
      // The counts must agree because the temporaries are declared from the procedure's parameters
      // but filled from the row's inputs. A mismatch would leave one undeclared or unset.
      if (row->inputs.size() != sym->params.size()) {
        Warn(proc.pos, proc.name + " has " +
                           std::to_string(sym->params.size()) +
                           " parameters where VB's event has " +
                           std::to_string(row->inputs.size()) +
                           ": it is not bound");
        continue;
      }
      std::string header = "procedure " + std::string(row->method) +
                           std::string(row->params) + ";";
      parts.overrides += "    " + header + " override;\n";
      std::string b = "procedure " + type + "." + std::string(row->method) +
                      std::string(row->params) + ";\n";
      // Each argument goes through a local variable of the type the VB procedure declares, which
      // may differ from the hook's type, and which the procedure can change if it takes it by
      // reference. For KeyPress the body becomes P1 := KeyAscii, the call with P1, then KeyAscii
      // := VBCInt(P1), so a changed key reaches the caller.
      if (!sym->params.empty()) {
        b += "var\n";
        for (size_t i = 0; i < sym->params.size(); ++i)
          b += "  P" + std::to_string(i + 1) + ": " +
               PascalType(sym->params[i].type) + ";\n";
      }
      b += "begin\n";
      std::string args;
      for (size_t i = 0; i < row->inputs.size(); ++i) {
        std::string temp = "P" + std::to_string(i + 1);
        b += "  " + temp + " := " + std::string(row->inputs[i]) + ";\n";
        args += (i ? ", " : "") + temp;
      }
      b += "  " + sym->pascal + (args.empty() ? "" : "(" + args + ")") + ";\n";
      for (std::string_view back : row->write_back)
        b += "  " + ReplaceAll(std::string(back), "%1", "P1") + ";\n";
      b += "end;\n\n";
      parts.methods += b;
      continue;
    }
    // UserControlEventHandlers has already written the method for an event of an inner user
    // control, so it must not be bound again through the form files.
    if (IsUserControlEvent(proc.name)) continue;
    // A constituent control's event: a published method that the control
    // file binds, calling the VB procedure as a form's does.
    FormHandlerInput in;
    in.model = form_model_;
    in.form_class = type;
    in.form_var = "Self";
    in.vb_name = proc.name;
    in.pascal_name = sym->pascal;
    for (const ParamInfo& p : sym->params)
      in.params.push_back({p.name, PascalType(p.type)});
    std::string warning;
    // When there is neither a handler nor a warning, the procedure is simply left unbound. When
    // there is a handler, its bindings are kept so that GenerateUserControlUnit can pass them to
    // the form writer.
    std::optional<FormHandler> h = MakeFormHandler(in, &warning);
    if (h) {
      parts.published += "    " + h->declaration + "\n";
      parts.methods += h->body + "\n";
      form_bindings_.insert(form_bindings_.end(), h->bindings.begin(),
                            h->bindings.end());
    } else if (!warning.empty()) {
      Warn(proc.pos, warning);
    }
  }
  return parts;
}

// Resolves an expression to the user control it names, or null. It accepts Ctl, Me.Ctl and
// Form1.Ctl, each with or without an index in parentheses. `indexed` tells whether parentheses
// were there and may be true even when the result is null.
const FormControlInfo* UnitWriter::NamedUserControl(const Expression& e,
                                                    bool* indexed) const {
  *indexed = false;
  auto own = [&](const std::string& name) -> const FormControlInfo* {
    // A local variable hides a control of the same name, and so does a symbol the module can see.
    // Without these two tests, code using that variable would be turned into code using the
    // control.
    if (form_ == nullptr || FindLocal(name) != nullptr) return nullptr;
    if (symbols_.LookupLower(own_, Lower(name)) != nullptr) return nullptr;
    return form_->FindControl(name);
  };
  auto of_form = [&](const Expression& form,
                     const std::string& name) -> const FormControlInfo* {
    // Only a plain name may stand before the dot. In A.B.Ctl the part before the last dot is
    // itself a member expression, so the result is null.
    const auto* n = std::get_if<vb6::NameExpr>(&form.node);
    if (n == nullptr || FindLocal(n->name) != nullptr) return nullptr;
    if (EqualsIgnoringAsciiCase(n->name, "me"))
      return form_ != nullptr ? form_->FindControl(name) : nullptr;
    const FormInfo* f = symbols_.FindForm(n->name);
    return f != nullptr ? f->FindControl(name) : nullptr;
  };
  const FormControlInfo* c = nullptr;
  const Expression* head = &e;
  if (const auto* call = std::get_if<vb6::CallExpr>(&e.node)) {
    if (!call->callee) return nullptr;
    head = call->callee.get();
    *indexed = true;
  }
  if (const auto* n = std::get_if<vb6::NameExpr>(&head->node)) {
    c = own(n->name);
  } else if (const auto* m = std::get_if<vb6::MemberExpr>(&head->node)) {
    if (m->object) c = of_form(*m->object, m->name);
  }
  // Parentheses must be present exactly when the control is an array. Ctl(2) names a member of an
  // array, but on a single control the 2 is not an index, and a bare Ctl does not say which member
  // of an array is meant.
  if (c == nullptr || !c->user_control || c->is_array != *indexed)
    return nullptr;
  return c;
}

// Turns an expression that names an instance into a typed value, the instance cast to its
// interface, such as (Form1.Ctl as IFoo). It returns nothing for any other expression, so callers
// can try it first and go on if it fails.
std::optional<Value> UnitWriter::UserControlInstance(const Expression& e) {
  bool indexed = false;
  const FormControlInfo* c = NamedUserControl(e, &indexed);
  if (c == nullptr) return std::nullopt;
  const ModuleSymbols* cls = symbols_.FindUserControl(c->vb_class);
  if (cls == nullptr) return std::nullopt;
  std::optional<FormTarget> t = FormObject(e);
  if (!t) return std::nullopt;
  EnsureForm(*t);
  // The cast names the interface, so the unit that declares it has to be recorded as used.
  used_units_.insert(Lower(cls->name));
  uses_forms_ = true;
  // The class name in the type is what lets ClassOf find the module again, and with it the members
  // and the default member.
  TypeInfo type = ScalarType(VbType::kObject);
  type.name = cls->name;
  type.is_class = true;
  return Make("(" + t->text + " as " + InterfaceType(cls->name) + ")", type);
}

// A target without a control is the form itself. Inside a user control's unit its own form counts
// as "UserControl", while other forms reached from there are still "Form".
std::string UnitWriter::TargetClass(const FormTarget& t) const {
  if (t.control != nullptr) return t.control->vb_class;
  return user_control_ && t.form == form_ ? "UserControl" : "Form";
}

// Gives the value of the innermost With block when its target is a user control instance. The
// stack is tested for being empty before its last entry is read, and that entry must have a class
// type for its members to be looked up.
std::optional<Value> UnitWriter::UserControlWith() const {
  std::optional<FormTarget> t = WithTarget();
  if (!t || t->control == nullptr || !t->control->user_control ||
      fn_.with_objects.empty() || ClassOf(fn_.with_objects.back().type) == nullptr)
    return std::nullopt;
  return fn_.with_objects.back();
}

// Translates reads that involve a user control. True means that `out` is set, possibly to an
// invalid value that has been reported. False means that the expression is not one of these and is
// left to the caller.
bool UnitWriter::UserControlValue(const Expression& e, Value* out) {
  const vb6::MemberExpr* m = std::get_if<vb6::MemberExpr>(&e.node);
  const std::vector<vb6::Argument>* args = nullptr;
  static const std::vector<vb6::Argument> kNone;
  // For a call such as Ctl.Item(3) the member is the callee and the 3 is kept as its argument.
  // Without a call the member gets an empty argument list.
  if (const auto* call = std::get_if<vb6::CallExpr>(&e.node);
      call != nullptr && call->callee) {
    m = std::get_if<vb6::MemberExpr>(&call->callee->node);
    args = &call->arguments;
  }
  if (m != nullptr && !m->object && !IsExtenderMember(m->name)) {
    // .Member inside With on an instance.
    if (std::optional<Value> base = UserControlWith()) {
      *out = ClassMember(e.pos, *base, m->name, args ? *args : kNone);
      return true;
    }
  }
  if (m != nullptr && m->object) {
    // Extender and Ambient, inside the user control.
    if (const auto* n = std::get_if<vb6::NameExpr>(&m->object->node);
        n != nullptr && user_control_ && FindLocal(n->name) == nullptr &&
        Find(n->name) == nullptr) {
      // Extender and Ambient are ordinary names, so they are taken as these objects only inside a
      // user control and only when no local or other symbol has the name.
      std::string object = Lower(n->name), member = Lower(m->name);
      if (object == "extender" || object == "ambient") {
        struct Row {
          std::string_view object, member, text;
          VbType type;
        };
        // The texts are Pascal expressions, which is why 'Twip' carries its own quotes. Index is
        // read from Tag, the same place from which the handlers of a control array take it in
        // UserControlEventHandlers.
        static constexpr Row kRows[] = {
            {"extender", "name", "VBExtenderName(Self)", VbType::kString},
            {"extender", "left", "VBGetLeft(Self)", VbType::kSingle},
            {"extender", "top", "VBGetTop(Self)", VbType::kSingle},
            {"extender", "width", "VBGetWidth(Self)", VbType::kSingle},
            {"extender", "height", "VBGetHeight(Self)", VbType::kSingle},
            {"extender", "visible", "Visible", VbType::kBoolean},
            {"extender", "enabled", "Enabled", VbType::kBoolean},
            {"extender", "tag", "VBGetTag(Self)", VbType::kString},
            {"extender", "index", "Tag", VbType::kInteger},
            {"ambient", "usermode", "True", VbType::kBoolean},
            {"ambient", "displayname", "VBExtenderName(Self)",
             VbType::kString},
            {"ambient", "backcolor", "VBAmbientBackColor(Self)",
             VbType::kLong},
            {"ambient", "forecolor", "VBAmbientForeColor(Self)",
             VbType::kLong},
            {"ambient", "scaleunits", "'Twip'", VbType::kString},
        };
        // A member that is not in the table still counts as handled and gives an invalid value, so
        // no later step tries to translate Extender or Ambient as something else.
        for (const Row& r : kRows) {
          if (r.object == object && r.member == member) {
            *out = Scalar(std::string(r.text), r.type);
            return true;
          }
        }
        *out = Invalid(e.pos, n->name + "." + m->name + " is not translated");
        return true;
      }
    }
    // A member of an instance on a form, through its interface.
    if (!IsExtenderMember(m->name)) {
      // If the object is not an instance this gives nothing and the function returns false, which
      // leaves members of ordinary controls and objects to the caller.
      if (std::optional<Value> base = UserControlInstance(*m->object)) {
        *out = ClassMember(e.pos, *base, m->name, args ? *args : kNone);
        return true;
      }
    }
    return false;
  }
  // The instance itself as a value: its default member, else the object.
  bool indexed = false;
  // Any index has been used up in choosing the array member, so the default member is read without
  // arguments. For a class whose default member is Value, Ctl reads as Ctl.Value.
  if (NamedUserControl(e, &indexed) == nullptr) return false;
  std::optional<Value> base = UserControlInstance(e);
  if (!base) return false;
  const ModuleSymbols* cls = ClassOf(base->type);
  if (cls != nullptr && !cls->default_member.empty()) {
    *out = ClassMember(e.pos, *base, cls->default_member, kNone);
  } else {
    *out = *base;
  }
  return true;
}

// The counterpart of UserControlValue for assignments. It returns false if the target is not a
// user control or one of its members, and true once the statement is dealt with, even if that only
// means a reported failure.
bool UnitWriter::UserControlAssign(const Expression& target,
                                   const Expression& value, bool is_set) {
  const Expression* head = &target;
  const std::vector<vb6::Argument>* args = nullptr;
  if (const auto* m = std::get_if<vb6::MemberExpr>(&target.node)) {
    // Ctl.Left = 100 is left to the code for ordinary controls, since position and the like belong
    // to the library's control.
    if (IsExtenderMember(m->name)) return false;
    if (!m->object) {
      std::optional<Value> base = UserControlWith();
      if (!base) return false;
      AssignMember(target.pos, *base, m->name, args, value, is_set);
      return true;
    }
    std::optional<Value> base = UserControlInstance(*m->object);
    if (!base) return false;
    AssignMember(target.pos, *base, m->name, args, value, is_set);
    return true;
  }
  // Set assigns a reference, whereas what follows assigns to the default member, so a Set on the
  // control itself is not taken here.
  if (is_set) return false;
  bool indexed = false;
  if (NamedUserControl(*head, &indexed) == nullptr) return false;
  std::optional<Value> base = UserControlInstance(*head);
  if (!base) return false;
  const ModuleSymbols* cls = ClassOf(base->type);
  if (cls == nullptr || cls->default_member.empty()) {
    Warn(target.pos, "user control " + base->type.name +
                         " has no default member to assign");
    // The target is known to be a user control, so no other translation is tried: the failure is
    // recorded and true is returned.
    failed_ = true;
    return true;
  }
  AssignMember(target.pos, *base, cls->default_member, nullptr, value, false);
  return true;
}

// Translates a call statement on a user control, and PropertyChanged inside one. The statement
// must have a callee, and `text` is written only when the result is true.
bool UnitWriter::UserControlCall(const Statement& s, const vb6::CallStmt& c,
                                 std::string* text) {
  const Expression& callee = *c.callee;
  if (const auto* n = std::get_if<vb6::NameExpr>(&callee.node)) {
    // PropertyChanged "Name": VB marks the form as needing a save; here
    // the property is only noted.
    if (!user_control_ || FindLocal(n->name) || Find(n->name) ||
        !EqualsIgnoringAsciiCase(n->name, "propertychanged"))
      return false;
    std::string name = "''";
    if (!c.arguments.empty() && c.arguments[0].value)
      name = ConvertText(Expr(*c.arguments[0].value),
                         ScalarType(VbType::kString));
    *text = "PropertyChanged(" + name + ")";
    return true;
  }
  const auto* m = std::get_if<vb6::MemberExpr>(&callee.node);
  if (m == nullptr || IsExtenderMember(m->name)) return false;
  // With no object before the dot the call belongs to the enclosing With block. Either way
  // ClassMember builds the call, and only its text is used because a statement drops the result.
  std::optional<Value> base =
      m->object ? UserControlInstance(*m->object) : UserControlWith();
  if (!base) return false;
  *text = ClassMember(s.pos, *base, m->name, c.arguments).text;
  return true;
}

// Translates TypeOf x Is Foo into a Pascal class test and returns false when Foo is not a user
// control. The object is found in the most direct way that fits: as a form or control, as a class
// value, as a typed control, or out of a Variant.
bool UnitWriter::TypeOfUserControl(const vb6::TypeOfExpr& n, Value* out) {
  const ModuleSymbols* cls = symbols_.FindUserControl(n.type_name);
  if (cls == nullptr || !n.object) return false;
  std::string text;
  if (std::optional<FormTarget> t = FormObject(*n.object)) {
    text = t->text;
  } else {
    Value v = Expr(*n.object);
    // A class value is reached through an interface, while the test is against a class, so the
    // cast to TObject gets the object behind it.
    if (ClassOf(v.type) != nullptr) {
      text = "TObject(" + v.text + ")";
    } else if (TypedControl(v.type) != nullptr) {
      text = v.text;
    } else {
      text = "VBObjectOfVariant(" + ToVariantText(v) + ")";
    }
  }
  used_units_.insert(Lower(cls->name));
  uses_forms_ = true;
  *out = Scalar("(" + text + " is " + ClassType(cls->name) + ")",
                VbType::kBoolean);
  return true;
}

// Tells whether a procedure name is that of an event declared by an inner user control's class. An
// event the class does not declare gives false, so WriteUserControlParts goes on to try it as an
// ordinary control's event.
bool UnitWriter::IsUserControlEvent(const std::string& proc_name) const {
  if (form_ == nullptr) return false;
  // The name is split at the last underscore because control names may contain some:
  // My_Ctl_Changed gives the control My_Ctl and the event Changed. Without an underscore, or with
  // nothing before the last one, it cannot be an event.
  size_t bar = proc_name.rfind('_');
  if (bar == std::string::npos || bar == 0) return false;
  const FormControlInfo* c = form_->FindControl(proc_name.substr(0, bar));
  if (c == nullptr || !c->user_control) return false;
  const ModuleSymbols* cls = symbols_.FindUserControl(c->vb_class);
  return cls != nullptr && cls->events.count(Lower(proc_name.substr(bar + 1)));
}

// Writes a method for each handled event of the user controls on the form and returns the
// statements that advise them. Declarations and bodies are appended to the caller's outputs. Both
// `form_` and `form_model_` must be set.
std::string UnitWriter::UserControlEventHandlers(
    const std::string& form_class, std::vector<std::string>* declarations,
    std::string* methods) {
  std::string advise;
  for (const FormControlInfo& c : form_->controls) {
    if (!c.user_control) continue;
    const ModuleSymbols* cls = symbols_.FindUserControl(c.vb_class);
    if (cls == nullptr) continue;
    // The form class declares a field of its class.
    interface_units_.insert(cls->name);
    std::vector<std::string> components;
    // Finds the components with this control's name at any depth, as members of a control array
    // share a name but may sit in different containers. It is a std::function because the lambda
    // has to call itself.
    std::function<void(const forms::Control&)> walk =
        [&](const forms::Control& parent) {
          for (const forms::Control& child : parent.children) {
            if (EqualsIgnoringAsciiCase(child.name, c.name))
              components.push_back(forms::ComponentName(child));
            walk(child);
          }
        };
    walk(form_model_->form);
    for (const std::string& ev : cls->event_order) {
      // `at` throws for a missing key, so each name in `event_order` must also be in `events`.
      const Symbol& e = cls->events.at(ev);
      const Symbol* h = own_ ? symbols_.LookupIn(module_.name,
                                                 c.name + "_" + e.name)
                             : nullptr;
      if (h == nullptr || h->kind != SymbolKind::kProcedure) continue;
      // A control array's procedure takes Index before the event's own parameters. For an event
      // with one parameter, the procedure needs two on an array and one on a single control.
      size_t wanted = e.params.size() + (c.is_array ? 1 : 0);
      if (h->params.size() != wanted) {
        Warn(h->pos, c.name + "_" + e.name + " has " +
                         std::to_string(h->params.size()) +
                         " parameters where the event has " +
                         std::to_string(wanted) + ": it is not bound");
        continue;
      }
      // The prefix keeps the method apart from the translated VB procedure, which it calls and
      // which is in the same class.
      std::string method = "Handle_" + c.name + "_" + e.name;
      std::string params = MemberParams(e.params);
      declarations->push_back("procedure " + method + params + ";");
      std::string args;
      std::string vars;
      std::string body;
      if (c.is_array) {
        // The member raising the event gives its Index.
        vars = "var\n  _Index: " + PascalType(h->params[0].type) + ";\n";
        body = "  _Index := VBEventSender.Tag;\n";
        args = "_Index";
      }
      std::string passed = MemberArgs(e.params);
      // The comma is written only when an index comes first, and the parentheses below only when
      // there is something to pass.
      if (!passed.empty()) args += (args.empty() ? "" : ", ") + passed;
      *methods += "\nprocedure " + form_class + "." + method + params +
                  ";\n" + vars + "begin\n" + body + "  " + h->pascal +
                  (args.empty() ? "" : "(" + args + ")") + ";\nend;\n";
      // All members of a control array are advised with the same method, which is why it has to
      // ask for the sender. For a control Ctl and an event Changed, the line is
      // Ctl.Advise_Changed(Handle_Ctl_Changed);
      for (const std::string& component : components)
        advise += "\n  " + EscapeIdentifier(component) + ".Advise_" + e.name +
                  "(" + method + ");";
    }
  }
  return advise;
}

}  // namespace quorlan::pascal::internal
