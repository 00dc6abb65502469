// The search window's print and summary buttons through its controller: which list prints,
// both printouts in PDF files read back with pdftotext, the failures, and the report
// that halts a running step 2 and continues it once its box is closed.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/program_state.h"
#include "dialogs/list_printout.h"
#include "search/search_controller.h"
#include "search/search_printouts.h"
#include "search/search_report.h"
#include "pdf_text.h"
#include "support/collecting_message_boxes.h"
#include "support/qt_application.h"
#include "support/scoped_tmpdir.h"
#include "support/temp_program_folder.h"
#include "support/text_lines.h"

namespace bq {
namespace {

using Answer = MessageBoxes::Answer;

// Each test gets a fresh shared program state with two places, a fixed day, a fake clock and a
// step-2 runner that only counts, so nothing real runs and no state leaks between tests.
class PrintAndReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureQtApplication();
    // programState() is shared by every test, so it is reset before each one.
    programState() = ProgramState{};
    programState().searchParams = InitialSearchCriteria();
    programState().place1 = {"Jerusalem", 35.21667, 31.78333, 762, 2.0f};
    programState().place2 = {"New York", -74, 40.7, 10, -5.0f};
    c.services.today = [] { return QDate(2026, 10, 1); };
    c.services.setClockRunning = [this](bool running) { clockRunning = running; };
    c.services.stopClock = [this] { clockRunning = false; };
    // The stub stands in for the step-2 driver: it counts its runs and, finding a report pause,
    // clears it and notes the candidate it resumes at, which the report test expects to be 7.
    c.runStepTwo = [this] {
      ++stepTwoRuns;
      if (c.vars.reportPausedSearch == 1) {  // as the driver consumes the pause
        c.vars.reportPausedSearch = 0;
        resumedAt = programState().searchProgress.candidateIndex;
      }
    };
    c.load();
    ASSERT_TRUE(folder.isValid());
  }
  void TearDown() override { c.unload(); }

  // A PDF printer writing `name` in the test's folder.
  QPrinter& Pdf(const QString& name) {
    // The one printer is reset to A4 PDF on every call and its file is kept in pdf, so a test
    // wanting other paper sets it after calling.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    pdf = folder.filePath(name);
    printer.setOutputFileName(pdf);
    return printer;
  }
  // Row i gets year 5700+i and seconds i mod 60 padded to two digits: i = 61 gives "Tishrey, 5761"
  // at "03:40:01".
  void AddMoladim(int count) {
    for (int i = 1; i <= count; ++i)
      c.addMoladRow({"Tishrey, " + std::to_string(5700 + i), "09/15/2023",
                     "03:40:" + std::string(i % 60 < 10 ? "0" : "") + std::to_string(i % 60),
                     "UT+2", ", 0 day(s) 05:21:05 hms later than molad emsoyee"});
  }

  // Members are built in order, so this one makes sure a Qt application exists before the printer
  // below is constructed.
  struct Application {
    Application() { test::EnsureQtApplication(); }  // before the printer
  } application;
  // Collects the texts, titles and icons of the message boxes shown and hands back scripted
  // answers.
  test::ScopedMessageCollector messages;
  SearchController c;
  QTemporaryDir folder;
  QPrinter printer{QPrinter::HighResolution};
  QString pdf;
  bool clockRunning = false;
  int stepTwoRuns = 0;
  // Stays -1 unless the stub sees a pause and resumes.
  int resumedAt = -1;
};

TEST_F(PrintAndReportTest, NothingPrintsWithoutAListShownWithRows) {
  // With no rows, and then with rows only in the list not shown, no question is asked and no file
  // is written.
  c.printVisibleList(Pdf("empty.pdf"));
  AddMoladim(3);
  c.switchLists();  // the frame shows the empty moons list
  c.printVisibleList(Pdf("hidden.pdf"));
  EXPECT_TRUE(messages->texts.empty());
  EXPECT_FALSE(QFile::exists(folder.filePath("empty.pdf")));
  EXPECT_FALSE(QFile::exists(folder.filePath("hidden.pdf")));
}

