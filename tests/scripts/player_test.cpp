// Playing scripts in the wired main window: the state the lines leave, the clock's entries,
// comments, errors, pause and the end of playback.
#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QItemSelectionModel>
#include <QScreen>
#include <QStatusBar>
#include <QStyledItemDelegate>

#include "scripts/script_loader.h"
#include "scripts/script_player.h"
#include "scripts/script_services.h"
#include "scripts_fixture.h"
#include "search/search_controller.h"
#include "shell/search_wiring.h"

namespace bq::test {
namespace {

constexpr const char* kClosing = "(You can close this window by double clicking on a text line.)";

// Counts the rows that a list measures.
struct CountingDelegate : QStyledItemDelegate {
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    ++measured;
    return QStyledItemDelegate::sizeHint(option, index);
  }
  mutable int measured = 0;
};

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
    CommentList* box = window->list(list);
    emit box->doubleClicked(box->model()->index(0, 0));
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

// Values the player cannot use stop the script at their line; years beyond the typed range
// are not refused (the clock can record them).
TEST_F(PlayerTest, ABadValueStopsTheScriptAtItsLine) {
  const std::vector<std::string> places = {"[Locations]", "Here", "There", " 35.2", " 31.7",
                                           " 762", " 2", "-74", " 40.7", " 10", "-5", " 0"};
  const auto with = [&](std::size_t index, const std::string& value) {
    std::vector<std::string> lines = places;
    lines[index] = value;
    return lines;
  };
  struct Case {
    std::vector<std::string> lines;
    int badLine;  // 0: plays to its end
  };
  const Case cases[] = {
      {places, 0},
      {with(3, " 200"), 4},     // longitude beyond 180°
      {with(8, "-90.5"), 9},    // latitude beyond the pole
      {with(6, " 15"), 7},      // zone beyond 14 hours
      {with(11, " 1"), 12},     // daylight saving neither 0 nor -1
      // Names as the places window takes them: a quote, but no control character and at most
      // 255 characters.
      {with(1, "Tel \"Aviv\""), 0},
      {with(2, std::string(255, 'n')), 0},
      {with(1, "Kfar\tSaba"), 2},
      {with(2, std::string(256, 'n')), 3},
      {with(2, std::string(1 << 20, 'n')), 3},
      {with(1, "Kfar\u2028Saba"), 2},  // a line separator
      {with(2, "Kfar\u2029Saba"), 3},  // a paragraph separator
      {with(2, std::string(256, '\x80')), 3},  // shown as 256 U+FFFD
      {{"[Begin Script]", "13/01/2024", "12:00:00"}, 2},
      {{"[Begin Script]", "02/30/2024", "12:00:00"}, 2},
      {{"[Begin Script]", "01/01/24", "12:00:00"}, 2},
      {{"[Begin Script]", "01/01/2024", "12:61:00"}, 3},
      {{"[Begin Script]", "01/01/2500", "23:59:59"}, 0},
      {{"[DateTime]", "1/1/202", "10:00:00", "0"}, 2},
      {{"[Timer]", "01/01/2024", "noon", " 1000"}, 3},
      {{"[Screen Resolution]", "-1", " 768"}, 2},
      // Views as the orientation window accepts them: azimuth 0 to 360, codes 0, 1, 2 and
      // -2 to -20, altitudes -90 to 90.
      {{"[View]", " 0", " 360", "-2", "-20", "-90", " 90"}, 0},
      {{"[View]", " 400", " 200", " 2", " 2", " 10", " 20"}, 2},
      {{"[View]", " 100", "-1", " 2", " 2", " 10", " 20"}, 3},
      {{"[View]", " 100", " 200", " 3", " 2", " 10", " 20"}, 4},
      {{"[View]", " 100", " 200", " 2", "-1", " 10", " 20"}, 5},
      {{"[View]", " 100", " 200", " 2", "-30", " 10", " 20"}, 5},
      {{"[View]", " 100", " 200", " 2", " 2", " 95", " 20"}, 6},
      {{"[View]", " 100", " 200", " 2", " 2", " 10", "-95"}, 7},
      {{"[Toolbar]", "[orientations]", " 100", " 200", " 1", " 0", " 10", " 20"}, 0},
      {{"[Toolbar]", "[orientations]", " 100", " 200", " 1", " 3", " 10", " 20"}, 6},
      {{"[Toolbar]", "[orientations]", " 100", " 200", " 1", " 0", " 10", " 91"}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[1] + " / " + std::to_string(c.badLine));
    messages->texts.clear();
    Play(c.lines);
    ASSERT_TRUE(WaitUntil(Ended));
    if (c.badLine == 0) {
      EXPECT_TRUE(messages->texts.empty());
      continue;
    }
    ASSERT_EQ(messages->texts.size(), 1u);
    const std::string head = "Unexpected command at line number " + std::to_string(c.badLine) + "\n";
    EXPECT_EQ(messages->texts[0].rfind(head, 0), 0u) << messages->texts[0];
    EXPECT_EQ(messages->iconOf[messages->texts[0]], MessageBoxes::Icon::Stop);
  }
}

// A "[Display]" block may name only a method the program has: 2 and 3 (no longer offered)
// become 4, and any other one stops the script at its line with one message.
TEST_F(PlayerTest, ADisplayBlocksCalculationMethodIsOneOfTheFour) {
  UseScrolling(false);
  const auto display = [](const std::string& method) {
    return std::vector<std::string>{"[Display]", " 40%", " 0", " 1", " 1", " 1", " 1", " 1",
                                    " 1",        " 4",   " 0", " 0", " 35", " 0", method,
                                    "False",     " 0",   " 0", " 0", " 0"};
  };
  struct Case {
    const char* method;
    std::int16_t used;  // -1: the script stops at the method's line (15)
  };
  for (const Case& c : {Case{" 0", 0}, Case{" 1", 1}, Case{" 2", 4}, Case{" 3", 4}, Case{" 4", 4},
                        Case{" 5", 5}, Case{" 6", -1}, Case{" 7", -1}, Case{"-1", -1}}) {
    SCOPED_TRACE(c.method);
    messages->texts.clear();
    Play(Join(display(c.method), Hold()));
    if (c.used < 0) {
      ASSERT_TRUE(WaitUntil(Ended));
      ASSERT_EQ(messages->texts.size(), 1u);
      EXPECT_EQ(messages->texts[0].rfind("Unexpected command at line number 15\n", 0), 0u)
          << messages->texts[0];
      continue;
    }
    ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
    EXPECT_EQ(programState().prefs.calcMethod, c.used);
    DoubleClick(1);
    ASSERT_TRUE(WaitUntil(Ended));
    EXPECT_TRUE(messages->texts.empty());
  }
}

// A drawing failure of the orrery while a script plays takes the script error path.
TEST_F(PlayerTest, AnOrreryDrawingFailureStopsTheScript) {
  if (!window->isItemChecked("mnuEphemerels")) window->toggleOrbitLines();
  ASSERT_NE(programState().menuChecks.ephemerels, 0);
  // A day of the month on show, so that the orbit tables are not filled again for it.
  const std::string date = programState().instant.displayedDate;
  const std::string sameMonth = date.substr(0, 3) + (date.substr(3, 2) == "15" ? "16" : "15") +
                                date.substr(5);
  Play({"[Toolbar]", "Orrery", "Load", " 30", " 0", "[Comments]", " 0", "hold", kClosing,
        "[DateTime]", sameMonth, "10:00:00", "0", "[Toolbar]", "Grids_1st_place"});
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
  // The orbit tables emptied as closing the window leaves them.
  programState().orrery.orbits.earthOrbitPoints.assign(1, {0, 0});
  messages->texts.clear();
  DoubleClick(1);
  ASSERT_TRUE(WaitUntil(Ended));
  ASSERT_EQ(messages->texts.size(), 1u);
  // The message names the line being played when the drawing failed (the next redraw).
  EXPECT_EQ(messages->texts[0].rfind("Unexpected command at line number ", 0), 0u)
      << messages->texts[0];
  EXPECT_EQ(programState().windows.orreryWindowOpen, 0);
}

TEST_F(PlayerTest, ANormalWindowIsScaledFromTheRecordedScreenAndStaysOnThisOne) {
  UseScrolling(false);
  programState().shell.screenWidth = 1920;
  programState().shell.screenHeight = 1080;
  const QRect area = window->screen()->availableGeometry();
  ASSERT_GE(area.width(), 800);
  ASSERT_GE(area.height(), 600);
  Play(Join({"[Screen Resolution]", " 1280", " 1024", "[Window State]", "Normal", " 6400", " 5120",
             " 1024", " 1500"},
            Hold()));
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
  // Width 6400 x 1.5 = 9600 twips, height 5120 x 1080/1024 = 5400, top 1024 x 1080/1024 = 1080,
  // left 1500 x 1.5 = 2250; 15 twips to a pixel. (Scaling the position by the square of the
  // ratio would put a window recorded near the right edge of a small screen off a large one.)
  ASSERT_TRUE(area.contains(QRect(150, 72, 640, 360)));
  EXPECT_EQ(window->geometry(), QRect(150, 72, 640, 360));
  DoubleClick(1);
  ASSERT_TRUE(WaitUntil(Ended));

  // A position beyond this screen's right and bottom edges is moved back onto it.
  Play(Join({"[Screen Resolution]", " 1920", " 1080", "[Window State]", "Normal", " 9000", " 6000",
             " 90000", " 90000"},
            Hold()));
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
  EXPECT_EQ(window->geometry(), QRect(area.right() + 1 - 600, area.bottom() + 1 - 400, 600, 400));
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

TEST(ReadingPace, AboutFifteenCharactersASecondAndAtLeastOneAndAHalfSeconds) {
  const ReadingPace pace;
  struct Case {
    int characters, ms;
  };
  for (const Case& c : {Case{0, 1500}, Case{1, 1500}, Case{22, 1500}, Case{23, 1534},
                        Case{30, 2000}, Case{150, 10000}}) {
    EXPECT_EQ(ReadingTimeMs(c.characters, pace), c.ms) << c.characters;
  }
  EXPECT_EQ(ReadingTimeMs(30, ReadingPace{1000, 5}), 30);
  EXPECT_EQ(ReadingTimeMs(3, ReadingPace{1000, 5}), 5);
}

// Where no voice can speak, a comment block goes on in silence: each line is highlighted for
// its reading time (shortened here), the list closes at the closing line, and the script plays
// to its end with no user action.
TEST_F(PlayerTest, WithoutSpeechCommentsAreReadInSilenceAndTheScriptGoesOn) {
  struct MissingVoice : CommentVoice {  // no synthesis at all
    void speak(const std::string&, std::function<void(bool)>) override {
      throw ProgramError(kErrInvalidCall, "no voice");
    }
  };
  struct FailingVoice : CommentVoice {  // the engine reports an error (no sound server)
    void speak(const std::string&, std::function<void(bool)> done) override { done(false); }
  };
  const std::shared_ptr<CommentVoice> voices[] = {std::make_shared<MissingVoice>(),
                                                  std::make_shared<FailingVoice>()};
  int notes = 0;
  auto& show = scriptWindowServices().showStatusText;
  show = [&notes, shown = show](const std::string& text) {
    if (text == kSpeechUnavailable) ++notes;
    shown(text);
  };
  const ReadingPace pace{1000, 60};  // a line of n characters stays max(n, 60) ms
  scriptPlayer().setReadingPace(pace);
  std::vector<std::pair<int, int>> highlighted;  // list, row
  QElapsedTimer clock;
  std::vector<qint64> times;
  for (int list : {1, 2})
    QObject::connect(window->list(list)->selectionModel(), &QItemSelectionModel::currentRowChanged,
                     [&, list](const QModelIndex& current) {
      if (!current.isValid()) return;
      highlighted.emplace_back(list, current.row());
      times.push_back(clock.elapsed());
    });
  const std::string longLine(200, 'x');
  for (const auto& failing : voices) {
    scriptPlayer().reset();  // a new run of the program, as far as the note goes
    notes = 0;
    highlighted.clear();
    times.clear();
    messages->texts.clear();
    setCommentVoice(failing);
    UseScrolling(true);
    clock.start();
    Play({"[Comments]", " 0", "One", longLine, "----------------------------------------", kClosing,
          "[Comments]", " 1", "Two", kClosing, "[Toolbar]", "Grids_1st_place"});
    ASSERT_TRUE(WaitUntil(Ended));
    EXPECT_EQ(highlighted, (std::vector<std::pair<int, int>>{
                               {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}}));
    ASSERT_EQ(times.size(), 6u);
    // "One" stays its minimum time, the long line its reading time (a timer may fire a
    // little early).
    EXPECT_GE(times[1] - times[0], pace.minimumMs * 9 / 10);
    EXPECT_GE(times[2] - times[1], 200 * 9 / 10);
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_EQ(notes, 1) << "said once";
    const QStatusBar* noteLine = window->findChild<QStatusBar*>();
    ASSERT_NE(noteLine, nullptr);
    EXPECT_TRUE(noteLine->isHidden()) << "the note goes with the playback";
    EXPECT_TRUE(messages->texts.empty()) << "no script error";
    EXPECT_EQ(programState().script.speakingComments, 0);
  }
  scriptPlayer().setReadingPace({});
}

// A double-click while a line is read in silence closes the list at once.
TEST_F(PlayerTest, ADoubleClickEndsASilentReadingAtOnce) {
  struct FailingVoice : CommentVoice {
    void speak(const std::string&, std::function<void(bool)> done) override { done(false); }
  };
  setCommentVoice(std::make_shared<FailingVoice>());
  scriptPlayer().setReadingPace({15, 60000});  // a minute a line: only the click ends it
  UseScrolling(true);
  Play({"[Comments]", " 0", "One", "Two", kClosing});
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
  DoubleClick(1);
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(WaitUntil(Ended));
  scriptPlayer().setReadingPace({});
}

// Every comment line can be read whole: a line longer than the list is wrapped in it, in a
// comment of one line as in one of a thousand; each row is as tall as its text.
TEST_F(PlayerTest, TheCommentListWrapsItsLines) {
  UseScrolling(false);
  const std::string longLine =
      "A comment line that is a good deal longer than the narrow comment list is wide";
  for (const int before : {0, 1000}) {
    SCOPED_TRACE(before);
    std::vector<std::string> lines{"[Comments]", " 0"};
    lines.insert(lines.end(), std::size_t(before), "x");
    lines.insert(lines.end(), {longLine, kClosing});
    Play(lines);
    ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
    CommentList* list = window->list(1);
    ASSERT_TRUE(WaitUntil([&] { return list->visualRect(list->model()->index(0, 0)).isValid(); }));
    EXPECT_TRUE(list->wordWrap());
    const QFontMetrics metrics(list->font());
    const int width = list->viewport()->width();
    ASSERT_GT(metrics.horizontalAdvance(QString::fromStdString(longLine)), width);
    for (const int row : {0, before, before + 1}) {
      const QRect rect = list->visualRect(list->model()->index(row, 0));
      SCOPED_TRACE(list->text(row).toStdString());
      EXPECT_LE(rect.right(), width);
      const QRect wrapped = metrics.boundingRect(QRect(0, 0, rect.width(), 0), Qt::TextWordWrap,
                                                 list->text(row));
      EXPECT_GE(rect.height(), wrapped.height());
      EXPECT_LE(rect.height(), wrapped.height() + metrics.lineSpacing() / 2);  // and its margins
    }
    DoubleClick(1);
    ASSERT_TRUE(WaitUntil(Ended));
  }
}

// A comment of a million lines is laid out in a turn or two of the event loop, in rows of one
// text line each, of one height and the list's width: its first rows and the line being read
// are painted at once. (Measured row by row, it would take seconds to minutes.)
TEST_F(PlayerTest, ACommentOfAMillionLinesIsLaidOutAtOnceInRowsOfOneLine) {
  UseScrolling(true);
  auto* measuring = new CountingDelegate(window->list(1));
  window->list(1)->setItemDelegate(measuring);
  constexpr int kLines = 1000000;
  std::vector<std::string> lines{"[Comments]", " 0", std::string(500, 'w')};
  lines.insert(lines.end(), std::size_t(kLines), "x");
  lines.push_back(kClosing);
  Play(lines);
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
  CommentList* list = window->list(1);
  ASSERT_EQ(list->count(), kLines + 2);
  const QAbstractItemModel& rows = *list->model();
  auto laidOut = [&](int row) { return list->visualRect(rows.index(row, 0)).isValid(); };
  for (int turn = 0; turn < 5 && !laidOut(kLines + 1); ++turn) QApplication::processEvents();
  ASSERT_TRUE(laidOut(kLines + 1));
  EXPECT_LT(measuring->measured, 100);  // a screenful at most
  EXPECT_FALSE(list->wordWrap());
  const QFontMetrics metrics(list->font());
  const QRect viewport = list->viewport()->rect();
  const int height = list->visualRect(rows.index(1, 0)).height();
  EXPECT_GE(height, metrics.height());
  EXPECT_LT(height, 2 * metrics.lineSpacing());
  for (const int row : {0, kLines / 2, kLines + 1}) {
    const QRect rect = list->visualRect(rows.index(row, 0));
    EXPECT_EQ(rect.height(), height);
    EXPECT_LE(rect.right(), viewport.right());  // the long line is cut at the list's edge
  }
  // Reading has moved on a few lines: those rows and the first are on screen, drawn.
  ASSERT_TRUE(WaitUntil([&] { return list->currentIndex().row() >= 3; }));
  const QImage shown = list->viewport()->grab().toImage();
  const qreal ratio = shown.devicePixelRatio();
  const QRgb base = list->viewport()->palette().color(list->viewport()->backgroundRole()).rgb();
  for (const int row : {0, list->currentIndex().row()}) {
    const QRect rect = list->visualRect(rows.index(row, 0));
    SCOPED_TRACE(row);
    ASSERT_TRUE(viewport.contains(rect));
    bool drawn = false;
    for (int y = rect.top(); y <= rect.bottom() && !drawn; ++y)
      for (int x = rect.left(); x <= rect.right() && !drawn; ++x)
        drawn = shown.pixel(int(x * ratio), int(y * ratio)) != base;
    EXPECT_TRUE(drawn);
  }
  Run("mnuStopScripts");
}

// A line of 7 MB (two of them still make a script the loader reads) is quoted in a message
// of a few hundred characters, cut with "…".
TEST_F(PlayerTest, AHugeUnknownLineIsQuotedCutInTheMessage) {
  const std::string huge(7 * 1024 * 1024, 'x');
  for (const std::vector<std::string>& lines :
       {std::vector<std::string>{huge}, {"[Toolbar]", "SplitScreen", huge, "[Toolbar]", huge}}) {
    messages->texts.clear();
    Play(lines);
    ASSERT_TRUE(WaitUntil(Ended));
    ASSERT_EQ(messages->texts.size(), 1u);
    const std::string& message = messages->texts.front();
    EXPECT_EQ(message.rfind("Unexpected command at line number " +
                                std::to_string(lines.size() == 1 ? 1 : 3) + "\n", 0), 0u);
    EXPECT_NE(message.find("xxx\u2026"), std::string::npos);
    EXPECT_LT(message.size(), 1000u);
  }
}

// A comment line of 10 MB is shown cut to what the list can show; the script keeps it whole.
TEST_F(PlayerTest, AHugeCommentLineIsShownCutAndKeptWhole) {
  UseScrolling(false);
  const std::string huge(10 * 1024 * 1024, 'x');
  Play({"[Comments]", " 0", "Short", huge, kClosing});
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
  CommentList* list = window->list(1);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->text(0), "Short");
  const QString shown = list->text(1);
  EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
  EXPECT_EQ(shown.chopped(1), QString(shown.size() - 1, 'x'));
  // Enough to fill the list, far from the whole line.
  const QFontMetrics metrics(list->font());
  const QRect laidOut = metrics.boundingRect(QRect(0, 0, list->viewport()->width(), 0),
                                             Qt::TextWordWrap | Qt::TextWrapAnywhere, shown);
  EXPECT_GE(laidOut.height(), list->viewport()->height() / 2);
  EXPECT_LT(shown.size(), 20000);
  EXPECT_EQ(list->text(2), kClosing);
  EXPECT_EQ(programState().script.scriptLines[3], huge);
  DoubleClick(1);
  ASSERT_TRUE(WaitUntil(Ended));
  EXPECT_TRUE(messages->texts.size() == 1u);  // only start-up's screen question
}

// A comment of a third of a million lines is shown whole, its lines read from the script as
// the list shows them; the script goes on at the line after it, and the list is emptied.
TEST_F(PlayerTest, ACommentOfManyLinesIsShownWholeAndTheScriptGoesOnAfterIt) {
  UseScrolling(false);
  constexpr int kLines = 300000;
  std::vector<std::string> lines{"[Comments]", " 0"};
  for (int k = 1; k <= kLines; ++k) lines.push_back(k % 2 ? " x " : "");
  lines.insert(lines.end(), {"\\[last]", kClosing, "[Unknown]"});
  Play(lines);
  ASSERT_TRUE(WaitUntil([&] { return Shown(1); }));
  CommentList* list = window->list(1);
  ASSERT_EQ(list->count(), kLines + 2);
  EXPECT_EQ(list->text(0), "x");
  EXPECT_EQ(list->text(kLines - 1), "");
  EXPECT_EQ(list->text(kLines), "[last]");
  EXPECT_EQ(list->text(kLines + 1), kClosing);
  messages->texts.clear();
  DoubleClick(1);
  ASSERT_TRUE(WaitUntil(Ended));
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(messages->texts[0].rfind(
                "Unexpected command at line number " + std::to_string(kLines + 5) + "\n", 0),
            0u);
  EXPECT_EQ(list->count(), 0);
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

TEST_F(PlayerTest, ARunningSearchRefusesPlayingAndRecording) {
  std::vector<std::string> lines = Hold();
  lines.insert(lines.begin(), "BrellQuarnet Script File");
  ASSERT_EQ(LoadScriptFile(WriteLines("refused.sci", lines)), 0);
  window->menuItem("mnuSearch")->trigger();
  SearchController& search = searchController();
  search.setCheckState("firstPlaceSearchBox", 1);
  using List = SearchController::ListId;
  for (List list : {List::StartYear, List::EndYear}) search.choose(list, 5784 - 5362);
  for (List list : {List::StartMonth, List::EndMonth}) search.choose(list, 0);
  search.beginSearch();
  ASSERT_EQ(programState().windows.moladSearchRunning, -1);
  const QString caption = window->windowTitle();
  messages->texts.clear();

  Run("mnuRunScript_Click");
  window->toolbarButtonClicked(window->toolbarButton(36));
  Run("mnuRecordScripts");
  const std::string play =
      "A script can't be played while a search runs! Stop the search first.";
  const std::string record =
      "A script can't be recorded while a search runs! Stop the search first.";
  EXPECT_EQ(messages->texts, (std::vector<std::string>{play, play, record}))
      << "refused before any question";
  EXPECT_EQ(programState().script.playingScript, 0);
  EXPECT_EQ(programState().script.recordingScript, 0);
  EXPECT_EQ(programState().toolbarStates[36], 0);
  EXPECT_TRUE(window->menuItem("mnuSearch")->isEnabled()) << "the main window is not locked";
  EXPECT_EQ(window->windowTitle(), caption);
  EXPECT_EQ(programState().windows.moladSearchRunning, -1) << "the search runs on";

  search.stop();
  Run("mnuRunScript_Click");
  EXPECT_EQ(programState().script.playingScript, -1) << "once the search has stopped";
  Run("mnuStopScripts");
}

}  // namespace
}  // namespace bq::test
