// The clock tick without the main window: the time step with its calendar carry, the
// year-range question, the script and recording branches and failing ticks.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <random>

#include "common/clock_step.h"
#include "common/program_state.h"
#include "fake_script_clock_link.h"
#include "shell/program_clock.h"
#include "shell/shell_hooks.h"
#include "support/collecting_message_boxes.h"
#include "support/qt_application.h"

namespace bq::test {
namespace {

using Fields = std::array<std::int16_t, 6>;  // index 1 days, 2 hours, 3 minutes, 4 seconds, 5 years

// Fills the fields in the layout that Fields describes, with index 0 left zero. Each value is
// narrowed to 16 bits, so callers keep to small counts such as 1000 years.
Fields StepFields(int days, int hours, int minutes, int seconds, int years = 0) {
  return {0, std::int16_t(days), std::int16_t(hours), std::int16_t(minutes),
          std::int16_t(seconds), std::int16_t(years)};
}

// The step's length in whole seconds, a year counted as 365 days.
qint64 StepSeconds(const Fields& f) {
  // The multiplication is done in 64 bits because 1000 years are 365000 × 86400 seconds, which is
  // more than 32 bits hold. For example, StepFields(30, 24, 60, 60) gives (30 × 24 + 24) × 3600 +
  // 3600 + 60 = 2682060 seconds, which is 31 days, 1 h and 1 min.
  return ((qint64(f[5]) * 365 + f[1]) * 24 + f[2]) * 3600 + qint64(f[3]) * 60 + f[4];
}

// The program's texts of an instant taken from an independent calendar.
std::string DateOf(const QDate& d) {
  // The month and day are padded to two digits and the year is printed as a plain number. This
  // matches the program's date text for four-digit years.
  return QString::asprintf("%02d/%02d/%d", d.month(), d.day(), d.year()).toStdString();
}
std::string TimeOf(const QTime& t) { return t.toString("HH:mm:ss").toStdString(); }

// Every test starts from a fresh global ProgramState and ShellHooks. The ephemerals hook counts
// each recompute-and-show, so tests can check that a tick redrew exactly once or not at all.
class ClockTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureQtApplication();
    // The program state and hooks are shared globals, so anything left by an earlier test would
    // leak into this one without this reset.
    programState() = ProgramState{};
    shellHooks() = ShellHooks{};
    shellHooks().ephemerals = [this] { ++redraws; };
  }
  // The hooks are cleared here so the lambda capturing `this` never outlives the fixture.
  void TearDown() override { shellHooks() = ShellHooks{}; }

  void Show(const std::string& date, const std::string& time) {
    programState().instant.displayedDate = date;
    programState().instant.displayedTime = time;
  }
  // The working step and the user's step are both set to the fields' length in hours. The
  // direction is +1 for forwards and -1 for backwards.
  void SetStep(const Fields& fields, std::int16_t direction) {
    ClockSettings& clock = programState().clock;
    clock.timeLapseFields = fields;
    clock.clockStep = clock.userClockStep = ClockStepHours(fields);
    clock.clockDirection = direction;
  }
  std::string Date() const { return programState().instant.displayedDate; }
  std::string Time() const { return programState().instant.displayedTime; }

  // This collects the texts of message boxes and hands out the queued answers in order.
  ScopedMessageCollector messages;
  ProgramClock clock;
  int redraws = 0;
};

// A fresh clock's timer stands idle and repeats at 1000 ms until a run or an interval changes it.
TEST_F(ClockTickTest, TimerOneStartsOffRepeatingAtOneSecond) {
  EXPECT_FALSE(clock.timer().isActive());
  EXPECT_FALSE(clock.timer().isSingleShot());
  EXPECT_EQ(clock.timer().interval(), 1000);
}