TEST_F(PrintAndReportTest, OnlyYesPrintsTheMoladimList) {
  AddMoladim(3);
  // Both No and Cancel leave no file, and the question is asked each time, hence two texts.
  for (Answer answer : {Answer::No, Answer::Cancel}) {
    messages->answers = {answer};
    c.printVisibleList(Pdf("declined.pdf"));
    EXPECT_FALSE(QFile::exists(pdf));
  }
  ASSERT_EQ(messages->texts.size(), 2u);
  EXPECT_EQ(messages->texts[0], "Print the moladim list?");
  EXPECT_EQ(messages->titleOf["Print the moladim list?"], "Brellquarnet");
  EXPECT_EQ(messages->iconOf["Print the moladim list?"], MessageBoxes::Icon::Question);
}

TEST_F(PrintAndReportTest, MoladimPrintoutReadsBackWithItsHeadAndColumns) {
  // 61 rows: page 1 holds the 9 head lines and rows 1 to 60, and row 61 goes alone to page 2.
  AddMoladim(61);
  programState().searchParams.cells[0] = 1;   // step 1 used the first place
  programState().searchParams.cells[10] = 2;  // by the minimum local elongation
  c.printVisibleList(Pdf("moladim.pdf"));
  ASSERT_EQ(messages->texts, std::vector<std::string>{"Print the moladim list?"});
  const auto pages = test::PdfTextAtColumns(pdf);
  ASSERT_EQ(pages.size(), 2u) << "61 rows: the titles again and row 61 on page 2";

  const std::string titles =
      "Molad              Date           Time         Tz        Separation from molad emsoyee";
  const std::string dashes(150, '-');
  // Mirrors AddMoladim's row, with the separator's leading ", " dropped as printed.
  const auto row = [](int i) {
    return "Tishrey, " + std::to_string(5700 + i) + "      09/15/2023     03:40:" +
           (i % 60 < 10 ? "0" : "") + std::to_string(i % 60) +
           "     UT+2      0 day(s) 05:21:05 hms later than molad emsoyee";
  };
  // The first line carries a time stamp that changes between runs, so only its prefix is checked
  // below.
  std::vector<std::string> first{
      "",  // the time stamp, below
      "",
      "Used 1st place to search for moladim",
      "Molad based on minimum local elongation (moon-sun amg. separation.)",
      "First place: Jerusalem, lon:  35.21667, lat:  31.78333, hgt:  762, TZ(td):  2",
      "Second place: New York, lon: -74, lat:  40.7, hgt:  10, TZ(td): -5",
      "",
      titles,
      dashes};
  for (int i = 1; i <= 60; ++i) first.push_back(row(i));
  ASSERT_EQ(pages[0].size(), first.size());
  EXPECT_EQ(pages[0][0].rfind("Moladim; results, ", 0), 0u) << pages[0][0];
  for (std::size_t i = 1; i < first.size(); ++i) EXPECT_EQ(pages[0][i], first[i]) << i;
  EXPECT_EQ(pages[1], (std::vector<std::string>{titles, dashes, row(61)}));
}

