// A recording that reaches the largest script file the program opens: it ends with a message,
// and the script saved from it opens and plays through the program's menus, whether it is new
// or extends a script in add mode; a comment that does not fit is reported. The limit is
// lowered so that a few seconds of time lapse reach it.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextCursor>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/script_file_size.h"
#include "dialogs/time_lapse_dialog.h"
#include "platform/window_tools.h"
#include "scripts/script_comment_window.h"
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
    StartWithCommentsWaiting();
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
  // Writes `bytes` as `name` in the program folder; returns its path.
  std::string WriteBytes(const std::string& name, const std::string& bytes) {
    const std::string path = PathOf(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
  }
  // Opens `path` through the menu and plays it to its end, its comments read aloud; the
  // messages it gave.
  std::vector<std::string> OpenAndPlay(const std::string& path) {
    UseScrolling(true);
    messages->texts.clear();
    dialogs->answers = {path};
    Choose("mnuOpen");
    EXPECT_GT(programState().script.loadedScriptLength, 0);
    Choose("mnuRunScript");
    EXPECT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }, 30000));
    return messages->texts;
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

// "[Toolbar]" and "Orbit_lines" `pairs` times, each line ended by `lineEnd`.
std::string OrbitToggles(int pairs, const std::string& lineEnd) {
  std::string text;
  for (int i = 0; i < pairs; ++i) text += "[Toolbar]" + lineEnd + "Orbit_lines" + lineEnd;
  return text;
}

// A comment block of `lines` for the first place, each line ended by CR LF and as the loader
// keeps it (with no blank before or after it).
std::string CommentBlock(const std::vector<std::string>& lines) {
  std::string text = "[Comments]\r\n0\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text + "(You can close this window by double clicking on a text line.)\r\n";
}

