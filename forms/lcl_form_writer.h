// Writes a form file for Lazarus (.lfm) or Delphi (.dfm) from a VB form
// read by ReadFormDescription: the form object, one object per control with
// its mapped LCL/VCL class, positions in pixels, and the event bindings.
#ifndef QUORLAN_FORMS_LCL_FORM_WRITER_H_
#define QUORLAN_FORMS_LCL_FORM_WRITER_H_

#include <string>
#include <string_view>
#include <vector>

#include "forms/form_model.h"

namespace quorlan::forms {

/// Which compiler reads the form file: Lazarus's LCL or Delphi's VCL.
enum class FormDialect { kLazarus, kDelphi };

/// `OnClick = Command1Click` in the object of `control`. `control` is a VB
/// control name (all members of a control array), a component name
/// (Command1_2: one member), or the form's name or "Form" for the form.
struct EventBinding {
  std::string control;
  std::string event;   // the LCL/VCL event property: "OnClick", "OnTimer"
  std::string method;  // the form class's method: "Command1Click"
};

struct FormWriterOptions {
  FormDialect dialect = FormDialect::kLazarus;
  std::vector<EventBinding> events;
  /// The code page of the VB strings (captions, texts), an iconv name.
  std::string code_page = "WINDOWS-1252";
  /// The bytes of the form's .frx file, when the caller has them: pictures,
  /// icons, list items and long texts are then read from it (see
  /// forms/frx_properties.h); without them each is named in a warning.
  std::string_view frx;
};

/// A form file's text and what could not be carried over.
struct FormFile {
  std::string text;
  std::vector<Diagnostic> diagnostics;  // warnings, with the VB line
};

/// One component of the written form: the field the form class declares.
struct FormComponent {
  std::string name;          // Command1, Option1_2, MainMenu1
  std::string pascal_class;  // TButton
  const Control* control;    // nullptr for the TMainMenu made for menus
};

/// Writes the .lfm or .dfm text of `model`. Never fails: what has no
/// counterpart is written as the nearest class or skipped, each with a
/// warning.
FormFile WriteFormFile(const FormModel& model,
                       const FormWriterOptions& options);

/// A form in both dialects, and the faults met writing it (the same in
/// both: those of the .lfm). `options.dialect` is not read.
struct FormFilePair {
  std::string lfm;
  std::string dfm;
  std::vector<Diagnostic> diagnostics;
};
FormFilePair WriteFormFiles(const FormModel& model,
                            FormWriterOptions options);

/// The components `WriteFormFile` writes, in its order, each once: the
/// published fields of the form class.
std::vector<FormComponent> FormComponents(const FormModel& model,
                                          FormDialect dialect);

/// The Pascal class of a VB control ("TButton"); "" for a control that is
/// not written (a diagonal Line). Unknown classes give "TPanel".
std::string_view PascalControlClass(const Control& control,
                                    FormDialect dialect);

/// The units that declare the classes of the form's components (StdCtrls,
/// ExtCtrls, Menus), in that order, for the form unit's uses clause.
std::vector<std::string> FormControlUnits(const FormModel& model,
                                          FormDialect dialect);

/// The LCL/VCL colour for a VB colour number: a system colour
/// (&H8000000F& -> "clBtnFace"), or "$00BBGGRR" for an RGB value; "" when
/// the number is neither.
std::string PascalColor(int64_t vb_color);

/// The pixels for a VB length in twips at 96 dots an inch (15 twips a
/// pixel), rounded to the nearest.
int TwipsToPixels(double twips);

}  // namespace quorlan::forms

#endif  // QUORLAN_FORMS_LCL_FORM_WRITER_H_
