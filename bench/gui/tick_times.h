#pragma once
// The lengths of a search's clock ticks in a benchmark: how many, the longest, and how many
// took longer than 5 ms (a click waits for the tick under way).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace bq::bench {

class TickTimes {
 public:
  // Runs one tick (or build slice) and notes how long it took.
  template <class Tick>
  void time(Tick tick) {
    const auto start = std::chrono::steady_clock::now();
    tick();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    longest_ = std::max(longest_, took.count());
    slow_ += took.count() > 5 ? 1 : 0;
    ++ticks_;
  }
  // The counters longest_tick_ms, ticks_over_5ms and ticks (the last two per iteration).
  void report(benchmark::State& state) const {
    state.counters["longest_tick_ms"] = longest_;
    state.counters["ticks_over_5ms"] =
        benchmark::Counter(double(slow_), benchmark::Counter::kAvgIterations);
    state.counters["ticks"] = benchmark::Counter(double(ticks_), benchmark::Counter::kAvgIterations);
  }

 private:
  std::int64_t ticks_ = 0, slow_ = 0;
  double longest_ = 0;  // milliseconds
};

}  // namespace bq::bench