// The examples of the clock's carry rules, and steps of many years, which must not
// overflow: a year counts 365 days, so 1000 years are 365000 days.
TEST_F(ClockTickTest, OneStepCarriesIntoDaysMonthsAndYears) {
  // The 1000-year cases take their expected dates from Qt's calendar, counting 365000 days from
  // here.
  const QDate y2000(2000, 1, 1);
  struct Case {
    const char* name;
    std::string date, time;
    Fields step;
    std::int16_t direction;
    std::string wantDate, wantTime;
    std::int16_t wantYear, wantYearDays;
  };
  const Case cases[] = {
      {"an hour into a new year", "12/31/2000", "23:00:00", StepFields(0, 1, 0, 0), 1,
       "01/01/2001", "00:00:00", 2001, 365},
      {"an hour back out of a year", "01/01/2001", "00:30:00", StepFields(0, 1, 0, 0), -1,
       "12/31/2000", "23:30:00", 2000, 366},
      {"a day back to a leap day", "03/01/2000", "00:00:00", StepFields(1, 0, 0, 0), -1,
       "02/29/2000", "00:00:00", 2000, 366},
      {"a day back in a century year", "03/01/1900", "00:00:00", StepFields(0, 24, 0, 0), -1,
       "02/28/1900", "00:00:00", 1900, 365},
      {"a second to the hour", "06/15/2010", "08:59:59", StepFields(0, 0, 0, 1), 1,
       "06/15/2010", "09:00:00", 2010, 365},
      {"a second to the next day", "06/15/2010", "23:59:59", StepFields(0, 0, 0, 1), 1,
       "06/16/2010", "00:00:00", 2010, 365},
      {"a second to the next year", "12/31/2099", "23:59:59", StepFields(0, 0, 0, 1), 1,
       "01/01/2100", "00:00:00", 2100, 365},
      {"a second back to the day before", "03/01/2024", "00:00:00", StepFields(0, 0, 0, 1), -1,
       "02/29/2024", "23:59:59", 2024, 366},
      {"a 365-day year from a leap day", "02/29/2000", "12:00:00", StepFields(0, 0, 0, 0, 1), 1,
       "02/28/2001", "12:00:00", 2001, 365},
      {"half an hour back over midnight", "07/04/2001", "00:00:00", StepFields(0, 0, 30, 0), -1,
       "07/03/2001", "23:30:00", 2001, 365},
      {"the longest fields", "01/31/2001", "23:00:00", StepFields(30, 24, 60, 60), 1,
       "03/04/2001", "00:01:00", 2001, 365},
      {"1000 years forwards", "01/01/2000", "12:00:00", StepFields(0, 0, 0, 0, 1000), 1,
       DateOf(y2000.addDays(365000)), "12:00:00", std::int16_t(y2000.addDays(365000).year()),
       std::int16_t(y2000.addDays(365000).daysInYear())},
      {"1000 years backwards", "01/01/2000", "12:00:00", StepFields(0, 0, 0, 0, 1000), -1,
       DateOf(y2000.addDays(-365000)), "12:00:00", std::int16_t(y2000.addDays(-365000).year()),
       std::int16_t(y2000.addDays(-365000).daysInYear())},
      {"4 years and a second", "02/29/2004", "23:59:59", StepFields(0, 0, 0, 1, 4), 1,
       DateOf(QDate(2004, 3, 1).addDays(4 * 365)), "00:00:00", 2008, 366},
  };
  // ignoreYearLimits is reset for each case because a Cancel to the year question leaves it at -1.
  // That would silence the question in the cases that follow.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    programState().clock.ignoreYearLimits = 0;
    // The 1000-year cases pass the 1601 to 2240 range, and Cancel lets the step go on.
    messages->answers = {MessageBoxes::Answer::Cancel};  // years beyond the range go on
    Show(c.date, c.time);
    SetStep(c.step, c.direction);
    const int before = redraws;
    clock.tick();
    EXPECT_EQ(Date(), c.wantDate);
    EXPECT_EQ(Time(), c.wantTime);
    EXPECT_EQ(programState().instant.displayedYear, c.wantYear);
    EXPECT_EQ(programState().instant.displayedYearDays, c.wantYearDays);
    // Each tick redraws once, and only once.
    EXPECT_EQ(redraws, before + 1);
  }
}

