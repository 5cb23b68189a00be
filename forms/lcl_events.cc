#include "forms/lcl_events.h"

#include <string>

#include "base/text.h"
#include "forms/common_controls.h"
#include "forms/lcl_form_writer.h"

namespace quorlan::forms {
namespace {

// Groups of VB events a class has, as bits.
enum Group : unsigned {
  kClick = 1,      // Click -> OnClick
  kDblClick = 2,   // DblClick -> OnDblClick
  kFocus = 4,      // GotFocus -> OnEnter, LostFocus -> OnExit
  kKeys = 8,       // KeyDown, KeyPress, KeyUp
  kMouseAll = 16,  // MouseDown, MouseMove, MouseUp
  kChange = 32,    // Change -> OnChange
  kResize = 64,    // Resize -> OnResize
  kPaint = 128,    // Paint -> OnPaint
};

struct ClassEvents {
  std::string_view pascal_class;
  unsigned groups;
};

constexpr ClassEvents kClasses[] = {
    {"TButton", kClick | kFocus | kKeys | kMouseAll},
    {"TEdit", kChange | kClick | kDblClick | kFocus | kKeys | kMouseAll},
    {"TMemo", kChange | kClick | kDblClick | kFocus | kKeys | kMouseAll},
    {"TCheckBox", kClick | kFocus | kKeys | kMouseAll},
    {"TRadioButton", kClick | kDblClick | kFocus | kKeys | kMouseAll},
    {"TListBox", kClick | kDblClick | kFocus | kKeys | kMouseAll},
    {"TComboBox", kChange | kDblClick | kFocus | kKeys},  // Click: below
    {"TScrollBar", kChange | kFocus | kKeys},             // Scroll: below
    {"TGroupBox", kClick | kDblClick | kMouseAll},
    {"TPanel", kClick | kDblClick | kMouseAll | kResize},
    {"TVBPictureBox",
     kClick | kDblClick | kFocus | kKeys | kMouseAll | kResize | kPaint},
    {"TLabel", kClick | kDblClick | kMouseAll},
    {"TImage", kClick | kDblClick | kMouseAll},
    {"TMenuItem", kClick},
};

struct GroupEvent {
  unsigned group;
  std::string_view vb;
  EventMapping mapping;
};

constexpr GroupEvent kGroupEvents[] = {
    {kClick, "Click", {"OnClick", HandlerKind::kNotify}},
    {kDblClick, "DblClick", {"OnDblClick", HandlerKind::kNotify}},
    // VB's focus events are the LCL's and VCL's OnEnter and OnExit.
    {kFocus, "GotFocus", {"OnEnter", HandlerKind::kNotify}},
    {kFocus, "LostFocus", {"OnExit", HandlerKind::kNotify}},
    {kKeys, "KeyDown", {"OnKeyDown", HandlerKind::kKey}},
    {kKeys, "KeyUp", {"OnKeyUp", HandlerKind::kKey}},
    {kKeys, "KeyPress", {"OnKeyPress", HandlerKind::kKeyPress}},
    {kMouseAll, "MouseDown", {"OnMouseDown", HandlerKind::kMouse}},
    {kMouseAll, "MouseUp", {"OnMouseUp", HandlerKind::kMouse}},
    {kMouseAll, "MouseMove", {"OnMouseMove", HandlerKind::kMouseMove}},
    {kChange, "Change", {"OnChange", HandlerKind::kNotify}},
    {kResize, "Resize", {"OnResize", HandlerKind::kNotify}},
    {kPaint, "Paint", {"OnPaint", HandlerKind::kNotify}},
};

struct FormEvent {
  std::string_view vb;
  EventMapping mapping;
};

constexpr FormEvent kFormEvents[] = {
    {"Load", {"OnCreate", HandlerKind::kNotify}},
    // Unload's Cancel = True keeps the form: CloseAction := caNone.
    {"Unload", {"OnClose", HandlerKind::kClose}},
    {"QueryUnload", {"OnCloseQuery", HandlerKind::kCloseQuery}},
    {"Terminate", {"OnDestroy", HandlerKind::kNotify}},
    {"Activate", {"OnActivate", HandlerKind::kNotify}},
    {"Deactivate", {"OnDeactivate", HandlerKind::kNotify}},
    {"Resize", {"OnResize", HandlerKind::kNotify}},
    {"Paint", {"OnPaint", HandlerKind::kNotify}},
    {"Click", {"OnClick", HandlerKind::kNotify}},
    {"DblClick", {"OnDblClick", HandlerKind::kNotify}},
    {"KeyDown", {"OnKeyDown", HandlerKind::kKey}},
    {"KeyUp", {"OnKeyUp", HandlerKind::kKey}},
    {"KeyPress", {"OnKeyPress", HandlerKind::kKeyPress}},
    {"MouseDown", {"OnMouseDown", HandlerKind::kMouse}},
    {"MouseUp", {"OnMouseUp", HandlerKind::kMouse}},
    {"MouseMove", {"OnMouseMove", HandlerKind::kMouseMove}},
};

}  // namespace

std::optional<EventMapping> MapVbEvent(const Control& control,
                                       std::string_view vb_event) {
  if (EqualsIgnoringAsciiCase(control.class_name, "Form") ||
      EqualsIgnoringAsciiCase(control.class_name, "MDIForm")) {
    for (const FormEvent& e : kFormEvents) {
      if (EqualsIgnoringAsciiCase(e.vb, vb_event)) return e.mapping;
    }
    return std::nullopt;
  }
  if (FindCommonControl(control) != nullptr)
    return MapCommonControlEvent(control, vb_event);
  std::string_view cls = PascalControlClass(control, FormDialect::kLazarus);
  if (cls == "TTimer") {
    if (EqualsIgnoringAsciiCase(vb_event, "Timer")) {
      return EventMapping{"OnTimer", HandlerKind::kNotify};
    }
    return std::nullopt;
  }
  if (cls == "TComboBox") {
    // A ComboBox's Click is VB's "an item was chosen".
    if (EqualsIgnoringAsciiCase(vb_event, "Click")) {
      return EventMapping{"OnSelect", HandlerKind::kNotify};
    }
    if (EqualsIgnoringAsciiCase(vb_event, "DropDown")) {
      return EventMapping{"OnDropDown", HandlerKind::kNotify};
    }
  }
  if (cls == "TScrollBar" && EqualsIgnoringAsciiCase(vb_event, "Scroll")) {
    return EventMapping{"OnScroll", HandlerKind::kScroll};
  }
  // A VB class written as a TPanel only for want of a counterpart keeps
  // no events; a PictureBox holding controls keeps its own.
  if (cls == "TPanel" &&
      !(EqualsIgnoringAsciiCase(control.library, "VB") &&
        EqualsIgnoringAsciiCase(control.class_name, "PictureBox"))) {
    return std::nullopt;
  }
  for (const ClassEvents& c : kClasses) {
    if (c.pascal_class != cls) continue;
    for (const GroupEvent& e : kGroupEvents) {
      if ((c.groups & e.group) != 0 &&
          EqualsIgnoringAsciiCase(e.vb, vb_event)) {
        return e.mapping;
      }
    }
  }
  return std::nullopt;
}

std::string_view HandlerParameters(HandlerKind kind) {
  switch (kind) {
    case HandlerKind::kNotify:
      return "(Sender: TObject)";
    case HandlerKind::kKeyPress:
      return "(Sender: TObject; var Key: {$IFDEF FPC}AnsiChar{$ELSE}Char"
             "{$ENDIF})";
    case HandlerKind::kKey:
      return "(Sender: TObject; var Key: Word; Shift: TShiftState)";
    case HandlerKind::kMouse:
      return "(Sender: TObject; Button: TMouseButton; Shift: TShiftState; "
             "X, Y: Integer)";
    case HandlerKind::kMouseMove:
      return "(Sender: TObject; Shift: TShiftState; X, Y: Integer)";
    case HandlerKind::kCloseQuery:
      return "(Sender: TObject; var CanClose: Boolean)";
    case HandlerKind::kClose:
      return "(Sender: TObject; var CloseAction: TCloseAction)";
    case HandlerKind::kScroll:
      return "(Sender: TObject; ScrollCode: TScrollCode; "
             "var ScrollPos: Integer)";
    case HandlerKind::kUpDown:
      return "(Sender: TObject; Button: TUDBtnType)";
    case HandlerKind::kColumnClick:
      return "(Sender: TObject; Column: TListColumn)";
    case HandlerKind::kSocketCount:
      return "(Sender: TObject; Value: LongInt)";
    case HandlerKind::kSocketProgress:
      return "(Sender: TObject; Sent, Remaining: LongInt)";
    case HandlerKind::kSocketError:
      return "(Sender: TObject; Number: SmallInt; var Description: string; "
             "Scode: LongInt; const Source, HelpFile: string; "
             "HelpContext: LongInt; var CancelDisplay: WordBool)";
  }
  return "(Sender: TObject)";
}

std::string HandlerMethodName(std::string_view component,
                              std::string_view pascal_event) {
  if (pascal_event.size() > 2 &&
      EqualsIgnoringAsciiCase(pascal_event.substr(0, 2), "On")) {
    pascal_event.remove_prefix(2);
  }
  return std::string(component) + std::string(pascal_event);
}

}  // namespace quorlan::forms
