// Message texts that more than one translator shows.
#ifndef QUORLAN_CORE_MESSAGES_H_
#define QUORLAN_CORE_MESSAGES_H_

#include <string_view>

namespace quorlan {

/// The description used in the error report for a word or part of a line
/// that is not there.
inline constexpr std::string_view kSubscriptOutOfRange =
    "Subscript out of range";

}  // namespace quorlan

#endif  // QUORLAN_CORE_MESSAGES_H_
