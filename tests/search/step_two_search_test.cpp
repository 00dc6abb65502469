// Step 2 through the wired program and its own clock: a whole year at two places checked
// against the criteria one step either side, the work file, the log and the results file read
// back, the zone's independence, the place's name from the places window, places taken from
// the search files, and stopping, continuing, pausing, halting and refusing.
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>

#include "common/program_folder.h"
#include "common/text_numbers.h"
#include "dialogs/places_dialog.h"
#include "engine/sun_moon.h"
#include "platform/window_tools.h"
#include "search/moon_record.h"
#include "search/result_rows.h"
#include "search/search_numbers.h"
#include "search/search_window.h"
#include "moon_record_fields.h"
#include "queued_file_dialogs.h"
#include "search_harness.h"
#include "support/widget_clicks.h"

namespace bq::test {
namespace {

constexpr double kMinute = 1.0 / 1440, kHour = 1.0 / 24;

// Two places of the shipped place list in different latitude bands, with the season days of
// the built-in world zones: zone 1 from 30 degrees, zone 2 from 40 degrees.
struct TypedPlace {
  const char* name;
  std::array<const char*, 4> boxes;  // longitude, latitude, height, zone
  std::pair<int, int> season;
};
const TypedPlace kJerusalem{"Jerusalem", {"35.21667", "31.78333", "762", "2"}, {85, 290}};
const TypedPlace kIstanbul{"Istanbul", {"28.96667", "41.01667", "0", "3"}, {115, 260}};

std::pair<int, int> Season(int place) {
  const EngineTables& t = programState().tables;
  return {t.seasonStartDays[std::size_t(place)], t.seasonEndDays[std::size_t(place)]};
}

std::vector<std::string> FileLines(const char* name) {
  std::ifstream file(ProgramFolder() / name, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

bool Exists(const char* name) { return std::filesystem::exists(ProgramFolder() / name); }

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? ""
                                    : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The signed seconds of a shown difference "D day(s) HH:MM:SS hms later|earlier".
double DifferenceSeconds(const std::string& text) {
  int d = 0, h = 0, m = 0, sec = 0;
  char unit[8] = {};
  std::sscanf(text.c_str(), "%d %7s %d:%d:%d", &d, unit, &h, &m, &sec);
  const double magnitude = ((d * 24.0 + h) * 60 + m) * 60 + sec;
  return text.find("earlier") != std::string::npos ? -magnitude : magnitude;
}

class StepTwoSearch : public SearchHarness {
 protected:
  void SetUp() override {
    SearchHarness::SetUp();
    if (HasFatalFailure()) return;
    ProgramState& s = programState();
    s.place1.name = "Jerusalem";
    s.prefs.moladDisplay = 0;  // nothing drawn during searches
    s.prefs.autoRun = 1;       // step 2 follows step 1
    Search().setCheckState("firstPlaceSearchBox", 1);
  }
  // A second place in another zone, searched with the screen split.
  void AddSecondPlace() {
    PlaceRecord& p = programState().place2;
    p = PlaceRecord{"Los Angeles", -118.25, 34.05, 100, -8.0f, 0};
    if (programState().menuChecks.splitScreen == 0) window->toggleSplitScreen();
    Search().setControlEnabled("secondPlaceSearchBox", true);
    Search().setCheckState("secondPlaceSearchBox", 1);
  }
  // Steps 1 and 2 over the span, run to their end.
  void SearchSpan(int year, const std::string& first, const std::string& last) {
    ChooseSpan(year, first, year, last);
    Search().beginSearch();
    ASSERT_TRUE(RunSearch()) << "the search did not end";
  }
  // Step 1 over Tishrey 5784, then step 2 from its button (auto-run off).
  void PressStepTwoAfterTishrey() {
    programState().prefs.autoRun = 0;
    SearchSpan(5784, "Tishrey", "Tishrey");
    if (HasFatalFailure()) return;
    Search().searchMoons();
  }
  // Ticks until a candidate runs whose index is at least `index`; false at the cap.
  bool RunUntilCandidate(int index, int cap = 20000) {
    for (int i = 0; i < cap; ++i) {
      if (programState().windows.moonSearchRunning != 0 &&
          programState().searchProgress.candidateIndex >= index)
        return true;
      if (Search().vars.candidatesPreparing != 0)
        QCoreApplication::processEvents();
      else if (window->clockTimer().isActive())
        window->programClock().tick();
      else
        return false;
    }
    return false;
  }
  // Types `place` into column `column` of the places window and clicks Accept.
  void AcceptInPlacesWindow(int column, const TypedPlace& place) {
    auto* places = OpenFromMenu<PlacesDialog>("mnuLocation", "brellplacefm");
    ASSERT_TRUE(places);
    QLineEdit* name = places->nameBox(column)->lineEdit();
    name->selectAll();
    QTest::keyClicks(name, place.name);
    for (int box = 0; box < 4; ++box) {
      QLineEdit* edit = places->box(column, PlacesController::Box(box));
      edit->selectAll();
      QTest::keyClicks(edit, place.boxes[std::size_t(box)]);
    }
    QTest::mouseClick(places->acceptButton(), Qt::LeftButton);
    ASSERT_EQ(programState().place(column).name, place.name);
  }
  std::string Row(int row, int column) { return Search().moonsList().text(row, column); }
  // Every picture and text of the moons list, row by row, the texts without the outer blanks
  // that a file's columns do not keep.
  std::vector<std::vector<std::string>> MoonsListTexts() {
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < Search().moonsList().rowCount(); ++row) {
      rows.push_back({Search().moonsList().pictureKey(row)});
      for (int column = 0; column < 9; ++column) rows.back().push_back(Trim(Row(row, column)));
    }
    return rows;
  }
};

// The engine's sky at `place` at day value `t`, as the cycle computes it.
SunMoonResult SkyAt(int place, double t) {
  const PlaceRecord& p = programState().place(place);
  SunMoonResult r;
  SunMoon({0, t, programState().place1.timeZone, p.longitude, p.latitude, p.height}, r, 0);
  return r;
}

// The default criteria: the sun 5 degrees down, the altitudes 8 apart, the moon up.
bool SeenByDefaults(const SunMoonResult& r) {
  return r.moonAltitude > 0 && r.sunAltitude <= -5 &&
         std::fabs(r.sunAltitude - r.moonAltitude) >= 8;
}

TEST_F(StepTwoSearch, AYearAtTwoPlacesFindsEachMonthsLastOldAndFirstNewMoon) {
  AddSecondPlace();
  SearchSpan(5784, "Tishrey", "Elul");
  if (HasFatalFailure()) return;
  ASSERT_EQ(Search().moladimList().rowCount(), 13);
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();

  // The work file: seven fields a record, CR LF, each moon against the criteria.
  const std::vector<std::string> records = FileLines("Moons.txt");
  int found[2][2] = {};  // [place][new]
  for (const std::string& line : records) {
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\r');
    const std::optional<MoonRecord> r = ParseMoonRecord(line);
    ASSERT_TRUE(r) << line;
    const int place = r->label.rfind("Jerusalem ", 0) == 0 ? 0 : 1;
    const bool old = r->label.find(" Old moon of ") != std::string::npos;
    ++found[place][old ? 0 : 1];
    const double t = r->instant, step = old ? kMinute : -kMinute;
    EXPECT_TRUE(old ? t < r->amitiInstant - 6 * kHour : t > r->amitiInstant + 6 * kHour) << line;
    EXPECT_TRUE(SeenByDefaults(SkyAt(place, t))) << line;
    EXPECT_FALSE(SeenByDefaults(SkyAt(place, t + step))) << "one step nearer the sun: " << line;
    EXPECT_LT(SkyAt(place, t).sunAltitude, 0) << line;
    EXPECT_GT(SkyAt(place, t + (old ? 3 : -3) * kHour).sunAltitude, 0)
        << "within 3 hours of a sunrise or sunset: " << line;
    EXPECT_NE(r->label.find(" date/time UT+2"), std::string::npos) << "the first place's zone";
  }
  for (int place = 0; place < 2; ++place)
    for (int kind = 0; kind < 2; ++kind) EXPECT_EQ(found[place][kind], 13) << place << kind;
  EXPECT_NE(records.front().find("Jerusalem Old moon of Elul, 5783"), std::string::npos)
      << "an old moon is listed under the month before its molad";

  // The list: a moon row for each record and a difference row for each pair.
  ASSERT_EQ(Search().moonsList().rowCount(), 52 + 26);
  // The log: its head, then one printed line per list row that reads back into that row.
  const std::vector<std::string> log = FileLines("MoonSearch.txt");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front().rfind("BrellQuarnet search results file -- Format Version 2.0 --", 0), 0u);
  std::size_t at = 0;
  while (at < log.size() && Trim(log[at]).find(std::string(185, '-')) != 0) ++at;
  int row = 0, separators = 0;
  for (++at; at < log.size(); ++at) {
    std::string line = log[at];
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line == std::string(150, '-')) {
      ++separators;
      continue;
    }
    const ParsedMoonInfo parsed = ParseMoonInfo(line, "", "", 3);
    ASSERT_TRUE(parsed.hasRow) << line;
    const MoonListRow& p = parsed.row;
    const std::string fields[9] = {p.moon, p.place,       p.month,     p.date,      p.time,
                                   p.zone, p.diffEmsoyee, p.diffAmiti, p.diffNewOld};
    // A difference row prints its place and the difference between new and old moons only.
    const bool differenceRow = Trim(Row(row, 0)).empty();
    for (int column = 0; column < 9; ++column) {
      if (!differenceRow || column == 1 || column == 8) {
        EXPECT_EQ(fields[column], Trim(Row(row, column))) << line;
      }
    }
    ++row;
  }
  EXPECT_EQ(row, 78);
  EXPECT_EQ(separators, 12) << "between moladim, not after the last";

