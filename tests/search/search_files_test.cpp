// The moladim and search results files read and checked without a window: files that must
// open, damaged files with the line their failure names, rows the older writer broke.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/errors.h"
#include "common/place_ranges.h"
#include "common/record_fields.h"
#include "search/moladim_file.h"
#include "search/moon_info_record.h"
#include "search/results_file.h"
#include "search/search_file_fields.h"

namespace bq {
namespace {

// A damaged file's refusal: "not this kind of file" for `number` 0, else error `number`
// naming line `line`.
void ExpectRefused(const std::function<void()>& open, int number, int line,
                   const std::string& text) {
  // A refusal passes either as NotThisKindOfFile when `number` is 0, or as a ProgramError with
  // that number whose description contains "in line N". A normal return fails the test.
  try {
    open();
    ADD_FAILURE() << "opened: " << text;
  } catch (const NotThisKindOfFile&) {
    EXPECT_EQ(number, 0) << text;
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.number(), number) << text;
    EXPECT_NE(error.description().find("in line " + std::to_string(line)), std::string::npos)
        << error.description();
  }
}

// Raises the error that ended the reading of `file`, if any, as the opener shows it.
template <class Content>
void RaiseItsError(const Content& file) {
  // Readers return what they read with the error stored in `error` rather than throwing.
  // Rethrowing it lets the same refusal check cover both readers.
  if (file.error) throw *file.error;
}

// Every line, the last one too, ends in CRLF. An empty list gives empty text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Every record's day count agrees with the method in force when it is 100 (or 101.5).
double FixedDayCount(const std::string&, const std::string&, float) { return 100; }

// The fields are label, date, time, day count 100, zone and difference text, and a final number.
const char* const kRecord =
    "\"Tishrey, 5784\",\"09/15/2023\",\"03:41:00\",100,\"UT+2 , 0 days 01:00:00 hms later than "
    "the molad emsoyee\",99.9";

// The name contains commas, so it is a quoted field. The zone 5.75 is fractional, and the
// daylight-saving value is -1.
MoladimPlace CommaPlace() {
  MoladimPlace place;
  place.number = 2;
  place.method = 1;
  place.place.name = "Kfar Saba, Central District, Israel (north)";
  place.place.longitude = 34.9;
  place.place.latitude = 32.18;
  place.place.height = 40;
  place.place.timeZone = 5.75f;
  place.daylightSaving = -1;
  return place;
}

// The text starts with the 25-character signature and CRLF, 27 characters in all. Writing again
// from the read place and lines gives the same bytes.
TEST(MoladimFileTest, WrittenFileReadsBackAndWritesTheSameBytes) {
  const std::vector<std::string> records{kRecord,
                                         "\"Cheshvan, 5784\",\"10/15/2023\",\"01:00:00\",101.5,"
                                         "\"UT+5.75 , 1 day 01:00:00 hms earlier\",99"};
  const std::string text = MoladimFileText(CommaPlace(), records);
  EXPECT_EQ(text.substr(0, 27), "BrellQuarnet moladim file\r\n");
  const MoladimFileContent file = ReadMoladimFile(text, FixedDayCount);
  EXPECT_EQ(file.place.number, 2);
  EXPECT_EQ(file.place.method, 1);
  EXPECT_EQ(file.place.place.name, CommaPlace().place.name);
  EXPECT_EQ(file.place.place.timeZone, 5.75f);
  EXPECT_EQ(file.place.daylightSaving, -1);
  ASSERT_EQ(file.records.size(), 2u);
  EXPECT_EQ(file.records[1].label, "Cheshvan, 5784");
  EXPECT_EQ(MoladimFileText(file.place, file.lines), text);
  // LF line ends read alike.
  std::string lf = text;
  // Each loop removes the '\r' of the first remaining CRLF, so the file ends up with LF line ends
  // only.
  for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  EXPECT_EQ(ReadMoladimFile(lf, FixedDayCount).lines, records);
}

// The signature must match exactly, case included, with nothing after it. A text where the place
// line needs a number makes the file not a moladim file. Any other damage names its number and
// line.
TEST(MoladimFileTest, DamagedFilesNameTheirFailure) {
  const std::string place = "1,0,\"Jerusalem\",35.21667,31.78333,762,2,0";
  const std::string sig = "BrellQuarnet moladim file";
  struct Case {
    std::vector<std::string> lines;
    int number;  // 0: not a moladim file
    int line;
  } cases[] = {
      {{sig + " extra", place, kRecord}, 0, 0},
      {{"brellquarnet moladim file", place, kRecord}, 0, 0},
      {{sig, "1,0,\"Jerusalem\",35.2,31.7,762,\"two\",0", kRecord}, 0, 0},
      {{}, kErrPastEndOfFile, 1},
      {{sig}, kErrPastEndOfFile, 2},
      {{sig, place}, kErrPastEndOfFile, 3},  // no records
      {{sig, "3,0,\"Jerusalem\",35.2,31.7,762,2,0", kRecord}, kErrInvalidPropertyValue, 2},
      {{sig, "1,3,\"Jerusalem\",35.2,31.7,762,2,0", kRecord}, kErrInvalidPropertyValue, 2},
      {{sig, "1,0,\"Jerusalem\",181,31.7,762,2,0", kRecord}, kErrInvalidPropertyValue, 2},
      {{sig, "1,0,\"Jerusalem\",35.2,-91,762,2,0", kRecord}, kErrInvalidPropertyValue, 2},
      {{sig, "1,0,\"Jerusalem\",35.2,31.7,100001,2,0", kRecord}, kErrInvalidPropertyValue, 2},
      {{sig, "1,0,\"Jerusalem\",35.2,31.7,762,14.5,0", kRecord}, kErrInvalidPropertyValue, 2},
      {{sig, "1,0,\"Jerusalem\",35.2,31.7,762,2,1", kRecord}, kErrInvalidPropertyValue, 2},
      {{sig, "1,0,\"Jerusalem\",35.2,31.7,7x2,2,0", kRecord}, kErrTypeMismatch, 2},
      {{sig, place, "\"Tishrey, 5784\",\"09/15/2023\",\"03:41:00\",100"}, kErrTypeMismatch, 3},
      {{sig, place, kRecord, "\"Tishrey, 5784\",\"02/30/2023\",\"03:41:00\",100,\"UT+2 , x\",99"},
       kErrInvalidPropertyValue, 4},
      {{sig, place, "\"Tishrey, 6001\",\"09/15/2023\",\"03:41:00\",100,\"UT+2 , x\",99"},
       kErrInvalidPropertyValue, 3},
      {{sig, place, "\"Tishrey, 5784\",\"09/15/2023\",\"03:41:00\",100,\"zone , x\",99"},
       kErrInvalidPropertyValue, 3},
      {{sig, place, "\"Tishrey, 5784\",\"09/15/2023\",\"03:41:00\",100.5,\"UT+2 , x\",99"},
       kErrInvalidPropertyValue, 3},  // the day-count check
      // A year beyond any integer is refused before it is converted.
      {{sig, place, "\"Tishrey, 1e100\",\"09/15/2023\",\"03:41:00\",0,\"UT+2\",0"},
       kErrInvalidPropertyValue, 3},
      {{sig, place, "\"Tishrey, -1e100\",\"09/15/2023\",\"03:41:00\",100,\"UT+2 , x\",99"},
       kErrInvalidPropertyValue, 3},
      {{sig, place, "\"Tishrey, 5784.5\",\"09/15/2023\",\"03:41:00\",100,\"UT+2 , x\",99"},
       kErrInvalidPropertyValue, 3},
      {{sig, "1,0,\"Jeru\tsalem\",35.2,31.7,762,2,0", kRecord}, kErrInvalidPropertyValue, 2},
      {{sig, "1,0,\"Jeru\u2028salem\",35.2,31.7,762,2,0", kRecord}, kErrInvalidPropertyValue, 2},
      {{sig, "1,0,\"" + std::string(kPlaceNameMaxLength + 1, '\x80') + "\",35.2,31.7,762,2,0",
        kRecord},
       kErrInvalidPropertyValue, 2},
      {{sig, "1,0,\"" + std::string(kPlaceNameMaxLength + 1, 'n') + "\",35.2,31.7,762,2,0",
        kRecord},
       kErrInvalidPropertyValue, 2},
  };
  // Each case is joined with CRLF ends, so a case's line numbers count its list entries from 1.
  for (const Case& c : cases) {
    const std::string text = Joined(c.lines);
    ExpectRefused([&] { RaiseItsError(ReadMoladimFile(text, FixedDayCount)); }, c.number,
                  c.line, text);
  }
}

// A record cut short or damaged ends the records: those before it are kept, as written.
TEST(MoladimFileTest, ARecordThatDoesNotReadEndsTheRecordsThoseBeforeItStay) {
  const std::string record2 =
      "\"Cheshvan, 5784\",\"10/15/2023\",\"01:00:00\",100,\"UT+2 , 1 day 01:00:00 hms "
      "earlier\",99";
  const std::string text = MoladimFileText(CommaPlace(), {kRecord, record2, kRecord}) +
                           "\"Kislev, 5784\",\"11/13";
  const MoladimFileContent file = ReadMoladimFile(text, FixedDayCount);
  EXPECT_EQ(file.lines, (std::vector<std::string>{kRecord, record2, kRecord}));
  ASSERT_EQ(file.records.size(), 3u);
  EXPECT_EQ(file.records[1].label, "Cheshvan, 5784");
  ASSERT_TRUE(file.error);
  EXPECT_EQ(file.error->number(), kErrTypeMismatch);
  EXPECT_EQ(file.error->description(), "Type mismatch in line 6");
}

// This is an old-moon row with every column filled.
MoonListRow ListedOldMoon(const std::string& place, const std::string& zone) {
  return {"Old", place, "Adar II, 5784", "03/09/2024", "05:40:00", zone,
          "1 day 03:20:00 hms earlier", "0 days 22:10:05 hms earlier", ""};
}

// A format 2.0 file as the save writes it.
std::string ResultsText(const std::vector<MoonListRow>& rows, const SearchParamTable& params) {
  // The header and rows come from RecordMoonInfo. The tail adds the work file's two lines and the
  // parameter section.
  SearchHeaderInputs head;
  head.place1.name = "Jerusalem";
  head.place2 = CommaPlace().place;
  head.daylightSaving = -1;
  head.params = params;
  head.now = "3/10/2024 9:01:36 AM";
  std::vector<std::string> lines;
  RecordMoonInfo(head, rows, 0, [&](const std::string& line) { lines.push_back(line); });
  const auto tail = ResultsFileTail({"moon work line 1", "moon work line 2"}, params);
  lines.insert(lines.end(), tail.begin(), tail.end());
  return Joined(lines);
}

// Places, rows, work-file lines and cells all read back as written. StoredCellsEqual compares
// cells as the file stores them.
TEST(ResultsFileTest, FilesThatOpen) {
  SearchParamTable params = InitialSearchCriteria();
  params.cells[0] = 1;
  params.cells[6] = 7.25;
  MoonListRow difference;
  difference.place = "Jerusalem";
  difference.diffNewOld = "1 day 10:00:00 hms";
  const std::vector<MoonListRow> rows{ListedOldMoon("Jerusalem", "UT+2"),
                                      ListedOldMoon(CommaPlace().place.name, "UT+5.75"),
                                      difference};
  const std::string text = ResultsText(rows, params);
  const ResultsFileContent file = ReadResultsFile(text);
  EXPECT_TRUE(file.version2);
  EXPECT_EQ(file.place1.name, "Jerusalem");
  EXPECT_EQ(file.place2.name, CommaPlace().place.name);
  EXPECT_EQ(file.place2.timeZone, 5.75f);
  EXPECT_EQ(file.daylightSaving, -1);
  EXPECT_EQ(file.rows, rows);
  EXPECT_TRUE(file.skippedRows.empty());
  EXPECT_EQ(file.moonsLines, (std::vector<std::string>{"moon work line 1", "moon work line 2"}));
  ASSERT_TRUE(file.hasParameters);
  EXPECT_TRUE(StoredCellsEqual(file.params, params));

  // Another letter case of the version; no sections at all.
  std::string upper = text;
  // The 18 characters replaced are the whole "Format Version 2.0".
  upper.replace(upper.find("Format Version 2.0"), 18, "FORMAT VERSION 2.0");
  EXPECT_TRUE(ReadResultsFile(upper).version2);
  // A signature with two place lines and no sections reads with no version 2, no results, no
  // parameters and no rows.
  const ResultsFileContent bare =
      ReadResultsFile(Joined({"BrellQuarnet search results file", "\"A\",1,2,3,4,0", "\"B\",1,2,3,4"}));
  EXPECT_FALSE(bare.version2);
  EXPECT_FALSE(bare.hasResults);
  EXPECT_FALSE(bare.hasParameters);
  EXPECT_TRUE(bare.rows.empty());
}

// A three-line record gives one row, its place, month, date, time and zone taken from the first
// line and the two differences from the next two. A "Time Difference" line gives a difference row.
// A line of neither kind adds no row.
TEST(ResultsFileTest, TheOlderLayoutReadsItsThreeLineRecordsAndDifferenceLines) {
  const std::string text = Joined(
      {"BrellQuarnet search results file 5/1/1999 10:00:00 AM", "\"Jerusalem\",35.2,31.7,762,2,0",
       "\"New York\",-74,40.7,10,-5", "", "[Search results]", "",
       "Jerusalem Old moon of Adar I, 5784 last visible at 02/08/2024 06:10:00 UT+2",
       "Old moon, 1 day 03:20:00 hms earlier than the molad emsoyee",
       "Old moon, 0 days 22:10:05 hms earlier than the molad amiti",
       "Time Difference = , 1 day 10:00:00 hms", "a line of neither kind", "", "[Moons.txt]", "",
       "[Search Parameters]", "1,0.0001,1,1,0,0,5,8,0,0,0", "0,0.0001,1,1,0,0,5,8,0,0,0",
       "0,6,0,0,0,6,24,0", "5,30,150,1"});
  const ResultsFileContent file = ReadResultsFile(text);
  EXPECT_FALSE(file.version2);
  ASSERT_EQ(file.rows.size(), 2u);
  EXPECT_EQ(file.rows[0], (MoonListRow{"Old", "Jerusalem", "Adar I, 5784", "02/08/2024",
                                       "06:10:00", "UT+2", "1 day 03:20:00 hms earlier",
                                       "0 days 22:10:05 hms earlier", ""}));
  EXPECT_EQ(file.rows[1].diffNewOld, "1 day 10:00:00 hms");
  EXPECT_EQ(file.params.cells[0], 1);
  EXPECT_EQ(file.params.cells[32], 0);
  EXPECT_EQ(file.params.cells[36], 1);
}

TEST(ResultsFileTest, ARowTheOlderWriterBrokeIsJoinedABadRowIsLeftOutWithItsLine) {
  // The older writer put a field that did not fit at its column on a new line.
  const std::string place(40, 'p');
  std::vector<std::string> broken;
  // A 40-character place does not fit its column, so the older writer's layout puts the row on two
  // lines.
  PrintAtTabStops({"Old", "," + place, ",Adar II, 5784", ",03/09/2024", ",05:40:00", ",UT+5.75",
                   ",d1", ",d2", ","},
                  RowBreak::NewLine, [&](const std::string& line) { broken.push_back(line); });
  ASSERT_EQ(broken.size(), 2u);
  std::vector<std::string> lines{"BrellQuarnet search results file -- Format Version 2.0 --",
                                 "\"A\",1,2,3,4,0", "\"B\",1,2,3,4", "[Search results]",
                                 "         ,Jerusalem,,,,,,,1 day",  // a difference row
                                 "Old ,too,few,fields"};
  lines.insert(lines.end(), broken.begin(), broken.end());
  const ResultsFileContent file = ReadResultsFile(Joined(lines));
  ASSERT_EQ(file.rows.size(), 2u);
  EXPECT_EQ(file.rows[0].place, "Jerusalem");
  EXPECT_EQ(file.rows[0].diffNewOld, "1 day");
  EXPECT_EQ(file.rows[1].place, place);
  EXPECT_EQ(file.rows[1].zone, "UT+5.75");
  ASSERT_EQ(file.skippedRows.size(), 1u);
  EXPECT_EQ(file.skippedRows[0].line, 6);
}

// A moladim signature, a lowercase signature or a quoted zone makes the file not a results file.
TEST(ResultsFileTest, DamagedFilesNameTheirFailure) {
  const std::string sig = "BrellQuarnet search results file -- Format Version 2.0 --";
  const std::string p1 = "\"Jerusalem\",35.2,31.7,762,2,0", p2 = "\"B\",1,2,3,4";
  const std::vector<std::string> params{"[Search Parameters]", "1,0.0001,1,1,0,0,5,8,0,0,0",
                                        "0,0.0001,1,1,0,0,5,8,0,0,0", "0,6,0,0,0,6,24,0",
                                        "5,30,150,1"};
  // This helper returns `head` with the lines of `tail` added after it.
  const auto with = [&](std::vector<std::string> head, std::vector<std::string> tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  struct Case {
    std::vector<std::string> lines;
    int number;  // 0: not a results file
    int line;
  } cases[] = {
      {{"BrellQuarnet moladim file", p1, p2}, 0, 0},
      {{"brellquarnet search results file", p1, p2}, 0, 0},
      {{sig, "\"Jerusalem\",35.2,31.7,762,\"UT+2\",0", p2}, 0, 0},
      {{}, kErrPastEndOfFile, 1},
      {{sig, p1}, kErrPastEndOfFile, 3},
      {{sig, "\"Jerusalem\",35.2,31.7"}, kErrPastEndOfFile, 2},
      {{sig, "\"Jerusalem\",35.2,31.7,762,2"}, kErrPastEndOfFile, 3},
      {{sig, "\"Jerusalem\",3a5.2,31.7,762,2,0", p2}, kErrTypeMismatch, 2},
      {{sig, "\"Jerusalem\",35.2,31.7,762,15,0", p2}, kErrInvalidPropertyValue, 2},
      {{sig, p1, "\"B\",1,2,-1001,4"}, kErrInvalidPropertyValue, 3},
      {{sig, "\"Jerusalem\",35.2,31.7,762,2,5", p2}, kErrInvalidPropertyValue, 2},
      {with({sig, p1, p2, "[Search results]", "[Moons.txt]", "[Search Parameters]"},
            {"1,0.0001,1,1,0,0,5,8,0,0"}),
       kErrTypeMismatch, 7},
      {with({sig, p1, p2, "[Search results]"},
            {"[Search Parameters]", "1,0.0001,1,1,0,0,5,8,0,0,0", "0,0.0001,1,1,0,0,5,8,0,0,0",
             "0,6,0,0,0,6,24,0", "5,30,x,1"}),
       kErrTypeMismatch, 9},
      {{sig, "\"Jeru\nsalem\",35.2,31.7,762,2,0", p2}, kErrPastEndOfFile, 2},  // broken line
      {{sig, "\"Jeru\x7Fsalem\",35.2,31.7,762,2,0", p2}, kErrInvalidPropertyValue, 2},
      {{sig, "\"Jeru\u2029salem\",35.2,31.7,762,2,0", p2}, kErrInvalidPropertyValue, 2},
      {{sig, p1, "\"" + std::string(kPlaceNameMaxLength + 1, '\xBF') + "\",1,2,3,4"},
       kErrInvalidPropertyValue, 3},
      {{sig, p1, "\"" + std::string(kPlaceNameMaxLength + 1, 'n') + "\",1,2,3,4"},
       kErrInvalidPropertyValue, 3},
      {with({sig, p1, p2, "[Search results]"},
            {"[Search Parameters]", "1,0.0001,1,1,0,0,5,8,0,0,0", "0,0.0001,1,1,0,0,5,8,0,0,0",
             "0,6,0,0,0,6,24,0", "5,30,1e400,1"}),
       kErrOverflow, 9},
      {with({sig, p1, p2, "[Search results]"}, {params[0], params[1]}), kErrPastEndOfFile, 7},
  };
  // Each case's text is read and any error it stores is rethrown, then checked for its number and
  // line.
  for (const Case& c : cases) {
    const std::string text = Joined(c.lines);
    ExpectRefused([&] { RaiseItsError(ReadResultsFile(text)); }, c.number, c.line, text);
  }
}

// Parameter lines cut off end the reading: the places, the rows and the work file's lines
// read before them stay.
TEST(ResultsFileTest, CutParameterLinesEndTheReadingTheRowsStay) {
  // Only the first parameter line is left.
  const std::vector<MoonListRow> rows{ListedOldMoon("Jerusalem", "UT+2"),
                                      ListedOldMoon(CommaPlace().place.name, "UT+5.75")};
  std::vector<std::string> lines = RecordFileLines(ResultsText(rows, InitialSearchCriteria()));
  lines.resize(lines.size() - 2);  // the last two parameter lines are gone
  ASSERT_EQ(lines[lines.size() - 3], "[Search Parameters]");
  const ResultsFileContent file = ReadResultsFile(Joined(lines));
  EXPECT_EQ(file.place2.name, CommaPlace().place.name);
  EXPECT_EQ(file.rows, rows);
  EXPECT_EQ(file.moonsLines, (std::vector<std::string>{"moon work line 1", "moon work line 2"}));
  EXPECT_TRUE(file.hasParameters);
  ASSERT_TRUE(file.error);
  EXPECT_EQ(file.error->number(), kErrPastEndOfFile);
  // The error names the first line past the end, one more than the count of lines kept.
  EXPECT_EQ(file.error->description(),
            "Input past end of file in line " + std::to_string(lines.size() + 1));
}

// When all four step cells are zero, they read back as zero and are kept.
TEST(ResultsFileTest, StepsOfZeroAsAnUnrecordedTableHoldsThemOpen) {
  SearchParamTable params = InitialSearchCriteria();
  for (int cell : {33, 34, 35, 36}) params.cells[std::size_t(cell)] = 0;
  const ResultsFileContent file = ReadResultsFile(ResultsText({}, params));
  ASSERT_TRUE(file.hasParameters);
  EXPECT_EQ(file.params.cells[33], 0);
  EXPECT_EQ(file.params.cells[36], 0);
}

// Stored values that the search window would not let in are kept as read and listed with
// their lines, so that the opener can keep the window's values for them.
TEST(ResultsFileTest, ParametersTheSearchWindowRefusesAreListedWithTheirLines) {
  // Each value is one the search window would refuse. Cells 33 and 36 both sit on the last
  // parameter line. Here a lone zero in cell 36 is listed, while the previous test's four zero
  // steps were not.
  SearchParamTable params = InitialSearchCriteria();
  params.cells[10] = 3;
  params.cells[21] = 40000;
  params.cells[32] = 3;
  params.cells[33] = 1e-300;
  params.cells[36] = 0;  // never recorded
  const std::string text = ResultsText({}, params);
  const ResultsFileContent file = ReadResultsFile(text);
  const std::vector<std::string> lines = RecordFileLines(text);
  const auto section = std::find(lines.begin(), lines.end(), "[Search Parameters]");
  ASSERT_NE(section, lines.end());
  // The index of the heading counts from 0. Adding 1 gives its 1-based line, and adding 1 more
  // gives the line after it.
  const int first = int(section - lines.begin()) + 2;  // the 1-based line after the heading
  ASSERT_EQ(file.refusedCells.size(), 5u);
  const std::pair<int, int> expected[] = {
      {10, first}, {21, first + 1}, {32, first + 2}, {33, first + 3}, {36, first + 3}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(file.refusedCells[i].cell, expected[i].first);
    EXPECT_EQ(file.refusedCells[i].line, expected[i].second);
  }
  EXPECT_EQ(file.params.cells[10], 3);  // as read
  EXPECT_EQ(file.params.cells[33], 1e-300);
}

// A name from a file is quoted in messages cut to 60 characters.
TEST(PlaceNamesTest, MessagesQuoteAtMostSixtyCharactersOfAName) {
  // This helper returns `piece` repeated `count` times.
  const auto times = [](const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
  };
  // Sixty characters pass unchanged. A longer name is cut to 60 with an ellipsis added. Characters
  // are counted, not bytes, so 70 two-byte "é" characters keep 60.
  EXPECT_EQ(QuotedNameText(std::string(60, 'n')), std::string(60, 'n'));
  EXPECT_EQ(QuotedNameText(std::string(61, 'n')), std::string(60, 'n') + "\u2026");
  EXPECT_EQ(QuotedNameText(times("\u00e9", 70)), times("\u00e9", 60) + "\u2026");
}

// Unquoted fields are trimmed and quoted ones keep their commas. An empty line is one empty field.
// Lines split at CRLF or LF, a final line end adds no empty line, and a blank line in the middle
// is kept.
TEST(RecordFieldsTest, QuotedTextsKeepCommasOtherFieldsAreTrimmed) {
  EXPECT_EQ(SplitFields("\"a, b\", 1 ,x"), (std::vector<std::string>{"a, b", "1", "x"}));
  EXPECT_EQ(SplitFields(""), (std::vector<std::string>{""}));
  EXPECT_EQ(RecordFileLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(RecordFileLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
}

}  // namespace
}  // namespace bq
