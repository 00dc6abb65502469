/*
 * Tests the time and date window's controller through a fixture that supplies the program state, a
 * clock, a settings folder, a message collector and counters for ephemeris runs, recorded instants
 * and script lines. showInstant loads the window hidden when needed, fills the pickers and accepts
 * them; accepting checks the values, may ask the accuracy question, updates the displayed instant
 * and runs the ephemerides. A Shown load fills the Hebrew year choice and the moladim, year
 * information and rise-and-set lists. The go-to methods turn a selected line into an instant in
 * the first place's zone and accept it, and unload releases the toolbar button and empties the
 * lists.
 */
#include "dialogs/time_date_controller.h"

#include <QSignalSpy>
#include <QTest>

#include "dialogs/record_times.h"
#include "time_date_fixture.h"

namespace bq {
namespace {

using test::TimeDateFixture;
using Answer = MessageBoxes::Answer;

// The exact text of the accuracy question; the tests also check that it has the exclamation icon
// and that No is its default button.
const std::string kAccuracyQuestion =
    "The calculation method you have chosen maintains its accuracy only for 1950 - 2050!\n"
    "Continue?\n\n(Hint: change the calculation method within the \"Preferences\" menu)";

// The fixture starts with the displayed instant 05/14/2008 12:00:00 and the recorded instant
// 01/01/2020 08:00:00, which the tests below expect.
class TimeDateControllerTest : public TimeDateFixture {};

// Month, day and hour are padded to two digits whatever form the picker text takes, including a
// month name such as Sep-6-2023, and the pickers themselves show the padded date.
TEST_F(TimeDateControllerTest, AcceptWritesTwoDigitFieldsWhateverThePickersHold) {
  struct Case {
    std::string date, time, expectedDate, expectedTime;
  } cases[] = {
      {"1/2/2001", "9:05:00", "01/02/2001", "09:05:00"},
      {"12/5/1999", "5:07:09", "12/05/1999", "05:07:09"},
      {"Sep-6-2023", "23:59:59", "09/06/2023", "23:59:59"},
  };
  for (const Case& c : cases) {
    controller.showInstant(c.date, c.time);
    EXPECT_EQ(displayedDate(), c.expectedDate) << c.date;
    EXPECT_EQ(displayedTime(), c.expectedTime) << c.time;
    EXPECT_EQ(controller.pickerDate(), c.expectedDate);
  }
  EXPECT_TRUE(messages->texts.empty());
}

// The first showInstant loads the window itself, marks it open with -1 and runs the ephemerides
// once; the rise-and-set list takes its lines from the fixture's riseSetLines.
TEST_F(TimeDateControllerTest, AcceptLoadsTheWindowHiddenRedrawsAndListsRiseAndSet) {
  riseSetLines = {"Sunrise of 1st place at: 09/15/2023, 06:24:10"};
  ASSERT_FALSE(controller.loaded());
  controller.showInstant("09/15/2023", "05:28:00");
  EXPECT_TRUE(controller.loaded());
  EXPECT_EQ(programState().windows.timeDateWindowOpen, -1);
  EXPECT_EQ(ephemeralsRuns, 1);
  EXPECT_EQ(controller.riseSetList().line(0), riseSetLines[0]);
  // A place that follows a planet or sign takes a second run.
  programState().views[1].followsBody = -1;
  controller.showInstant("09/15/2023", "05:29:00");
  // The second accept adds two runs, taking the count from 1 to 3, one more than the first accept
  // because of the following place.
  EXPECT_EQ(ephemeralsRuns, 3);
}

// February 30 and hour 25 are each refused with a message, leaving the fixture's instant in place
// and running nothing.
TEST_F(TimeDateControllerTest, UnreadableValuesLeaveTheInstantWhole) {
  controller.showInstant("02/30/2001", "10:00:00");
  controller.showInstant("02/03/2001", "25:00:00");
  EXPECT_EQ(displayedDate(), "05/14/2008");
  EXPECT_EQ(displayedTime(), "12:00:00");
  EXPECT_EQ(ephemeralsRuns, 0);
  ASSERT_EQ(messages->texts.size(), 2u);
  EXPECT_EQ(messages->texts[0], "Something is wrong with the inputed values, try again!");
}

// Only methods 0 and 1 ask, and both 1950 and 2050 lie inside the range; methods 4 and 5 never
// ask, even for 1800 or 2200.
TEST_F(TimeDateControllerTest, MethodsZeroAndOneWarnOutside1950To2050) {
  struct Case {
    std::int16_t method;
    std::string date;
    bool asks;
  } cases[] = {
      {0, "12/31/1949", true},  {1, "01/01/2051", true},  {0, "01/01/1950", false},
      {1, "12/31/2050", false}, {4, "01/01/1800", false}, {5, "01/01/2200", false},
  };
  for (const Case& c : cases) {
    programState().prefs.calcMethod = c.method;
    // The displayed date is reset each round, so a declined question shows as the old date kept.
    programState().instant.displayedDate = "05/14/2008";
    messages->texts.clear();
    // Answers No to a question if one appears.
    messages->answers = {Answer::No};
    controller.showInstant(c.date, "10:00:00");
    const bool asked = !messages->texts.empty();
    EXPECT_EQ(asked, c.asks) << c.method << " " << c.date;
    if (asked) {
      EXPECT_EQ(messages->texts[0], kAccuracyQuestion);
      EXPECT_EQ(messages->iconOf[kAccuracyQuestion], MessageBoxes::Icon::Exclamation);
      EXPECT_EQ(messages->defaultButtonOf[kAccuracyQuestion], Answer::No) << "No is the default";
    }
    EXPECT_EQ(displayedDate(), c.asks ? "05/14/2008" : c.date) << "No stops Accept";
    messages->answers.clear();
  }
}

// Recording stores the picked instant once and saves orientation mode 0; a later plain accept adds
// nothing to saveOrientModes.
TEST_F(TimeDateControllerTest, AcceptAndRecordStoresTheInstantOnceAndOnlyOutsideScripts) {
  controller.load(TimeDateController::LoadMode::Shown);
  EXPECT_EQ(controller.recordedDateLabel(), "01/01/2020");
  controller.setPickers("03/04/2010", "10:20:30");
  controller.acceptAndRecord();
  EXPECT_EQ(recorded.date, "03/04/2010");
  EXPECT_EQ(recorded.time, "10:20:30");
  EXPECT_EQ(controller.recordedTimeLabel(), "10:20:30");
  EXPECT_EQ(saveOrientModes, std::vector<std::int16_t>{0});
  controller.showInstant("03/05/2010", "10:20:30");
  EXPECT_EQ(saveOrientModes.size(), 1u) << "a later plain Accept writes nothing";

  // The accuracy question's No ends the record request too.
  programState().prefs.calcMethod = 0;
  messages->answers = {Answer::No};
  controller.setPickers("03/04/1900", "10:20:30");
  controller.acceptAndRecord();
  // Method 4 is restored so that the next plain accept asks nothing.
  programState().prefs.calcMethod = 4;
  controller.showInstant("03/06/2010", "10:20:30");
  EXPECT_EQ(saveOrientModes.size(), 1u);
  EXPECT_EQ(recorded.date, "03/04/2010");

  // While a script is recorded the instant reaches the script instead.
  programState().script.recordingScript = -1;
  controller.setPickers("03/07/2010", "11:00:00");
  controller.acceptAndRecord();
  EXPECT_EQ(saveOrientModes.size(), 1u);
  EXPECT_EQ(recorded.date, "03/04/2010");
  // The script gets one DateTime block holding the date, the time and the daylight saving value, 0
  // here.
  EXPECT_EQ(script(), (std::vector<std::string>{"[DateTime]", "03/07/2010", "11:00:00", "0"}));
}

// The computer's clock goes back by its zone's daylight shift: an hour, or half an hour on
// Lord Howe Island.
TEST_F(TimeDateControllerTest, EmptyTimePickerTakesTheComputerClockBackByItsDaylightShift) {
  // The clock reads 00:30 on March 1, 2000, with daylight saving on. A shift of 1 gives 23:30 on
  // February 29, a leap day, and a shift of 0.5 gives midnight on March 1.
  const struct {
    float shift;
    const char* date;
    const char* time;
  } cases[] = {{1, "02/29/2000", "23:30:00"}, {0.5f, "03/01/2000", "00:00:00"}};
  programState().daylightSaving = -1;
  clock = QDateTime(QDate(2000, 3, 1), QTime(0, 30, 0));
  for (const auto& c : cases) {
    programState().pcDaylightShift = c.shift;
    // An empty time picker takes the time, and with it the date, from the computer clock.
    controller.showInstant("03/01/2000", "");
    EXPECT_EQ(displayedDate(), c.date) << c.shift;
    EXPECT_EQ(displayedTime(), c.time) << c.shift;
  }
}

// At noon with the computer at UT+3 and the first place at UT+2 the time is 11:00. Daylight saving
// with a one-hour shift gives 10:00, and a half-hour shift gives 10:30.
TEST_F(TimeDateControllerTest, PresentTimeConvertsTheComputerClockToTheFirstPlace) {
  clock = QDateTime(QDate(2023, 7, 10), QTime(12, 0, 0));
  programState().pcTimeZone = 3.0f;  // first place at 2.0
  // Both searches are marked running; showing the present time stops them by setting each to 0.
  programState().windows.moladSearchRunning = -1;
  programState().windows.moonSearchRunning = -1;
  controller.load(TimeDateController::LoadMode::Shown);
  controller.showPresentTime();
  EXPECT_EQ(displayedTime(), "11:00:00");
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_EQ(programState().windows.moonSearchRunning, 0);

  programState().daylightSaving = -1;
  controller.showPresentTime();
  EXPECT_EQ(displayedTime(), "10:00:00");
  programState().pcDaylightShift = 0.5f;  // daylight time half an hour ahead
  controller.showPresentTime();
  EXPECT_EQ(displayedTime(), "10:30:00");
}

// A changed tick sets dstFlag and runs one accept, which records two identical blocks while a
// script is recorded; setting the same tick again does nothing.
TEST_F(TimeDateControllerTest, DstBoxSetsTheFlagAndRecordsTwoBlocks) {
  controller.load(TimeDateController::LoadMode::Shown);
  programState().script.recordingScript = -1;
  const int before = ephemeralsRuns;
  controller.setDstBox(true);
  EXPECT_TRUE(programState().prefs.dstFlag);
  EXPECT_EQ(ephemeralsRuns, before + 1);
  const std::vector<std::string> block = {"[DateTime]", "05/14/2008", "12:00:00", "0"};
  std::vector<std::string> twice = block;
  twice.insert(twice.end(), block.begin(), block.end());
  EXPECT_EQ(script(), twice);
  controller.setDstBox(true);  // no change, no action
  EXPECT_EQ(ephemeralsRuns, before + 1);
  controller.setDstBox(false);
  EXPECT_FALSE(programState().prefs.dstFlag);
}

// A hidden load ticks the box from daylightSaving without running the box's own accept, so the
// only ephemeris run is showInstant's, and the recorded block ends in -1.
TEST_F(TimeDateControllerTest, HiddenLoadTicksTheDstBoxWithoutItsAccept) {
  programState().daylightSaving = -1;
  programState().script.recordingScript = -1;
  controller.showInstant("09/15/2023", "05:28:00");
  EXPECT_TRUE(controller.dstBox());
  EXPECT_TRUE(programState().prefs.dstFlag);
  EXPECT_EQ(ephemeralsRuns, 1) << "only the caller's Accept";
  EXPECT_EQ(script(), (std::vector<std::string>{"[DateTime]", "09/15/2023", "05:28:00", "-1"}));
}

// A Shown load with daylight saving on ticks the box and runs its accept once, using the instant
// that load just put into the pickers.
TEST_F(TimeDateControllerTest, ShownLoadWithDaylightSavingRunsTheBoxsAccept) {
  programState().daylightSaving = -1;
  controller.load(TimeDateController::LoadMode::Shown);
  EXPECT_TRUE(controller.dstBox());
  EXPECT_EQ(ephemeralsRuns, 1);
  EXPECT_EQ(displayedTime(), "12:00:00") << "the instant just put into the pickers";
}

// By these cases the chosen year is the Gregorian year plus 3760 up to September 30 and plus 3761
// from October 1, and the first moladim line names that year. Unloading between rounds makes each
// load start afresh.
TEST_F(TimeDateControllerTest, LoadingChoosesTheHebrewYearOfTheComputersDate) {
  struct Case {
    QDate today;
    std::string year;
  } cases[] = {
      {QDate(2023, 9, 30), "5783"},
      {QDate(2023, 10, 1), "5784"},
      {QDate(2024, 12, 31), "5785"},
      {QDate(2024, 1, 1), "5784"},
  };
  for (const Case& c : cases) {
    clock = QDateTime(c.today, QTime(9, 0, 0));
    controller.load(TimeDateController::LoadMode::Shown);
    const QString chosen =
        controller.yearItems().data(controller.yearItems().index(controller.yearIndex())).toString();
    EXPECT_EQ(chosen.toStdString(), c.year) << c.today.toString().toStdString();
    EXPECT_NE(controller.moladimList().line(0).find(c.year + ":"), std::string::npos);
    controller.unload();
  }
  // The year choice keeps the same number of entries whatever the date.
  EXPECT_EQ(controller.yearItems().rowCount(), 639);
}

// A one-digit hour in the displayed time is read and padded without any message.
TEST_F(TimeDateControllerTest, LoadingReadsAOneDigitHour) {
  programState().instant.displayedTime = "5:07:09";
  controller.load(TimeDateController::LoadMode::Shown);
  EXPECT_EQ(controller.pickerTime(), "05:07:09");
  EXPECT_TRUE(messages->texts.empty());
}

// Loading in October 2023 puts Tishrey 5784 first in the moladim list, with its time given at
// UT+2.35.
TEST_F(TimeDateControllerTest, MoladOfTishrey5784ArrivesInTheFirstPlacesZone) {
  clock = QDateTime(QDate(2023, 10, 2), QTime(9, 0, 0));
  controller.load(TimeDateController::LoadMode::Shown);
  ASSERT_EQ(controller.moladimList().line(0),
            "Molad of Tishrey 5784: Friday Sep-15-2023  05:49:00 UT+2.35");
  controller.moladimList().select(0);
  const int before = ephemeralsRuns;
  controller.goToMolad();
  // 05:49 at UT+2.35 is 05:28 at UT+2.
  EXPECT_EQ(displayedDate(), "09/15/2023");
  EXPECT_EQ(displayedTime(), "05:28:00");
  EXPECT_EQ(ephemeralsRuns, before + 1);
}

TEST_F(TimeDateControllerTest, GoingToAMoladMissingFromTheFileSaysSo) {
  controller.load(TimeDateController::LoadMode::Shown);
  // Rewrites the moladim file with a single line, so the fourth entry selected cannot be found
  // there; the message names the file and the instant stays as it was.
  folder.write("Moladim.txt", "\"Sep-15-2023\",\"05:49:00\"\r\n");
  controller.moladimList().select(3);
  controller.goToMolad();
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_NE(messages->texts[0].find("Moladim.txt"), std::string::npos);
  EXPECT_EQ(displayedDate(), "05/14/2008");
}

// With nothing selected, going to a molad hides the month details, beeps and shows a notice for
// about a second before the usual hint returns; qWaitFor allows up to three seconds.
TEST_F(TimeDateControllerTest, NothingSelectedShowsTheListBeepsAndSaysSoForASecond) {
  controller.load(TimeDateController::LoadMode::Shown);
  controller.toggleMonthDetails();
  EXPECT_EQ(controller.statusText(), "Detailed information on the months");
  QSignalSpy beeps(&controller, &TimeDateController::beeped);
  controller.goToMolad();
  EXPECT_FALSE(controller.monthDetailsShown());
  EXPECT_EQ(beeps.count(), 1);
  EXPECT_EQ(controller.statusText(), "Nothing selected!");
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return controller.statusText() != "Nothing selected!"; }, 3000));
  EXPECT_EQ(controller.statusText(),
            "Select a molad,  double click, or press the button to move to it");
  EXPECT_EQ(displayedDate(), "05/14/2008");
}

