// The syntax tree of one VB 5/6 module (.bas, or the code part of a .cls or
// .frm). Every node carries the position where it starts in the source.
//
// Shape: expressions and statements are a position plus a std::variant of
// plain structs; children are owned through std::unique_ptr (ExprPtr,
// StatementPtr). Names are kept as written (VB's spelling), without their
// type suffix, which is recorded separately. String values are the raw bytes
// of the source (the project's code page), never re-encoded.
#ifndef QUORLAN_VB6_SYNTAX_TREE_H_
#define QUORLAN_VB6_SYNTAX_TREE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "vb6/node_arena.h"

namespace quorlan::vb6 {

/// Where a node starts. `file` views the Module's file name (it stays valid
/// while the Module or any copy of its shared name lives); line and column
/// are 1-based, the column counts bytes. A default Position has line 0.
struct Position {
  std::string_view file;
  int line = 0;
  int column = 0;
};

/// A type-declaration character written after a name or a number.
enum class TypeSuffix : char {
  kNone = 0,
  kInteger = '%',
  kLong = '&',
  kSingle = '!',
  kDouble = '#',
  kCurrency = '@',
  kString = '$',
};

/// VB's data types, as named in an As clause or implied by a suffix or a
/// literal. kUserDefined is any other name (a Type, a class, an Enum, a
/// library type such as Excel.Range); kNone means "no type given".
enum class VbType : uint8_t {
  kNone,
  kInteger,
  kLong,
  kSingle,
  kDouble,
  kCurrency,
  kDecimal,
  kString,
  kByte,
  kBoolean,
  kDate,
  kVariant,
  kObject,
  kAny,  // "As Any", only in Declare parameters
  kUserDefined,
};

struct Expression;
using ExprPtr = std::unique_ptr<Expression>;

/// A message about the source, returned as data (never printed).
enum class Severity { kError, kWarning, kNote };

struct Diagnostic {
  std::string file;
  int line = 0;
  int column = 0;
  Severity severity = Severity::kError;
  std::string text;
};

// ---------------------------------------------------------------------------
// Expressions

/// An integer literal: decimal, &H or &O. `type` is kInteger or kLong by VB's
/// rules: a decimal literal is Integer when it fits 16 bits, Long when it
/// fits 32; &H/&O literals are Integer when they fit 16 bits unsigned
/// (&HFFFF = -1), else Long (&HFFFFFFFF = -1); a & suffix forces Long
/// (&HFFFF& = 65535), % forces Integer. `value` is already the signed value.
struct IntegerLiteral {
  int64_t value = 0;
  VbType type = VbType::kInteger;
  std::string text;  // as written, e.g. "&HFF&"
};

/// A literal with a fraction, an exponent or a !, #, @ suffix, or a decimal
/// literal too large for a Long (which VB makes a Double). `type` is
/// kSingle, kDouble or kCurrency.
struct FloatLiteral {
  double value = 0;
  VbType type = VbType::kDouble;
  std::string text;  // as written, e.g. "1.5E3", "2#"
};

/// A string literal; `value` holds the bytes between the quotes with each
/// doubled quote made one.
struct StringLiteral {
  std::string value;
};

/// A date literal #...#. `text` is what stands between the #s. When `valid`,
/// the parts are filled: has_date / has_time say which were written
/// (#12:30# has no date; VB then takes 1899-12-30).
struct DateLiteral {
  std::string text;
  bool valid = false;
  bool has_date = false;
  bool has_time = false;
  // Small fields: the largest kind of expression sets the size of every
  // expression node.
  int16_t year = 1899;
  int8_t month = 12, day = 30;
  int8_t hour = 0, minute = 0, second = 0;
};

struct BooleanLiteral {
  bool value = false;
};
struct NothingLiteral {};
struct EmptyLiteral {};
struct NullLiteral {};

/// A simple name: a variable, constant, procedure, `Me`, or a built-in such
/// as Len or Mid (Mid$ is name "Mid" with suffix kString).
struct NameExpr {
  std::string name;
  TypeSuffix suffix = TypeSuffix::kNone;
};

/// object.name. `object` is null for a leading dot inside With (".Caption").
struct MemberExpr {
  ExprPtr object;
  std::string name;
  TypeSuffix suffix = TypeSuffix::kNone;
};

/// object!name (default member indexed by the string "name"). `object` is
/// null for a leading ! inside With.
struct BangExpr {
  ExprPtr object;
  std::string name;
};

/// One argument of a call or index. `value` is null for an omitted argument
/// (`f(a, , c)`); `name` is set for a named argument (`x:=1`). `by_val` for
/// an explicit `ByVal x` in a call to a Declare'd procedure; `file_number`
/// when written with a leading # (`Input$(1, #f)`).
struct Argument {
  Position pos;
  std::string name;
  ExprPtr value;
  bool by_val = false;
  bool file_number = false;
};

/// callee(args): VB uses one syntax for calls and array indexing, the
/// symbol table decides which it is.
struct CallExpr {
  ExprPtr callee;
  std::vector<Argument> arguments;
};

/// New ClassName.
struct NewExpr {
  std::string type_name;  // may be dotted, e.g. "ADODB.Recordset"
};

/// TypeOf object Is TypeName.
struct TypeOfExpr {
  ExprPtr object;
  std::string type_name;
};

/// AddressOf ProcName (ProcName may be Module.Proc).
struct AddressOfExpr {
  std::string name;
};

enum class UnaryOp { kNegate, kPlus, kNot };

struct UnaryExpr {
  UnaryOp op = UnaryOp::kNegate;
  ExprPtr operand;
};

enum class BinaryOp {
  kImp,
  kEqv,
  kXor,
  kOr,
  kAnd,
  kEq,
  kNe,
  kLt,
  kGt,
  kLe,
  kGe,
  kLike,
  kIs,
  kConcat,  // &
  kAdd,
  kSub,
  kMod,
  kIntDiv,  // backslash
  kMul,
  kDiv,
  kPow,
};

/// left op right. The node's position is where `left` starts; op_pos is the
/// operator's.
struct BinaryExpr {
  BinaryOp op = BinaryOp::kAdd;
  ExprPtr left;
  ExprPtr right;
  Position op_pos;
};

/// (inner): kept because it matters in VB: a parenthesized argument is
/// evaluated and passed as a copy even to a ByRef parameter.
struct ParenExpr {
  ExprPtr inner;
};

/// An expression the parser could not read (only inside statements that
/// otherwise parsed; the statement also gets a diagnostic).
struct InvalidExpr {
  std::string text;
};

struct Expression {
  Position pos;
  std::variant<IntegerLiteral, FloatLiteral, StringLiteral, DateLiteral,
               BooleanLiteral, NothingLiteral, EmptyLiteral, NullLiteral,
               NameExpr, MemberExpr, BangExpr, CallExpr, NewExpr, TypeOfExpr,
               AddressOfExpr, UnaryExpr, BinaryExpr, ParenExpr, InvalidExpr>
      node;

