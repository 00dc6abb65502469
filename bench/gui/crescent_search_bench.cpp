// Steps 1 and 2 over the 12 months of 5785 at both places (split screen), default criteria,
// nothing drawn, the clock ticked and the candidates' build sliced by hand at once (as at the
// 5 ms interval), in the wired program under its QApplication. Goal: below 1 s; no tick,
// date changes included, above 5 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "search_bench_program.h"
#include "tick_times.h"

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

}  // namespace
