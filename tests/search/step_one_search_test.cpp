// Step 1 through the wired program and its own clock: moladim amitiim against published
// new-moon times, the work file, the zone's independence, and stopping and continuing.
#include <QTimeZone>
#include <fstream>

#include "common/day_counts.h"
#include "common/program_folder.h"
#include "dialogs/time_date_controller.h"
#include "platform/window_registry.h"
#include "shell/time_date_wiring.h"
#include "search/molad_record.h"
#include "search_harness.h"

namespace bq::test {
namespace {

// Runs step 1 of the search, the molad scan, through the wired program, advancing it tick by tick
// on the program clock. A typical search picks a place, sets a span of months with ChooseSpan,
// calls beginSearch and runs the clock until the step ends. Each month then yields one row in the
// moladim list, with the label in column 0, the date in column 1, the time in column 2 and the
// zone text in column 3. Checks cover those rows, the Search.txt work file, which controls are
// enabled or shown, and messages->texts. Answers for questions are queued in messages->answers
// before the call that asks them.
class StepOneSearch : public SearchHarness {
 protected:
  // Longitude chord, full lunar series, end limit 0: the conjunction in longitude.
  void UseLongitudeConjunction() {
    programState().prefs.calcMethod = 5;
    Search().setCheckState("firstPlaceSearchBox", 1);
    Search().chooseOption("firstLongitudeOption");
    // Typed as text so the value goes through the window's own parsing, as a user's entry would.
    Search().typeText("firstEndLimitText", "0");
  }
  // Starts Tishrey to Cheshvan 5784 at the first place and runs through the first month,
  // a few ticks into the second.
  void RunFirstOfTwoMonths() {
    Search().setCheckState("firstPlaceSearchBox", 1);
    ChooseSpan(5784, "Tishrey", 5784, "Cheshvan");
    Search().beginSearch();
    // The 2000-tick bound keeps a stalled step from looping forever. The loop stops as soon as
    // moladIndex leaves 0, that is, once the first month is recorded.
    for (int i = 0; i < 2000 && programState().searchProgress.moladIndex == 0; ++i)
      window->programClock().tick();
  }
  // Searches one month; the row it listed.
  void SearchMonth(int year, const std::string& month) {
    ChooseSpan(year, month, year, month);
    Search().beginSearch();
    // An ASSERT here only leaves this helper, so callers check HasFailure() before reading rows
    // that would be stale.
    ASSERT_TRUE(RunClock()) << month << " " << year << " did not end";
    ASSERT_EQ(Search().moladimList().rowCount(), 1) << month << " " << year;
  }
  std::string Row(int column) { return Search().moladimList().text(0, column); }
};

// Seconds from the UT instant of `date` `time` in `zone` to a published "yyyy-MM-dd HH:mm:ss".
double SecondsFrom(const std::string& date, const std::string& time, float zone,
                   const std::string& published) {
  // The row's local date and time are read as if they were UTC, so the zone is taken off below.
  const QDateTime ours(QDate::fromString(QString::fromStdString(date), "MM/dd/yyyy"),
                       QTime::fromString(QString::fromStdString(time), "HH:mm:ss"),
                       QTimeZone::utc());
  const QDateTime theirs = QDateTime::fromString(QString::fromStdString(published),
                                                 "yyyy-MM-dd HH:mm:ss").toUTC();
  const QDateTime theirsUtc(theirs.date(), theirs.time(), QTimeZone::utc());
  // secsTo gives our instant minus theirs. Example: a published 01:40:58 against a row of 03:40:58
  // at zone 2 gives 7200 − 7200 = 0 seconds.
  return double(theirsUtc.secsTo(ours)) - zone * 3600.0;
}

// The signed seconds of a difference text ", D day(s) HH:MM:SS hms later|earlier...".
double DifferenceSeconds(const std::string& text) {
  int d = 0, h = 0, m = 0, s = 0;
  char unit[8] = {};
  // Fields that do not match stay 0. The unit word, "day" or "days", is read into at most 7
  // characters and then ignored.
  std::sscanf(text.c_str(), ", %d %7s %d:%d:%d", &d, unit, &h, &m, &s);
  // Example: ", 1 days 02:03:04 hms later" gives ((24 + 2)·60 + 3)·60 + 4 = 93784 seconds.
  const double magnitude = ((d * 24.0 + h) * 60 + m) * 60 + s;
  // The sign comes only from whether "earlier" appears anywhere in the text.
  return text.find("earlier") != std::string::npos ? -magnitude : magnitude;
}

TEST_F(StepOneSearch, ConjunctionsInLongitudeMatchPublishedNewMoons) {
  // Conjunction in apparent longitude, terrestrial time; the engine does not tell TT from UT.
  struct Case {
    int year;
    const char* month;
    const char* published;
  };
  const Case cases[] = {
      {5362, "Tishrey", "1601-09-26 08:15:49"}, {5460, "Nisan", "1700-03-20 16:46:29"},
      {5610, "Tamuz", "1850-06-10 07:20:00"},   {5740, "Adar", "1980-02-16 08:51:43"},
      {5784, "Tishrey", "2023-09-15 01:40:58"}, {5784, "Adar II", "2024-03-10 09:01:36"},
      {5910, "Nisan", "2150-03-28 23:16:26"},   {6000, "Elul", "2240-08-18 13:47:34"},
  };
  UseLongitudeConjunction();
  for (const Case& c : cases) {
    SearchMonth(c.year, c.month);
    // Stops at the first failing month, because Row would otherwise read the previous search's
    // list.
    if (HasFailure()) return;
    EXPECT_EQ(Row(3), "UT+2");
    // A 180-second tolerance around each published new moon, after the 2-hour zone is taken off.
    EXPECT_NEAR(SecondsFrom(Row(1), Row(2), 2.0f, c.published), 0, 180)
        << c.month << " " << c.year << ": " << Row(1) << " " << Row(2);
  }
  // After the last month the step must be idle: not running, its index reset, Stop hidden, and
  // both start buttons usable again.
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_EQ(programState().searchProgress.moladIndex, 0);
  EXPECT_FALSE(Search().control("stopButton").visible);
  EXPECT_TRUE(Search().control("beginSearchButton").enabled);
  EXPECT_TRUE(Search().control("searchMoonsButton").enabled);
  EXPECT_EQ(Search().statusText(), "Click on a molad amiti to move to there");
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
}

TEST_F(StepOneSearch, TheWorkFileReadsBackAndTheZoneDoesNotShiftTheDifference) {
  Search().setCheckState("firstPlaceSearchBox", 1);
  std::vector<double> differences;
  // The same month is searched at zone 2 and then at zone 0. Each search rewrites the work file,
  // so the read below sees only the latest record.
  for (float zone : {2.0f, 0.0f}) {
    programState().place1.timeZone = zone;
    SearchMonth(5784, "Tishrey");
    if (HasFailure()) return;
    // Binary mode keeps the '\r', so the check below proves the file uses CRLF line ends.
    std::ifstream file(ProgramFolder() / "Search.txt", std::ios::binary);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(line.back(), '\r');
    const std::optional<MoladRecord> record = ParseMoladRecord(line);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->label, "Tishrey, 5784");
    EXPECT_EQ(record->date, Row(1));
    EXPECT_EQ(record->time, Row(2));
    EXPECT_EQ(RecordZone(*record), zone);
    const std::string zoneLabel = Row(3) + " ";
    // rfind at position 0 is a prefix test. The text must start with the zone label, a space and
    // ", ", and what follows the label is the difference text.
    ASSERT_EQ(record->zoneAndDifference.rfind(zoneLabel + ", ", 0), 0u) << record->zoneAndDifference;
    differences.push_back(DifferenceSeconds(record->zoneAndDifference.substr(zoneLabel.size())));
    EXPECT_FALSE(std::getline(file, line)) << "one record per molad";
  }
  // The difference from the mean molad must not depend on the zone, within 5 seconds.
  EXPECT_NEAR(differences[0], differences[1], 5);
}

TEST_F(StepOneSearch, ARecordTellsItsMethodFamily) {
  Search().setCheckState("firstPlaceSearchBox", 1);
  std::vector<MoladRecord> records;
  for (std::int16_t method : {1, 4}) {
    programState().prefs.calcMethod = method;
    SearchMonth(5784, "Tishrey");
    if (HasFailure()) return;
    std::ifstream file(ProgramFolder() / "Search.txt", std::ios::binary);
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    records.push_back(*ParseMoladRecord(line));
  }
  // Read under method 4: the method-1 record runs 1.5 days ahead.
  for (std::size_t i = 0; i < 2; ++i) {
    std::string date = records[i].date, time = records[i].time;
    double days = 0;
    std::int16_t dayOfYear = 0;
    // Fills days and dayOfYear from the record's date, time and zone. That day count is what
    // RecordMethodShift judges the record by.
    DaysSinceJ2000Text(date, time, *RecordZone(records[i]), days, dayOfYear);
    // Expected shift: 1.5 for the first record (method 1) and 0 for the second (method 4).
    EXPECT_EQ(RecordMethodShift(records[i], days), i == 0 ? 1.5 : 0.0);
  }
}

TEST_F(StepOneSearch, StopThenContinueNewOrCancel) {
  RunFirstOfTwoMonths();
  ASSERT_EQ(programState().searchProgress.moladIndex, 1);
  // One more tick so that the stop lands partway into the second month.
  window->programClock().tick();
  Search().stop();
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_TRUE(Search().control("searchMoonsButton").enabled);

  // Cancel must leave everything as stopped: the index stays at 1 and no clock starts.
  messages->answers = {MessageBoxes::Answer::Cancel};
  Search().beginSearch();
  EXPECT_EQ(programState().searchProgress.moladIndex, 1);
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_TRUE(Search().control("beginSearchButton").enabled);

  // Yes continues the scan, and while it runs the step-2 and file controls stay disabled.
  messages->answers = {MessageBoxes::Answer::Yes};
  Search().beginSearch();
  for (const char* name : {"searchMoonsButton", "moonDaysText", "moonHoursText", "printButton",
                           "printSetupButton", "openMoonsButton", "saveMoonsButton"})
    EXPECT_FALSE(Search().control(name).enabled) << name << " while the step goes on";
  ASSERT_TRUE(RunClock());
  ASSERT_EQ(Search().moladimList().rowCount(), 2) << "Continue keeps the first month";
  const std::string secondMonth = Search().moladimList().text(1, 0);
  EXPECT_EQ(secondMonth.rfind("Cheshvan", 0), 0u) << secondMonth;

  // A second partial run. The No answer then starts a fresh scan, which must end with 2 rows
  // rather than adding to the old ones.
  RunFirstOfTwoMonths();
  Search().stop();
  messages->answers = {MessageBoxes::Answer::No};
  Search().beginSearch();
  ASSERT_TRUE(RunClock());
  EXPECT_EQ(Search().moladimList().rowCount(), 2) << "a new scan empties the list first";
}

// Going on with a scan skips Accept, so a step in force that Accept would refuse (such as a
// step of 0, what a table never recorded holds) is refused there, where it would be used.
TEST_F(StepOneSearch, ContinuingWithAStepOfZeroIsRefused) {
  RunFirstOfTwoMonths();
  ASSERT_EQ(programState().searchProgress.moladIndex, 1);
  Search().stop();
  // Zeroed after the stop, so only the continue path, which skips Accept, can catch it.
  programState().searchParams.cells[34] = 0;
  messages->texts.clear();
  messages->answers = {MessageBoxes::Answer::Yes};
  Search().beginSearch();
  // Two texts: the continue question answered Yes, then the refusal.
  ASSERT_EQ(messages->texts.size(), 2u);
  EXPECT_EQ(messages->texts[1],
            "The medium time constant must be a number of minutes, at least 1/60 (one second).");
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_TRUE(Search().control("beginSearchButton").enabled);
}

TEST_F(StepOneSearch, RefusesAStartNoPlaceCanSearch) {
  ChooseSpan(5784, "Tishrey", 5784, "Tishrey");
  Search().setCheckState("firstPlaceSearchBox", 0);
  // With no place checked, the refusal shows only in the status line, not as a message.
  Search().beginSearch();
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_EQ(Search().statusText(), "No search was enabled!");
  // The second place is checked while split screen is off. This refusal is the one message counted
  // below.
  Search().setControlEnabled("secondPlaceSearchBox", true);
  Search().setCheckState("secondPlaceSearchBox", 1);
  programState().menuChecks.splitScreen = 0;
  Search().beginSearch();
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_FALSE(window->clockTimer().isActive());
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_TRUE(Search().control("beginSearchButton").enabled);
}

TEST_F(StepOneSearch, ARefusedAcceptUndoesTheStart) {
  Search().setCheckState("firstPlaceSearchBox", 1);
  // An end limit that is not a number makes Accept refuse. Everything must return to how it was
  // before the start, including an empty list.
  Search().typeText("firstEndLimitText", "none");
  ChooseSpan(5784, "Tishrey", 5784, "Tishrey");
  Search().beginSearch();
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_EQ(messages->texts.size(), 1u);
  EXPECT_TRUE(Search().control("beginSearchButton").enabled);
  EXPECT_TRUE(Search().control("openMoonsButton").enabled);
  EXPECT_FALSE(Search().control("searchMoonsButton").enabled) << "as before the start";
  EXPECT_EQ(Search().moladimList().rowCount(), 0);
}

TEST_F(StepOneSearch, AccuracyNoStopsTheStepAndAYesIsAskedOnce) {
  Search().setCheckState("firstPlaceSearchBox", 1);
  programState().prefs.calcMethod = 0;
  ChooseSpan(5460, "Nisan", 5460, "Iyar");
  messages->answers = {MessageBoxes::Answer::No};
  // The No answer to the accuracy question ends the step before the clock starts.
  Search().beginSearch();
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_FALSE(window->clockTimer().isActive());
  ASSERT_EQ(messages->texts.size(), 1u);
  const std::string question = messages->texts[0];
  EXPECT_EQ(messages->iconOf[question], MessageBoxes::Icon::Exclamation);
  EXPECT_EQ(messages->defaultButtonOf[question], MessageBoxes::Answer::No);

  messages->texts.clear();
  // This time the single question covers both months of the span instead of coming up for each
  // month.
  Search().beginSearch();
  ASSERT_TRUE(RunClock());
  EXPECT_EQ(Search().moladimList().rowCount(), 2);
  EXPECT_EQ(messages->texts.size(), 1u) << "one Yes answers the whole search";
}

TEST_F(StepOneSearch, AScriptBeingRecordedOrPlayedRefusesBothSteps) {
  Search().setCheckState("firstPlaceSearchBox", 1);
  ChooseSpan(5784, "Tishrey", 5784, "Tishrey");
  ScriptState& script = programState().script;
  // Both questions Yes, the small offscreen desktop's question No.
  messages->answers = {MessageBoxes::Answer::Yes, MessageBoxes::Answer::Yes,
                       MessageBoxes::Answer::No};
  // Starts recording through the registry. A recordingScript of -1 marks a recording in progress.
  ASSERT_TRUE(windowRegistry().run("mnuRecordScripts"));
  ASSERT_EQ(script.recordingScript, -1);
  // Copied so the check below can prove the refused search added no script lines.
  const std::vector<std::string> recorded(script.scriptLines.begin(), script.scriptLines.end());
  messages->texts.clear();
  Search().beginSearch();
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(messages->texts[0],
            "A search can't run while a script is being recorded! Stop the recording first.");
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_TRUE(Search().control("beginSearchButton").enabled);
  EXPECT_EQ(std::vector<std::string>(script.scriptLines.begin(), script.scriptLines.end()), recorded)
      << "the search recorded nothing";

  script.recordingScript = 0;
  script.playingScript = -1;  // as while a script plays
  messages->texts.clear();
  // Both steps are refused while a script plays, each showing the same message, which gives two
  // identical texts.
  Search().beginSearch();
  Search().searchMoons();
  script.playingScript = 0;
  EXPECT_EQ(messages->texts,
            std::vector<std::string>(2, "A search can't run while a script plays! Stop the "
                                        "script first."));
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_TRUE(Search().control("beginSearchButton").enabled);
}

TEST_F(StepOneSearch, AMoladRowThatCannotBeListedEndsTheSearchWithItsOwnMessage) {
  Search().setCheckState("firstPlaceSearchBox", 1);
  ChooseSpan(5784, "Tishrey", 5784, "Cheshvan");
  // Throws when the first row is inserted. Listing that row fails, but the scan has already
  // recorded the month.
  const QMetaObject::Connection failing =
      QObject::connect(&Search().moladimList(), &QAbstractItemModel::rowsInserted, [] {
        throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow));
      });
  Search().beginSearch();
  const bool ended = RunClock();
  // Disconnected right away so that later row insertions do not throw as well.
  QObject::disconnect(failing);
  ASSERT_TRUE(ended);
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(messages->texts[0],
            "Error 6 (Overflow) in procedure AddtoListViewMoaldim of Module Module1");
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_EQ(programState().searchProgress.moladIndex, 1) << "the first month stays recorded";
  EXPECT_FALSE(Search().control("stopButton").visible);
  EXPECT_TRUE(Search().control("beginSearchButton").enabled);
  EXPECT_TRUE(Search().control("searchMoonsButton").enabled);
  EXPECT_TRUE(window->menuItem("cmdSplitScreen")->isEnabled());
}

