// Work on a sequence of items spread over threads, with the results taken
// in the sequence's order on the calling thread.
#ifndef QUORLAN_DRIVER_ORDERED_WORK_H_
#define QUORLAN_DRIVER_ORDERED_WORK_H_

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace quorlan {

/// For i from 0 to n - 1: `prepare(i)` on the calling thread, in order;
/// `produce(i)`, which returns a Result, on one of `threads` worker threads;
/// then `consume(i, result)` on the calling thread, in order (it gets the
/// result by reference and may move parts out of it). At most
/// `window` items are prepared and not yet consumed at any time, and more
/// only while the `weight(i)` (say, the bytes of the source) of those
/// prepared and not yet consumed stays within `budget`: that bounds the
/// memory their data holds, and lets the workers go on with small items
/// after a big one still being produced. `weight(i)` is asked at most once,
/// on the calling thread, before `prepare(i)`. `produce` must not touch what
/// `prepare` and `consume` use for other items. Each consumed result is
/// destroyed on the worker thread that produced it, which takes freeing a
/// big result (a syntax tree) off the calling thread and gives its memory
/// back to the allocator arena it came from, without contending for another
/// thread's. With `threads` 0 everything runs on the calling thread, in
/// order.
/// The items in `first` (each below n, none twice) are prepared and
/// produced before the others, in that order, their results waiting for
/// their turn: a big module late in the project then no longer keeps a
/// worker busy after the others are done. They count in the budget while
/// they wait, not in the window.
template <typename Result, typename Weight, typename Prepare, typename Produce,
          typename Consume>
void RunInOrderWithin(size_t n, size_t threads, size_t window, size_t budget,
                      Weight weight, Prepare prepare, Produce produce,
                      Consume consume, const std::vector<size_t>& first = {}) {
  if (threads == 0 || n <= 1) {
    for (size_t i = 0; i < n; ++i) {
      prepare(i);
      Result result = produce(i);
      consume(i, result);
    }
    return;
  }
  if (window < 1) window = 1;
  std::mutex mutex;
  // Each waits on its own: a new item wakes one idle worker, a consumed
  // result only the worker that produced it, a result only the calling
  // thread (waking every thread for each took a tenth of the calling
  // thread's time on a project of a hundred small modules).
  std::condition_variable result_ready;
  std::vector<std::condition_variable> wake(threads);
  std::vector<bool> idle(threads, false);
  auto wake_idle = [&] {  // with the lock held
    for (size_t t = 0; t < threads; ++t) {
      if (idle[t]) {
        idle[t] = false;
        wake[t].notify_one();
        return;
      }
    }
  };
  std::vector<std::optional<Result>> results(n);
  std::vector<size_t> producer(n);  // the worker that produced each item
  // The order items are prepared and produced in: `first`, then the
  // others from 0 to n - 1.
  std::vector<size_t> order(first.begin(), first.end());
  {
    std::vector<bool> listed(n, false);
    for (size_t i : first) listed[i] = true;
    for (size_t i = 0; i < n; ++i)
      if (!listed[i]) order.push_back(i);
  }
  std::vector<size_t> weights(n, 0);
  // Items whose weight is known: with items out of order, all at once.
  size_t weighed = 0;
  if (!first.empty())
    for (; weighed < n; ++weighed) weights[weighed] = weight(weighed);
  size_t prepared = 0;  // items order[0 .. prepared - 1] may be produced
  size_t taken = 0;     // the place in `order` of the next item produced
  bool done = false;
  // Consumed, to be destroyed by the worker that produced them.
  std::vector<std::vector<Result>> retired(threads);

  auto work = [&](size_t self) {
    std::vector<Result>& mine = retired[self];
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      while (!(done || taken < prepared || !mine.empty())) {
        idle[self] = true;
        wake[self].wait(lock);
      }
      idle[self] = false;
      if (!mine.empty()) {
        {
          [[maybe_unused]] Result old(std::move(mine.back()));
          mine.pop_back();
          lock.unlock();
        }  // destroyed outside the lock
        lock.lock();
        continue;
      }
      if (taken >= prepared) return;  // done, nothing left
      size_t i = order[taken++];
      lock.unlock();
      Result result = produce(i);
      lock.lock();
      results[i] = std::move(result);
      producer[i] = self;
      result_ready.notify_one();
    }
  };
  std::vector<std::thread> workers;
  workers.reserve(threads);
  for (size_t t = 0; t < threads; ++t) workers.emplace_back(work, t);

  size_t held = 0;  // the weight of items prepared and not yet consumed
  std::vector<bool> is_prepared(n, false);
  std::vector<bool> early(n, false);  // given in `first`
  for (size_t i : first) early[i] = true;
  size_t early_waiting = 0;  // of those prepared and not yet consumed
  for (size_t i = 0; i < n; ++i) {
    while (prepared < n) {
      const size_t next = order[prepared];
      if (weighed == next) weights[weighed++] = weight(next);
      // Item i itself is always prepared before it is waited for.
      if (is_prepared[i] && prepared - early_waiting >= i + window &&
          (budget == 0 || held + weights[next] > budget))
        break;
      held += weights[next];
      prepare(next);  // no worker reads item `next` yet
      is_prepared[next] = true;
      if (early[next]) ++early_waiting;
      std::lock_guard<std::mutex> lock(mutex);
      ++prepared;
      wake_idle();
    }
    std::optional<Result> result;
    {
      std::unique_lock<std::mutex> lock(mutex);
      result_ready.wait(lock, [&] { return results[i].has_value(); });
      result = std::move(results[i]);
      results[i].reset();
    }
    consume(i, *result);
    held -= weights[i];
    if (early[i]) --early_waiting;
    std::lock_guard<std::mutex> lock(mutex);
    retired[producer[i]].push_back(std::move(*result));
    if (idle[producer[i]]) {
      idle[producer[i]] = false;
      wake[producer[i]].notify_one();
    }
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    done = true;
    for (std::condition_variable& w : wake) w.notify_one();
  }
  for (std::thread& worker : workers) worker.join();
}

/// RunInOrderWithin with no budget: at most `window` items at a time.
template <typename Result, typename Prepare, typename Produce, typename Consume>
void RunInOrder(size_t n, size_t threads, size_t window, Prepare prepare,
                Produce produce, Consume consume) {
  RunInOrderWithin<Result>(
      n, threads, window, 0, [](size_t) { return size_t{0}; }, prepare,
      produce, consume);
}

}  // namespace quorlan

#endif  // QUORLAN_DRIVER_ORDERED_WORK_H_
