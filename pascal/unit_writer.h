// The writer of one Pascal unit, private to pascal/: a translated
// expression (Value), Pascal's operator levels, the state of the procedure
// being written and the UnitWriter class. Its members are spread over
// files named after what they write:
//   unit_writer.cc              the unit's sections, comments, VB's types
//   declarations.cc             module declarations, locals, procedures
//   expressions.cc              expressions and conversions
//   calls.cc                    calls of procedures and built-ins
//   statements.cc               the statement dispatcher, simple statements
//   control_flow.cc             If, Select Case, loops, With, Exit
//   error_handling.cc           On Error, Resume, GoTo, GoSub, Erl
//   file_statements.cc          Open, Close, Get, Put, Print #, Input #...
//   conditional_compilation.cc  #If kept as {$IF}
//   form_controls.cc            form units, controls, control arrays
//   drawing_methods.cc          Line, Circle, PSet, Scale on canvases
//   classes.cc                  class modules, objects, late binding
//   addresses.cc                VarPtr, CopyMemory, byte arrays, records
// The records, enums and constants every unit sees, written once in the
// class types unit, are shared_declarations.h's.
#ifndef QUORLAN_PASCAL_UNIT_WRITER_H_
#define QUORLAN_PASCAL_UNIT_WRITER_H_

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"
#include "forms/form_model.h"
#include "pascal/builtins.h"
#include "pascal/conditionals.h"
#include "pascal/declares.h"
#include "pascal/error_flow.h"
#include "pascal/form_units.h"
#include "pascal/generator.h"
#include "pascal/inherited_members.h"
#include "pascal/initial_values.h"
#include "pascal/library_constants.h"
#include "pascal/pascal_names.h"
#include "pascal/symbols.h"
#include "vb6/syntax_tree.h"

namespace quorlan::pascal::internal {

using vb6::BinaryOp;
using vb6::Expression;
using vb6::Statement;
using vb6::VbType;

// Pascal's operator levels: relational < additive < multiplicative <
// unary < primary. VB's levels differ (its comparisons bind tighter than
// And/Or, Pascal's looser), so every operand is wrapped when its level is
// below what the operator needs.
enum Prec {
  kRelational = 0,
  kAdditive = 1,
  kMultiplicative = 2,
  kUnary = 3,
  kPrimary = 4
};

// A translated expression.
struct Value {
  std::string text;
  TypeInfo type;
  int prec = kPrimary;
  bool lvalue = false;      // a variable, field or element (can be passed var)
  bool literal = false;     // a literal number or string
  bool nothing = false;     // the Nothing literal
  bool arithmetic = false;  // + - * or negation of integers (may overflow)
  /// Objects: the text is a Pascal class reference (Self, TFoo.Create), not
  /// an interface; `fresh` when it is a new object nobody holds yet.
  bool instance = false;
  bool fresh = false;
  bool call_result = false;  // a function's or property's result
  /// Arrays: VB's lower bound of the first dimension as Pascal text. Fixed
  /// arrays are declared with VB's bounds; a one-dimensional dynamic array
  /// is held from index 0, with its lower bound in a companion variable
  /// ("a__lo") when a ReDim gives it one other than 0.
  std::string lower = "0";
  /// An open array parameter: Pointer(a) is no address of its elements.
  bool open_array = false;
  /// A form (Me, Form1) as an object: a Pascal TForm, which a Variant
  /// holds through VBComponentVariant.
  bool component = false;
  /// Assignable but a property (Err.Description): passed ByRef as a copy,
  /// as VB passes it.
  bool property = false;
};

// The lower bound of a fixed array, "0" for others.
inline std::string FixedLower(const TypeInfo& t) {
  if (t.IsArray() && !t.dynamic && !t.bounds.empty())
    return std::to_string(t.bounds[0].first);
  return "0";
}

// A form's PictureBox and the Printer: the controls that are canvases
// (drawing_methods.cc).
bool IsCanvasClass(std::string_view vb_class);

inline std::string Paren(const Value& v, int need) {
  if (v.prec >= need) return v.text;
  return "(" + v.text + ")";
}

inline Value Make(std::string text, TypeInfo type, int prec = kPrimary) {
  Value v;
  v.text = std::move(text);
  v.type = std::move(type);
  v.prec = prec;
  return v;
}

inline Value Scalar(std::string text, VbType base, int prec = kPrimary) {
  return Make(std::move(text), ScalarType(base), prec);
}

inline bool IsFloat(VbType t) {
  return t == VbType::kSingle || t == VbType::kDouble ||
         t == VbType::kCurrency || t == VbType::kDecimal || t == VbType::kDate;
}

inline bool IsVariantLike(VbType t) {
  return t == VbType::kVariant || t == VbType::kObject ||
         t == VbType::kDecimal || t == VbType::kNone || t == VbType::kAny;
}

// A parameter or variable of type `t` takes a whole array as a Variant
// array (As Variant, not As Object or a class).
inline bool VariantHoldsArray(const TypeInfo& t) {
  return !t.IsArray() && !t.is_class &&
         (t.base == VbType::kVariant || t.base == VbType::kNone);
}

inline int IntRank(VbType t) {
  switch (t) {
    case VbType::kByte:
      return 1;
    case VbType::kInteger:
      return 2;
    case VbType::kLong:
      return 3;
    default:
      return 0;
  }
}

inline std::string PascalName(std::string_view name) {
  return PascalIdentifier(name);
}

// The Pascal type of one element of `t`: an interface for a class, the
// library's class for a control, Variant for what Pascal has no type for.
std::string ScalarPascalType(const TypeInfo& t);

// The Pascal type of `t`: a fixed array with VB's bounds, a dynamic one as
// the runtime's array type (one dimension) or nested dynamic arrays.
std::string PascalType(const TypeInfo& t);

// The value a VB variable of this type starts with, as a Pascal
// expression; empty when Pascal's own initialisation (strings, Variants,
// dynamic arrays) already matches.
std::string ZeroValue(const TypeInfo& t);

// ---------------------------------------------------------------------------
// Class modules: names and signatures shared by the interface unit and the
// class units. Class Foo is the interface IFoo (in the interface unit) and
// the class TFoo (in unit Foo); each event E is a handler type TFooEEvent.
// The longer ones are in classes.cc.

inline std::string ClassType(std::string_view cls) {
  return "T" + std::string(cls);
}

inline std::string InterfaceType(std::string_view cls) {
  return "I" + std::string(cls);
}

inline std::string EventType(std::string_view cls, std::string_view event) {
  return "T" + std::string(cls) + std::string(event) + "Event";
}

// The parameter list of a class member, "" when it has none. Members keep
// one signature whatever their bodies do: ByRef is var, ByVal a value.
std::string MemberParams(const std::vector<ParamInfo>& params);
// The arguments that pass a member's parameters on, by name, as
// MemberParams declares them (an array with its lower bound).
std::string MemberArgs(const std::vector<ParamInfo>& params);

// "function Get_Name: string;", with `owner` ("TFoo.") before the name.
std::string MemberHeader(const std::string& owner, const std::string& name,
                         const std::vector<ParamInfo>& params,
                         const TypeInfo* result);

inline bool IsProperty(const Symbol& s) {
  return s.has_get || s.has_let || s.has_set;
}

// The accessor a property procedure of `s` is written as.
Symbol Accessor(const Symbol& s, vb6::ProcedureKind kind);

// True when the interface declares a Pascal property for the property
// procedures of `s`: its accessors agree on the index parameters and on
// the value's type, and none is optional.
bool DeclaresProperty(const Symbol& s);

struct Local {
  std::string name;  // VB spelling
  std::string pascal;
  TypeInfo type;
  bool is_param = false;
  bool var_param = false;    // passed as var
  bool param_array = false;  // ParamArray: an open array
  bool open_array = false;   // an array parameter written "array of T"
  bool is_static = false;    // a unit-level variable with a mangled name
  bool is_const = false;
  bool declared = true;     // false: an implicit Variant
  std::string lower = "0";  // arrays: see Value::lower
  /// A Const whose value is no Pascal constant: a variable set to it first.
  std::string initial;
};

struct LoopFrame {
  vb6::ExitKind kind;      // kFor or kDo
  std::string exit_label;  // set when an inner loop must leave this one
};

// Gives `place` a new value for a scope and puts the old one back when the
// scope ends, however it ends.
template <typename T>
class SaveAndRestore {
 public:
  SaveAndRestore(T& place, T value)
      : place_(place), saved_(std::exchange(place, std::move(value))) {}
  ~SaveAndRestore() { place_ = std::move(saved_); }
  SaveAndRestore(const SaveAndRestore&) = delete;
  SaveAndRestore& operator=(const SaveAndRestore&) = delete;

