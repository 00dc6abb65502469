// Step 1 over a long span at the first place, nothing drawn, in the wired program through the
// clock's own timer and the event loop (STEP 1 pressed, the loop run until the step ends),
// once: the time per month of the span's first and of its last tenth (counted from the first
// row listed), as a mean and as a median month, which a burst of other work on the machine
// moves less, on the clock and in the program's processor time. A month must cost no more at
// the end, with thousands of rows listed, than at the start: goal last_to_first at most 1.2.
// The default run takes the century 5700 to 5800 (1237 months); with BQ_BENCH_WHOLE_SPAN=1 in
// the environment the whole span of the year lists, 5362 to 6000 (7903 months, about a
// minute), is run too.
#include <benchmark/benchmark.h>

#include <QTimer>
#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "search_bench_program.h"

namespace {

using Clock = std::chrono::steady_clock;

// When a row came: milliseconds on the clock and of the program's processor time, and the
// clock's ticks so far.
struct Listed {
  Clock::time_point at;
  double cpuMs;
  long ticks;
};

// The median of `values` (not empty).
double Median(std::vector<double> values) {
  const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

double ProcessorMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void BM_StepOneLongSpan(benchmark::State& state) {
  bq::bench::SearchBenchProgram program;
  bq::programState().prefs.moladDisplay = 0;
  program.chooseYears(int(state.range(0)), int(state.range(1)));
  program.search().setCheckState("firstPlaceSearchBox", 1);
  program.messages().texts.clear();
  std::vector<Listed> listed;
  long ticks = 0;
  QObject::connect(&program.window().clockTimer(), &QTimer::timeout, [&] { ++ticks; });
  QObject::connect(&program.search().moladimList(), &QAbstractItemModel::rowsInserted,
                   [&] { listed.push_back({Clock::now(), ProcessorMs(), ticks}); });
  for (auto _ : state) {
    listed.clear();
    program.pressStepOne();
    program.runEventLoopWhileSearching();
  }
  const std::size_t months = listed.size(), tenth = months / 10;
  if (tenth == 0 || months != std::size_t(program.search().moladimList().rowCount()) ||
      !program.messages().texts.empty())
    return state.SkipWithError("the span was not searched");
  // The months of the tenth from row `from` on: their mean and median on the clock, their
  // median in processor time, and their mean number of ticks.
  struct Tenth {
    double meanMs, medianMs, cpuMedianMs, ticks;
  };
  const auto tenthFrom = [&](std::size_t from) {
    std::vector<double> ms, cpuMs;
    for (std::size_t k = from; k < from + tenth; ++k) {
      ms.push_back(std::chrono::duration<double, std::milli>(listed[k + 1].at - listed[k].at)
                       .count());
      cpuMs.push_back(listed[k + 1].cpuMs - listed[k].cpuMs);
    }
    const std::chrono::duration<double, std::milli> all = listed[from + tenth].at - listed[from].at;
    return Tenth{all.count() / double(tenth), Median(ms), Median(cpuMs),
                 double(listed[from + tenth].ticks - listed[from].ticks) / double(tenth)};
  };
  const Tenth first = tenthFrom(0), last = tenthFrom(months - 1 - tenth);
  state.counters["months"] = double(months);
  state.counters["first_tenth_ms_per_month"] = first.meanMs;
  state.counters["last_tenth_ms_per_month"] = last.meanMs;
  state.counters["last_to_first"] = last.meanMs / first.meanMs;
  state.counters["median_last_to_first"] = last.medianMs / first.medianMs;
  state.counters["cpu_median_last_to_first"] = last.cpuMedianMs / first.cpuMedianMs;
  // A month's ticks differ from era to era (the mean molad drifts from the true conjunctions):
  // the part of the ratios that is not the lists'.
  state.counters["ticks_last_to_first"] = last.ticks / first.ticks;
}

const auto* const kLongSpan = [] {
  auto* bench = benchmark::RegisterBenchmark("BM_StepOneLongSpan", BM_StepOneLongSpan)
                    ->Args({5700, 5800});
  if (!qEnvironmentVariableIsEmpty("BQ_BENCH_WHOLE_SPAN")) bench->Args({5362, 6000});
  return bench->Unit(benchmark::kSecond)->Iterations(1);
}();

}  // namespace