// 30,000 ticks with assorted steps in both directions, every instant checked against a
// count of seconds on Qt's own calendar. Steps of one second, one minute and odd fractions of
// an hour would stick or drift without the clock text's small biases.
TEST_F(ClockTickTest, ThirtyThousandStepsAgreeWithAnIndependentCalendar) {
  const Fields steps[] = {
      StepFields(0, 0, 0, 1),  StepFields(0, 0, 1, 0),   StepFields(0, 1, 0, 0),
      StepFields(0, 0, 17, 23), StepFields(1, 0, 0, 0),  StepFields(0, 23, 59, 59),
      StepFields(30, 24, 60, 60), StepFields(0, 5, 30, 0), StepFields(0, 0, 0, 59),
      StepFields(0, 0, 59, 1), StepFields(7, 3, 0, 7),   StepFields(0, 0, 0, 0, 1),
      StepFields(0, 0, 0, 0, 4), StepFields(0, 12, 0, 0), StepFields(0, 0, 10, 0),
      StepFields(0, 0, 0, 7, 0)};
  // The fixed seed makes the walk the same on every run, so a reported failing tick can be
  // reproduced.
  std::mt19937 random(20240917);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(steps) - 1);
  std::bernoulli_distribution forwards(0.5);
  QDateTime expected(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC);
  Show("12/31/1999", "23:59:59");
  constexpr int kTicks = 30000;
  for (int tick = 1; tick <= kTicks; ++tick) {
    const Fields& step = steps[pick(random)];
    // Stay inside the permitted years, so that no question interrupts the walk.
    const int year = expected.date().year();
    // Near the range's ends the direction is forced back inward. The largest step is 4 years, so
    // from 2200 a tick reaches at most 2204, and from 1650 at least 1646, both inside 1601 to
    // 2240.
    const std::int16_t direction =
        year > 2200 ? -1 : year < 1650 ? 1 : (forwards(random) ? 1 : -1);
    SetStep(step, direction);
    clock.tick();
    // The expected instant is kept in UTC, so no daylight shift enters Qt's count.
    expected = expected.addSecs(direction * StepSeconds(step));
    const DisplayedInstant& shown = programState().instant;
    if (shown.displayedDate != DateOf(expected.date()) ||
        shown.displayedTime != TimeOf(expected.time()) ||
        shown.displayedYear != expected.date().year() ||
        shown.displayedYearDays != expected.date().daysInYear()) {
      ADD_FAILURE() << "tick " << tick << ": shown " << shown.displayedDate << " "
                    << shown.displayedTime << " (" << shown.displayedYear << ", "
                    << shown.displayedYearDays << "), expected "
                    << expected.toString("MM/dd/yyyy HH:mm:ss").toStdString();
      // The walk stops at the first mismatch, since every later tick would differ as well.
      return;
    }
  }
  // There is one redraw per tick and no question across all 30,000 ticks.
  EXPECT_EQ(redraws, kTicks);
  EXPECT_TRUE(messages->texts.empty());
}

const char* const kYearQuestion =
    "You will pass the permissible range of years (1601-2240) by the next time step!\r\n\r\n"
    "Do you wish to reverse the time lapse?\r\n\r\n"
    "Answer:  Yes -- to reverse\r\n"
    "                No -  to stop\r\n"
    "                Cancel - to ignore this warning";

// Cancel at 12/31/2240 23:00 moves to 01/01/2241 and sets ignoreYearLimits to -1. The next tick
// moves to 01:00 with no second question.
TEST_F(ClockTickTest, CancelSilencesTheQuestionAbove2240OnlyAndTheInstantStays) {
  Show("12/31/2240", "23:00:00");
  SetStep(StepFields(0, 1, 0, 0), 1);
  messages->answers = {MessageBoxes::Answer::Cancel};
  clock.tick();
  ASSERT_EQ(messages->texts, std::vector<std::string>{kYearQuestion});
  EXPECT_EQ(Date(), "01/01/2241");
  EXPECT_EQ(programState().clock.ignoreYearLimits, -1);
  EXPECT_EQ(redraws, 1);
  clock.tick();
  EXPECT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(Time(), "01:00:00");

  // Below 1601 the question comes at every tick, Cancel or not.
  Show("01/01/1601", "00:30:00");
  // The direction is backwards: 01/01/1601 00:30 minus 1 h is 31 December 1600 at 23:30, and a
  // second tick reaches 22:30. Each of these ticks asks again, making three texts in all.
  SetStep(StepFields(0, 1, 0, 0), -1);
  messages->answers = {MessageBoxes::Answer::Cancel, MessageBoxes::Answer::Cancel};
  clock.tick();
  clock.tick();
  EXPECT_EQ(messages->texts.size(), 3u);
  EXPECT_EQ(Date(), "12/31/1600");
  EXPECT_EQ(Time(), "22:30:00");
  EXPECT_EQ(programState().instant.displayedYear, 1600);
}

