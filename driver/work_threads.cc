#include "driver/work_threads.h"

#include <algorithm>

namespace quorlan {
namespace {

constexpr size_t kGoalBase = size_t{64} << 20;
constexpr size_t kGoalPerSourceByte = 10;
// Measured on the benchmark projects: each thread of the second pass took
// about 20 times the largest module (its tree about 11 times, its unit and
// those waiting their turn the rest; 22 times with five threads on the
// biggest). The threads aim at 95% of the goal, the estimate being a mean.
constexpr size_t kBytesPerSourceByte = 20;
constexpr size_t kAimPercent = 95;
// More threads would be faster where memory allows, but a project twice
// the size would then get fewer and take more than twice as long.
constexpr size_t kMaxThreads = 4;
// A unit waiting its turn holds about three bytes a source byte, and its
// source the fourth.
constexpr size_t kBytesPerReadAheadByte = 4;
constexpr size_t kMostReadAhead = size_t{1} << 20;

size_t Goal(size_t largest_source) {
  return (kGoalBase + kGoalPerSourceByte * largest_source) / 100 * kAimPercent;
}

}  // namespace

size_t TranslateThreads(size_t cpus, size_t largest_source, size_t resident) {
  if (cpus == 0) return 0;
  const size_t most = std::min(cpus, kMaxThreads);
  if (resident == 0) return most;
  const size_t goal = Goal(largest_source);
  const size_t per_thread =
      std::max<size_t>(1, kBytesPerSourceByte * largest_source);
  const size_t room = goal > resident ? goal - resident : 0;
  return std::clamp<size_t>(room / per_thread, 1, most);
}

size_t ReadAheadBytes(size_t threads, size_t largest_source,
                      size_t resident) {
  if (resident == 0) return kMostReadAhead;
  const size_t used = resident + threads * kBytesPerSourceByte * largest_source;
  const size_t goal = Goal(largest_source);
  const size_t room = goal > used ? goal - used : 0;
  return std::min(room / kBytesPerReadAheadByte, kMostReadAhead);
}

}  // namespace quorlan
