/*
 * Tests the time lapse settings, whose six text boxes give the clock cycle in milliseconds and a
 * step in years, days, hours, minutes and seconds. accept parses and checks every box, then writes
 * the cycle, the stored fields and the step in hours into the shared clock settings and passes the
 * cycle to setClockInterval. acceptAndRecord does the same and then either keeps and saves the
 * values or, while a script is being recorded, appends a script block instead. SetUp replaces each
 * service with a recorder and the message collector gathers refusal boxes, so tests check both the
 * state and the calls made.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <string>
#include <vector>

#include "common/clock_step.h"
#include "common/program_state.h"
#include "dialogs/time_lapse_controller.h"
#include "dialogs/time_lapse_dialog.h"
#include "support/collecting_message_boxes.h"
#include "support/qt_application.h"

namespace bq {
namespace {

using Box = TimeLapseController::Box;
// Step hours are sums of doubles such as 30/3600, so they are compared within this margin rather
// than exactly.
constexpr double kHoursTolerance = 1e-12;

class TimeLapseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from default program state, in which the clock cycle is 1000 and the step
    // one hour.
    programState() = ProgramState{};
    services_.setClockInterval = [this](int ms) { intervals_.push_back(ms); };
    services_.saveOrient = [this] { ++orientWrites_; };
    services_.keepRecordedTimeLapse = [this] { ++recordedCopies_; };
    services_.applyToolbarStates = [this] { ++toolbarApplied_; };
  }
  // The boxes as typed: clock cycle, years, days, hours, minutes, seconds.
  void type(TimeLapseController& c, const std::vector<std::string>& texts) {
    // Box(b) relies on the box enumerators running 0 to kBoxCount - 1 in the order the texts are
    // listed; texts needs at least kBoxCount entries.
    for (int b = 0; b < TimeLapseController::kBoxCount; ++b) c.text(Box(b)) = texts[b];
  }
  std::vector<std::string> scriptTail(int count) const {
    const auto& s = programState().script;
    // Returns the last count script lines; count must not exceed numScriptLines.
    return {s.scriptLines.begin() + (s.numScriptLines - count),
            s.scriptLines.begin() + s.numScriptLines};
  }

  DialogServices services_;
  std::vector<int> intervals_;
  int orientWrites_ = 0, recordedCopies_ = 0, toolbarApplied_ = 0;
  test::ScopedMessageCollector messages_;
};

TEST_F(TimeLapseTest, LoadShowsTheStartValuesAndAcceptGivesOneHour) {
  TimeLapseController c(services_);
  c.load();
  const std::vector<std::string> shown{c.text(TimeLapseController::kInterval),
                                       c.text(TimeLapseController::kYears),
                                       c.text(TimeLapseController::kDays),
                                       c.text(TimeLapseController::kHours),
                                       c.text(TimeLapseController::kMinutes),
                                       c.text(TimeLapseController::kSeconds)};
  EXPECT_EQ(shown, (std::vector<std::string>{"1000", "0", "0", "1", "0", "0"}));
  // Zeroed so the expected 1.0 can come only from accept recomputing the step.
  programState().clock.clockStep = 0;
  ASSERT_TRUE(c.accept());
  EXPECT_EQ(programState().clock.clockStep, 1.0);
  EXPECT_EQ(programState().clock.userClockStep, 1.0);
  EXPECT_EQ(intervals_, std::vector<int>{1000});
}

struct StepCase {
  int years, days, hours, minutes, seconds;
  double stepHours;
};

// The step formula the clock, this dialog and the searches share.
TEST(ClockStep, HoursFromTheFields) {
  // Worked sums: a year counts 8760 hours and a day 24, so 3 years, 270 days and 7 hours give
  // 26280 + 6480 + 7 = 32767; 30 minutes and 36 seconds then add 0.5 + 0.01.
  const StepCase cases[] = {
      {0, 0, 1, 0, 0, 1.0},
      {0, 0, 0, 0, 30, 30.0 / 3600},
      {1, 0, 0, 0, 0, 8760},
      {0, 1, 12, 0, 0, 36},
      {3, 270, 7, 0, 0, 32767},           // the most the 16-bit sum could hold
      {3, 270, 7, 30, 36, 32767.51},      // minutes and seconds add their fractions on top
      {4, 0, 0, 0, 0, 35040},             // past 16 bits: 4 years step the right way
      {1000, 30, 24, 60, 60, 8760000 + 720 + 24 + 1 + 1.0 / 60},
  };
  for (const StepCase& k : cases) {
    // The stored order puts days, hours, minutes, seconds and years in slots 1 to 5, with slot 0
    // zero here, unlike the typed order.
    const std::array<std::int16_t, 6> fields{0, std::int16_t(k.days), std::int16_t(k.hours),
                                             std::int16_t(k.minutes), std::int16_t(k.seconds),
                                             std::int16_t(k.years)};
    EXPECT_NEAR(ClockStepHours(fields), k.stepHours, kHoursTolerance)
        << k.years << " y " << k.days << " d " << k.hours << " h " << k.minutes << " min "
        << k.seconds << " s";
  }
}

TEST_F(TimeLapseTest, AcceptPutsTypedValuesInForce) {
  TimeLapseController c(services_);
  type(c, {"60000", "1000", " 30", "2.5", "0", "30"});  // 2.5 hours round to 2 (half to even)
  // 1000 years give 8760000 hours, 30 days 720, the rounded hours 2 and 30 seconds 30/3600; the
  // leading space in the days box is accepted.
  ASSERT_TRUE(c.accept());
  const ClockSettings& clock = programState().clock;
  // 60000 is the largest cycle accepted; 60001 is refused in the next test.
  EXPECT_EQ(clock.clockInterval, 60000);
  EXPECT_EQ(clock.timeLapseFields, (std::array<std::int16_t, 6>{0, 30, 2, 0, 30, 1000}));
  EXPECT_NEAR(clock.clockStep, 8760000 + 720 + 2 + 30.0 / 3600, kHoursTolerance);
  EXPECT_EQ(clock.userClockStep, clock.clockStep);
  EXPECT_EQ(intervals_, std::vector<int>{60000});
  EXPECT_TRUE(messages_->texts.empty());
  // A plain accept saves nothing.
  EXPECT_EQ(orientWrites_, 0);
}

TEST_F(TimeLapseTest, RefusesWhatTheFieldsCannotHold) {
  // Each case breaks one box, by range, by not being a number or by rounding past the 16-bit
  // limit, and names the word the first message must contain.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"0", "0", "0", "1", "0", "0"}, "clock cycle"},
      {{"60001", "0", "0", "1", "0", "0"}, "clock cycle"},
      {{"fast", "0", "0", "1", "0", "0"}, "clock cycle"},
      {{"1000", "32768", "0", "1", "0", "0"}, "years"},
      {{"1000", "0", "40000", "1", "0", "0"}, "days"},
      {{"1000", "0", "0", "-1", "0", "0"}, "hours"},
      {{"1000", "0", "0", "1", "", "0"}, "minutes"},
      {{"1000", "0", "0", "1", "0", "32767.6"}, "seconds"},  // rounds to 32768
  };
  for (const auto& [boxes, word] : cases) {
    // Fresh state per case, so the checks below show that a refused accept left the cycle and
    // fields at their defaults.
    programState() = ProgramState{};
    messages_->texts.clear();
    TimeLapseController c(services_);
    type(c, boxes);
    EXPECT_FALSE(c.accept());
    EXPECT_FALSE(c.acceptAndRecord());
    // One message from accept and one from acceptAndRecord; both refuse before changing anything.
    ASSERT_EQ(messages_->texts.size(), 2u) << word;
    EXPECT_NE(messages_->texts[0].find(word), std::string::npos) << messages_->texts[0];
    EXPECT_EQ(programState().clock.clockInterval, 1000);
    EXPECT_EQ(programState().clock.timeLapseFields, (ClockSettings{}.timeLapseFields));
  }
  // No case reached setClockInterval, a save or a copy of the recorded values.
  EXPECT_TRUE(intervals_.empty());
  EXPECT_EQ(orientWrites_ + recordedCopies_, 0);
}

TEST_F(TimeLapseTest, AcceptAndRecordStoresTheStartValues) {
  TimeLapseController c(services_);
  type(c, {"500", "0", "0", "0", "30", "0"});
  ASSERT_TRUE(c.acceptAndRecord());
  // Outside script recording, accept and record keeps a copy of the values and saves the
  // orientation once, writing no script lines.
  EXPECT_EQ(recordedCopies_, 1);
  EXPECT_EQ(orientWrites_, 1);
  EXPECT_EQ(programState().script.numScriptLines, 0);
  EXPECT_EQ(intervals_, std::vector<int>{500});
}

TEST_F(TimeLapseTest, WhileRecordingBothButtonsAppendTheSameBlockOnly) {
  // -1 is the program's true flag: a script is being recorded.
  programState().script.recordingScript = -1;
  // The block is a header line followed by the five step values in typed order, years first, each
  // after a space.
  const std::vector<std::string> block{"[TimeLapse]", " 1", " 2", " 3", " 4", " 5"};
  TimeLapseController c(services_);
  type(c, {"1000", "1", "2", "3", "4", "5"});
  ASSERT_TRUE(c.accept());
  EXPECT_EQ(scriptTail(6), block);
  ASSERT_TRUE(c.acceptAndRecord());
  // The second button appends the same six lines again, giving 12, and saves nothing while
  // recording.
  EXPECT_EQ(programState().script.numScriptLines, 12);
  EXPECT_EQ(scriptTail(6), block);
  EXPECT_EQ(orientWrites_ + recordedCopies_, 0);
}

TEST_F(TimeLapseTest, TheCloseBoxChangesNothingAndReleasesTheButton) {
  test::EnsureQtApplication();
  // The time lapse button's pressed state, which closing must release.
  programState().toolbarStates[6] = 1;
  {
    TimeLapseDialog dialog(services_);
    dialog.show();
    dialog.box(TimeLapseController::kInterval)->setText("5");
    dialog.box(TimeLapseController::kHours)->setText("7");
    // Closing by the close box discards the typed 5 and 7.
    dialog.close();
  }
  EXPECT_EQ(programState().clock.clockInterval, 1000);
  EXPECT_EQ(programState().clock.clockStep, 1.0);
  EXPECT_TRUE(intervals_.empty());
  EXPECT_EQ(programState().toolbarStates[6], 0);
  EXPECT_EQ(toolbarApplied_, 1);

  programState().windows.appClosing = -1;
  TimeLapseController(services_).close();
  EXPECT_EQ(toolbarApplied_, 1);  // the closing program applies no toolbar states
}

TEST_F(TimeLapseTest, TheWindowsArrowsAndAccept) {
  test::EnsureQtApplication();
  TimeLapseDialog dialog(services_);
  dialog.show();
  QLineEdit* minutes = dialog.box(TimeLapseController::kMinutes);
  // The minutes box's arrow pair; the first button steps up and the second down, as the results
  // show.
  const auto arrows = dialog.findChild<QWidget*>("UpDown4")->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  minutes->setText("59");
  arrows[0]->click();
  arrows[0]->click();  // stops at the arrows' 60
  EXPECT_EQ(minutes->text(), "60");
  minutes->setText("0");
  arrows[1]->click();  // and at 0
  EXPECT_EQ(minutes->text(), "0");
  dialog.box(TimeLapseController::kHours)->setText("0");
  dialog.box(TimeLapseController::kSeconds)->setText("30");
  // Accepting hides the window; with hours 0 and minutes left at 0 the step is 30 seconds.
  dialog.acceptButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_NEAR(programState().clock.clockStep, 30.0 / 3600, kHoursTolerance);
}

}  // namespace
}  // namespace bq