TEST_F(StepOneSearch, ARunningTimeLapseCarriesTheSearch) {
  Search().setCheckState("firstPlaceSearchBox", 1);
  SearchMonth(5784, "Tishrey");
  const std::string alone = Row(1) + " " + Row(2);
  // Starts a time lapse. The search must take over the clock, give the same result as without it,
  // and leave the timer stopped.
  window->programClock().runForward();
  ASSERT_TRUE(window->clockTimer().isActive());
  SearchMonth(5784, "Tishrey");
  EXPECT_EQ(Row(1) + " " + Row(2), alone);
  EXPECT_FALSE(window->clockTimer().isActive());
}

TEST_F(StepOneSearch, AHiddenTimeAndDateWindowLoadingWithDaylightSavingTestsNoOldInstant) {
  Search().setCheckState("firstPlaceSearchBox", 1);
  SearchMonth(5784, "Tishrey");
  const std::string plain = Row(1) + " " + Row(2);
  // With the time and date window unloaded and daylight saving on, loading that window must not
  // test the old displayed instant and change the result.
  timeDate().unload();
  programState().daylightSaving = -1;
  programState().prefs.dstFlag = true;
  programState().instant.displayedDate = "09/16/2023";  // past the minimum
  programState().instant.displayedTime = "12:00:00";
  SearchMonth(5784, "Tishrey");
  EXPECT_EQ(Row(1) + " " + Row(2), plain);
}

TEST_F(StepOneSearch, AutoRunPressesStepTwoAtTheEnd) {
  Search().setCheckState("firstPlaceSearchBox", 1);
  // With autoRun set, the end of step 1 must call the step-2 driver once and keep Begin disabled.
  programState().prefs.autoRun = 1;
  int stepTwoRuns = 0;
  Search().runStepTwo = [&] { ++stepTwoRuns; };
  SearchMonth(5784, "Tishrey");
  EXPECT_EQ(stepTwoRuns, 1);
  EXPECT_FALSE(Search().control("beginSearchButton").enabled) << "step 1 waits for step 2";
}

}  // namespace
}  // namespace bq::test
