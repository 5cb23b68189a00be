// Conditional compilation: #If blocks kept as {$IF} around what both
// branches declare, and the branches VB6 does not compile written from
// their own text.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "pascal/builtins.h"
#include "pascal/conditionals.h"
#include "pascal/declares.h"
#include "pascal/pascal_names.h"
#include "pascal/unit_writer.h"

namespace quorlan::pascal::internal {

void UnitWriter::PrepareConditionals() {
  for (const vb6::Declaration& d : module_.inactive_declarations)
    inactive_declarations_.push_back(&d);
  for (const vb6::Procedure& p : module_.inactive_procedures)
    inactive_procedures_.push_back(&p);
  auto by_line = [](const auto* a, const auto* b) {
    return a->pos.line < b->pos.line;
  };
  std::stable_sort(inactive_declarations_.begin(), inactive_declarations_.end(),
                   by_line);
  std::stable_sort(inactive_procedures_.begin(), inactive_procedures_.end(),
                   by_line);
  if (inactive_declarations_.empty() && inactive_procedures_.empty()) return;
  for (const vb6::Declaration& d : module_.declarations)
    boundaries_.push_back(d.pos.line);
  for (const vb6::Procedure& p : module_.procedures)
    boundaries_.push_back(p.pos.line);
  for (const vb6::Declaration* d : inactive_declarations_)
    boundaries_.push_back(d->pos.line);
  for (const vb6::Procedure* p : inactive_procedures_)
    boundaries_.push_back(p->pos.line);
  for (const vb6::ConditionalBlock& b : module_.conditionals) {
    for (const vb6::ConditionalBranch& br : b.branches)
      boundaries_.push_back(br.pos.line);
    boundaries_.push_back(b.end_line);
  }
  std::sort(boundaries_.begin(), boundaries_.end());
}

// The variables Dim'd in #If branches VB6 does not compile, after those of
// the compiled code (whose types win): see InactiveLocalFits.
void UnitWriter::CollectInactiveLocals() {
  collecting_inactive_ = true;
  for (size_t i = 0; i < inactive_bodies_.size(); ++i)
    CollectLocals(*inactive_bodies_[i]);
  collecting_inactive_ = false;
  inactive_bodies_.clear();
}

// Such a variable is declared when it cannot hide a name the compiled code
// uses (a module's or the project's, a built-in) and its type is one the
// unit knows.
bool UnitWriter::InactiveLocalFits(const std::string& name,
                                   const TypeInfo& type) {
  if (symbols_.Lookup(module_.name, name) != nullptr ||
      FindBuiltin(name) != nullptr)
    return false;
  if (type.IsArray() && !type.dynamic) return false;
  return type.base != VbType::kUserDefined ||
         symbols_.LookupRecord(module_.name, type.name) != nullptr;
}

void UnitWriter::Directive(const Statement& s, const vb6::DirectiveStmt& d) {
  FlushComments(s.pos.line);
  Line(DirectiveLine(cc_, d.block, d.branch));
  FlushComments(s.pos.line, true);
  // A branch VB6 does not compile is translated with the names of the
  // ones it does: Pascal skips it as VB6 does.
  ++fn_.scheme.inactive;
  Block(d.inactive_body);
  --fn_.scheme.inactive;
}

void UnitWriter::GuardSince(const StreamMarks& m, int line) {
  GuardPath guard;
  bool computed = false;
  for (int i = 0; i < 6; ++i) {
    std::string* stream = Stream(i);
    if (stream->size() <= m.sizes[i]) continue;
    if (!computed) {
      guard = cc_.GuardAt(line);
      computed = true;
    }
    if (guard == guards_[i]) continue;
    std::string text = stream->substr(m.sizes[i]);
    stream->resize(m.sizes[i]);
    GuardTransition(cc_, guard, &guards_[i], stream);
    *stream += text;
  }
}

// The comments above an item of a kept #If block that stand before the
// block go before its {$IF}, into `stream` (index into Stream).
void UnitWriter::FlushCommentsBeforeGuard(int line, int stream) {
  GuardPath guard = cc_.GuardAt(line);
  if (guard.empty()) return;
  int start = module_.conditionals[guard[0].block].pos.line;
  if (next_comment_ >= comments_.size() ||
      comments_[next_comment_]->pos.line >= start)
    return;
  body_.clear();
  indent_ = 0;
  FlushComments(start);
  GuardTransition(cc_, cc_.GuardAt(start), &guards_[stream], Stream(stream));
  *Stream(stream) += body_;
  body_.clear();
}

void UnitWriter::CloseGuards() {
  for (int i = 0; i < 6; ++i) GuardTransition(cc_, {}, &guards_[i], Stream(i));
}

// Source lines of a branch VB6 does not compile, as comments.
void UnitWriter::WriteInactiveLines(int first, int last) {
  body_.clear();
  indent_ = 0;
  FlushComments(first);
  for (int line = first; line <= last; ++line) {
    if (line < 1 || line > static_cast<int>(lines_.size())) break;
    Line("//" + DecodeCodePage(lines_[line - 1], options_.code_page));
  }
  while (next_comment_ < comments_.size() &&
         comments_[next_comment_]->pos.line <= last)
    ++next_comment_;
}

// The declarations and procedures of the branches VB6 does not compile
// that stand before `before_line`: Declares are translated, the rest is
// kept as comments in its {$IF} branch.
// A Const or a variable of a branch VB6 does not compile, written from its
// own declaration (the symbol table holds the compiled branch's names).
bool UnitWriter::WriteInactiveDeclaration(const vb6::Declaration& d) {
  const auto* c = std::get_if<vb6::ConstDecl>(&d.node);
  const auto* v = std::get_if<vb6::VariableDecl>(&d.node);
  const auto* t = std::get_if<vb6::TypeDecl>(&d.node);
  const auto* e = std::get_if<vb6::EnumDecl>(&d.node);
  // The variables of a class or form are fields of its type.
  if (v != nullptr && module_.kind != vb6::ModuleKind::kBas) v = nullptr;
  if (c == nullptr && v == nullptr && t == nullptr && e == nullptr)
    return false;
  body_.clear();
  indent_ = 0;
  FlushComments(d.pos.line);
  vb6::Visibility visibility = c   ? c->visibility
                               : v ? v->visibility
                               : t ? t->visibility
                                   : e->visibility;
  // Types and Enums are public unless Private, variables and constants
  // private unless Public.
  bool is_public = module_.kind == vb6::ModuleKind::kBas &&
                   (visibility == vb6::Visibility::kPublic ||
                    visibility == vb6::Visibility::kGlobal ||
                    ((t || e) && visibility == vb6::Visibility::kDefault));
  if (t) {
    Line("type");
    Line("  " + RecordPascalName(t->name) + " = record");
    for (const vb6::Variable& f : t->fields)
      Line("    " + PascalName(f.name) + ": " +
           PascalType(symbols_.VariableType(module_.name, f)) + ";");
    Line("  end;");
    Line("  TVBArrayOf" + t->name + " = array of " + RecordPascalName(t->name) +
         ";");
  } else if (e) {
    Line("const");
    Line("  // Enum " + e->name);
    int64_t next = 0;
    for (const vb6::EnumMember& m : e->members) {
      if (m.value) {
        if (auto n = symbols_.EvaluateInteger(module_.name, *m.value))
          next = *n;
      }
      Line("  " + PascalName(m.name) + " = " + std::to_string(next) + ";");
      // Past the last Long the next member has no value VB could give.
      if (next < INT64_MAX) ++next;
    }
  } else if (c) {
    Line("const");
    for (const vb6::ConstItem& item : c->items) {
      TypeInfo t;
      std::string value = ConstantValue(item, &t);
      Line("  " + PascalName(item.name) + " = " + value + ";");
    }
  } else {
    Line("var");
    for (const vb6::Variable& var : v->variables)
      Line("  " + PascalName(var.name) + ": " +
           PascalType(symbols_.VariableType(module_.name, var)) + ";");
  }
  FlushComments(d.pos.line, true);
  (is_public ? interface_ : implementation_decls_) += body_;
  body_.clear();
  return true;
}

void UnitWriter::WriteInactiveItems(int before_line) {
  auto end_of = [&](int start) {
    auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), start);
    return it == boundaries_.end() ? static_cast<int>(lines_.size()) : *it - 1;
  };
  auto note = [&](const vb6::Position& pos) {
    if (noted_inactive_) return;
    noted_inactive_ = true;
    vb6::Diagnostic d;
    d.file = module_.file_name ? *module_.file_name : std::string();
    d.line = pos.line;
    d.column = pos.column;
    d.severity = vb6::Severity::kNote;
    d.text =
        "declarations and procedures of #If branches VB6 does not compile "
        "are kept as comments (Declares are translated)";
    unit_.diagnostics.push_back(std::move(d));
  };
  while (true) {
    const vb6::Declaration* d =
        next_inactive_declaration_ < inactive_declarations_.size()
            ? inactive_declarations_[next_inactive_declaration_]
            : nullptr;
    const vb6::Procedure* p =
        next_inactive_procedure_ < inactive_procedures_.size()
            ? inactive_procedures_[next_inactive_procedure_]
            : nullptr;
    if (d && d->pos.line >= before_line) d = nullptr;
    if (p && p->pos.line >= before_line) p = nullptr;
    if (!d && !p) return;
    if (d && p && p->pos.line < d->pos.line) d = nullptr;
    int line = d ? d->pos.line : p->pos.line;
    FlushCommentsBeforeGuard(line, d ? 1 : 4);
    StreamMarks mark = Mark();
    if (d) {
      ++next_inactive_declaration_;
      if (const auto* dd = std::get_if<vb6::DeclareDecl>(&d->node)) {
        body_.clear();
        FlushComments(line, true);
        implementation_decls_ += body_;
        body_.clear();
        ++unit_.statements;
        WriteDeclare(*dd, d->pos);
      } else if (WriteInactiveDeclaration(*d)) {
        // Translated: constants and variables need no symbol of their own.
      } else {
        note(d->pos);
        WriteInactiveLines(line, end_of(line));
        implementation_decls_ += body_;
        body_.clear();
      }
    } else {
      ++next_inactive_procedure_;
      note(p->pos);
      WriteInactiveLines(line, std::max(line, p->end_pos.line));
      procedures_ += body_ + "\n";
      body_.clear();
    }
    GuardSince(mark, line);
  }
}

}  // namespace quorlan::pascal::internal
