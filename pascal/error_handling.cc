// Error handling: On Error GoTo anywhere, several handlers, Resume in
// every form, Erl, GoTo and labels, GoSub and On ... GoTo (see
// error_flow.h for the shape of the code).
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/text.h"
#include "pascal/unit_writer.h"

namespace quorlan::pascal::internal {

namespace {

// The labels _S<n>, _N<n> and _G<n> that stand at the start of a line of
// `text` (a statement whose translation failed has lost its labels).
std::set<std::string> SchemeLabelsIn(const std::string& text) {
  std::set<std::string> found;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t i = text.find_first_not_of(' ', start);
    if (i < end && text[i] == '_' && i + 2 < end &&
        (text[i + 1] == 'S' || text[i + 1] == 'N' || text[i + 1] == 'G')) {
      size_t j = i + 2;
      while (j < end && text[j] >= '0' && text[j] <= '9') ++j;
      if (j > i + 2 && j < end && text[j] == ':')
        found.insert(text.substr(i, j - i));
    }
    start = end + 1;
  }
  return found;
}

// The statements an error handler guards one at a time: those that hold
// no other statement and do not jump.
bool IsGuardedStatement(const Statement& s) {
  return std::holds_alternative<vb6::AssignStmt>(s.node) ||
         std::holds_alternative<vb6::SetStmt>(s.node) ||
         std::holds_alternative<vb6::CallStmt>(s.node) ||
         std::holds_alternative<vb6::ReDimStmt>(s.node) ||
         std::holds_alternative<vb6::OpenStmt>(s.node) ||
         std::holds_alternative<vb6::CloseStmt>(s.node) ||
         std::holds_alternative<vb6::PrintFileStmt>(s.node) ||
         std::holds_alternative<vb6::WriteFileStmt>(s.node) ||
         std::holds_alternative<vb6::InputFileStmt>(s.node) ||
         std::holds_alternative<vb6::LineInputStmt>(s.node) ||
         std::holds_alternative<vb6::GetStmt>(s.node) ||
         std::holds_alternative<vb6::PutStmt>(s.node) ||
         std::holds_alternative<vb6::ErrorStmt>(s.node) ||
         std::holds_alternative<vb6::DebugPrintStmt>(s.node) ||
         std::holds_alternative<vb6::MidAssignStmt>(s.node) ||
         std::holds_alternative<vb6::NameStmt>(s.node) ||
         std::holds_alternative<vb6::EraseStmt>(s.node) ||
         std::holds_alternative<vb6::SeekStmt>(s.node) ||
         std::holds_alternative<vb6::LSetStmt>(s.node) ||
         std::holds_alternative<vb6::PrintMethodStmt>(s.node) ||
         std::holds_alternative<vb6::DrawMethodStmt>(s.node);
}

}  // namespace

// Statements under On Error Resume Next: an error in one of them is stored
// in Err and execution goes on with the next, as in VB.
void UnitWriter::StmtGuarded(const Statement& s) {
  if (fn_.scheme.trap) return SchemeStatement(s);
  bool simple = IsGuardedStatement(s) && !CannotFail(s);
  if (!fn_.resume_next || !simple) {
    Stmt(s);
    return;
  }
  FlushComments(s.pos.line);
  Line("try");
  ++indent_;
  Stmt(s);
  --indent_;
  Line("except");
  ++indent_;
  Line("on E: Exception do VBSetErr(E);");
  --indent_;
  Line("end;");
}

std::string UnitWriter::SchemeLabel(const std::string& vb_label) const {
  auto it = fn_.scheme.flow.label_names.find(Lower(vb_label));
  return it == fn_.scheme.flow.label_names.end() ? "" : "L_" + it->second;
}

bool UnitWriter::CannotFail(const Statement& s) {
  const auto* a = std::get_if<vb6::AssignStmt>(&s.node);
  if (a == nullptr || !a->target || !a->value) return false;
  const auto* name = std::get_if<vb6::NameExpr>(&a->target->node);
  const Local* l = name ? FindLocal(name->name) : nullptr;
  if (l == nullptr || l->is_const || l->type.IsArray() || l->type.fixed_length)
    return false;
  VbType t = l->type.base;
  if (const auto* i = std::get_if<vb6::IntegerLiteral>(&a->value->node)) {
    switch (t) {
      case VbType::kInteger:
        return i->value >= -32768 && i->value <= 32767;
      case VbType::kByte:
        return i->value >= 0 && i->value <= 255;
      case VbType::kLong:
      case VbType::kDouble:
        return true;
      default:
        return false;
    }
  }
  if (std::holds_alternative<vb6::FloatLiteral>(a->value->node))
    return t == VbType::kDouble;
  // The same type on both sides: nothing is converted.
  std::optional<VbType> v = SafeType(*a->value);
  return v && *v == t;
}