 private:
  T& place_;
  T saved_;
};

class UnitWriter {
 public:
  UnitWriter(const vb6::Module& module, std::string_view source,
             const SymbolTable& symbols, const GeneratorOptions& options)
      : module_(module), symbols_(symbols), options_(options) {
    size_t start = 0;
    while (start <= source.size()) {
      size_t end = source.find('\n', start);
      if (end == std::string_view::npos) end = source.size();
      std::string_view line = source.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.emplace_back(line);
      start = end + 1;
    }
    unit_.unit_name = module.name.empty() ? "Module1" : module.name;
    own_ = symbols_.FindModule(module.name);
    class_ = own_ != nullptr && own_->is_class;
    comments_.reserve(module.comments.size());
    for (const vb6::Comment& c : module.comments) comments_.push_back(&c);
    PrepareConditionals();
  }
  void PrepareConditionals();

  GeneratedUnit Run();

  /// The type a Const of this module without As or suffix takes from its
  /// value (what its declaration in the unit gives it).
  TypeInfo ValueTypeOfConstant(const Symbol& constant) {
    TypeInfo t;
    ConstantValue(vb6::TypeRef{}, vb6::TypeSuffix::kNone, constant.value, &t);
    return t;
  }

  /// The value of a shared constant (Symbol::shared) as the class types
  /// unit declares it: other constants written out, enum members not
  /// shared as numbers, as that unit uses no module's unit.
  std::string SharedConstantValue(const Symbol& constant, TypeInfo* type) {
    SaveAndRestore<bool> scope(share_constants_, true);
    std::string text = ConstantValue(vb6::TypeRef{}, vb6::TypeSuffix::kNone,
                                     constant.value, type);
    // As Long = 2 ^ 3: the Double rounded to even, as VB stores it.
    if (!constant.typed_by_value && IsIntegral(constant.type.base) &&
        !constant.type.IsArray() && IsFloat(type->base)) {
      text = "Round(" + text + ")";
      *type = constant.type;
    }
    return text;
  }

  /// Makes the unit a form unit: `model` is the form's description, `info`
  /// its entry in the symbol table. Both outlive the writer.
  void SetForm(const forms::FormModel* model, const FormInfo* info) {
    form_model_ = model;
    form_ = info;
  }
  /// The bytes of the form's .frx (they outlive the writer): what the
  /// form file cannot hold of them is set as the form is made.
  void SetFormFrx(std::string_view frx) { form_frx_ = frx; }
  /// Makes the class module a user control (SetForm gives its
  /// constituent controls).
  void SetUserControl() { user_control_ = true; }
  /// The event bindings of the form's methods, for its form files.
  const std::vector<forms::EventBinding>& form_bindings() const {
    return form_bindings_;
  }

