// A start of the wired program, a changing write of the settings store ("Check for updates"
// clicked) and the end (File > Exit): in an empty settings folder (argument 0), and in one as
// a write killed before it wrote its process number into its lock leaves it, with the write's
// note and an empty lock beside each settings file (argument 1). The store's writer waits on
// such a lock until it is 30 s old, unless the start removes it first. Goal: the run with the
// leftovers within a second or so of the one without, far from the 30 s wait.
#include <benchmark/benchmark.h>

#include <QAction>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/save_note.h"
#include "wired_bench_program.h"

namespace {

void LeaveAWriteKilledAtItsLock(const std::filesystem::path& folder) {
  bq::NoteSaveStarting(folder, {"BrellQuarnetProject.ini", "BrellQuarnet.ini"});
  for (const char* lock : {"BrellQuarnetProject.ini.lock", "BrellQuarnet.ini.lock",
                           "BrellQuarnetProject.ini.lock.rmlock"})
    std::ofstream(folder / lock);
}

void BM_StartWriteAndEnd(benchmark::State& state) {
  const bool leftovers = state.range(0) != 0;
  for (auto _ : state) {
    bq::bench::WiredBenchProgram program(
        leftovers ? LeaveAWriteKilledAtItsLock : bq::bench::WiredBenchProgram::Preparation{});
    program.window().menuItem("mnuUpdatesCheck")->trigger();
    program.window().menuItem("Exitfm")->trigger();
    const std::vector<std::string>& texts = program.messages().texts;
    if (std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
          return text.find("Error") != std::string::npos;
        }))
      state.SkipWithError("the program reported an error");
  }
}
BENCHMARK(BM_StartWriteAndEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
