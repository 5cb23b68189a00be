// How much memory the process holds, for work that sizes itself to it.
#ifndef QUORLAN_BASE_RESIDENT_MEMORY_H_
#define QUORLAN_BASE_RESIDENT_MEMORY_H_

#include <cstddef>

namespace quorlan {

/// The bytes of memory the process has resident now (Linux's
/// /proc/self/statm); 0 when that cannot be read.
size_t ResidentMemoryBytes();

}  // namespace quorlan

#endif  // QUORLAN_BASE_RESIDENT_MEMORY_H_
