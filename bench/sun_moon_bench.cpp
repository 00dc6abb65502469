#include <benchmark/benchmark.h>

#include "common/program_state.h"
#include "common/program_folder.h"
#include "engine/constants.h"
#include "engine/refraction.h"
#include "engine/sun_moon.h"

namespace {

// The built-in tables, whatever the program folder holds.
void UseBuiltInTables() {
  bq::SetProgramFolder("/nonexistent");
  bq::InitializeConstants();
}

// SunMoon at Jerusalem (topocentric, refracted), stepping 30 s per call as the daily paths
// do. Arguments: calculation method, detail mode.
void BM_SunMoon(benchmark::State& state) {
  UseBuiltInTables();
  bq::programState().prefs.calcMethod = static_cast<std::int16_t>(state.range(0));
  const auto detailMode = static_cast<std::int16_t>(state.range(1));
  bq::ObserverInstant in;
  in.dayNumber = 8766.5 + (state.range(0) == 1 ? 1.5 : 0);  // 2024 January 1
  in.clockHours = 2;
  in.timeZone = 2;
  in.longitude = 35.21667;
  in.latitude = 31.78333;
  in.height = 762;
  bq::SunMoonResult result;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bq::SunMoon(in, result, detailMode));
    benchmark::ClobberMemory();
    in.dayNumber += 30.0 / 86400;
    in.clockHours += 30.0 / 3600;
  }
}
BENCHMARK(BM_SunMoon)->ArgNames({"method", "detail"})->ArgsProduct({{0, 1, 4, 5}, {0, -1}});

void BM_LowAltitudeRefraction(benchmark::State& state) {
  double h = -1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bq::LowAltitudeRefraction(h));
    h += 1e-6;
  }
}
BENCHMARK(BM_LowAltitudeRefraction);

void BM_BandedRefraction(benchmark::State& state) {
  double h = 10;  // the tangent band, the costliest
  for (auto _ : state) {
    benchmark::DoNotOptimize(bq::BandedRefraction(h));
    h += 1e-6;
  }
}
BENCHMARK(BM_BandedRefraction);

}  // namespace
