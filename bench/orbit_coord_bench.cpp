#include <benchmark/benchmark.h>

#include "common/program_state.h"
#include "common/program_folder.h"
#include "engine/constants.h"
#include "engine/orbit_coord.h"

namespace {

// One place's daily paths for one day at Jerusalem, with the rise, set and transit search
// on (the time and date window open). Argument: calculation method. Timed by the wall
// clock: the samples are computed on several threads.
void BM_OrbitCoord(benchmark::State& state) {
  bq::SetProgramFolder("/nonexistent");  // the built-in tables
  bq::programState() = bq::ProgramState{};
  bq::InitializeConstants();
  bq::SetRiseSetTimesHook({});
  bq::ProgramState& m = bq::programState();
  m.prefs.calcMethod = static_cast<std::int16_t>(state.range(0));
  m.windows.timeDateWindowOpen = -1;
  m.dailyPaths[0].pathDate = "05/14/2008";
  for (auto _ : state) {
    bq::OrbitCoord(1);
    benchmark::DoNotOptimize(m.dailyEvents[0].sunrise);
  }
}
BENCHMARK(BM_OrbitCoord)
    ->ArgName("method")
    ->Arg(4)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
