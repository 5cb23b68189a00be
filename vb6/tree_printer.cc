#include "vb6/tree_printer.h"

#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace quorlan::vb6 {
namespace {

const char* BinaryName(BinaryOp op) {
  switch (op) {
    case BinaryOp::kImp:
      return "Imp";
    case BinaryOp::kEqv:
      return "Eqv";
    case BinaryOp::kXor:
      return "Xor";
    case BinaryOp::kOr:
      return "Or";
    case BinaryOp::kAnd:
      return "And";
    case BinaryOp::kEq:
      return "Eq";
    case BinaryOp::kNe:
      return "Ne";
    case BinaryOp::kLt:
      return "Lt";
    case BinaryOp::kGt:
      return "Gt";
    case BinaryOp::kLe:
      return "Le";
    case BinaryOp::kGe:
      return "Ge";
    case BinaryOp::kLike:
      return "Like";
    case BinaryOp::kIs:
      return "Is";
    case BinaryOp::kConcat:
      return "Concat";
    case BinaryOp::kAdd:
      return "Add";
    case BinaryOp::kSub:
      return "Sub";
    case BinaryOp::kMod:
      return "Mod";
    case BinaryOp::kIntDiv:
      return "IntDiv";
    case BinaryOp::kMul:
      return "Mul";
    case BinaryOp::kDiv:
      return "Div";
    case BinaryOp::kPow:
      return "Pow";
  }
  return "?";
}

std::string Suffixed(const std::string& name, TypeSuffix suffix) {
  std::string s = name;
  if (suffix != TypeSuffix::kNone) s.push_back(static_cast<char>(suffix));
  return s;
}

std::string Quoted(const std::string& text) {
  std::string s = "\"";
  for (char c : text) {
    s.push_back(c);
    if (c == '"') s.push_back('"');
  }
  s.push_back('"');
  return s;
}

class Printer {
 public:
  std::string out;

  void Expr(const Expression* e) {
    if (e == nullptr) {
      out += "_";
      return;
    }
    std::visit([this](const auto& node) { Node(node); }, e->node);
  }

