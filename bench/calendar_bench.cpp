// The Hebrew year table walks the calendar from year 1 on every call.
#include <benchmark/benchmark.h>

#include "calendar/hebrew_year.h"
#include "calendar/year_table.h"

namespace {

void BM_HebrewYearWalkTo6000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bq::ComputeHebrewYear(6000));
}
BENCHMARK(BM_HebrewYearWalkTo6000);

void BM_YearTableTexts5784(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bq::BuildYearTable(5784));
}
BENCHMARK(BM_YearTableTexts5784);

}  // namespace