  // The end state.
  const ProgramState& s = programState();
  EXPECT_EQ(s.windows.moonSearchRunning, 0);
  EXPECT_EQ(s.searchProgress.candidateIndex, 0);
  EXPECT_EQ(s.searchProgress.displaySuppressed, 0);
  EXPECT_EQ(s.searchProgress.resultsSearchParams.cells, s.searchParams.cells);
  EXPECT_EQ(Search().statusText(), "Click on an entry (with a date) to move to there");
  EXPECT_TRUE(window->menuItem("cmdSplitScreen")->isEnabled());
  for (const char* name : {"searchMoonsButton", "beginSearchButton", "firstSolarDepressionBox",
                           "secondSolarDepressionBox", "acceptButton", "openMoonsButton"})
    EXPECT_TRUE(Search().control(name).enabled) << name;
  EXPECT_FALSE(Search().control("stopButton").visible);

  // The results file: saved, opened into an emptied list and work file, and saved again gives
  // the same bytes (the clock injected); the list and the work file come back as step 2 left
  // them.
  const auto dialogs = std::make_shared<QueuedDialogs>();
  const InstalledDialogs installed(dialogs);
  Search().services.nowText = [] { return std::string("12/1/2023 10:00:00 AM"); };
  const std::filesystem::path first = ProgramFolder() / "a.ser", second = ProgramFolder() / "b.ser";
  const std::string moons = Bytes(ProgramFolder() / "Moons.txt");
  const std::vector<std::vector<std::string>> listed = MoonsListTexts();
  dialogs->saves = {first.string()};
  Search().saveMoons();
  ASSERT_EQ(s.searchProgress.searchResultsSaved, -1);
  std::ofstream(ProgramFolder() / "Moons.txt", std::ios::trunc).close();
  Search().moonsList().buildColumns();
  dialogs->opens = {first.string()};
  Search().openMoons();
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
  EXPECT_EQ(MoonsListTexts(), listed);
  EXPECT_EQ(Bytes(ProgramFolder() / "Moons.txt"), moons);
  dialogs->saves = {second.string()};
  Search().saveMoons();
  EXPECT_EQ(Bytes(second), Bytes(first));
}

// A first place named in the places window, with a name that no saved place bears, names
// step 2's rows and the summary report, after a second Accept as after the first.
TEST_F(StepTwoSearch, APlaceNamedInThePlacesWindowNamesTheRowsAndTheReport) {
  for (int accepts = 0; accepts < 2; ++accepts) {
    auto* places = OpenFromMenu<PlacesDialog>("mnuLocation", "brellplacefm");
    ASSERT_TRUE(places);
    QLineEdit* name = places->nameBox(0)->lineEdit();
    if (accepts == 0) {
      name->selectAll();
      QTest::keyClicks(name, "Kfar Saba");
    }
    EXPECT_EQ(name->text(), "Kfar Saba");
    places->acceptButton()->click();
  }
  SearchSpan(5784, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  // One month at one place: its last old moon, its first new moon and their difference.
  ASSERT_EQ(Search().moonsList().rowCount(), 3);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(Trim(Row(row, 1)), "Kfar Saba") << row;
  messages->texts.clear();
  Search().report();
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_NE(messages->texts[0].find("Number of New Moons at Kfar Saba:  1\r\n"
                                    "Number of Old Moons at Kfar Saba:  1\r\n"),
            std::string::npos)
      << messages->texts[0];
}

TEST_F(StepTwoSearch, TheFirstPlacesZoneDoesNotShiftTheDifferences) {
  SearchSpan(5784, "Tishrey", "Tishrey");  // the molad amiti falls on 09/15/2023 at UT and +2
  if (HasFatalFailure()) return;
  const int rows = Search().moonsList().rowCount();
  ASSERT_GE(rows, 2);
  std::vector<std::string> atTwo;
  for (int row = 0; row < rows; ++row) atTwo.push_back(Row(row, 6) + " | " + Row(row, 7));
  programState().place1.timeZone = 0;
  Search().searchMoons();  // the same step-1 results
  ASSERT_TRUE(RunSearch());
  ASSERT_EQ(Search().moonsList().rowCount(), rows);
  // The sunrise and sunset routine evaluates the sun at noon of the zone's clock, which
  // moves each event by a few seconds; the differences no longer move by the zone's hours.
  for (int row = 0; row < rows; ++row) {
    const std::string& before = atTwo[std::size_t(row)];
    EXPECT_NEAR(DifferenceSeconds(Row(row, 6)), DifferenceSeconds(before), 10) << before;
    EXPECT_NEAR(DifferenceSeconds(Row(row, 7)),
                DifferenceSeconds(before.substr(before.find('|') + 2)), 10)
        << before;
    EXPECT_EQ(Trim(Row(row, 5)), "UT");
  }
}

TEST_F(StepTwoSearch, TheAdditionalCriteriaChooseTheRows) {
  programState().prefs.autoRun = 0;
  SearchSpan(5784, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  const auto runStepTwo = [this] {
    Search().searchMoons();
    EXPECT_TRUE(RunSearch());
    return Search().moonsList().rowCount();
  };
  // Off: a moon row for each moon and the pair's difference row after the second.
  ASSERT_EQ(runStepTwo(), 3);
  EXPECT_TRUE(Trim(Row(2, 0)).empty());
  EXPECT_FALSE(Trim(Row(2, 8)).empty());
  const int newRow = Trim(Row(0, 0)) == "New" ? 0 : 1;
  const double fromEmsoyee = std::fabs(DifferenceSeconds(Row(newRow, 6))) / 3600;
  const double fromAmiti = std::fabs(DifferenceSeconds(Row(newRow, 7))) / 3600;
  ASSERT_LT(fromEmsoyee + 0.1, fromAmiti) << "this month's new moon is nearer the emsoyee";

  // On, with none of the three criteria: the moons are recorded, the list stays empty.
  Search().setCheckState("pairCriteriaBox", 1);
  EXPECT_EQ(runStepTwo(), 0);
  EXPECT_EQ(FileLines("Moons.txt").size(), 2u);
  EXPECT_FALSE(FileLines("MoonSearch.txt").empty()) << "the log has its head";

  // New moons within a limit between the two distances: listed by the emsoyee alone.
  Search().setCheckState("newSeparationBox", 1);
  Search().typeText("newSeparationText", NumberText((fromEmsoyee + fromAmiti) / 2));
  const struct {
    const char* option;
    int rows;
  } references[] = {{"eitherMoladOption", 1}, {"moladEmsoyeeOption", 1}, {"moladAmitiOption", 0}};
  for (const auto& r : references) {
    Search().chooseOption(r.option);
    EXPECT_EQ(runStepTwo(), r.rows) << r.option;
  }

  // Old and new together: the pair within the limit lists both and their difference.
  Search().setCheckState("newSeparationBox", 0);
  Search().setCheckState("oldNewSeparationBox", 1);
  Search().typeText("oldNewSeparationText", "120");
  ASSERT_EQ(runStepTwo(), 3);
  EXPECT_NE(Trim(Row(0, 0)), Trim(Row(1, 0)));
  EXPECT_EQ(Trim(Row(0, 2)), Trim(Row(0, 0)) == "Old" ? "Elul, 5783" : "Tishrey, 5784");
  EXPECT_TRUE(Trim(Row(2, 0)).empty());
  Search().typeText("oldNewSeparationText", "1");
  EXPECT_EQ(runStepTwo(), 0) << "a pair further apart lists nothing";
}

TEST_F(StepTwoSearch, FoundKindsAndPairsSkipTheirOtherCandidates) {
  programState().prefs.autoRun = 0;
  SearchSpan(5784, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  Search().searchMoons();
  ASSERT_TRUE(RunUntilCandidate(0));
  // Candidates of one molad at the first place, replacing those built.
  SearchProgress& progress = programState().searchProgress;
  const auto candidate = [](const char* date, std::int16_t molad, double eventDay) {
    return MoonCandidate{date, "06:00:00", 0, molad, 8658.57, 8658.6, eventDay};
  };
  progress.candidates = {candidate("09/14/2023", 1, 8657.65), candidate("09/13/2023", 1, 8656.65),
                         candidate("09/15/2023", -1, 8658.15), candidate("09/16/2023", -1, 8659.15),
                         candidate("09/12/2023", 1, 8655.65)};
  progress.candidateIndex = 0;
  progress.moon = MoonSearchState{};
  SunMoonResult seen;
  seen.sunAltitude = -10;
  seen.moonAltitude = 5;
  std::vector<std::string> started;
  ASSERT_TRUE(Search().moonSearchStep(0, seen, 8657.64));  // the old moon
  started.push_back(programState().instant.displayedDate);
  EXPECT_EQ(progress.candidateIndex, 2) << "the second old candidate skipped";
  EXPECT_EQ(progress.moon.moonSearchProgress, 2) << "quietly, the progress past the skip";
  ASSERT_TRUE(Search().moonSearchStep(0, seen, 8658.16));  // the new moon: a pair
  EXPECT_EQ(progress.moon.pairedMoladNumbers[0], 1);
  EXPECT_EQ(progress.moon.moonSearchProgress, 4) << "the pair's remaining candidates skipped";
  EXPECT_EQ(programState().windows.moonSearchRunning, 0) << "past the last candidate";
  EXPECT_EQ(started, std::vector<std::string>{"09/15/2023"});
  EXPECT_EQ(FileLines("Moons.txt").size(), 2u);
  EXPECT_EQ(Search().moonsList().rowCount(), 3);
}

TEST_F(StepTwoSearch, StopThenCancelContinueOrNew) {
  programState().prefs.autoRun = 0;
  SearchSpan(5784, "Tishrey", "Cheshvan");
  if (HasFatalFailure()) return;
  Search().searchMoons();
  ASSERT_TRUE(RunUntilCandidate(1));
  for (int i = 0; i < 3; ++i) window->programClock().tick();
  const SearchProgress& progress = programState().searchProgress;
  const int index = progress.candidateIndex;
  const MoonCandidate candidate = progress.candidates[std::size_t(index)];
  Search().stop();
  EXPECT_EQ(programState().windows.moonSearchRunning, 0);
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_TRUE(Search().control("firstSolarDepressionBox").enabled) << "the criteria released";
  const std::vector<std::string> moons = FileLines("Moons.txt");
  const int rows = Search().moonsList().rowCount();

  messages->answers = {MessageBoxes::Answer::Cancel};
  Search().searchMoons();
  EXPECT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(progress.candidateIndex, index);
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_EQ(FileLines("Moons.txt"), moons);
  EXPECT_TRUE(Search().control("searchMoonsButton").enabled);

  messages->answers = {MessageBoxes::Answer::Yes};
  Search().searchMoons();
  EXPECT_EQ(progress.candidateIndex, index) << "the same candidate again";
  EXPECT_EQ(programState().instant.displayedDate, candidate.date);
  EXPECT_EQ(programState().instant.displayedTime, candidate.time);
  EXPECT_EQ(programState().windows.moonSearchRunning, -1);
  EXPECT_TRUE(window->clockTimer().isActive());
  EXPECT_FALSE(Search().control("firstSolarDepressionBox").enabled) << "the criteria held";
  EXPECT_EQ(Search().moonsList().rowCount(), rows);

  Search().stop();
  messages->answers = {MessageBoxes::Answer::No};
  Search().searchMoons();
  EXPECT_EQ(Search().vars.candidatesPreparing, -1) << "rebuilding";
  EXPECT_TRUE(FileLines("Moons.txt").empty());
  ASSERT_TRUE(RunUntilCandidate(0));
  EXPECT_FALSE(Exists("MoonSearch.txt"));
  EXPECT_EQ(Search().moonsList().rowCount(), 0);
  ASSERT_TRUE(RunSearch());
  EXPECT_GE(Search().moonsList().rowCount(), 4);
}

TEST_F(StepTwoSearch, AContinueWithChangedCriteriaNamesThemInTheResults) {
  PressStepTwoAfterTishrey();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(RunUntilCandidate(1));
  Search().stop();
  ASSERT_FALSE(Exists("MoonSearch.txt")) << "no moon found yet: the log is still to be headed";
  Search().typeText("firstSolarDepressionText", "7");
  messages->answers = {MessageBoxes::Answer::Yes};
  Search().searchMoons();
  const ProgramState& state = programState();
  ASSERT_EQ(state.searchParams.cells[6], 7.0) << "the search goes on with the new depression";
  EXPECT_EQ(state.searchProgress.resultsSearchParams.cells, state.searchParams.cells);
  ASSERT_TRUE(RunSearch());
  const std::vector<std::string> log = FileLines("MoonSearch.txt");
  const auto depression = std::find_if(log.begin(), log.end(), [](const std::string& line) {
    return line.rfind("Minimum solar depression (deg.): ", 0) == 0;
  });
  ASSERT_NE(depression, log.end());
  EXPECT_EQ(LeadingNumber(depression->substr(33)), 7.0) << *depression;
}

TEST_F(StepTwoSearch, TheDaysAndHoursBoxesWaitWhileStepTwoRuns) {
  PressStepTwoAfterTishrey();
  if (HasFatalFailure()) return;
  const char* const boxes[] = {"moonDaysLabel", "moonDaysText",   "moonDaysArrows",
                               "moonHoursLabel", "moonHoursText", "moonHoursArrows"};
  for (const char* name : boxes)
    EXPECT_FALSE(Search().control(name).enabled) << name << " during the build";
  ASSERT_TRUE(RunUntilCandidate(1));
  for (const char* name : boxes)
    EXPECT_FALSE(Search().control(name).enabled) << name << " during the search";
  Search().stop();
  for (const char* name : boxes) EXPECT_TRUE(Search().control(name).enabled) << name;
}

TEST_F(StepTwoSearch, StopDuringTheBuildLeavesNothingBuilt) {
  programState().prefs.autoRun = 0;
  SearchSpan(5784, "Tishrey", "Cheshvan");
  if (HasFatalFailure()) return;
  Search().searchMoons();
  QCoreApplication::processEvents();  // one slice
  ASSERT_EQ(Search().vars.candidatesPreparing, -1);
  EXPECT_TRUE(Search().control("stopButton").visible);
  Search().stop();
  EXPECT_EQ(Search().vars.candidatesPreparing, 0);
  EXPECT_TRUE(programState().searchProgress.candidates.empty());
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(programState().searchProgress.candidates.empty()) << "no slice after the stop";
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_TRUE(Search().control("searchMoonsButton").enabled);
  EXPECT_TRUE(Search().control("acceptButton").enabled);
}

TEST_F(StepTwoSearch, ThePausingReportResumesWithoutAsking) {
  programState().prefs.autoRun = 0;
  SearchSpan(5784, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  Search().searchMoons();
  ASSERT_TRUE(RunUntilCandidate(1));
  const int index = programState().searchProgress.candidateIndex;
  Search().stop();  // as the summary report halts the search
  Search().vars.reportPausedSearch = 1;
  Search().searchMoons();
  EXPECT_TRUE(messages->texts.empty());
  EXPECT_EQ(Search().vars.reportPausedSearch, 0);
  EXPECT_EQ(programState().searchProgress.candidateIndex, index);
  EXPECT_TRUE(window->clockTimer().isActive());
  ASSERT_TRUE(RunSearch());
}

TEST_F(StepTwoSearch, TheSummaryReportHaltsAndItsBoxResumesTheSameCandidate) {
  programState().prefs.autoRun = 0;
  SearchSpan(5784, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  Search().searchMoons();
  ASSERT_TRUE(RunUntilCandidate(1));
  const ProgramState& state = programState();
  const int index = state.searchProgress.candidateIndex;
  messages->texts.clear();
  bool shown = false;
  messages->whileShown = [&](const std::string&) {
    shown = true;
    EXPECT_EQ(state.windows.moonSearchRunning, 0);
    EXPECT_FALSE(window->clockTimer().isActive());
    EXPECT_EQ(state.searchProgress.candidateIndex, index);
  };
  Search().report();
  messages->whileShown = nullptr;
  EXPECT_TRUE(shown);
  ASSERT_EQ(messages->texts.size(), 1u) << "the box only, no continue question";
  EXPECT_NE(state.windows.moonSearchRunning, 0);
  EXPECT_EQ(state.searchProgress.candidateIndex, index);
  EXPECT_TRUE(window->clockTimer().isActive());
  ASSERT_TRUE(RunSearch());

  messages->texts.clear();
  Search().report();  // no search running: the box only
  EXPECT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(state.windows.moonSearchRunning, 0);
  EXPECT_FALSE(window->clockTimer().isActive());
}

TEST_F(StepTwoSearch, ASecondPlaceCandidateWithoutTheSplitScreenHaltsUntilItIsBack) {
  AddSecondPlace();
  programState().prefs.autoRun = 0;
  SearchSpan(5784, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  Search().searchMoons();
  const SearchProgress& progress = programState().searchProgress;
  ASSERT_TRUE(RunUntilCandidate(1));
  // Run on until the candidate under test is one of the second place's, then stop there.
  for (int i = 0; i < 20000 && progress.candidates[std::size_t(progress.candidateIndex)].place != 1;
       ++i)
    window->programClock().tick();
  ASSERT_EQ(progress.candidates[std::size_t(progress.candidateIndex)].place, 1);
  const int index = progress.candidateIndex;
  Search().stop();
  window->toggleSplitScreen();  // off, as the orrery does when it opens
  ASSERT_EQ(programState().menuChecks.splitScreen, 0);
  messages->answers = {MessageBoxes::Answer::Yes};
  Search().searchMoons();
  ASSERT_EQ(messages->texts.size(), 2u);
  EXPECT_NE(messages->texts[1].find("split screen"), std::string::npos) << messages->texts[1];
  EXPECT_EQ(programState().windows.moonSearchRunning, 0);
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_EQ(progress.candidateIndex, index);
  EXPECT_FALSE(progress.candidates.empty());

  window->toggleSplitScreen();
  messages->answers = {MessageBoxes::Answer::Yes};
  Search().searchMoons();
  EXPECT_EQ(programState().windows.moonSearchRunning, -1);
  EXPECT_EQ(progress.candidateIndex, index);
  ASSERT_TRUE(RunSearch());
}

TEST_F(StepTwoSearch, NoCandidateAtAllEndsCleanly) {
  programState().prefs.autoRun = 0;
  SearchSpan(5784, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  Search().typeText("moonDaysText", "-1");  // no day offset at all
  Search().searchMoons();
  ASSERT_TRUE(RunSearch());
  EXPECT_TRUE(messages->texts.empty());
  EXPECT_EQ(programState().windows.moonSearchRunning, 0);
  EXPECT_EQ(Search().moonsList().rowCount(), 0);
  EXPECT_EQ(Search().statusText().rfind("No candidates", 0), 0u) << Search().statusText();
  EXPECT_TRUE(Search().control("searchMoonsButton").enabled);
  EXPECT_TRUE(Search().control("beginSearchButton").enabled);
  EXPECT_FALSE(Search().control("stopButton").visible);
  EXPECT_FALSE(window->clockTimer().isActive());
}

TEST_F(StepTwoSearch, ABadRecordLeavesNothingBuilt) {
  programState().prefs.autoRun = 0;
  SearchSpan(5784, "Tishrey", "Cheshvan");
  if (HasFatalFailure()) return;
  std::vector<std::string> lines = FileLines("Search.txt");
  ASSERT_EQ(lines.size(), 2u);
  {
    std::ofstream file(ProgramFolder() / "Search.txt", std::ios::binary | std::ios::trunc);
    file << lines[0] << "\n"
         << "\"Cheshvan, 5784\",\"10/14/2023\",\"25:00:00\",1,\"UT+2\",1\r\n";
    std::ofstream moons(ProgramFolder() / "Moons.txt", std::ios::binary | std::ios::trunc);
    moons << "kept\r\n";
  }
  Search().searchMoons();
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_NE(messages->texts[0].find("Record 2"), std::string::npos) << messages->texts[0];
  EXPECT_EQ(Search().vars.candidatesPreparing, 0);
  EXPECT_TRUE(programState().searchProgress.candidates.empty());
  EXPECT_EQ(FileLines("Moons.txt"), std::vector<std::string>{"kept\r"});
  EXPECT_EQ(programState().windows.moonSearchRunning, 0);
  EXPECT_TRUE(Search().control("searchMoonsButton").enabled);
  EXPECT_TRUE(Search().control("acceptButton").enabled);
}

TEST_F(StepTwoSearch, ALogThatCannotBeWrittenEndsTheStepWithNothingHalfDone) {
  AddSecondPlace();
  programState().prefs.autoRun = 0;
  SearchSpan(5784, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  // A folder where the log belongs: the first moon found cannot be written.
  std::filesystem::create_directories(ProgramFolder() / "MoonSearch.txt" / "in the way");
  Search().searchMoons();
  ASSERT_TRUE(RunSearch());
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_NE(messages->texts[0].find("in procedure ephemerals"), std::string::npos)
      << messages->texts[0];
  const ProgramState& s = programState();
  EXPECT_EQ(s.windows.moonSearchRunning, 0);
  EXPECT_EQ(s.searchProgress.candidateIndex, 0);
  EXPECT_TRUE(s.searchProgress.candidates.empty());
  EXPECT_EQ(s.searchProgress.displaySuppressed, 0);
  EXPECT_FALSE(window->clockTimer().isActive());
  EXPECT_TRUE(window->menuItem("cmdSplitScreen")->isEnabled());
  EXPECT_TRUE(Search().control("firstSolarDepressionBox").enabled);
  EXPECT_TRUE(Search().control("searchMoonsButton").enabled);
}

TEST_F(StepTwoSearch, TheAccuracyQuestionIsAnsweredOncePerSearch) {
  programState().prefs.calcMethod = 0;  // accurate only from 1950 to 2050
  messages->answers = {MessageBoxes::Answer::Yes};
  SearchSpan(5460, "Nisan", "Nisan");  // 1700
  if (HasFatalFailure()) return;
  EXPECT_GE(Search().moonsList().rowCount(), 2);
  EXPECT_EQ(messages->texts.size(), 1u) << "step 1's Yes answers step 2 as well";
  // Step 2 pressed again on the same moladim: already answered.
  messages->texts.clear();
  Search().runStepTwo();
  ASSERT_TRUE(RunSearch());
  EXPECT_EQ(messages->texts.size(), 0u);
  EXPECT_GE(Search().moonsList().rowCount(), 2);
}

TEST_F(StepTwoSearch, ARunningTimeLapseStopsForTheSearch) {
  programState().prefs.autoRun = 0;
  SearchSpan(5784, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  window->programClock().runForward();
  ASSERT_TRUE(window->clockTimer().isActive());
  Search().searchMoons();
  EXPECT_FALSE(window->clockTimer().isActive()) << "no time lapse during the build";
  ASSERT_TRUE(RunUntilCandidate(0));
  EXPECT_DOUBLE_EQ(programState().clock.clockStep, 1.0 / 60) << "the search's own step";
  ASSERT_TRUE(RunSearch());
  EXPECT_EQ(Search().moonsList().rowCount(), 3);
}

TEST_F(StepTwoSearch, ANewStepOneDropsAHaltedStepTwo) {
  SearchSpan(5784, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  Search().searchMoons();
  ASSERT_TRUE(RunUntilCandidate(1));
  Search().stop();
  ASSERT_GT(programState().searchProgress.candidateIndex, 0);
  messages->texts.clear();
  SearchSpan(5784, "Cheshvan", "Cheshvan");  // step 2 follows without a continue question
  EXPECT_TRUE(messages->texts.empty()) << messages->texts.front();
  ASSERT_EQ(Search().moonsList().rowCount(), 3);
  const std::set<std::string> months{Trim(Row(0, 2)), Trim(Row(1, 2))};
  EXPECT_EQ(months, (std::set<std::string>{"Tishrey, 5784", "Cheshvan, 5784"}))
      << "the old moon under the month before, the new under Cheshvan";
}

// STEP 1 waits while step 2 runs resumed, after the summary report's box or after Stop and
// Continue, as it waits while a new step 2 runs; when step 2 ends every control comes back.
TEST_F(StepTwoSearch, StepOneWaitsWhileAResumedStepTwoRuns) {
  programState().prefs.autoRun = 0;
  SearchSpan(5784, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  SearchWindow* w = Window();
  ASSERT_TRUE(w);
  w->show();
  QApplication::setActiveWindow(w);
  Click("searchMoonsButton");
  ASSERT_TRUE(RunUntilCandidate(1));
  const WindowFlags& flags = programState().windows;
  const int index = programState().searchProgress.candidateIndex;
  const auto stepOneWaits = [&](const char* how) {
    EXPECT_EQ(flags.moonSearchRunning, -1) << how;
    EXPECT_FALSE(Child<QPushButton>(w, "beginSearchButton")->isEnabled()) << how;
    Click("beginSearchButton");
    QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(flags.moladSearchRunning, 0) << how;
    EXPECT_EQ(flags.moonSearchRunning, -1) << how;
    EXPECT_EQ(programState().searchProgress.candidateIndex, index) << how;
  };
  Click("reportButton");  // its box closed: step 2 goes on
  stepOneWaits("after the summary report");
  Click("stopButton");
  messages->answers = {MessageBoxes::Answer::Yes};  // continue the old scan
  Click("searchMoonsButton");
  stepOneWaits("after Stop and Continue");
  ASSERT_TRUE(RunSearch());

  for (const char* name :
       {"beginSearchButton", "searchMoonsButton", "acceptButton", "recordButton",
        "firstPlaceSearchBox", "firstEndLimitText", "firstSolarDepressionText", "nearStepText",
        "moonDaysText", "moonHoursText"})
    EXPECT_TRUE(Child<QWidget>(w, name)->isEnabled()) << name;
  Click("beginSearchButton");
  EXPECT_EQ(flags.moladSearchRunning, -1);
  ASSERT_TRUE(RunSearch());
  Click("searchMoonsButton");
  EXPECT_FALSE(Child<QWidget>(w, "moonDaysText")->isEnabled()) << "held by the new step 2";
  ASSERT_TRUE(RunSearch());
}

// A second place taken over from a results file gives the rows that choosing it in the places
// window gives: the horizon of its sunrise and sunset follows its own latitude.
TEST_F(StepTwoSearch, AResultsFilesPlaceGivesTheRowsThePlacesWindowGivesIt) {
  if (programState().menuChecks.splitScreen == 0) window->toggleSplitScreen();
  AcceptInPlacesWindow(1, kIstanbul);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Season(1), kIstanbul.season);
  Search().setControlEnabled("secondPlaceSearchBox", true);
  Search().setCheckState("secondPlaceSearchBox", 1);
  SearchSpan(5785, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  const std::vector<std::vector<std::string>> chosen = MoonsListTexts();
  // Istanbul's last old crescent of Elul 5784 and first new crescent of Tishrey 5785.
  std::set<std::string> istanbul;
  for (const auto& row : chosen)
    if (row[2] == "Istanbul" && !row[1].empty()) istanbul.insert(row[4] + " " + row[5]);
  EXPECT_EQ(istanbul, (std::set<std::string>{"10/01/2024 05:37:53", "10/05/2024 18:02:07"}));

  const auto dialogs = std::make_shared<QueuedDialogs>();
  const InstalledDialogs installed(dialogs);
  const std::string file = (ProgramFolder() / "istanbul.ser").string();
  dialogs->saves = {file};
  Search().saveMoons();
  AcceptInPlacesWindow(1, kJerusalem);
  if (HasFatalFailure()) return;
  ASSERT_EQ(Season(1), kJerusalem.season);
  messages->texts.clear();
  messages->answers = {MessageBoxes::Answer::Yes};  // the stored places
  dialogs->opens = {file};
  Search().openMoons();
  ASSERT_EQ(messages->texts.size(), 1u);
  ASSERT_EQ(programState().place2.name, "Istanbul");
  EXPECT_EQ(Season(1), kIstanbul.season);
  Click("searchMoonsButton");
  ASSERT_TRUE(RunSearch());
  EXPECT_EQ(MoonsListTexts(), chosen);
}

// The place a moladim file stores, taken over at its opening, has its own season days.
TEST_F(StepTwoSearch, AMoladimFilesPlaceHasItsOwnSeasonDays) {
  AcceptInPlacesWindow(0, kIstanbul);
  if (HasFatalFailure()) return;
  programState().prefs.autoRun = 0;
  SearchSpan(5785, "Tishrey", "Tishrey");
  if (HasFatalFailure()) return;
  const auto dialogs = std::make_shared<QueuedDialogs>();
  const InstalledDialogs installed(dialogs);
  const std::string file = (ProgramFolder() / "istanbul.sea").string();
  dialogs->saves = {file};
  Search().saveMoladim();
  AcceptInPlacesWindow(0, kJerusalem);
  if (HasFatalFailure()) return;
  ASSERT_EQ(Season(0), kJerusalem.season);
  messages->texts.clear();
  messages->answers = {MessageBoxes::Answer::Yes};  // the stored place
  dialogs->opens = {file};
  Search().openMoladim();
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(programState().place1.latitude, 41.01667);
  EXPECT_EQ(Season(0), kIstanbul.season);
}

TEST_F(StepTwoSearch, NoMoladimNoSearch) {
  Search().searchMoons();
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(messages->texts[0], "You must first search for moladim, or import a moladim file!");
  EXPECT_FALSE(Exists("Moons.txt"));
}

}  // namespace
}  // namespace bq::test
