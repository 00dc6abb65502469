// Step 1 over the 12 months of 5785 at the first place, lit-fraction method, calculation
// method 4, the clock ticked by hand at once (as at the 5 ms interval with nothing drawn),
// in the wired program under its QApplication. Goal: below 0.5 s.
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

}  // namespace
