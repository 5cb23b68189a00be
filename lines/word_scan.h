// Whole-word search and replacement on prepared Delphi lines, used by the
// line preparation and the rules.
#ifndef QUORLAN_LINES_WORD_SCAN_H_
#define QUORLAN_LINES_WORD_SCAN_H_

#include <string>
#include <string_view>

namespace quorlan {

// A whole word is bounded by characters that are not letters, digits or "_";
// literals are the apostrophe-delimited Delphi literals of a prepared line.

/// Position of the first whole word `word` outside literals that starts at
/// or after `from`, or npos.
size_t FindWord(std::string_view text, std::string_view word, size_t from = 0);
/// Replaces every whole word `word` outside literals by `replacement`,
/// left to right, without rescanning replaced text.
void SubstituteWord(std::string& text, std::string_view word,
                    std::string_view replacement);

}  // namespace quorlan

#endif  // QUORLAN_LINES_WORD_SCAN_H_
