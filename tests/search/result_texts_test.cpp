// The search's texts without a window: numbers, pictures, difference cleaning, the previous
// month, the printed rows and their reading back, the results-file head, the layout and the
// reading of the criteria boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "common/errors.h"
#include "common/text_numbers.h"
#include "search/criteria_table.h"
#include "search/previous_month.h"
#include "search/result_rows.h"
#include "search/search_header.h"
#include "search/search_layout.h"
#include "search/search_numbers.h"

namespace bq {
namespace {

// Every line the writer passes to its sink is collected in order, so printed output can be
// compared as a vector; the sink holds `lines` by reference and is only valid during this call.
std::vector<std::string> Lines(const std::function<void(const LineSink&)>& write) {
  std::vector<std::string> lines;
  write([&](const std::string& line) { lines.push_back(line); });
  return lines;
}

// As a double, 3 * 0.0001 is not exactly 0.0003, yet the expected text is "0.0003", so the number
// is rounded before trailing zeros are dropped; -0.0 must print as "0", not "-0".
TEST(SearchNumbers, FifteenDigitsForDoublesSevenForSinglesNoTrailingZeros) {
  EXPECT_EQ(NumberText(3 * 0.0001), "0.0003");
  EXPECT_EQ(NumberText(0.0001), "0.0001");
  EXPECT_EQ(NumberText(150), "150");
  EXPECT_EQ(NumberText(-35.21667), "-35.21667");
  EXPECT_EQ(NumberText(-0.0), "0");
  EXPECT_EQ(SingleText(5.75f), "5.75");
  EXPECT_EQ(SingleText(5.3f), "5.3");
  // 5 h 44 min 40 s: seven digits ("5.744444") would read back as another single.
  EXPECT_EQ(SingleText(5.7444444f), "5.7444444");
  // The round trip must give back the very same single, compared with exact float equality.
  EXPECT_EQ(float(ParseStrictNumber(SingleText(5.7444444f))), 5.7444444f);
  // A positive number gets a leading blank where a negative one gets its minus sign.
  EXPECT_EQ(SignedNumberText(5), " 5");
  EXPECT_EQ(SignedSingleText(-3.5f), "-3.5");
}

TEST(ResultPictures, MonthRulesInOrderAndMoonKinds) {
  const std::pair<const char*, const char*> cases[] = {
      {"Tishrey, 5784", "honey"}, {"Elul, 5783", "shofar"},       {"Kislev, 5784", "dredel"},
      {"Nisan, 5784", "seder"},   {"Sivan, 5784", "torah"},       {"Adar I, 5784", "mask"},
      {"Adar, 5785", "mask"},     {"Adar II, 5784", "humantaschen"}, {"Iyar, 5784", "flag"},
      {"Av, 5784", "book"},       {"Shevat, 5784", "shevat"},     {"Cheshvan, 5784", "chesvan"},
      {"Tamuz, 5784", "tamuz"},   {"Teves, 5784", "teves"},       {"Something", ""}};
  for (const auto& [label, key] : cases) EXPECT_EQ(MoladPictureKey(label), key) << label;
  // The moon's kind is matched without regard to blanks or case: "Old " gives Moon0, " NEW" gives
  // Moon1, and an empty kind gives no key.
  EXPECT_EQ(MoonPictureKey("Old "), "Moon0");
  EXPECT_EQ(MoonPictureKey(" NEW"), "Moon1");
  EXPECT_EQ(MoonPictureKey(""), "");
}

TEST(ResultDifferences, BothCleanings) {
  // Text that does not start with ", " is left alone, trailing blank included; otherwise those two
  // characters are dropped.
  EXPECT_EQ(ShownMoladDifference("no comma here "), "no comma here ");
  EXPECT_EQ(ShownMoladDifference(", 0 days 01:02:03 hms later"), "0 days 01:02:03 hms later");
  EXPECT_EQ(CleanedDifference(", 1 day 12:00:00 hms earlier"), "1 day 12:00:00 hms earlier");
  EXPECT_EQ(CleanedDifference("ab,cd "), "b,cd");  // a comma anywhere drops the first character
  // Without a comma only the surrounding blanks go.
  EXPECT_EQ(CleanedDifference(" plain "), "plain");
  // The first character, not its first byte: a right-to-left mark goes whole.
  EXPECT_EQ(CleanedDifference("\u200F" "1 day, 2 hms"), "1 day, 2 hms");
}

// Nisan's previous month depends on the year: 5785 expects Adar, 5784 expects Adar II. Tishrey
// steps back a year (5770 to Elul, 5769), the spelling "chesvan" is accepted, and an unknown
// spelling gives an empty label.
TEST(PreviousHebMonthTest, TableOfLabels) {
  const std::pair<const char*, const char*> cases[] = {
      {"Tishrey, 5770", "Elul, 5769"},     {"Nisan, 5785", "Adar, 5785"},
      {"Nisan, 5784", "Adar II, 5784"},    {"Cheshvan, 5785", "Tishrey, 5785"},
      {"chesvan, 5785", "Tishrey, 5785"},  {"Adar I, 5784", "Shevat, 5784"},
      {"Adar II, 5784", "Adar I, 5784"},   {"Elul, 5784", "Av, 5784"},
      {"Marcheshvan, 5784", ""}};
  for (const auto& [label, previous] : cases) EXPECT_EQ(PreviousHebMonth(label), previous) << label;
}

// A fixed old-moon row for Adar II, 5784 that varies only in place and zone; its new-old
// difference is empty.
MoonListRow OldMoon(const std::string& place, const std::string& zone) {
  return {"Old ", place, "Adar II, 5784", "03/09/2024", "05:40:00", zone,
          ", 1 day 03:20:00 hms earlier", ", 0 days 22:10:05 hms earlier", ""};
}

// What a row read back must equal: the moon's kind without blanks, cleaned differences.
MoonListRow AsListed(MoonListRow row) {
  // The reading drops the blank after "Old" and cleans all three differences the same way
  // CleanedDifference does.
  if (row.moon == "Old ") row.moon = "Old";
  row.diffEmsoyee = CleanedDifference(row.diffEmsoyee);
  row.diffAmiti = CleanedDifference(row.diffAmiti);
  row.diffNewOld = CleanedDifference(row.diffNewOld);
  return row;
}

// Each row is printed as one results-file line and must read back field for field. The cases cover
// a place containing commas, a place longer than thirty-five characters and a fractional zone.
TEST(PrintedRows, ResultsFileRowsReadBackFieldForField) {
  const MoonListRow rows[] = {
      OldMoon("Jerusalem", "UT+2"),
      OldMoon("Washington, D.C., USA", "UT-5"),
      OldMoon("A place whose name runs well past thirty-five characters", "UT+5.75"),
  };
  for (const MoonListRow& row : rows) {
    const auto lines = Lines([&](const LineSink& sink) {
      PrintMoonRow(row, 1, RowBreak::FollowOnLine, sink);
    });
    ASSERT_EQ(lines.size(), 1u) << row.place;
    const ParsedMoonInfo parsed = ParseMoonInfo(lines[0], "", "", 3);
    ASSERT_TRUE(parsed.hasRow);
    EXPECT_EQ(parsed.row, AsListed(row)) << lines[0];
    EXPECT_EQ(parsed.monthLabel, "Adar II, 5784");
  }
  // A row holding only a place and a new-old difference, printed with 2 instead of 1, must also
  // read back, with every other field left empty.
  MoonListRow difference;
  difference.place = "Jerusalem, Old City";
  difference.diffNewOld = ", 1 day 10:00:00 hms";
  const auto lines = Lines([&](const LineSink& sink) {
    PrintMoonRow(difference, 2, RowBreak::FollowOnLine, sink);
  });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(ParseMoonInfo(lines[0], "", "", 3).row, AsListed(difference));
}

// The offsets are zero-based: the place's comma at index 9 is column 10 counting from one, and
// likewise for 45 and 60.
TEST(PrintedRows, FieldsStartAtTheTabColumns) {
  const auto lines = Lines([&](const LineSink& sink) {
    PrintMoonRow(OldMoon("Jerusalem", "UT+2"), 1, RowBreak::FollowOnLine, sink);
  });
  const std::string& line = lines.at(0);
  EXPECT_EQ(line.substr(0, 4), "Old ");
  EXPECT_EQ(line.substr(9, 10), ",Jerusalem");    // column 10
  EXPECT_EQ(line.substr(44, 14), ",Adar II, 5784");  // column 45
  EXPECT_EQ(line.substr(59, 11), ",03/09/2024");  // column 60
  EXPECT_EQ(line.back(), ',');
}

// The 40-character place fills indices 10 to 49, past index 44 where the month field starts. With
// NewLine the month therefore moves to a second line, padded with 44 blanks before its comma so it
// keeps its column.
TEST(PrintedRows, ThePrintFileWrapsALongFieldToItsColumnOnANewLine) {
  const std::string place(40, 'p');  // column 10 + 41 characters passes column 45
  const auto lines = Lines([&](const LineSink& sink) {
    PrintMoonRow(OldMoon(place, "UT+2"), 1, RowBreak::NewLine, sink);
  });
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Old      ," + place);
  EXPECT_EQ(lines[1].substr(0, 45), std::string(44, ' ') + ",");
  // The results file keeps the row on one line, the next field after one blank.
  const auto kept = Lines([&](const LineSink& sink) {
    PrintMoonRow(OldMoon(place, "UT+2"), 1, RowBreak::FollowOnLine, sink);
  });
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_NE(kept[0].find(place + " ,Adar II, 5784"), std::string::npos);
}

// The expected differences are the text between each line's first comma and " than the molad", and
// the month label is the text after "of".
TEST(ParseMoonInfoTest, VisibilityTriplesDifferenceLinesAndNothing) {
  const ParsedMoonInfo old = ParseMoonInfo(
      "Jerusalem Old moon of Adar I, 5784 last visible at 02/08/2024 06:10:00 UT+2",
      "Old moon, 1 day 03:20:00 hms earlier than the molad emsoyee",
      "Old moon, 0 days 22:10:05 hms earlier than the molad amiti", 0);
  ASSERT_TRUE(old.hasRow);
  EXPECT_EQ(old.row, (MoonListRow{"Old", "Jerusalem", "Adar I, 5784", "02/08/2024", "06:10:00",
                                  "UT+2", "1 day 03:20:00 hms earlier",
                                  "0 days 22:10:05 hms earlier", ""}));
  EXPECT_EQ(old.monthLabel, "Adar I, 5784");
  // A two-word place, and a zone written straight after the time with no blank, must still split
  // correctly.
  const ParsedMoonInfo fresh = ParseMoonInfo(
      "New York New moon of Nisan, 5784 first visible at 04/09/2024 19:40:00UT-5",
      "x, 1 day hms later than the molad emsoyee", "x, 2 days hms later than the molad amiti", 1);
  EXPECT_EQ(fresh.row.moon, "New");
  EXPECT_EQ(fresh.row.place, "New York");
  EXPECT_EQ(fresh.row.date, "04/09/2024");
  EXPECT_EQ(fresh.row.time, "19:40:00");
  EXPECT_EQ(fresh.row.zone, "UT-5");

  // A "Time Difference =" line makes a row with no place, holding only the new-old difference.
  const ParsedMoonInfo difference =
      ParseMoonInfo("Time Difference = , 1 day 10:00:00 hms", "", "", 0);
  ASSERT_TRUE(difference.hasRow);
  EXPECT_EQ(difference.row.place, "");
  EXPECT_EQ(difference.row.diffNewOld, "1 day 10:00:00 hms");  // from the 4th character after "="
  // Lines of neither kind give no row, but a comma-separated line cut short after its date throws
  // ProgramError rather than yielding a partial row.
  EXPECT_FALSE(ParseMoonInfo("no comma in this line", "", "", 3).hasRow);
  EXPECT_FALSE(ParseMoonInfo("neither kind of line", "", "", 0).hasRow);
  EXPECT_THROW(ParseMoonInfo("Old ,place,Nisan, 5784,date", "", "", 3), ProgramError);
}

// Only the second place and the time are set, so the expected first-place line shows the defaults
// of SearchHeaderInputs; a fixed `now` lets every header line be compared exactly.
SearchHeaderInputs HeaderInputs() {
  SearchHeaderInputs in;
  in.place1.name = "Jerusalem";
  in.place2.name = "New York";
  in.place2.longitude = -74;
  in.place2.latitude = 40.7;
  in.place2.height = 10;
  in.place2.timeZone = -5;
  in.params = InitialSearchCriteria();
  in.now = "3/10/2024 9:01:36 AM";
  return in;
}

TEST(SearchHeader, LinesWithAndWithoutSearchStartedAndPlaceBlocks) {
  SearchHeaderInputs in = HeaderInputs();
  in.params.cells[11] = 1.0;  // only the second place searched
  in.params.cells[13] = 0.0;
  in.searchRunning = true;
  const auto lines = Lines([&](const LineSink& sink) {
    WriteSearchHeader(in, RowBreak::FollowOnLine, sink);
  });
  const std::vector<std::string> expected{
      "BrellQuarnet search results file -- Format Version 2.0 --3/10/2024 9:01:36 AM",
      "\"Jerusalem\",35.21667,31.78333,762,2,0",
      "\"New York\",-74,40.7,10,-5",
      "Search started: 3/10/2024 9:01:36 AM",
      "",
      "-------------Search Parameters for 2nd place-------------",
      "New York lat =  40.7 lon = -74 hgt =  10 Tz = -5",
      "Minimum altitude separation between sun and moon (deg.):  8",
      "",
      "-------------Time constants-------------",
      "Time constant for moon search near sunrise/sunset (min): 1",
      "",
      "[Search results]",
      ""};
  // Two more lines follow the expected ones: a column-title row and a rule of 185 dashes.
  ASSERT_EQ(lines.size(), expected.size() + 2);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
  EXPECT_EQ(lines[expected.size()].substr(0, 14), "Moon     Place");
  EXPECT_EQ(lines.back(), std::string(185, '-'));

  // With no search running the "Search started" line is dropped. Clearing cell 11 and setting
  // cells 22, 26 and 32 together switch to the combination-of-places block and its two lines at
  // indices 5 and 7.
  in.searchRunning = false;
  in.params.cells[11] = 0.0;
  in.params.cells[22] = 1.0;
  in.params.cells[26] = 1.0;
  in.params.cells[32] = 1.0;
  const auto saved = Lines([&](const LineSink& sink) {
    WriteSearchHeader(in, RowBreak::FollowOnLine, sink);
  });
  EXPECT_EQ(std::count(saved.begin(), saved.end(), "Search started: 3/10/2024 9:01:36 AM"), 0);
  EXPECT_EQ(saved[4], "-------------Search Parameters for the combination of places-------------");
  EXPECT_EQ(saved[5], "Minimum separation between old and new moons (hr.):  24");
  EXPECT_EQ(saved[7], "The searched for separations are all w.r.t. the molad amiti only");
}

// At width 8910 a height of 4514 gives no layout, while 4515 does. The expected numbers follow
// from the height: 4515 - 660 = 3855 for the status bar, and 3855 - 300 = 3555 for the button row.
// At this least height the list frame and list heights come out negative.
TEST(SearchLayoutTest, BelowTheLeastHeightSnapsAtItLaysOut) {
  EXPECT_FALSE(LayOutSearchWindow(8910, 4514));
  const auto l = LayOutSearchWindow(8910, 4515);
  ASSERT_TRUE(l);
  // The widths shrink from the window's: 8910 - 145 = 8765, and 8385 - 220 = 8165.
  EXPECT_EQ(l->tabWidth, 8765);
  EXPECT_EQ(l->listFrameWidth, 8385);
  EXPECT_EQ(l->listWidth, 8165);
  EXPECT_EQ(l->statusBarTop, 3855);
  EXPECT_EQ(l->listFrameHeight, -200);
  EXPECT_EQ(l->buttonRowTop, 3555);
  EXPECT_EQ(l->progressFrameTop, 3060);
  EXPECT_EQ(l->tabHeight, 3060);
  EXPECT_EQ(l->moonsButtonTop, 2650);
  EXPECT_EQ(l->moonLabelsTop, 2560);
  EXPECT_EQ(l->moonFilesTop, 2610);
  EXPECT_EQ(l->listHeight, -500);
}

// Each refusal replaces one box's text and is restored before the next, so only one box is bad at
// a time. The cases are a comma decimal, trailing words, zero and negative steps, and steps below
// 1/60 minute: 0.0166 is under 1/60 ≈ 0.016667, while 0.0167 passes.
TEST(CriteriaReadingTest, ABadStrictBoxOrAZeroStepNamesTheBoxAndChangesNothing) {
  const SearchParamTable before = InitialSearchCriteria();
  std::map<std::string, std::string> texts{{"firstEndLimitText", "0.0001"},
                                           {"secondEndLimitText", "0.0001"},
                                           {"oldSeparationText", "6"},
                                           {"newSeparationText", "6"},
                                           {"oldNewSeparationText", "24"},
                                           {"nearStepText", "5"},
                                           {"mediumStepText", "30"},
                                           {"farStepText", "150"},
                                           {"moonStepText", "1"}};
  // The map's operator[] inserts an empty text for any box name not listed, so those boxes read as
  // empty; every check state reads as 0.
  const auto read = [&] {
    return ReadCriteria(before, [&](const char* name) { return texts[name]; },
                        [](const char*) { return 0; });
  };
  ASSERT_TRUE(read().table);
  const std::pair<const char*, const char*> refusals[] = {
      {"secondEndLimitText", "1,5"}, {"oldNewSeparationText", "24 hours"},
      {"farStepText", "0"},          {"moonStepText", "-1"},
      {"nearStepText", "1e-300"},    {"mediumStepText", "0.0166"}};
  for (const auto& [box, text] : refusals) {
    const std::string kept = texts[box];
    texts[box] = text;
    const CriteriaReading reading = read();
    EXPECT_FALSE(reading.table) << box;
    EXPECT_FALSE(reading.refusal.empty());
    texts[box] = kept;
  }
  texts["nearStepText"] = "0.0167";  // just over a second
  EXPECT_TRUE(read().table);
  texts["nearStepText"] = "1e-300";
  // The refusal text describes the box's meaning and its least value, not the box's object name.
  EXPECT_EQ(read().refusal,
            "The time constant near the molad must be a number of minutes, at least 1/60 (one "
            "second).");
  texts["nearStepText"] = "5";
  texts["secondEndLimitText"] = "1,5";
  EXPECT_EQ(read().refusal, "The 2nd place's search limit must be a number.");
}

}  // namespace
}  // namespace bq
