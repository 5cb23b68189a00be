#include "pascal/form_units.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>

#include "base/text.h"
#include "forms/lcl_events.h"
#include "pascal/common_controls.h"
#include "pascal/drawing_members.h"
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
      auto [it, added] =
          info->by_lower.emplace(Lower(c.name), info->controls.size());
      if (added) {
        info->controls.push_back(
            {c.name, c.class_name, std::string(cls), c.index.has_value()});
      } else {
        // Members of one array may differ (a multi-line TextBox among
        // single-line ones): code then sees their common ancestor.
        FormControlInfo& found = info->controls[it->second];
        found.is_array = true;
        if (found.pascal_class != cls) found.pascal_class = "TControl";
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
    case HandlerKind::kUpDown:
    case HandlerKind::kColumnClick:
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
      // Form_QueryUnload(Cancel, UnloadMode): vbFormCode when an Unload
      // statement closes the form, vbFormControlMenu when the user does.
      s.inputs = {"0", "VBUnloadMode(Self)"};
      s.write_back = {"CanClose := %1 = 0"};
      break;
    case HandlerKind::kSocketCount:
      s.inputs = {"Value"};
      break;
    case HandlerKind::kSocketProgress:
      s.inputs = {"Sent", "Remaining"};
      break;
    case HandlerKind::kSocketError:
      // Description and CancelDisplay are ByRef in VB's Error event.
      s.inputs = {"Number", "Description", "Scode", "Source", "HelpFile",
                  "HelpContext", "CancelDisplay"};
      s.write_back = {"Description := %2", "CancelDisplay := %7"};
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
  // The member's Index is in its Tag (the form file writes it there; see
  // "Control arrays" in form_controls.cc).
  if (is_array) inputs.insert(inputs.begin(), "(Sender as TComponent).Tag");
  // NodeClick's Node, ItemClick's Item: what the event is about.
  if (!mapping->argument.empty()) inputs.emplace_back(mapping->argument);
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
  for (std::string back : shape.write_back) {
    // %N is the temporary of the event's Nth parameter.
    for (size_t k = 1; k <= 9; ++k) {
      std::string mark = "%" + std::to_string(k);
      if (back.find(mark) == std::string::npos) continue;
      std::string temp = "P" + std::to_string(k + offset);
      // A Variant parameter (KeyAscii without As) is made a number first.
      if (k == 1 && in.params[offset].pascal_type == "Variant")
        temp = "VBCInt(" + temp + ")";
      back = Replace(back, mark, temp);
    }
    b += "  " + back + ";\n";
  }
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
      if (k == 'A') {
        if (!args.empty()) {
          out += ", ";
          out += args;
        }
        ++i;
        continue;
      }
    }
    out += templ[i];
  }
  return out;
}

std::string_view ControlTypeClass(std::string_view vb_type) {
  // Classes every member of the VB class can be: a TextBox may be a TEdit
  // or a TMemo; a PictureBox is always VBForms' TVBPictureBox.
  struct Entry {
    std::string_view vb;
    std::string_view pascal;
  };
  static constexpr Entry kTypes[] = {
      {"textbox", "TCustomEdit"},
      {"label", "TLabel"},
      {"commandbutton", "TButton"},
      {"checkbox", "TCheckBox"},
      {"optionbutton", "TRadioButton"},
      {"frame", "TGroupBox"},
      {"listbox", "TListBox"},
      {"combobox", "TComboBox"},
      {"timer", "TTimer"},
      {"hscrollbar", "TScrollBar"},
      {"vscrollbar", "TScrollBar"},
      {"image", "TImage"},
      {"shape", "TShape"},
      {"picturebox", "TVBPictureBox"},
      {"menu", "TMenuItem"},
      {"control", "TControl"},
      {"form", "TForm"},
  };
  if (vb_type.size() < 4 || vb_type.size() > 13) return "";
  std::string lower = Lower(vb_type);
  if (lower.starts_with("vb.")) lower = lower.substr(3);
  for (const Entry& e : kTypes) {
    if (e.vb == lower) return e.pascal;
  }
  return "";
}

std::string_view DefaultMember(std::string_view vb_class) {
  // Each VB class's default property; a control name alone stands for it.
  std::string lower = Lower(vb_class);
  if (lower == "textbox" || lower == "combobox" || lower == "listbox")
    return "Text";
  if (lower == "label" || lower == "frame") return "Caption";
  if (lower == "checkbox" || lower == "optionbutton" || lower == "hscrollbar" ||
      lower == "vscrollbar")
    return "Value";
  if (lower == "timer") return "Enabled";
  return CommonControlDefaultMember(vb_class);
}

