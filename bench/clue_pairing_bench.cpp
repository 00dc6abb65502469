// Pairing many classes that all bear the same clues, alike (argument 1 = 0), through the first
// clue only (1) or the second only (2): the cost per class must stay flat as the count grows
// (argument 0), where a search over the classes already paired would grow with the square.
#include <benchmark/benchmark.h>

#include <vector>

#include "common/clue_pairing.h"

namespace {

void BM_PairManyClassesBearingTheSameClues(benchmark::State& state) {
  const auto classes = static_cast<std::size_t>(state.range(0));
  const bq::ClueClass now{1, 1, 1};
  const bq::ClueClass before = state.range(1) == 0   ? bq::ClueClass{1, 1, 1}
                               : state.range(1) == 1 ? bq::ClueClass{1, 2, 1}
                                                     : bq::ClueClass{2, 1, 1};
  const std::vector<bq::ClueClass> nowClasses(classes, now), beforeClasses(classes, before);
  for (auto _ : state) {
    benchmark::DoNotOptimize(bq::PairMostByClues(nowClasses, beforeClasses));
  }
}
BENCHMARK(BM_PairManyClassesBearingTheSameClues)
    ->ArgsProduct({{30'000, 100'000, 300'000, 1'000'000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
