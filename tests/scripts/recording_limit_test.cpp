// A recording that reaches the largest script file the program opens: it ends with a message,
// and the script saved from it opens and plays through the program's menus. The limit is
// lowered so that a few seconds of time lapse reach it.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <filesystem>

#include "dialogs/time_lapse_dialog.h"
#include "platform/window_tools.h"
#include "scripts_fixture.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;
constexpr int kTimeLapseButton = 6, kPlayButton = 9, kStopButton = 10;
constexpr std::uintmax_t kLimit = 1500;  // bytes; the snapshot takes some 450
// "[Timer]", a date, a time and " 50", each with CR LF: 9 + 12 + 10 + 5 bytes.
constexpr std::uintmax_t kTimerEntryBytes = 36;
constexpr const char* kFullMessage =
    "The script has reached 1500 bytes, the largest script file that can be opened.\n"
    "The recording ends here; what was recorded up to now is kept.";

class RecordingLimitTest : public ScriptsTest {
 protected:
  void SetUp() override {
    ScriptsTest::SetUp();
    InstallShippedFiles();
    ASSERT_TRUE(StartProgram());
    if (window->isItemChecked("mnuScrollYes")) Run("mnuScrollYes_Click");
  }
  void Press(int button) { window->toolbarButton(button)->trigger(); }
  void Choose(const char* item) { window->menuItem(item)->trigger(); }
  // The time lapse's clock interval typed in its window, as the window's tip suggests.
  void SetClockInterval(const char* milliseconds) {
    Press(kTimeLapseButton);
    auto* lapse = qobject_cast<TimeLapseDialog*>(FindLoadedWindow("brellTimeLapse"));
    ASSERT_TRUE(lapse);
    lapse->box(TimeLapseController::kInterval)->setText(milliseconds);
    lapse->acceptButton()->click();
  }
  static std::vector<std::string> FileLines(const std::string& text) {
    QStringList lines = QString::fromStdString(text).split("\r\n");
    lines.removeLast();
    std::vector<std::string> result;
    for (const QString& line : lines) result.push_back(line.toStdString());
    return result;
  }
};

TEST_F(RecordingLimitTest, ARecordingEndsAtTheLimitAndItsScriptOpensAndPlays) {
  ProgramState& m = programState();
  m.script.maxScriptBytes = kLimit;
  SetClockInterval("50");
  messages->texts.clear();
  messages->answers = {Answer::Yes, Answer::Yes, Answer::No};  // record; begin; small screen
  Choose("mnuRecordScript");
  ASSERT_EQ(m.script.recordingScript, -1);

  // The time lapse runs until the recording is full; then the message, and the offer to save.
  const std::string saved = PathOf("full.sci");
  messages->answers = {Answer::Yes};  // save the script?
  dialogs->answers = {saved};
  Press(kPlayButton);
  ASSERT_TRUE(WaitUntil([&] { return m.script.recordingScript == 0; }, 30000));
  Press(kStopButton);
  const auto full = std::find(messages->texts.begin(), messages->texts.end(), kFullMessage);
  ASSERT_NE(full, messages->texts.end()) << ::testing::PrintToString(messages->texts);
  ASSERT_NE(full + 1, messages->texts.end());
  EXPECT_EQ(full[1], "Save the script?");
  EXPECT_EQ(messages->titleOf[kFullMessage], "BrellQuarnet Scripts");

  // As large as it may be, and too large to have taken one entry more.
  const std::string text = ReadAll(saved);
  EXPECT_LE(text.size(), kLimit);
  EXPECT_GT(text.size() + kTimerEntryBytes, kLimit);
  const std::vector<std::string> lines = FileLines(text);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"[Toolbar]", "stop_timelapse"}));
  std::vector<std::string> recordedTimes;
  for (std::size_t k = 0; k + 3 < lines.size(); ++k)
    if (lines[k] == "[Timer]") recordedTimes.push_back(lines[k + 2]);
  ASSERT_GE(recordedTimes.size(), 5u);

  // Opened and played through the menus: every entry is shown, the last one last, and no
  // line stops the script.
  messages->texts.clear();
  dialogs->answers = {saved};
  Choose("mnuOpen");
  ASSERT_EQ(m.script.loadedScriptLength, std::int32_t(lines.size() - 1));
  std::vector<std::string> shownTimes;  // after each tick that moved the instant
  QObject::connect(&window->clockTimer(), &QTimer::timeout, window.get(), [&] {
    const std::string& time = m.instant.displayedTime;
    if (m.script.playingScript && (shownTimes.empty() || shownTimes.back() != time))
      shownTimes.push_back(time);
  });
  Choose("mnuRunScript");
  ASSERT_EQ(m.script.playingScript, -1);
  ASSERT_TRUE(WaitUntil([&] { return m.script.playingScript == 0; }, 30000));
  EXPECT_EQ(messages->texts, std::vector<std::string>{});
  EXPECT_EQ(shownTimes, recordedTimes);
}

}  // namespace
}  // namespace bq::test
