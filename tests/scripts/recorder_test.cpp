// Recording a session on the wired main window and saving it as a script file.
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <algorithm>

#include "common/program_folder.h"
#include "platform/window_tools.h"
#include "scripts/script_comment_window.h"
#include "scripts_fixture.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;

// Fixture whose tests follow one pattern: StartRecording, then some actions, then StopAndSave. The
// message and file-dialog stubs hand out their queued answers in the order the program asks, so
// each queue must match the questions that come next.
class RecorderTest : public ScriptsTest {
 protected:
  // Starts the program with known places and starts a recording (both questions Yes; the
  // small offscreen desktop's question answered No).
  void StartRecording() {
    ASSERT_TRUE(StartProgram());
    ProgramState& m = programState();
    // place1 is reset to a default record before it is filled; place2 is only assigned field by
    // field.
    m.place1 = PlaceRecord{};
    m.place1.name = "Jerusalem";
    m.place1.longitude = 35.21667;
    m.place1.latitude = 31.78333;
    m.place1.height = 762;
    m.place1.timeZone = 2;
    m.place2.name = "New York";
    m.place2.longitude = -74.006;
    m.place2.latitude = 40.7128;
    m.place2.height = 10;
    m.place2.timeZone = -5;
    // These settings feed the snapshot: the [Locations] block ends with " 0", and the [Display]
    // block holds "True" at its fifteenth value.
    m.daylightSaving = 0;
    m.prefs.dstFlag = true;
    // The answers are used in this order: record, begin, and the small-screen question.
    messages->answers = {Answer::Yes, Answer::Yes, Answer::No};
    Run("mnuRecordScripts");
    // The flags use -1 for true and 0 for false, so -1 means the recording is running.
    ASSERT_EQ(m.script.recordingScript, -1);
  }
  // Stops the recording and saves it under `name`; returns the file's lines.
  std::vector<std::string> StopAndSave(const std::string& name) {
    // Yes answers "Save the script?"; the dialog then returns the target path.
    messages->answers = {Answer::Yes};
    dialogs->answers = {PathOf(name)};
    Run("mnuStopScripts");
    const QString text = QString::fromStdString(ReadAll(PathOf(name)));
    // Every line is ended by CR LF, so splitting leaves an empty last item. For example,
    // "a\r\nb\r\n" gives {"a","b",""}, and removeLast drops that empty item.
    EXPECT_TRUE(text.endsWith("\r\n"));
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    std::vector<std::string> result;
    for (const QString& line : lines) result.push_back(line.toStdString());
    return result;
  }
};

TEST_F(RecorderTest, RecordingAndStoppingAtOnceSavesTheSnapshotAndTheStop) {
  StartRecording();
  const std::vector<std::string> file = StopAndSave("snapshot.sci");
  // A snapshot with no actions already takes more than 40 lines.
  ASSERT_GT(file.size(), 40u);
  EXPECT_EQ(file[0], "BrellQuarnet Script File");
  EXPECT_EQ(file[1], "[Begin Script]");
  // The date and time lines come right after the begin header, as they are shown at the start.
  EXPECT_EQ(file[2], programState().instant.displayedDate);
  EXPECT_EQ(file[3], programState().instant.displayedTime);

  std::vector<std::string> headers;
  // A header is any line whose first character is '['.
  for (const std::string& line : file)
    if (!line.empty() && line.front() == '[') headers.push_back(line);
  const std::vector<std::string> expected = {
      "[Begin Script]", "[TimeLapse]",    "[Display]",           "[View]",
      "[Locations]",    "[Window State]", "[Screen Resolution]", "[Toolbar]"};
  // This checks the exact order of the headers and that each appears once. The only [Toolbar] is
  // the one written by the stop.
  EXPECT_EQ(headers, expected);

  const auto at = [&](const std::string& header) {
    // Returns the index of the first match, or file.size() when the header is missing.
    return std::size_t(std::find(file.begin(), file.end(), header) - file.begin());
  };
  const std::size_t locations = at("[Locations]");
  // The 11 lines after [Locations] are the two names, four numbers for each place, and a final
  // value. Numbers that are not negative get a leading space: " 35.21667" but "-74.006".
  const std::vector<std::string> places(file.begin() + long(locations) + 1,
                                        file.begin() + long(locations) + 12);
  EXPECT_EQ(places,
            (std::vector<std::string>{"Jerusalem", "New York", " 35.21667", " 31.78333", " 762",
                                      " 2", "-74.006", " 40.7128", " 10", "-5", " 0"}));
  const std::size_t display = at("[Display]");
  EXPECT_EQ(file[display + 1], window->cmbZoom()->currentText().toStdString());
  EXPECT_EQ(file[display + 15], "True");  // the daylight display as a Boolean text
  // [View] at display + 20 means the values sit at display + 1 through display + 19.
  EXPECT_EQ(at("[View]"), display + 20);  // exactly 19 values
  const std::size_t screen = at("[Screen Resolution]");
  // The screen size is written with the same leading space for numbers that are not negative.
  EXPECT_EQ(file[screen + 1], " " + std::to_string(programState().shell.screenWidth));
  EXPECT_EQ(file[screen + 2], " " + std::to_string(programState().shell.screenHeight));
  // The stop appends its own [Toolbar] entry, which makes it the last two lines.
  EXPECT_EQ(file[file.size() - 2], "[Toolbar]");
  EXPECT_EQ(file.back(), "stop_timelapse");
  EXPECT_EQ(programState().script.recordingScript, 0);
}

