// Statements: the dispatcher that gives each kind of VB statement its
// handler, and the simple statements (assignments, ReDim, Erase, Debug.Print,
// Mid$ =, LSet, Name, Error, End).
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "base/text.h"
#include "pascal/pascal_names.h"
#include "pascal/unit_writer.h"
#include "vb6/tree_walk.h"

namespace quorlan::pascal::internal {
namespace {

// The handlers of the statement kinds as one overload set for std::visit.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

void UnitWriter::Block(const vb6::Block& block) {
  for (size_t i = 0; i < block.size(); ++i) {
    if (!block[i]) continue;
    // The comment at the end of a line belongs to its last statement.
    more_on_line_ = i + 1 < block.size() && block[i + 1] &&
                    block[i + 1]->pos.line == block[i]->pos.line;
    StmtGuarded(*block[i]);
  }
  more_on_line_ = false;
}

void UnitWriter::Body(const vb6::Block& block) {
  Line("begin");
  ++indent_;
  Block(block);
  --indent_;
  Line("end;");
}

namespace {
// A statement that holds others.
bool IsCompound(const Statement& s) {
  return std::holds_alternative<vb6::IfStmt>(s.node) ||
         std::holds_alternative<vb6::ForStmt>(s.node) ||
         std::holds_alternative<vb6::ForEachStmt>(s.node) ||
         std::holds_alternative<vb6::DoLoopStmt>(s.node) ||
         std::holds_alternative<vb6::WhileStmt>(s.node) ||
         std::holds_alternative<vb6::SelectCaseStmt>(s.node) ||
         std::holds_alternative<vb6::WithStmt>(s.node);
}
}  // namespace

void UnitWriter::Stmt(const Statement& s) {
  stmt_pos_ = s.pos;
  const bool more_on_line = std::exchange(more_on_line_, false);
  // The lines written for `s` are its line's; once it is written, those of
  // the statement that holds it are again (End If, Loop).
  SaveAndRestore<int> line_scope(vb_line_, s.pos.line);
  if (const auto* d = std::get_if<vb6::DirectiveStmt>(&s.node)) {
    Directive(s, *d);
    return;
  }
  KeepBlankLine(s.pos.line);
  FlushComments(s.pos.line);
  ++unit_.statements;
  // The enclosing statement's failure and pending statements wait until
  // this one is written.
  SaveAndRestore<bool> failed(failed_, false);
  SaveAndRestore<std::vector<std::string>> pre(pre_, {});
  SaveAndRestore<std::vector<std::string>> post(post_, {});
  size_t body_mark = body_.size();
  size_t diag_mark = unit_.diagnostics.size();
  size_t comment_mark = next_comment_;
  int indent_mark = indent_;
  // Statements that hold others write straight into body_; simple ones are
  // built first so that a failure leaves only the comment.
  EmitStatement(s);
  if (failed_) {
    // Drop what was written for the statement and keep its VB text.
    body_.resize(body_mark);
    indent_ = indent_mark;
    next_comment_ = comment_mark;
    pre_.clear();
    post_.clear();
    std::vector<vb6::Diagnostic> kept(
        std::make_move_iterator(unit_.diagnostics.begin() + diag_mark),
        std::make_move_iterator(unit_.diagnostics.end()));
    unit_.diagnostics.resize(diag_mark);
    std::string why =
        kept.empty() ? "statement not translated" : std::move(kept[0].text);
    for (size_t i = 1; i < kept.size(); ++i)
      unit_.diagnostics.push_back(std::move(kept[i]));
    if (IsCompound(s)) why += " (the whole block is left out)";
    vb6::Position pos = s.pos;
    if (!kept.empty()) {
      pos.line = kept[0].line;
      pos.column = kept[0].column;
    }
    Untranslated(pos, why);
    return;
  }
  FinishPost(s, body_mark);
  if (more_on_line) return;
  if (!IsCompound(s)) KeepTrailingComment(s.pos.line, body_mark);
  FlushComments(s.pos.line, true);
}

void UnitWriter::KeepBlankLine(int line) {
  // The statement's own lines start at its first comment before it.
  if (next_comment_ < comments_.size() &&
      comments_[next_comment_]->pos.line < line)
    line = comments_[next_comment_]->pos.line;
  if (line < 2 || line - 2 >= static_cast<int>(lines_.size())) return;
  std::string_view above = lines_[line - 2];
  if (above.find_first_not_of(" \t") != std::string_view::npos) return;
  // Not at the top of a block, nor twice.
  if (body_.empty() || body_.ends_with("\n\n")) return;
  size_t start = body_.rfind('\n', body_.size() - 2);
  std::string_view last(body_);
  last = last.substr(start == std::string::npos ? 0 : start + 1);
  last = last.substr(0, last.find('\x01'));
  while (!last.empty() && (last.back() == '\n' || last.back() == ' '))
    last.remove_suffix(1);
  if (last.ends_with("begin") || last.ends_with(" do") ||
      last.ends_with(" then") || last.ends_with("else") ||
      last.ends_with("try") || last.ends_with("finally") ||
      last.ends_with("except") || last.ends_with("repeat") ||
      last.ends_with(":"))
    return;
  body_ += '\n';
}

void UnitWriter::KeepTrailingComment(int line, size_t body_mark) {
  if (next_comment_ >= comments_.size() || body_.size() <= body_mark ||
      body_.back() != '\n')
    return;
  const vb6::Comment& c = *comments_[next_comment_];
  if (c.pos.line != line) return;
  std::string text = CommentText(c);
  if (text.find('\n') != std::string::npos) return;
  // The comment goes before the VB line's mark, at the end of the last line
  // written for the statement.
  size_t line_start = body_.rfind('\n', body_.size() - 2);
  line_start = line_start == std::string::npos ? 0 : line_start + 1;
  size_t at = body_.find('\x01', line_start);
  if (at == std::string::npos) at = body_.size() - 1;
  body_.insert(at, "  //" + text);
  ++next_comment_;
}

void UnitWriter::EmitStatement(const Statement& s) {
  std::visit(
      Overloaded{
          [&](const vb6::AssignStmt& n) {
            if (n.target && n.value) Assign(s, *n.target, *n.value);
          },
          [&](const vb6::SetStmt& n) {
            if (n.target && n.value) Assign(s, *n.target, *n.value);
          },
          [&](const vb6::CallStmt& n) { EmitCall(s, n); },
          [&](const vb6::IfStmt& n) { EmitIf(n); },
          [&](const vb6::SelectCaseStmt& n) { EmitSelectCase(s, n); },
          [&](const vb6::ForStmt& n) { EmitFor(s, n); },
          [&](const vb6::ForEachStmt& n) { EmitForEach(s, n); },
          [&](const vb6::DoLoopStmt& n) { EmitDoLoop(n); },
          [&](const vb6::WhileStmt& n) { EmitWhile(n); },
          [&](const vb6::WithStmt& n) { EmitWith(s, n); },
          [&](const vb6::ExitStmt& n) { EmitExit(s, n); },
          [&](const vb6::GoToStmt& n) { EmitGoTo(s, n); },
          [&](const vb6::LabelStmt& n) { EmitLabel(s, n); },
          [&](const vb6::OnErrorStmt& n) { EmitOnError(s, n); },
          [&](const vb6::OnGoToStmt& n) { EmitOnGoTo(s, n); },
          [&](const vb6::GoSubStmt& n) { EmitGoSub(s, n); },
          [&](const vb6::ReturnStmt& n) { EmitReturn(s, n); },
          [&](const vb6::ResumeStmt& n) { EmitResume(s, n); },
          [&](const vb6::DebugPrintStmt& n) { EmitDebugPrint(s, n); },
          [&](const vb6::PrintMethodStmt& n) { FormPrint(s, n); },
          [&](const vb6::DrawMethodStmt& n) { EmitDrawMethod(s, n); },
          [&](const vb6::PrintFileStmt& n) { EmitPrintFile(s, n); },
          [&](const vb6::WriteFileStmt& n) { EmitWriteFile(s, n); },
          [&](const vb6::InputFileStmt& n) { EmitInputFile(s, n); },
          [&](const vb6::LineInputStmt& n) { EmitLineInput(s, n); },
          [&](const vb6::OpenStmt& n) { EmitOpen(s, n); },
          [&](const vb6::CloseStmt& n) { EmitClose(s, n); },
          [&](const vb6::GetStmt& n) { EmitGet(s, n); },
          [&](const vb6::PutStmt& n) { EmitPut(s, n); },
          [&](const vb6::SeekStmt& n) { EmitSeek(s, n); },
          [&](const vb6::ReDimStmt& n) { EmitReDim(s, n); },
          [&](const vb6::EraseStmt& n) { EmitErase(s, n); },
          [&](const vb6::MidAssignStmt& n) { EmitMidAssign(s, n); },
          [&](const vb6::LSetStmt& n) { EmitLSet(s, n); },
          [&](const vb6::NameStmt& n) { EmitName(s, n); },
          [&](const vb6::ErrorStmt& n) { EmitError(s, n); },
          [&](const vb6::EndStmt& n) { EmitEnd(s, n); },
          [&](const vb6::StopStmt& n) { EmitStop(s, n); },
          [&](const vb6::DebugAssertStmt& n) { EmitDebugAssert(s, n); },
          // A Dim among the statements: its locals stand in the var block.
          [&](const vb6::LocalDeclStmt&) { --unit_.statements; },
          [&](const vb6::RaiseEventStmt& n) { EmitRaiseEvent(s, n); },
          [&](const vb6::InvalidStmt& n) { EmitInvalid(s, n); },
          [&](const auto&) { Untranslated(s.pos, "statement not understood"); },
      },
      s.node);
}

void UnitWriter::EmitDebugPrint(const Statement&,
                                const vb6::DebugPrintStmt& n) {
  Print("VBDebugPrint(", n.items);
}

void UnitWriter::EmitErase(const Statement&, const vb6::EraseStmt& n) {
  std::vector<std::string> out;
  for (const auto& a : n.arrays) {
    if (!a) continue;
    Value v = Expr(*a);
    if (!v.lvalue) return void(failed_ = true);
    if (v.type.IsArray() && v.type.dynamic) {
      out.push_back(v.text + " := nil;");
    } else if (v.type.IsArray()) {
      // A fixed array keeps its size; its elements start over.
      out.push_back("Finalize(" + v.text + ");");
      out.push_back("FillChar(" + v.text + ", SizeOf(" + v.text + "), 0);");
      // String * n elements (and members) become n Chr(0) again.
      std::istringstream init(FixedStringsInit(v.text, v.type));
      for (std::string line; std::getline(init, line);) {
        size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos) out.push_back(line.substr(start));
      }
    } else {
      out.push_back("VBErase(" + v.text + ");");
    }
  }
  Flush();
  for (const std::string& line : out) Line(line);
}

void UnitWriter::EmitMidAssign(const Statement&, const vb6::MidAssignStmt& n) {
  if (!n.target || !n.start || !n.value) return void(failed_ = true);
  Value t = Expr(*n.target);
  if (!t.lvalue || t.type.base != VbType::kString) return void(failed_ = true);
  std::string text = "VBMidAssign(" + t.text + ", " +
                     ConvertText(Expr(*n.start), ScalarType(VbType::kLong)) +
                     ", ";
  if (n.length)
    text += ConvertText(Expr(*n.length), ScalarType(VbType::kLong)) + ", ";
  text += ToStringText(Expr(*n.value)) + ");";
  Flush();
  Line(text);
}

void UnitWriter::EmitLSet(const Statement& s, const vb6::LSetStmt& n) {
  if (!n.target || !n.value) return void(failed_ = true);
  Value t = Expr(*n.target);
  if (!n.is_rset && LSetRecord(t, *n.value)) return;
  if (!t.lvalue || t.type.base != VbType::kString)
    return Untranslated(s.pos, "LSet of a record is not translated");
  std::string text = std::string(n.is_rset ? "VBRSet(" : "VBLSet(") + t.text +
                     ", " + ToStringText(Expr(*n.value)) + ");";
  Flush();
  Line(text);
}

void UnitWriter::EmitError(const Statement&, const vb6::ErrorStmt& n) {
  if (!n.number) return void(failed_ = true);
  std::string text = "VBRaiseError(" +
                     ConvertText(Expr(*n.number), ScalarType(VbType::kLong)) +
                     ");";
  Flush();
  Line(text);
}

void UnitWriter::EmitEnd(const Statement&, const vb6::EndStmt&) {
  Line("VBEnd;");
}

void UnitWriter::EmitStop(const Statement&, const vb6::StopStmt&) {
  Line("// Stop: a breakpoint in VB's environment");
}

void UnitWriter::EmitDebugAssert(const Statement&,
                                 const vb6::DebugAssertStmt&) {
  Line("// Debug.Assert: checked only in VB's environment");
}

void UnitWriter::EmitInvalid(const Statement& s, const vb6::InvalidStmt& n) {
  // The parser reported it already.
  ++unit_.untranslated;
  std::string text = SourceLine(s.pos.line);
  Line("// untranslated: " + (text.empty() ? n.text : text));
}

void UnitWriter::Assign(const Statement& s, const Expression& target,
                        const Expression& value) {
  // The form hooks first: a control's member is no late-bound object's.
  if (FormWithEventsAssign(target, value)) return;
  if (FormAssign(target, value, std::holds_alternative<vb6::SetStmt>(s.node)))
    return;
  if (ClassAssign(s, target, value)) return;
  Value t = Expr(target);
  if (!t.lvalue) {
    Warn(target.pos, "cannot assign to this expression");
    failed_ = true;
    return;
  }
  if (AssignBytes(t, value)) return;
  // Set frmHelp.Target = cmdFire for Target As Control: the control, not
  // its default property; Nothing is nil.
  bool set_control = std::holds_alternative<vb6::SetStmt>(s.node) &&
                     !t.type.IsArray() && TypedControl(t.type) != nullptr;
  Value v = set_control ? ControlArgument(value, t.type) : Expr(value);
  if (set_control && v.nothing) {
    Flush();
    Line(t.text + " := nil;");
    return;
  }
  if (t.type.base == VbType::kUserDefined && !t.type.IsArray() &&
      !v.type.IsArray() && IsVariantLike(v.type.base) && !v.nothing) {
    // A Variant holds a record only as VB's type libraries describe it,
    // which is not known here.
    Warn(value.pos, "a record taken from a Variant");
    failed_ = true;
    return;
  }
  if (t.type.IsArray() && !v.type.IsArray() && !IsVariantLike(v.type.base)) {
    Warn(value.pos, "an array can only be given an array");
    failed_ = true;
    return;
  }
  std::string text;
  if (t.type.IsArray() && v.type.IsArray() &&
      PascalType(t.type) != PascalType(v.type)) {
    Warn(value.pos, "array of another type");
    failed_ = true;
    return;
  }
  if (v.open_array && !t.open_array && t.type.IsArray() &&
      t.type.dynamic && t.type.rank == 1) {
    // An array parameter of a class member is an open array, which Pascal
    // does not assign to a dynamic one: its elements are copied.
    std::string i = NewTemp(ScalarType(VbType::kLong));
    Flush();
    Line("SetLength(" + t.text + ", Length(" + v.text + "));");
    Line("for " + i + " := 0 to High(" + v.text + ") do");
    Line("  " + t.text + "[" + i + "] := " + v.text + "[" + i + "];");
    if (t.lower != "0" && t.lower != v.lower)
      Line(t.lower + " := " + v.lower + ";");
    return;
  }
  text = t.text + " := " + ConvertText(v, t.type) + ";";
  Flush();
  Line(text);
}

void UnitWriter::EmitReDim(const Statement& s, const vb6::ReDimStmt& n) {
  (void)s;
  std::vector<std::string> out;
  std::vector<std::string> post;  // after SetLength
  for (const vb6::ReDimItem& item : n.items) {
    if (!item.target || item.bounds.empty()) return void(failed_ = true);
    const auto* name = std::get_if<vb6::NameExpr>(&item.target->node);
    if (name && !FindLocal(name->name) && !Find(name->name)) {
      // ReDim of a name not declared before declares a local array.
      Local l;
      l.name = name->name;
      l.pascal = PascalName(name->name);
      l.type =
          symbols_.Resolve(module_.name, item.type, name->suffix, name->name);
      l.type.rank = static_cast<int>(item.bounds.size());
      l.type.dynamic = true;
      if (l.type.rank == 1 && symbols_.HasLowerBoundReDim(Lower(name->name)))
        l.lower = l.pascal + "__lo";
      AddLocal(l);
    }
    Value t = Expr(*item.target);
    if (!t.lvalue) return void(failed_ = true);
    // Each dimension: VB's lower bound (text, and its value when constant)
    // and upper bound.
    struct Dim {
      std::string lo, hi;
      std::optional<int64_t> lo_value, hi_value;
    };
    std::vector<Dim> dims;
    for (const vb6::ArrayBound& b : item.bounds) {
      if (!b.upper) return void(failed_ = true);
      Dim d;
      if (b.lower) {
        d.lo = ConvertText(Expr(*b.lower), ScalarType(VbType::kLong));
        d.lo_value = symbols_.EvaluateInteger(module_.name, *b.lower);
      } else {
        d.lo_value = module_.options.base;
        d.lo = std::to_string(*d.lo_value);
      }
      d.hi = ConvertText(Expr(*b.upper), ScalarType(VbType::kLong));
      d.hi_value = symbols_.EvaluateInteger(module_.name, *b.upper);
      if (d.lo_value) d.lo = std::to_string(*d.lo_value);
      if (d.hi_value) d.hi = std::to_string(*d.hi_value);
      dims.push_back(d);
    }
    auto count = [](const Dim& d) {
      if (d.lo_value && d.hi_value)
        return std::to_string(
            std::max<int64_t>(0, *d.hi_value - *d.lo_value + 1));
      if (d.lo_value && *d.lo_value == 0) return "(" + d.hi + ") + 1";
      return "(" + d.hi + ") - (" + d.lo + ") + 1";
    };
    if (t.type.IsArray()) {
      if (!t.type.dynamic) {
        Warn(item.pos, "ReDim of a fixed array");
        return void(failed_ = true);
      }
      if (!n.preserve) out.push_back(t.text + " := nil;");
      std::string text = "System.SetLength(" + t.text;
      // ReDim a(n) of an array that other ReDims give more dimensions
      // (VB's array takes its rank at run time): the missing ones have
      // one element, which the indexes with fewer subscripts name.
      int missing = t.type.rank - static_cast<int>(dims.size());
      if (dims.size() == 1 && missing == 0) {
        std::string length = count(dims[0]);
        if (t.lower != "0") {
          out.push_back(t.lower + " := " + dims[0].lo + ";");
        } else if (dims[0].lo_value && *dims[0].lo_value > 0) {
          // A field of a record (ReDim a(i).Items(1 To n)) has no place
          // for its lower bound: the elements below it are left unused,
          // so that VB's indexes need no shifting.
          length = dims[0].hi_value ? std::to_string(*dims[0].hi_value + 1)
                                    : "(" + dims[0].hi + ") + 1";
        } else if (!dims[0].lo_value || *dims[0].lo_value != 0) {
          Warn(item.pos,
               "ReDim with a lower bound other than 0 here: the "
               "array is indexed from 0");
        }
        text += ", " + length;
        // The new elements of a String * n array are n Chr(0).
        if (t.type.base == VbType::kString && t.type.fixed_length)
          post.push_back("VBFixedInit(" + t.text + ", " +
                         std::to_string(t.type.fixed_length) + ");");
      } else {
        for (const Dim& d : dims) {
          // Several dimensions: elements below a lower bound are left
          // unused, so that VB's indexes need no shifting.
          if (!d.lo_value || *d.lo_value < 0) {
            Warn(item.pos,
                 "ReDim of several dimensions with a lower bound "
                 "that is not a constant of 0 or more");
            return void(failed_ = true);
          }
          text += ", " + (d.hi_value ? std::to_string(*d.hi_value + 1)
                                     : "(" + d.hi + ") + 1");
        }
        for (int i = 0; i < missing; ++i) text += ", 1";
      }
      out.push_back(text + ");");
      for (std::string& line : post) out.push_back(std::move(line));
      post.clear();
    } else if (IsVariantLike(t.type.base)) {
      if (dims.size() != 1) {
        Warn(item.pos, "ReDim of a Variant with several dimensions");
        return void(failed_ = true);
      }
      if (n.preserve)
        out.push_back("VarArrayRedim(" + t.text + ", " + dims[0].hi + ");");
      else
        out.push_back(t.text + " := VarArrayCreate([" + dims[0].lo + ", " +
                      dims[0].hi + "], varVariant);");
    } else {
      Warn(item.pos, "ReDim of a variable that is not an array");
      return void(failed_ = true);
    }
  }
  Flush();
  for (const std::string& line : out) Line(line);
}

void UnitWriter::Print(const std::string& head,
                       const std::vector<vb6::OutputItem>& items) {
  std::string list = "[";
  std::string seps;
  for (size_t i = 0; i < items.size(); ++i) {
    const vb6::OutputItem& item = items[i];
    if (i) list += ", ";
    switch (item.kind) {
      case vb6::OutputItemKind::kSpc:
        list += "VBSpc(" +
                (item.value
                     ? ConvertText(Expr(*item.value), ScalarType(VbType::kLong))
                     : std::string("0")) +
                ")";
        break;
      case vb6::OutputItemKind::kTab:
        list += item.value ? "VBPrintTab(" +
                                 ConvertText(Expr(*item.value),
                                             ScalarType(VbType::kLong)) +
                                 ")"
                           : std::string("VBPrintTab");
        break;
      default:
        list += item.value ? ToVariantText(Expr(*item.value))
                           : std::string("Unassigned");
        break;
    }
    switch (item.separator) {
      case vb6::OutputSeparator::kSemicolon:
        seps += ';';
        break;
      case vb6::OutputSeparator::kComma:
        seps += ',';
        break;
      default:
        // Items written side by side print as if ; stood between them.
        if (i + 1 < items.size()) seps += ';';
        break;
    }
  }
  std::string text = head + list + "], " + PascalStringLiteral(seps) + ");";
  Flush();
  Line(text);
}

}  // namespace quorlan::pascal::internal