 private:
  // ---- forms (form_controls.cc: the form class, its event methods, its
  // controls)
  void WriteFormClass(std::string* interface_text, std::string* methods);
  // A form or one of its controls that an expression names.
  struct FormTarget {
    std::string text;  // Pascal text of the object
    const FormInfo* form = nullptr;
    const FormControlInfo* control = nullptr;  // null: the form itself
    /// A variable As TextBox (or ActiveControl): it holds the control, a
    /// value of its type; `control->name` is the type's VB name.
    bool variable = false;
    /// A form made with New (a variable As frmX): not the default
    /// instance, which code naming frmX makes on first use.
    bool instance = false;
  };
  // Such a variable as a value: the object (ConvertControl reads its
  // default property where a value is wanted).
  Value VariableControl(const FormTarget& t) {
    TypeInfo type = ScalarType(VbType::kObject);
    type.name = t.control->name;
    return Make(t.text, type);
  }
  std::optional<FormTarget> FormObject(const Expression& e);
  // Command1(i): the member of control array `c` of `owner`.
  std::optional<FormTarget> ArrayMember(const FormTarget& owner,
                                        const FormControlInfo& c,
                                        const std::vector<vb6::Argument>& args);
  // A control array named without an index: the statement is left out.
  FormTarget ArrayWithoutIndex(const Expression& e, const FormControlInfo& c) {
    Warn(e.pos, c.name + " is a control array: a member needs its index");
    failed_ = true;
    return FormTarget{c.name, form_, &c};
  }
  // The object and member name of `m` when the object is a form or a
  // control: obj.member, obj.Font.member ("Font.member"), and inside a
  // With on a form or control .member and .Font.member.
  std::optional<FormTarget> FormMemberOf(const vb6::MemberExpr& m,
                                         std::string* member);
  // The With blocks on a form or a control: the depth of the With stack
  // (fn_.with_objects) they are at.
  std::vector<std::pair<size_t, FormTarget>> form_with_;
  // Code of this unit names a form, a control or VBForms' names: the unit
  // uses the library's units and VBForms.
  bool uses_forms_ = false;
  std::optional<FormTarget> WithTarget() const {
    if (!form_with_.empty() &&
        form_with_.back().first == fn_.with_objects.size())
      return form_with_.back().second;
    return std::nullopt;
  }
  std::string FormText(const FormInfo& form);
  // The mapped member of `t` as a value (arguments for List(i)); nullopt
  // when the member is not mapped. `*known` tells a mapped member that
  // cannot be read.
  std::optional<Value> FormMemberRead(const FormTarget& t,
                                      std::string_view member,
                                      const std::vector<vb6::Argument>& args,
                                      const vb6::Position& pos);
  // Hooks of Name, Member, Call, Assign, CallStatement and Print: true
  // when the expression or statement is about a form or a control (then
  // `*out` or the written line holds it, or failed_ is set).
  bool FormName(const Expression& e, const vb6::NameExpr& n, Value* out);
  bool FormObjectValue(const FormTarget& t, const vb6::Position& pos,
                       const std::string& shown, Value* out);
  bool FormValue(const Expression& e, Value* out);
  // Count, LBound and UBound of a control array (Command1.Count).
  bool FormArrayBound(const Expression& e, Value* out);
  bool FormAssign(const Expression& target, const Expression& value,
                  bool is_set = false);
  // Variables and parameters declared As a control class (As TextBox):
  // the control they hold as a target, the argument for such a parameter,
  // and such a value read as its default property.
  std::deque<FormControlInfo> typed_controls_;
  const FormControlInfo* TypedControl(const TypeInfo& t);
  Value ControlArgument(const Expression& e, const TypeInfo& param);
  // A Variant or Object `v` where a control of type `to` is wanted: the
  // component it holds; false when `v` is of another type.
  bool ControlFromVariant(const Value& v, const TypeInfo& to, Value* out);
  // Set v = Form2 for a Variant or Object v; false when it is not that.
  bool ControlIntoVariant(const Expression& target, const Expression& value);
  bool ConvertControl(const Value& v, const TypeInfo& to, Value* out);
  // c Is Nothing, c Is Text1 for such variables; c = "x" compares the
  // default property.
  bool CompareControls(const Value& l, BinaryOp op, const Value& r, Value* out);
  // A form's Controls, taken once into a temporary: For Each walks them.
  Value FormControls(const FormTarget& form) {
    TypeInfo type = ScalarType(VbType::kObject);
    type.name = "Control";
    type.rank = 1;
    type.dynamic = true;
    std::string temp = NewTemp(type);
    pre_.push_back(temp + " := VBControlsOf(" + form.text + ")");
    uses_forms_ = true;
    return Make(temp, type);
  }
  // Load Command1(i) / Unload Command1(i): a control array member made
  // like the first one, or freed.
  bool LoadControl(bool load, const Expression& arg, std::string* text);
  // The Clipboard object (not a name of the project's).
  bool IsClipboard(const Expression* e) {
    const auto* n = e ? std::get_if<vb6::NameExpr>(&e->node) : nullptr;
    return n != nullptr && EqualsIgnoringAsciiCase(n->name, "clipboard") &&
           !FindLocal(n->name) && Find(n->name) == nullptr;
  }
  // Another form's member is about to be used: the form is made first (a
  // control's text makes it already: frmOther.frmOther__Form.Text1).
  void EnsureForm(const FormTarget& t) {
    if (t.form != nullptr && t.form != form_ && t.control == nullptr &&
        !t.instance &&
        std::find(pre_.begin(), pre_.end(), t.text) == pre_.end())
      pre_.push_back(t.text);
  }
  // TypeOf c Is TextBox for a control: the library's class test.
  bool TypeOfControl(const vb6::TypeOfExpr& n, Value* out);
  // Set of a form's WithEvents variable: its handlers move to the new
  // object (WithEvents_Name, written by WriteFormWithEvents).
  bool FormWithEventsAssign(const Expression& target, const Expression& value);
  void WriteFormWithEvents(const std::string& form_class,
                           std::vector<std::string>* declarations,
                           std::string* methods);
  bool FormCallStatement(const Statement& s, const vb6::CallStmt& c,
                         std::string* text);
  void FormPrint(const Statement& s, const vb6::PrintMethodStmt& n);
  // Drawing methods (drawing_methods.cc): Line, Circle, PSet and Scale on
  // a form or PictureBox; Point, TextWidth, TextHeight, ScaleX and ScaleY
  // named alone in a form's code.
  void EmitDrawMethod(const Statement& s, const vb6::DrawMethodStmt& n);
  bool DrawingValue(const Expression& e, Value* out);
  // `Printer` named alone (no variable of that name): VB's Printer object.
  std::optional<FormTarget> PrinterTarget(const vb6::NameExpr& n);
  std::string FormArgs(const ControlMember& m,
                       const std::vector<vb6::Argument>& args,
                       const vb6::Position& pos, bool* ok);
  const forms::FormModel* form_model_ = nullptr;
  std::string_view form_frx_;
  const FormInfo* form_ = nullptr;
  std::vector<forms::EventBinding> form_bindings_;

