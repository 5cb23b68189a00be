#include "driver/work_threads.h"

#include <gtest/gtest.h>

#include "base/resident_memory.h"

namespace quorlan {
namespace {

constexpr size_t kMiB = size_t{1} << 20;
constexpr size_t kKiB = size_t{1} << 10;

TEST(WorkThreadsTest, AsManyAsFitBesideWhatIsHeld) {
  struct Case {
    size_t cpus, largest, resident, threads;
  } cases[] = {
      // A big project whose symbols hold 38 MiB, modules up to 270 KiB:
      // each thread costs about 5.3 MiB, four fit.
      {15, 270 * kKiB, 38 * kMiB, 4},
      // Bigger projects hold more: three, then one.
      {15, 270 * kKiB, 45 * kMiB, 3},
      {15, 270 * kKiB, 55 * kMiB, 1},
      // Small modules: as many as the cap and the CPUs allow.
      {15, 40 * kKiB, 20 * kMiB, 4},
      {2, 40 * kKiB, 20 * kMiB, 2},
      // Already past the goal, or one module as big as the goal: one.
      {15, 270 * kKiB, 90 * kMiB, 1},
      {15, 8 * kMiB, 10 * kMiB, 1},
      // Not known what is held: four; no CPU count: no worker threads.
      {15, 270 * kKiB, 0, 4},
      {3, 270 * kKiB, 0, 3},
      {0, 270 * kKiB, 20 * kMiB, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TranslateThreads(c.cpus, c.largest, c.resident), c.threads)
        << c.cpus << " cpus, " << c.largest << " largest, " << c.resident
        << " resident";
  }
}

TEST(WorkThreadsTest, ReadsAheadWithWhatTheThreadsLeave) {
  struct Case {
    size_t threads, largest, resident, bytes;
  } cases[] = {
      // A small project: the most, 1 MiB.
      {4, 330 * kKiB, 10 * kMiB, kMiB},
      // A big one whose symbols and threads leave about 2.2 MiB: a
      // quarter of it.
      {4, 270 * kKiB, 40 * kMiB, 579620},
      // Nothing left beside the threads; not known what is held.
      {1, 270 * kKiB, 90 * kMiB, 0},
      {4, 270 * kKiB, 0, kMiB},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAheadBytes(c.threads, c.largest, c.resident), c.bytes)
        << c.threads << " threads, " << c.largest << " largest, "
        << c.resident << " resident";
  }
}

TEST(WorkThreadsTest, ResidentMemoryIsReadOnLinux) {
  // This test program holds at least its own code and stack.
  EXPECT_GT(ResidentMemoryBytes(), 64 * kKiB);
}

}  // namespace
}  // namespace quorlan