TEST_F(RecorderTest, HandlersAppendTheirWordsWhileRecording) {
  StartRecording();
  // Each handler appends "[Toolbar]" and its word while recording, in the order the calls are
  // made. Both entries come before the stop's entry.
  window->toggleFirstPlaceGrid();
  window->toggleSecondPlaceHud();
  const std::vector<std::string> file = StopAndSave("words.sci");
  const std::vector<std::string> tail(file.end() - 6, file.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"[Toolbar]", "Grids_1st_place", "[Toolbar]",
                                            "HUD_2nd_place", "[Toolbar]", "stop_timelapse"}));
}

TEST_F(RecorderTest, ACommentSavedDuringAPauseIsAppendedAsACommentBlock) {
  StartRecording();
  // pausefm_Click asks whether to record comments; Yes opens the comment window.
  messages->answers = {Answer::Yes};  // record comments?
  Run("pausefm_Click");
  auto* comment = qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
  ASSERT_NE(comment, nullptr);
  // commentWindowOpen is -1 while the window is shown and 0 after it closes.
  EXPECT_EQ(programState().script.commentWindowOpen, -1);
  comment->comments()->setPlainText("Look west\nafter sunset");
  comment->save();
  // The window closes after save returns, so the test waits for it.
  ASSERT_TRUE(WaitUntil([] { return !FindLoadedWindow("brellScriptCommentfm"); }));
  EXPECT_EQ(programState().script.commentWindowOpen, 0);
  const std::vector<std::string> file = StopAndSave("comment.sci");
  const auto block = std::find(file.begin(), file.end(), "[Comments]");
  ASSERT_NE(block, file.end());
  // The pause entry comes just before the block. The block holds " 0", the typed lines, and a
  // fixed closing hint line.
  EXPECT_EQ(std::vector<std::string>(block - 2, block + 5),
            (std::vector<std::string>{
                "[Toolbar]", "Pause_timelapse", "[Comments]", " 0", "Look west", "after sunset",
                "(You can close this window by double clicking on a text line.)"}));
}

// A keyboard user types at once into the comment box, leaves it by Tab and Shift+Tab as any
// box, and saves with the keyboard: the comment is recorded as typed.
TEST_F(RecorderTest, TheCommentBoxHasTheKeyboardAndTabLeavesIt) {
  StartRecording();
  messages->answers = {Answer::Yes};
  Run("pausefm_Click");
  auto* comment = qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
  ASSERT_NE(comment, nullptr);
  // The test must wait for activation before focus can be checked. The comment box must hold focus
  // as soon as the window opens.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == comment; }));
  ASSERT_EQ(QApplication::focusWidget(), comment->comments());
  QTest::keyClicks(QApplication::focusWidget(), "Kbd comment");
  // Shift+Tab must move focus out of the box instead of inserting a tab character.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_NE(QApplication::focusWidget(), comment->comments());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), comment->comments());
  // In the Tab order, the save button comes right after the comment box.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  auto* save = qobject_cast<QPushButton*>(QApplication::focusWidget());
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), "&Save the Comment");
  // Space activates the focused push button, so saving works without the mouse.
  QTest::keyClick(save, Qt::Key_Space);
  ASSERT_TRUE(WaitUntil([] { return !FindLoadedWindow("brellScriptCommentfm"); }));
  const std::vector<std::string> file = StopAndSave("typed.sci");
  const auto block = std::find(file.begin(), file.end(), "[Comments]");
  ASSERT_NE(block, file.end());
  EXPECT_EQ(std::vector<std::string>(block, block + 3),
            (std::vector<std::string>{"[Comments]", " 0", "Kbd comment"}));
}