// A simple statement numbered n:
//   _Sn:                      (when the procedure has a Resume)
//   try
//     statement;
//   except
//     on E: Exception do if not VBTrap(E, _eh, n) then raise;
//   end;
//   if _eh.Jump then goto _D; (when it has an On Error GoTo label)
//   _Nn: ;                    (when it has a Resume Next)
void UnitWriter::SchemeStatement(const Statement& s) {
  if (!IsGuardedStatement(s) || CannotFail(s)) return Stmt(s);
  std::string n = std::to_string(++fn_.scheme.next_id);
  bool labels = fn_.scheme.inactive == 0;
  FlushComments(s.pos.line);
  if (fn_.scheme.flow.resume_retry && labels) {
    --indent_;
    Line("_S" + n + ":");
    ++indent_;
  }
  Line("try");
  ++indent_;
  Stmt(s);
  --indent_;
  Line("except");
  Line("  on E: Exception do if not VBTrap(E, _eh, " + n + ") then raise;");
  Line("end;");
  if (!fn_.scheme.flow.handlers.empty()) {
    Line("if _eh.Jump then goto _D;");
    fn_.scheme.dispatch = true;
  }
  if (fn_.scheme.flow.resume_next && labels) {
    --indent_;
    Line("_N" + n + ": ;");
    ++indent_;
  }
  if (labels) fn_.scheme.statements.push_back(fn_.scheme.next_id);
}

std::optional<VbType> UnitWriter::SafeType(const vb6::Expression& e) {
  using R = std::optional<VbType>;
  return std::visit(
      [&](const auto& n) -> R {
        using N = std::decay_t<decltype(n)>;
        if constexpr (std::is_same_v<N, vb6::IntegerLiteral>) {
          return VbType::kLong;
        } else if constexpr (std::is_same_v<N, vb6::FloatLiteral>) {
          return VbType::kDouble;
        } else if constexpr (std::is_same_v<N, vb6::StringLiteral>) {
          return VbType::kString;
        } else if constexpr (std::is_same_v<N, vb6::BooleanLiteral>) {
          return VbType::kBoolean;
        } else if constexpr (std::is_same_v<N, vb6::NameExpr>) {
          const Local* l = FindLocal(n.name);
          if (l == nullptr || l->type.IsArray()) return std::nullopt;
          VbType t = l->type.base;
          if (IsNumeric(t) || t == VbType::kBoolean || t == VbType::kString ||
              t == VbType::kDate)
            return t;
          return std::nullopt;
        } else if constexpr (std::is_same_v<N, vb6::ParenExpr>) {
          return n.inner ? SafeType(*n.inner) : std::nullopt;
        } else if constexpr (std::is_same_v<N, vb6::UnaryExpr>) {
          R t = n.operand ? SafeType(*n.operand) : std::nullopt;
          if (n.op == vb6::UnaryOp::kNot && t &&
              (*t == VbType::kBoolean || IsIntegral(*t)))
            return t;
          return std::nullopt;
        } else if constexpr (std::is_same_v<N, vb6::BinaryExpr>) {
          R l = n.left ? SafeType(*n.left) : std::nullopt;
          R r = n.right ? SafeType(*n.right) : std::nullopt;
          if (!l || !r) return std::nullopt;
          switch (n.op) {
            case vb6::BinaryOp::kEq:
            case vb6::BinaryOp::kNe:
            case vb6::BinaryOp::kLt:
            case vb6::BinaryOp::kGt:
            case vb6::BinaryOp::kLe:
            case vb6::BinaryOp::kGe:
              // A string against a number is converted, which may fail.
              if ((*l == VbType::kString) != (*r == VbType::kString))
                return std::nullopt;
              return VbType::kBoolean;
            case vb6::BinaryOp::kAnd:
            case vb6::BinaryOp::kOr:
            case vb6::BinaryOp::kXor:
              if (*l == VbType::kBoolean && *r == VbType::kBoolean)
                return VbType::kBoolean;
              if ((*l == VbType::kBoolean || IsIntegral(*l)) &&
                  (*r == VbType::kBoolean || IsIntegral(*r)))
                return VbType::kLong;
              return std::nullopt;
            default:
              return std::nullopt;
          }
        } else {
          return std::nullopt;
        }
      },
      e.node);
}

