#include "driver/ordered_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

namespace quorlan {
namespace {

TEST(OrderedWorkTest, ConsumesEveryItemInOrderWithinTheWindow) {
  struct Case {
    size_t n;
    size_t threads;
    size_t window;
  } cases[] = {
      {.n = 0, .threads = 4, .window = 6},
      {.n = 1, .threads = 4, .window = 6},
      {.n = 50, .threads = 0, .window = 1},
      {.n = 50, .threads = 1, .window = 1},
      {.n = 50, .threads = 4, .window = 2},
      {.n = 200, .threads = 6, .window = 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n << " items, " << c.threads
                                    << " threads, window " << c.window);
    std::vector<size_t> consumed;
    std::vector<int> prepared(c.n, 0);
    size_t live = 0, most_live = 0;  // prepared and not yet consumed
    std::atomic<int> bad_reads{0};
    RunInOrder<size_t>(
        c.n, c.threads, c.window,
        [&](size_t i) {
          prepared[i] = 1;
          most_live = std::max(most_live, ++live);
        },
        [&](size_t i) {
          // Work of uneven length, so that items finish out of order.
          std::this_thread::sleep_for(
              std::chrono::microseconds((i * 37) % 200));
          if (prepared[i] != 1) ++bad_reads;
          return i * i;
        },
        [&](size_t i, size_t result) {
          EXPECT_EQ(result, i * i);
          consumed.push_back(i);
          --live;
        });
    std::vector<size_t> expected(c.n);
    for (size_t i = 0; i < c.n; ++i) expected[i] = i;
    EXPECT_EQ(consumed, expected);
    EXPECT_EQ(bad_reads, 0);  // produced only once prepared
    EXPECT_LE(most_live, std::max<size_t>(c.window, 1));
  }
}

}  // namespace
}  // namespace quorlan
