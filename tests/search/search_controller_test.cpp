// The search window's controller without a window: Accept and its refusals, the enabling
// rules, the span lists, loading the table into the controls, moving to a clicked row,
// stopping, and Accept & Record.
#include <gtest/gtest.h>

#include "common/program_state.h"
#include "search/search_controller.h"
#include "support/collecting_message_boxes.h"
#include "support/qt_application.h"

namespace bq {
namespace {

using test::ScopedMessageCollector;
using L = SearchController::ListId;

// Each test gets a fresh controller whose services are lambdas that count calls or record the
// instants shown. The global program state is also reset. Without the reset, values written by one
// test would reach the next one.
class SearchControllerTest : public ::testing::Test {
 protected:
  // The state is reset first and then given the initial criteria, so every test starts from the
  // table that Accept is compared against.
  void SetUp() override {
    test::EnsureQtApplication();
    programState() = ProgramState{};
    programState().searchParams = InitialSearchCriteria();
    // The lambda captures `this` rather than the date, so a test can change `today` before calling
    // load. The year-box test does this.
    c.services.today = [this] { return today; };
    c.services.saveOrient = [this] { ++orientWrites; };
    // Each shown instant is stored as "date time" and the call reports success. The flag argument
    // is ignored.
    c.services.showInstant = [this](const std::string& date, const std::string& time, bool) {
      shown.push_back(date + " " + time);
      return true;
    };
    c.services.stopClock = [this] { ++clockStops; };
    c.services.refresh = [this] { ++refreshes; };
    c.services.splitScreenOn = [] { return true; };
  }
  // Tests that call unload themselves get a second unload here.
  void TearDown() override { c.unload(); }

  std::string Text(const char* name) { return c.control(name).text; }
  bool Enabled(const char* name) { return c.control(name).enabled; }
  // A negative index means nothing is chosen and gives "". Otherwise the chosen item's text is
  // returned.
  std::string Chosen(L list) {
    const auto& d = c.dropDown(list);
    return d.index < 0 ? "" : d.items[std::size_t(d.index)];
  }

  // Members are built in declaration order and destroyed in reverse, so the collector outlives the
  // controller and can still catch messages it raises while unloading.
  ScopedMessageCollector messages;
  SearchController c;
  QDate today{2026, 10, 1};
  int orientWrites = 0, clockStops = 0, refreshes = 0;
  std::vector<std::string> shown;
};

// Every cell starts at 0.5. Compared cells must come back as the initial values, cell 10 must hold
// the chosen option's 1.0, and cell 30 keeps 0.5 because Accept does not write it.
TEST_F(SearchControllerTest, AcceptAtTheInitialContentsGivesTheInitialTable) {
  c.load();
  programState().searchParams.cells.fill(0.5);  // every cell Accept fills is overwritten
  c.chooseOption("firstLongitudeOption");
  ASSERT_TRUE(c.accept());
  const auto& p = programState().searchParams.cells;
  const auto expected = InitialSearchCriteria().cells;
  // Cells 10, 21 and 29 to 32 are left out of this comparison.
  for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24,
                25, 26, 27, 28, 33, 34, 35, 36})
    EXPECT_EQ(p[std::size_t(n)], expected[std::size_t(n)]) << n;
  EXPECT_EQ(p[10], 1.0);  // as the option set it
  EXPECT_EQ(p[30], 0.5);  // unused cells untouched
  // A plain Accept never writes the orientation file. Only Accept & Record does.
  EXPECT_EQ(orientWrites, 0);
}

