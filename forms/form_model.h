// A VB form description (the text of a .frm before its code) read into a
// tree: the form, its properties and its controls, nested as VB nests them.
#ifndef QUORLAN_FORMS_FORM_MODEL_H_
#define QUORLAN_FORMS_FORM_MODEL_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorlan::forms {

enum class Severity { kError, kWarning, kNote };

/// A message about the description, with its 1-based line (0 when it is
/// about the whole text).
struct Diagnostic {
  int line = 0;
  Severity severity = Severity::kError;
  std::string text;
};

/// The value on the right of `Name = value`, classified.
struct PropertyValue {
  enum class Kind {
    kString,        // "Hello": `text` holds the contents, "" undone
    kNumber,        // 3195, -1, 8.25, &H8000000F&: `number` (and `integer`)
    kFrxReference,  // "frmMain.frx":0000: `text` is the file, `frx_offset`
    kOther,         // anything else (^S, {GUID}...): `text` as written
  };
  Kind kind = Kind::kOther;
  std::string text;
  double number = 0;
  /// The value as VB holds it when the number is whole: &H...& is a Long
  /// (so &H8000000F& is negative, like -2147483633 written in decimal),
  /// &H... without the & is an Integer when it fits 16 bits.
  std::optional<int64_t> integer;
  uint32_t frx_offset = 0;
  /// A reference written `$"frmMain.frx":0010`: a text with a 4-byte
  /// length (a long Caption, a ToolTipText), not one of 1 or 2 bytes.
  bool frx_long = false;
};

/// One `Name = value` line. Inside `BeginProperty Font ... EndProperty`
/// the name is dotted: "Font.Name", "ColumnHeader(1).Text".
struct Property {
  std::string name;
  PropertyValue value;
  int line = 0;
};

/// A `Begin Library.Class Name ... End` block: the form itself or a control.
struct Control {
  std::string library;     // "VB", "MSComctlLib"
  std::string class_name;  // "Form", "CommandButton", "Menu"
  std::string name;
  std::optional<int> index;  // the Index property of a control array member
  std::vector<Property> properties;  // in their order, Index included
  std::vector<Control> children;     // in their order (z-order, bottom first)
  int line = 0;
  /// An instance of one of the project's user controls: the Pascal class
  /// its unit declares ("TUCEdit"), set by the translator; "" otherwise.
  std::string user_control_class;

  /// The property named `name` (letter case ignored); nullptr when absent.
  const Property* Find(std::string_view name) const;
  /// Its whole number, or `fallback` when absent or not a whole number.
  int64_t Integer(std::string_view name, int64_t fallback) const;
  /// Its number, or `fallback` when absent or not a number.
  double Number(std::string_view name, double fallback) const;
  /// True when the property is present and a number other than 0 (VB's
  /// True is -1, but any non-zero Boolean counts as True).
  bool Flag(std::string_view name, bool fallback) const;
};

/// The whole description.
struct FormModel {
  std::string version;               // "5.00" from `VERSION 5.00`
  std::vector<std::string> objects;  // the text after `Object =`, as written
  Control form;                      // class "Form", "MDIForm", "UserControl"
  /// The line after the form's `End`: where the Attribute lines and the
  /// code begin; 0 when the form block never closed.
  int code_line = 0;
};

struct FormReadOptions {
  /// Blocks nested deeper than this are reported and skipped (keeps the
  /// tree, and the recursion that walks it, bounded on hostile input).
  int max_depth = 64;
};

struct FormReadResult {
  FormModel model;
  std::vector<Diagnostic> diagnostics;
  /// False when an error was found; `model` then holds what could be read.
  bool ok = true;
};

/// Reads a form description from a .frm's text (the whole file may be
/// passed: reading stops at the End of the first top-level Begin block).
/// Never throws on bad input: unreadable lines are reported with their
/// line number and skipped, unclosed blocks are closed at the end.
FormReadResult ReadFormDescription(std::string_view text,
                                   const FormReadOptions& options = {});

/// Classifies the text right of `=` (a trailing 'comment is dropped).
/// Returns nullopt when a string is not closed.
std::optional<PropertyValue> ParsePropertyValue(std::string_view text);

/// The component name a control gets in a Delphi/Lazarus form: its VB name,
/// or Name_Index for a member of a control array (Pascal names must be
/// unique; the Index is kept in Tag).
std::string ComponentName(const Control& control);

}  // namespace quorlan::forms

#endif  // QUORLAN_FORMS_FORM_MODEL_H_
