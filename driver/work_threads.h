// How many threads the structured translation's passes take.
#ifndef QUORLAN_DRIVER_WORK_THREADS_H_
#define QUORLAN_DRIVER_WORK_THREADS_H_

#include <cstddef>

namespace quorlan {

/// Threads for the second pass, which holds per thread a module's syntax
/// tree and unit, about 20 times the module's size: as many as fit, for
/// the largest module, in what the memory goal (64 MiB and 10 times the
/// largest module; 95% of it) leaves beside `resident` (the bytes held
/// after the first pass, the symbol table mostly); at least 1, at most 4
/// and `cpus` (0 when `cpus` is 0: no worker threads). With `resident` 0
/// (not known): the most.
size_t TranslateThreads(size_t cpus, size_t largest_source, size_t resident);

/// The bytes of source that the second pass may read ahead beyond a few
/// modules a thread (RunInOrderWithin's budget): what the memory goal
/// leaves beside `resident` and `threads` threads' share, at about four
/// bytes held a source byte read ahead; at most 1 MiB (also with
/// `resident` 0: not known), 0 when nothing is left.
size_t ReadAheadBytes(size_t threads, size_t largest_source, size_t resident);

}  // namespace quorlan

#endif  // QUORLAN_DRIVER_WORK_THREADS_H_