// Cell 0 at 0.5 leaves the place box at 0, and its limit box is disabled yet still shows cell 1 as
// "0.0003". A zero in cell 33 leaves the near step at its loaded "5". Cell 10 at 3 selects none of
// the three options.
TEST_F(SearchControllerTest, LoadingShowsCellsAndAHalfIsOff) {
  auto& p = programState().searchParams.cells;
  p[0] = 0.5;
  p[1] = 3 * 0.0001;
  p[33] = 0;   // a zero step leaves its box
  p[10] = 3;   // no option of the first place chosen
  p[34] = 45;
  c.load();
  EXPECT_EQ(c.control("firstPlaceSearchBox").value, 0);
  EXPECT_FALSE(Enabled("firstEndLimitText"));
  EXPECT_EQ(Text("firstEndLimitText"), "0.0003");
  EXPECT_EQ(Text("nearStepText"), "5");
  EXPECT_EQ(Text("mediumStepText"), "45");
  for (const char* option : {"firstLitFractionOption", "firstLongitudeOption", "firstElongationOption"})
    EXPECT_EQ(c.control(option).value, 0) << option;
}

// The first edit is valid and the second is refused. The whole table must stay unchanged, so
// Accept applies nothing until every box passes. Only the failing box is reported, in one message.
TEST_F(SearchControllerTest, ARefusedBoxLeavesTheTableBitForBit) {
  c.load();
  const SearchParamTable before = programState().searchParams;
  c.typeText("firstSolarDepressionText", "7");
  c.typeText("oldSeparationText", "six");
  EXPECT_FALSE(c.acceptAndRecord());
  EXPECT_EQ(programState().searchParams.cells, before.cells);
  EXPECT_EQ(orientWrites, 0);
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(messages->texts[0], "The separation of old moons from the molad must be a number.");
  // With the separation fixed, a zero far step is refused in the same way, and its message names
  // the far distance.
  c.typeText("oldSeparationText", "6");
  c.typeText("farStepText", "0");
  EXPECT_FALSE(c.accept());
  EXPECT_EQ(programState().searchParams.cells, before.cells);
  EXPECT_NE(messages->texts.back().find("far from the molad"), std::string::npos);
}

// Accept & Record writes the orientation file once and copies the cells into the recorded table. A
// later Accept changes only the working table, and the recorded 7 stays.
TEST_F(SearchControllerTest, RecordThenAcceptWritesTheOrientationFileOnce) {
  c.load();
  c.typeText("firstSolarDepressionText", "7");
  ASSERT_TRUE(c.acceptAndRecord());
  EXPECT_EQ(orientWrites, 1);
  EXPECT_EQ(programState().recorded.recordedSearchParams.cells[6], 7);
  c.typeText("firstSolarDepressionText", "9");
  ASSERT_TRUE(c.accept());
  EXPECT_EQ(orientWrites, 1);
  EXPECT_EQ(programState().searchParams.cells[6], 9);
  EXPECT_EQ(programState().recorded.recordedSearchParams.cells[6], 7);
}

// The pair box is ticked with no place searched. Only the notice appears, and the separation boxes
// stay disabled until a place box is on.
TEST_F(SearchControllerTest, EnablingCascades) {
  c.load();
  c.setCheckState("pairCriteriaBox", 1);  // neither place searched: only the message
  EXPECT_EQ(c.statusText(), "You must first enable searches for either the 1st or 2nd places!");
  EXPECT_FALSE(Enabled("oldSeparationBox"));
  c.finishNotice();
  EXPECT_EQ(c.statusText(), "");

  c.setCheckState("firstPlaceSearchBox", 1);
  EXPECT_TRUE(Enabled("firstEndLimitText"));
  c.setCheckState("pairCriteriaBox", 0);
  // The pair box is set off and on again so that its enabling rule runs now that a place is
  // searched.
  c.setCheckState("pairCriteriaBox", 1);
  for (const char* name : {"oldSeparationBox", "newSeparationBox", "oldNewSeparationBox",
                           "moladAmitiOption"})
    EXPECT_TRUE(Enabled(name)) << name;
  // The combined old-new box and the two single boxes exclude each other. The combined box stays
  // disabled until both single boxes are clear.
  c.setCheckState("oldNewSeparationBox", 1);
  EXPECT_FALSE(Enabled("oldSeparationBox"));
  EXPECT_FALSE(Enabled("moladAmitiOption"));
  c.setCheckState("oldNewSeparationBox", 0);
  EXPECT_TRUE(Enabled("oldSeparationBox"));
  c.setCheckState("oldSeparationBox", 1);
  EXPECT_FALSE(Enabled("oldNewSeparationBox"));
  c.setCheckState("newSeparationBox", 1);
  c.setCheckState("oldSeparationBox", 0);
  EXPECT_FALSE(Enabled("oldNewSeparationBox"));  // the new box still ticked
  c.setCheckState("newSeparationBox", 0);
  EXPECT_TRUE(Enabled("oldNewSeparationBox"));
  // A check state of 2 disables dependents just as 0 does.
  c.setCheckState("firstPlaceSearchBox", 2);  // grey counts as off
  EXPECT_FALSE(Enabled("firstEndLimitText"));
}