std::string UnitWriter::SchemeCondition(const vb6::Expression& vb,
                                        const std::string& condition,
                                        bool on_error) {
  if ((!fn_.scheme.trap && !fn_.resume_next) || failed_) return condition;
  if (pre_.empty() && SafeType(vb)) return condition;
  std::string temp = NewTemp(ScalarType(VbType::kBoolean));
  pre_.push_back(temp + " := " + condition);
  SchemeGuardPre(temp + " := " + (on_error ? "True" : "False"));
  return temp;
}

std::string UnitWriter::SchemeGuardHead() {
  if ((!fn_.scheme.trap && !fn_.resume_next) || failed_ || pre_.empty())
    return "";
  std::string ok = NewTemp(ScalarType(VbType::kBoolean));
  pre_.push_back(ok + " := True");
  SchemeGuardPre(ok + " := False");
  return ok;
}

void UnitWriter::SchemeGuardPre(const std::string& on_error,
                                const std::string& after) {
  if ((!fn_.scheme.trap && !fn_.resume_next) || failed_ || pre_.empty()) return;
  // Under plain On Error Resume Next the error is stored and the code goes
  // on; under the scheme VBTrap decides.
  std::string n;
  std::string store = "VBSetErr(E);";
  bool labels = fn_.scheme.trap && fn_.scheme.inactive == 0;
  if (fn_.scheme.trap) {
    n = std::to_string(++fn_.scheme.next_id);
    store = "if not VBTrap(E, _eh, " + n + ") then raise;";
    if (labels) fn_.scheme.statements.push_back(fn_.scheme.next_id);
  }
  std::string pad = "\n" + std::string(static_cast<size_t>(indent_) * 2, ' ');
  std::string text;
  if (labels && fn_.scheme.flow.resume_retry) text += "_S" + n + ":" + pad;
  text += "try";
  for (const std::string& p : pre_) text += pad + "  " + p + ";";
  pre_.clear();
  text += pad + "except" + pad + "  on E: Exception do";
  if (on_error.empty()) {
    text += " " + store;
  } else {
    text += pad + "  begin" + pad + "    " + store + pad + "    " + on_error +
            ";" + pad + "  end;";
  }
  text += pad + "end";
  if (fn_.scheme.trap && !fn_.scheme.flow.handlers.empty()) {
    text += ";" + pad + "if _eh.Jump then goto _D";
    fn_.scheme.dispatch = true;
  }
  if (!after.empty()) text += ";" + pad + after;
  if (labels && fn_.scheme.flow.resume_next)
    text += ";" + pad + "_N" + n + ": ";
  pre_.push_back(text);
}

void UnitWriter::SchemeOnError(const Statement& s, const vb6::OnErrorStmt& n) {
  switch (n.kind) {
    case vb6::OnErrorKind::kGoToLabel: {
      const std::vector<std::string>& h = fn_.scheme.flow.handlers;
      size_t index = std::find(h.begin(), h.end(), Lower(n.label)) - h.begin();
      if (SchemeLabel(n.label).empty())
        return Untranslated(s.pos, "On Error GoTo " + n.label +
                                       ": the procedure has no such label");
      Line("VBOnError(_eh, " + std::to_string(index + 1) + ");");
      break;
    }
    case vb6::OnErrorKind::kGoToZero:
      Line("VBOnError(_eh, 0);");
      break;
    case vb6::OnErrorKind::kResumeNext:
      Line("VBOnError(_eh, -1);");
      break;
    case vb6::OnErrorKind::kGoToMinusOne:
      Line("VBOnErrorReset(_eh);");
      break;
  }
}

