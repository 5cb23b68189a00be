// The keyword replacements of the line preparation and the filter that
// tells, for a line, which of them can apply, so that most lines skip the
// replacement passes altogether.
#ifndef QUORLAN_LINES_KEYWORD_FILTER_H_
#define QUORLAN_LINES_KEYWORD_FILTER_H_

#include <array>
#include <string_view>

namespace quorlan {

/// One whole-word replacement made on every prepared (lower-cased) line.
struct KeywordReplacement {
  std::string_view vb;
  std::string_view delphi;
};

/// Applied in this order; bit k of a candidate set stands for row k.
inline constexpr std::array<KeywordReplacement, 7> kKeywordReplacements = {{
    {.vb = "exit sub", .delphi = "exit"},
    {.vb = "exit do", .delphi = "exit"},
    {.vb = "exit for", .delphi = "exit"},
    {.vb = "exit function", .delphi = "exit"},
    {.vb = "set", .delphi = ""},
    {.vb = "nothing", .delphi = "nil;"},
    {.vb = "vbcrlf", .delphi = "#13#10"},
}};

/// What the filter looks for of a replacement: its first word, with the
/// space after it when there is more. Every "exit ..." row shares the key
/// "exit ", because replacing "exit sub" leaves "exit" before the next word,
/// which a later "exit" row may then meet.
constexpr std::string_view FilterKey(std::string_view vb) {
  size_t space = vb.find(' ');
  return space == std::string_view::npos ? vb : vb.substr(0, space + 1);
}

/// The replacements that may apply to `line`: bit k is set when the filter
/// key of row k begins a word of it (at the start, or after a character
/// that is no letter, digit or "_"). A replacement whose bit is clear
/// cannot change the line.
unsigned KeywordCandidates(std::string_view line);

/// The same set as KeywordCandidates, found by the plain definition one
/// position at a time; kept beside the fast scan to check it.
unsigned KeywordCandidatesPlain(std::string_view line);

}  // namespace quorlan

#endif  // QUORLAN_LINES_KEYWORD_FILTER_H_
