// File > Edit Script: the script editor window on a script file, saving and closing it.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QRadioButton>
#include <QTextCursor>
#include <filesystem>
#include <fstream>

#include "common/program_folder.h"
#include "platform/window_tools.h"
#include "scripts/script_comment_window.h"
#include "scripts_fixture.h"
#include "support/whole_captions.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;

class EditorTest : public ScriptsTest {
 protected:
  // Starts the program and opens the editor on a three-line script; returns the editor.
  ScriptCommentWindow* OpenEditor() {
    // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's fatal assertions can only be used in
    // functions returning void, and this one returns the editor.
    EXPECT_TRUE(StartProgram());
    path = WriteLines("edit.sci", {"BrellQuarnet Script File", "[Toolbar]", "Pause_timelapse"});
    // The fake file dialog hands out queued answers in order, so the menu handler below gets this
    // path as if the user had picked it.
    dialogs->answers = {path};
    Run("mnuEditScript_Click");
    // qobject_cast yields nullptr when no window of that name is loaded or it is of another type;
    // every caller checks the result with ASSERT_NE before using it.
    return qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
  }
  // The editor is found only by its form name, so this is true once no window called
  // brellScriptCommentfm is loaded, whether it was closed or never opened.
  static bool EditorGone() { return !FindLoadedWindow("brellScriptCommentfm"); }

  // Path of the script file the current test wrote and opened; OpenEditor sets it and the checks
  // compare titles, file contents and the reloaded script path against it.
  std::string path;
};

TEST_F(EditorTest, SavedEditsReplaceTheFileAndReloadTheScript) {
  ScriptCommentWindow* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->windowTitle().toStdString(), "Editing script: " + path);
  EXPECT_EQ(editor->comments()->toPlainText(),
            "BrellQuarnet Script File\n[Toolbar]\nPause_timelapse");
  // appendPlainText starts a new paragraph, so the edit adds two lines after Pause_timelapse
  // instead of joining them to it.
  editor->comments()->appendPlainText("[Toolbar]\nstop_timelapse");
  // Yes to the reload question makes the program load the saved file, which the script-state
  // checks below rely on.
  messages->answers = {Answer::Yes};  // reload the edited script?
  editor->save();
  // The editor closes itself after a good save, but not necessarily before save() returns, so the
  // test waits for it.
  ASSERT_TRUE(WaitUntil(EditorGone));
  // The editor holds LF-separated text, yet the file gets CR LF after every line, the last one
  // included.
  EXPECT_EQ(ReadAll(path),
            "BrellQuarnet Script File\r\n[Toolbar]\r\nPause_timelapse\r\n[Toolbar]\r\n"
            "stop_timelapse\r\n");
  // No tmp.sci is left in the program folder once the save is done.
  EXPECT_FALSE(std::filesystem::exists(ProgramFile("tmp.sci")));
  EXPECT_EQ(programState().script.scriptEditorSaved, 1);
  EXPECT_EQ(programState().script.scriptPath, path);
  // The signature is not counted among the reloaded lines: four script lines remain, and index 3
  // is the appended stop_timelapse.
  EXPECT_EQ(programState().script.numScriptLines, 4);
  EXPECT_EQ(programState().script.scriptLines[3], "stop_timelapse");
}

