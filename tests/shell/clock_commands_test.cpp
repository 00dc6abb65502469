// The "&TimeLapse" commands on the main window: check marks, toolbar states and Timer1 after
// each handler, follow-clock mode, pausing for comments, and a headless run forwards and
// backwards through the toolbar buttons.
#include <QAction>
#include <QElapsedTimer>
#include <QTimeZone>

#include "common/clock_step.h"
#include "fake_script_clock_link.h"
#include "shell/program_clock.h"
#include "shell_fixture.h"

namespace bq::test {
namespace {

constexpr const char* kClockItems[] = {"FollowClock", "runforwardtimefm", "runbacktimefm",
                                       "pausefm", "stopfm"};

class ClockCommandsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    clock = std::make_unique<ProgramClock>();
    clock->registerCommands(windowRegistry());
    clock->setScriptLink(&player);
    shellHooks().ephemerals = [this] { ++redraws; };
  }
  void TearDown() override {
    ShellTest::TearDown();  // clears the registry before the clock goes
    clock.reset();
  }

  void Click(const char* item) { window->menuItem(item)->trigger(); }
  void ClickButton(int index) { window->toolbarButtonClicked(window->toolbarButton(index)); }
  // The clock items that show a check mark.
  std::vector<std::string> Checked() const {
    std::vector<std::string> checked;
    for (const char* item : kClockItems)
      if (window->isItemChecked(item)) checked.push_back(item);
    return checked;
  }
  std::array<std::int16_t, 3> States() const {
    const auto& s = programState().toolbarStates;
    return {s[7], s[8], s[9]};
  }
  void Show(const std::string& date, const std::string& time) {
    programState().instant.displayedDate = date;
    programState().instant.displayedTime = time;
  }

  FakeScriptClockLink player;
  std::unique_ptr<ProgramClock> clock;
  int redraws = 0;
};

// The run state after each command, as the menu's check marks, the toolbar states and the
// timer show it.
TEST_F(ClockCommandsTest, EachCommandLeavesItsCheckMarkToolbarStatesAndTimer) {
  struct Row {
    const char* item;
    std::vector<std::string> checked;
    std::array<std::int16_t, 3> states;  // elements 7 / 8 / 9
    bool running;
    std::int16_t direction;
    bool buttonsShown = true;  // whether the toolbar shows the states afterwards
  };
  const Row rows[] = {
      {"runforwardtimefm", {"runforwardtimefm"}, {0, 0, 1}, true, 1},
      {"runforwardtimefm", {"stopfm"}, {0, 0, 0}, false, 1},
      {"runbacktimefm", {"runbacktimefm"}, {1, 0, 0}, true, -1},
      {"runforwardtimefm", {"runforwardtimefm"}, {0, 0, 1}, true, 1},
      {"pausefm", {"pausefm"}, {0, 1, 1}, false, 1},
      // Chooses the direction only; the toolbar shows it when the pause ends.
      {"runbacktimefm", {"pausefm"}, {1, 1, 0}, false, 1, false},
      {"pausefm", {"pausefm"}, {1, 0, 0}, true, -1},        // resumes backwards
      {"runbacktimefm", {"stopfm"}, {0, 0, 0}, false, -1},
      {"pausefm", {"stopfm"}, {0, 0, 0}, false, -1},  // stopped: no change
      {"FollowClock", {"FollowClock"}, {0, 0, 1}, true, 1},
      {"pausefm", {"pausefm"}, {0, 1, 1}, false, 1},
      {"pausefm", {"pausefm"}, {0, 0, 1}, true, 1},  // resumes as a forward lapse
      {"stopfm", {"stopfm"}, {0, 0, 0}, false, 1},
  };
  ASSERT_TRUE(StartProgram());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    Click(row.item);
    EXPECT_EQ(Checked(), row.checked);
    EXPECT_EQ(States(), row.states);
    for (int i = 0; i < 3 && row.buttonsShown; ++i)
      EXPECT_EQ(window->toolbarButton(7 + i)->isChecked(), row.states[std::size_t(i)] == 1);
    EXPECT_EQ(clock->timer().isActive(), row.running);
    EXPECT_EQ(programState().clock.clockDirection, row.direction);
  }
  EXPECT_EQ(programState().clock.followClock, 0);  // a pause ended following the computer
}

TEST_F(ClockCommandsTest, EachCommandRecordsItsWords) {
  ASSERT_TRUE(StartProgram());
  programState().script.recordingScript = -1;
  programState().script.numScriptLines = 0;
  messages->answers = {MessageBoxes::Answer::No};  // no comments
  Click("runforwardtimefm");
  Click("runbacktimefm");
  Click("pausefm");
  Click("stopfm");
  Click("FollowClock");
  Click("FollowClock");
  EXPECT_EQ(RecordedLines(),
            (std::vector<std::string>{"[Toolbar]", "forward_timelapse", "[Toolbar]",
                                      "backward_timelapse", "[Toolbar]", "Pause_timelapse",
                                      "[Toolbar]", "stop_timelapse", "[Toolbar]", "FollowClock",
                                      "[Toolbar]", "stop_timelapse", "[Toolbar]",
                                      "FollowClock"}));
}