  // ---- user controls (user_controls.cc)
  bool user_control_ = false;  // this class module is a user control
  // What WriteClass adds for a user control: the published fields and
  // event methods of its constituent controls, the overrides of
  // TVBUserControl's VB* methods, their bodies, and what the constructor
  // and destructor run (UserControl_Initialize, UserControl_Terminate).
  struct UserControlParts {
    std::string published, overrides, methods, create, destroy;
  };
  UserControlParts WriteUserControlParts();
  // The instance of a user control that `e` names on a form (UCEdit1,
  // frmMain.UCEdit1, UCSwatch1(i)), or null; `*indexed` for an array's.
  const FormControlInfo* NamedUserControl(const Expression& e,
                                          bool* indexed) const;
  // That instance as an object of its class (through its interface).
  std::optional<Value> UserControlInstance(const Expression& e);
  // Inside With on an instance: the instance, else nullopt.
  std::optional<Value> UserControlWith() const;
  // The VB class whose members `t` has: its control's, "UserControl" for
  // a user control's own (a canvas of its own), else "Form".
  std::string TargetClass(const FormTarget& t) const;
  std::string OwnClass() const { return user_control_ ? "UserControl" : "Form"; }
  // Hooks of FormName/FormValue, FormAssign, FormCallStatement and
  // TypeOfControl: Extender and Ambient inside a user control, members
  // of instances, PropertyChanged, TypeOf x Is Foo.
  bool UserControlValue(const Expression& e, Value* out);
  bool UserControlAssign(const Expression& target, const Expression& value,
                         bool is_set);
  bool UserControlCall(const Statement& s, const vb6::CallStmt& c,
                       std::string* text);
  bool TypeOfUserControl(const vb6::TypeOfExpr& n, Value* out);
  // A form's procedure that handles an event of one of its user controls.
  bool IsUserControlEvent(const std::string& proc_name) const;
  // The form's methods for its user controls' events; returns the
  // statements that advise them, for the form's first method.
  std::string UserControlEventHandlers(const std::string& form_class,
                                       std::vector<std::string>* declarations,
                                       std::string* methods);

  // ---- output helpers
  void Line(std::string_view text) {
    body_.append(static_cast<size_t>(std::max(indent_, 0)) * 2, ' ');
    body_.append(text);
    // The VB line it came from rides at its end, between two control
    // characters no Pascal text holds, until Run takes it off (lines are
    // moved and joined on the way).
    if (vb_line_ > 0) {
      body_ += '\x01';
      body_ += std::to_string(vb_line_);
      body_ += '\x02';
    }
    body_ += '\n';
  }
  void Warn(const vb6::Position& pos, std::string text) {
    vb6::Diagnostic d;
    d.file = std::string(pos.file);
    if (d.file.empty() && module_.file_name) d.file = *module_.file_name;
    d.line = pos.line;
    d.column = pos.column;
    d.severity = vb6::Severity::kWarning;
    d.text = std::move(text);
    unit_.diagnostics.push_back(std::move(d));
  }
  std::string SourceLine(int line) const {
    if (line < 1 || line > static_cast<int>(lines_.size())) return "";
    std::string s(lines_[line - 1]);
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return DecodeCodePage(s.substr(a), options_.code_page);
  }
  void Untranslated(const vb6::Position& pos, const std::string& why) {
    ++unit_.untranslated;
    Warn(pos, why);
    std::string text = SourceLine(pos.line);
    Line("// untranslated: " + (text.empty() ? why : text));
  }
  std::string Literal(std::string_view bytes) const {
    return PascalStringLiteral(DecodeCodePage(bytes, options_.code_page));
  }
  // Writes the statements waiting in pre_.
  void Flush() {
    for (std::string& p : pre_) Line(p + ";");
    pre_.clear();
  }
  // Comments before `line` (and on it, when `through` is set).
  void FlushComments(int line, bool through = false);
  // A one-line comment on `line`, after the statement written since
  // `body_mark`, stays at the end of its last line.
  void KeepTrailingComment(int line, size_t body_mark);
  // A blank VB line before the statement on `line` (or its comments) is
  // kept, except at the top of a block.
  void KeepBlankLine(int line);
  // The statement about to be written is followed by another on its line.
  bool more_on_line_ = false;
  std::string CommentText(const vb6::Comment& c) const;

  // ---- declarations (declarations.cc)
  void WriteModuleDeclarations();
  void WriteModuleDeclaration(const vb6::Declaration& decl);
  // The line of the last record of this module, declared below `decl`,
  // that the variables of `decl` are of; 0 when none.
  int LaterRecordLine(const vb6::Declaration& decl);
  std::string ConstantValue(const vb6::ConstItem& item, TypeInfo* type) {
    return ConstantValue(item.type, item.suffix, item.value.get(), type);
  }
  std::string ConstantValue(const vb6::TypeRef& as, vb6::TypeSuffix suffix,
                            const Expression* value, TypeInfo* type);
  std::string ProcHeader(const vb6::Procedure& proc, const Symbol* sym,
                         bool with_names = true);
  void WriteProcedure(const vb6::Procedure& proc);
  // The flow analysis of the procedure's locals (fn_.initial), and
  // whether a local must start at VB's initial value.
  void AnalyzeLocalReads(const vb6::Procedure& proc, const Symbol* sym);
  bool NeedsInitialValue(const Local& l) const;
  void WriteDeclare(const vb6::DeclareDecl& d, const vb6::Position& pos);
  DeclareSignature DeclareSignatureOf(const vb6::DeclareDecl& d);

  // ---- locals (declarations.cc)
  void CollectLocals(const vb6::Block& block);
  void AddLocalDecl(const vb6::Declaration& decl);
  // The local (or parameter) `name` of the procedure; null when none.
  Local* FindLocal(std::string_view name) {
    std::optional<size_t> i = LocalIndexOf(name);
    return i ? &fn_.locals[*i] : nullptr;
  }
  const Local* FindLocal(std::string_view name) const {
    std::optional<size_t> i = LocalIndexOf(name);
    return i ? &fn_.locals[*i] : nullptr;
  }
  std::optional<size_t> LocalIndexOf(std::string_view name) const;
  std::string NewTemp(const TypeInfo& type);
  std::string NewLabel();