TEST_F(RecorderTest, ClosingTheCommentWindowRecordsNoComment) {
  StartRecording();
  messages->answers = {Answer::Yes};
  Run("pausefm_Click");
  QWidget* comment = FindLoadedWindow("brellScriptCommentfm");
  ASSERT_NE(comment, nullptr);
  // Closing without saving must leave no [Comments] block.
  comment->close();
  ASSERT_TRUE(WaitUntil([] { return !FindLoadedWindow("brellScriptCommentfm"); }));
  const std::vector<std::string> file = StopAndSave("nocomment.sci");
  EXPECT_EQ(std::find(file.begin(), file.end(), "[Comments]"), file.end());
}

TEST_F(RecorderTest, AnOpenOrreryIsRecordedBetweenThePlacesAndTheWindowState) {
  ASSERT_TRUE(StartProgram());
  // Marking the orrery open only during the start puts its entry in the snapshot. It is reset to 0
  // afterwards so that later tests are not affected.
  programState().windows.orreryWindowOpen = -1;
  programState().orrery.orreryTilt = -30;
  programState().orrery.orreryRotation = 45;
  messages->answers = {Answer::Yes, Answer::Yes, Answer::No};
  Run("mnuRecordScripts");
  programState().windows.orreryWindowOpen = 0;
  // The recorded lines are read in memory, without stopping or saving.
  const std::vector<std::string> lines = RecordedLines();
  const auto state = std::find(lines.begin(), lines.end(), "[Window State]");
  ASSERT_NE(state, lines.end());
  // The orrery entry is five lines: "[Toolbar]", "Orrery", "Load", the tilt and the rotation. The
  // rotation of 45 gets a leading space; the tilt of -30 does not.
  EXPECT_EQ(std::vector<std::string>(state - 5, state),
            (std::vector<std::string>{"[Toolbar]", "Orrery", "Load", "-30", " 45"}));
}

TEST_F(RecorderTest, DecliningEitherQuestionRecordsNothing) {
  ASSERT_TRUE(StartProgram());
  for (const Answer answer : {Answer::No, Answer::Cancel}) {
    // The first question is answered Yes; No or Cancel at the second still leaves the flag at 0
    // and no lines recorded.
    messages->answers = {Answer::Yes, answer};
    Run("mnuRecordScripts");
    EXPECT_EQ(programState().script.recordingScript, 0);
    EXPECT_EQ(programState().script.numScriptLines, 0);
  }
}

TEST_F(RecorderTest, AnExistingFileIsWrittenOverOnlyAfterYes) {
  StartRecording();
  const std::string existing = WriteLines("old.sci", {"keep me"});
  // Save? Yes; the existing file: No, which shows the dialog again at the program folder;
  // then Cancel writes nothing and says nothing more.
  messages->answers = {Answer::Yes, Answer::No};
  // The first dialog returns the existing file. After No to overwriting, the dialog opens again
  // and nullopt cancels it.
  dialogs->answers = {existing, std::nullopt};
  const std::size_t before = messages->texts.size();
  Run("mnuStopScripts");
  // WriteLines ended the line with CR LF, and the file keeps exactly that content.
  EXPECT_EQ(ReadAll(existing), "keep me\r\n");
  ASSERT_EQ(dialogs->startNames.size(), 2u);
  // The second dialog starts at the program folder with the *.sci pattern instead of the rejected
  // file.
  EXPECT_EQ(dialogs->startNames[1], ProgramFile("*.sci").string());
  // Only the two questions are shown; cancelling adds no further message.
  EXPECT_EQ(std::vector<std::string>(messages->texts.begin() + long(before), messages->texts.end()),
            (std::vector<std::string>{"Save the script?", "Write over existing file?"}));
}

TEST_F(RecorderTest, AFileThatCannotBeWrittenIsReported) {
  StartRecording();
  messages->answers = {Answer::Yes};
  // The folder does not exist, so the write fails. The failure is reported in the error-number
  // text, with the procedure and form names.
  dialogs->answers = {PathOf("no-such-folder/x.sci")};
  Run("mnuStopScripts");
  EXPECT_EQ(messages->texts.back(),
            "Error 75 (Path/File access error) in procedure mnuStopScripts of Form BrellQuarnetfm");
}

}  // namespace
}  // namespace bq::test
