// Step 1 over a long span at the first place, nothing drawn, in the wired program through the
// clock's own timer and the event loop (STEP 1 pressed, the loop run until the step ends),
// once: the time per month of the span's first and of its last tenth, counted from the first
// row listed, on the clock and in the program's processor time (which other loads on the
// machine disturb less). A month must cost no more at the end, with thousands of rows listed,
// than at the start: goal last_to_first (and cpu_last_to_first) at most 1.2. The default run takes the century 5700 to 5800
// (1237 months); with BQ_BENCH_WHOLE_SPAN=1 in the environment the whole span of the year
// lists, 5362 to 6000 (7903 months, about a minute), is run too.
#include <benchmark/benchmark.h>

#include <QTimer>
#include <QtGlobal>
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
  const auto perMonth = [&](std::size_t from) {
    const std::chrono::duration<double, std::milli> took =
        listed[from + tenth].at - listed[from].at;
    return took.count() / double(tenth);
  };
  const auto cpuPerMonth = [&](std::size_t from) {
    return (listed[from + tenth].cpuMs - listed[from].cpuMs) / double(tenth);
  };
  const auto ticksPerMonth = [&](std::size_t from) {
    return double(listed[from + tenth].ticks - listed[from].ticks) / double(tenth);
  };
  const std::size_t lastTenth = months - 1 - tenth;
  state.counters["months"] = double(months);
  state.counters["first_tenth_ms_per_month"] = perMonth(0);
  state.counters["last_tenth_ms_per_month"] = perMonth(lastTenth);
  state.counters["last_to_first"] = perMonth(lastTenth) / perMonth(0);
  state.counters["cpu_last_to_first"] = cpuPerMonth(lastTenth) / cpuPerMonth(0);
  // A month's ticks differ from era to era (the mean molad drifts from the true conjunctions):
  // the share of the times' ratio that is not the lists'.
  state.counters["ticks_last_to_first"] = ticksPerMonth(lastTenth) / ticksPerMonth(0);
}

const auto* const kLongSpan = [] {
  auto* bench = benchmark::RegisterBenchmark("BM_StepOneLongSpan", BM_StepOneLongSpan)
                    ->Args({5700, 5800});
  if (!qEnvironmentVariableIsEmpty("BQ_BENCH_WHOLE_SPAN")) bench->Args({5362, 6000});
  return bench->Unit(benchmark::kSecond)->Iterations(1);
}();

}  // namespace
