#include "lines/word_scan.h"

#include "base/text.h"

namespace quorlan {
namespace {

bool IsWholeWordAt(std::string_view text, size_t i, size_t length) {
  return (i == 0 || !IsWordChar(text[i - 1])) &&
         (i + length == text.size() || !IsWordChar(text[i + length]));
}

}  // namespace

size_t FindWord(std::string_view text, std::string_view word, size_t from) {
  if (word.empty()) return std::string_view::npos;
  bool in_literal = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') {
      in_literal = !in_literal;
      continue;
    }
    if (in_literal || i < from || text[i] != word[0]) continue;
    if (text.compare(i, word.size(), word) == 0 &&
        IsWholeWordAt(text, i, word.size())) {
      return i;
    }
  }
  return std::string_view::npos;
}

void SubstituteWord(std::string& text, std::string_view word,
                    std::string_view replacement) {
  if (word.empty()) return;
  // One pass, copying only once there is a hit, so a line full of hits
  // stays linear and a line without one is left as it is.
  std::string out;
  bool changed = false;
  bool in_literal = false;
  size_t copied = 0;  // text[0, copied) is in `out` already
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\'') {
      in_literal = !in_literal;
    } else if (!in_literal && c == word[0] &&
               text.compare(i, word.size(), word) == 0 &&
               IsWholeWordAt(text, i, word.size())) {
      out.append(text, copied, i - copied);
      out += replacement;
      i += word.size();
      copied = i;
      changed = true;
      continue;
    }
    ++i;
  }
  if (!changed) return;
  out.append(text, copied);
  text = std::move(out);
}

}  // namespace quorlan
