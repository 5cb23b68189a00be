#include "pascal/form_units.h"

#include <functional>

#include "forms/lcl_events.h"
#include "pascal/pascal_names.h"

namespace quorlan::pascal {
namespace {

using forms::Control;
using forms::HandlerKind;
using vb6::VbType;

bool IsFormClass(std::string_view vb_class) {
  return Lower(vb_class) == "form" || Lower(vb_class) == "mdiform";
}

void CollectControls(const Control& parent, FormInfo* info) {
  for (const Control& c : parent.children) {
    std::string_view cls =
        Lower(c.class_name) == "menu"
            ? "TMenuItem"
            : forms::PascalControlClass(c, forms::FormDialect::kLazarus);
    if (!cls.empty()) {
      FormControlInfo* found = nullptr;
      for (FormControlInfo& known : info->controls) {
        if (Lower(known.name) == Lower(c.name)) found = &known;
      }
      if (found == nullptr) {
        info->controls.push_back(
            {c.name, c.class_name, std::string(cls), c.index.has_value()});
      } else {
        // Members of one array may differ (a multi-line TextBox among
        // single-line ones): code then sees their common ancestor.
        found->is_array = true;
        if (found->pascal_class != cls) found->pascal_class = "TControl";
      }
    }
    CollectControls(c, info);
  }
}

// Every member of the control (array) named `name`, in the tree's order.
void FindMembers(const Control& parent, std::string_view name,
                 std::vector<const Control*>* out) {
  for (const Control& c : parent.children) {
    if (Lower(c.name) == Lower(name)) out->push_back(&c);
    FindMembers(c, name, out);
  }
}

// The Pascal text that feeds each VB parameter of an event, and what is
// written back after the call. VB's coordinates are in the form's scale
// (twips unless its ScaleMode says otherwise), the LCL's in pixels.
struct EventShape {
  std::vector<std::string> inputs;
  std::vector<std::string> write_back;  // %1.. stand for the temporaries
};

constexpr std::string_view kAnsiChar =
    "{$IFDEF FPC}AnsiChar{$ELSE}Char{$ENDIF}";

EventShape ShapeOf(HandlerKind kind) {
  EventShape s;
  switch (kind) {
    case HandlerKind::kNotify:
    case HandlerKind::kScroll:
      break;
    case HandlerKind::kKeyPress:
      // KeyAscii = 0 in VB swallows the key, as Key := #0 does.
      s.inputs = {"Ord(Key)"};
      s.write_back = {"Key := " + std::string(kAnsiChar) + "(%1)"};
      break;
    case HandlerKind::kKey:
      s.inputs = {"Key", "VBShiftFromState(Shift)"};
      s.write_back = {"Key := %1"};
      break;
    case HandlerKind::kMouse:
      s.inputs = {"VBMouseButtonOf(Button)", "VBShiftFromState(Shift)",
                  "VBScaleFromPixelsX(Sender, X)",
                  "VBScaleFromPixelsY(Sender, Y)"};
      break;
    case HandlerKind::kMouseMove:
      s.inputs = {"VBMouseButtonsOf(Shift)", "VBShiftFromState(Shift)",
                  "VBScaleFromPixelsX(Sender, X)",
                  "VBScaleFromPixelsY(Sender, Y)"};
      break;
    case HandlerKind::kClose:
      // Form_Unload(Cancel): a Cancel other than 0 keeps the form open.
      s.inputs = {"0"};
      s.write_back = {"if %1 <> 0 then CloseAction := caNone"};
      break;
    case HandlerKind::kCloseQuery:
      // Form_QueryUnload(Cancel, UnloadMode): 0 = vbFormControlMenu, the
      // user closed the window.
      s.inputs = {"0", "0"};
      s.write_back = {"CanClose := %1 = 0"};
      break;
  }
  return s;
}

std::string Replace(std::string text, std::string_view from,
                    std::string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

}  // namespace

FormInfo FormInfoOf(const forms::FormModel& model, std::string_view name) {
  FormInfo info;
  info.name = std::string(name);
  // ScaleMode 3 is pixels; 1 (twips) and the others are kept as twips,
  // with a warning from the generator where code depends on them.
  if (model.form.Integer("ScaleMode", 1) == 3) info.scale_mode = "pixels";
  CollectControls(model.form, &info);
  return info;
}

std::optional<FormHandler> MakeFormHandler(const FormHandlerInput& in,
                                           std::string* warning) {
  size_t bar = in.vb_name.rfind('_');
  if (bar == std::string::npos || bar == 0 || bar + 1 == in.vb_name.size() ||
      in.model == nullptr)
    return std::nullopt;
  std::string control_name = in.vb_name.substr(0, bar);
  std::string event = in.vb_name.substr(bar + 1);
  std::vector<const Control*> members;
  bool is_form = false;
  std::string lower = Lower(control_name);
  if (lower == "form" || lower == "mdiform") {
    if (!IsFormClass(in.model->form.class_name)) return std::nullopt;
    is_form = true;
    members.push_back(&in.model->form);
  } else {
    FindMembers(in.model->form, control_name, &members);
  }
  if (members.empty()) return std::nullopt;
  std::optional<forms::EventMapping> mapping =
      forms::MapVbEvent(*members[0], event);
  if (!mapping) {
    *warning = "the event " + event + " of " + control_name +
               " has no counterpart: " + in.vb_name + " is not bound";
    return std::nullopt;
  }
  bool is_array = !is_form && (members.size() > 1 || members[0]->index);
  EventShape shape = ShapeOf(mapping->kind);
  std::vector<std::string> inputs = shape.inputs;
  // The member's Index is in its Tag (the form file writes it there).
  if (is_array) inputs.insert(inputs.begin(), "(Sender as TComponent).Tag");
  if (inputs.size() != in.params.size()) {
    *warning = in.vb_name + " has " + std::to_string(in.params.size()) +
               " parameters where VB's " + event + " event has " +
               std::to_string(inputs.size()) + ": it is not bound";
    return std::nullopt;
  }
  FormHandler h;
  std::string component = is_form ? "Form" : members[0]->name;
  h.method = forms::HandlerMethodName(component, mapping->pascal_event);
  std::string params(forms::HandlerParameters(mapping->kind));
  h.declaration = "procedure " + h.method + params + ";";
  h.bindings.push_back({is_form ? "Form" : members[0]->name,
                        std::string(mapping->pascal_event), h.method});
  std::string& b = h.body;
  b += "procedure " + in.form_class + "." + h.method + params + ";\n";
  if (!in.params.empty()) {
    b += "var\n";
    for (size_t i = 0; i < in.params.size(); ++i)
      b += "  P" + std::to_string(i + 1) + ": " + in.params[i].pascal_type +
           ";\n";
  }
  b += "begin\n";
  if (!in.prologue.empty()) b += "  " + in.prologue + "\n";
  std::string args;
  for (size_t i = 0; i < inputs.size(); ++i) {
    std::string temp = "P" + std::to_string(i + 1);
    b += "  " + temp + " := " + inputs[i] + ";\n";
    if (i) args += ", ";
    args += temp;
  }
  b += "  " + in.pascal_name + (args.empty() ? "" : "(" + args + ")") + ";\n";
  size_t offset = is_array ? 1 : 0;
  for (const std::string& back : shape.write_back)
    b += "  " + Replace(back, "%1", "P" + std::to_string(1 + offset)) + ";\n";
  b += "end;\n";
  return h;
}

std::string FillMember(std::string_view templ, std::string_view control,
                       std::string_view value, std::string_view args) {
  // One pass: the control, value and argument texts may hold a '%' of
  // their own (in a string literal).
  std::string out;
  for (size_t i = 0; i < templ.size(); ++i) {
    if (templ[i] == '%' && i + 1 < templ.size()) {
      char k = templ[i + 1];
      if (k == 'c' || k == 'v' || k == 'a') {
        out += k == 'c' ? control : k == 'v' ? value : args;
        ++i;
        continue;
      }
    }
    out += templ[i];
  }
  return out;
}

std::string_view DefaultMember(std::string_view vb_class) {
  std::string lower = Lower(vb_class);
  if (lower == "textbox" || lower == "combobox") return "Text";
  if (lower == "label" || lower == "frame" || lower == "commandbutton" ||
      lower == "menu")
    return "Caption";
  if (lower == "checkbox" || lower == "optionbutton" || lower == "hscrollbar" ||
      lower == "vscrollbar")
    return "Value";
  if (lower == "listbox") return "Text";
  if (lower == "timer") return "Enabled";
  return "";
}

std::optional<ControlMember> MapControlMember(std::string_view vb_class,
                                              std::string_view pascal_class,
                                              std::string_view member) {
  (void)vb_class;
  (void)pascal_class;
  (void)member;
  return std::nullopt;
}

}  // namespace quorlan::pascal