// The blessing line is given at UT+2.35, so 00:11:01 on September 30 becomes 23:50:01 on September
// 29 at UT+2, and the selection stays on that line.
TEST_F(TimeDateControllerTest, MonthDetailsLineMovesToItsTimeInTheFirstPlacesZone) {
  clock = QDateTime(QDate(2023, 10, 2), QTime(9, 0, 0));
  controller.load(TimeDateController::LoadMode::Shown);
  TextListModel& info = controller.yearInfoList();
  int blessing = -1;
  for (int i = 0; i < info.count() && blessing < 0; ++i)
    if (info.line(i) == "   (Ashkenazim) Shabbos, Sep-30-2023, 00:11:01 UT+2.35") blessing = i;
  ASSERT_GE(blessing, 0);
  info.select(blessing);
  controller.goToMonthDetail();
  EXPECT_EQ(displayedDate(), "09/29/2023");
  EXPECT_EQ(displayedTime(), "23:50:01");
  EXPECT_EQ(info.selectedIndex(), blessing);

  QSignalSpy beeps(&controller, &TimeDateController::beeped);
  info.select(0);  // the Tishrey header has no time
  controller.goToMonthDetail();
  // A line without a time beeps and leaves the instant unchanged.
  EXPECT_EQ(beeps.count(), 1);
  EXPECT_EQ(displayedTime(), "23:50:01");
}