  // The parser takes its nodes from the tree's arena (node_arena.h).
  static void* operator new(size_t size) { return AllocateNode(size); }
  static void operator delete(void* node) noexcept { FreeNode(node); }
};

// ---------------------------------------------------------------------------
// Types, variables, parameters

/// The type named in an As clause. `name` is as written ("Integer",
/// "MyType", "Excel.Range"); empty with type kNone when there is no As.
/// `fixed_length` is n of `String * n` (a literal or a constant's name).
struct TypeRef {
  Position pos;
  std::string name;
  VbType type = VbType::kNone;
  bool is_new = false;  // As New X
  ExprPtr fixed_length;
};

/// lower To upper, or just upper (lower is null: Option Base applies).
struct ArrayBound {
  ExprPtr lower;
  ExprPtr upper;
};

/// One variable of a Dim/Private/Public/Global/Static list, or a field of a
/// Type. `is_array` with empty `bounds` is a dynamic array `a()`.
struct Variable {
  Position pos;
  std::string name;
  TypeSuffix suffix = TypeSuffix::kNone;
  bool with_events = false;
  bool is_array = false;
  std::vector<ArrayBound> bounds;
  TypeRef type;
};

enum class PassingMode { kDefault, kByVal, kByRef };  // kDefault is ByRef

struct Parameter {
  Position pos;
  PassingMode passing = PassingMode::kDefault;
  bool optional = false;
  bool param_array = false;
  std::string name;
  TypeSuffix suffix = TypeSuffix::kNone;
  bool is_array = false;  // name()
  TypeRef type;
  ExprPtr default_value;  // Optional x = value
};

/// Which word introduced a declaration. kDefault: none (a procedure without
/// Public/Private, an Enum or Type without one).
enum class Visibility { kDefault, kPrivate, kPublic, kGlobal, kFriend };

// ---------------------------------------------------------------------------
// Declarations (module level, and Dim/Static/Const inside procedures)

/// Dim / Private / Public / Global / Static a, b(1 To 3) As T, ...
struct VariableDecl {
  Visibility visibility = Visibility::kDefault;  // kDefault for Dim
  bool is_static = false;                        // Static
  std::vector<Variable> variables;
};

struct ConstItem {
  Position pos;
  std::string name;
  TypeSuffix suffix = TypeSuffix::kNone;
  TypeRef type;
  ExprPtr value;
};

/// [Public|Private] Const a = 1, b As Long = 2
struct ConstDecl {
  Visibility visibility = Visibility::kDefault;
  std::vector<ConstItem> items;
};

/// [Public|Private] Type Name ... End Type
struct TypeDecl {
  Visibility visibility = Visibility::kDefault;
  std::string name;
  std::vector<Variable> fields;
};

struct EnumMember {
  Position pos;
  std::string name;
  ExprPtr value;  // null when not given
};

struct EnumDecl {
  Visibility visibility = Visibility::kDefault;
  std::string name;
  std::vector<EnumMember> members;
};

/// [Public|Private] Declare Sub|Function Name Lib "x" [Alias "y"] (...) [As T]
struct DeclareDecl {
  Visibility visibility = Visibility::kDefault;
  bool is_function = false;
  std::string name;
  TypeSuffix suffix = TypeSuffix::kNone;
  std::string lib;    // bytes of the Lib string
  std::string alias;  // empty when no Alias
  std::vector<Parameter> parameters;
  TypeRef return_type;
};

/// [Public] Event Name(params)
struct EventDecl {
  Visibility visibility = Visibility::kDefault;
  std::string name;
  std::vector<Parameter> parameters;
};

struct ImplementsDecl {
  std::string interface_name;
};

struct LetterRange {
  char first = 'A';  // upper-case letters
  char last = 'A';
};

/// DefInt A-Z, I etc.: names starting with those letters default to `type`.
struct DefTypeDecl {
  VbType type = VbType::kVariant;
  std::vector<LetterRange> ranges;
};

/// A declaration-section line the parser could not read.
struct InvalidDecl {
  std::string text;
};

struct Declaration {
  Position pos;
  std::variant<VariableDecl, ConstDecl, TypeDecl, EnumDecl, DeclareDecl,
               EventDecl, ImplementsDecl, DefTypeDecl, InvalidDecl>
      node;
};

// ---------------------------------------------------------------------------
// Statements

struct Statement;
using StatementPtr = std::unique_ptr<Statement>;
using Block = std::vector<StatementPtr>;

/// target = value, or Let target = value.
struct AssignStmt {
  ExprPtr target;
  ExprPtr value;
  bool has_let = false;
};

/// Set target = value.
struct SetStmt {
  ExprPtr target;
  ExprPtr value;
};

/// A procedure or method call used as a statement.
///   Call Foo(a, b)  -> call_keyword, parenthesized, arguments [a, b]
///   Call Foo        -> call_keyword, no arguments
///   Foo a, b        -> arguments [a, b]
///   Foo (a)         -> arguments [(a)]: VB reads the parentheses as part of
///                      the argument, which is then passed by value (the
///                      same holds for Foo(a) written without the space)
///   Foo(a, b)       -> parenthesized (VB itself would refuse this form)
/// `callee` is a NameExpr, MemberExpr, or any expression naming the method.
struct CallStmt {
  ExprPtr callee;
  std::vector<Argument> arguments;
  bool call_keyword = false;
  bool parenthesized = false;
};

struct IfBranch {
  Position pos;
  ExprPtr condition;
  Block body;
};

/// If/ElseIf/Else. branches[0] is the If, the rest are ElseIfs. For the
/// single-line form (If c Then a: b Else c) `single_line` is set and the
/// statements are ordinary blocks.
struct IfStmt {
  std::vector<IfBranch> branches;
  bool has_else = false;
  Block else_body;
  bool single_line = false;
};

enum class CaseTestKind { kValue, kRange, kIs };

/// One test of a Case line: x, a To b, Is <op> x.
struct CaseTest {
  Position pos;
  CaseTestKind kind = CaseTestKind::kValue;
  ExprPtr value;                // x, or a of a To b, or x of Is op x
  ExprPtr upper;                // b of a To b
  BinaryOp op = BinaryOp::kEq;  // for kIs (comparisons only)
};

struct CaseClause {
  Position pos;
  bool is_else = false;
  std::vector<CaseTest> tests;
  Block body;
};

struct SelectCaseStmt {
  ExprPtr subject;
  std::vector<CaseClause> clauses;
};

/// For counter = start To end [Step step] ... Next [counter]
struct ForStmt {
  ExprPtr counter;
  ExprPtr start;
  ExprPtr end;
  ExprPtr step;  // null when no Step
  Block body;
};

/// For Each element In collection ... Next
struct ForEachStmt {
  ExprPtr element;
  ExprPtr collection;
  Block body;
};

enum class LoopCondition { kNone, kWhile, kUntil };

/// Do [While|Until c] ... Loop, or Do ... Loop [While|Until c].
struct DoLoopStmt {
  LoopCondition condition_kind = LoopCondition::kNone;
  bool test_at_end = false;  // the condition stands after Loop
  ExprPtr condition;
  Block body;
};

struct WhileStmt {
  ExprPtr condition;
  Block body;
};

struct WithStmt {
  ExprPtr object;
  Block body;
};

enum class ExitKind { kSub, kFunction, kProperty, kFor, kDo };

struct ExitStmt {
  ExitKind kind = ExitKind::kSub;
};

/// Labels and line numbers are kept as written ("10", "ErrHandler").
struct GoToStmt {
  std::string label;
};
struct GoSubStmt {
  std::string label;
};
struct ReturnStmt {};

/// A label ("Retry:") or a line number at the start of a line.
struct LabelStmt {
  std::string name;
  bool is_line_number = false;
};

enum class OnErrorKind { kGoToLabel, kGoToZero, kGoToMinusOne, kResumeNext };

struct OnErrorStmt {
  OnErrorKind kind = OnErrorKind::kGoToZero;
  std::string label;  // for kGoToLabel
};

enum class ResumeKind { kResume, kNext, kLabel };  // Resume 0 is kResume

struct ResumeStmt {
  ResumeKind kind = ResumeKind::kResume;
  std::string label;
};

/// On x GoTo a, b, c / On x GoSub a, b
struct OnGoToStmt {
  ExprPtr selector;
  bool is_gosub = false;
  std::vector<std::string> labels;
};

struct ReDimItem {
  Position pos;
  ExprPtr target;  // usually a NameExpr, may be a MemberExpr
  std::vector<ArrayBound> bounds;
  TypeRef type;
};

struct ReDimStmt {
  bool preserve = false;
  std::vector<ReDimItem> items;
};

struct EraseStmt {
  std::vector<ExprPtr> arrays;
};

enum class OpenMode { kRandom, kInput, kOutput, kAppend, kBinary };
enum class OpenAccess { kDefault, kRead, kWrite, kReadWrite };
enum class OpenLock {
  kDefault,
  kShared,
  kLockRead,
  kLockWrite,
  kLockReadWrite
};

/// Open path For mode [Access a] [lock] As [#]n [Len = x]. Without For the
/// mode is Random (mode_given false).
struct OpenStmt {
  ExprPtr path;
  OpenMode mode = OpenMode::kRandom;
  bool mode_given = false;
  OpenAccess access = OpenAccess::kDefault;
  OpenLock lock = OpenLock::kDefault;
  ExprPtr file_number;
  ExprPtr record_length;  // null when no Len =
};

/// Close [#]a, [#]b; no numbers closes every file.
struct CloseStmt {
  std::vector<ExprPtr> file_numbers;
};

enum class OutputSeparator { kNone, kSemicolon, kComma };
enum class OutputItemKind { kValue, kSpc, kTab };

/// One item of a Print/Write list and the separator written after it.
/// `value` is null for an empty item (a lone separator, as in `Print , x`)
/// and for Tab without an argument.
struct OutputItem {
  Position pos;
  OutputItemKind kind = OutputItemKind::kValue;
  ExprPtr value;
  OutputSeparator separator = OutputSeparator::kNone;
};

/// Debug.Print items. No items prints an empty line.
struct DebugPrintStmt {
  std::vector<OutputItem> items;
};

struct DebugAssertStmt {
  ExprPtr condition;
};

/// Print #n, items
struct PrintFileStmt {
  ExprPtr file_number;
  std::vector<OutputItem> items;
};

/// Write #n, items
struct WriteFileStmt {
  ExprPtr file_number;
  std::vector<OutputItem> items;
};

/// Input #n, a, b
struct InputFileStmt {
  ExprPtr file_number;
  std::vector<ExprPtr> targets;
};

/// Line Input #n, s
struct LineInputStmt {
  ExprPtr file_number;
  ExprPtr target;
};

/// Get #n, [record], variable
struct GetStmt {
  ExprPtr file_number;
  ExprPtr record;  // null when omitted
  ExprPtr variable;
};

/// Put #n, [record], variable
struct PutStmt {
  ExprPtr file_number;
  ExprPtr record;
  ExprPtr variable;
};

/// Seek #n, position
struct SeekStmt {
  ExprPtr file_number;
  ExprPtr position;
};

struct RaiseEventStmt {
  std::string name;
  std::vector<Argument> arguments;
};

struct EndStmt {};
struct StopStmt {};

/// Mid$(target, start[, length]) = value (also Mid without $).
struct MidAssignStmt {
  bool dollar = false;
  ExprPtr target;
  ExprPtr start;
  ExprPtr length;  // null when omitted
  ExprPtr value;
};

/// LSet target = value / RSet target = value
struct LSetStmt {
  bool is_rset = false;
  ExprPtr target;
  ExprPtr value;
};

/// Name old As new (renames a file).
struct NameStmt {
  ExprPtr old_path;
  ExprPtr new_path;
};

/// Error n (the old form of Err.Raise n).
struct ErrorStmt {
  ExprPtr number;
};

/// Dim/Static/Const inside a procedure: the declaration as at module level
/// (VariableDecl with is_static for Static, ConstDecl). Held apart: a
/// declaration is several times the size of any other statement, and
/// every statement of a tree is as large as the largest kind.
struct LocalDeclStmt {
  std::unique_ptr<Declaration> declaration;
};

/// object.Print items (a form's or the Printer's Print method); `object`
/// is null for a bare Print inside a form, which prints on the form itself.
struct PrintMethodStmt {
  ExprPtr object;
  std::vector<OutputItem> items;
};

/// One point of a drawing method: [Step] (x, y). With Step the point is
/// relative to CurrentX/CurrentY.
struct DrawPoint {
  Position pos;
  bool step = false;
  ExprPtr x;
  ExprPtr y;
};

enum class DrawMethod : uint8_t { kLine, kCircle, kPSet, kScale };

/// Line's last argument: none, B (a box) or BF (a filled box).
enum class LineBox : uint8_t { kNone, kBox, kFilled };

/// The drawing methods whose points VB writes in a syntax of their own
/// (on a form, a PictureBox or the Printer):
///   [obj.]Line [[Step](x1, y1)]-[Step](x2, y2)[, color][, B|BF]
///   [obj.]Circle [Step](x, y), radius[, color[, start[, end[, aspect]]]]
///   [obj.]PSet [Step](x, y)[, color]
///   [obj.]Scale [(x1, y1)-(x2, y2)]
/// `object` is null for a bare method inside a form (the form itself) and
/// for `.Line` inside With (`in_with`). `points` holds the points as
/// written (Line without a start point holds only its end; Scale without
/// points resets the scale). `arguments` are those after the points
/// (radius, color...), an omitted one with a null value.
struct DrawMethodStmt {
  DrawMethod method = DrawMethod::kLine;
  LineBox box = LineBox::kNone;
  bool in_with = false;
  ExprPtr object;
  std::vector<DrawPoint> points;
  std::vector<Argument> arguments;
};

/// An #If, #ElseIf, #Else or #End If line of a kept conditional block (see
/// ConditionalBlock) inside a procedure. The statements of the branch VB6
/// compiles follow in the enclosing block, as if the lines were not there;
/// those of a branch it does not compile are in `inactive_body`.
struct DirectiveStmt {
  int block = 0;   // index into Module::conditionals
  int branch = 0;  // index into its branches; branches.size() for #End If
  Block inactive_body;
};

/// A statement the parser could not read: its text as written (up to the
/// next ":" or line end). One diagnostic was reported for it.
struct InvalidStmt {
  std::string text;
};

struct Statement {
  Position pos;
  std::variant<AssignStmt, SetStmt, CallStmt, IfStmt, SelectCaseStmt, ForStmt,
               ForEachStmt, DoLoopStmt, WhileStmt, WithStmt, ExitStmt, GoToStmt,
               GoSubStmt, ReturnStmt, LabelStmt, OnErrorStmt, ResumeStmt,
               OnGoToStmt, ReDimStmt, EraseStmt, OpenStmt, CloseStmt,
               DebugPrintStmt, DebugAssertStmt, PrintFileStmt, WriteFileStmt,
               InputFileStmt, LineInputStmt, GetStmt, PutStmt, SeekStmt,
               RaiseEventStmt, EndStmt, StopStmt, MidAssignStmt, LSetStmt,
               NameStmt, ErrorStmt, LocalDeclStmt, InvalidStmt, PrintMethodStmt,
               DirectiveStmt, DrawMethodStmt>
      node;

