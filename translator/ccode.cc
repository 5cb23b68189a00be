#include "translator/ccode.h"

#include <array>
#include <utility>

namespace quorlan {
namespace {

// Lower-cases the ASCII letters outside string literals; a comment (from an
// apostrophe outside a literal) is lower-cased whole.
void LowerCaseCode(std::string& line) {
  bool in_literal = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char& c = line[i];
    if (in_literal) {
      if (c == '"') in_literal = false;
      continue;
    }
    if (c == '"') {
      in_literal = true;
    } else if (c == '\'') {
      for (size_t j = i + 1; j < line.size(); ++j) {
        if (line[j] >= 'A' && line[j] <= 'Z') line[j] += 'a' - 'A';
      }
      return;
    } else if (c >= 'A' && c <= 'Z') {
      c += 'a' - 'A';
    }
  }
}

// Replaces every whole-word `pattern` outside the Delphi string literals of
// `line` by `replacement`. Literals are apostrophe-delimited at this point.
void ReplaceWholeWords(std::string& line, std::string_view pattern,
                       std::string_view replacement) {
  if (line.find(pattern) == std::string::npos) return;
  std::string out;
  out.reserve(line.size());
  bool in_literal = false;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == '\'') in_literal = !in_literal;
    if (!in_literal && (i == 0 || !IsWordChar(line[i - 1])) &&
        line.compare(i, pattern.size(), pattern) == 0 &&
        (i + pattern.size() == line.size() ||
         !IsWordChar(line[i + pattern.size()]))) {
      out += replacement;
      i += pattern.size();
      continue;
    }
    out += c;
    ++i;
  }
  line = std::move(out);
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 7>
    kKeywordReplacements = {{
        {"exit sub", "exit"},
        {"exit do", "exit"},
        {"exit for", "exit"},
        {"exit function", "exit"},
        {"set", ""},
        {"nothing", "nil;"},
        {"vbcrlf", "#13#10"},
    }};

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
  lines_.clear();
  for (std::string_view piece : SplitLines(Pass)) lines_.emplace_back(piece);

  std::string log(GetFileName(CFilename));
  log += ": ";
  log += std::to_string(static_cast<long long>(lines_.size()) - 1);
  log += " lines converted.";
  feedback_.LogLine(log);

  for (index_ = 0; index_ < lines_.size(); ++index_) TranslateLine();

  size_t total = 0;
  for (const std::string& l : lines_) total += l.size() + 2;
  buffers_.UnitText.reserve(buffers_.UnitText.size() + total + 8);
  for (const std::string& l : lines_) buffers_.AddUnitLine(l);
  buffers_.AddUnitLine("end.");
  lines_.clear();
}

void CCode::TranslateLine() {
  PrepareLine();
  if (line().empty()) return;
  if (line().find(' ') == std::string::npos && WholeLineTable()) return;
  SplitWords(line(), &words_);
  if (Dispatch() == Ending::kCommonTail) CommonTail();
}

void CCode::PrepareLine() {
  std::string& text = line();
  if (text.find("Attribute VB") != std::string::npos) text.clear();
  std::string_view trimmed = TrimSpaces(text);
  if (trimmed.size() != text.size()) text = std::string(trimmed);
  LowerCaseCode(text);

  feedback_.PumpEvents();
  status_.assign("Analyzing...");
  status_ += text;
  feedback_.ShowStatus(status_);

  // Cut the comment, and rewrite "&" outside string literals: "&h" starts a
  // hexadecimal literal, an "&" after a number literal is VB's Long suffix,
  // one after a name is its type suffix, and any other is concatenation.
  InString = false;  // a VB literal never runs on to the next line
  if (text.find_first_of("'&") != std::string::npos) {
    std::string out;
    out.reserve(text.size());
    for (size_t j = 0; j < text.size(); ++j) {
      char c = text[j];
      if (c == '\'' && !InString) {
        HeldComment.assign("//");
        HeldComment.append(text, j + 1);
        break;
      }
      if (c == '&' && !InString) {
        if (j + 1 < text.size() && text[j + 1] == 'h') {
          out += '$';
          ++j;
          continue;
        }
        size_t k = out.size();
        while (k > 0 && IsWordChar(out[k - 1])) --k;
        if (k == out.size()) {
          out += '+';
        } else if (!((out[k] >= '0' && out[k] <= '9') ||
                     (k > 0 && out[k - 1] == '$'))) {
          out += '&';
        }
        continue;
      }
      if (c == '"') InString = !InString;
      out += c;
    }
    text = std::move(out);
  }

  if (text.find('"') != std::string::npos) text = ConvertQuotes(text);
  for (const auto& [pattern, replacement] : kKeywordReplacements) {
    ReplaceWholeWords(text, pattern, replacement);
  }
}

Ending CCode::Dispatch() {
  const std::string& key = words_[0];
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
    if (ConvertSubHead(line(), 3, &result)) line() = std::move(result);
    return Ending::kCommonTail;
  }
  if (key == "function") {
    std::string result;
    if (ConvertFunctionHead(line(), 8, &result)) line() = std::move(result);
    return Ending::kLineDone;
  }
  if (key == "type") return TypeHeading();
  if (key == "print") return PrintStatement();
  return SecondWordTest();
}

void CCode::CommonTail() {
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

const std::string* CCode::WordOrReport(size_t k) {
  const std::string* word = Word(k);
  if (word == nullptr) ReportError(kSubscriptOutOfRange);
  return word;
}

void CCode::ReportError(std::string_view description) {
  std::string text = "Error Occured in [";
  text += CFilename;
  text += "]\rLine [";
  text += std::to_string(index_);
  text += "]\r";
  text += line();
  text += '\r';
  text += description;
  feedback_.ShowMessage(text, Icon::kWarning);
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