TEST_F(TimeDateControllerTest, RiseAndSetLineMovesToItsEventForEitherPlace) {
  programState().place2.timeZone = -5.0f;  // first place at 2.0
  riseSetLines = {
      "Sunrise of 1st place at: 05/14/2008, 04:41:12",
      "Sunset at 2nd place at: 05/14/2008, 19:50:00",
      "",
      "Lunar transit of 2nd place at: 05/14/2008, 21:30:00",
      "No moonrise was detected for the 2nd place",
  };
  controller.load(TimeDateController::LoadMode::Shown);
  // Second-place times move seven hours from UT-5 to UT+2, so 19:50 becomes 02:50 and 21:30
  // becomes 04:30, both on the next day; first-place times stand as written.
  struct Case {
    int line;
    std::int16_t daylightSaving;
    std::string date, time;
  } cases[] = {
      {0, 0, "05/14/2008", "04:41:12"},
      {1, 0, "05/15/2008", "02:50:00"},
      {3, 0, "05/15/2008", "04:30:00"},
      {3, -1, "05/15/2008", "04:30:00"},  // standard time with daylight saving too
  };
  for (const Case& c : cases) {
    programState().daylightSaving = c.daylightSaving;
    controller.riseSetList().select(c.line);
    controller.goToRiseSetEvent();
    EXPECT_EQ(displayedDate(), c.date) << c.line;
    EXPECT_EQ(displayedTime(), c.time) << c.line;
    EXPECT_EQ(controller.riseSetList().selectedIndex(), c.line) << "selected again";
  }
  QSignalSpy beeps(&controller, &TimeDateController::beeped);
  // An empty line and a no-event line each beep and leave the last instant, 04:30:00, in place.
  for (int line : {2, 4}) {
    controller.riseSetList().select(line);
    controller.goToRiseSetEvent();
  }
  EXPECT_EQ(beeps.count(), 2);
  EXPECT_EQ(displayedTime(), "04:30:00");
}