void UnitWriter::SchemeResume(const Statement& s, const vb6::ResumeStmt& n) {
  std::string target;
  if (n.kind == vb6::ResumeKind::kLabel) {
    target = SchemeLabel(n.label);
    if (target.empty())
      return Untranslated(
          s.pos, "Resume " + n.label + ": the procedure has no such label");
  } else if (n.kind == vb6::ResumeKind::kNext) {
    target = "_RN";
    fn_.scheme.resume_next = true;
  } else {
    target = "_R";
    fn_.scheme.resume_retry = true;
  }
  // Resume without an error being handled is VB's error 20, which the
  // procedure's own handler may trap (a handler reached by falling into
  // it): the Resume is a guarded statement, and jumps only when it worked.
  std::string resumed = NewTemp(ScalarType(VbType::kBoolean));
  Line(resumed + " := False;");
  pre_.push_back("VBResume(_eh)");
  pre_.push_back(resumed + " := True");
  SchemeGuardPre("", "if " + resumed + " then goto " + target);
  Flush();
}

void UnitWriter::SchemeReturn() {
  fn_.scheme.returns = true;
  // _rp: the return point; Return without GoSub is VB's error 3, trapped
  // like any other where the procedure handles errors.
  if (!fn_.scheme.trap) {
    Line("_rp := VBReturn(_gs);");
    Line("goto _RG;");
    return;
  }
  Line("_rp := 0;");
  pre_.push_back("_rp := VBReturn(_gs)");
  SchemeGuardPre("", "if _rp > 0 then goto _RG");
  Flush();
}

void UnitWriter::SchemeGoSub(const Statement& s, const vb6::GoSubStmt* gosub,
                             const vb6::OnGoToStmt* on_gosub) {
  std::string n = std::to_string(++fn_.scheme.next_id);
  if (gosub) {
    std::string target = SchemeLabel(gosub->label);
    if (target.empty())
      return Untranslated(
          s.pos, "GoSub " + gosub->label + ": the procedure has no such label");
    Line("VBGoSub(_gs, " + n + ");");
    Line("goto " + target + ";");
  } else {
    std::vector<std::string> targets;
    for (const std::string& label : on_gosub->labels) {
      targets.push_back(SchemeLabel(label));
      if (targets.back().empty())
        return Untranslated(s.pos, "On ... GoSub " + label +
                                       ": the procedure has no such label");
    }
    std::string selector =
        ConvertText(Expr(*on_gosub->selector), ScalarType(VbType::kLong));
    if (failed_) return;
    Flush();
    // VB goes on with the next statement when the number matches no label.
    Line("case " + selector + " of");
    for (size_t i = 0; i < targets.size(); ++i)
      Line("  " + std::to_string(i + 1) + ": begin VBGoSub(_gs, " + n +
           "); goto " + targets[i] + "; end;");
    Line("end;");
  }
  if (fn_.scheme.inactive > 0) return;
  --indent_;
  Line("_G" + n + ": ;");
  ++indent_;
  fn_.scheme.gosubs.push_back(fn_.scheme.next_id);
}

std::string UnitWriter::SchemeEpilogue(const std::string& statements) {
  std::set<std::string> present = SchemeLabelsIn(statements);
  // A jump table: case `selector` of n: goto <prefix>n for the labels kept.
  auto table = [&](const std::string& selector, const std::string& prefix,
                   const std::vector<int>& ids) {
    std::string rows;
    for (int id : ids) {
      std::string label = prefix + std::to_string(id);
      if (!present.count(label)) continue;
      fn_.labels.insert(label);
      rows += "    " + std::to_string(id) + ": goto " + label + ";\n";
    }
    if (rows.empty()) return std::string();
    return "  case " + selector + " of\n" + rows + "  end;\n";
  };
  std::string out = "  goto _X;\n";
  if (fn_.scheme.dispatch) {
    // A trapped error goes to the handler that is on.
    fn_.labels.insert("_D");
    out += "_D:\n  _eh.Jump := False;\n";
    std::string rows;
    for (size_t i = 0; i < fn_.scheme.flow.handlers.size(); ++i) {
      std::string label = SchemeLabel(fn_.scheme.flow.handlers[i]);
      if (!label.empty())
        rows += "    " + std::to_string(i + 1) + ": goto " + label + ";\n";
    }
    if (!rows.empty()) out += "  case _eh.Mode of\n" + rows + "  end;\n";
    out += "  goto _X;\n";
  }
  if (fn_.scheme.resume_retry) {
    // Resume: the statement that failed, again.
    fn_.labels.insert("_R");
    out +=
        "_R:\n" + table("_eh.At", "_S", fn_.scheme.statements) + "  goto _X;\n";
  }
  if (fn_.scheme.resume_next) {
    // Resume Next: the statement after the one that failed.
    fn_.labels.insert("_RN");
    out += "_RN:\n" + table("_eh.At", "_N", fn_.scheme.statements) +
           "  goto _X;\n";
  }
  if (fn_.scheme.returns) {
    // Return: back after the latest GoSub.
    fn_.labels.insert("_RG");
    out += "_RG:\n" + table("_rp", "_G", fn_.scheme.gosubs) + "  goto _X;\n";
  }
  for (const std::string& label : present) fn_.labels.insert(label);
  fn_.labels.insert("_X");
  out += fn_.scheme.trap ? "_X:\n  VBErrLeave(_eh);\n" : "_X: ;\n";
  return out;
}

