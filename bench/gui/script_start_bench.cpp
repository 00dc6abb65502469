// Scripts of the largest size the loader reads, opened and started in the wired program
// through its menus and the event loop: File > Open Script (the dialog answered), Scripts >
// Run, then the event loop run until its one comment block is shown and for 3 seconds after,
// so that the list is laid out and painted; then Scripts > Stop. Three shapes of the comment:
// lines of about 80 bytes, lines of one character, empty lines (the most lines a file of the
// limit holds). The second iteration plays over the list that the first one left. Every turn
// of the event loop is timed, the menu commands included: goal longest_tick_ms (the longest
// turn) at most about 1000, so that the window never hangs for more than a moment; and
// peak_memory_mb (the rise of the process's peak resident memory from before the first
// opening) a few times the file at most (memory_per_file_byte).
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "common/script_file_size.h"
#include "peak_memory.h"
#include "scripts/script_services.h"
#include "search/queued_file_dialogs.h"
#include "tick_times.h"
#include "wired_bench_program.h"

namespace {

constexpr const char* kClosing = "(You can close this window by double clicking on a text line.)";

enum Shape { kSentences, kOneCharacter, kEmpty };
constexpr const char* kShapeNames[] = {"80-byte lines", "one-character lines", "empty lines"};

// Comment line `k` of a script of `shape`.
std::string CommentLine(Shape shape, int k) {
  switch (shape) {
    case kSentences:
      return "Line " + std::to_string(k) +
             " of a long comment, as a recording of a whole evening may hold.";
    case kOneCharacter:
      return "x";
    case kEmpty:
      break;
  }
  return {};
}

// Writes a script of exactly `bytes` bytes, one comment block of `shape` for the first place;
// returns its number of comment lines, the closing line included.
int WriteCommentScript(const std::string& path, std::uintmax_t bytes, Shape shape) {
  const std::string head = std::string(bq::kScriptSignature) + "\r\n[Comments]\r\n 0\r\n";
  const std::string tail = std::string(kClosing) + "\r\n";
  std::string text = head;
  text.reserve(std::size_t(bytes));
  int lines = 1;
  for (; text.size() + 100 + tail.size() < bytes; ++lines)
    text += CommentLine(shape, lines) + "\r\n";
  text += std::string(bytes - text.size() - tail.size() - 2, 'x') + "\r\n" + tail;
  std::ofstream(path, std::ios::binary) << text;
  return lines + 1;
}

void BM_StartScriptAtTheLimit(benchmark::State& state) {
  const auto shape = Shape(state.range(0));
  bq::bench::WiredBenchProgram program;
  bq::MainWindow& window = program.window();
  QTemporaryDir folder;
  const std::string path = folder.filePath("limit.sci").toStdString();
  const int lines = WriteCommentScript(path, bq::kMaxScriptBytes, shape);
  const auto dialogs = std::make_shared<bq::test::QueuedDialogs>();
  const auto previous = bq::setScriptFileDialogs(dialogs);
  // Arg 1: the comment read line by line, as a first start has it
  // ("Automatically scroll and speak out comments": Yes);
  // arg 0: shown whole.
  const char* scrolling = state.range(1) ? "mnuScrollYes" : "mnuScrollNo";
  if (!window.isItemChecked(scrolling)) window.menuItem(scrolling)->trigger();
  program.messages().texts.clear();
  auto* list = window.list(1);
  bq::bench::TickTimes turns;
  const bq::bench::PeakMemory memory;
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
    if (!shown.isValid() || list->model()->rowCount() != lines) {
      bq::setScriptFileDialogs(previous);
      return state.SkipWithError("the comment was not shown whole");
    }
    turns.time([&] { window.menuItem("mnuStopScript")->trigger(); });
  }
  const double rise = memory.riseBytes();
  bq::setScriptFileDialogs(previous);
  if (!program.messages().texts.empty()) state.SkipWithError("a message was shown");
  state.SetLabel(kShapeNames[shape]);
  state.counters["script_bytes"] = double(bq::kMaxScriptBytes);
  state.counters["comment_lines"] = lines;
  state.counters["peak_memory_mb"] = rise / (1024 * 1024);
  state.counters["memory_per_file_byte"] = rise / double(bq::kMaxScriptBytes);
  turns.report(state);
}
BENCHMARK(BM_StartScriptAtTheLimit)
    ->ArgsProduct({{kSentences, kOneCharacter, kEmpty}, {0, 1}})
    ->ArgNames({"shape", "line_by_line"})
    ->Unit(benchmark::kSecond)
    ->Iterations(2);

}  // namespace
