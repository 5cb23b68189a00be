// Whole-line table, On, Option, Print and "$u" statements, the second-word
// test, assignments and the procedure-call table lookup.
#include <string_view>

#include "core/proc_table.h"
#include "lines/ccode.h"

namespace quorlan {
namespace {

constexpr std::string_view kLoopEnd = "end; //End for For or Do => Next/Loop";
constexpr std::string_view kProgramEnd = "close; //End Program command!";
constexpr std::string_view kOnPrefix =
    "// try-except block should come here!!! => ";
constexpr std::string_view kPrintReplacement = "writeln ";
constexpr std::string_view kLeftUnchangedPrefix = "// left unchanged ==> ";
constexpr std::string_view kLineTooLong =
    "The proc.txt entries make this line too long; the rest were not applied";

// Skips the balanced parentheses that open at `text[i]`, literals inside
// them included; returns the index after the closing one, or npos when they
// do not close.
size_t SkipParentheses(std::string_view text, size_t i) {
  int depth = 0;
  bool literal = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\'') {
      // A prepared line holds Delphi literals; a doubled apostrophe inside
      // one toggles twice and stays inside.
      literal = !literal;
    } else if (literal) {
      continue;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) return i + 1;
    }
  }
  return std::string_view::npos;
}

}  // namespace

size_t SpacedAssignmentTarget(std::string_view text) {
  // VB's editor writes "a(i, 2) = b(i)": the space after the comma splits
  // the target, so the second word is not "=". Such a target is a name,
  // parentheses, then any ".member" and "(...)" parts, with spaces only
  // inside the parentheses, and " = " right after it.
  size_t i = 0;
  auto name = [&] {
    size_t start = i;
    while (i < text.size() && IsWordChar(text[i])) ++i;
    return i > start;
  };
  if (!name()) return std::string_view::npos;
  while (i < text.size() && text[i] == '.') {
    ++i;
    if (!name()) return std::string_view::npos;
  }
  bool parentheses = false;
  while (i < text.size()) {
    if (text[i] == '(') {
      i = SkipParentheses(text, i);
      if (i == std::string_view::npos) return i;
      parentheses = true;
    } else if (text[i] == '.') {
      ++i;
      if (!name()) return std::string_view::npos;
    } else {
      break;
    }
  }
  if (!parentheses || text.substr(i, 3) != " = ") return std::string_view::npos;
  return i;
}

size_t CCode::WordOffset(size_t k) const {
  size_t offset = 0;
  for (size_t w = 0; w < k; ++w) offset += words_[w].size() + 1;
  return offset;
}

bool CCode::ReplacedByWholeLineTable() {
  std::string& text = line();
  if (text == "next" || text == "loop") {
    text = kLoopEnd;
    return true;
  }
  if (text == "end") {
    text = kProgramEnd;
    return false;
  }
  if (text == "else") {
    text = "else ";
    return false;
  }
  return !text.empty() && text.back() == ':';
}

Ending CCode::OnStatement() {
  line().insert(0, kOnPrefix);
  return Ending::kKeepAsStored;
}

Ending CCode::DollarUStatement() {
  line().erase(0, 2);
  return Ending::kKeepAsStored;
}

Ending CCode::OptionStatement() {
  line().clear();
  return Ending::kKeepAsStored;
}

Ending CCode::PrintStatement() {
  // "print" alone is no statement the rule knows.
  if (words_.size() == 1) return LeftUnchanged();
  line().replace(0, 5, kPrintReplacement);
  return Ending::kRewriteEventsAttachComment;
}

Ending CCode::AssignmentFieldOrCall() {
  if (words_.size() == 1) return LeftUnchanged();
  if (words_[1] == "=") return Assignment(line().find('='));
  size_t target_end = SpacedAssignmentTarget(line());
  if (target_end != std::string_view::npos) {
    return Assignment(target_end + 1);
  }
  if (words_[1] == "as") return FieldRule();
  return ProcedureCallLookup();
}

Ending CCode::LeftUnchanged() {
  CountUntranslated();
  line().insert(0, kLeftUnchangedPrefix);
  line() += ';';
  return Ending::kRewriteEventsAttachComment;
}

Ending CCode::Assignment(size_t equals) {
  std::string& text = line();
  for (size_t i = 0; i < equals; ++i) {
    if (text[i] == '(') {
      text[i] = '[';
    } else if (text[i] == ')') {
      text[i] = ']';
    }
  }
  text.replace(equals, 1, ":=");
  text += ';';
  return Ending::kRewriteEventsAttachComment;
}

Ending CCode::ProcedureCallLookup() {
  std::string_view word = words_[0];
  if (word.empty() || proc_table_ == nullptr)
    return Ending::kRewriteEventsAttachComment;
  std::string error;
  const std::vector<std::string_view>* replacements =
      proc_table_->Replacements(word, &error);
  if (replacements == nullptr) {
    if (proc_table_->ClaimFailureReport()) ReportError(error);
    return Ending::kRewriteEventsAttachComment;
  }
  // Entries whose replacement holds the word again would double the line
  // with each entry; such a table stops being applied well before that.
  const size_t limit = 16 * line().size() + 65536;
  for (std::string_view replacement : *replacements) {
    if (line().size() > limit) {
      ReportError(kLineTooLong);
      break;
    }
    SubstituteWord(line(), word, replacement);
  }
  return Ending::kRewriteEventsAttachComment;
}

}  // namespace quorlan
