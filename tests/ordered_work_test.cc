#include "driver/ordered_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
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

TEST(OrderedWorkTest, ReadsAheadOfTheWindowWithinTheBudget) {
  // Weight 10 each but the fourth, 100; a window of 2 and a budget of 60:
  // beyond the window, items are prepared while those not yet consumed
  // weigh at most 60, so the big one holds back what follows it until it
  // is one of the two, and then six small ones are prepared at once.
  const size_t n = 40;
  std::vector<size_t> weight(n, 10);
  weight[3] = 100;
  size_t live = 0, live_weight = 0, most_live = 0;
  bool over_budget = false;
  std::vector<size_t> asked(n, 0), consumed;
  RunInOrderWithin<size_t>(
      n, 3, 2, 60,
      [&](size_t i) {
        ++asked[i];
        return weight[i];
      },
      [&](size_t i) {
        ++live;
        live_weight += weight[i];
        most_live = std::max(most_live, live);
        if (live > 2 && live_weight > 60) over_budget = true;
      },
      [](size_t i) { return i; },
      [&](size_t i, size_t result) {
        consumed.push_back(result);
        --live;
        live_weight -= weight[i];
      });
  std::vector<size_t> expected(n);
  for (size_t i = 0; i < n; ++i) expected[i] = i;
  EXPECT_EQ(consumed, expected);
  EXPECT_FALSE(over_budget);
  EXPECT_EQ(most_live, 6u);
  EXPECT_EQ(asked, std::vector<size_t>(n, 1));  // each weighed once
}

TEST(OrderedWorkTest, StartsTheItemsGivenFirstAndStillConsumesInOrder) {
  // Two items given first (a big module late in the project, then a
  // smaller one) are prepared and produced before any other; the rest keep
  // their order, and the results are consumed in order within the window.
  // A window of 1 must not wait for an item that was never prepared.
  for (size_t window : {size_t{1}, size_t{3}}) {
    SCOPED_TRACE(testing::Message() << "window " << window);
    const size_t n = 30;
    std::vector<size_t> weight(n, 10);
    weight[20] = 500;
    weight[7] = 200;
    std::vector<size_t> prepare_order, consumed;
    std::vector<size_t> asked(n, 0);
    std::mutex mutex;
    std::vector<size_t> produce_order;
    size_t live = 0, most_live = 0;
    RunInOrderWithin<size_t>(
        n, 1, window, 0,
        [&](size_t i) {
          ++asked[i];
          return weight[i];
        },
        [&](size_t i) {
          prepare_order.push_back(i);
          most_live = std::max(most_live, ++live);
        },
        [&](size_t i) {
          std::lock_guard<std::mutex> lock(mutex);
          produce_order.push_back(i);
          return i;
        },
        [&](size_t i, size_t result) {
          EXPECT_EQ(result, i);
          consumed.push_back(i);
          --live;
        },
        {20, 7});
    std::vector<size_t> expected(n), expected_prepared = {20, 7};
    for (size_t i = 0; i < n; ++i) {
      expected[i] = i;
      if (i != 20 && i != 7) expected_prepared.push_back(i);
    }
    EXPECT_EQ(consumed, expected);
    EXPECT_EQ(prepare_order, expected_prepared);
    EXPECT_EQ(produce_order, expected_prepared);  // one worker: in order
    EXPECT_EQ(asked, std::vector<size_t>(n, 1));
    // Those given first wait beside the window: two more at most.
    EXPECT_LE(most_live, window + 2);
  }
}

// A result that counts, when it is destroyed, whether that happened on the
// thread that made it (memory is given back to the arena it came from);
// moved-from husks count nothing.
class Tracked {
 public:
  Tracked() = default;
  Tracked(std::atomic<int>* destroyed, std::atomic<int>* elsewhere)
      : maker_(std::this_thread::get_id()),
        destroyed_(destroyed),
        elsewhere_(elsewhere) {}
  Tracked(Tracked&& other) noexcept
      : maker_(other.maker_),
        destroyed_(std::exchange(other.destroyed_, nullptr)),
        elsewhere_(other.elsewhere_) {}
  Tracked& operator=(Tracked&& other) noexcept {
    Swap(other);
    return *this;
  }
  ~Tracked() {
    if (destroyed_ == nullptr) return;
    ++*destroyed_;
    if (std::this_thread::get_id() != maker_) ++*elsewhere_;
  }

 private:
  void Swap(Tracked& other) {
    std::swap(maker_, other.maker_);
    std::swap(destroyed_, other.destroyed_);
    std::swap(elsewhere_, other.elsewhere_);
  }
  std::thread::id maker_;
  std::atomic<int>* destroyed_ = nullptr;
  std::atomic<int>* elsewhere_ = nullptr;
};

TEST(OrderedWorkTest, DestroysEachResultOnceOnTheThreadThatMadeIt) {
  for (size_t threads : {size_t{0}, size_t{1}, size_t{3}}) {
    SCOPED_TRACE(testing::Message() << threads << " threads");
    std::atomic<int> destroyed{0}, elsewhere{0};
    RunInOrder<Tracked>(
        60, threads, 4, [](size_t) {},
        [&](size_t i) {
          std::this_thread::sleep_for(
              std::chrono::microseconds((i * 53) % 150));
          return Tracked(&destroyed, &elsewhere);
        },
        [](size_t, const Tracked&) {});
    EXPECT_EQ(destroyed, 60);
    EXPECT_EQ(elsewhere, 0);
  }
}

}  // namespace
}  // namespace quorlan
