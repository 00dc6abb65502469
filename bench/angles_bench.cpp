/*
 * Benchmarks bq::ATan2Deg and bq::SolveKepler, nudging the first argument every iteration while
 * the second stays fixed.
 */
#include <benchmark/benchmark.h>

#include "common/angles.h"

static void BM_ATan2Deg(benchmark::State& state) {
  double y = 0.3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bq::ATan2Deg(y, -0.7));
    // The input changes on every call, so a result cannot be computed once and reused.
    y += 1e-9;
  }
}
BENCHMARK(BM_ATan2Deg);

static void BM_SolveKepler(benchmark::State& state) {
  double m = 10;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bq::SolveKepler(m, 0.0167));
    m += 1e-6;
  }
}
BENCHMARK(BM_SolveKepler);
