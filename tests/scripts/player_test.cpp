// Playing scripts in the wired main window: the state the lines leave, the clock's entries,
// comments, errors, pause and the end of playback.
#include <QAction>
#include <QComboBox>
#include <QListWidget>

#include "scripts/script_loader.h"
#include "scripts/script_player.h"
#include "scripts_fixture.h"

namespace bq::test {
namespace {

constexpr const char* kClosing = "(You can close this window by double clicking on a text line.)";

class PlayerTest : public ScriptsTest {
 protected:
  void SetUp() override {
    ScriptsTest::SetUp();
    InstallShippedFiles();
    ASSERT_TRUE(StartProgram());
  }
  // Loads `lines` as a script and runs it from Scripts > Run.
  void Play(std::vector<std::string> lines) {
    lines.insert(lines.begin(), "BrellQuarnet Script File");
    ASSERT_EQ(LoadScriptFile(WriteLines("play.sci", lines)), 0);
    Run("mnuRunScript_Click");
    ASSERT_EQ(programState().script.playingScript, -1);
  }
  static bool Ended() { return programState().script.playingScript == 0; }
  bool Shown(int list) const { return !window->list(list)->isHidden(); }
  void DoubleClick(int list) {
    QListWidget* box = window->list(list);
    emit box->itemDoubleClicked(box->item(0));
  }
  void UseScrolling(bool on) {
    if (window->isItemChecked("mnuScrollYes") != on) Run("mnuScrollYes_Click");
    ASSERT_EQ(window->isItemChecked("mnuScrollYes"), on);
    ASSERT_EQ(window->isItemChecked("mnuScrollNo"), !on);
  }
  // A comment for the first place that holds playback until it is double-clicked.
  static std::vector<std::string> Hold() { return {"[Comments]", " 0", "hold", kClosing}; }
  static std::vector<std::string> Join(std::vector<std::string> a,
                                       const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_F(PlayerTest, TheLastLineEndsPlaybackAndTheMainWindowComesBack) {
  const bool grids = window->isItemChecked("mnuGridLines1");
  const QString caption = window->windowTitle();
  Play({"[Toolbar]", "Grids_1st_place"});
  EXPECT_FALSE(window->menuItem("mnuRecordScript")->isEnabled());
  EXPECT_FALSE(window->menuItem("mnuFile")->isEnabled());
  ASSERT_TRUE(WaitUntil(Ended));
  EXPECT_EQ(window->isItemChecked("mnuGridLines1"), grids);  // the preferences read again
  EXPECT_EQ(window->windowTitle(), caption);
  EXPECT_EQ(programState().script.numScriptLines, 0);
  EXPECT_EQ(programState().toolbarStates[36], 0);
  EXPECT_TRUE(window->menuItem("mnuRecordScript")->isEnabled());
  EXPECT_TRUE(window->menuItem("mnuFile")->isEnabled());
  EXPECT_TRUE(window->menuItem("mnuRunScript")->isEnabled());
  EXPECT_FALSE(window->menuItem("mnuPauseScript")->isEnabled());
  EXPECT_FALSE(window->toolbarButton(38)->isEnabled());
  EXPECT_TRUE(messages->texts.size() == 1u);  // only start-up's screen question
}

TEST_F(PlayerTest, ADateTimeBlockMovesTheInstantAndACommentWaitsForADoubleClick) {
  UseScrolling(false);
  Play(Join({"[DateTime]", "03/15/2024", "18:30:00", "0", "[Comments]", " 1", "Hello",
             "second line", kClosing},
            {"[Toolbar]", "HUD_1st_place"}));
  ASSERT_TRUE(WaitUntil([&] { return Shown(2); }));
  EXPECT_EQ(programState().instant.displayedDate, "03/15/2024");
  EXPECT_EQ(programState().instant.displayedTime, "18:30:00");
  EXPECT_FALSE(Shown(1));
  EXPECT_EQ(window->list(2)->count(), 3);
  WaitUntil([] { return false; }, 100);
  EXPECT_FALSE(Ended());  // still waiting for the user
  DoubleClick(2);
  ASSERT_TRUE(WaitUntil(Ended));
  EXPECT_FALSE(Shown(2));
}

TEST_F(PlayerTest, SpokenCommentsSkipRulesAndCloseAtTheClosingLine) {
  UseScrolling(true);
  Play({"[Comments]", " 0", "One", "----------------------------------------", "Two", kClosing,
        "Never read"});
  ASSERT_TRUE(WaitUntil(Ended));
  EXPECT_EQ(voice->spoken, (std::vector<std::string>{"One", "Two"}));
  EXPECT_FALSE(Shown(1));
}

TEST_F(PlayerTest, TimerEntriesAreTakenOnePerTickAtTheFirstEntrysInterval) {
  UseScrolling(false);
  Play(Join(
      {"[Timer]", "01/02/2020", "10:00:00", " 40", "[Timer]", "01/03/2020", "11:00:00", " 900"},
      Hold()));
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
  EXPECT_EQ(programState().instant.displayedDate, "01/03/2020");
  EXPECT_EQ(programState().instant.displayedTime, "11:00:00");
  EXPECT_EQ(window->clockTimer().interval(), 40);
  EXPECT_FALSE(window->clockTimer().isActive());  // stopped for the comment
  EXPECT_EQ(programState().script.timerWasRunning, -1);
  DoubleClick(1);
  ASSERT_TRUE(WaitUntil(Ended));
  EXPECT_FALSE(window->clockTimer().isActive());
}

TEST_F(PlayerTest, ShortDisplayBlocksLeaveTheNextHeaderToBeHandled) {
  UseScrolling(false);
  const std::vector<std::string> fourteen = {"[Display]", " 40%", " 0",    " 1", " 1",
                                             " 1",        " 1",   " 1",    " 1", " 4",
                                             " 0",        " 0",   " 35.2", " 0", " 4"};
  const std::vector<std::string> view = {"[View]", " 100", " 200", " 2", " 2", " 10", " 20"};
  struct Case {
    std::vector<std::string> extra;  // what follows the fourteen values
    std::int16_t refraction;
  };
  for (const Case& test : {Case{{}, 0}, Case{{"True", " 1"}, 1}}) {
    programState().prefs.mazzolosVisibility = 1;
    Play(Join(Join(Join(fourteen, test.extra), view), Hold()));
    ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
    const Preferences& p = programState().prefs;
    EXPECT_EQ(p.refractionMethod, test.refraction);
    EXPECT_EQ(p.dstFlag, !test.extra.empty());
    EXPECT_EQ(p.mazzolosVisibility, 0);
    EXPECT_EQ(p.meridian, 35.2);
    EXPECT_EQ(programState().views[0].viewAzimuth, 100);  // "[View]" was read, not skipped
    EXPECT_EQ(programState().views[1].viewAltitude, 20);
    DoubleClick(1);
    ASSERT_TRUE(WaitUntil(Ended));
  }
  EXPECT_EQ(messages->texts.size(), 1u);
}

TEST_F(PlayerTest, AnUnknownLineStopsTheScriptWithItsNeighbours) {
  const std::string advice =
      "(Sometimes this is indicative of an obsolete script\n"
      "that was recorded by an old version of this program.\n"
      "Try recording the script again, or editing it.)";
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  };
  const Case cases[] = {
      {{"[Toolbar]", "SplitScreen", "Bogus", "[Toolbar]", "SplitScreen"},
       "Unexpected command at line number 3\nLine content on, before, and after the error are: "
       "\n\nSplitScreen\nBogus  <--error line\n[Toolbar]\n\n" +
           advice},
      {{"Bogus"},
       "Unexpected command at line number 1\nLine content on the error is: \n\nBogus\n\n" + advice},
      // A section cut short at the end of the script reads no further than its last line.
      {{"[Locations]", "Here"},
       "Unexpected command at line number 4\nLine content on the error is: \n\n\n\n" + advice},
  };
  for (const Case& test : cases) {
    Play(test.lines);
    ASSERT_TRUE(WaitUntil(Ended));
    EXPECT_EQ(messages->texts.back(), test.message);
  }
}

TEST_F(PlayerTest, ANormalWindowIsScaledFromTheRecordedScreen) {
  UseScrolling(false);
  programState().shell.screenWidth = 1920;
  programState().shell.screenHeight = 1080;
  Play(Join({"[Screen Resolution]", " 1280", " 1024", "[Window State]", "Normal", " 9600", " 7680",
             " 1024", " 1500"},
            Hold()));
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
  // 9600 x 1.5 = 14400 twips, 7680 x 1080/1024 = 8100, 1024 x (1080/1024)^2 = 1139.06,
  // 1500 x 2.25 = 3375; 15 twips to a pixel.
  EXPECT_EQ(window->geometry(), QRect(225, 76, 960, 540));
  DoubleClick(1);
  ASSERT_TRUE(WaitUntil(Ended));
}

TEST_F(PlayerTest, AZoomWordChoosesTheZoomBoxEntryOfItsFactor) {
  UseScrolling(false);
  struct Case {
    const char* factor;
    int entry;  // 0.04 gives 0, 0.1 gives 3, 0.4 gives 6, 2.0 gives 22
  };
  for (const Case& test : {Case{" .04", 0}, Case{" .1", 3}, Case{" .4", 6}, Case{" 2", 22}}) {
    Play(Join({"[Toolbar]", "Zoom", test.factor}, Hold()));
    ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
    EXPECT_EQ(window->cmbZoom()->currentIndex(), test.entry) << test.factor;
    DoubleClick(1);
    ASSERT_TRUE(WaitUntil(Ended));
  }
}

TEST_F(PlayerTest, ThePlayButtonNamesTheScriptInTheCaptionUntilItEnds) {
  UseScrolling(false);
  const QString caption = window->windowTitle();
  std::vector<std::string> lines = Hold();
  lines.insert(lines.begin(), "BrellQuarnet Script File");
  const std::string path = WriteLines("shown.sci", lines);
  ASSERT_EQ(LoadScriptFile(path), 0);
  window->toolbarButtonClicked(window->toolbarButton(36));
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
  EXPECT_EQ(window->windowTitle(), caption + " -- running script: " + QString::fromStdString(path));
  window->toolbarButtonClicked(window->toolbarButton(36));  // pressed: stops the script
  EXPECT_TRUE(Ended());
  EXPECT_EQ(window->windowTitle(), caption);
  EXPECT_FALSE(Shown(1));
}

TEST_F(PlayerTest, APauseHoldsASpokenCommentAfterTheCurrentLine) {
  UseScrolling(true);
  Play({"[Comments]", " 0", "One", "Two", kClosing});
  ASSERT_TRUE(WaitUntil([&] { return voice->spoken.size() == 1; }));
  Run("mnuPauseScripts");
  WaitUntil([] { return false; }, 300);
  EXPECT_EQ(voice->spoken.size(), 1u);
  Run("mnuPauseScripts");
  ASSERT_TRUE(WaitUntil(Ended));
  EXPECT_EQ(voice->spoken, (std::vector<std::string>{"One", "Two"}));
}

TEST_F(PlayerTest, AnOrreryOpenedByTheScriptIsTurnedAndClosedAtTheEnd) {
  UseScrolling(false);
  Play(Join({"[Toolbar]", "Orrery", "Load", "-30", " 45"}, Hold()));
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
  EXPECT_EQ(programState().windows.orreryWindowOpen, -1);
  EXPECT_EQ(programState().orrery.orreryTilt, -30);
  EXPECT_EQ(programState().orrery.orreryRotation, 45);
  DoubleClick(1);
  ASSERT_TRUE(WaitUntil(Ended));
  EXPECT_EQ(programState().windows.orreryWindowOpen, 0);
}

TEST_F(PlayerTest, ASpeechFailureStopsTheScriptWithTheScriptErrorMessage) {
  struct MuteVoice : CommentVoice {
    void speak(const std::string&, std::function<void()>) override {
      throw ProgramError(kErrInvalidCall, "no voice");
    }
  };
  setCommentVoice(std::make_shared<MuteVoice>());
  UseScrolling(true);
  Play({"[Comments]", " 0", "One", kClosing});
  ASSERT_TRUE(WaitUntil(Ended));
  // The block's lines have been read when the reading starts: the cursor is on its last.
  EXPECT_EQ(messages->texts.back().rfind("Unexpected command at line number 4\n", 0), 0u)
      << messages->texts.back();
  EXPECT_FALSE(Shown(1));
  EXPECT_EQ(programState().script.speakingComments, 0);
}

TEST_F(PlayerTest, AMapThatStaysOpenIsClosedAfterFiveSeconds) {
  UseScrolling(false);
  QElapsedTimer clock;
  clock.start();
  Play(Join({"[Toolbar]", "First_place_map"}, Hold()));
  ASSERT_TRUE(WaitUntil([] { return programState().windows.mapLoaded == -1; }));
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }, 8000));
  EXPECT_GE(clock.elapsed(), 5000);
  EXPECT_EQ(programState().windows.mapLoaded, 0);
  DoubleClick(1);
  ASSERT_TRUE(WaitUntil(Ended));
}

TEST_F(PlayerTest, PauseHoldsThePlaybackAndResumeGoesOn) {
  Play({"[Toolbar]", "Grids_1st_place", "[Toolbar]", "Grids_1st_place"});
  Run("mnuPauseScripts");
  WaitUntil([] { return false; }, 100);
  EXPECT_EQ(programState().script.numScriptLines, 0);
  EXPECT_EQ(programState().toolbarStates[37], 1);
  EXPECT_EQ(programState().toolbarStates[36], 0);
  Run("mnuPauseScripts");
  EXPECT_EQ(programState().toolbarStates[37], 0);
  ASSERT_TRUE(WaitUntil(Ended));
  EXPECT_EQ(programState().script.scriptPaused, 0);
}

TEST_F(PlayerTest, StoppingWhilePausedThenRunPlaysAtOnce) {
  UseScrolling(false);
  Play(Hold());
  Run("mnuPauseScripts");
  Run("mnuStopScripts");
  EXPECT_TRUE(Ended());
  EXPECT_EQ(programState().script.scriptPaused, 0);
  Run("mnuRunScript_Click");
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
  Run("mnuStopScripts");
  EXPECT_FALSE(Shown(1));
}

}  // namespace
}  // namespace bq::test
