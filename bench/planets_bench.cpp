#include <benchmark/benchmark.h>

#include <cmath>

#include "common/astro_constants.h"
#include "common/program_state.h"
#include "engine/planet_apparent.h"

// One call fills the seven planet rows for one place; the recompute cycle makes one per
// place and instant. Argument: the calculation method (4 series, 1 elements).
static void BM_EpehmPlanets(benchmark::State& state) {
  bq::programState() = bq::ProgramState{};
  bq::programState().prefs.calcMethod = static_cast<std::int16_t>(state.range(0));
  bq::SunMoonResult sun;
  sun.sunDistance = 0.9838;
  sun.sunX = sun.sunDistance * std::cos(268.36 * bq::kDeg);
  sun.sunY = sun.sunDistance * std::sin(268.36 * bq::kDeg);
  sun.obliquity = 23.4402 * bq::kDeg;
  sun.siderealTime = 5.25;
  double t = 8000.125;
  for (auto _ : state) {
    bq::ephemPlanets(sun, t, 31.78333);
    benchmark::DoNotOptimize(bq::programState().bodies.planetMagnitudes[4]);
    t += 1.0 / 1440;
  }
  bq::programState() = bq::ProgramState{};
}
BENCHMARK(BM_EpehmPlanets)->Arg(4)->Arg(1)->Unit(benchmark::kMicrosecond);