  static void* operator new(size_t size) { return AllocateNode(size); }
  static void operator delete(void* node) noexcept { FreeNode(node); }
};

// ---------------------------------------------------------------------------
// Procedures and modules

enum class ProcedureKind : uint8_t {
  kSub,
  kFunction,
  kPropertyGet,
  kPropertyLet,
  kPropertySet,
};

/// Attribute name = value. At module level (VB_Name, VB_Exposed...) or after
/// a procedure header (name is then "Proc.VB_UserMemId" etc.).
struct AttributeLine {
  Position pos;
  std::string name;
  ExprPtr value;           // usually a literal; null if unreadable
  std::string value_text;  // the text after "=", trimmed
};

struct Procedure {
  Position pos;  // of the first word of the header (Public, Sub, ...)
  ProcedureKind kind = ProcedureKind::kSub;
  Visibility visibility = Visibility::kDefault;
  bool is_static = false;
  std::string name;
  TypeSuffix suffix = TypeSuffix::kNone;
  std::vector<Parameter> parameters;
  TypeRef return_type;
  bool returns_array = false;  // Function F() As Long()
  Block body;
  Position end_pos;  // of End Sub / End Function / End Property
  std::vector<AttributeLine> attributes;
};

/// A comment: text after ' or Rem, up to the line end (continued comment
/// lines joined with their line breaks), bytes unchanged.
struct Comment {
  Position pos;
  std::string text;
  bool is_rem = false;
};

/// One branch of an #If block: the #If, an #ElseIf or the #Else line.
struct ConditionalBranch {
  Position pos;         // of the directive line
  ExprPtr condition;    // null for #Else or when it could not be read
  bool active = false;  // the branch VB6 compiles
  int end_line = 0;     // the line of the block's next directive
};

/// An #If ... #End If block (ParseOptions::keep_conditionals). A kept block
/// has whole statements or declarations in every branch: all of them are
/// in the tree (the active one in place, the others in DirectiveStmt
/// bodies or Module::inactive_*). Otherwise only the active branch is in
/// the tree and every other line of the block is one of the module's
/// comments.
struct ConditionalBlock {
  Position pos;      // of #If
  int end_line = 0;  // of #End If (the last line when it is missing)
  std::vector<ConditionalBranch> branches;
  bool kept = false;
};

/// #Const name = value. The line positions it within the conditional
/// blocks around it.
struct CompileConstantDecl {
  Position pos;
  std::string name;
  ExprPtr value;  // null when it could not be read
  /// VB's value (True is -1), when VB6 compiles the line.
  bool evaluated = false;
  int64_t number = 0;
};

enum class ModuleKind { kBas, kCls, kFrm };

enum class CompareMode { kBinary, kText, kDatabase };

struct ModuleOptions {
  bool explicit_ = false;  // Option Explicit
  int base = 0;            // Option Base 0 / 1
  CompareMode compare = CompareMode::kBinary;
  bool private_module = false;  // Option Private Module
};

struct Module {
  Module() = default;
  Module(Module&&) noexcept = default;
  /// The old tree goes whole, its nodes before their arena (a member-wise
  /// assignment would drop the arena first).
  Module& operator=(Module&& other) noexcept {
    if (this != &other) {
      std::destroy_at(this);
      std::construct_at(this, std::move(other));
    }
    return *this;
  }