// There are 639 years in the list. Today 2026-10-01 gives 5787 and 2026-09-30 gives 5786, so the
// Hebrew year changes between these two dates.
TEST_F(SearchControllerTest, YearBoxesFollowTodayAndKeepTheStartBeforeTheEnd) {
  c.load();
  EXPECT_EQ(c.dropDown(L::StartYear).items.size(), 639u);
  EXPECT_EQ(Chosen(L::StartYear), "5787");
  EXPECT_EQ(Chosen(L::EndYear), "5787");
  // The controller is unloaded and reloaded so that load reads the changed `today`.
  c.unload();
  today = QDate(2026, 9, 30);
  c.load();
  EXPECT_EQ(Chosen(L::StartYear), "5786");
  EXPECT_EQ(c.dropDown(L::StartMonth).index, 0);
  EXPECT_EQ(Chosen(L::StartMonth).substr(0, 8), "Tishrey,");

  // An end month before the start month pulls the start back to it. A start year past the end year
  // drags the end year along, and both months reset to the first.
  c.choose(L::StartMonth, 3);
  c.choose(L::EndMonth, 1);  // before the start month: the start moves to it
  EXPECT_EQ(c.dropDown(L::StartMonth).index, 1);
  c.choose(L::StartYear, c.dropDown(L::StartYear).index + 2);  // after the end year
  EXPECT_EQ(Chosen(L::EndYear), Chosen(L::StartYear));
  EXPECT_EQ(c.dropDown(L::StartMonth).index, 0);
  EXPECT_EQ(c.dropDown(L::EndMonth).index, 0);
}

// The expected times imply a +2 hour display zone. 10:00 UT becomes 12:00. 23:30 UT+3 is 20:30 UT,
// so 22:30. 22:00 UT-5 is 03:00 UT the next day, so 05:00 on 08/05. The GMT and UT+15 rows show
// nothing and beep, which gives two beeps.
TEST_F(SearchControllerTest, AClickedRowMovesTheDisplayIntoTheFirstPlacesZone) {
  c.load();
  c.addMoladRow({"Nisan, 5784", "04/08/2024", "10:00:00", "UT", ", 0 days"});
  c.addMoladRow({"Iyar, 5784", "05/08/2024", "23:30:00", "UT+3", ", 0 days"});
  c.addMoladRow({"Sivan, 5784", "06/06/2024", "12:00:00", "GMT", ", 0 days"});
  c.addMoladRow({"Tamuz, 5784", "07/05/2024", "12:00:00", "UT+15", ", 0 days"});
  c.addMoladRow({"Av, 5784", "08/04/2024", "22:00:00", "UT-5", ", 0 days"});
  int beeps = 0;
  QObject::connect(&c, &SearchController::beeped, [&] { ++beeps; });
  for (int row = 0; row < 5; ++row) c.goToMoladRow(row);
  EXPECT_EQ(shown, (std::vector<std::string>{"04/08/2024 12:00:00", "05/08/2024 22:30:00",
                                             "08/05/2024 05:00:00"}));
  EXPECT_EQ(beeps, 2);

  // Only the place and the difference are filled, which makes this a difference row with no
  // instant to move to.
  c.addMoonRow({"", "Jerusalem", "", "", "", "", "", "", ", 1 day"}, 0, {});
  c.goToMoonRow(0);  // a difference row only beeps
  EXPECT_EQ(beeps, 3);

  // A value of -1 marks a moon search as running. A click is refused with a notice, and finishing
  // the notice brings back the progress text.
  programState().windows.moonSearchRunning = -1;
  c.goToMoladRow(0);
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(c.statusText(), "Can't move to search results during a search!");
  c.finishNotice();
  EXPECT_EQ(c.statusText(), "Please wait, search in progress.... 0% done");
}