// Stopping after a search changed the step puts the user's step back; the interval stays
// as the search set it.
TEST_F(ClockCommandsTest, StopBringsBackTheUsersStepAndKeepsTheInterval) {
  ClockSettings& c = programState().clock;
  c.userClockStep = 1;
  c.clockStep = 0.25;
  ASSERT_TRUE(clock->setInterval(100));
  clock->timer().start();
  Click("stopfm");
  EXPECT_EQ(c.clockStep, 1.0);
  EXPECT_EQ(clock->timer().interval(), 100);
  EXPECT_FALSE(clock->timer().isActive());
}

TEST_F(ClockCommandsTest, NoToTheYearQuestionStopsAndRefreshes) {
  ASSERT_TRUE(StartProgram());
  Show("12/31/2240", "23:30:00");
  Click("runforwardtimefm");
  messages->answers = {MessageBoxes::Answer::No};
  clock->tick();
  EXPECT_EQ(Checked(), std::vector<std::string>{"stopfm"});
  EXPECT_FALSE(clock->timer().isActive());
  EXPECT_EQ(programState().instant.displayedDate, "01/01/2241");
}

// A computer in India (5 h 30 min east) shows Jerusalem's standard time (2 h east); one in
// Newfoundland on summer time (3 h 30 min west, an hour ahead) too. Every instant is the
// computer's UTC instant plus the first place's 2 hours.
TEST_F(ClockCommandsTest, FollowingTheComputersClockInHalfHourZones) {
  struct Case {
    const char* zone;
    float pcZone;
    Flag daylight;
    QDateTime utc;
  };
  const Case cases[] = {
      {"Asia/Kolkata", 5.5f, 0, QDateTime(QDate(2024, 1, 15), QTime(17, 30), Qt::UTC)},
      {"Asia/Kolkata", 5.5f, 0, QDateTime(QDate(2023, 12, 31), QTime(18, 45, 7), Qt::UTC)},
      {"America/St_Johns", -3.5f, -1, QDateTime(QDate(2024, 7, 1), QTime(23, 0), Qt::UTC)},
  };
  ASSERT_TRUE(StartProgram());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    ProgramState& m = programState();
    m.pcTimeZone = c.pcZone;
    m.daylightSaving = c.daylight;
    m.place1.timeZone = 2;
    QDateTime utcNow = c.utc;
    // The computer's own reading of its clock, in its own zone.
    clock->setComputerClock([&] { return utcNow.toTimeZone(QTimeZone(c.zone)); });
    auto expect = [&] {
      const QDateTime jerusalem = utcNow.addSecs(2 * 3600);
      EXPECT_EQ(m.instant.displayedDate, jerusalem.toString("MM/dd/yyyy").toStdString());
      EXPECT_EQ(m.instant.displayedTime, jerusalem.toString("HH:mm:ss").toStdString());
    };
    Click("FollowClock");
    expect();
    EXPECT_EQ(m.clock.followClock, -1);
    EXPECT_TRUE(clock->timer().isActive());
    utcNow = utcNow.addSecs(61);
    clock->tick();
    expect();
    Click("FollowClock");
    EXPECT_EQ(m.clock.followClock, 0);
    EXPECT_EQ(Checked(), std::vector<std::string>{"stopfm"});
  }
}

// With daylight time on a computer in zone 2, its 12:00:00 is 11:00:00 of zone 2 and
// 09:00:00 of zone 0.
TEST_F(ClockCommandsTest, FollowingTakesOffTheComputersDaylightHour) {
  ProgramState& m = programState();
  m.daylightSaving = -1;
  m.pcTimeZone = 2;
  clock->setComputerClock([] { return QDateTime(QDate(2024, 6, 1), QTime(12, 0)); });
  m.clock.followClock = -1;
  for (const auto& [zone, time] : {std::pair{2.0f, "11:00:00"}, std::pair{0.0f, "09:00:00"}}) {
    m.place1.timeZone = zone;
    clock->tick();
    EXPECT_EQ(m.instant.displayedDate, "06/01/2024");
    EXPECT_EQ(m.instant.displayedTime, time);
  }
}

