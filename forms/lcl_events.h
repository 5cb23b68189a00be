// VB event procedures of forms and controls as LCL/VCL event properties:
// which property a VB event becomes, the handler's parameter list, and the
// method's name, for the form unit and the form file to agree on.
#ifndef QUORLAN_FORMS_LCL_EVENTS_H_
#define QUORLAN_FORMS_LCL_EVENTS_H_

#include <optional>
#include <string>
#include <string_view>

#include "forms/form_model.h"

namespace quorlan::forms {

/// The shape of a handler's parameters, as both libraries declare it.
enum class HandlerKind {
  kNotify,      // (Sender: TObject)
  kKeyPress,    // (Sender: TObject; var Key: Char)
  kKey,         // (Sender: TObject; var Key: Word; Shift: TShiftState)
  kMouse,       // (Sender: TObject; Button: TMouseButton; Shift: ...; X, Y)
  kMouseMove,   // (Sender: TObject; Shift: TShiftState; X, Y: Integer)
  kCloseQuery,  // (Sender: TObject; var CanClose: Boolean)
  kClose,       // (Sender: TObject; var CloseAction: TCloseAction)
  kScroll,      // (Sender: TObject; ScrollCode: TScrollCode; var ScrollPos)
  kUpDown,      // (Sender: TObject; Button: TUDBtnType)
  kColumnClick,  // (Sender: TObject; Column: TListColumn)
  kSocketCount,  // (Sender: TObject; Value: LongInt): a Winsock's count
  kSocketProgress,  // (Sender: TObject; Sent, Remaining: LongInt)
  kSocketError,  // (Sender: TObject; Number: SmallInt; var Description...)
};

struct EventMapping {
  std::string_view pascal_event;  // "OnClick"
  HandlerKind kind;
  /// For an event whose VB procedure takes the item it is about
  /// (NodeClick's Node): the Pascal text that gives it, after Sender's.
  std::string_view argument = "";
};

/// The event property that VB's `vb_event` of `control` becomes ("Click"
/// of a CommandButton -> OnClick; "Load" of the form -> OnCreate; "Click"
/// of a ComboBox -> OnSelect; "GotFocus" -> OnEnter); nullopt when the
/// mapped class has no such event (or VB's control has none).
std::optional<EventMapping> MapVbEvent(const Control& control,
                                       std::string_view vb_event);

/// The parameter list of a handler, with its parentheses. One text for
/// both compilers: the LCL's OnKeyPress passes an AnsiChar (its units are
/// not compiled with Unicode strings), Delphi's a Char.
std::string_view HandlerParameters(HandlerKind kind);

/// The method name Delphi's designer would give: the component's name (or
/// "Form" for the form) and the event without "On": Command1Click,
/// FormCreate, txtName_2KeyPress.
std::string HandlerMethodName(std::string_view component,
                              std::string_view pascal_event);

}  // namespace quorlan::forms

#endif  // QUORLAN_FORMS_LCL_EVENTS_H_
