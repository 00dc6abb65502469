// Step 1 over the 12 months of 5785 at the first place, lit-fraction method, calculation
// method 4, nothing drawn, in the wired program under its QApplication: once with the clock
// ticked by hand back to back, once through the clock's own timer and the event loop (STEP 1
// pressed, the loop run until the step ends). Goal: below 0.5 s.
#include <benchmark/benchmark.h>

#include "search_bench_program.h"
#include "tick_times.h"

namespace {

void BM_StepOneYear5785(benchmark::State& state) {
  bq::bench::SearchBenchProgram program;
  bq::SearchController& search = program.search();
  program.chooseYear(5785);
  search.setCheckState("firstPlaceSearchBox", 1);
  bq::bench::TickTimes ticks;
  for (auto _ : state) {
    search.beginSearch();
    while (program.window().clockTimer().isActive())
      ticks.time([&] { program.window().programClock().tick(); });
  }
  if (search.moladimList().rowCount() != 12) state.SkipWithError("not 12 moladim");
  ticks.report(state);
}
BENCHMARK(BM_StepOneYear5785)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StepOneYear5785ThroughEventLoop(benchmark::State& state) {
  bq::bench::SearchBenchProgram program;
  program.chooseYear(5785);
  program.search().setCheckState("firstPlaceSearchBox", 1);
  for (auto _ : state) {
    program.pressStepOne();
    program.runEventLoopWhileSearching();
  }
  if (program.search().moladimList().rowCount() != 12) state.SkipWithError("not 12 moladim");
}
BENCHMARK(BM_StepOneYear5785ThroughEventLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
