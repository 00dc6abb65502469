// The head and table of the moons list as a results file (pmode 0) and as print lines
// (pmode 1): columns, commas, the row rule of each, the closing line, failure and the table
// the head is written from.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "search/moon_info_record.h"
#include "support/text_lines.h"

namespace bq {
namespace {

// The list's own texts of a moon row and of a difference row.
MoonListRow ListedOldMoon(const std::string& place) {
  return {"Old", place, "Adar II, 5784", "03/09/2024", "05:40:00", "UT+2",
          "1 day 03:20:00 hms earlier", "0 days 22:10:05 hms earlier", ""};
}
MoonListRow ListedDifference() {
  MoonListRow row;
  row.place = "Jerusalem";
  row.diffNewOld = "1 day 10:00:00 hms";
  return row;
}

SearchHeaderInputs Head() {
  SearchHeaderInputs head;
  head.place1.name = "Jerusalem";
  head.place2.name = "New York";
  head.params = InitialSearchCriteria();
  head.now = "3/10/2024 9:01:36 AM";
  return head;
}

struct Written {
  std::int16_t ier;
  std::vector<std::string> lines;
};
Written Record(const std::vector<MoonListRow>& rows, int pmode) {
  Written w;
  w.ier = RecordMoonInfo(Head(), rows, pmode,
                         [&](const std::string& line) { w.lines.push_back(line); });
  return w;
}

// Index of the line after the rule of 185 "-" that ends the head.
std::size_t FirstRow(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == std::string(185, '-')) return i + 1;
  return lines.size();
}

TEST(RecordMoonInfoTest, ResultsFileAndPrintLinesByColumnWithAndWithoutCommas) {
  const std::vector<MoonListRow> rows{ListedOldMoon("Jerusalem"), ListedDifference()};
  struct Case {
    int pmode;
    std::string comma;
    bool closingLine;
  } cases[] = {{0, ",", true}, {1, "", false}};
  for (const Case& c : cases) {
    const Written w = Record(rows, c.pmode);
    EXPECT_EQ(w.ier, 0);
    ASSERT_GE(w.lines.size(), 3u);
    EXPECT_EQ(w.lines[0],
              "BrellQuarnet search results file -- Format Version 2.0 --3/10/2024 9:01:36 AM");
    const std::size_t first = FirstRow(w.lines);
    ASSERT_EQ(w.lines.size(), first + 2 + (c.closingLine ? 1 : 0)) << c.pmode;
    const std::string& k = c.comma;
    EXPECT_EQ(w.lines[first],
              test::AtColumns({{1, "Old"}, {10, k + "Jerusalem"}, {45, k + "Adar II, 5784"},
                         {60, k + "03/09/2024"}, {72, k + "05:40:00"}, {82, k + "UT+2"},
                         {90, k + "1 day 03:20:00 hms earlier"},
                         {121, k + "0 days 22:10:05 hms earlier"}, {151, k}}));
    EXPECT_EQ(w.lines[first + 1],
              test::AtColumns({{1, ""}, {10, k + "Jerusalem"}, {45, k}, {60, k}, {72, k}, {82, k},
                         {90, k}, {121, k}, {151, k + "1 day 10:00:00 hms"}}));
    if (c.closingLine) {
      EXPECT_EQ(w.lines.back(), "");
    }
  }
}

TEST(RecordMoonInfoTest, LongPlaceKeepsAResultsRowWholeAndWrapsAPrintRow) {
  const std::string place = "Kfar Saba, Central District, Israel (north)";  // 43 characters
  const Written file = Record({ListedOldMoon(place)}, 0);
  const std::size_t first = FirstRow(file.lines);
  ASSERT_EQ(file.lines.size(), first + 2);  // one row and the closing line
  const ParsedMoonInfo read = ParseMoonInfo(file.lines[first], "", "", 3);
  ASSERT_TRUE(read.hasRow);
  EXPECT_EQ(read.row, ListedOldMoon(place));

  const Written print = Record({ListedOldMoon(place)}, 1);
  const std::size_t row = FirstRow(print.lines);
  ASSERT_EQ(print.lines.size(), row + 2);  // the row over two lines, nothing after it
  EXPECT_EQ(print.lines[row], "Old      " + place);
  EXPECT_EQ(print.lines[row + 1].substr(0, 57), std::string(44, ' ') + "Adar II, 5784");
}

TEST(RecordMoonInfoTest, StepTwoRowsReadBackAndAreWrittenAgainTheSame) {
  // Step 2 lists its texts with blanks around some ("Old ", " UT+2") and a pair's difference
  // row with the moon's month, date, time and zone.
  const std::string place = "Kfar Saba, Central District, Israel (north) ";
  const MoonListRow moon{"Old ",  place, "Tishrey, 5784", "09/14/2023", "05:01:50", " UT+2",
                         "1 day 00:26:18 hms earlier", "0 days 20:57:30 hms earlier", ""};
  const MoonListRow difference{"",         place, "Tishrey, 5784", "09/14/2023", "05:01:50",
                               " UT+2", "",    "",              "2 days 13:02:46 hms later"};
  const Written file = Record({moon, difference, ListedDifference()}, 0);
  const std::size_t first = FirstRow(file.lines);
  std::vector<MoonListRow> read;
  for (std::size_t line = first; line < first + 3; ++line) {
    const ParsedMoonInfo parsed = ParseMoonInfo(file.lines.at(line), "", "", 3);
    ASSERT_TRUE(parsed.hasRow) << file.lines[line];
    read.push_back(parsed.row);
  }
  EXPECT_EQ(read[1].month, "Tishrey, 5784");
  EXPECT_EQ(read[1].place, "Kfar Saba, Central District, Israel (north)");
  EXPECT_EQ(read[2], ListedDifference());
  EXPECT_EQ(Record(read, 0).lines, file.lines);
}

TEST(RecordMoonInfoTest, AFailingSinkGivesMinusOneAndKeepsWhatWasWritten) {
  // 11 head lines (no place searched), the row, the closing line.
  for (std::size_t failAt : {std::size_t(0), std::size_t(3), std::size_t(11), std::size_t(12)}) {
    std::vector<std::string> lines;
    const std::int16_t ier = RecordMoonInfo(
        Head(), {ListedOldMoon("Jerusalem")}, 0, [&](const std::string& line) {
          if (lines.size() == failAt) throw std::runtime_error("disk full");
          lines.push_back(line);
        });
    EXPECT_EQ(ier, -1) << failAt;
    EXPECT_EQ(lines.size(), failAt);
  }
}

TEST(RecordMoonInfoTest, TheHeadIsTheResultsTableNotTheOneInForce) {
  ProgramState state;
  state.place1.name = "Jerusalem";
  state.daylightSaving = -1;
  state.searchParams = InitialSearchCriteria();
  state.searchProgress.resultsSearchParams = InitialSearchCriteria();
  state.searchProgress.resultsSearchParams.cells[0] = 1;    // the first place searched
  state.searchProgress.resultsSearchParams.cells[6] = 7.5;  // solar depression found with
  state.searchParams.cells[6] = 3;
  const SearchHeaderInputs head = MoonInfoHead(state, "now");
  EXPECT_EQ(head.params, state.searchProgress.resultsSearchParams);
  EXPECT_EQ(head.daylightSaving, -1);
  EXPECT_FALSE(head.searchRunning);
  std::vector<std::string> lines;
  ASSERT_EQ(RecordMoonInfo(head, {}, 1, [&](const std::string& l) { lines.push_back(l); }), 0);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Minimum solar depression (deg.):  7.5"),
            lines.end());
  state.windows.moonSearchRunning = -1;
  EXPECT_TRUE(MoonInfoHead(state, "now").searchRunning);
}

}  // namespace
}  // namespace bq
