// The search printouts as lines and pages, the print lines' temporary file, and the summary
// report's counts and text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "dialogs/list_printout.h"
#include "search/print_lines_file.h"
#include "search/search_printouts.h"
#include "search/search_report.h"
#include "support/qt_application.h"
#include "support/scoped_tmpdir.h"
#include "support/text_lines.h"

namespace bq {
namespace {

// Reduces each page to its line count, so that a whole layout can be checked against the expected
// sizes in one comparison.
std::vector<std::size_t> Sizes(const std::vector<std::vector<std::string>>& pages) {
  std::vector<std::size_t> sizes;
  for (const auto& page : pages) sizes.push_back(page.size());
  return sizes;
}

// The text that starts at 1-based `column` of `line` and runs to the next double blank.
std::string At(const std::string& line, std::size_t column) {
  // A column past the end gives an empty text. Otherwise only a double blank ends the text, so a
  // title with single blanks such as "Time diff. from molad emsoyee" comes back whole, and
  // At("Moon     Place", 1) gives "Moon".
  if (line.size() < column) return "";
  const std::string rest = line.substr(column - 1);
  return rest.substr(0, rest.find("  "));
}

TEST(MoonsPrintout, SeventyOneLinesThenTheHeadingsAndSixtyEight) {
  struct Case {
    int lines;
    std::vector<std::size_t> pageSizes;
  } cases[] = {
      {70, {70}},
      {71, {71}},  // exactly full: no page for nothing
      {72, {71, 3 + 1}},
      {139, {71, 3 + 68}},
      {140, {71, 3 + 68, 3 + 1}},
  };
  for (const Case& c : cases) {
    const Listing listing = MoonsListing(test::NumberedLines(c.lines));
    const auto pages = PrintPages(listing.heading, listing.list, listing.rule);
    EXPECT_EQ(Sizes(pages), c.pageSizes) << c.lines << " lines";
    for (std::size_t p = 1; p < pages.size(); ++p) {
      ASSERT_GE(pages[p].size(), 4u);
      EXPECT_EQ(pages[p][0], "");
      EXPECT_EQ(pages[p][2], std::string(185, '-'));
      EXPECT_EQ(pages[p][3], "line " + std::to_string(72 + 68 * (int(p) - 1)));
    }
  }
  // An empty listing is enough to check the page setup and the column titles, which are the second
  // line of the page heading. at(1) stops the test if that line is missing.
  const Listing listing = MoonsListing({});
  EXPECT_EQ(listing.orientation, QPageLayout::Landscape);
  EXPECT_EQ(listing.fitColumns, 185);
  const std::string titles = listing.rule.pageHeading.at(1);
  const std::pair<std::size_t, const char*> expected[] = {
      {1, "Moon"},   {10, "Place"}, {45, "Molad"}, {60, "Date"},
      {72, "Time"},  {82, "Tz"},    {90, "Time diff. from molad emsoyee"},
      {121, "Time diff. from molad amiti"}, {151, "Time diff. between new-old moons"}};
  for (const auto& [column, title] : expected) EXPECT_EQ(At(titles, column), title) << column;
}

// A fixed stamp and two places, one with a negative longitude and time zone, so that the expected
// place lines can be spelled out exactly.
MoladimPrintHead Head() {
  MoladimPrintHead head;
  head.now = "12/14/2026 10:00:00 PM";
  head.place1 = {"Jerusalem", 35.21667, 31.78333, 762, 2.0f};
  head.place2 = {"New York", -74, 40.7, 10, -5.0f};
  return head;
}

// As the cases read, cell 0 at 1 picks the first place, with its method taken from cell 10 (0
// none, 1 longitudes, 2 elongation). Otherwise cell 11 at 1 picks the second place, with its
// method from cell 21. With neither, no place line is printed, whatever the method cells hold.
TEST(MoladimPrintout, HeadLinesWithThePlaceUsedAndItsMethod) {
  const std::string used1 = "Used 1st place to search for moladim";
  const std::string used2 = "Used 2nd place to search for moladim";
  const std::string longitudes =
      "Molad based on max. allignment of solar and lunar geocentric ecliptic long.";
  const std::string elongation =
      "Molad based on minimum local elongation (moon-sun amg. separation.)";
  struct Case {
    double p0, p10, p11, p21;
    std::vector<std::string> placeLines;
  } cases[] = {
      {1, 0, 0, 0, {used1}},  // method 0 names the place only
      {1, 1, 1, 2, {used1, longitudes}},
      {1, 2, 0, 0, {used1, elongation}},
      {0, 1, 1, 2, {used2, elongation}},
      {0.5, 1, 0, 1, {}},  // a switch is on only at 1.0
  };
  for (const Case& c : cases) {
    MoladimPrintHead head = Head();
    head.params.cells[0] = c.p0;
    head.params.cells[10] = c.p10;
    head.params.cells[11] = c.p11;
    head.params.cells[21] = c.p21;
    std::vector<std::string> expected{"Moladim; results, 12/14/2026 10:00:00 PM", ""};
    expected.insert(expected.end(), c.placeLines.begin(), c.placeLines.end());
    expected.push_back(
        "First place: Jerusalem, lon:  35.21667, lat:  31.78333, hgt:  762, TZ(td):  2");
    expected.push_back("Second place: New York, lon: -74, lat:  40.7, hgt:  10, TZ(td): -5");
    expected.push_back("");
    const std::vector<std::string> lines = MoladimPrintHeading(head);
    // Besides the expected lines, the heading ends with two more: the column titles and a rule of
    // 150 dashes.
    ASSERT_EQ(lines.size(), expected.size() + 2) << c.p0 << " " << c.p11;
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
    const std::string& titles = lines[expected.size()];
    EXPECT_EQ(At(titles, 1), "Molad");
    EXPECT_EQ(At(titles, 20), "Date");
    EXPECT_EQ(At(titles, 35), "Time");
    EXPECT_EQ(At(titles, 48), "Tz");
    EXPECT_EQ(At(titles, 58), "Separation from molad emsoyee");
    EXPECT_EQ(lines.back(), std::string(150, '-'));
  }
}

TEST(MoladimPrintout, TitlesAgainAfterEverySixtiethRow) {
  const std::vector<std::string> heading = MoladimPrintHeading(Head());
  ASSERT_EQ(heading.size(), 7u);  // no place used: lines a, b, d to h
  struct Case {
    int rows;
    std::vector<std::size_t> pageSizes;
  } cases[] = {
      {59, {7 + 59}},
      {60, {7 + 60, 2}},  // row 60 ends page 1, a page of titles only follows
      {61, {7 + 60, 2 + 1}},
      {120, {7 + 60, 2 + 60, 2}},
  };
  for (const Case& c : cases) {
    const Listing listing = MoladimListing(heading, test::NumberedLines(c.rows));
    const auto pages = PrintPages(listing.heading, listing.list, listing.rule);
    EXPECT_EQ(Sizes(pages), c.pageSizes) << c.rows << " rows";
    // The first page always ends at row 60, or at the last row when there are fewer.
    EXPECT_EQ(pages[0].back(), "line " + std::to_string(std::min(c.rows, 60)));
    for (std::size_t p = 1; p < pages.size(); ++p) {
      EXPECT_EQ(pages[p][0], heading[5]);
      EXPECT_EQ(pages[p][1], heading[6]);
    }
    // The 61st row is the first one after the repeated titles on page two.
    if (c.rows == 61) {
      EXPECT_EQ(pages[1][2], "line 61");
    }
  }
  // Moladim print upright and fit 150 columns, while moons print sideways and fit 185 columns.
  const Listing listing = MoladimListing(heading, {});
  EXPECT_EQ(listing.orientation, QPageLayout::Portrait);
  EXPECT_EQ(listing.fitColumns, 150);
}

// Each field starts at the column of its heading title. "Adar II, 5784" is 13 characters plus 6
// blanks, which puts the date at column 20. The date's 10 characters plus 5 blanks put the time at
// 35, then 8 + 5 puts the zone at 48, and 4 + 6 puts the text at 58.
TEST(MoladimPrintout, RowFieldsAtTheirColumns) {
  std::vector<std::string> lines;
  PrintMoladimRow({"Adar II, 5784", "03/10/2024", "11:00:36", "UT+2",
                   "0 day(s) 05:21:05 hms later than molad emsoyee"},
                  [&](const std::string& line) { lines.push_back(line); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "Adar II, 5784      03/10/2024     11:00:36     UT+2      "
            "0 day(s) 05:21:05 hms later than molad emsoyee");
}

// Each test gets its own temporary folder. Qt's temporary path must resolve to it, so that
// FolderEmpty sees any file left behind.
class PrivateTempFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.valid());
    ASSERT_EQ(QDir::tempPath(), QDir(tmp.path()).canonicalPath());
  }
  bool FolderEmpty() const { return tmp.empty(); }
  QString Path() const { return tmp.path(); }