// A place name of Chinese characters, drawn wider than a column each: on A4 the words after
// it stand clear of it; a name of 60 on A7 folds by its drawn width, every word on the paper.
TEST_F(PrintAndReportTest, AWidePlaceNameLeavesTheWordsAfterItClearAndFoldsOnThePaper) {
  AddMoladim(1);
  const std::string chinese = "\u5317\u4eac\u6d77\u6dc0\u4e2d\u5173\u6751\u5927\u8857\u5e02";
  // The name appears once on A4 and six times, 60 characters, on A7, where it must fold to stay on
  // the paper.
  for (const auto& [paper, repeats] : {std::pair(QPageSize::A4, 1), std::pair(QPageSize::A7, 6)}) {
    std::string name;
    for (int i = 0; i < repeats; ++i) name += chinese;
    SCOPED_TRACE(name);
    programState().place1.name = name;
    Pdf("wide name.pdf").setPageSize(QPageSize(paper));
    c.printVisibleList(printer);
    const auto pages = test::PdfWordBoxes(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(test::WordsOffPage(pages), std::vector<std::string>{});
    const std::vector<test::PdfWord>& words = pages[0].words;
    const auto first = std::find_if(words.begin(), words.end(),
                                    [](const test::PdfWord& w) { return w.text == "First"; });
    ASSERT_NE(first, words.end());
    std::string read;  // blanks and folds left out
    // The words from "First" up to "Second" are joined; a word on the same line (y within half a
    // height) must not start before the previous one ends, with a slack of a twentieth of a
    // height.
    for (auto w = first; w != words.end() && w->text != "Second"; ++w) {
      read += w->text;
      if (w != first && std::abs(w->y - (w - 1)->y) < w->height / 2) {
        EXPECT_GE(w->x, (w - 1)->x + (w - 1)->width - w->height / 20) << w->text;
      }
    }
    // Joining the words drops blanks and folds, so the name compares whole only if no character
    // was lost or drawn over.
    EXPECT_EQ(read.substr(0, read.find("lat:")), "Firstplace:" + name + ",lon:35.21667,")
        << "the name read back whole";
  }
}

TEST_F(PrintAndReportTest, MoonsPagesFitALetterLandscapePageWhole) {
  // 140 lines: a 185-column rule, a row at the tab stops, numbered lines.
  std::vector<std::string> lines{std::string(185, '-')};
  PrintAtTabStops({"Old", "Jerusalem", "Elul, 5783", "09/14/2023", "05:21:00", "UT+2",
                   "1 day(s) 02:00:00 hms earlier", "0 day(s) 20:19:58 hms earlier", "end"},
                  RowBreak::NewLine, [&](const std::string& line) { lines.push_back(line); });
  while (lines.size() < 140) lines.push_back("line " + std::to_string(lines.size() + 1));
  Pdf("moons.pdf").setPageSize(QPageSize(QPageSize::Letter));
  const Listing listing = MoonsListing(lines);
  // PrintListing returns the page count: 71 lines on page 1, the page heading and 68 lines on page
  // 2, and the rest on page 3.
  EXPECT_EQ(PrintListing(printer, listing), 3);
  const auto pages = test::PdfTextAtColumns(pdf);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0], std::vector<std::string>(lines.begin(), lines.begin() + 71))
      << "185 columns and 71 lines fit the page whole";
  const std::vector<std::string>& heading = listing.rule.pageHeading;
  std::vector<std::string> second(heading.begin(), heading.end());
  second.insert(second.end(), lines.begin() + 71, lines.begin() + 139);
  EXPECT_EQ(pages[1], second);
  // The last page shows its first heading line empty, then the other two and the one line left.
  EXPECT_EQ(pages[2], (std::vector<std::string>{"", heading[1], heading[2], "line 140"}));
}