  // ---- expressions (expressions.cc, calls.cc)
  Value Expr(const Expression& e);
  Value ExprOrEmpty(const Expression* e) {
    if (e == nullptr) return Scalar("Unassigned", VbType::kVariant);
    return Expr(*e);
  }
  Value Name(const Expression& e, const vb6::NameExpr& n);
  Value Member(const Expression& e, const vb6::MemberExpr& m);
  Value Call(const Expression& e, const vb6::CallExpr& c);
  Value Binary(const vb6::BinaryExpr& b);
  Value Compare(const Value& l, BinaryOp op, const Value& r);
  Value Logical(const Value& l, BinaryOp op, const Value& r);
  Value Unary(const vb6::UnaryExpr& u);
  Value CallBuiltin(const Builtin& b, const std::vector<vb6::Argument>& args,
                    const vb6::Position& pos);
  Value CallSpecialBuiltin(std::string_view name,
                           const std::vector<vb6::Argument>& args,
                           const vb6::Position& pos, bool* handled);
  Value CallProcedure(const Symbol& sym, const std::vector<vb6::Argument>& args,
                      const vb6::Position& pos, bool as_statement);
  Value Index(const Value& array, const std::vector<vb6::Argument>& args);
  // VBA, VB or VBRUN not taken by a name of the project: VB's libraries.
  bool IsVbLibrary(const Expression* object);
  // VBA.Len(s), VBA.Now, VB.Screen: a member of VB's libraries is the
  // plain built-in; `args` null when not called. False for other members.
  bool VbLibraryMember(const Expression& e, const vb6::MemberExpr& m,
                       const std::vector<vb6::Argument>* args, Value* out);
  // a() with no index: the array itself in *out; false for anything else.
  bool WholeArray(const Value& array, const std::vector<vb6::Argument>& args,
                  Value* out);
  Value Invalid(const vb6::Position& pos, const std::string& why) {
    Warn(pos, why);
    failed_ = true;
    return Scalar("Unassigned", VbType::kVariant);
  }
  Value ArrayBound(const std::vector<vb6::Argument>& args, bool upper,
                   const vb6::Position& pos);

  // ---- conversions (expressions.cc)
  Value Convert(const Value& v, const TypeInfo& to);
  std::string ConvertText(const Value& v, const TypeInfo& to) {
    return Convert(v, to).text;
  }
  std::string Condition(const Value& v);
  std::string ToNumber(const Value& v, int need);  // Boolean -> -Ord
  std::string ToStringText(const Value& v);
  std::string ToVariantText(const Value& v);
  /// A form object as a Variant (VBComponentVariant).
  Value ComponentVariant(const Value& v);
  // An array as a Variant: the runtime's Variant array of its elements.
  std::string ArrayAsVariantText(const Value& v);
  std::string IndexText(const Value& v);

  // ---- statements
  bool failed_ = false;  // the current statement could not be translated
  void Block(const vb6::Block& block);
  void Stmt(const Statement& s);
  void StmtGuarded(const Statement& s);
  void Assign(const Statement& s, const Expression& target,
              const Expression& value);
  // The handler of each kind of statement (statements.cc dispatches).
  void EmitStatement(const Statement& s);
  void EmitCall(const Statement& s, const vb6::CallStmt& c);  // calls.cc
  // statements.cc
  void EmitReDim(const Statement& s, const vb6::ReDimStmt& n);
  void EmitDebugPrint(const Statement&, const vb6::DebugPrintStmt& n);
  void EmitErase(const Statement&, const vb6::EraseStmt& n);
  void EmitMidAssign(const Statement&, const vb6::MidAssignStmt& n);
  void EmitLSet(const Statement& s, const vb6::LSetStmt& n);
  void EmitError(const Statement&, const vb6::ErrorStmt& n);
  void EmitEnd(const Statement&, const vb6::EndStmt&);
  void EmitStop(const Statement&, const vb6::StopStmt&);
  void EmitDebugAssert(const Statement&, const vb6::DebugAssertStmt&);
  void EmitInvalid(const Statement& s, const vb6::InvalidStmt& n);
  // control_flow.cc
  void EmitIf(const vb6::IfStmt& n);
  void EmitSelectCase(const Statement& s, const vb6::SelectCaseStmt& n);
  void EmitFor(const Statement& s, const vb6::ForStmt& n);
  bool IsCounterUsedElsewhere(const vb6::ForStmt& loop,
                              const std::string& name) const;
  // True when the loop's limit is a constant at the end of the counter's
  // range: VB's last step overflows (error 6), Pascal's for stops quietly,
  // so such a loop keeps the while form. A limit known only at run time
  // cannot be told, and there the for loop ends without the error.
  bool EndsAtTypeBound(const vb6::ForStmt& loop, const TypeInfo& counter) const;
  void EmitForEach(const Statement& s, const vb6::ForEachStmt& n);
  // The collection For Each walks: a form's Controls for a form.
  Value ForEachCollection(const Expression& collection);
  void EmitDoLoop(const vb6::DoLoopStmt& n);
  void EmitWhile(const vb6::WhileStmt& n);
  // Do and While loops: `condition` is null for a Do without one.
  void EmitLoop(vb6::LoopCondition kind, bool test_at_end,
                const Expression* condition, const vb6::Block& body);
  void EmitWith(const Statement&, const vb6::WithStmt& n);
  // VB works a With's object out once: a record element or field reached
  // through an index (With Players(i)) is bound to a pointer, so that the
  // block goes on with that element when i changes. Other objects as given.
  Value BindWithRecord(const Value& obj);
  void EmitExit(const Statement& s, const vb6::ExitStmt& n);
  // error_handling.cc
  void EmitGoTo(const Statement&, const vb6::GoToStmt& n);
  void EmitLabel(const Statement&, const vb6::LabelStmt& n);
  void EmitOnError(const Statement& s, const vb6::OnErrorStmt& n);
  void EmitOnGoTo(const Statement& s, const vb6::OnGoToStmt& n);
  void EmitGoSub(const Statement& s, const vb6::GoSubStmt& n);
  void EmitReturn(const Statement& s, const vb6::ReturnStmt&);
  void EmitResume(const Statement& s, const vb6::ResumeStmt& n);
  // file_statements.cc
  void EmitPrintFile(const Statement&, const vb6::PrintFileStmt& n);
  void EmitWriteFile(const Statement&, const vb6::WriteFileStmt& n);
  void EmitInputFile(const Statement&, const vb6::InputFileStmt& n);
  void EmitLineInput(const Statement&, const vb6::LineInputStmt& n);
  void EmitOpen(const Statement&, const vb6::OpenStmt& n);
  void EmitClose(const Statement&, const vb6::CloseStmt& n);
  void EmitSeek(const Statement&, const vb6::SeekStmt& n);
  void EmitName(const Statement&, const vb6::NameStmt& n);
  void EmitGet(const Statement& s, const vb6::GetStmt& n);
  void EmitPut(const Statement& s, const vb6::PutStmt& n);
  // Get and Put: a record member by member, bytes, or a scalar.
  void EmitGetPut(const Statement& s, bool get, const vb6::ExprPtr& file_number,
                  const vb6::ExprPtr& record, const vb6::ExprPtr& variable);
  void Print(const std::string& head,
             const std::vector<vb6::OutputItem>& items);
  void Body(const vb6::Block& block);
  // ---- conditional compilation (conditional_compilation.cc: #If kept as
  // {$IF})
  void Directive(const Statement& s, const vb6::DirectiveStmt& d);
  void CollectInactiveLocals();
  bool InactiveLocalFits(const std::string& name, const TypeInfo& type);
  std::vector<const vb6::Block*> inactive_bodies_;
  bool collecting_inactive_ = false;
  struct StreamMarks {
    size_t sizes[6];
  };
  std::string* Stream(int i) {
    std::string* streams[6] = {&interface_,  &implementation_decls_,
                               &statics_,    &forwards_,
                               &procedures_, &initialization_};
    return streams[i];
  }
  StreamMarks Mark() {
    StreamMarks m;
    for (int i = 0; i < 6; ++i) m.sizes[i] = Stream(i)->size();
    return m;
  }
  void GuardSince(const StreamMarks& m, int line);
  void CloseGuards();
  void FlushCommentsBeforeGuard(int line, int stream);
  void WriteInactiveItems(int before_line);
  void WriteInactiveLines(int first, int last);
  bool WriteInactiveDeclaration(const vb6::Declaration& d);
  GuardPath guards_[6];
  std::vector<const vb6::Declaration*> inactive_declarations_;
  std::vector<const vb6::Procedure*> inactive_procedures_;
  size_t next_inactive_declaration_ = 0;
  size_t next_inactive_procedure_ = 0;
  std::vector<int> boundaries_;  // lines where module-level items start
  bool noted_inactive_ = false;