namespace {

// What a row applies to: the VB classes as bits.
enum ClassBit : unsigned {
  kForm = 1,
  kTextBox = 2,
  kLabel = 4,
  kButton = 8,
  kCheckBox = 16,
  kOption = 32,
  kFrame = 64,
  kListBox = 128,
  kComboBox = 256,
  kTimer = 512,
  kScrollBar = 1024,
  kPicture = 2048,  // PictureBox, Image, Shape
  kMenu = 4096,
  kOther = 8192,  // written as a TPanel
};

constexpr unsigned kVisual = ~(unsigned{kTimer} | kMenu);
constexpr unsigned kWithText = kTextBox | kComboBox;
constexpr unsigned kWithCaption =
    kForm | kLabel | kButton | kCheckBox | kOption | kFrame | kMenu;

unsigned ClassBitOf(std::string_view vb_class) {
  struct Entry {
    std::string_view name;
    unsigned bit;
  };
  static constexpr Entry kClasses[] = {
      {"form", kForm},
      {"mdiform", kForm},
      {"textbox", kTextBox},
      {"label", kLabel},
      {"commandbutton", kButton},
      {"checkbox", kCheckBox},
      {"optionbutton", kOption},
      {"frame", kFrame},
      {"listbox", kListBox},
      {"combobox", kComboBox},
      {"timer", kTimer},
      {"hscrollbar", kScrollBar},
      {"vscrollbar", kScrollBar},
      {"picturebox", kPicture},
      {"image", kPicture},
      {"shape", kPicture},
      {"menu", kMenu},
  };
  std::string lower = Lower(vb_class);
  for (const Entry& e : kClasses) {
    if (e.name == lower) return e.bit;
  }
  return kOther;
}

struct MemberRow {
  std::string_view name;  // lower case; Font members dotted ("font.bold")
  unsigned classes;
  std::string_view read;
  std::string_view write;
  VbType type;
  bool is_method = false;
  int min_args = 0;
  int max_args = 0;
  std::array<VbType, 4> arg_types = {};
};

constexpr VbType kB = VbType::kBoolean;
constexpr VbType kI = VbType::kInteger;
constexpr VbType kL = VbType::kLong;
constexpr VbType kS = VbType::kString;
constexpr VbType kF = VbType::kSingle;
constexpr VbType kD = VbType::kDouble;
constexpr VbType kN = VbType::kNone;
constexpr VbType kV = VbType::kVariant;

// One row a member. Left/Top/Width/Height go through VBForms, which turns
// VB's twips (or the form's ScaleMode) into the library's pixels.
constexpr MemberRow kMembers[] = {
    // clang-format off
    {"caption", kWithCaption, "%c.Caption", "%c.Caption := %v", kS},
    {"text", kWithText, "%c.Text", "%c.Text := %v", kS},
    {"text", kListBox, "VBListText(%c)", "", kS},
    {"enabled", ~0u, "%c.Enabled", "%c.Enabled := %v", kB},
    {"visible", kVisual | kMenu, "%c.Visible", "%c.Visible := %v", kB},
    {"left", kVisual, "VBGetLeft(%c)", "VBSetLeft(%c, %v)", kF},
    {"top", kVisual, "VBGetTop(%c)", "VBSetTop(%c, %v)", kF},
    {"width", kVisual, "VBGetWidth(%c)", "VBSetWidth(%c, %v)", kF},
    {"height", kVisual, "VBGetHeight(%c)", "VBSetHeight(%c, %v)", kF},
    {"scalewidth", kForm | kPicture, "VBScaleWidth(%c)", "", kF},
    {"scaleheight", kForm | kPicture, "VBScaleHeight(%c)", "", kF},
    {"scalemode", kForm, "VBScaleMode(%c)", "VBSetScaleMode(%c, %v)", kI},
    // Color and Font are protected in TControl (the VCL publishes them
    // only for some classes): VBForms reaches them for every control.
    {"backcolor", kVisual, "VBBackColor(%c)", "VBSetBackColor(%c, %v)", kL},
    {"forecolor", kVisual, "VBForeColor(%c)", "VBSetForeColor(%c, %v)", kL},
    {"font.name", kVisual, "VBFontOf(%c).Name", "VBFontOf(%c).Name := %v", kS},
    {"fontname", kVisual, "VBFontOf(%c).Name", "VBFontOf(%c).Name := %v", kS},
    {"font.size", kVisual, "VBFontOf(%c).Size", "VBFontOf(%c).Size := %v", kI},
    {"fontsize", kVisual, "VBFontOf(%c).Size", "VBFontOf(%c).Size := %v", kI},
    {"font.bold", kVisual, "VBFontStyle(VBFontOf(%c), fsBold)", "VBSetFontStyle(VBFontOf(%c), fsBold, %v)", kB},
    {"fontbold", kVisual, "VBFontStyle(VBFontOf(%c), fsBold)", "VBSetFontStyle(VBFontOf(%c), fsBold, %v)", kB},
    {"font.italic", kVisual, "VBFontStyle(VBFontOf(%c), fsItalic)", "VBSetFontStyle(VBFontOf(%c), fsItalic, %v)", kB},
    {"fontitalic", kVisual, "VBFontStyle(VBFontOf(%c), fsItalic)", "VBSetFontStyle(VBFontOf(%c), fsItalic, %v)", kB},
    {"font.underline", kVisual, "VBFontStyle(VBFontOf(%c), fsUnderline)", "VBSetFontStyle(VBFontOf(%c), fsUnderline, %v)", kB},
    {"fontunderline", kVisual, "VBFontStyle(VBFontOf(%c), fsUnderline)", "VBSetFontStyle(VBFontOf(%c), fsUnderline, %v)", kB},
    {"font.strikethrough", kVisual, "VBFontStyle(VBFontOf(%c), fsStrikeOut)", "VBSetFontStyle(VBFontOf(%c), fsStrikeOut, %v)", kB},
    {"fontstrikethru", kVisual, "VBFontStyle(VBFontOf(%c), fsStrikeOut)", "VBSetFontStyle(VBFontOf(%c), fsStrikeOut, %v)", kB},
    // CheckBox Value is 0/1/2 (vbUnchecked, vbChecked, vbGrayed); an
    // OptionButton's is a Boolean; a scroll bar's its position.
    {"value", kCheckBox, "VBCheckValue(%c)", "VBSetCheckValue(%c, %v)", kI},
    {"value", kOption, "%c.Checked", "%c.Checked := %v", kB},
    {"value", kScrollBar, "VBScrollValue(%c)", "VBSetScrollValue(%c, %v)", kI},
    // A CommandButton's Value set to True clicks it (its Click runs).
    {"value", kButton, "False", "if %v then %c.Click", kB},
    {"min", kScrollBar, "VBScrollMin(%c)", "VBSetScrollMin(%c, %v)", kI},
    {"max", kScrollBar, "VBScrollMax(%c)", "VBSetScrollMax(%c, %v)", kI},
    {"smallchange", kScrollBar, "%c.SmallChange", "%c.SmallChange := %v", kI},
    {"largechange", kScrollBar, "%c.LargeChange", "%c.LargeChange := %v", kI},
    {"checked", kMenu, "%c.Checked", "%c.Checked := %v", kB},
    {"listindex", kListBox | kComboBox, "%c.ItemIndex", "%c.ItemIndex := %v", kI},
    {"listcount", kListBox | kComboBox, "%c.Items.Count", "", kI},
    {"list", kListBox | kComboBox, "VBListItem(%c.Items, %a)", "VBSetListItem(%c.Items, %a, %v)", kS, false, 1, 1, {kI}},
    {"sorted", kListBox | kComboBox, "%c.Sorted", "", kB},
    // ItemData(i): a Long kept with each item; NewIndex: where the last
    // AddItem put its item.
    {"itemdata", kListBox | kComboBox, "VBItemData(%c.Items, %a)", "VBSetItemData(%c.Items, %a, %v)", kL, false, 1, 1, {kI}},
    {"newindex", kListBox | kComboBox, "VBNewIndex(%c.Items)", "", kI},
    {"selected", kListBox, "%c.Selected[%a]", "%c.Selected[%a] := %v", kB, false, 1, 1, {kI}},
    {"selcount", kListBox, "%c.SelCount", "", kI},
    {"topindex", kListBox, "%c.TopIndex", "%c.TopIndex := %v", kI},
    {"selstart", kWithText, "%c.SelStart", "%c.SelStart := %v", kL},
    {"sellength", kWithText, "%c.SelLength", "%c.SelLength := %v", kL},
    {"seltext", kWithText, "%c.SelText", "%c.SelText := %v", kS},
    {"maxlength", kTextBox, "%c.MaxLength", "%c.MaxLength := %v", kL},
    {"locked", kTextBox, "%c.ReadOnly", "%c.ReadOnly := %v", kB},
    {"interval", kTimer, "%c.Interval", "%c.Interval := %v", kL},
    // Labels, images and shapes are no windows: they have no TabOrder.
    {"tabindex", kVisual & ~unsigned{kForm | kLabel | kPicture}, "%c.TabOrder", "%c.TabOrder := %v", kI},
    {"tabstop", kVisual & ~unsigned{kForm | kLabel | kPicture}, "%c.TabStop", "%c.TabStop := %v", kB},
    {"mousepointer", kVisual, "VBMousePointer(%c)", "VBSetMousePointer(%c, %v)", kI},
    // VB's Tag is a String; the library's Tag holds an array member's
    // Index, so the text is kept by VBForms.
    {"tag", ~0u, "VBGetTag(%c)", "VBSetTag(%c, %v)", kS},
    {"index", ~unsigned{kForm}, "%c.Tag", "", kI},
    {"keypreview", kForm, "%c.KeyPreview", "%c.KeyPreview := %v", kB},
    {"autosize", kLabel, "%c.AutoSize", "%c.AutoSize := %v", kB},
    {"wordwrap", kLabel, "%c.WordWrap", "%c.WordWrap := %v", kB},
    // VB's 0 left, 1 right, 2 center are TAlignment's order too.
    {"alignment", kLabel | kTextBox, "Ord(%c.Alignment)", "%c.Alignment := TAlignment(%v)", kI},
    // A Picture object (VBForms' IVBPicture in a Variant); Image is the
    // picture as drawn, which is the Picture here: nothing is drawn on it.
    {"picture", kPicture, "VBGetPicture(%c)", "VBSetPicture(%c, %v)", kV},
    {"image", kPicture, "VBGetPicture(%c)", "", kV},
    // The library's handles, as the Windows API functions of VBForms
    // take them (a small number each off Windows: a Long holds it).
    {"hwnd", kVisual, "VBhWnd(%c)", "", kL},
    {"hdc", kForm | kPicture, "VBhDC(%c)", "", kL},
    {"windowstate", kForm, "Ord(%c.WindowState)", "%c.WindowState := TWindowState(%v)", kI},
    // Methods.
    {"setfocus", kVisual, "", "VBSetFocus(%c)", kN, true},
    {"refresh", kVisual, "", "%c.Refresh", kN, true},
    {"move", kVisual, "", "VBMove(%c%A)", kN, true, 1, 4, {kD, kD, kD, kD}},
    {"zorder", kVisual, "", "VBZOrder(%c%A)", kN, true, 0, 1, {kI}},
    {"additem", kListBox | kComboBox, "", "VBAddItem(%c.Items%A)", kN, true, 1, 2, {kS, kI}},
    {"removeitem", kListBox | kComboBox, "", "VBRemoveItem(%c.Items, %a)", kN, true, 1, 1, {kI}},
    {"clear", kListBox | kComboBox, "", "%c.Items.Clear", kN, true},
    {"show", kForm, "", "VBShowForm(%c%A)", kN, true, 0, 1, {kI}},
    {"hide", kForm, "", "%c.Hide", kN, true},
    {"cls", kForm | kPicture, "", "VBCls(%c)", kN, true},
    // clang-format on
};

}  // namespace

