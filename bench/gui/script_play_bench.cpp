// Scripts of the largest size the loader reads, opened and played in the wired program
// through its menus and the event loop: File > Open Script (the dialog answered), Scripts >
// Run, then the event loop run for 10 seconds of play (longer only while the comment's first
// rows are still not painted); then Scripts > Stop. Three shapes of the comment: lines of
// about 80 bytes, lines of one character, empty lines (the most lines a file of the limit
// holds). The second iteration plays over the list that the first one left. Every turn of the
// event loop is timed, the menu commands included. A fourth script holds the largest comment
// that is shown wrapped, each line whole: one line of words that, with the closing line, makes
// 100,000 bytes. Goal longest_tick_ms (the longest turn) at
// most about 1000, so that the window never hangs for more than a moment. first_rows_ms, the
// time from Run until the list paints its first row: well under 1000. cpu_first_10s_s, the
// processor time (user and system) of the first 10 seconds of play, and
// cpu_after_first_rows_s, that used from the first rows painted to the end of the play: a
// shown list has nothing left to do, so the program soon idles. peak_memory_mb (the rise of
// the process's peak resident memory from before the first opening): a few times the file at
// most (memory_per_file_byte).
#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QAbstractItemView>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "common/script_file_size.h"
#include "support/cpu_time.h"
#include "peak_memory.h"
#include "scripts/script_services.h"
#include "search/queued_file_dialogs.h"
#include "tick_times.h"
#include "wired_bench_program.h"

namespace {

constexpr const char* kClosing = "(You can close this window by double clicking on a text line.)";

enum Shape { kSentences, kOneCharacter, kEmpty, kOneWrappedLine };
constexpr const char* kShapeNames[] = {"80-byte lines", "one-character lines", "empty lines",
                                       "one wrapped line of 100,000 bytes"};

// Comment line `k` of a script of `shape`.
std::string CommentLine(Shape shape, int k) {
  switch (shape) {
    case kSentences:
      return "Line " + std::to_string(k) +
             " of a long comment, as a recording of a whole evening may hold.";
    case kOneCharacter:
      return "x";
    case kEmpty:
    case kOneWrappedLine:
      break;
  }
  return {};
}

// Writes a script of one comment block of `shape` for the first place: of the largest size the
// loader reads, or for kOneWrappedLine of the largest comment shown wrapped. Returns its number
// of comment lines, the closing line included.
int WriteCommentScript(const std::string& path, Shape shape) {
  const std::string head = std::string(bq::kScriptSignature) + "\r\n[Comments]\r\n 0\r\n";
  const std::string tail = std::string(kClosing) + "\r\n";
  if (shape == kOneWrappedLine) {
    constexpr std::size_t kWrappedBlockBytes = 100000;  // the lines' text, without line ends
    std::string line;
    while (line.size() + std::strlen(kClosing) < kWrappedBlockBytes)
      line += "word" + std::to_string(line.size() % 10) + ' ';
    line.resize(kWrappedBlockBytes - std::strlen(kClosing));
    std::ofstream(path, std::ios::binary) << head << line << "\r\n" << tail;
    return 2;
  }
  const std::uintmax_t bytes = bq::kMaxScriptBytes;
  std::string text = head;
  text.reserve(std::size_t(bytes));
  int lines = 1;
  for (; text.size() + 100 + tail.size() < bytes; ++lines)
    text += CommentLine(shape, lines) + "\r\n";
  text += std::string(bytes - text.size() - tail.size() - 2, 'x') + "\r\n" + tail;
  std::ofstream(path, std::ios::binary) << text;
  return lines + 1;
}

// Notes when a list first paints a row at its top: the time since start() and the processor
// time used by then.
class FirstRowsPainted : public QObject {
 public:
  explicit FirstRowsPainted(QAbstractItemView* list) : list_(list) {
    list->viewport()->installEventFilter(this);
  }
  void start() {
    clock_.start();
    ms_ = -1;
  }
  bool painted() const { return ms_ >= 0; }
  double ms() const { return ms_; }
  double cpuSeconds() const { return cpu_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted() && clock_.isValid() &&
        list_->indexAt(QPoint(1, 1)).isValid()) {
      ms_ = double(clock_.nsecsElapsed()) / 1e6;
      cpu_ = bq::test::CpuSeconds();
    }
    return false;
  }

