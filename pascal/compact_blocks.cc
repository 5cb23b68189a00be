#include "pascal/compact_blocks.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorlan::pascal {

namespace {

// One line without its mark; the mark (possibly empty) apart. Text may
// follow the mark (a ';' added once the line was written).
struct SourceLine {
  std::string code;
  std::string_view mark;
};

SourceLine Split(std::string_view line) {
  size_t m = line.find('\x01');
  size_t e = m == std::string_view::npos ? m : line.find('\x02', m);
  if (e == std::string_view::npos) return {std::string(line), {}};
  return {std::string(line.substr(0, m)) + std::string(line.substr(e + 1)),
          line.substr(m, e + 1 - m)};
}

size_t Indent(std::string_view code) {
  size_t n = code.find_first_not_of(' ');
  return n == std::string_view::npos ? code.size() : n;
}

std::string_view Trimmed(std::string_view code) {
  code.remove_prefix(Indent(code));
  while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
  return code;
}

bool StartsWord(std::string_view code, std::string_view word) {
  return code.starts_with(word) &&
         (code.size() == word.size() || code[word.size()] == ' ' ||
          code[word.size()] == ';' || code[word.size()] == '(');
}

// A header whose statement may be a single one: if ... then, while/for/with
// ... do, else.
bool OpensStatement(std::string_view code) {
  std::string_view t = Trimmed(code);
  return t.ends_with(" then") || t == "else" ||
         ((StartsWord(t, "for") || StartsWord(t, "while") ||
           StartsWord(t, "with")) &&
          t.ends_with(" do"));
}

// One line that is a whole statement ending in ';', holding no block, no
// comment and no label.
bool SimpleStatement(std::string_view code) {
  std::string_view t = Trimmed(code);
  if (t.empty() || t.back() != ';' || t.starts_with("//")) return false;
  for (std::string_view word : {"if", "for", "while", "with", "case", "try",
                                "repeat", "begin", "end", "else", "on"})
    if (StartsWord(t, word)) return false;
  // A label ("L_1: ;") and a trailing comment's text are left alone.
  return t.find(": ;") == std::string_view::npos &&
         t.find("//") == std::string_view::npos &&
         t.find('{') == std::string_view::npos;
}

}  // namespace

std::string CompactSingleStatementBlocks(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0 && i + 2 < lines.size() &&
        lines[i].find_first_not_of(' ') != std::string_view::npos &&
        lines[i].substr(lines[i].find_first_not_of(' ')).starts_with(
            "begin")) {
      SourceLine head = Split(lines[i - 1]), open = Split(lines[i]),
                 body = Split(lines[i + 1]), close = Split(lines[i + 2]);
      std::string_view closing = Trimmed(close.code);
      size_t indent = Indent(open.code);
      if (Trimmed(open.code) == "begin" && OpensStatement(head.code) &&
          Indent(head.code) == indent && Indent(close.code) == indent &&
          Indent(body.code) == indent + 2 && SimpleStatement(body.code) &&
          (closing == "end;" || closing == "end")) {
        std::string_view code = body.code;
        while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
        // Before an else the statement takes no semicolon.
        if (closing == "end") code.remove_suffix(1);
        out.append(code);
        out.append(body.mark);
        out += '\n';
        i += 2;
        continue;
      }
    }
    out.append(lines[i]);
    out += '\n';
  }
  if (!text.empty() && text.back() != '\n' && !out.empty()) out.pop_back();
  return out;
}

}  // namespace quorlan::pascal