  // Made before TMPDIR moves: starting Qt may leave a folder in the temporary folder.
  struct Application {
    Application() { test::EnsureQtApplication(); }
  } application;
  test::ScopedTmpDir tmp;
};

// The writer gets a line sink and an error flag. The lines come back in their written order once
// the temporary file is gone.
TEST_F(PrivateTempFolder, PrintLinesComeBackAndLeaveNoFile) {
  const auto lines = RecordPrintLines([&](const LineSink& sink, std::int16_t&) {
    sink("BrellQuarnet search results file");
    sink("");
    sink("Old      Jerusalem");
  });
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, (std::vector<std::string>{"BrellQuarnet search results file", "",
                                              "Old      Jerusalem"}));
  EXPECT_TRUE(FolderEmpty());
}

TEST_F(PrivateTempFolder, AFailedRecordingGivesNothingAndLeavesNoFile) {
  // Setting the flag to −1 makes the whole recording fail, even though a line was already written.
  const auto failed = RecordPrintLines([](const LineSink& sink, std::int16_t& ier) {
    sink("a line");
    ier = -1;
  });
  EXPECT_FALSE(failed.has_value());
  EXPECT_TRUE(FolderEmpty());

  // A plain file where the temporary folder should be: nothing can be made in it.
  const QString plain = Path() + "/plain";
  QFile file(plain);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // With TMPDIR pointing at a plain file, no temporary file can be made. The recording then fails
  // before the writer is ever called.
  qputenv("TMPDIR", plain.toLocal8Bit());
  bool called = false;
  EXPECT_FALSE(RecordPrintLines([&](const LineSink&, std::int16_t&) { called = true; }));
  EXPECT_FALSE(called);
  // The plain file is removed so that the folder ends empty.
  EXPECT_TRUE(file.remove());
  EXPECT_TRUE(FolderEmpty());
}

