// Steps 1 and 2 over the 12 months of 5785 at both places (split screen), default criteria,
// nothing drawn, in the wired program under its QApplication: once with the clock ticked and
// the candidates' build sliced by hand back to back, once through the clock's own timer and
// the event loop (STEP 1 pressed, step 2 started by auto-run, the loop run until step 2
// ends). Goals: below 1 s by hand, below 1.5 s through the event loop; no tick, date changes
// included, above 5 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "search_bench_program.h"
#include "tick_times.h"

namespace {

void BM_StepsOneAndTwoYear5785(benchmark::State& state) {
  bq::bench::SearchBenchProgram program;
  bq::SearchController& search = program.search();
  program.searchBothPlaces();
  program.chooseYear(5785);
  bq::bench::TickTimes ticks;
  for (auto _ : state) {
    search.beginSearch();
    for (;;) {
      if (search.vars.candidatesPreparing != 0)
        ticks.time([] { QCoreApplication::processEvents(); });
      else if (program.window().clockTimer().isActive())
        ticks.time([&] { program.window().programClock().tick(); });
      else
        break;
    }
  }
  if (search.moonsList().rowCount() < 6 * 12) state.SkipWithError("moons missing");
  ticks.report(state);
}
BENCHMARK(BM_StepsOneAndTwoYear5785)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StepsOneAndTwoYear5785ThroughEventLoop(benchmark::State& state) {
  bq::bench::SearchBenchProgram program;
  program.searchBothPlaces();
  program.chooseYear(5785);
  for (auto _ : state) {
    program.pressStepOne();
    program.runEventLoopWhileSearching();
  }
  if (program.search().moonsList().rowCount() < 6 * 12) state.SkipWithError("moons missing");
}
BENCHMARK(BM_StepsOneAndTwoYear5785ThroughEventLoop)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