void UnitWriter::EmitGoTo(const Statement&, const vb6::GoToStmt& n) {
  // Pascal's labels ignore case too: the label's own spelling, so
  // that GoTo exithere and ExitHere: declare one label.
  std::string label = SchemeLabel(n.label);
  if (label.empty()) label = "L_" + n.label;
  fn_.labels.insert(label);
  Line("goto " + label + ";");
}

void UnitWriter::EmitLabel(const Statement&, const vb6::LabelStmt& n) {
  --unit_.statements;
  fn_.labels.insert("L_" + n.name);
  --indent_;
  Line("L_" + n.name + ": ;");
  ++indent_;
  // Erl is the last line number passed when the error happened.
  if (n.is_line_number && fn_.scheme.trap && n.name.size() < 10)
    Line("_eh.Line := " + n.name + ";");
}

void UnitWriter::EmitOnError(const Statement& s, const vb6::OnErrorStmt& n) {
  if (fn_.scheme.trap) {
    SchemeOnError(s, n);
  } else if (n.kind == vb6::OnErrorKind::kResumeNext) {
    // Every On Error statement clears Err.
    fn_.resume_next = true;
    Line("Err.Clear;");
  } else if (n.kind == vb6::OnErrorKind::kGoToZero ||
             n.kind == vb6::OnErrorKind::kGoToMinusOne) {
    fn_.resume_next = false;
  } else {
    Untranslated(s.pos,
                 "On Error GoTo in this place is not "
                 "translated (only at the start of a "
                 "procedure, with the handler at its end)");
  }
}

void UnitWriter::EmitOnGoTo(const Statement& s, const vb6::OnGoToStmt& n) {
  if (n.is_gosub && n.selector && fn_.scheme.active)
    return SchemeGoSub(s, nullptr, &n);
  if (n.is_gosub || !n.selector)
    return Untranslated(s.pos, "On ... GoSub is not translated");
  std::string sel = ConvertText(Expr(*n.selector), ScalarType(VbType::kLong));
  Flush();
  Line("case " + sel + " of");
  for (size_t i = 0; i < n.labels.size(); ++i) {
    std::string label = SchemeLabel(n.labels[i]);
    if (label.empty()) label = "L_" + n.labels[i];
    fn_.labels.insert(label);
    Line("  " + std::to_string(i + 1) + ": goto " + label + ";");
  }
  Line("end;");
}

void UnitWriter::EmitGoSub(const Statement& s, const vb6::GoSubStmt& n) {
  if (fn_.scheme.active) return SchemeGoSub(s, &n, nullptr);
  Untranslated(s.pos, "GoSub is not translated");
}

void UnitWriter::EmitReturn(const Statement& s, const vb6::ReturnStmt&) {
  if (fn_.scheme.active) return SchemeReturn();
  Untranslated(s.pos, "Return (of GoSub) is not translated");
}

void UnitWriter::EmitResume(const Statement& s, const vb6::ResumeStmt& n) {
  if (fn_.scheme.trap) return SchemeResume(s, n);
  Untranslated(s.pos, "Resume in this place is not translated");
}

}  // namespace quorlan::pascal::internal
