// Pascal's begin ... end around a single statement is noise a Pascal
// programmer would not write: the generator takes it off once a
// procedure's statements are written.
#ifndef QUORLAN_PASCAL_COMPACT_BLOCKS_H_
#define QUORLAN_PASCAL_COMPACT_BLOCKS_H_

#include <string>
#include <string_view>

namespace quorlan::pascal {

/// `text` (lines of statements, each may end in the generator's line mark
/// "\x01N\x02") with every begin/end pair after a `then`, `do` or `else`
/// line that holds one simple statement taken off: the statement stands
/// alone, without its semicolon before an `else`. Nested ifs, loops,
/// comments and labels keep their block.
std::string CompactSingleStatementBlocks(std::string_view text);

}  // namespace quorlan::pascal

#endif  // QUORLAN_PASCAL_COMPACT_BLOCKS_H_
