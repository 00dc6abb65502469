// A script of the largest size the loader reads, opened and started in the wired program
// through its menus and the event loop: File > Open Script (the dialog answered), Scripts >
// Run, then the event loop run until its one comment block (one line of the file in about 80
// bytes) is shown and for 3 seconds after, so that the list is laid out and painted; then
// Scripts > Stop. The second iteration plays over the list that the first one left. Every turn
// of the event loop is timed, the menu commands included: goal longest_tick_ms (the longest
// turn) at most about 1000, so that the window never hangs for more than a moment.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "common/script_file_size.h"
#include "scripts/script_services.h"
#include "search/queued_file_dialogs.h"
#include "tick_times.h"
#include "wired_bench_program.h"

namespace {

constexpr const char* kClosing = "(You can close this window by double clicking on a text line.)";

// Writes a script of exactly `bytes` bytes, one comment block for the first place; returns
// its number of comment lines, the closing line included.
int WriteCommentScript(const std::string& path, std::uintmax_t bytes) {
  const std::string head = std::string(bq::kScriptSignature) + "\r\n[Comments]\r\n 0\r\n";
  const std::string tail = std::string(kClosing) + "\r\n";
  std::string text = head;
  text.reserve(std::size_t(bytes));
  int lines = 1;
  for (; text.size() + 100 + tail.size() < bytes; ++lines)
    text += "Line " + std::to_string(lines) +
            " of a long comment, as a recording of a whole evening may hold.\r\n";
  text += std::string(bytes - text.size() - tail.size() - 2, 'x') + "\r\n" + tail;
  std::ofstream(path, std::ios::binary) << text;
  return lines + 1;
}

void BM_StartScriptAtTheLimit(benchmark::State& state) {
  bq::bench::WiredBenchProgram program;
  bq::MainWindow& window = program.window();
  QTemporaryDir folder;
  const std::string path = folder.filePath("limit.sci").toStdString();
  const int lines = WriteCommentScript(path, bq::kMaxScriptBytes);
  const auto dialogs = std::make_shared<bq::test::QueuedDialogs>();
  const auto previous = bq::setScriptFileDialogs(dialogs);
  // Arg 1: the comment read line by line, as a first start has it
  // ("Automatically scroll and speak out comments": Yes);
  // arg 0: shown whole.
  const char* scrolling = state.range(0) ? "mnuScrollYes" : "mnuScrollNo";
  if (!window.isItemChecked(scrolling)) window.menuItem(scrolling)->trigger();
  program.messages().texts.clear();
  QListWidget* list = window.list(1);
  bq::bench::TickTimes turns;
  for (auto _ : state) {
    dialogs->opens.push_back(path);
    turns.time([&] { window.menuItem("mnuOpen")->trigger(); });
    turns.time([&] { window.menuItem("mnuRunScript")->trigger(); });
    QElapsedTimer waited, shown;
    waited.start();
    while (waited.elapsed() < 60000 && !(shown.isValid() && shown.elapsed() > 3000)) {
      turns.time([] { QCoreApplication::processEvents(); });
      if (!shown.isValid() && !list->isHidden()) shown.start();
    }
    if (!shown.isValid() || list->count() != lines) {
      bq::setScriptFileDialogs(previous);
      return state.SkipWithError("the comment was not shown whole");
    }
    turns.time([&] { window.menuItem("mnuStopScript")->trigger(); });
  }
  bq::setScriptFileDialogs(previous);
  if (!program.messages().texts.empty()) state.SkipWithError("a message was shown");
  state.counters["script_bytes"] = double(bq::kMaxScriptBytes);
  state.counters["comment_lines"] = lines;
  turns.report(state);
}
BENCHMARK(BM_StartScriptAtTheLimit)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