// The program's clock buttons move the instant tick by tick on the real timer: forwards
// into a new year, then backwards out of it again.
TEST_F(ClockCommandsTest, AHeadlessRunForwardsAndBackwardsThroughTheButtons) {
  ASSERT_TRUE(StartProgram());
  Show("12/31/2010", "21:00:00");
  programState().instant.displayedYear = 2010;
  ASSERT_TRUE(clock->setInterval(1));
  // Counts the redraws that show a new instant: a redraw of an unchanged instant (a button's
  // own redraw, a layout settling on a slow machine) is not a tick.
  int ticks = 0;
  auto shownNow = [] {
    return programState().instant.displayedDate + " " + programState().instant.displayedTime;
  };
  std::string lastShown = shownNow();
  shellHooks().ephemerals = [&] {
    if (shownNow() != lastShown) ++ticks;
    lastShown = shownNow();
  };
  const QDateTime start(QDate(2010, 12, 31), QTime(21, 0), Qt::UTC);
  auto runUntil = [&](int wanted) {
    QElapsedTimer waited;
    waited.start();
    while (ticks < wanted && waited.elapsed() < 5000) QApplication::processEvents();
  };
  auto expectHoursFromStart = [&](int hours) {
    const QDateTime shown = start.addSecs(qint64(hours) * 3600);
    EXPECT_EQ(programState().instant.displayedDate, shown.toString("MM/dd/yyyy").toStdString());
    EXPECT_EQ(programState().instant.displayedTime, shown.toString("HH:mm:ss").toStdString());
    EXPECT_EQ(programState().instant.displayedYear, shown.date().year());
  };

  ClickButton(9);  // "playbut": one redraw, then the clock runs
  EXPECT_TRUE(window->toolbarButton(9)->isChecked());
  ticks = 0;
  runUntil(6);
  ClickButton(10);  // "stopbut"
  const int forwardTicks = ticks;
  ASSERT_GE(forwardTicks, 6);
  expectHoursFromStart(forwardTicks);
  EXPECT_EQ(programState().instant.displayedYear, 2011);

  ticks = 0;
  ClickButton(7);  // "reversebut"
  EXPECT_TRUE(window->toolbarButton(7)->isChecked());
  EXPECT_FALSE(window->toolbarButton(9)->isChecked());
  runUntil(forwardTicks + 2);
  ClickButton(7);  // a second click stops
  EXPECT_FALSE(clock->timer().isActive());
  EXPECT_EQ(Checked(), std::vector<std::string>{"stopfm"});
  const int backwardTicks = ticks;
  ASSERT_GE(backwardTicks, forwardTicks + 2);
  expectHoursFromStart(forwardTicks - backwardTicks);
  EXPECT_EQ(programState().instant.displayedYear, 2010);
}

// Pausing while recording asks about comments; after the comment window closes the pause is
// undone, without a second question or line.
TEST_F(ClockCommandsTest, APauseTakenToRecordCommentsIsUndoneWhenTheyClose) {
  ASSERT_TRUE(StartProgram());
  Click("runforwardtimefm");
  programState().script.recordingScript = -1;
  programState().script.numScriptLines = 0;
  messages->texts.clear();
  messages->answers = {MessageBoxes::Answer::Yes};
  Click("pausefm");
  EXPECT_EQ(messages->texts,
            std::vector<std::string>{"Do you wish to record comments for the current script?"});
  EXPECT_EQ(States(), (std::array<std::int16_t, 3>{0, 1, 1}));
  ASSERT_EQ(player.commentWindows, 1);
  EXPECT_FALSE(clock->timer().isActive());
  player.commentWindowClosed();
  EXPECT_EQ(States(), (std::array<std::int16_t, 3>{0, 0, 1}));
  EXPECT_TRUE(clock->timer().isActive());
  EXPECT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"[Toolbar]", "Pause_timelapse"}));
}

TEST_F(ClockCommandsTest, PauseWhileStoppedStillRecordsAndAsks) {
  ASSERT_TRUE(StartProgram());
  programState().script.recordingScript = -1;
  programState().script.numScriptLines = 0;
  messages->texts.clear();
  messages->answers = {MessageBoxes::Answer::Cancel};
  Click("pausefm");
  EXPECT_EQ(States(), (std::array<std::int16_t, 3>{0, 0, 0}));
  EXPECT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(player.commentWindows, 0);
  EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"[Toolbar]", "Pause_timelapse"}));
}

// While a script plays, pausing a clock that is not paused tells the player, which restarts
// the clock after a comment block that comes next.
TEST_F(ClockCommandsTest, PausingDuringPlaybackTellsThePlayer) {
  Click("runforwardtimefm");
  programState().script.playingScript = -1;
  Click("pausefm");
  Click("pausefm");  // resuming tells nothing
  EXPECT_EQ(player.pausesByUser, 1);
}

// The world map showing the terminator comes on top after a pause, and leaves the top while
// a script is recorded.
TEST_F(ClockCommandsTest, PauseTakesTheTerminatorMapIntoOrOutOfTheTop) {
  FakeWindow& map = Register("BrellMapfm");
  QWidget* mapWindow = windowRegistry().load("BrellMapfm");
  programState().windows.mapLoaded = -1;
  programState().windows.terminatorOn = -1;
  Click("pausefm");
  EXPECT_TRUE(mapWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  programState().script.recordingScript = -1;
  messages->answers = {MessageBoxes::Answer::No};
  Click("pausefm");
  EXPECT_FALSE(mapWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(map.loads, 1);
}

TEST_F(ClockCommandsTest, DefineTimerShowsTheTimeLapseWindowOnTop) {
  FakeWindow& lapse = Register("brellTimeLapse");
  Click("definetimerfm");
  ASSERT_EQ(lapse.loads, 1);
  EXPECT_TRUE(lapse.widget->isVisible());
  Click("definetimerfm");
  EXPECT_EQ(lapse.loads, 1);
}

}  // namespace
}  // namespace bq::test