// "" in the kind column is neither new nor old, so the fourth row is not counted. The Boston row
// matches neither place and is left out of the totals too. Jerusalem thus has 2 new and 1 old, New
// York has 0 new and 1 old, and the totals come to 2 + 2 = 4.
TEST(SearchReport, TextForTwoPlaces) {
  const std::vector<ReportRow> rows{{"New ", "Jerusalem"}, {"Old ", "Jerusalem"},
                                    {"New ", "Jerusalem"}, {"", "Jerusalem"},
                                    {"Old ", "New York"},  {"New ", "Boston"}};
  const MoonCounts counts = CountMoons(rows, "Jerusalem", "New York");
  EXPECT_EQ(SearchReportText(counts, "Jerusalem", "New York"),
            "**************************************\r\n"
            "              SUMMARY OF SEARCH RESULTS\r\n"
            "**************************************\r\n"
            "Number of New Moons at Jerusalem:  2\r\n"
            "Number of Old Moons at Jerusalem:  1\r\n"
            "\r\n"
            "Number of New Moons at New York:  0\r\n"
            "Number of Old Moons at New York:  1\r\n"
            "\r\n"
            "Number of total new moons found:  2\r\n"
            "Number of total old moons found:  2\r\n"
            "Number of total moons found:  4\r\n");
}

// Places match by substring and the first place is tried first. That is why "Old" at "New York"
// counts for an empty first name, and why "Jerusalem, Old City" counts for "Jerusalem".
TEST(SearchReport, PlacesAndKindsBySubstring) {
  struct Case {
    const char* what;
    std::vector<ReportRow> rows;
    std::string place1, place2;
    int new1, old1, new2, old2, total;
  } cases[] = {
      {"an empty first name holds every filled place",
       {{"New ", "Jerusalem"}, {"Old ", "New York"}, {"New ", ""}}, "", "New York",
       1, 1, 0, 0, 2},
      {"a row with both words is new", {{"New and old", "Jerusalem"}}, "Jerusalem", "X",
       1, 0, 0, 0, 1},
      {"two places of one name: all first", {{"New ", "Haifa"}, {"Old ", "Haifa"}}, "Haifa",
       "Haifa", 1, 1, 0, 0, 2},
      {"place names are case-sensitive, kinds are not",
       {{"NEW", "jerusalem"}, {"OLD", "Jerusalem, Old City"}}, "Jerusalem", "Boston",
       0, 1, 0, 0, 1},
      {"neither kind is not counted", {{"Moon", "Jerusalem"}}, "Jerusalem", "Boston",
       0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const MoonCounts n = CountMoons(c.rows, c.place1, c.place2);
    EXPECT_EQ(n.newAt[0], c.new1) << c.what;
    EXPECT_EQ(n.oldAt[0], c.old1) << c.what;
    EXPECT_EQ(n.newAt[1], c.new2) << c.what;
    EXPECT_EQ(n.oldAt[1], c.old2) << c.what;
    EXPECT_EQ(n.total, c.total) << c.what;
    // New and old totals together always make the total, since a row of neither kind is left out
    // of both.
    EXPECT_EQ(n.totalNew + n.totalOld, c.total) << c.what;
  }
}

}  // namespace
}  // namespace bq
