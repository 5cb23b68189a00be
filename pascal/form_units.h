// The parts of a form unit that do not depend on translating statements:
// the form's controls as the symbol table keeps them, the event methods
// that call the translated VB event procedures, and how the members of the
// mapped controls are written in Pascal.
#ifndef QUORLAN_PASCAL_FORM_UNITS_H_
#define QUORLAN_PASCAL_FORM_UNITS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form_model.h"
#include "forms/lcl_form_writer.h"
#include "pascal/symbols.h"

namespace quorlan::pascal {

/// The controls of a form description, one entry per control or control
/// array, for the symbol table (`name` is the form's VB_Name).
FormInfo FormInfoOf(const forms::FormModel& model, std::string_view name);

/// One parameter of a translated VB event procedure, as the method that
/// calls it must declare its temporary.
struct HandlerParam {
  std::string name;         // VB name, for messages
  std::string pascal_type;  // SmallInt, Single, Variant
};

/// A VB event procedure (Control_Event) bound to an LCL/VCL event.
struct FormHandler {
  std::string method;       // Command1Click
  std::string declaration;  // the line in the class: "procedure ...;"
  std::string body;         // the method, header to `end;`
  std::vector<forms::EventBinding> bindings;
};

struct FormHandlerInput {
  const forms::FormModel* model = nullptr;
  std::string form_class;   // TfrmMain
  std::string form_var;     // frmMain
  std::string vb_name;      // the VB procedure: Command1_Click
  std::string pascal_name;  // its translated name
  std::vector<HandlerParam> params;
  /// Written first in the method (FormCreate sets the form variable).
  std::string prologue;
};

/// The method for a VB event procedure. nullopt when the procedure is not
/// an event of the form or of one of its controls; then `*warning` is set
/// when the name looks like one whose parameters or event do not fit.
std::optional<FormHandler> MakeFormHandler(const FormHandlerInput& input,
                                           std::string* warning);

/// How a member of a control (or of the form) reads and writes in Pascal.
/// `read` and `write` are templates: %c is the control's Pascal text, %v
/// the value (for write), %a the arguments, %A the arguments after a
/// comma ("" when there are none).
struct ControlMember {
  std::string read;   // "" when the member cannot be read
  std::string write;  // "" when it cannot be written
  vb6::VbType type = vb6::VbType::kVariant;  // of the value
  bool is_method = false;                    // a statement (AddItem, SetFocus)
  int min_args = 0;
  int max_args = 0;
  std::vector<vb6::VbType> arg_types;  // one per argument
  /// For an object member (a library control's ListItems): the VB class
  /// of what it gives, so that code on it is late-bound.
  std::string object_class;
};

/// The member `member` of a control whose VB class is `vb_class` and
/// Pascal class `pascal_class` ("Form" / "TForm" for the form itself).
/// nullopt when it is not mapped.
std::optional<ControlMember> MapControlMember(std::string_view vb_class,
                                              std::string_view pascal_class,
                                              std::string_view member);

/// The Pascal class a variable or parameter declared As a VB control class
/// gets (As TextBox -> TCustomEdit, As Control -> TControl); "" for other
/// type names.
std::string_view ControlTypeClass(std::string_view vb_type);

/// The property a control name alone stands for (Text1 = Text1.Text,
/// Label1 = Label1.Caption); "" for a class without one.
std::string_view DefaultMember(std::string_view vb_class);

/// True when `name` is one of VB's constants of forms, controls, the mouse
/// or the keys (vbChecked, vbModal, vbKeyReturn...) that VBForms declares;
/// `*pascal` is then its name there.
bool FindFormConstant(std::string_view name, std::string* pascal);

/// `templ` with %c, %v, %a and %A replaced.
std::string FillMember(std::string_view templ, std::string_view control,
                       std::string_view value, std::string_view args = "");

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_FORM_UNITS_H_
