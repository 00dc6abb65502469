/*
 * Tests the add-time controller and its dialog. The controller turns eight entries into a
 * TimeAmount: six number texts (years, tekufos, days, hours, minutes, seconds) and the year kinds
 * for years and tekufos. It then moves the displayed instant forward or back. An invalid entry or
 * an overflow is reported through the fixture's messages and yields a zero amount. With the
 * time/date window loaded, a change also runs ephemerals and records script blocks; otherwise the
 * instant is only stored. The last tests drive AddTimeWindow's widgets by object name.
 */
#include "dialogs/add_time_controller.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/add_time_dialog.h"
#include "time_date_fixture.h"

namespace bq {
namespace {

// The amount expected, field by field, so a failure shows which field differs.
struct Expected {
  std::int32_t days, hours, minutes, seconds;
};

// Each field is compared separately, each failure labelled with what.
void ExpectAmount(const TimeAmount& a, const Expected& e, const std::string& what) {
  EXPECT_EQ(a.days, e.days) << what;
  EXPECT_EQ(a.hours, e.hours) << what;
  EXPECT_EQ(a.minutes, e.minutes) << what;
  EXPECT_EQ(a.seconds, e.seconds) << what;
}

// addTime is bound to the fixture's controller, which the base class has already built.
class AddTimeTest : public test::TimeDateFixture {
 protected:
  AddTimeController addTime{controller};
};

// The kind decides what a year or tekufa adds, and without a kind years and tekufos add nothing.
// Four Shemuel tekufos equal one Shemuel year. The carries case traces as follows: 3661 s is 1 h 1
// m 1 s; 61 + 1 minutes is 1 h 2 m; 12 + 25 + 1 + 1 = 39 hours is 1 d 15 h; and the half day's
// whole part is 0, plus 1, giving 1 day. Fractions of a second drop.
TEST_F(AddTimeTest, YearsAndTekufosOfEachKind) {
  struct Case {
    std::string what;
    AddTimeEntries entries;
    Expected amount;
  } cases[] = {
      {"one Shemuel year", {"1", "0", "0", "0", "0", "0", YearKind::Shemuel, YearKind::None},
       {365, 6, 0, 0}},
      {"one sidereal year", {"1", "0", "0", "0", "0", "0", YearKind::Sidereal, YearKind::None},
       {365, 6, 9, 9}},
      {"one tropical year (45.18 s dropped to 45)",
       {"1", "0", "0", "0", "0", "0", YearKind::Tropical, YearKind::None},
       {365, 5, 48, 45}},
      {"four Shemuel tekufos", {"0", "4", "0", "0", "0", "0", YearKind::None, YearKind::Shemuel},
       {365, 6, 0, 0}},
      {"two Rav Ada tekufos", {"0", "2", "0", "0", "0", "0", YearKind::None, YearKind::RavAda},
       {182, 14, 57, 42}},
      {"years without a kind", {"7", "3", "0", "0", "0", "0", YearKind::None, YearKind::None},
       {0, 0, 0, 0}},
      {"1.5 days", {"0", "0", "1.5", "0", "0", "0", YearKind::None, YearKind::None},
       {1, 12, 0, 0}},
      {"carries of hours, minutes, seconds",
       {"0", "0", " .5 ", "25", "61", "3661", YearKind::None, YearKind::None},
       {1, 15, 2, 1}},
      {"half a second", {"0", "0", "0", "0", "0", "0.5", YearKind::None, YearKind::None},
       {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    addTime.entries = c.entries;
    ExpectAmount(addTime.addsubtracttimes(), c.amount, c.what);
  }
  // No valid case may raise a message.
  EXPECT_TRUE(messages->texts.empty());
}

// Later entries may also be invalid, as "x" for tekufos in the first case, but only the first
// invalid entry is named.
TEST_F(AddTimeTest, TheFirstInvalidEntryIsNamedAndTheAmountIsZero) {
  struct Case {
    AddTimeEntries entries;
    std::string message;
  } cases[] = {
      {{"-1", "x", "0", "0", "0", "0", YearKind::Shemuel, YearKind::None},
       "Number of years must be a non-negative number"},
      {{"0", "two", "x", "0", "0", "0", YearKind::None, YearKind::None},
       "Number of tekufos must be a non-negative number"},
      {{"0", "0", "", "0", "0", "0", YearKind::None, YearKind::None},
       "Number of days must be a non-negative number"},
      {{"0", "0", "1", "1,5", "0", "0", YearKind::None, YearKind::None},
       "Number of hours must be a non-negative number"},
      {{"0", "0", "1", "1", "5 min", "0", YearKind::None, YearKind::None},
       "Number of minutes must be a non-negative number"},
      {{"0", "0", "1", "1", "1", "-0.5", YearKind::None, YearKind::None},
       "Number of seconds must be a non-negative number"},
  };
  for (const Case& c : cases) {
    // Messages are cleared so each case's single message is checked alone.
    messages->texts.clear();
    addTime.entries = c.entries;
    ExpectAmount(addTime.addsubtracttimes(), {0, 0, 0, 0}, c.message);
    EXPECT_EQ(messages->texts, std::vector<std::string>{c.message});
  }
}

// "1e10" reads as a number, but the day count cannot hold it, so an overflow message is reported
// and the amount is zero.
TEST_F(AddTimeTest, AnAmountBeyondTheDayCountIsReported) {
  addTime.entries.days = "1e10";
  ExpectAmount(addTime.addsubtracttimes(), {0, 0, 0, 0}, "1e10 days");
  EXPECT_EQ(messages->texts, std::vector<std::string>{
                                 "Error 6 (Overflow) in procedure addsubtracttimes of Form "
                                 "brellAddTimefm"});
}

// Results cross a year end, a leap day and a month end. Back 1 d 6 h from 03/01/2001 03:00 reaches
// 02/27/2001 21:00, since 2001 has no 29 February. With the window not loaded, the hour is written
// in one digit, as in "0:15:00".
TEST_F(AddTimeTest, MovesTheInstantWithTheCalendarsCarries) {
  struct Case {
    std::string what;
    bool add;
    std::string date, time;
    AddTimeEntries entries;
    std::string expectedDate, expectedTime;
  } cases[] = {
      {"30 minutes across a year end", true, "12/31/2000", "23:45:00",
       {"0", "0", "0", "0", "30", "0", YearKind::None, YearKind::None}, "01/01/2001", "0:15:00"},
      {"1 second before 03/01/2000", false, "03/01/2000", "00:00:00",
       {"0", "0", "0", "0", "0", "1", YearKind::None, YearKind::None}, "02/29/2000", "23:59:59"},
      {"half a second moves nothing", true, "03/01/2000", "07:08:09",
       {"0", "0", "0", "0", "0", ".5", YearKind::None, YearKind::None}, "03/01/2000", "7:08:09"},
      {"a Shemuel year from a one-digit hour", true, "01/01/2001", "5:07:09",
       {"1", "0", "0", "0", "0", "0", YearKind::Shemuel, YearKind::None}, "01/01/2002",
       "11:07:09"},
      {"back a day and a quarter over a month", false, "03/01/2001", "03:00:00",
       {"0", "0", "1.25", "0", "0", "0", YearKind::None, YearKind::None}, "02/27/2001",
       "21:00:00"},
  };
  for (const Case& c : cases) {
    programState().instant.displayedDate = c.date;
    programState().instant.displayedTime = c.time;
    addTime.entries = c.entries;
    if (c.add)
      addTime.addTime();
    else
      addTime.subtractTime();
    EXPECT_EQ(displayedDate(), c.expectedDate) << c.what;
    EXPECT_EQ(displayedTime(), c.expectedTime) << c.what;
  }
  // Nothing is loaded or recalculated when the window is not loaded.
  EXPECT_FALSE(controller.loaded()) << "the instant is only stored";
  EXPECT_EQ(ephemeralsRuns, 0);
  EXPECT_TRUE(messages->texts.empty());
}

// With the window loaded, the hour keeps two digits and ephemerals run once. While recording, the
// same [DateTime] block is written twice.
TEST_F(AddTimeTest, WithTheTimeDateWindowLoadedAcceptTakesTheInstantAndTheScriptGetsTwoBlocks) {
  controller.load(TimeDateController::LoadMode::Shown);
  programState().instant.displayedDate = "12/31/2000";
  programState().instant.displayedTime = "23:45:00";
  programState().script.recordingScript = -1;
  addTime.entries.minutes = "30";
  addTime.addTime();
  EXPECT_EQ(displayedDate(), "01/01/2001");
  EXPECT_EQ(displayedTime(), "00:15:00");
  EXPECT_EQ(ephemeralsRuns, 1);
  const std::vector<std::string> block = {"[DateTime]", "01/01/2001", "00:15:00", "0"};
  std::vector<std::string> twice = block;
  twice.insert(twice.end(), block.begin(), block.end());
  EXPECT_EQ(script(), twice);
}

// Two hours past 12/31/9999 23:00 fall beyond year 9999, so the instant keeps its old value and an
// overflow is reported.
TEST_F(AddTimeTest, AResultBeyondYear9999LeavesTheInstantWhole) {
  programState().instant.displayedDate = "12/31/9999";
  programState().instant.displayedTime = "23:00:00";
  addTime.entries.hours = "2";
  addTime.addTime();
  EXPECT_EQ(displayedDate(), "12/31/9999");
  EXPECT_EQ(displayedTime(), "23:00:00");
  EXPECT_EQ(messages->texts, std::vector<std::string>{
                                 "Error 6 (Overflow) in procedure cmdAdd_Click of Form "
                                 "brellAddTimefm"});
}

// During playback, adding closes both the dialog and the time/date window. QPointer turns null
// only once deferred deletions are processed.
TEST_F(AddTimeTest, DuringPlaybackBothWindowsClose) {
  controller.load(TimeDateController::LoadMode::Shown);
  programState().script.playingScript = -1;
  AddTimeWindow* dialog = AddTimeWindow::Open(controller, nullptr);
  QPointer<AddTimeWindow> alive(dialog);
  dialog->findChild<QLineEdit*>("txtDays")->setText("1");
  dialog->findChild<QPushButton*>("cmdAdd")->click();
  // The fixture's instant, 05/14/2008 12:00:00, plus one day.
  EXPECT_EQ(displayedDate(), "05/15/2008");
  EXPECT_FALSE(controller.loaded());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

TEST_F(AddTimeTest, TheDialogReadsItsEntriesAndOptions) {
  AddTimeWindow* dialog = AddTimeWindow::Open(controller, nullptr);
  // A second Open while the dialog is open returns the same window.
  EXPECT_EQ(AddTimeWindow::Open(controller, nullptr), dialog) << "one dialog at a time";
  dialog->findChild<QLineEdit*>("txtTekufos")->setText("2");
  dialog->findChild<QRadioButton*>("optTekufosRavAda")->click();
  dialog->findChild<QPushButton*>("cmdSubtract")->click();
  // 05/14/2008 12:00:00 less 182 d 14 h 57 m 42 s.
  EXPECT_EQ(displayedDate(), "11/13/2007");
  EXPECT_EQ(displayedTime(), "21:02:18");
  // Any deletion posted by close happens before the test ends.
  dialog->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace bq