  // ---- the module being written and the names it sees
  const vb6::Module& module_;
  // The variables MadeByName finds Set to CreateObject's result (lower
  // case), gathered on first use.
  std::optional<std::set<std::string>> by_name_sets_;
  ConditionalMap cc_{module_};  // the module's #If blocks
  const SymbolTable& symbols_;
  const ModuleSymbols* own_ = nullptr;  // this module's symbols
  int inline_constants_ = 0;            // > 0 while writing a Const's value
  bool share_constants_ = false;        // see SharedConstantValue
  int default_depth_ = 0;               // defaults being written out
  // Looks a name up from this module; a symbol of another module puts
  // that module in the units this one uses.
  const Symbol* Find(std::string_view name) {
    const Symbol* s = symbols_.LookupLower(own_, Lower(name));
    // Most names found in another module come from the one found last.
    if (s != nullptr && (own_ == nullptr || s->module != own_->name) &&
        (last_used_module_ == nullptr || *last_used_module_ != s->module)) {
      used_units_.insert(Lower(s->module));
      last_used_module_ = &s->module;
    }
    return s;
  }
  const std::string_view* last_used_module_ = nullptr;  // in used_units_
  // The record type `name` as this module sees it (its module is used, as
  // by Find); null when none.
  const Symbol* FindRecord(std::string_view name) {
    const Symbol* s =
        symbols_.LookupLower(own_, SymbolTable::RecordKey(Lower(name)));
    if (s != nullptr && (own_ == nullptr || s->module != own_->name))
      used_units_.insert(Lower(s->module));
    return s;
  }
  void NoteType(const TypeInfo& t) {
    if (t.base == VbType::kUserDefined) FindRecord(t.name);
    // As Form, As TextBox in a module: its unit names the library's class.
    if (t.base == VbType::kObject && !t.is_class &&
        !ControlTypeClass(t.name).empty())
      uses_forms_ = true;
  }
  std::set<std::string> used_units_;  // lower-case module names
  const GeneratorOptions& options_;
  std::vector<std::string_view> lines_;  // views into the source
  std::vector<const vb6::Comment*> comments_;
  size_t next_comment_ = 0;
  GeneratedUnit unit_;

  // Unit sections.
  std::string interface_;
  std::string implementation_decls_;
  std::string statics_;
  std::string forwards_;
  std::string procedures_;
  std::string initialization_;