// The editor's failures are reported under the program title.
TEST_F(EditorTest, AFailedSaveIsReportedUnderTheProgramTitle) {
  ASSERT_TRUE(StartProgram());
  // The script goes in its own subfolder so that deleting that folder later leaves the editor
  // pointing at a path that no longer exists.
  std::filesystem::create_directories(programFolder.path() / "gone");
  path = WriteLines("gone/edit.sci", {"BrellQuarnet Script File", "[Toolbar]", "Pause_timelapse"});
  dialogs->answers = {path};
  Run("mnuEditScript_Click");
  auto* editor = qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
  ASSERT_NE(editor, nullptr);
  // Removing the folder while the editor is open is what makes the save below fail with error 75.
  std::filesystem::remove_all(programFolder.path() / "gone");
  editor->save();
  const std::string report =
      "Error 75 (Path/File access error) in procedure cmdSave_Click of Form brellScriptCommentfm";
  // ASSERT first, because back() on an empty vector would be undefined.
  ASSERT_FALSE(messages->texts.empty());
  EXPECT_EQ(messages->texts.back(), report);
  // A failure report uses the program title; a refused save (tested below) uses the editor's own
  // title instead.
  EXPECT_EQ(messages->titleOf[report], "BrellQuarnet");
  // A failed save leaves the editor open, so the test has to close it.
  editor->close();
  ASSERT_TRUE(WaitUntil(EditorGone));
}

TEST_F(EditorTest, ClosingWithoutSavingChangesNothingAndAsksNothing) {
  ScriptCommentWindow* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  // Contents before the edit, compared after closing to show that nothing was written.
  const std::string before = ReadAll(path);
  editor->comments()->setPlainText("damaged");
  // Message count before closing; an equal count afterwards shows that closing asked and reported
  // nothing.
  const std::size_t texts = messages->texts.size();
  editor->close();
  ASSERT_TRUE(WaitUntil(EditorGone));
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(messages->texts.size(), texts);
  // Closing without a save loads nothing, so the script path stays empty and the comment-window
  // flag is cleared.
  EXPECT_EQ(programState().script.scriptPath, "");
  EXPECT_EQ(programState().script.commentWindowOpen, 0);
}

TEST_F(EditorTest, CancelInTheDialogOpensNoEditor) {
  ASSERT_TRUE(StartProgram());
  // std::nullopt plays the part of Cancel in the file dialog.
  dialogs->answers = {std::nullopt};
  Run("mnuEditScript_Click");
  EXPECT_TRUE(EditorGone());
}

