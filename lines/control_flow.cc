// For, Next, If, Select Case, Case and End lines.
#include "lines/ccode.h"

namespace quorlan {
namespace {

constexpr size_t kNone = std::string_view::npos;

// Whether the untranslated source line `raw`, trimmed and lower-cased,
// begins with `prefix` (lower case).
bool RawLineStartsWith(std::string_view raw, std::string_view prefix) {
  raw = TrimSpaces(raw);
  if (raw.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = raw[i];
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

Ending CCode::ForHeader() {
  // for <counter> = <start> to <end> [step <step>]
  size_t equals =
      words_.size() >= 6 && words_[2] == "=" ? WordOffset(2) : kNone;
  std::string_view text = line();
  size_t to = equals == kNone ? kNone : FindWord(text, "to", equals + 1);
  if (to == kNone) {
    ReportError(kSubscriptOutOfRange);
    return Ending::kKeepAsStored;
  }
  std::string_view start = TrimSpaces(text.substr(equals + 1, to - equals - 1));
  size_t step = FindWord(text, "step", to + 2);
  std::string_view end =
      TrimSpaces(text.substr(to + 2, step == kNone ? kNone : step - to - 2));
  std::string_view step_text =
      step == kNone ? std::string_view("1") : TrimSpaces(text.substr(step + 4));

  std::string out = "for ";
  out += words_[1];
  out += ":=";
  out += start;
  out += step_text == "-1" ? " downto " : " to ";
  out += end;
  out += " do";
  if (step_text != "1" && step_text != "-1") {
    out += " //step ";
    out += step_text;
  }
  out += "\r\nbegin";
  line() = std::move(out);
  return Ending::kKeepAsStored;
}

Ending CCode::NextWithCounter() {
  line() = "end;//Current For/Next";
  return Ending::kKeepAsStored;
}

Ending CCode::IfStatement() {
  std::string_view text = line();
  size_t then = FindWord(text, "then");
  // 1-based position of "then", 0 when there is none.
  size_t position = 0;
  if (then == kNone) {
    // A condition continued on the next line: the last condition stands in.
    ReportError(kSubscriptOutOfRange);
  } else {
    last_if_condition_.assign(text.substr(2, then - 2));
    position = then + 1;
  }
  std::string out = "if ";
  out += last_if_condition_;
  if (text.size() > position + 5) {
    out += " then ";
    out += text.substr(position + 4);
    out += ';';
  } else {
    out += " then\r\nbegin";
  }
  line() = std::move(out);
  return Ending::kKeepAsStored;
}

Ending CCode::SelectCaseHeader() {
  if (words_.size() < 3) {
    ReportError(kSubscriptOutOfRange);
    return Ending::kKeepAsStored;
  }
  std::string out = "case ";
  out += TrimSpaces(std::string_view(line()).substr(WordOffset(2)));
  out += " of \r\n";
  line() = std::move(out);
  return Ending::kKeepAsStored;
}

Ending CCode::CaseLabel() {
  if (words_.size() < 2) {
    ReportError(kSubscriptOutOfRange);
    return Ending::kKeepAsStored;
  }
  std::string out(TrimSpaces(std::string_view(line()).substr(WordOffset(1))));
  SubstituteWord(out, "to", "..");
  // The next source line joins the label as it stands, unless it is
  // another label or the end of the block, or there is none.
  const std::string_view* next = NextSourceLine();
  bool join = next != nullptr && !RawLineStartsWith(*next, "case ") &&
              !RawLineStartsWith(*next, "end select");
  if (!join) {
    out += " : ;";
    line() = std::move(out);
    return Ending::kKeepAsStored;
  }
  out += " : ";
  out += *next;
  line() = std::move(out);
  ConsumeNextLine();
  return Ending::kKeepAsStored;
}

Ending CCode::BlockEnd() {
  const std::string_view* kind = Word(1);
  if (kind == nullptr) return Ending::kRewriteEventsAttachComment;
  if (*kind == "type" || *kind == "sub" || *kind == "function" ||
      *kind == "enum" || *kind == "select") {
    line() = "end;";
  } else if (*kind == "if") {
    line() = "end; //Main if block";
  }
  return Ending::kRewriteEventsAttachComment;
}

}  // namespace quorlan
