// A place list of about 100 MB whose 2.8 million lines all cannot be read, read in a new run
// and then again, as a reload does: each line a text of its own (argument 0), all one text
// (argument 1), or each a text of its own with a record added above them all before the second
// reading (argument 2: each line keeps only the clue of the line after it). kept_mb: what the
// run keeps of the damaged lines between readings (the resident memory still held once the
// list in memory is dropped); goal at most 16 bytes a line, 45 MB.
// peak_mb: the rise of the peak resident memory over both readings. The time is that of both.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/place_list.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "gui/peak_memory.h"

namespace {

constexpr int kDamagedLines = 2'800'000;

void BM_ReadAPlaceListOfDamagedLinesTwice(benchmark::State& state) {
  const bool alike = state.range(0) == 1, recordAdded = state.range(0) == 2;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "bq_place_list_damage_bench";
  std::filesystem::create_directories(folder);
  bq::SetProgramFolder(folder);
  const auto write = [&](const char* firstLine) {
    std::ofstream out(bq::ProgramFile(bq::kPlaceListFile), std::ios::binary);
    out << firstLine;
    char line[64];
    for (int i = 0; i < kDamagedLines; ++i) {
      // 34 bytes and CR LF: "Haifa" with a height that is no number.
      if (alike)
        out << "\"Haifa harbour\",34.98,32.8,fifty,2\r\n";
      else if (std::snprintf(line, sizeof line, "\"Haifa %07d\",34.98,32.8,fifty,2\r\n", i) > 0)
        out << line;
    }
  };
  write("");
  double keptBytes = 0, peakBytes = 0;
  for (auto _ : state) {
    bq::programState() = bq::ProgramState{};
    const bq::bench::PeakMemory memory;
    bq::LoadPlaceList();
    if (recordAdded) {
      state.PauseTiming();
      write("\"Acre\",35.08,32.93,10,2\r\n");
      state.ResumeTiming();
    }
    bq::LoadPlaceList();
    peakBytes = memory.riseBytes();
    bq::programState().placeList = bq::PlaceList{};
    keptBytes = memory.heldBytes();
  }
  if (bq::programState().placeListDamage.untoldCount != std::size_t(kDamagedLines))
    state.SkipWithError("not every line was noted once");
  state.counters["kept_mb"] = keptBytes / 1e6;
  state.counters["peak_mb"] = peakBytes / 1e6;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadAPlaceListOfDamagedLinesTwice)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