TEST_F(EditorTest, GoToLineSelectsScriptLinesAfterTheSignature) {
  ScriptCommentWindow* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  struct Case {
    const char* typed;
    const char* selected;  // nullptr: refused
  };
  const Case cases[] = {{"1", "[Toolbar]"}, {"2", "Pause_timelapse"}, {"1.5", "Pause_timelapse"},
                        {"0", nullptr},      {"-1", nullptr},          {"abc", nullptr},
                        {"3", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Cleared for each case, so the refusal check sees only this case's message.
    messages->texts.clear();
    // The cursor is reset so that a selection left by the previous case cannot pass for this one.
    editor->comments()->moveCursor(QTextCursor::Start);
    editor->lineNumber()->setText(c.typed);
    editor->moveToLine();
    if (c.selected) {
      EXPECT_EQ(editor->comments()->textCursor().selectedText().toStdString(), c.selected);
      EXPECT_TRUE(messages->texts.empty());
    } else {
      EXPECT_EQ(messages->texts, std::vector<std::string>{"Can't move to requested line!"});
    }
  }
  editor->close();
}

TEST_F(EditorTest, FindAndFindNextWalkTheOccurrences) {
  ScriptCommentWindow* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  // Spaces around the search text are dropped: the match below is "Toolbar" alone.
  editor->findText()->setText(" Toolbar ");
  editor->find();
  QTextCursor cursor = editor->comments()->textCursor();
  EXPECT_EQ(cursor.selectedText(), "Toolbar");
  // The match begins just after "[" on the second line: 24 characters of signature, the newline
  // and "[" make offset 26.
  EXPECT_EQ(cursor.selectionStart(), int(std::string("BrellQuarnet Script File\n[").size()));
  // The text holds only one "Toolbar", so the next search reports that no more were found.
  editor->findNext();
  EXPECT_EQ(messages->texts.back(), "No further occurences found!");
  editor->findText()->setText("toolbar");  // case matters
  editor->find();
  EXPECT_EQ(messages->texts.back(), "String not found!");
  editor->close();
}

TEST_F(EditorTest, AFileOfMoreThan7000LinesIsRefused) {
  ASSERT_TRUE(StartProgram());
  // 7000 lines are accepted and 7001 are refused; the count includes the signature, since lines[0]
  // is overwritten with it.
  for (const std::size_t count : {std::size_t(7000), std::size_t(7001)}) {
    SCOPED_TRACE(count);
    std::vector<std::string> lines(count, "x");
    lines[0] = "BrellQuarnet Script File";
    dialogs->answers = {WriteLines("big.sci", lines)};
    messages->texts.clear();
    Run("mnuEditScript_Click");
    QWidget* editor = FindLoadedWindow("brellScriptCommentfm");
    if (count == 7000) {
      ASSERT_NE(editor, nullptr);
      EXPECT_TRUE(messages->texts.empty());
      // Closed so that the next round starts with no editor loaded.
      editor->close();
    } else {
      EXPECT_EQ(messages->texts, std::vector<std::string>{
                                     "Script file is too big for this editor!\n"
                                     "Use Notepad, or a similar application."});
    }
    ASSERT_TRUE(WaitUntil(EditorGone));
  }
}

// A save that would write a script larger than the program opens is refused with a message:
// the file and the program folder stay as they were, and the edited text stays in the editor.
TEST_F(EditorTest, ASaveLargerThanTheProgramOpensIsRefusedAndChangesNothingOnDisk) {
  ASSERT_TRUE(StartProgram());
  // The limit is lowered so that small test files can go past it.
  programState().script.maxScriptBytes = 2000;
  const std::string head = "BrellQuarnet Script File\r\n[Comments]\r\n 0\r\n";  // 42 bytes
  std::string hebrew;  // 12 lines of 20 times "שלום ": 1224 bytes, 2184 in UTF-8
  for (int line = 0; line < 12; ++line) {
    // Each word is four single bytes plus a space, so a line is 20 × 5 + 2 = 102 bytes, and twelve
    // lines make 1224.
    for (int word = 0; word < 20; ++word) hebrew += "\xF9\xEC\xE5\xED ";
    hebrew += "\r\n";
  }
  const std::string refused =
      "The changes are not saved: the script would be larger than 2000 bytes, the largest "
      "script file that can be opened.";
  const struct {
    const char* name;
    std::string bytes;
    QString typed;
    std::string message;
  } cases[] = {
      {"UTF-8 typed past the limit", head + std::string(1900, 'x') + "\r\n",
       QString(100, 'y'), refused},
      {"Windows-1255 with one letter outside it", head + hebrew, QString::fromUtf8("\u03A9"),
       refused + "\nIt holds a character that the Hebrew code page Windows-1255 lacks, so it "
                 "would be saved in UTF-8, which takes two bytes for each Hebrew letter."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    path = PathOf("large.sci");
    // A binary stream writes the bytes exactly, with no line-end translation.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
    dialogs->answers = {path};
    Run("mnuEditScript_Click");
    auto* editor = qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
    ASSERT_NE(editor, nullptr);
    editor->comments()->appendPlainText(c.typed);
    const QString edited = editor->comments()->toPlainText();
    editor->save();
    ASSERT_FALSE(messages->texts.empty());
    EXPECT_EQ(messages->texts.back(), c.message);
    // A refused save uses the editor's own title, not the program title used for failures.
    EXPECT_EQ(messages->titleOf[c.message], "Brell Quarnet Script Editor");
    EXPECT_EQ(ReadAll(path), c.bytes);
    // A refused save creates no temporary file in the program folder.
    EXPECT_FALSE(std::filesystem::exists(ProgramFile("tmp.sci")));
    // The editor stays open with the user's text, so nothing typed is lost.
    ASSERT_FALSE(EditorGone());
    EXPECT_EQ(editor->comments()->toPlainText(), edited);
    EXPECT_EQ(programState().script.scriptEditorSaved, 0);
    editor->close();  // nothing saved: no offer to reload
    ASSERT_TRUE(WaitUntil(EditorGone));
    // Closing after a refusal shows no new message: the last one is still the refusal.
    EXPECT_EQ(messages->texts.back(), c.message);
  }
}

// A comment window that a recording left open when it ended becomes the editor of the file
// that File > Edit Script gives it: its Save writes the file, and it looks like the editor.
TEST_F(EditorTest, ACommentWindowLeftOpenByARecordingEditsTheFileItIsGiven) {
  ASSERT_TRUE(StartProgram());
  messages->answers = {Answer::Yes, Answer::Yes, Answer::No};  // record; begin; small screen
  window->menuItem("mnuRecordScript")->trigger();
  messages->answers = {Answer::Yes};  // record comments?
  Run("pausefm_Click");
  auto* comment = qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
  ASSERT_NE(comment, nullptr);
  // Text typed into the comment window while recording; the window should keep working as an
  // editor after the recording stops.
  comment->comments()->setPlainText("Look west");
  messages->answers = {Answer::No};  // save the script?
  window->menuItem("mnuStopScript")->trigger();
  ASSERT_EQ(programState().script.recordingScript, 0);
  // Stopping the recording leaves the comment window loaded.
  ASSERT_FALSE(EditorGone());

  path = WriteLines("edit.sci", {"BrellQuarnet Script File", "[Toolbar]", "Pause_timelapse"});
  dialogs->answers = {path};
  // Edit Script can be used while the leftover window is still open.
  ASSERT_TRUE(window->menuItem("mnuEditScript")->isEnabled());
  window->menuItem("mnuEditScript")->trigger();
  auto* editor = qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
  // No second window is made; the comment window itself becomes the editor.
  ASSERT_EQ(editor, comment);
  EXPECT_EQ(editor->windowTitle().toStdString(), "Editing script: " + path);
  EXPECT_TRUE(editor->findText()->isVisible());
  for (const QRadioButton* option : editor->findChildren<QRadioButton*>())
    EXPECT_FALSE(option->isVisible());
  QStringList buttons;
  for (const QPushButton* button : editor->findChildren<QPushButton*>())
    if (button->isVisible()) buttons << button->text();
  EXPECT_TRUE(buttons.contains("Save the changes")) << buttons.join(", ").toStdString();
  // Pending events are handled before CutCaptions looks at the window.
  QApplication::processEvents();
  EXPECT_EQ(CutCaptions(*editor), std::vector<std::string>{});
  // Its own access key acts while it is active: Alt+F finds the text.
  editor->activateWindow();
  // activateWindow may take effect later, so keys are sent only once the editor is the active
  // window.
  ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == editor; }));
  editor->findText()->setText("Pause");
  QWidget* focus = QApplication::focusWidget();
  // The key goes to the focused widget if there is one, otherwise to the editor.
  QTest::keyClick(focus ? focus : editor, Qt::Key_F, Qt::AltModifier);
  EXPECT_TRUE(WaitUntil([&] { return editor->comments()->textCursor().selectedText() == "Pause"; }));
  // Alt+F was handled by the editor, and no popup such as a menu opened.
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  editor->comments()->appendPlainText("[Toolbar]\nstop_timelapse");
  messages->texts.clear();
  // No to reloading: the file is still written, and only the question appears.
  messages->answers = {Answer::No};  // reload the edited script?
  editor->save();
  ASSERT_TRUE(WaitUntil(EditorGone));
  EXPECT_EQ(messages->texts, std::vector<std::string>{"Do you want to reload the edited script?"});
  EXPECT_EQ(ReadAll(path),
            "BrellQuarnet Script File\r\n[Toolbar]\r\nPause_timelapse\r\n[Toolbar]\r\n"
            "stop_timelapse\r\n");
}

}  // namespace
}  // namespace bq::test