  // ---- the procedure being written
  // Hashes and compares names ignoring ASCII case, so that a name is
  // looked up as written, without a lower-case copy.
  struct NoCaseHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const {
      size_t h = 14695981039346656037ull;
      for (char c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
      }
      return h;
    }
  };
  struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
      if (a.size() != b.size()) return false;
      for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
      }
      return true;
    }
  };
  void AddLocal(Local l) {
    std::string key = Lower(l.name);
    if (fn_.local_index.count(key)) return;
    fn_.local_index.emplace(std::move(key), fn_.locals.size());
    fn_.locals.push_back(std::move(l));
  }
  std::vector<std::string> pre_;  // statements that must run before the next
  // The text being written (a procedure's, or a part of the module's) and
  // its indentation.
  std::string body_;
  // The VB line the statement being written stands on (see Line); 0
  // outside procedures.
  int vb_line_ = 0;
  int indent_ = 0;

  // The error scheme of the procedure (see error_flow.h).
  struct ErrorScheme {
    bool active = false;  // the procedure uses the scheme
    bool trap = false;    // it handles errors: simple statements are guarded
    ErrorFlow flow;
    int next_id = 0;
    std::vector<int> statements;  // guarded statements written
    std::vector<int> gosubs;      // GoSub return points written
    bool dispatch = false;        // some statement may jump to _D
    bool resume_retry = false, resume_next = false, returns = false;
    // > 0 inside a branch Pascal does not compile: no labels there, as the
    // jump tables of the compiled code cannot name them.
    int inactive = 0;
  };

  // What belongs to the procedure being written: made anew for each one
  // (WriteProcedure).
  struct ProcedureState {
    const vb6::Procedure* procedure = nullptr;
    const Symbol* symbol = nullptr;
    std::string lower;         // the procedure's name
    std::deque<Local> locals;  // stable addresses
    // By lower-case name.
    std::unordered_map<std::string, size_t, NoCaseHash, NoCaseEqual>
        local_index;
    std::vector<std::string> local_consts;
    std::vector<std::pair<std::string, std::string>> temps;  // name, type
    std::set<std::string> labels;
    std::vector<LoopFrame> loops;
    std::vector<Value> with_objects;  // the objects of the open With blocks
    // Temporaries holding what a late call gave: a member of one is late
    // too (n.Child.Text), in a project with or without classes.
    std::set<std::string> late_results;
    int temp_counter = 0;
    bool resume_next = false;  // under On Error Resume Next
    ErrorScheme scheme;
    // Locals (and the result) that may be read holding VB's initial
    // value, and For loops whose counter is read after them.
    InitialValueReads initial;
  };
  ProcedureState fn_;

  // ---- the error scheme's writers (error_handling.cc)
  void SchemeStatement(const Statement& s);
  // An assignment that cannot raise an error (a literal or a value of the
  // same type into a plain local variable): it needs no guard.
  bool CannotFail(const Statement& s);
  void SchemeOnError(const Statement& s, const vb6::OnErrorStmt& n);
  void SchemeResume(const Statement& s, const vb6::ResumeStmt& n);
  void SchemeReturn();
  void SchemeGoSub(const Statement& s, const vb6::GoSubStmt* gosub,
                   const vb6::OnGoToStmt* on_gosub);
  // A condition of If or Do under error handling: worked out in a guarded
  // statement into a Boolean temporary, which is returned. An error trapped
  // there leaves `on_error` in it: VB goes on with the next statement, the
  // first one inside the block (or the one after a Loop line).
  std::string SchemeCondition(const vb6::Expression& vb,
                              const std::string& condition, bool on_error);
  // The type of an expression that cannot fail (literals, plain local
  // variables, comparisons and logic on them); nullopt for any other.
  std::optional<VbType> SafeType(const vb6::Expression& e);
  // Makes the statements waiting in pre_ (what a For, With or condition
  // works out first) one guarded statement; `on_error` runs after an error
  // trapped there.
  // `after` is written after the guarded part, before the label that
  // Resume Next goes to.
  void SchemeGuardPre(const std::string& on_error,
                      const std::string& after = "");
  // The head of a For, With or Select Case under error handling: what it
  // works out first becomes a guarded statement, which sets the returned
  // Boolean temporary to False on a trapped error, so that the block is
  // skipped. Empty when nothing is guarded.
  std::string SchemeGuardHead();
  // The Pascal label of a VB label of this procedure; empty when none.
  std::string SchemeLabel(const std::string& vb_label) const;
  // The code after the body (dispatch tables, the exit); adds the labels
  // it uses to fn_.labels. `statements` is the body written so far.
  std::string SchemeEpilogue(const std::string& statements);

  // ---- declarations (declarations.cc)
  std::set<std::string> interface_units_;  // units the interface needs
  void NoteInterfaceType(const TypeInfo& t);
  // A shared record, enum or constant: its name again in this unit, as an
  // alias of the class types unit's (shared_declarations.h).
  void WriteSharedAlias(const Symbol& s);
  // A Const whose value Pascal does not take in a const section: a
  // variable set in the unit's initialization.
  void WriteConstantVariable(const Symbol& s, const std::string& value,
                             const TypeInfo& type);
  std::string GlobalLower(const Symbol& s, const std::string& prefix);
  bool ParamResized(const Symbol& proc, size_t index) const;
  /// The module uses the plain name (lower case) as an object somewhere
  /// (library_constants.h).
  bool UsedAsObject(const std::string& lower) {
    if (!object_bases_) object_bases_ = ObjectBaseNames(module_);
    return object_bases_->count(lower) > 0;
  }
  std::optional<std::set<std::string>> object_bases_;
  /// A module variable as this unit names it: through its unit when a
  /// module of the project has its name.
  std::string GlobalVariableText(const Symbol& s);
  // `text`, how unit-level symbol `s` is written, as this unit's code
  // reaches it: inside a user control's methods a name the
  // class inherits (SetParent, ScreenToClient, VBKeyUp) would find the
  // class's member, so it goes through its unit, as VB finds the module's.
  std::string ThroughUnit(const Symbol& s, std::string text) const;
  /// Sub Main of a standard module, which may start the program.
  bool StartupMain(const vb6::Procedure& proc) const;
  std::set<std::string> writes_;  // names the procedure writes

  // ---- class modules (classes.cc)
  bool class_ = false;                        // this module is a class module
  vb6::Position stmt_pos_;                    // the statement being translated
  std::string class_private_, class_public_;  // TFoo's member declarations
  std::string class_statics_, class_init_;    // Static locals: fields
  bool no_auto_ = false;  // a Set target: As New makes no object
  Symbol accessor_;       // the property procedure being written
  const ModuleSymbols* ClassOf(const TypeInfo& t) const {
    if (!t.is_class || t.IsArray()) return nullptr;
    return symbols_.FindClass(t.name);
  }
  TypeInfo OwnClassType() const {
    TypeInfo t = ScalarType(VbType::kObject);
    t.name = module_.name;
    t.is_class = true;
    return t;
  }
  bool Implements(const ModuleSymbols& cls, const std::string& name) const;
  std::optional<TypeInfo> MemberType(const TypeInfo& base,
                                     const std::string& name) const;
  std::optional<TypeInfo> StaticType(const Expression& e, int depth = 0) const;
  bool IsObjectExpr(const Expression& e) const;
  std::vector<std::string> post_;  // statements that must run after this one
  void FinishPost(const Statement& s, size_t body_mark);
  void WriteEndRelease();
  Value AutoNew(Value v);
  /// New of a class that is no class of the project: VBCreateObject,
  /// which raises error 429.
  Value NewLibraryObject(const std::string& name);
  Value NewObject(const vb6::Position& pos, const std::string& name);
  // Forms used as classes (form_instances.cc). New frmX: a new form of
  // the class, made from its form file, apart from the default instance.
  Value NewFormInstance(const FormInfo& form);
  // A variable As frmX, or New frmX, as the object of a member or of a
  // With: the form's controls and members on that instance.
  std::optional<FormTarget> FormInstanceTarget(const Expression& e);
  // obj.Member for a form instance `t`: its Public variables (the unit's)
  // and procedures (run with the instance as Me); nullopt when `member` is
  // none of them.
  std::optional<Value> FormInstanceMember(const FormTarget& t,
                                          const std::string& member,
                                          const std::vector<vb6::Argument>& args,
                                          const vb6::Position& pos,
                                          bool statement);
  // The instance a member of `object` (or of the open With) is on.
  std::optional<FormTarget> FormInstanceBase(const Expression* object);
  // Forms some code makes with New: their event methods run their VB
  // procedures with the instance as Me (the form variable), and each
  // Public procedure gets a method (Me__Name) that does the same.
  bool InstancedForm() const;
  std::string WrapMeSwitch(const std::string& body, bool create,
                           const std::string& self = "Self") const;
  void WriteInstanceMethods(const std::string& form_class,
                            std::string* methods);
  // Public Event in a form: the handler types (before the class), the
  // lists and methods of the class (its last declarations), RaiseEvent.
  std::string FormEventTypes() const;
  void WriteFormEvents(const std::string& form_class,
                       std::vector<std::string>* declarations,
                       std::string* methods);
  bool FormRaiseEvent(const Statement& s, const vb6::RaiseEventStmt& n);
  // The other forms whose controls this unit's code reaches: their
  // library units (ComCtrls...) are this unit's too.
  std::set<const FormInfo*> reached_forms_;
  // The Me__Name procedures of WriteInstanceMethods, for the interface.
  std::string instance_procedures_;
  // The form whose events a WithEvents variable As frmX gets; null for
  // another type or a form of no events.
  const ModuleSymbols* FormEventSource(const TypeInfo& t) const;
  // Set mForm = New frmX in a class, for Private WithEvents mForm As
  // frmX: the handlers move to the new form.
  bool ClassFormWithEventsAssign(const Expression& target,
                                 const Expression& value);
  Value ConvertToClass(const Value& given, const TypeInfo& to);
  Value Hoist(const Value& v);
  std::optional<Value> ClassBase(const vb6::MemberExpr& m);
  Value ClassMember(const vb6::Position& pos, const Value& base,
                    const std::string& name,
                    const std::vector<vb6::Argument>& args);
  std::string SetObjectText(const Value& target, const Value& v);
  bool ClassAssign(const Statement& s, const Expression& target,
                   const Expression& value);
  void AssignMember(const vb6::Position& pos, const Value& base,
                    const std::string& name,
                    const std::vector<vb6::Argument>* args,
                    const Expression& value, bool is_set);
  void EmitRaiseEvent(const Statement& s, const vb6::RaiseEventStmt& n);
  Value ObjectCompare(const Value& l, const Value& r);
  void WriteClass();
  /// A class's method holds a counted reference to its own object while it
  /// runs: the last local `_Self` (vars), taken first thing (init).
  void HoldSelf(const vb6::Procedure& proc, std::string* vars,
                std::string* init) const;
  std::string LateDispatch();
  bool IsLateObject(const TypeInfo& t) const;
  /// True when e is what CreateObject or GetObject gives, or a variable
  /// of the module that is Set to it: called late in any project.
  bool MadeByName(const Expression& e);
  /// True when v(args) is v's default member called late (an Object, or
  /// what a late call gave), not an array's element.
  bool IsDefaultMemberBase(const Value& v) const;
  std::optional<Value> LateBase(const vb6::MemberExpr& m);
  // The object of obj.Member(args) when obj's type is known only once it
  // is written, and it is a Variant or Object (a name declared nowhere, a
  // late call's result); nullopt for any other (calls.cc).
  std::optional<Value> ImplicitLateBase(const vb6::MemberExpr& m);
  // The object x of x(args) when it is not an array: made first when it
  // is declared As New (calls.cc).
  Value AutoNewIndexed(Value base);
  Value LateCall(const Value& base, const std::string& name,
                 const std::vector<vb6::Argument>& args,
                 const std::string& call_type, const Expression* value);
  std::string LateArgument(const ParamInfo& p, const std::string& arg,
                           std::string* code);
  // One argument of a late call as a Variant.
  std::string LateArgumentText(const Value& v);
  vb6::Position ImplementsPos(const std::string& name) const;
  // ---- pointers, byte strings and record layout (addresses.cc)
  bool PointerBuiltin(std::string_view name,
                      const std::vector<vb6::Argument>& args,
                      const vb6::Position& pos, Value* out);
  Value MoveMemory(const Symbol& sym, const std::vector<vb6::Argument>& args,
                   const vb6::Position& pos);
  std::string MemoryOperand(const vb6::Argument* a, bool by_value);
  bool AssignBytes(const Value& target, const Expression& value);
  bool ByteArrayToString(const Value& v, const TypeInfo& to, Value* out);
  bool RecordInOut(bool get, const std::string& file, const std::string& rec,
                   const Value& v, const vb6::Position& pos,
                   std::vector<std::string>* out);
  bool FieldsInOut(bool get, const std::string& file, const std::string& text,
                   const TypeInfo& type, std::string_view module, int depth,
                   std::vector<std::string>* out);
  void MarkPointerLocals(const vb6::Procedure& proc);
  std::string FixedStringsInit(const std::string& text, const TypeInfo& type);
  std::string FixedStringsInit(const std::string& text, const TypeInfo& type,
                               int depth, int* budget);
  int io_budget_ = 0;     // members FieldsInOut may still visit
  vb6::Position io_pos_;  // the Get or Put statement it writes
  bool LSetRecord(const Value& target, const Expression& value);
};

}  // namespace quorlan::pascal::internal

#endif  // QUORLAN_PASCAL_UNIT_WRITER_H_
