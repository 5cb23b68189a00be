// VB's line continuation: a line that ends with " _" goes on in the next
// line. The line translator joins such lines before any rule sees them.
#ifndef QUORLAN_LINES_CONTINUED_LINES_H_
#define QUORLAN_LINES_CONTINUED_LINES_H_

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace quorlan {

/// True when the last two characters of `line` are " _" outside a string
/// literal. `*in_comment` says whether the line starts inside a comment (one
/// continued from the line before) and is set to whether it ends inside one:
/// in VB a comment that ends with " _" goes on in the next line as well.
bool EndsWithContinuation(std::string_view line, bool* in_comment);

/// The lines of a text after joining continued lines.
struct JoinedLines {
  /// The lines; joined ones are views into `storage`, the others into the
  /// text that was split.
  std::vector<std::string_view> lines;
  /// The index (from 0) of the first source line of each line; empty when
  /// nothing was joined, as every line then is its own source line.
  std::vector<size_t> first_source_line;
  std::deque<std::string> storage;
};

/// Joins every line that ends with a continuation to the next one: the " _"
/// and the line break become one space and the leading spaces and tabs of
/// the next line are dropped. A continuation on the last line just loses its
/// "_". `source` are the lines of a text as SplitLines gives them.
void JoinContinuedLines(const std::vector<std::string_view>& source,
                        JoinedLines* out);

}  // namespace quorlan

#endif  // QUORLAN_LINES_CONTINUED_LINES_H_
