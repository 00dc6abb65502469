// The time and date window's rise, transit and set list while a time lapse of one day a tick
// runs: each tick's scan of the daily paths rebuilds it for the displayed date, as the user
// sees it with the window open and the list shown.
#include <QAbstractItemModel>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolBar>
#include <cmath>
#include <optional>
#include <string>

#include "common/date_texts.h"
#include "dialogs/time_lapse_dialog.h"
#include "platform/window_tools.h"
#include "support/independent_sun.h"
#include "support/widget_clicks.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

constexpr int kTimeDateButton = 4, kTimeLapseButton = 6, kPlayButton = 9, kStopButton = 10;
// Half a degree of sun and 34' of refraction: the almanac's horizon for sunrise and sunset.
constexpr double kAlmanacHorizon = -50.0 / 60;
constexpr double kMinutes = 1.0 / 60;  // hours

class RiseSetListInTimeLapseTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    StartShippedProgramPastTheSplash();
  }

  // A left click on a toolbar button, where the user clicks it.
  void ClickToolbar(int button) {
    QWidget* widget = window->findChild<QToolBar*>("toolbar")->widgetForAction(
        window->toolbarButton(button));
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
  }

  // Types `text` over a box's contents.
  static void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
  }

  // The time lapse window's step set to one day a tick, every `milliseconds`.
  void SetOneDayATick(int milliseconds) {
    ClickToolbar(kTimeLapseButton);
    auto* lapse = qobject_cast<TimeLapseDialog*>(FindLoadedWindow("brellTimeLapse"));
    ASSERT_NE(lapse, nullptr);
    Type(lapse->box(TimeLapseController::kInterval), QString::number(milliseconds));
    for (auto box : {TimeLapseController::kYears, TimeLapseController::kHours,
                     TimeLapseController::kMinutes, TimeLapseController::kSeconds})
      Type(lapse->box(box), "0");
    Type(lapse->box(TimeLapseController::kDays), "1");
    QTest::mouseClick(lapse->acceptButton(), Qt::LeftButton);
    ASSERT_EQ(programState().clock.clockStep, 24);
  }

  // Whether the list's view, painted as it stands, shows anything but its background.
  bool ShowsLines() const {
    const QImage shown = riseSetList->viewport()->grab().toImage();
    const QRgb background = shown.pixel(shown.width() - 1, shown.height() - 1);
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) != background) return true;
    return false;
  }

  // Opens the time and date window and shows its rise, transit and set list.
  void ShowRiseSetList() {
    ClickToolbar(kTimeDateButton);
    QWidget* timeDate = FindLoadedWindow("BrellTimedatefm");
    ASSERT_NE(timeDate, nullptr);
    QTest::mouseClick(Child<QPushButton>(timeDate, "cmdRiseSet"), Qt::LeftButton);
    riseSetList = Child<QListView>(timeDate, "lstRiseSet");
    ASSERT_TRUE(QTest::qWaitFor([&] { return riseSetList->isVisible(); }, 2000));
  }

  QStringList ListLines() const {
    const QAbstractItemModel* model = riseSetList->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row)
      lines << model->index(row, 0).data().toString();
    return lines;
  }

  // Sunrise at the first place on `date` ("mm/dd/yyyy"), in its standard time, to the
  // almanac's horizon.
  static double AlmanacSunrise(const std::string& date) {
    const PlaceRecord& p = programState().place1;
    const CivilDate day = ReadDateText(date);
    const double jd0 = JulianDay0h(day.year, day.month, day.day);
    const std::optional<double> rise = FirstCrossing(
        [&](double h) {
          return IndependentSun(jd0 + (h - p.timeZone) / 24, p.latitude, p.longitude).altitude -
                 kAlmanacHorizon;
        },
        0, 24, true);
    EXPECT_TRUE(rise.has_value()) << date;
    return rise.value_or(0);
  }

  QListView* riseSetList = nullptr;
};

TEST_F(RiseSetListInTimeLapseTest, EachTickShowsTheDisplayedDatesRiseAndSetTimes) {
  ProgramState& m = programState();
  ASSERT_EQ(m.place1.name, "Jerusalem");
  ASSERT_TRUE(window->isItemChecked("cmdSplitScreen"));
  SetOneDayATick(1);  // as fast as the clock goes
  m.instant.displayedDate = "03/20/2024";
  m.instant.displayedTime = "12:00:00";

  ShowRiseSetList();

  ClickToolbar(kPlayButton);
  ASSERT_TRUE(window->programClock().timer().isActive());
  ASSERT_TRUE(QTest::qWaitFor([&] { return m.instant.displayedDate >= "03/24/2024"; }, 10000))
      << "the lapse stayed at " << m.instant.displayedDate;
  ASSERT_TRUE(window->programClock().timer().isActive()) << "the lapse still runs";

  // Between two ticks: the list is that of the tick's date, and its view shows it.
  const std::string date = m.instant.displayedDate;
  EXPECT_TRUE(ShowsLines()) << "the list's view is blank";
  const QStringList lines = ListLines();
  ASSERT_EQ(lines.size(), 13) << "six lines of each place and the empty line between";
  const QString sunrise = "Sunrise of 1st place at: " + QString::fromStdString(date) + ", ";
  ASSERT_TRUE(lines[0].startsWith(sunrise)) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines[1].startsWith("Sunset at 1st place at: " + QString::fromStdString(date)));
  const ClockTime shown = ReadTimeText(lines[0].mid(sunrise.size()).toStdString());
  EXPECT_NEAR(shown.decimalHours(), AlmanacSunrise(date), 2 * kMinutes) << date;

  ClickToolbar(kStopButton);
  EXPECT_FALSE(window->programClock().timer().isActive());
  EXPECT_TRUE(messages->texts.empty());
}

}  // namespace
}  // namespace bq::test
