// The Scripts menu's Run, Pause and Stop, through the program's menus: each is enabled as its
// toolbar button is, so that with nothing to play, pause or stop, none of them acts.
#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QTimeZone>

#include "scripts/comment_lines.h"
#include "scripts_fixture.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;

class ScriptControlsTest : public ScriptsTest {
 protected:
  void SetUp() override {
    ScriptsTest::SetUp();
    InstallShippedFiles();
    ASSERT_TRUE(StartProgram());
    messages->texts.clear();  // start-up's own questions
  }
  void Choose(const char* item) { window->menuItem(item)->trigger(); }
  void Open(const std::string& path) {
    dialogs->answers = {path};
    Choose("mnuOpen");
  }
  // A script of one comment for the first place.
  std::string CommentScript(const std::string& name, const std::string& comment) {
    return WriteLines(name, {"BrellQuarnet Script File", "[Comments]", " 0", comment,
                             kCommentClosingLine});
  }
  // The displayed instant, as a time of no zone (so that every such time is valid).
  static QDateTime Instant() {
    const DisplayedInstant& shown = programState().instant;
    return QDateTime(QDate::fromString(QString::fromStdString(shown.displayedDate), "MM/dd/yyyy"),
                     QTime::fromString(QString::fromStdString(shown.displayedTime), "HH:mm:ss"),
                     QTimeZone::utc());
  }
};

// A fresh start with nothing loaded, the time lapse running and a View toggle not yet stored:
// Run, Pause and Stop are disabled, and choosing them stops no clock, puts back no stored
// instant or toggle, and says nothing. A script loaded, Run plays it, and its end puts the
// stored state back.
TEST_F(ScriptControlsTest, WithNothingLoadedRunPauseAndStopDoNothing) {
  const QDateTime started = Instant();
  ASSERT_TRUE(started.isValid());
  const bool grids = window->isItemChecked("mnuGridLines1");
  Choose("runforwardtimefm");
  Choose("mnuGridLines1");
  ASSERT_EQ(window->isItemChecked("mnuGridLines1"), !grids);
  ASSERT_TRUE(WaitUntil([&] { return Instant() > started; }));  // the clock has stepped

  EXPECT_EQ(ScriptItems(), "- - -");
  for (const char* item : {"mnuRunScript", "mnuPauseScript", "mnuStopScript"}) {
    SCOPED_TRACE(item);
    const QDateTime before = Instant();
    Choose(item);
    WaitUntil([] { return false; }, 200);  // a playback would have begun and ended by now
    EXPECT_TRUE(window->clockTimer().isActive());
    EXPECT_EQ(programState().toolbarStates[9], 1);  // running forward
    EXPECT_GE(Instant(), before);  // only the clock's own steps
    EXPECT_EQ(window->isItemChecked("mnuGridLines1"), !grids);
    EXPECT_EQ(programState().script.playingScript, 0);
    EXPECT_EQ(messages->texts, std::vector<std::string>{});
  }

  UseScrolling(true);
  Open(CommentScript("west.sci", "Look west"));
  ASSERT_EQ(ScriptItems(), "Run - -");
  Choose("mnuRunScript");
  EXPECT_EQ(programState().script.playingScript, -1);
  ASSERT_TRUE(WaitUntil([] { return programState().script.playingScript == 0; }));
  EXPECT_EQ(voice->spoken, std::vector<std::string>{"Look west"});
  EXPECT_FALSE(window->clockTimer().isActive());
  // The stored instant of a first start.
  EXPECT_EQ(Instant(), QDateTime(QDate(2000, 12, 30), QTime(23, 0), QTimeZone::utc()));
  EXPECT_EQ(window->isItemChecked("mnuGridLines1"), grids);
  EXPECT_EQ(ScriptItems(), "Run - -");  // the lines stay loaded, to be played again
}