std::optional<ControlMember> MapControlMember(std::string_view vb_class,
                                              std::string_view pascal_class,
                                              std::string_view member) {
  // Forms and PictureBoxes as canvases, Shapes and Lines: their own table.
  if (std::optional<ControlMember> drawing =
          MapDrawingMember(vb_class, member))
    return drawing;
  // A user control's own members beyond its canvas are a form's.
  if (EqualsIgnoringAsciiCase(vb_class, "UserControl"))
    return MapControlMember("Form", pascal_class, member);
  // The rows of each name, found once.
  static const std::unordered_multimap<std::string_view,
                                       const MemberRow*>* const kByName = [] {
    auto* map = new std::unordered_multimap<std::string_view, const MemberRow*>;
    for (const MemberRow& row : kMembers) map->emplace(row.name, &row);
    return map;
  }();
  // The library controls' own members (pascal/common_controls.cc).
  {
    ControlMember common;
    switch (MapCommonControlMember(vb_class, member, &common)) {
      case CommonMemberLookup::kFound:
        return common;
      case CommonMemberLookup::kMissing:
        return std::nullopt;
      case CommonMemberLookup::kNotCommon:
      case CommonMemberLookup::kGeneric:
        break;
    }
  }
  unsigned bit = ClassBitOf(vb_class);
  // A PictureBox holding controls is a panel: Cls has nothing to draw on.
  bool panel = pascal_class == "TPanel";
  std::string lower = Lower(member);
  std::vector<const MemberRow*> rows;
  auto [first, last] = kByName->equal_range(lower);
  for (auto it = first; it != last; ++it) rows.push_back(it->second);
  // In the table's order (the multimap keeps no order).
  std::sort(rows.begin(), rows.end());
  for (const MemberRow* row_ptr : rows) {
    const MemberRow& row = *row_ptr;
    if ((row.classes & bit) == 0) continue;
    if (lower == "cls" && bit == kPicture && !panel) continue;
    ControlMember m;
    m.read = std::string(row.read);
    m.write = std::string(row.write);
    m.type = row.type;
    m.is_method = row.is_method;
    m.min_args = row.min_args;
    m.max_args = row.max_args;
    for (int i = 0; i < row.max_args; ++i)
      m.arg_types.push_back(row.arg_types[i]);
    return m;
  }
  return std::nullopt;
}