// Ticks that come while the question waits for its answer do nothing.
TEST_F(ClockTickTest, NoQuestionIsStackedOnAnOpenOne) {
  // The two ticks made while the question is open must do nothing. So the instant moves only one
  // step, from 23:00 to 00:00, rather than three steps.
  struct TickingBoxes : CollectingMessageBoxes {
    ProgramClock* clock = nullptr;
    Answer ask(const std::string& text, const std::string& title, Buttons buttons, Icon icon,
               std::optional<Answer> defaultButton) override {
      clock->tick();
      clock->tick();
      return CollectingMessageBoxes::ask(text, title, buttons, icon, defaultButton);
    }
  };
  auto boxes = std::make_shared<TickingBoxes>();
  boxes->clock = &clock;
  boxes->answers = {MessageBoxes::Answer::Cancel};
  // The previous boxes are restored before any checks, so later code goes back to the fixture's
  // collector.
  const auto previous = setMessageBoxes(boxes);
  Show("12/31/2240", "23:00:00");
  SetStep(StepFields(0, 1, 0, 0), 1);
  clock.tick();
  setMessageBoxes(previous);
  EXPECT_EQ(boxes->texts.size(), 1u);
  EXPECT_EQ(Date(), "01/01/2241");
  EXPECT_EQ(Time(), "00:00:00");
  EXPECT_EQ(redraws, 1);
}

// Yes turns the clock backwards, sets toolbar state 7 and keeps the timer running. The step that
// crossed 2240 is still shown.
TEST_F(ClockTickTest, YesReversesAndNoStopsWithTheInstantOutsideShown) {
  Show("12/31/2240", "23:00:00");
  SetStep(StepFields(0, 1, 0, 0), 1);
  messages->answers = {MessageBoxes::Answer::Yes};
  clock.tick();
  EXPECT_EQ(programState().clock.clockDirection, -1);
  EXPECT_EQ(programState().toolbarStates[7], 1);
  EXPECT_TRUE(clock.timer().isActive());
  EXPECT_EQ(Date(), "01/01/2241");

  messages->answers = {MessageBoxes::Answer::No};
  Show("01/01/1601", "00:00:00");
  // With the half-hour step applied backwards, 01/01/1601 00:00 becomes 12/31/1600 23:30. After No
  // stops the clock, clockStep goes back to the user's 1 h.
  programState().clock.clockStep = 0.5;  // as a search sets it
  clock.tick();
  EXPECT_FALSE(clock.timer().isActive());
  EXPECT_EQ(programState().toolbarStates[7], 0);
  EXPECT_EQ(programState().clock.clockStep, 1.0);
  EXPECT_EQ(Date(), "12/31/1600");
  EXPECT_EQ(Time(), "23:30:00");
}

// While redrawBusy is -1 a tick returns at once. It neither moves the instant, nor redraws, nor
// records.
TEST_F(ClockTickTest, NothingHappensWhileTheRecomputeRuns) {
  Show("06/15/2010", "12:00:00");
  programState().clock.redrawBusy = -1;
  programState().script.recordingScript = -1;
  clock.tick();
  EXPECT_EQ(Time(), "12:00:00");
  EXPECT_EQ(redraws, 0);
  EXPECT_EQ(programState().script.numScriptLines, 0);
}

// Each recorded tick appends four lines: "[Timer]", the new date, the new time and the interval
// then in force. The interval is written with a leading space, so the second entry carries 250
// after setInterval.
TEST_F(ClockTickTest, WhileRecordingEachTickAppendsItsTimerEntry) {
  Show("06/15/2010", "12:00:00");
  programState().script.recordingScript = -1;
  clock.tick();
  ASSERT_TRUE(clock.setInterval(250));
  clock.tick();
  const ScriptState& script = programState().script;
  // Only the first numScriptLines entries are in use.
  const std::vector<std::string> lines(script.scriptLines.begin(),
                                       script.scriptLines.begin() + script.numScriptLines);
  EXPECT_EQ(lines, (std::vector<std::string>{"[Timer]", "06/15/2010", "13:00:00", " 1000",
                                             "[Timer]", "06/15/2010", "14:00:00", " 250"}));
}