  /// Hold the tree's expression and statement nodes (the parser's arenas):
  /// those of the procedures' bodies apart, so that the bodies can go
  /// before the rest (ReleaseBodies); first, so that they go after every
  /// node.
  std::shared_ptr<NodeArena> nodes;
  std::shared_ptr<NodeArena> body_nodes;
  /// Owns the file name every Position of this tree views.
  std::shared_ptr<const std::string> file_name;
  std::string name;  // from Attribute VB_Name; empty when none
  ModuleKind kind = ModuleKind::kBas;
  ModuleOptions options;
  /// The default type of names by first letter ('A'..'Z' -> 0..25), from
  /// the DefInt-style lines; kVariant where none applies.
  VbType default_types[26] = {
      VbType::kVariant, VbType::kVariant, VbType::kVariant, VbType::kVariant,
      VbType::kVariant, VbType::kVariant, VbType::kVariant, VbType::kVariant,
      VbType::kVariant, VbType::kVariant, VbType::kVariant, VbType::kVariant,
      VbType::kVariant, VbType::kVariant, VbType::kVariant, VbType::kVariant,
      VbType::kVariant, VbType::kVariant, VbType::kVariant, VbType::kVariant,
      VbType::kVariant, VbType::kVariant, VbType::kVariant, VbType::kVariant,
      VbType::kVariant, VbType::kVariant};
  std::vector<Declaration> declarations;  // in source order
  std::vector<Procedure> procedures;      // in source order
  std::vector<AttributeLine> attributes;  // module-level Attribute lines
  std::vector<Comment> comments;          // every comment, in source order
  // Conditional compilation (ParseOptions::keep_conditionals): every #If
  // block in source order, every #Const the module compiles or keeps, and
  // the declarations and procedures of the branches VB6 does not compile,
  // in source order.
  std::vector<ConditionalBlock> conditionals;
  std::vector<CompileConstantDecl> compile_constants;
  std::vector<Declaration> inactive_declarations;
  std::vector<Procedure> inactive_procedures;
  int code_start_line = 1;  // first line after a .frm/.cls description
};

/// Drops the bodies of every procedure of `module` (the inactive ones of
/// #If branches too) and the memory their nodes took; the declarations and
/// the procedures' headers stay.
inline void ReleaseBodies(Module* module) {
  for (Procedure& p : module->procedures) Block().swap(p.body);
  for (Procedure& p : module->inactive_procedures) Block().swap(p.body);
  module->body_nodes.reset();
}

}  // namespace quorlan::vb6

#endif  // QUORLAN_VB6_SYNTAX_TREE_H_