  void Node(const IntegerLiteral& n) {
    out += std::to_string(n.value);
    if (n.type == VbType::kLong) out += "&";
  }
  void Node(const FloatLiteral& n) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, n.value);
    out.append(buffer, result.ptr);
    out += n.type == VbType::kSingle     ? "!"
           : n.type == VbType::kCurrency ? "@"
                                         : "#";
  }
  void Node(const StringLiteral& n) { out += Quoted(n.value); }
  void Node(const DateLiteral& n) {
    out += "#" + n.text + "#";
    if (n.valid) {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "=%04d-%02d-%02dT%02d:%02d:%02d",
                    n.year, n.month, n.day, n.hour, n.minute, n.second);
      out += buffer;
    }
  }
  void Node(const BooleanLiteral& n) { out += n.value ? "True" : "False"; }
  void Node(const NothingLiteral&) { out += "Nothing"; }
  void Node(const EmptyLiteral&) { out += "Empty"; }
  void Node(const NullLiteral&) { out += "Null"; }
  void Node(const NameExpr& n) { out += Suffixed(n.name, n.suffix); }
  void Node(const MemberExpr& n) {
    out += "(. ";
    if (n.object != nullptr) {
      Expr(n.object.get());
      out += " ";
    }
    out += Suffixed(n.name, n.suffix) + ")";
  }
  void Node(const BangExpr& n) {
    out += "(! ";
    if (n.object != nullptr) {
      Expr(n.object.get());
      out += " ";
    }
    out += n.name + ")";
  }
  void Args(const std::vector<Argument>& args) {
    for (const Argument& a : args) {
      out += " ";
      if (!a.name.empty()) out += a.name + ":=";
      if (a.by_val) out += "ByVal ";
      if (a.file_number) out += "#";
      Expr(a.value.get());
    }
  }
  void Node(const CallExpr& n) {
    out += "(Call ";
    Expr(n.callee.get());
    Args(n.arguments);
    out += ")";
  }
  void Node(const NewExpr& n) { out += "(New " + n.type_name + ")"; }
  void Node(const TypeOfExpr& n) {
    out += "(TypeOf ";
    Expr(n.object.get());
    out += " " + n.type_name + ")";
  }
  void Node(const AddressOfExpr& n) { out += "(AddressOf " + n.name + ")"; }
  void Node(const UnaryExpr& n) {
    out += n.op == UnaryOp::kNegate ? "(Neg "
           : n.op == UnaryOp::kPlus ? "(Plus "
                                    : "(Not ";
    Expr(n.operand.get());
    out += ")";
  }
  void Node(const BinaryExpr& n) {
    out += "(";
    out += BinaryName(n.op);
    out += " ";
    Expr(n.left.get());
    out += " ";
    Expr(n.right.get());
    out += ")";
  }
  void Node(const ParenExpr& n) {
    out += "(Paren ";
    Expr(n.inner.get());
    out += ")";
  }
  void Node(const InvalidExpr& n) { out += "(Invalid " + Quoted(n.text) + ")"; }

  // ---- types and declarations
  void Type(const TypeRef& t) {
    if (t.name.empty()) return;
    out += " As ";
    if (t.is_new) out += "New ";
    out += t.name;
    if (t.fixed_length != nullptr) {
      out += " * ";
      Expr(t.fixed_length.get());
    }
  }
  void Bounds(const std::vector<ArrayBound>& bounds) {
    out += "(";
    bool first = true;
    for (const ArrayBound& b : bounds) {
      if (!first) out += " ";
      first = false;
      if (b.lower != nullptr) {
        out += "(To ";
        Expr(b.lower.get());
        out += " ";
        Expr(b.upper.get());
        out += ")";
      } else {
        Expr(b.upper.get());
      }
    }
    out += ")";
  }
  void Var(const Variable& v) {
    out += "(";
    if (v.with_events) out += "WithEvents ";
    out += Suffixed(v.name, v.suffix);
    if (v.is_array) Bounds(v.bounds);
    Type(v.type);
    out += ")";
  }
  static const char* VisibilityName(Visibility v) {
    switch (v) {
      case Visibility::kDefault:
        return "";
      case Visibility::kPrivate:
        return "Private ";
      case Visibility::kPublic:
        return "Public ";
      case Visibility::kGlobal:
        return "Global ";
      case Visibility::kFriend:
        return "Friend ";
    }
    return "";
  }
  void Params(const std::vector<Parameter>& params) {
    out += "(";
    bool first = true;
    for (const Parameter& p : params) {
      if (!first) out += " ";
      first = false;
      out += "(";
      if (p.optional) out += "Optional ";
      if (p.passing == PassingMode::kByVal) out += "ByVal ";
      if (p.passing == PassingMode::kByRef) out += "ByRef ";
      if (p.param_array) out += "ParamArray ";
      out += Suffixed(p.name, p.suffix);
      if (p.is_array) out += "()";
      Type(p.type);
      if (p.default_value != nullptr) {
        out += " = ";
        Expr(p.default_value.get());
      }
      out += ")";
    }
    out += ")";
  }
  void Decl(const Declaration& d) {
    std::visit([this](const auto& node) { DeclNode(node); }, d.node);
  }
  void DeclNode(const VariableDecl& d) {
    out += "(";
    out += VisibilityName(d.visibility);
    out += d.is_static ? "Static" : "Dim";
    for (const Variable& v : d.variables) {
      out += " ";
      Var(v);
    }
    out += ")";
  }
  void DeclNode(const ConstDecl& d) {
    out += "(";
    out += VisibilityName(d.visibility);
    out += "Const";
    for (const ConstItem& c : d.items) {
      out += " (" + Suffixed(c.name, c.suffix);
      Type(c.type);
      out += " = ";
      Expr(c.value.get());
      out += ")";
    }
    out += ")";
  }
  void DeclNode(const TypeDecl& d) {
    out += "(";
    out += VisibilityName(d.visibility);
    out += "Type " + d.name;
    for (const Variable& v : d.fields) {
      out += " ";
      Var(v);
    }
    out += ")";
  }
  void DeclNode(const EnumDecl& d) {
    out += "(";
    out += VisibilityName(d.visibility);
    out += "Enum " + d.name;
    for (const EnumMember& m : d.members) {
      out += " ";
      if (m.value != nullptr) {
        out += "(" + m.name + " = ";
        Expr(m.value.get());
        out += ")";
      } else {
        out += m.name;
      }
    }
    out += ")";
  }
  void DeclNode(const DeclareDecl& d) {
    out += "(";
    out += VisibilityName(d.visibility);
    out += d.is_function ? "Declare Function " : "Declare Sub ";
    out += Suffixed(d.name, d.suffix) + " Lib " + Quoted(d.lib);
    if (!d.alias.empty()) out += " Alias " + Quoted(d.alias);
    out += " ";
    Params(d.parameters);
    Type(d.return_type);
    out += ")";
  }
  void DeclNode(const EventDecl& d) {
    out += "(";
    out += VisibilityName(d.visibility);
    out += "Event " + d.name + " ";
    Params(d.parameters);
    out += ")";
  }
  void DeclNode(const ImplementsDecl& d) {
    out += "(Implements " + d.interface_name + ")";
  }
  void DeclNode(const DefTypeDecl& d) {
    static const char* const kNames[] = {
        "None",     "Integer", "Long",   "Single", "Double",
        "Currency", "Decimal", "String", "Byte",   "Boolean",
        "Date",     "Variant", "Object", "Any",    "UserDefined"};
    out += "(DefType ";
    out += kNames[static_cast<int>(d.type)];
    for (const LetterRange& r : d.ranges) {
      out += " ";
      out += r.first;
      if (r.last != r.first) {
        out += "-";
        out += r.last;
      }
    }
    out += ")";
  }
  void DeclNode(const InvalidDecl& d) {
    out += "(Invalid " + Quoted(d.text) + ")";
  }

  // ---- statements
  void Stmt(const Statement& s) {
    std::visit([this](const auto& node) { StmtNode(node); }, s.node);
  }
  void Body(const Block& block) {
    out += "[";
    bool first = true;
    for (const StatementPtr& s : block) {
      if (!first) out += " ";
      first = false;
      Stmt(*s);
    }
    out += "]";
  }
  void Items(const std::vector<OutputItem>& items) {
    for (const OutputItem& item : items) {
      out += " ";
      if (item.kind == OutputItemKind::kSpc) {
        out += "(Spc ";
        Expr(item.value.get());
        out += ")";
      } else if (item.kind == OutputItemKind::kTab) {
        out += "(Tab";
        if (item.value != nullptr) {
          out += " ";
          Expr(item.value.get());
        }
        out += ")";
      } else {
        Expr(item.value.get());
      }
      if (item.separator == OutputSeparator::kSemicolon) out += " ;";
      if (item.separator == OutputSeparator::kComma) out += " ,";
    }
  }
  // "(head e1 e2 ...)": the expressions printed after the head, each after
  // one space.
  void Node(std::string_view head,
            std::initializer_list<const Expression*> exprs) {
    out += '(';
    out += head;
    for (const Expression* e : exprs) {
      out += ' ';
      Expr(e);
    }
    out += ')';
  }
  void StmtNode(const AssignStmt& s) {
    out += s.has_let ? "(Let " : "(Assign ";
    Expr(s.target.get());
    out += " ";
    Expr(s.value.get());
    out += ")";
  }
  void StmtNode(const SetStmt& s) {
    Node("Set", {s.target.get(), s.value.get()});
  }
  void StmtNode(const CallStmt& s) {
    out += "(CallStmt ";
    if (s.call_keyword) out += "Call ";
    if (s.parenthesized) out += "() ";
    Expr(s.callee.get());
    Args(s.arguments);
    out += ")";
  }
  void StmtNode(const IfStmt& s) {
    out += s.single_line ? "(IfLine" : "(If";
    bool first = true;
    for (const IfBranch& b : s.branches) {
      out += first ? " " : " (ElseIf ";
      Expr(b.condition.get());
      out += " ";
      Body(b.body);
      if (!first) out += ")";
      first = false;
    }
    if (s.has_else) {
      out += " (Else ";
      Body(s.else_body);
      out += ")";
    }
    out += ")";
  }
  void StmtNode(const SelectCaseStmt& s) {
    out += "(Select ";
    Expr(s.subject.get());
    for (const CaseClause& c : s.clauses) {
      out += c.is_else ? " (CaseElse" : " (Case";
      for (const CaseTest& t : c.tests) {
        out += " ";
        if (t.kind == CaseTestKind::kRange) {
          out += "(To ";
          Expr(t.value.get());
          out += " ";
          Expr(t.upper.get());
          out += ")";
        } else if (t.kind == CaseTestKind::kIs) {
          out += "(Is ";
          out += BinaryName(t.op);
          out += " ";
          Expr(t.value.get());
          out += ")";
        } else {
          Expr(t.value.get());
        }
      }
      out += " ";
      Body(c.body);
      out += ")";
    }
    out += ")";
  }
  void StmtNode(const ForStmt& s) {
    out += "(For ";
    Expr(s.counter.get());
    out += " ";
    Expr(s.start.get());
    out += " ";
    Expr(s.end.get());
    if (s.step != nullptr) {
      out += " Step ";
      Expr(s.step.get());
    }
    out += " ";
    Body(s.body);
    out += ")";
  }
  void StmtNode(const ForEachStmt& s) {
    out += "(ForEach ";
    Expr(s.element.get());
    out += " ";
    Expr(s.collection.get());
    out += " ";
    Body(s.body);
    out += ")";
  }
  void StmtNode(const DoLoopStmt& s) {
    const char* word =
        s.condition_kind == LoopCondition::kWhile ? "While " : "Until ";
    out += "(Do ";
    if (s.condition_kind != LoopCondition::kNone && !s.test_at_end) {
      out += word;
      Expr(s.condition.get());
      out += " ";
    }
    Body(s.body);
    if (s.condition_kind != LoopCondition::kNone && s.test_at_end) {
      out += " ";
      out += word;
      Expr(s.condition.get());
    }
    out += ")";
  }
  void StmtNode(const WhileStmt& s) {
    out += "(While ";
    Expr(s.condition.get());
    out += " ";
    Body(s.body);
    out += ")";
  }
  void StmtNode(const WithStmt& s) {
    out += "(With ";
    Expr(s.object.get());
    out += " ";
    Body(s.body);
    out += ")";
  }
  void StmtNode(const ExitStmt& s) {
    static const char* const kNames[] = {"Sub", "Function", "Property", "For",
                                         "Do"};
    out += "(Exit ";
    out += kNames[static_cast<int>(s.kind)];
    out += ")";
  }
  void StmtNode(const GoToStmt& s) { out += "(GoTo " + s.label + ")"; }
  void StmtNode(const GoSubStmt& s) { out += "(GoSub " + s.label + ")"; }
  void StmtNode(const ReturnStmt&) { out += "(Return)"; }
  void StmtNode(const LabelStmt& s) {
    out += (s.is_line_number ? "(LineNumber " : "(Label ") + s.name + ")";
  }
  void StmtNode(const OnErrorStmt& s) {
    switch (s.kind) {
      case OnErrorKind::kGoToLabel:
        out += "(OnError GoTo " + s.label + ")";
        break;
      case OnErrorKind::kGoToZero:
        out += "(OnError GoTo 0)";
        break;
      case OnErrorKind::kGoToMinusOne:
        out += "(OnError GoTo -1)";
        break;
      case OnErrorKind::kResumeNext:
        out += "(OnError ResumeNext)";
        break;
    }
  }
  void StmtNode(const ResumeStmt& s) {
    if (s.kind == ResumeKind::kResume) out += "(Resume)";
    if (s.kind == ResumeKind::kNext) out += "(Resume Next)";
    if (s.kind == ResumeKind::kLabel) out += "(Resume " + s.label + ")";
  }
  void StmtNode(const OnGoToStmt& s) {
    out += "(On ";
    Expr(s.selector.get());
    out += s.is_gosub ? " GoSub" : " GoTo";
    for (const std::string& l : s.labels) out += " " + l;
    out += ")";
  }
  void StmtNode(const ReDimStmt& s) {
    out += s.preserve ? "(ReDim Preserve" : "(ReDim";
    for (const ReDimItem& item : s.items) {
      out += " (";
      Expr(item.target.get());
      Bounds(item.bounds);
      Type(item.type);
      out += ")";
    }
    out += ")";
  }
  void StmtNode(const EraseStmt& s) {
    out += "(Erase";
    for (const ExprPtr& e : s.arrays) {
      out += " ";
      Expr(e.get());
    }
    out += ")";
  }
  void StmtNode(const OpenStmt& s) {
    static const char* const kModes[] = {"Random", "Input", "Output", "Append",
                                         "Binary"};
    static const char* const kAccess[] = {"", " Access Read", " Access Write",
                                          " Access Read Write"};
    static const char* const kLocks[] = {"", " Shared", " Lock Read",
                                         " Lock Write", " Lock Read Write"};
    out += "(Open ";
    Expr(s.path.get());
    if (s.mode_given) {
      out += " For ";
      out += kModes[static_cast<int>(s.mode)];
    }
    out += kAccess[static_cast<int>(s.access)];
    out += kLocks[static_cast<int>(s.lock)];
    out += " As ";
    Expr(s.file_number.get());
    if (s.record_length != nullptr) {
      out += " Len ";
      Expr(s.record_length.get());
    }
    out += ")";
  }
  void StmtNode(const CloseStmt& s) {
    out += "(Close";
    for (const ExprPtr& e : s.file_numbers) {
      out += " ";
      Expr(e.get());
    }
    out += ")";
  }
  void StmtNode(const DebugPrintStmt& s) {
    out += "(DebugPrint";
    Items(s.items);
    out += ")";
  }
  void StmtNode(const DebugAssertStmt& s) {
    Node("DebugAssert", {s.condition.get()});
  }
  void StmtNode(const PrintFileStmt& s) {
    out += "(PrintFile ";
    Expr(s.file_number.get());
    Items(s.items);
    out += ")";
  }
  void StmtNode(const WriteFileStmt& s) {
    out += "(WriteFile ";
    Expr(s.file_number.get());
    Items(s.items);
    out += ")";
  }
  void StmtNode(const InputFileStmt& s) {
    out += "(InputFile ";
    Expr(s.file_number.get());
    for (const ExprPtr& e : s.targets) {
      out += " ";
      Expr(e.get());
    }
    out += ")";
  }
  void StmtNode(const LineInputStmt& s) {
    Node("LineInput", {s.file_number.get(), s.target.get()});
  }
  void StmtNode(const GetStmt& s) {
    Node("Get", {s.file_number.get(), s.record.get(), s.variable.get()});
  }
  void StmtNode(const PutStmt& s) {
    Node("Put", {s.file_number.get(), s.record.get(), s.variable.get()});
  }
  void StmtNode(const SeekStmt& s) {
    Node("Seek", {s.file_number.get(), s.position.get()});
  }
  void StmtNode(const RaiseEventStmt& s) {
    out += "(RaiseEvent " + s.name;
    Args(s.arguments);
    out += ")";
  }
  void StmtNode(const EndStmt&) { out += "(End)"; }
  void StmtNode(const StopStmt&) { out += "(Stop)"; }
  void StmtNode(const MidAssignStmt& s) {
    out += s.dollar ? "(Mid$ " : "(Mid ";
    Expr(s.target.get());
    out += " ";
    Expr(s.start.get());
    out += " ";
    Expr(s.length.get());
    out += " ";
    Expr(s.value.get());
    out += ")";
  }
  void StmtNode(const LSetStmt& s) {
    out += s.is_rset ? "(RSet " : "(LSet ";
    Expr(s.target.get());
    out += " ";
    Expr(s.value.get());
    out += ")";
  }
  void StmtNode(const NameStmt& s) {
    Node("Name", {s.old_path.get(), s.new_path.get()});
  }
  void StmtNode(const ErrorStmt& s) { Node("Error", {s.number.get()}); }
  void StmtNode(const LocalDeclStmt& s) { Decl(*s.declaration); }
  void StmtNode(const PrintMethodStmt& s) {
    out += "(PrintMethod ";
    Expr(s.object.get());
    Items(s.items);
    out += ")";
  }
  void StmtNode(const DrawMethodStmt& s) {
    static const char* const kMethods[] = {"Line", "Circle", "PSet", "Scale"};
    out += "(Draw";
    out += kMethods[static_cast<int>(s.method)];
    out += " ";
    if (s.in_with) out += ". ";
    Expr(s.object.get());
    for (const DrawPoint& p : s.points) {
      out += p.step ? " (Step " : " (";
      Expr(p.x.get());
      out += " ";
      Expr(p.y.get());
      out += ")";
    }
    Args(s.arguments);
    if (s.box == LineBox::kBox) out += " B";
    if (s.box == LineBox::kFilled) out += " BF";
    out += ")";
  }
  void StmtNode(const InvalidStmt& s) {
    out += "(Invalid " + Quoted(s.text) + ")";
  }
  void StmtNode(const DirectiveStmt& s) {
    out += "(#" + std::to_string(s.block) + "." + std::to_string(s.branch);
    if (!s.inactive_body.empty()) {
      out += " ";
      Body(s.inactive_body);
    }
    out += ")";
  }

  void Proc(const Procedure& p) {
    static const char* const kKinds[] = {"Sub", "Function", "Property Get",
                                         "Property Let", "Property Set"};
    out += "(";
    out += VisibilityName(p.visibility);
    if (p.is_static) out += "Static ";
    out += kKinds[static_cast<int>(p.kind)];
    out += " " + Suffixed(p.name, p.suffix) + " ";
    Params(p.parameters);
    Type(p.return_type);
    if (p.returns_array) out += "()";
    out += " ";
    Body(p.body);
    out += ")";
  }
};

}  // namespace

