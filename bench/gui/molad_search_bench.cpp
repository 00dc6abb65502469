// Step 1 over the 12 months of 5785 at the first place, lit-fraction method, calculation
// method 4, the clock ticked by hand at once (as at the 5 ms interval with nothing drawn),
// in the wired program under its QApplication. Goal: below 0.5 s.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>

#include "common/program_state.h"
#include "search/search_controller.h"
#include "shell/main_window.h"
#include "shell/program_wiring.h"
#include "shell/search_wiring.h"
#include "support/collecting_message_boxes.h"
#include "support/temp_program_folder.h"
#include "platform/settings_store.h"

namespace {

void BM_StepOneYear5785(benchmark::State& state) {
  bq::test::TempProgramFolder folder;
  QTemporaryDir settings, runtime;
  bq::test::ScopedMessageCollector messages;
  bq::programState() = bq::ProgramState{};
  bq::SetSettingsFolder(settings.path().toStdString());
  auto window = std::make_unique<bq::MainWindow>();
  window->setRuntimeFolder(runtime.path());
  window->setSplashWait(0);
  window->setEndProgram([] {});
  window->setStallEnd([] {});
  bq::WireProgram();
  messages->answers.push_back(bq::MessageBoxes::Answer::No);  // the small offscreen screen
  window->load();
  window->menuItem("mnuSearch")->trigger();
  bq::SearchController& search = bq::searchController();
  using L = bq::SearchController::ListId;
  search.choose(L::StartYear, 5785 - 5362);
  search.choose(L::EndYear, 5785 - 5362);
  search.choose(L::StartMonth, 0);
  search.choose(L::EndMonth, int(search.dropDown(L::EndMonth).items.size()) - 1);
  search.setCheckState("firstPlaceSearchBox", 1);
  std::int64_t ticks = 0;
  double longestTick = 0;  // milliseconds; the search's interval is 5
  std::int64_t slowTicks = 0;
  for (auto _ : state) {
    search.beginSearch();
    while (window->clockTimer().isActive()) {
      const auto start = std::chrono::steady_clock::now();
      window->programClock().tick();
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      longestTick = std::max(longestTick, took.count());
      slowTicks += took.count() > 5 ? 1 : 0;
      ++ticks;
    }
  }
  if (search.moladimList().rowCount() != 12) state.SkipWithError("not 12 moladim");
  state.counters["longest_tick_ms"] = longestTick;
  state.counters["ticks_over_5ms"] =
      benchmark::Counter(double(slowTicks), benchmark::Counter::kAvgIterations);
  state.counters["ticks"] = benchmark::Counter(double(ticks), benchmark::Counter::kAvgIterations);
  window.reset();
  bq::SetSettingsFolder({});
}
BENCHMARK(BM_StepOneYear5785)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