// Sorting is by date and then time, and "24:00:00" sorts after "03:55" and "08:00". The row added
// after sorting goes to its sorted place, ahead of the older Adar row with the same date.
TEST_F(SearchControllerTest, TheDateColumnSortsByDateThenTimeAndLaterRowsTakeTheirPlace) {
  c.load();
  c.addMoladRow({"Tishrey, 5785", "10/02/2024", "20:49:00", "UT+2", ""});
  c.addMoladRow({"Adar, 5784", "02/09/2024", "24:00:00", "UT+2", ""});
  c.addMoladRow({"Elul, 5784", "09/03/2024", "03:55:00", "UT+2", ""});
  c.sortMoladim(1);
  c.addMoladRow({"Adar, 5785", "02/09/2024", "08:00:00", "UT+2", ""});
  std::vector<std::string> labels;
  for (int row = 0; row < c.moladimList().rowCount(); ++row)
    labels.push_back(c.moladimList().text(row, 0));
  EXPECT_EQ(labels, (std::vector<std::string>{"Adar, 5785", "Adar, 5784", "Elul, 5784",
                                              "Tishrey, 5785"}));
  EXPECT_EQ(c.moladimList().pictureKey(0), "mask");
}

// The fields read as 1400 days, 3 hours and 30 minutes: 1400×24+3+0.5 = 33603.5 hours. That is
// above 32767, the largest signed 16-bit value. Stopping restores this step and redraws once
// without stopping the clock.
TEST_F(SearchControllerTest, StopWithNothingRunningStillRestoresTheStepAndRedraws) {
  c.load();
  ClockSettings& clock = programState().clock;
  clock.timeLapseFields = {0, 1400, 3, 30, 0, 0};  // 33603.5 hours: past 16 bits
  clock.clockStep = 0.05;
  c.stop();
  EXPECT_DOUBLE_EQ(clock.clockStep, 33603.5);
  EXPECT_DOUBLE_EQ(clock.userClockStep, 33603.5);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(clockStops, 0);
  // With no search flag set, stopRunningSearch makes no call, so the refresh count stays at 1.
  c.stopRunningSearch();  // nothing runs: nothing happens
  EXPECT_EQ(refreshes, 1);
}

// A molad search is marked as running with two moladim found. Stopping clears the flag, stops the
// clock once, offers step two, sets the hint text and hides the stop button.
TEST_F(SearchControllerTest, StoppingStepOneOffersStepTwoWhenMoladimWereFound) {
  c.load();
  programState().windows.moladSearchRunning = -1;
  programState().searchProgress.moladIndex = 2;
  c.stopRunningSearch();
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_EQ(clockStops, 1);
  EXPECT_TRUE(Enabled("searchMoonsButton"));
  EXPECT_EQ(c.statusText(), "Click on a molad amiti to move to there");
  EXPECT_FALSE(c.control("stopButton").visible);
}

// When the window unloads while candidates are being prepared, the candidate list and its index
// are cleared, the window is marked closed, and the clock is stopped.
TEST_F(SearchControllerTest, ClosingDuringThePreparationForgetsTheCandidates) {
  c.load();
  c.vars.candidatesPreparing = -1;
  programState().searchProgress.candidates.resize(4);
  programState().searchProgress.candidateIndex = 2;
  c.unload();
  EXPECT_TRUE(programState().searchProgress.candidates.empty());
  EXPECT_EQ(programState().searchProgress.candidateIndex, 0);
  EXPECT_EQ(programState().windows.searchWindowOpen, 0);
  EXPECT_EQ(clockStops, 1);
}

}  // namespace
}  // namespace bq
