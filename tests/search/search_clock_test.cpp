// A search run by the program's own clock timer through the event loop, as in use: the
// timer's interval while it runs, and the stop button clicked between two ticks.
#include <QMouseEvent>
#include <QPushButton>

#include "common/clock_step.h"
#include "search_harness.h"

namespace bq::test {
namespace {

class SearchClock : public SearchHarness {
 protected:
  QPushButton* Button(const char* name) {
    QWidget* search = window->findChild<QWidget*>("BrellSearchfm");
    return search ? search->findChild<QPushButton*>(name) : nullptr;
  }
  // A click on `button` posted to the event loop, as the window system delivers one.
  static void PostClick(QPushButton* button) {
    const QPointF centre = QRectF(button->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QCoreApplication::postEvent(button, new QMouseEvent(type, centre, button->mapToGlobal(centre),
                                                          Qt::LeftButton, held, Qt::NoModifier));
    }
  }
};

TEST_F(SearchClock, TheStopButtonEndsTheTicksAndRestoresTheClock) {
  // Drawing off ticks as soon as the event loop is free; drawing on keeps 100 ms to watch.
  struct Case {
    std::int16_t moladDisplay;
    int interval;
  };
  ClockSettings& clock = programState().clock;
  clock.timeLapseFields = {0, 0, 0, 10, 0, 0};  // the user's step: 10 minutes
  clock.clockStep = clock.userClockStep = ClockStepHours(clock.timeLapseFields);
  clock.clockInterval = 250;
  window->setClockInterval(250);
  Search().setCheckState("firstPlaceSearchBox", 1);
  ChooseSpan(5785, "Tishrey", 5785, "Elul");
  for (const Case c : {Case{0, 0}, Case{1, 100}}) {
    programState().prefs.moladDisplay = c.moladDisplay;
    QTimer& timer = window->clockTimer();
    int ticks = 0, ticksAtClick = -1, intervalWhileRunning = -1;
    const auto counter = QObject::connect(&timer, &QTimer::timeout, [&] {
      if (++ticks == 3) {
        intervalWhileRunning = timer.interval();
        PostClick(Button("stopButton"));
      }
    });
    const auto clicked = QObject::connect(Button("stopButton"), &QPushButton::clicked,
                                          [&] { ticksAtClick = ticks; });
    Button("beginSearchButton")->click();
    for (int turns = 0; ticksAtClick < 0 && turns < 100000; ++turns)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const std::string instant =
        programState().instant.displayedDate + " " + programState().instant.displayedTime;
    for (int turns = 0; turns < 50; ++turns) QCoreApplication::processEvents();
    QObject::disconnect(counter);
    QObject::disconnect(clicked);

    ASSERT_EQ(ticksAtClick, 3) << "the click came between two ticks";
    EXPECT_EQ(intervalWhileRunning, c.interval);
    EXPECT_EQ(ticks, ticksAtClick) << "no tick after the click";
    EXPECT_EQ(programState().instant.displayedDate + " " + programState().instant.displayedTime,
              instant);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(programState().windows.moladSearchRunning, 0);
    EXPECT_EQ(timer.interval(), 250);
    EXPECT_EQ(clock.clockStep, 10.0 / 60);
    EXPECT_EQ(clock.userClockStep, 10.0 / 60);
    EXPECT_TRUE(Button("beginSearchButton")->isEnabled());
    // The next press starts afresh rather than asking to continue.
    messages->answers = {MessageBoxes::Answer::No};
  }
}

}  // namespace
}  // namespace bq::test
