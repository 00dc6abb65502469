// The comment and script editor window shows every caption whole: in comment mode, in editor
// mode, and with the editor made taller and back.
#include <QPushButton>
#include <QRadioButton>

#include "platform/window_tools.h"
#include "scripts/script_comment_window.h"
#include "scripts_fixture.h"
#include "support/whole_captions.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;

class CommentWindowCaptions : public ScriptsTest {
 protected:
  // Returns null when no window is loaded under that form name, or when the loaded one is not a
  // ScriptCommentWindow, so callers check it before use.
  static ScriptCommentWindow* Window() {
    return qobject_cast<ScriptCommentWindow*>(FindLoadedWindow("brellScriptCommentfm"));
  }
  // Puts "; " after each text, so an empty list gives "" and a failure prints every cut caption in
  // one string; {"OK", "Cancel"} gives "OK; Cancel; ".
  static std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += text + "; ";
    return joined;
  }
};

TEST_F(CommentWindowCaptions, CommentModeShowsBothPlaceOptionsWhole) {
  ASSERT_TRUE(StartProgram());
  // The message boxes raised by the recording command take these answers in order, one answer per
  // box.
  messages->answers = {Answer::Yes, Answer::Yes, Answer::No};
  Run("mnuRecordScripts");
  ASSERT_EQ(programState().script.recordingScript, -1);
  messages->answers = {Answer::Yes};  // record a comment?
  Run("pausefm_Click");
  ScriptCommentWindow* comment = Window();
  ASSERT_NE(comment, nullptr);
  // Lets pending show and layout events run so that visibility and sizes are final before captions
  // are measured.
  QApplication::processEvents();
  for (const char* caption : {"Comment for First Place", "Comment for Second Place"}) {
    bool shown = false;
    for (const QRadioButton* option : comment->findChildren<QRadioButton*>())
      shown = shown || (option->text() == caption && option->isVisible());
    EXPECT_TRUE(shown) << caption;
  }
  // CutCaptions lists the captions not shown whole, so an empty joined string means that none are
  // cut.
  EXPECT_EQ(Joined(CutCaptions(*comment)), "");
  comment->close();
}

TEST_F(CommentWindowCaptions, EditorModeShowsItsToolsWholeAtBothHeights) {
  ASSERT_TRUE(StartProgram());
  const std::string path =
      WriteLines("edit.sci", {"BrellQuarnet Script File", "[Toolbar]", "Pause_timelapse"});
  // The open-file dialog is answered with the script just written.
  dialogs->answers = {path};
  Run("mnuEditScript_Click");
  ScriptCommentWindow* editor = Window();
  ASSERT_NE(editor, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(Joined(CutCaptions(*editor)), "") << "at the opening size";
  QPushButton* taller = nullptr;
  // The match includes the mnemonic ampersand, as the caption is set.
  for (QPushButton* button : editor->findChildren<QPushButton*>())
    if (button->text() == "&Maximize Window") taller = button;
  ASSERT_NE(taller, nullptr);
  taller->click();
  QApplication::processEvents();
  // The same button toggles, and its caption names the next action.
  EXPECT_EQ(taller->text(), "&Minimize Window");
  EXPECT_EQ(Joined(CutCaptions(*editor)), "") << "made taller";
  taller->click();
  QApplication::processEvents();
  EXPECT_EQ(Joined(CutCaptions(*editor)), "") << "back to its height";
  editor->close();
}

}  // namespace
}  // namespace bq::test