// Reset puts the recorded instant into both the displayed instant and the pickers, and records it
// while a script is recorded; two ephemeris runs are counted in all.
TEST_F(TimeDateControllerTest, ResetTakesTheRecordedInstant) {
  controller.load(TimeDateController::LoadMode::Shown);
  programState().script.recordingScript = -1;
  controller.resetToRecorded();
  EXPECT_EQ(displayedDate(), "01/01/2020");
  EXPECT_EQ(displayedTime(), "08:00:00");
  EXPECT_EQ(controller.pickerDate(), "01/01/2020");
  EXPECT_EQ(ephemeralsRuns, 2);
  EXPECT_EQ(script(), (std::vector<std::string>{"[DateTime]", "01/01/2020", "08:00:00", "0"}));
}

// In both rounds unload releases toolbar button 4, marks the window closed, signals unloaded once
// and empties the lists. The toolbar is applied only when the program is not closing.
TEST_F(TimeDateControllerTest, ClosingReleasesTheToolbarButtonUnlessTheProgramCloses) {
  for (std::int16_t appClosing : {0, -1}) {
    toolbarApplications = 0;
    programState().windows.appClosing = appClosing;
    controller.load(TimeDateController::LoadMode::Shown);
    programState().toolbarStates[4] = 1;
    QSignalSpy unloaded(&controller, &TimeDateController::unloaded);
    controller.unload();
    EXPECT_EQ(programState().toolbarStates[4], 0);
    EXPECT_EQ(programState().windows.timeDateWindowOpen, 0);
    EXPECT_EQ(toolbarApplications, appClosing == 0 ? 1 : 0);
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_EQ(controller.moladimList().count(), 0) << "the next opening starts afresh";
  }
}

// RecordTimes appends the DateTime block after the script's single line without loading the
// window, and the last field carries daylightSaving, -1 here.
TEST_F(TimeDateControllerTest, RecordTimesAppendsTheBlockWithoutLoadingTheWindow) {
  programState().daylightSaving = -1;
  programState().script.recordingScript = -1;
  programState().script.numScriptLines = 1;
  programState().script.scriptLines = {"[Toolbar]", ""};
  RecordTimes();
  EXPECT_EQ(script(), (std::vector<std::string>{"[Toolbar]", "[DateTime]", "05/14/2008",
                                                "12:00:00", "-1"}));
  EXPECT_EQ(programState().script.scriptLines.size(), 6u) << "one empty slot after the last line";
  EXPECT_FALSE(controller.loaded());
}

}  // namespace
}  // namespace bq
