#include "lines/ccode.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/byte_scan.h"
#include "lines/keyword_filter.h"

namespace quorlan {
namespace {

// What the character scan of a line will meet, found while lower-casing.
struct LineMarks {
  bool quote = false;                 // a double quote before any comment
  bool comment_or_ampersand = false;  // outside string literals
};

// Lower-cases the ASCII letters outside string literals; a comment (from an
// apostrophe outside a literal) is lower-cased whole.
// The eight-byte runs are kept on purpose: a plain loop measured about 6%
// slower over a whole conversion.
LineMarks LowerCaseCode(std::string& line) {
  LineMarks marks;
  char* p = line.data();
  size_t n = line.size();
  size_t i = 0;
  while (i < n) {
    // Runs of plain code, eight bytes at a time.
    if (i + 8 <= n) {
      uint64_t x = LoadEight(p + i);
      if (!HasByte(x, '"') && !HasByte(x, '\'') && !HasByte(x, '&')) {
        StoreEight(p + i, LowerAsciiLetters(x));
        i += 8;
        continue;
      }
    }
    char c = p[i];
    if (c == '"') {
      marks.quote = true;
      const void* close = std::memchr(p + i + 1, '"', n - i - 1);
      if (close == nullptr) break;  // the literal runs to the end
      i = static_cast<size_t>(static_cast<const char*>(close) - p) + 1;
      continue;
    }
    if (c == '\'') {
      marks.comment_or_ampersand = true;
      LowerAsciiLetters(p + i + 1, n - i - 1);
      break;
    }
    if (c == '&') {
      marks.comment_or_ampersand = true;
    } else if (c >= 'A' && c <= 'Z') {
      p[i] = static_cast<char>(c + ('a' - 'A'));
    }
    ++i;
  }
  return marks;
}

// Rewrites the double quotes of `line` in place when that is all
// ConvertQuotes would do: no apostrophe and no doubled double quote. False,
// with `line` unchanged, otherwise.
bool ConvertQuotesInPlace(std::string& line) {
  size_t n = line.size();
  for (size_t i = 0; i < n; ++i) {
    char c = line[i];
    if (c == '"') {
      if (i + 1 < n && line[i + 1] == '"') {
        n = i;
        break;
      }
      line[i] = '\'';
    } else if (c == '\'') {
      n = i;
      break;
    }
  }
  if (n == line.size()) return true;
  // Every apostrophe before `n` was a double quote.
  for (size_t i = 0; i < n; ++i) {
    if (line[i] == '\'') line[i] = '"';
  }
  return false;
}

}  // namespace

CCode::CCode(Feedback& feedback, OutputBuffers& buffers, ProcTable* proc_table)
    : feedback_(feedback), buffers_(buffers), proc_table_(proc_table) {}

void CCode::Run() {
  InString = false;
  HeldComment.clear();
  declaration_accumulator_.clear();
  bounds_text_.clear();
  held_private_word_.clear();
  held_public_word_.clear();
  last_if_condition_.clear();
  statements_ = 0;
  untranslated_ = 0;
  last_untranslated_ = static_cast<size_t>(-1);
  source_lines_ = SplitLines(Pass);

  // Kept on purpose: the count is the number of line ends, so a file with
  // none logs "0 lines converted" and an empty one "-1 lines converted", as
  // the converter has always logged them. It counts the lines of the file,
  // before continued lines are joined.
  std::string log(GetFileName(CFilename));
  log += ": ";
  log += std::to_string(static_cast<long long>(source_lines_.size()) - 1);
  log += " lines converted.";
  feedback_.LogLine(log);

  // Every rule sees a continued line as one line.
  JoinContinuedLines(source_lines_, &joined_);
  if (!joined_.first_source_line.empty()) source_lines_.swap(joined_.lines);

  // The Delphi text is about as long as the VB text.
  std::string& unit = buffers_.UnitText;
  unit.reserve(unit.size() + Pass.size() + Pass.size() / 8 + 64);
  for (index_ = 0; index_ < source_lines_.size(); ++index_) {
    line_.assign(source_lines_[index_]);
    consumed_next_ = false;
    TranslateLine();
    buffers_.AddUnitLine(line_);
    if (consumed_next_) buffers_.AddUnitLine("");
  }
  buffers_.AddUnitLine("end.");
  source_lines_.clear();
  joined_ = JoinedLines();
}

void CCode::TranslateLine() {
  PrepareLine();
  if (line().empty()) return;
  ++statements_;
  if (line().find(' ') == std::string::npos && ReplacedByWholeLineTable())
    return;
  words_text_.assign(line());
  SplitWords(words_text_, &words_);
  if (Dispatch() == Ending::kRewriteEventsAttachComment)
    RewriteEventsAttachComment();
}

void CCode::PrepareLine() {
  std::string& text = line();
  if (text.find("Attribute VB") != std::string::npos) text.clear();
  size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  text.resize(end);
  size_t begin = 0;
  while (begin < end && text[begin] == ' ') ++begin;
  text.erase(0, begin);
  LineMarks marks = LowerCaseCode(text);

  feedback_.PumpEvents();
  status_.assign("Analyzing...");
  status_ += text;
  feedback_.ShowStatus(status_);

  // Cut the comment, and rewrite "&" outside string literals: "&h" starts a
  // hexadecimal literal, an "&" after a number literal is VB's Long suffix,
  // one after a name is its type suffix, and any other is concatenation.
  // No rewrite lengthens the line, so it is done in place: `w` trails `j`.
  InString = false;  // a VB literal never runs on to the next line
  bool hex_literal = false;
  if (marks.comment_or_ampersand) {
    size_t w = 0;
    for (size_t j = 0; j < text.size(); ++j) {
      char c = text[j];
      if (c == '\'' && !InString) {
        HeldComment.assign("//");
        HeldComment.append(text, j + 1);
        break;
      }
      if (c == '&' && !InString) {
        if (j + 1 < text.size() && text[j + 1] == 'h') {
          text[w++] = '$';
          ++j;
          hex_literal = true;
          continue;
        }
        size_t k = w;
        while (k > 0 && IsWordChar(text[k - 1])) --k;
        if (k == w) {
          text[w++] = '+';
        } else if (!((text[k] >= '0' && text[k] <= '9') ||
                     (k > 0 && text[k - 1] == '$'))) {
          text[w++] = '&';
        }
        continue;
      }
      if (c == '"') InString = !InString;
      text[w++] = c;
    }
    text.resize(w);
  }

  if (marks.quote && !ConvertQuotesInPlace(text)) text = ConvertQuotes(text);
  // Dropping the "h" of "&h" may start a word: such lines take every check.
  unsigned candidates = hex_literal ? ~0u : KeywordCandidates(text);
  for (size_t k = 0; k < kKeywordReplacements.size(); ++k) {
    if (candidates & (1u << k)) {
      SubstituteWord(text, kKeywordReplacements[k].vb,
                     kKeywordReplacements[k].delphi);
    }
  }
}

Ending CCode::Dispatch() {
  // A view compares the lengths first; most keys differ in length.
  std::string_view key = words_[0];
  if (key == "dim") return DimRule();
  if (key == "for") return ForHeader();
  if (key == "next") return NextWithCounter();
  if (key == "on") return OnStatement();
  if (key == "$u") return DollarUStatement();
  if (key == "if") return IfStatement();
  if (key == "select") return SelectCaseHeader();
  if (key == "case") return CaseLabel();
  if (key == "private" || key == "public") return ModuleLevelDeclaration();
  if (key == "option") return OptionStatement();
  if (key == "end") return BlockEnd();
  if (key == "sub") {
    std::string result;
    if (ConvertSubHead(line(), std::string_view("sub").size(), &result)) {
      line() = std::move(result);
    }
    return Ending::kRewriteEventsAttachComment;
  }
  if (key == "function") {
    std::string result;
    if (ConvertFunctionHead(line(), std::string_view("function").size(),
                            &result)) {
      line() = std::move(result);
    }
    return Ending::kKeepAsStored;
  }
  if (key == "type") return TypeHeading();
  if (key == "print") return PrintStatement();
  return AssignmentFieldOrCall();
}

void CCode::RewriteEventsAttachComment() {
  if (line().find("_click()") != std::string::npos) {
    line() = ConvertEventName(line());
  }
  line() += HeldComment;
  HeldComment.clear();
}

std::string CCode::ConvertEventName(std::string_view text) {
  static constexpr std::string_view kFrom = "_click()";
  static constexpr std::string_view kTo = "Click(Sender:TObject)";
  std::string out;
  size_t start = 0;
  for (;;) {
    size_t hit = text.find(kFrom, start);
    if (hit == std::string_view::npos) break;
    out.append(text, start, hit - start);
    out += kTo;
    start = hit + kFrom.size();
  }
  out.append(text, start);
  return out;
}

const std::string_view* CCode::WordOrReport(size_t k) {
  const std::string_view* word = Word(k);
  if (word == nullptr) ReportError(kSubscriptOutOfRange);
  return word;
}

void CCode::ReportError(std::string_view description) {
  std::string text = "Error Occured in [";
  text += CFilename;
  text += "]\rLine [";
  text += std::to_string(SourceLineIndex());
  text += "]\r";
  text += line();
  text += '\r';
  text += description;
  CountUntranslated();
  feedback_.ShowMessage(text, Icon::kWarning);
}

void CCode::CountUntranslated() {
  if (last_untranslated_ == index_) return;
  last_untranslated_ = index_;
  ++untranslated_;
}

std::string TranslateCode(std::string_view code, std::string_view cfilename,
                          Feedback& feedback, ProcTable* proc_table) {
  OutputBuffers buffers;
  CCode translator(feedback, buffers, proc_table);
  translator.Pass = std::string(code);
  translator.CFilename = std::string(cfilename);
  translator.Run();
  return std::move(buffers.UnitText);
}

}  // namespace quorlan