// Lines read back from the PDF end at their last word, so trailing blanks are cut before
// comparing; an all-blank line becomes empty.
std::string WithoutTrailingBlanks(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

// Adds a program folder and temporary folder that must stay empty, a fixed time stamp, and a
// results table that differs from the table in force, so the head can be told apart.
class MoonsPrintoutTest : public PrintAndReportTest {
 protected:
  void SetUp() override {
    PrintAndReportTest::SetUp();
    ASSERT_TRUE(tmp.valid());
    c.services.nowText = [] { return std::string("12/1/2023 10:00:00 AM"); };
    auto& p = programState().searchProgress.resultsSearchParams.cells;
    p[0] = 1;   // the first place searched,
    p[2] = 1;   // with a minimum solar depression
    p[6] = 5;   // of 5 degrees;
    p[36] = 1;  // 1-minute steps near sunrise and sunset
    programState().searchParams.cells[36] = 2;  // changed since: not what the head shows
  }
  // Row i of the fixture list: new and old moons at both places, every tenth a difference.
  static MoonListRow Row(int i) {
    if (i % 10 == 0) return {"", "Jerusalem", "", "", "", "", "", "", "1 day(s) 10:00:00"};
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    return {i % 2 ? "New " : "Old ", i % 4 < 2 ? "Jerusalem" : "New York", "Nisan, 5784",
            "04/" + n + "/2024", "19:" + n + ":00", i % 4 < 2 ? "UT+2" : "UT-5",
            "0 day(s) 11:" + n + ":00 hms later", "1 day(s) 02:" + n + ":00 hms later", ""};
  }
  // The expected print line puts each field at its tab column (1, 10, 45 and on to 151).
  static std::string RowLine(int i) {
    const MoonListRow r = Row(i);
    return WithoutTrailingBlanks(test::AtColumns({{1, r.moon}, {10, r.place}, {45, r.month},
                                            {60, r.date}, {72, r.time}, {82, r.zone},
                                            {90, r.diffEmsoyee}, {121, r.diffAmiti},
                                            {151, r.diffNewOld}}));
  }
  void AddRows(int count) {
    for (int i = 1; i <= count; ++i) c.addMoonRow(Row(i), 0, {});
  }

  test::TempProgramFolder programFolder;
  test::ScopedTmpDir tmp;
};

TEST_F(MoonsPrintoutTest, BothPlacesPrintWithTheHeadTitlesAndEveryRowAtItsColumns) {
  // The moladim rows are added too, to show that the moons list, being the one shown, is what
  // prints.
  AddRows(60);
  AddMoladim(3);  // the moons list, shown, goes first
  c.printVisibleList(Pdf("moons.pdf"));
  ASSERT_EQ(messages->texts, std::vector<std::string>{"Print the search results?"});
  EXPECT_EQ(messages->titleOf["Print the search results?"], "Brellquarnet");
  const auto pages = test::PdfTextAtColumns(pdf);
  ASSERT_EQ(pages.size(), 2u) << "15 head lines and 60 rows: 71 lines, then 4 more";

  const std::string titles = test::AtColumns(
      {{1, "Moon"}, {10, "Place"}, {45, "Molad"}, {60, "Date"}, {72, "Time"}, {82, "Tz"},
       {90, "Time diff. from molad emsoyee"}, {121, "Time diff. from molad amiti"},
       {151, "Time diff. between new-old moons"}});
  const std::string dashes(185, '-');
  // The head shows the results table: the 1-minute time constant, not the 2 now in force.
  std::vector<std::string> first{
      "BrellQuarnet search results file -- Format Version 2.0 --12/1/2023 10:00:00 AM",
      "\"Jerusalem\",35.21667,31.78333,762,2,0",
      "\"New York\",-74,40.7,10,-5",
      "",
      "-------------Search Parameters for 1st place-------------",
      "Jerusalem lat =  31.78333 lon =  35.21667 hgt =  762 Tz =  2",
      "Minimum solar depression (deg.):  5",
      "",
      "-------------Time constants-------------",
      "Time constant for moon search near sunrise/sunset (min): 1",
      "",
      "[Search results]",
      "",
      titles,
      dashes};
  for (int i = 1; i <= 56; ++i) first.push_back(RowLine(i));
  // Page 2 starts with an empty line before the titles and the rule.
  std::vector<std::string> second{"", titles, dashes};
  for (int i = 57; i <= 60; ++i) second.push_back(RowLine(i));
  EXPECT_EQ(pages[0], first);
  EXPECT_EQ(pages[1], second);

  // Printing leaves the results unsaved and the temporary and program folders empty.
  EXPECT_EQ(programState().searchProgress.searchResultsSaved, 0) << "printing saves nothing";
  EXPECT_TRUE(tmp.empty());
  EXPECT_TRUE(std::filesystem::is_empty(programFolder.path()));
}

TEST_F(MoonsPrintoutTest, FailedRecordingSaysSoAndLeavesNothing) {
  AddRows(3);
  // A plain file where the temporary folder should be: the print lines cannot be kept.
  const QString plain = tmp.path() + "/plain";
  QFile file(plain);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  qputenv("TMPDIR", plain.toLocal8Bit());
  c.printVisibleList(Pdf("moons.pdf"));
  // TMPDIR is restored at once, before any assertion can end the test, so later tests use the real
  // temporary folder.
  qputenv("TMPDIR", tmp.path().toLocal8Bit());
  const std::string failure = "Can't record temporary file used for printing!";
  ASSERT_EQ(messages->texts, (std::vector<std::string>{"Print the search results?", failure}));
  // This failure box has its own title, spelled with a blank, and an exclamation icon; no PDF is
  // left behind.
  EXPECT_EQ(messages->titleOf[failure], "Brell Quarnet");
  EXPECT_EQ(messages->iconOf[failure], MessageBoxes::Icon::Exclamation);
  EXPECT_FALSE(QFile::exists(pdf));
  // The plain file is removed, so the emptiness check sees only what printing left.
  EXPECT_TRUE(file.remove());
  EXPECT_TRUE(tmp.empty());
  EXPECT_TRUE(std::filesystem::is_empty(programFolder.path()));
}

TEST_F(PrintAndReportTest, APrinterThatCannotOpenIsReported) {
  AddMoladim(2);
  printer.setOutputFormat(QPrinter::PdfFormat);
  // The output folder does not exist, so the printer cannot open, and the error follows the Yes to
  // the question.
  printer.setOutputFileName(folder.filePath("no/such/folder/x.pdf"));
  c.printVisibleList(printer);
  ASSERT_EQ(messages->texts.size(), 2u);
  EXPECT_EQ(messages->texts[1],
            "Error 482 (Printer error) in procedure cmdPrint_Click of Form BrellSearchfm");
}

// While the box is open the search is marked stopped, the clock is stopped, the pause flag is 1
// and the candidate is kept. Once the box closes, step 2 runs once at the same candidate and the
// flag is cleared.
TEST_F(PrintAndReportTest, ReportDuringStepTwoHaltsItAndOkContinuesTheSameCandidate) {
  // A single new-moon row, so the report counts one new moon at Jerusalem.
  c.addMoonRow({"New ", "Jerusalem", "Tishrey, 5784", "09/16/2023", "18:40:00", "UT+2", "", "",
                ""},
               0, {});
  ProgramState& state = programState();
  // -1 marks the moon search as running.
  state.windows.moonSearchRunning = -1;
  state.searchProgress.candidateIndex = 7;
  clockRunning = true;
  bool checked = false;
  // whileShown runs while the box is open, so the state is checked mid-report.
  messages->whileShown = [&](const std::string&) {
    checked = true;
    EXPECT_EQ(state.windows.moonSearchRunning, 0);
    EXPECT_FALSE(clockRunning);
    EXPECT_EQ(c.vars.reportPausedSearch, 1);
    EXPECT_EQ(state.searchProgress.candidateIndex, 7);
    EXPECT_EQ(stepTwoRuns, 0);
  };
  c.report();
  EXPECT_TRUE(checked);
  ASSERT_EQ(messages->texts.size(), 1u) << "no continue question";
  EXPECT_EQ(messages->titleOf[messages->texts[0]], kSearchReportTitle);
  EXPECT_EQ(messages->iconOf[messages->texts[0]], MessageBoxes::Icon::Information);
  EXPECT_NE(messages->texts[0].find("Number of New Moons at Jerusalem:  1\r\n"),
            std::string::npos);
  EXPECT_EQ(stepTwoRuns, 1);
  EXPECT_EQ(resumedAt, 7);
  EXPECT_EQ(c.vars.reportPausedSearch, 0);
}

TEST_F(PrintAndReportTest, ReportWithNoSearchRunningOnlyShowsTheBox) {
  // With no search running, the report only shows its box: step 2 is not run, the candidate is
  // kept, and the stale pause flag is cleared.
  programState().searchProgress.candidateIndex = 3;  // a halted search stays halted
  c.vars.reportPausedSearch = 1;                       // and an old pause is forgotten
  c.report();
  EXPECT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(stepTwoRuns, 0);
  EXPECT_EQ(c.vars.reportPausedSearch, 0);
  EXPECT_EQ(programState().searchProgress.candidateIndex, 3);
}

}  // namespace
}  // namespace bq