bool FindFormConstant(std::string_view name, std::string* pascal) {
  if (FindDrawingConstant(name, pascal)) return true;
  // VBForms declares them with VB's names (and values).
  static constexpr std::string_view kNames[] = {
      "vbTwips",          "vbPoints",
      "vbPixels",         "vbModal",
      "vbModeless",       "vbUnchecked",
      "vbChecked",        "vbGrayed",
      "vbBringToFront",   "vbSendToBack",
      "vbDefault",        "vbArrow",
      "vbCrosshair",      "vbIbeam",
      "vbSizePointer",    "vbSizeNESW",
      "vbSizeNS",         "vbSizeNWSE",
      "vbSizeWE",         "vbUpArrow",
      "vbHourglass",      "vbNoDrop",
      "vbArrowHourglass", "vbArrowQuestion",
      "vbSizeAll",        "vbLeftButton",
      "vbRightButton",    "vbMiddleButton",
      "vbShiftMask",      "vbCtrlMask",
      "vbAltMask",        "vbMinimized",
      "vbMaximized",      "vbFormControlMenu",
      "vbFormCode",       "vbAppWindows",
      "vbAppTaskManager", "vbKeyBack",
      "vbKeyTab",         "vbKeyReturn",
      "vbKeyShift",       "vbKeyControl",
      "vbKeyEscape",      "vbKeySpace",
      "vbKeyPageUp",      "vbKeyPageDown",
      "vbKeyEnd",         "vbKeyHome",
      "vbKeyLeft",        "vbKeyUp",
      "vbKeyRight",       "vbKeyDown",
      "vbKeyInsert",      "vbKeyDelete",
      "vbKey0",           "vbKey1",
      "vbKey2",           "vbKey3",
      "vbKey4",           "vbKey5",
      "vbKey6",           "vbKey7",
      "vbKey8",           "vbKey9",
      "vbKeyA",           "vbKeyB",
      "vbKeyC",           "vbKeyD",
      "vbKeyE",           "vbKeyF",
      "vbKeyG",           "vbKeyH",
      "vbKeyI",           "vbKeyJ",
      "vbKeyK",           "vbKeyL",
      "vbKeyM",           "vbKeyN",
      "vbKeyO",           "vbKeyP",
      "vbKeyQ",           "vbKeyR",
      "vbKeyS",           "vbKeyT",
      "vbKeyU",           "vbKeyV",
      "vbKeyW",           "vbKeyX",
      "vbKeyY",           "vbKeyZ",
      "vbKeyF1",          "vbKeyF2",
      "vbKeyF3",          "vbKeyF4",
      "vbKeyF5",          "vbKeyF6",
      "vbKeyF7",          "vbKeyF8",
      "vbKeyF9",          "vbKeyF10",
      "vbKeyF11",         "vbKeyF12"};
  // Every name of a form's code is looked up here: a hash, made once.
  static const std::unordered_map<std::string, std::string_view>* const
      kByLower = [] {
        auto* map = new std::unordered_map<std::string, std::string_view>;
        for (std::string_view n : kNames) map->emplace(Lower(n), n);
        return map;
      }();
  if (FindCommonControlConstant(name, pascal)) return true;
  if (name.size() < 3 || (name[0] != 'v' && name[0] != 'V')) return false;
  auto it = kByLower->find(Lower(name));
  if (it == kByLower->end()) return false;
  *pascal = std::string(it->second);
  return true;
}

}  // namespace quorlan::pascal
