// Step 1 over the 12 months of 5785 at the first place, lit-fraction method, calculation
// method 4, the clock ticked by hand at once (as at the 5 ms interval with nothing drawn),
// in the wired program under its QApplication. Goal: below 0.5 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "search_bench_program.h"

namespace {

void BM_StepOneYear5785(benchmark::State& state) {
  bq::bench::SearchBenchProgram program;
  bq::SearchController& search = program.search();
  program.chooseYear(5785);
  search.setCheckState("firstPlaceSearchBox", 1);
  std::int64_t ticks = 0;
  double longestTick = 0;  // milliseconds; the search's interval is 5
  std::int64_t slowTicks = 0;
  for (auto _ : state) {
    search.beginSearch();
    while (program.window().clockTimer().isActive()) {
      const auto start = std::chrono::steady_clock::now();
      program.window().programClock().tick();
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      longestTick = std::max(longestTick, took.count());
      slowTicks += took.count() > 5 ? 1 : 0;
      ++ticks;
    }
  }
  if (search.moladimList().rowCount() != 12) state.SkipWithError("not 12 moladim");
  state.counters["longest_tick_ms"] = longestTick;
  state.counters["ticks_over_5ms"] =
      benchmark::Counter(double(slowTicks), benchmark::Counter::kAvgIterations);
  state.counters["ticks"] = benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepOneYear5785)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
