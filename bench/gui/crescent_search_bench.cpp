// Steps 1 and 2 over the 12 months of 5785 at both places (split screen), default criteria,
// nothing drawn, the clock ticked and the candidates' build sliced by hand at once (as at the
// 5 ms interval), in the wired program under its QApplication. Goal: below 1 s; no tick,
// date changes included, above 5 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>

#include "search_bench_program.h"

namespace {

void BM_StepsOneAndTwoYear5785(benchmark::State& state) {
  bq::bench::SearchBenchProgram program;
  bq::SearchController& search = program.search();
  bq::ProgramState& s = bq::programState();
  s.prefs.moladDisplay = 0;
  s.prefs.autoRun = 1;
  s.place2 = bq::PlaceRecord{"Los Angeles", -118.25, 34.05, 100, -8.0f, 0};
  if (s.menuChecks.splitScreen == 0) program.window().toggleSplitScreen();
  program.chooseYear(5785);
  search.setCheckState("firstPlaceSearchBox", 1);
  search.setControlEnabled("secondPlaceSearchBox", true);
  search.setCheckState("secondPlaceSearchBox", 1);
  std::int64_t ticks = 0, slowTicks = 0;
  double longestTick = 0;  // milliseconds, a clock tick or a slice of the build
  for (auto _ : state) {
    search.beginSearch();
    for (;;) {
      const auto start = std::chrono::steady_clock::now();
      if (search.vars.candidatesPreparing != 0)
        QCoreApplication::processEvents();
      else if (program.window().clockTimer().isActive())
        program.window().programClock().tick();
      else
        break;
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      longestTick = std::max(longestTick, took.count());
      slowTicks += took.count() > 5 ? 1 : 0;
      ++ticks;
    }
  }
  if (search.moonsList().rowCount() < 6 * 12) state.SkipWithError("moons missing");
  state.counters["longest_tick_ms"] = longestTick;
  state.counters["ticks_over_5ms"] =
      benchmark::Counter(double(slowTicks), benchmark::Counter::kAvgIterations);
  state.counters["ticks"] = benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StepsOneAndTwoYear5785)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