 private:
  QAbstractItemView* list_;
  QElapsedTimer clock_;
  double ms_ = -1, cpu_ = 0;
};

// One timed turn of the event loop; where it found nothing to do, a millisecond's rest, so
// that the processor time measured is the program's and not this loop's asking.
void TurnOrRest(bq::bench::TickTimes& turns) {
  QElapsedTimer turn;
  turn.start();
  turns.time([] { QCoreApplication::processEvents(); });
  if (turn.nsecsElapsed() < 200000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void BM_PlayScriptAtTheLimit(benchmark::State& state) {
  const auto shape = Shape(state.range(0));
  bq::bench::WiredBenchProgram program;
  bq::MainWindow& window = program.window();
  QTemporaryDir folder;
  const std::string path = folder.filePath("limit.sci").toStdString();
  const int lines = WriteCommentScript(path, shape);
  const auto scriptBytes = double(std::filesystem::file_size(path));
  const auto dialogs = std::make_shared<bq::test::QueuedDialogs>();
  const auto previous = bq::setScriptFileDialogs(dialogs);
  // Arg 1: the comment read line by line, as a first start has it
  // ("Automatically scroll and speak out comments": Yes);
  // arg 0: shown whole.
  const char* scrolling = state.range(1) ? "mnuScrollYes" : "mnuScrollNo";
  if (!window.isItemChecked(scrolling)) window.menuItem(scrolling)->trigger();
  program.messages().texts.clear();
  auto* list = window.list(1);
  FirstRowsPainted firstRows(list);
  bq::bench::TickTimes turns;
  const bq::bench::PeakMemory memory;
  double firstRowsMs = 0, cpuFirst10s = 0, cpuAfterFirstRows = 0;
  for (auto _ : state) {
    dialogs->opens.push_back(path);
    turns.time([&] { window.menuItem("mnuOpen")->trigger(); });
    firstRows.start();
    const double cpuAtRun = bq::test::CpuSeconds();
    turns.time([&] { window.menuItem("mnuRunScript")->trigger(); });
    QElapsedTimer played;
    played.start();
    while (played.elapsed() < 10000) TurnOrRest(turns);
    cpuFirst10s += bq::test::CpuSeconds() - cpuAtRun;
    while (played.elapsed() < 60000 && !firstRows.painted()) TurnOrRest(turns);
    if (!firstRows.painted()) {
      bq::setScriptFileDialogs(previous);
      return state.SkipWithError("no row was painted within a minute");
    }
    if (list->model()->rowCount() != lines) {
      bq::setScriptFileDialogs(previous);
      return state.SkipWithError("the comment was not shown whole");
    }
    firstRowsMs = std::max(firstRowsMs, firstRows.ms());
    cpuAfterFirstRows += bq::test::CpuSeconds() - firstRows.cpuSeconds();
    turns.time([&] { window.menuItem("mnuStopScript")->trigger(); });
  }
  const double rise = memory.riseBytes();
  bq::setScriptFileDialogs(previous);
  if (!program.messages().texts.empty()) state.SkipWithError("a message was shown");
  state.SetLabel(kShapeNames[shape]);
  state.counters["script_bytes"] = scriptBytes;
  state.counters["comment_lines"] = lines;
  state.counters["peak_memory_mb"] = rise / (1024 * 1024);
  state.counters["memory_per_file_byte"] = rise / scriptBytes;
  state.counters["first_rows_ms"] = firstRowsMs;  // the longest of the iterations
  state.counters["cpu_first_10s_s"] =
      benchmark::Counter(cpuFirst10s, benchmark::Counter::kAvgIterations);
  state.counters["cpu_after_first_rows_s"] =
      benchmark::Counter(cpuAfterFirstRows, benchmark::Counter::kAvgIterations);
  turns.report(state);
}
BENCHMARK(BM_PlayScriptAtTheLimit)
    ->ArgsProduct({{kSentences, kOneCharacter, kEmpty, kOneWrappedLine}, {0, 1}})
    ->ArgNames({"shape", "line_by_line"})
    ->Unit(benchmark::kSecond)
    ->Iterations(2);

}  // namespace