// A played script moves the instant only by its "[Timer]" entries: not by the step, not by
// the computer's clock.
TEST_F(ClockTickTest, APlayedScriptTakesOnlyItsTimerEntries) {
  // With no entry from the player, a tick leaves the instant and the screen alone, even though
  // followClock is set.
  FakeScriptClockLink player;
  clock.setScriptLink(&player);
  programState().script.playingScript = -1;
  programState().clock.followClock = -1;
  Show("06/15/2010", "12:00:00");
  clock.tick();
  EXPECT_EQ(Time(), "12:00:00");
  EXPECT_EQ(redraws, 0);
  player.entries = {{"09/16/2023", "18:45:00"}};
  clock.tick();
  EXPECT_EQ(Date(), "09/16/2023");
  EXPECT_EQ(Time(), "18:45:00");
  EXPECT_EQ(redraws, 1);
}

// During a played script a failure is passed to the player once, and no message box is shown.
TEST_F(ClockTickTest, AFailedTickEndsAPlayedScriptThroughThePlayer) {
  FakeScriptClockLink player;
  clock.setScriptLink(&player);
  programState().script.playingScript = -1;
  player.entries = {{"not a date", "18:45:00"}};
  shellHooks().ephemerals = [] { throw ProgramError(kErrTypeMismatch, "Type mismatch"); };
  clock.tick();
  EXPECT_EQ(player.failures, 1);
  EXPECT_TRUE(messages->texts.empty());
}

// Without a script a failing tick is tried again at the next ticks; the third failure in a
// row stops the clock and is reported once.
TEST_F(ClockTickTest, AFailingStepIsTriedAgainAFewTimesThenTheClockStops) {
  // The default step moves the instant 1 h a tick. Three ticks give 15:00, so the two failing
  // ticks still moved the instant before the hook threw.
  Show("06/15/2010", "12:00:00");
  int failures = 0;
  shellHooks().ephemerals = [&] {
    if (++failures <= 2) throw ProgramError(kErrOverflow, "Overflow");
  };
  // The timer is started so that the stop on the third failure can be seen.
  clock.timer().start();
  clock.tick();
  clock.tick();
  clock.tick();  // succeeds: the count starts again
  EXPECT_TRUE(clock.timer().isActive());
  EXPECT_TRUE(messages->texts.empty());
  EXPECT_EQ(Time(), "15:00:00");

  shellHooks().ephemerals = [] { throw ProgramError(kErrOverflow, "Overflow"); };
  clock.tick();
  clock.tick();
  EXPECT_TRUE(clock.timer().isActive());
  // This is the third failure in a row. It stops the timer and reports the error once, naming the
  // timer procedure.
  clock.tick();
  EXPECT_FALSE(clock.timer().isActive());
  EXPECT_EQ(messages->texts, std::vector<std::string>{
                                 "Error 6 (Overflow) in procedure Timer1_Timer of Form "
                                 "BrellQuarnetfm"});
}

// The date texts hold the years 1 to 9999: a step beyond them fails and moves nothing.
TEST_F(ClockTickTest, AStepBeyondTheYearsTheDatesHoldMovesNothing) {
  // The year question is silenced here, so only the date texts' own limits stop the step. 9500 +
  // 1000 years passes 9999, and 500 − 1000 years falls below year 1.
  programState().clock.ignoreYearLimits = -1;
  Show("06/15/9500", "12:00:00");
  SetStep(StepFields(0, 0, 0, 0, 1000), 1);
  clock.tick();
  EXPECT_EQ(Date(), "06/15/9500");
  Show("06/15/0500", "12:00:00");
  SetStep(StepFields(0, 0, 0, 0, 1000), -1);
  clock.tick();
  EXPECT_EQ(Date(), "06/15/0500");
  EXPECT_EQ(redraws, 0);
}

// A refused interval shows the message each time and leaves the 1000 ms interval in place. The
// bounds 1 and 60000 themselves are accepted.
TEST_F(ClockTickTest, TheIntervalIsRefusedOutsideOneToSixtyThousandMilliseconds) {
  for (const std::int32_t refused : {0, -5, 60001}) {
    EXPECT_FALSE(clock.setInterval(refused)) << refused;
    EXPECT_EQ(clock.timer().interval(), 1000);
  }
  EXPECT_EQ(messages->texts,
            std::vector<std::string>(3, "The clock cycle must be a number of milliseconds from 1 "
                                        "to 60000."));
  for (const std::int32_t accepted : {1, 60000}) {
    EXPECT_TRUE(clock.setInterval(accepted));
    EXPECT_EQ(clock.timer().interval(), accepted);
  }
}

}  // namespace
}  // namespace bq::test
