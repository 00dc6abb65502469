// The computer's clock as the first place's clock, with the computer set to zones of a half
// or a quarter hour and to one whose daylight time is half an hour ahead: at start-up, by the
// time and date window's present-time button and while following the computer's clock, the
// first place shows UTC plus its own zone.
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "platform/window_tools.h"
#include "shell/splash_window.h"
#include "support/scoped_environment.h"
#include "support/widget_clicks.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

constexpr int kTimeDateButton = 4;
constexpr qint64 kToleratedSeconds = 5;

// The computer set to the POSIX zone `zone` for the life of the object.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) : variable_(std::in_place, "TZ", QByteArray(zone)) {
    tzset();
  }
  ~ScopedTimeZone() {
    variable_.reset();
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<ScopedEnvironment> variable_;
};

class ComputerClockZonesTest : public WiredProgramTest {
 protected:
  // Seconds from UTC plus the first place's zone, now, to the displayed instant.
  static qint64 SecondsOff() {
    const ProgramState& m = programState();
    const QDateTime shown(
        QDate::fromString(QString::fromStdString(m.instant.displayedDate), "MM/dd/yyyy"),
        QTime::fromString(QString::fromStdString(m.instant.displayedTime), "HH:mm:ss"), Qt::UTC);
    const QDateTime wanted = QDateTime::currentDateTimeUtc().addSecs(
        qRound64(static_cast<double>(m.place1.timeZone) * 3600.0));
    return wanted.secsTo(shown);
  }

  void ClickToolbarButton(int index) {
    QTest::mouseClick(window->toolbar()->widgetForAction(window->toolbarButton(index)),
                      Qt::LeftButton);
  }
};

TEST_F(ComputerClockZonesTest, TheFirstPlacesClockIsUtcPlusItsZone) {
  const struct {
    const char* name;
    const char* zone;
  } cases[] = {
      {"+10:30 with daylight time +11:00 all year", "<+1030>-10:30<+11>-11,J1/0,J365/24"},
      {"+5:30", "<+0530>-5:30"},
      {"+5:45", "<+0545>-5:45"},
  };
  InstallShippedFiles();
  bool started = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedTimeZone computer(c.zone);
    ASSERT_TRUE(started ? ExitAndStartAgain() : StartProgram());
    started = true;
    if (SplashWindow* splash = CurrentSplash()) splash->close();
    ASSERT_EQ(programState().place1.timeZone, 2.0f) << "Jerusalem";
    EXPECT_LE(std::abs(SecondsOff()), kToleratedSeconds) << "at start-up";

    // An earlier instant shown, then the present one asked for.
    programState().instant.displayedDate = "01/01/2000";
    programState().instant.displayedTime = "00:00:00";
    ClickToolbarButton(kTimeDateButton);
    QWidget* timeDate = FindLoadedWindow("BrellTimedatefm");
    ASSERT_NE(timeDate, nullptr);
    QTest::mouseClick(Child<QPushButton>(timeDate, "brellplacpresentbut"), Qt::LeftButton);
    EXPECT_LE(std::abs(SecondsOff()), kToleratedSeconds) << "the present date and time";
    timeDate->close();

    programState().instant.displayedDate = "01/01/2000";
    window->menuItem("FollowClock")->trigger();
    EXPECT_LE(std::abs(SecondsOff()), kToleratedSeconds) << "following the computer's clock";
    window->menuItem("FollowClock")->trigger();
  }
}

}  // namespace
}  // namespace bq::test