// Add to a Script on scripts that the save writes otherwise than they stand: with LF line ends,
// with no line end after the last line (both saved with CR LF), in Windows-1255 with Hebrew
// letters (half the limit there, nearly all of it in UTF-8) and with a byte the code page
// leaves undefined (both saved in Windows-1255, byte for byte). Each recording runs until it
// is full: it ends where one entry more would pass the limit, and the file saved over the
// script opens and plays.
TEST_F(RecordingLimitTest, AddingToAScriptEndsAtTheLimitOfTheFileSavedAndThatFileOpensAndPlays) {
  ProgramState& m = programState();
  m.script.maxScriptBytes = kLimit;
  const std::string signature = "BrellQuarnet Script File";
  std::string hebrewLine = "\xF9\xEC\xE5\xED";  // "שלום" 30 times in Windows-1255, 149 bytes
  for (int i = 1; i < 30; ++i) hebrewLine += " \xF9\xEC\xE5\xED";
  const struct {
    const char* name;
    std::string bytes, savedStart;
  } cases[] = {
      {"LF line ends", signature + "\n" + OrbitToggles(20, "\n"),
       signature + "\r\n" + OrbitToggles(20, "\r\n")},
      {"no line end after the last line",
       signature + "\r\n" + OrbitToggles(20, "\r\n") + "[Toolbar]\r\nOrbit_lines",
       signature + "\r\n" + OrbitToggles(21, "\r\n")},
      {"Windows-1255 Hebrew at half the limit",
       signature + "\r\n" + CommentBlock({hebrewLine, hebrewLine, hebrewLine, hebrewLine}),
       signature + "\r\n" + CommentBlock({hebrewLine, hebrewLine, hebrewLine, hebrewLine})},
      {"a byte Windows-1255 leaves undefined",
       signature + "\r\n" + CommentBlock({"\xF9\xEC\xE5\xED \xCA"}) + OrbitToggles(10, "\r\n"),
       signature + "\r\n" + CommentBlock({"\xF9\xEC\xE5\xED \xCA"}) + OrbitToggles(10, "\r\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_LE(c.bytes.size(), kLimit / 2 + 10);
    const std::string path = WriteBytes("added.sci", c.bytes);
    SetClockInterval("50");  // the end of a playback puts back the saved interval
    messages->texts.clear();
    dialogs->answers = {path};
    Choose("mnuAddtoScript");
    ASSERT_EQ(m.script.recordingScript, -1);
    messages->answers = {Answer::Yes, Answer::Yes};  // save the script? write over it?
    dialogs->answers = {path};
    Press(kPlayButton);
    ASSERT_TRUE(WaitUntil([&] { return m.script.recordingScript == 0; }, 30000));
    Press(kStopButton);
    EXPECT_NE(std::find(messages->texts.begin(), messages->texts.end(), kFullMessage),
              messages->texts.end())
        << ::testing::PrintToString(messages->texts);

    const std::string saved = ReadAll(path);
    EXPECT_LE(saved.size(), kLimit);
    EXPECT_GT(saved.size() + kTimerEntryBytes, kLimit);
    EXPECT_EQ(saved.substr(0, c.savedStart.size()), c.savedStart);
    EXPECT_TRUE(saved.ends_with("[Toolbar]\r\nstop_timelapse\r\n"));
    EXPECT_EQ(OpenAndPlay(path), std::vector<std::string>{});
  }
}

// A script that, saved again with CR LF line ends and the lines that end a recording, would
// pass the limit is not added to: the load is refused with the reason and what to do instead,
// the file stays, and the program is as it was: the script opened before still plays, and
// with none opened the script controls stay as they were, with nothing to play.
TEST_F(RecordingLimitTest, AScriptThatSavedAgainWouldPassTheLimitIsNotAddedTo) {
  ProgramState& m = programState();
  m.script.maxScriptBytes = kLimit;
  const std::string bytes = "BrellQuarnet Script File\n" + OrbitToggles(62, "\n");  // 1389
  ASSERT_LE(bytes.size(), kLimit);
  const std::string path = WriteBytes("full.sci", bytes);
  const QString caption = window->windowTitle();
  const std::vector<std::string> refusal{
      "Error 75 (Path/File access error: too large to add to (saved again it would pass 1500 "
      "bytes)) in procedure LoadScriptFile of Module RUF\nThe script still opens and plays "
      "with Open Script. To add to it, make it shorter with Edit Script, or record a new "
      "script."};
  const auto refuseAdding = [&] {
    messages->texts.clear();
    dialogs->answers = {path};
    Choose("mnuAddtoScript");
    EXPECT_EQ(messages->texts, refusal);
    EXPECT_EQ(m.script.recordingScript, 0);
    EXPECT_EQ(m.script.addToScriptMode, 0);
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(ReadAll(path), bytes);
  };

  ASSERT_EQ(ScriptItems(), "- - -");  // a fresh start: nothing to play
  refuseAdding();
  EXPECT_EQ(ScriptItems(), "- - -");
  EXPECT_EQ(m.script.numScriptLines, 0);
  EXPECT_EQ(m.script.loadedScriptLength, 0);

  const std::string opened =
      WriteBytes("opened.sci", "BrellQuarnet Script File\r\n" + CommentBlock({"Look west"}));
  dialogs->answers = {opened};
  Choose("mnuOpen");
  ASSERT_EQ(ScriptItems(), "Run - -");
  refuseAdding();
  EXPECT_EQ(m.script.scriptPath, opened);
  ASSERT_EQ(ScriptItems(), "Run - -");
  UseScrolling(true);  // read aloud
  voice->spoken.clear();
  Choose("mnuRunScript");
  ASSERT_TRUE(WaitUntil([&] { return m.script.playingScript == 0; }, 30000));
  EXPECT_EQ(voice->spoken, std::vector<std::string>{"Look west"});
  EXPECT_EQ(messages->texts, refusal);
}

// The refusal names a way to shorten the script that works for that file: Edit Script where
// the editor takes it (7,000 lines, the signature counted), else a text editor; and it waits
// for its OK under the normal pointer. The limit is lowered to the size of each file, so that
// saved again with CR LF line ends it would pass it; and it is the real one for a file of that
// size with over a million lines.
TEST_F(RecordingLimitTest, TheRefusalNamesAWayToShortenTheScriptThatWorksForIt) {
  ProgramState& m = programState();
  // A script of `lines` lines with LF line ends, its last line lengthened to make it `bytes`
  // long.
  const auto lfScript = [](std::size_t lines, std::size_t bytes) {
    std::string text = "BrellQuarnet Script File\n";
    for (std::size_t k = 1; k < lines; ++k) text += k % 2 ? "[Toolbar]\n" : "Orbit_lines\n";
    if (text.size() < bytes) text.insert(text.size() - 1, bytes - text.size(), 'x');
    return text;
  };
  const struct {
    const char* name;
    std::string bytes;
    std::uintmax_t limit;
    bool editorTakesIt;
  } cases[] = {
      {"7,000 lines", lfScript(7000, 0), 0, true},
      {"7,001 lines", lfScript(7001, 0), 0, false},
      {"the real limit", lfScript(1'200'001, kMaxScriptBytes), kMaxScriptBytes, false},
  };
  std::vector<bool> busyWhileShown;
  messages->whileShown = [&](const std::string&) {
    busyWhileShown.push_back(QApplication::overrideCursor() != nullptr);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::uintmax_t limit = c.limit ? c.limit : c.bytes.size();
    ASSERT_EQ(c.bytes.size(), limit);
    m.script.maxScriptBytes = limit;
    const std::string path = WriteBytes("long.sci", c.bytes);
    messages->texts.clear();
    busyWhileShown.clear();
    dialogs->answers = {path};
    Choose("mnuAddtoScript");
    ASSERT_EQ(m.script.recordingScript, 0);
    const std::string size =
        limit == 16 * 1024 * 1024 ? "16 MB" : std::to_string(limit) + " bytes";
    const std::string shorten = c.editorTakesIt ? "with Edit Script" : "in a text editor";
    EXPECT_EQ(messages->texts,
              std::vector<std::string>{
                  "Error 75 (Path/File access error: too large to add to (saved again it would "
                  "pass " + size + ")) in procedure LoadScriptFile of Module RUF\nThe script "
                  "still opens and plays with Open Script. To add to it, make it shorter " +
                  shorten + ", or record a new script."});
    EXPECT_EQ(busyWhileShown, std::vector<bool>{false});

    // Edit Script takes the file the refusal names it for, and a shorter script saved there
    // is added to; it refuses the others.
    messages->texts.clear();
    dialogs->answers = {path};
    Choose("mnuEditScript");
    auto* editor = qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
    if (!c.editorTakesIt) {
      EXPECT_TRUE(!editor || editor->isHidden());
      EXPECT_EQ(messages->texts, std::vector<std::string>{"Script file is too big for this "
                                                          "editor!\nUse Notepad, or a similar "
                                                          "application."});
      ASSERT_TRUE(WaitUntil([] { return !FindLoadedWindow("brellScriptCommentfm"); }));
      continue;
    }
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->comments()->blockCount(), 7000);
    QTextCursor cursor = editor->comments()->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, 2);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();  // all but the signature and one toolbar word
    messages->answers = {Answer::No};  // reload the edited script?
    editor->save();
    ASSERT_TRUE(WaitUntil([] { return !FindLoadedWindow("brellScriptCommentfm"); }));
    EXPECT_EQ(ReadAll(path), "BrellQuarnet Script File\r\n[Toolbar]\r\nOrbit_lines\r\n");
    dialogs->answers = {path};
    Choose("mnuAddtoScript");
    EXPECT_EQ(m.script.recordingScript, -1);
    messages->answers = {Answer::No};  // save the script?
    Choose("mnuStopScript");
    ASSERT_EQ(m.script.recordingScript, 0);
  }
}

