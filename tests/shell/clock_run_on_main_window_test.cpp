// The program clock on the wired main window: a step set in the time-lapse window, a run
// forwards and backwards through the toolbar's clock buttons, each tick through the real
// recompute-and-show cycle, checked against an independent calendar and weekday.
#include <QAction>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>

#include "dialogs/time_lapse_dialog.h"
#include "platform/panel_status_bar.h"
#include "platform/window_tools.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

constexpr int kTimeLapseButton = 6, kReverseButton = 7, kPlayButton = 9, kStopButton = 10;
constexpr qint64 kStepSeconds = (7 * 60 + 30) * 60;  // the step typed below
constexpr const char* kWeekdays[] = {"", "Monday", "Tuesday", "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};

class ClockRunOnMainWindowTest : public WiredProgramTest {
 protected:
  // Presses a toolbar button as the user does.
  void Press(int button) { window->toolbarButton(button)->trigger(); }

  // The instant, its year and both places' date and time panels show `firstPlace` (the first
  // place's standard time); the second place's bar shows it in that place's own zone.
  void ExpectShown(const QDateTime& firstPlace) {
    const ProgramState& m = programState();
    EXPECT_EQ(m.instant.displayedDate, firstPlace.toString("MM/dd/yyyy").toStdString());
    EXPECT_EQ(m.instant.displayedTime, firstPlace.toString("HH:mm:ss").toStdString());
    EXPECT_EQ(m.instant.displayedYear, firstPlace.date().year());
    const qint64 secondShift = qint64((m.place2.timeZone - m.place1.timeZone) * 3600);
    const struct {
      int bar;
      QDateTime local;
    } bars[] = {{2, firstPlace}, {3, firstPlace.addSecs(secondShift)}};
    for (const auto& [bar, local] : bars) {
      SCOPED_TRACE(bar);
      const PanelStatusBar* moonBar = window->statusBarNumber(bar);
      EXPECT_EQ(moonBar->panelText(5), QString(kWeekdays[local.date().dayOfWeek()]) + "   " +
                                           local.toString("MM/dd/yyyy"));
      EXPECT_EQ(moonBar->panelText(6), "time: " + local.toString("HH:mm:ss"));
    }
  }
};

TEST_F(ClockRunOnMainWindowTest, ARunForwardsAndBackwardsMovesTheInstantAndTheStatusBars) {
  InstallShippedFiles();
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(window->isItemChecked("cmdSplitScreen"));
  ProgramState& m = programState();
  m.prefs.dstFlag = 0;  // the bars show standard time
  m.place2.name = "Kolkata";
  m.place2.longitude = 88.37;
  m.place2.latitude = 22.57;
  m.place2.timeZone = 5.5f;

  // 7 h 30 min a tick; the slowest interval, so that only the test ticks the clock.
  Press(kTimeLapseButton);
  auto* lapse = qobject_cast<TimeLapseDialog*>(FindLoadedWindow("brellTimeLapse"));
  ASSERT_TRUE(lapse);
  lapse->box(TimeLapseController::kInterval)->setText("60000");
  lapse->box(TimeLapseController::kHours)->setText("7");
  lapse->box(TimeLapseController::kMinutes)->setText("30");
  lapse->acceptButton()->click();
  ASSERT_EQ(m.clock.clockStep, 7.5);

  m.instant.displayedDate = "12/30/2010";
  m.instant.displayedTime = "21:15:00";
  const QDateTime start(QDate(2010, 12, 30), QTime(21, 15), Qt::UTC);
  ProgramClock& clock = window->programClock();

  Press(kPlayButton);  // draws the instant, then runs
  EXPECT_TRUE(window->toolbarButton(kPlayButton)->isChecked());
  EXPECT_TRUE(clock.timer().isActive());
  ExpectShown(start);
  constexpr int kForward = 9, kBackward = 14;  // into 2011 and back into 2010
  for (int tick = 1; tick <= kForward; ++tick) {
    SCOPED_TRACE(tick);
    clock.tick();
    ExpectShown(start.addSecs(tick * kStepSeconds));
  }
  EXPECT_EQ(m.instant.displayedYear, 2011);

  Press(kReverseButton);
  EXPECT_TRUE(window->toolbarButton(kReverseButton)->isChecked());
  EXPECT_FALSE(window->toolbarButton(kPlayButton)->isChecked());
  for (int tick = 1; tick <= kBackward; ++tick) {
    SCOPED_TRACE(-tick);
    clock.tick();
    ExpectShown(start.addSecs((kForward - tick) * kStepSeconds));
  }
  EXPECT_EQ(m.instant.displayedYear, 2010);

  Press(kStopButton);
  EXPECT_FALSE(clock.timer().isActive());
  EXPECT_FALSE(window->toolbarButton(kReverseButton)->isChecked());
  EXPECT_EQ(m.clock.redrawBusy, 0);
  EXPECT_THAT(messages->texts, ::testing::SizeIs(1)) << "only start-up's screen question";
}

}  // namespace
}  // namespace bq::test