std::string PrintExpression(const Expression& expression) {
  Printer p;
  p.Expr(&expression);
  return p.out;
}

std::string PrintStatement(const Statement& statement) {
  Printer p;
  p.Stmt(statement);
  return p.out;
}

std::string PrintBlock(const Block& block) {
  std::string out;
  for (const StatementPtr& s : block) {
    out += PrintStatement(*s);
    out += "\n";
  }
  return out;
}

std::string PrintDeclaration(const Declaration& declaration) {
  Printer p;
  p.Decl(declaration);
  return p.out;
}

std::string PrintProcedure(const Procedure& procedure) {
  Printer p;
  p.Proc(procedure);
  return p.out;
}

std::string PrintModule(const Module& module) {
  static const char* const kKinds[] = {"bas", "cls", "frm"};
  static const char* const kCompare[] = {"Binary", "Text", "Database"};
  std::string out =
      "(Module " + module.name + " " + kKinds[static_cast<int>(module.kind)];
  if (module.options.explicit_) out += " Explicit";
  if (module.options.base != 0) out += " Base1";
  if (module.options.compare != CompareMode::kBinary) {
    out += " Compare";
    out += kCompare[static_cast<int>(module.options.compare)];
  }
  if (module.options.private_module) out += " PrivateModule";
  out += ")\n";
  for (const Declaration& d : module.declarations)
    out += PrintDeclaration(d) + "\n";
  for (const Procedure& p : module.procedures) out += PrintProcedure(p) + "\n";
  return out;
}

}  // namespace quorlan::vb6