// Run is enabled exactly when a loaded script can be played, Pause while one plays, Stop while
// one plays or a script is recorded; a load that fails leaves them as they were.
TEST_F(ScriptControlsTest, RunPauseAndStopFollowWhatCanBePlayedPausedOrStopped) {
  const std::string missing = PathOf("missing.sci");
  Open(missing);
  EXPECT_EQ(ScriptItems(), "- - -");

  UseScrolling(false);  // the comment holds the playback until it is double-clicked
  const std::string held = CommentScript("held.sci", "hold");
  Open(held);
  EXPECT_EQ(ScriptItems(), "Run - -");
  Choose("mnuRunScript");
  EXPECT_EQ(ScriptItems(), "Run Pause Stop");
  Choose("mnuPauseScript");
  ASSERT_EQ(programState().script.scriptPaused, -1);
  EXPECT_EQ(ScriptItems(), "Run Pause Stop");
  Choose("mnuStopScript");
  ASSERT_EQ(programState().script.playingScript, 0);
  EXPECT_EQ(ScriptItems(), "Run - -");
  Open(missing);
  EXPECT_EQ(ScriptItems(), "Run - -");

  messages->answers = {Answer::Yes, Answer::Yes, Answer::No};  // record; begin; small screen
  Choose("mnuRecordScript");
  ASSERT_EQ(programState().script.recordingScript, -1);
  EXPECT_EQ(ScriptItems(), "- - Stop");
  messages->answers = {Answer::No};  // save the script?
  Choose("mnuStopScript");
  EXPECT_EQ(ScriptItems(), "- - -");

  dialogs->answers = {held};
  Choose("mnuAddtoScript");
  ASSERT_EQ(programState().script.recordingScript, -1);
  EXPECT_EQ(ScriptItems(), "- - Stop");
  messages->answers = {Answer::No};  // save the script?
  Choose("mnuStopScript");
  EXPECT_EQ(ScriptItems(), "- - -");

  window->menu("mnuGemoraDemos")->findChild<QAction*>("mnuDemos1")->trigger();
  ASSERT_EQ(programState().script.playingScript, -1);
  EXPECT_EQ(ScriptItems(), "Run Pause Stop");
  Choose("mnuStopScript");
  EXPECT_EQ(ScriptItems(), "Run - -");
}

// The caption the end of playback puts back is the one from before playback began, whatever
// the order of the toolbar's play, pause and stop, Scripts > Run and Stop and a demonstration;
// a playing caption names its script once.
TEST_F(ScriptControlsTest, EveryEndOfPlaybackPutsBackTheCaptionFromBefore) {
  const auto Caption = [this] { return window->windowTitle().toStdString(); };
  const std::string caption = Caption();
  ASSERT_FALSE(caption.empty());
  UseScrolling(false);  // the comment holds the playback until it is double-clicked
  const std::string held = CommentScript("held.sci", "hold");
  Open(held);
  const std::string running = caption + " -- running script: " + held;
  const auto Toolbar = [this](int button) { window->toolbarButton(button)->trigger(); };

  Choose("mnuRunScript");  // after a fresh start: Run, then Stop, keep the caption
  ASSERT_EQ(programState().script.playingScript, -1);
  EXPECT_EQ(Caption(), caption);
  Choose("mnuStopScript");
  EXPECT_EQ(Caption(), caption);

  Toolbar(36);  // play
  EXPECT_EQ(Caption(), running);
  Toolbar(37);  // pause
  ASSERT_EQ(programState().script.scriptPaused, -1);
  Choose("mnuRunScript");
  ASSERT_EQ(programState().script.playingScript, -1);
  EXPECT_EQ(Caption(), running);
  Toolbar(38);  // stop
  ASSERT_EQ(programState().script.playingScript, 0);
  EXPECT_EQ(Caption(), caption);
  Toolbar(36);
  EXPECT_EQ(Caption(), running);
  Toolbar(38);
  EXPECT_EQ(Caption(), caption);

  QAction* demo = window->menu("mnuGemoraDemos")->findChild<QAction*>("mnuDemos1");
  const std::string demonstration =
      caption + " -- running gemorah demo: " + demo->text().replace("&&", "&").toStdString();
  demo->trigger();
  ASSERT_EQ(programState().script.playingScript, -1);
  EXPECT_EQ(Caption(), demonstration);
  Choose("mnuPauseScript");
  Choose("mnuRunScript");
  EXPECT_EQ(Caption(), demonstration);
  Choose("mnuStopScript");
  EXPECT_EQ(Caption(), caption);
}

}  // namespace
}  // namespace bq::test
