#include "common/parallel_chunks.h"

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace bq {
namespace {

// One loop handed to the helpers: its ranges are taken in turn under the pool's lock.
struct Loop {
  int count = 0, ranges = 0;
  const std::function<void(int, int)>* work = nullptr;
  int next = 0;        // the first range not yet taken
  int unfinished = 0;  // ranges not yet returned
  std::vector<std::exception_ptr> failures;

  // Runs range k, keeping what it lets out.
  void run(int k) {
    try {
      const std::int64_t n = count;
      (*work)(int(n * k / ranges), int(n * (k + 1) / ranges));
    } catch (...) {
      failures[std::size_t(k)] = std::current_exception();
    }
  }
};

class HelperPool {
 public:
  HelperPool() {
    const int helpers = std::clamp(int(std::thread::hardware_concurrency()), 1, 4) - 1;
    try {
      for (int k = 0; k < helpers; ++k) threads_.emplace_back([this] { serve(); });
    } catch (const std::system_error&) {
      // Fewer helpers than wished: the loops are shared among those there are.
    }
  }
  ~HelperPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  // Runs every range of `loop` on this thread and the free helpers; returns when all ended.
  void runAll(Loop& loop) {
    std::unique_lock lock(mutex_);
    loop_ = &loop;
    wake_.notify_all();
    while (loop.next < loop.ranges) takeOne(loop, lock);
    finished_.wait(lock, [&] { return loop.unfinished == 0; });
    loop_ = nullptr;
  }

  // Held by the one caller whose loop the pool serves.
  std::mutex& callerMutex() { return callerMutex_; }

 private:
  // Takes the next range of `loop` and runs it with the lock released.
  void takeOne(Loop& loop, std::unique_lock<std::mutex>& lock) {
    const int k = loop.next++;
    lock.unlock();
    loop.run(k);
    lock.lock();
    if (--loop.unfinished == 0) finished_.notify_all();
  }

  void serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || (loop_ && loop_->next < loop_->ranges); });
      if (stopping_) return;
      takeOne(*loop_, lock);
    }
  }

  std::mutex callerMutex_;
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  Loop* loop_ = nullptr;  // the loop being served, while its caller waits for it
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

HelperPool& helperPool() {
  static HelperPool pool;
  return pool;
}

}  // namespace

void ForEachChunk(int count, int ranges, const std::function<void(int begin, int end)>& work) {
  if (count <= 0) return;
  Loop loop;
  loop.count = count;
  loop.ranges = std::clamp(ranges, 1, count);
  loop.work = &work;
  loop.unfinished = loop.ranges;
  loop.failures.resize(std::size_t(loop.ranges));
  HelperPool& pool = helperPool();
  std::unique_lock caller(pool.callerMutex(), std::try_to_lock);
  if (caller.owns_lock()) {
    pool.runAll(loop);
  } else {
    for (int k = 0; k < loop.ranges; ++k) loop.run(k);
  }
  for (const std::exception_ptr& failure : loop.failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bq
