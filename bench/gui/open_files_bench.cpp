// Opening a moladim file and a search results file of 5,000 and of 20,000 rows in the wired
// program: the open button pressed (the file dialog answered), then the event loop run until
// the list has been laid out, scrolled and painted. The files are made by the run, with the
// program's own writers. Goals: 20,000 rows take at most about 4 times as long as 5,000 (no
// cost per row that grows with the rows listed), and a few seconds at most.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "search/generated_search_files.h"
#include "search/queued_file_dialogs.h"
#include "search_bench_program.h"

namespace {

// Opens the file made by `write` with `rows` rows through the button `button` once per
// iteration; `list` must then hold `rows` rows.
template <class Write>
void OpenFile(benchmark::State& state, Write write, const char* button,
              bq::ResultList& (bq::SearchController::*list)()) {
  const int rows = int(state.range(0));
  bq::bench::SearchBenchProgram program;
  QTemporaryDir folder;
  const std::string path = folder.filePath("bench.file").toStdString();
  write(path, rows);
  program.messages().texts.clear();
  const auto dialogs = std::make_shared<bq::test::QueuedDialogs>();
  const bq::test::InstalledDialogs installed(dialogs);
  for (auto _ : state) {
    bq::programState().searchProgress.searchResultsSaved = -1;  // no question to save first
    dialogs->opens.push_back(path);
    program.window().findChild<QPushButton*>(button)->click();
    for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  }
  if ((program.search().*list)().rowCount() != rows || !program.messages().texts.empty())
    state.SkipWithError("the file did not open whole");
}

void BM_OpenMoladimFile(benchmark::State& state) {
  OpenFile(state, bq::test::WriteGeneratedMoladimFile, "openMoladimButton",
           &bq::SearchController::moladimList);
}
BENCHMARK(BM_OpenMoladimFile)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_OpenResultsFile(benchmark::State& state) {
  OpenFile(state, bq::test::WriteGeneratedResultsFile, "openMoonsButton",
           &bq::SearchController::moonsList);
}
BENCHMARK(BM_OpenResultsFile)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