// A comment that the recording cannot take is never lost without a word: one that does not
// fit ends the recording, whose message says so; one saved after the recording ended stays
// in its window.
TEST_F(RecordingLimitTest, ACommentThatIsNotRecordedIsReported) {
  ProgramState& m = programState();
  m.script.maxScriptBytes = kLimit;
  const auto startCommenting = [&] {
    messages->answers = {Answer::Yes, Answer::Yes, Answer::No};  // record; begin; small screen
    Choose("mnuRecordScript");
    messages->answers = {Answer::Yes};  // record comments?
    Run("pausefm_Click");
    return qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
  };
  const auto commentGone = [] { return !FindLoadedWindow("brellScriptCommentfm"); };

  ScriptCommentWindow* comment = startCommenting();
  ASSERT_NE(comment, nullptr);
  comment->comments()->setPlainText(QString(kLimit, 'c'));
  messages->texts.clear();
  messages->answers = {Answer::No};  // save the script?
  comment->save();
  ASSERT_TRUE(WaitUntil([&] { return m.script.recordingScript == 0; }));
  ASSERT_TRUE(WaitUntil(commentGone));
  EXPECT_EQ(messages->texts,
            (std::vector<std::string>{
                std::string(kFullMessage) +
                    "\nThe comment just saved did not fit and was not recorded.",
                "Save the script?"}));
  EXPECT_EQ(std::count(m.script.scriptLines.begin(), m.script.scriptLines.end(), "[Comments]"), 0);

  comment = startCommenting();
  ASSERT_NE(comment, nullptr);
  comment->comments()->setPlainText("Look west");
  messages->answers = {Answer::No};  // save the script?
  Choose("mnuStopScript");
  ASSERT_EQ(m.script.recordingScript, 0);
  messages->texts.clear();
  comment->save();
  EXPECT_EQ(messages->texts,
            std::vector<std::string>{"The recording has ended: the comment was not recorded."});
  ASSERT_FALSE(commentGone());
  EXPECT_EQ(comment->comments()->toPlainText(), "Look west");
  comment->close();
  ASSERT_TRUE(WaitUntil(commentGone));
}

}  // namespace
}  // namespace bq::test
