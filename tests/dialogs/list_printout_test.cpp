#include "dialogs/list_printout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "time_date_fixture.h"
#include "dialogs/text_columns.h"
#include "search/pdf_text.h"
#include "support/qt_application.h"
#include "support/text_lines.h"

namespace bq {
namespace {

// Text set smaller is hard to read; the time and date window's printouts never go below it.
constexpr double kSmallestReadablePoints = 6;
constexpr double kPointsTolerance = 0.01;

TEST(TimeDateListing, NewPageAfterEvery86thListLineBeginningWithAnEmptyLine) {
  const std::vector<std::string> heading = {"", "caption", "Hebrew Year: 5784", "***", ""};
  struct Case {
    int listLines;
    int linesPerPage;  // a full page too where above 0
    std::vector<std::size_t> pageSizes;
  } cases[] = {
      {86, 0, {5 + 86}},
      {87, 0, {5 + 86, 1 + 1}},
      {200, 0, {5 + 86, 1 + 86, 1 + 28}},
      {100, 50, {50, 1 + 49, 1 + 6}},  // a full page breaks too
      {200, 90, {5 + 85, 1 + 86, 1 + 29}},  // and restarts the count
  };
  for (const Case& c : cases) {
    const Listing listing = TimeDateListing(heading, test::NumberedLines(c.listLines), 8);
    PageRule rule = listing.rule;
    rule.linesPerPage = c.linesPerPage;
    const auto pages = PrintPages(listing.heading, listing.list, rule);
    std::vector<std::size_t> sizes;
    for (const auto& page : pages) sizes.push_back(page.size());
    EXPECT_EQ(sizes, c.pageSizes) << c.listLines << " lines, " << c.linesPerPage << " a page";
    for (std::size_t p = 1; p < pages.size(); ++p) EXPECT_EQ(pages[p].front(), "");
  }
  const Listing listing = TimeDateListing(heading, test::NumberedLines(200), 8);
  const auto pages = PrintPages(listing.heading, listing.list, listing.rule);
  EXPECT_EQ(pages[0].back(), "line 86");
  EXPECT_EQ(pages[1][1], "line 87");
}

TEST(PrintPages, FoldsALineWiderThanItsColumnsAfterItsLastWholeWord) {
  const std::string stars(100, '*');
  struct Case {
    std::string line;
    int columns;
    std::vector<std::string> printed;
  } cases[] = {
      {"Tishri 5785  Mon 10/03/2024", 0, {"Tishri 5785  Mon 10/03/2024"}},
      {"Tishri 5785  Mon 10/03/2024", 27, {"Tishri 5785  Mon 10/03/2024"}},
      {"Tishri 5785  Mon 10/03/2024", 14, {"Tishri 5785", "Mon 10/03/2024"}},
      {"Tishri 5785  Mon 10/03/2024", 11, {"Tishri 5785", "Mon", "10/03/2024"}},
      {"   Tishri 5785", 10, {"   Tishri", "5785"}},  // the indent stays
      {"ab " + std::string(10, 'x'), 5, {"ab", "xxxxx", "xxxxx"}},  // a long word is cut
      {stars, 40, {stars.substr(0, 40), stars.substr(0, 40), stars.substr(0, 20)}},
      {"Tishri 5785        ", 11, {"Tishri 5785        "}},  // trailing blanks do not fold
      // Folded between characters, however many bytes each takes, a mark with its letter.
      {"\u03b1\u03b2\u03b3\u03b4\u03b5", 2, {"\u03b1\u03b2", "\u03b3\u03b4", "\u03b5"}},
      {"\u4e2d\u6587 \u5b57\u5e55\u6a94", 2, {"\u4e2d\u6587", "\u5b57\u5e55", "\u6a94"}},
      {"\U0001d538\U0001d539\U0001d53b", 2, {"\U0001d538\U0001d539", "\U0001d53b"}},
      {"e\u0301e\u0301e\u0301", 2, {"e\u0301e\u0301", "e\u0301"}},
  };
  for (const Case& c : cases) {
    PageRule rule;
    rule.foldColumns = c.columns;
    const auto pages = PrintPages({}, {c.line}, rule);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], c.printed) << c.line << " in " << c.columns << " columns";
  }
}

TEST(PrintPages, AFoldedListLineCountsOnceAndAFullPageBreaksWithinIt) {
  PageRule rule{2};  // a new page after every second list line
  rule.foldColumns = 4;
  EXPECT_EQ(PrintPages({"head"}, {"a bb", "c dd ee", "f", "g"}, rule),
            (std::vector<std::vector<std::string>>{{"head", "a bb", "c dd", "ee"},
                                                   {"", "f", "g"}}));
  rule.linesPerPage = 3;
  EXPECT_EQ(PrintPages({"head"}, {"a bb", "c dd ee", "f", "g"}, rule),
            (std::vector<std::vector<std::string>>{{"head", "a bb", "c dd"},
                                                   {"", "ee", "f"},
                                                   {"", "g"}}));
}

TEST(TimeDateListing, SetPortraitAtMostItsSizeForItsWidestLine) {
  const std::string wide(120, 'x');
  const Listing byList = TimeDateListing({"", std::string(100, '*')}, {"a", wide, "b"}, 14);
  EXPECT_EQ(byList.orientation, QPageLayout::Portrait);
  EXPECT_EQ(byList.points, 14);
  EXPECT_EQ(byList.fitColumns, 120);
  EXPECT_EQ(TimeDateListing({"", std::string(100, '*')}, {"a", "b"}, 8).fitColumns, 100)
      << "the heading's row of stars";
  EXPECT_EQ(byList.smallestPoints, kSmallestReadablePoints);
}

// Prints `listing` on `paper` into the PDF file `pdf`; returns the pages printed.
int PrintOnPaper(const Listing& listing, const QString& pdf, QPageSize::PageSizeId paper) {
  test::EnsureQtApplication();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(paper));
  printer.setOutputFileName(pdf);
  return PrintListing(printer, listing);
}

int PrintOnA6(const Listing& listing, const QString& pdf) {
  return PrintOnPaper(listing, pdf, QPageSize::A6);
}

TEST(PrintListing, AboveItsSmallestSizeEveryPageFitsASmallPaperWholeWithItsBreaks) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath("a6.pdf");
  const std::string stars(100, '*');
  const std::vector<std::string> list = test::NumberedLines(200);
  // 100 columns at 14 points are far wider than A6, and 91 lines far taller.
  Listing listing = TimeDateListing({"", "caption", "title", stars, ""}, list, 14);
  listing.smallestPoints = 1;  // a size far below the one they fit at
  EXPECT_EQ(PrintOnA6(listing, pdf), 3);
  EXPECT_EQ(test::WordsOffPage(test::PdfWordBoxes(pdf)), std::vector<std::string>{});
  const auto pages = test::PdfTextAtColumns(pdf, '*');
  ASSERT_EQ(pages.size(), 3u);
  // Lines count from the first one printed, the caption; a later page's first list line
  // stands where the caption does, below the page's empty first line.
  std::vector<std::string> first{"caption", "title", stars, ""};
  first.insert(first.end(), list.begin(), list.begin() + 86);
  EXPECT_EQ(pages[0], first);
  EXPECT_EQ(pages[1], std::vector<std::string>(list.begin() + 86, list.begin() + 172));
  EXPECT_EQ(pages[2], std::vector<std::string>(list.begin() + 172, list.end()));
}

TEST(PrintListing, AtItsSmallestSizeFoldsWideLinesAndBreaksWhereThePaperIsFull) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath("a6.pdf");
  const std::string stars(100, '*');
  const std::vector<std::string> list = test::NumberedLines(200);
  const int printed =
      PrintOnA6(TimeDateListing({"", "caption", "title", stars, ""}, list, 14), pdf);
  const auto boxes = test::PdfWordBoxes(pdf);
  ASSERT_EQ(boxes.size(), std::size_t(printed));
  EXPECT_EQ(test::WordsOffPage(boxes), std::vector<std::string>{});
  EXPECT_GE(test::PdfSmallestTextPoints(pdf), kSmallestReadablePoints - kPointsTolerance);

  const auto pages = test::PdfTextAtColumns(pdf, '*');
  ASSERT_EQ(pages.size(), boxes.size());
  std::vector<std::string> read;
  for (const auto& page : pages) read.insert(read.end(), page.begin(), page.end());
  ASSERT_GT(read.size(), 4u);
  EXPECT_EQ(read[0], "caption");
  EXPECT_EQ(read[1], "title");
  EXPECT_LT(read[2].size(), stars.size());
  EXPECT_EQ(read[2] + read[3], stars) << "folded onto the next line, whole";
  std::vector<std::string> rest{""};
  rest.insert(rest.end(), list.begin(), list.end());
  EXPECT_EQ(std::vector<std::string>(read.begin() + 4, read.end()), rest);

  // Every page but the last is full: as many lines as the first, fewer than 86 list lines,
  // and below the last one less room than above the first printed line (the margin and the
  // page's empty first line) and one line more.
  EXPECT_LT(pages[0].size(), 4u + 86u);
  std::vector<double> ys;
  for (const test::PdfWord& w : boxes[0].words) ys.push_back(w.y);
  const auto [highest, lowest] = std::minmax_element(ys.begin(), ys.end());
  const double lineStep = (*lowest - *highest) / double(pages[0].size() - 1);
  for (std::size_t p = 0; p + 1 < boxes.size(); ++p) {
    EXPECT_EQ(pages[p].size(), pages[0].size()) << "page " << p + 1;
    double top = boxes[p].height, bottom = 0;
    for (const test::PdfWord& w : boxes[p].words) {
      top = std::min(top, w.y);
      bottom = std::max(bottom, w.y + w.height);
    }
    EXPECT_LT(boxes[p].height - bottom, top + lineStep) << "page " << p + 1;
  }
}

// A line of characters of two and three bytes with no blank, far wider than A6 at the smallest
// size: folded between characters, it reads back whole, every piece on the paper. A word after
// such characters stands at its character column.
TEST(PrintListing, ALineOfManyByteCharactersFoldsBetweenCharacters) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath("a6.pdf");
  std::string line;
  for (int i = 0; i < 25; ++i) line += "\u03b1\u03b2\u03b3\u2500\u03b4\u0436";  // 150 characters
  PrintOnA6(TimeDateListing({"", "\u03b6\u03b7\u03b8 caption", std::string(100, '*'), ""},
                            {line}, 14),
            pdf);
  const auto pages = test::PdfWordBoxes(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(test::WordsOffPage(pages), std::vector<std::string>{});
  const std::vector<test::PdfWord>& printed = pages[0].words;
  ASSERT_GT(printed.size(), 3u);
  const double pitch = printed[2].width / double(printed[2].text.size());  // a row of "*"
  EXPECT_EQ(printed[1].text, "caption");
  EXPECT_NEAR(printed[1].x - printed[0].x, 4 * pitch, pitch / 2) << "column 5";
  std::vector<std::string> words;
  for (std::size_t k = 2; k < printed.size(); ++k)
    if (printed[k].text.find_first_not_of('*') != std::string::npos)
      words.push_back(printed[k].text);
  ASSERT_GT(words.size(), 1u) << "folded";
  std::string read;
  for (const std::string& word : words) read += word;
  EXPECT_EQ(read, line);
}

// A word of characters a font may draw wider than one column each (Chinese, Hebrew with
// points, letters under several accents), as many characters as fit the paper at the smallest
// size, and a word after it: folded by its drawn width, every word lies on the paper, clear of
// the one before it on its line, and the line reads back whole.
TEST(PrintListing, TextDrawnWiderThanItsColumnsFoldsByItsWidthAndPushesTheNextWord) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const struct {
    const char* what;
    std::string characters;  // each a column
  } cases[] = {
      {"Chinese", "\u4e2d\u6587\u5b57\u5e55\u6a94"},
      {"Hebrew with points", "\u05e9\u05c1\u05b8\u05dc\u05d5\u05b9\u05dd"},
      {"letters under several accents", "e\u0301\u0302\u0323a\u0300\u0303\u0330"},
  };
  for (const auto& c : cases) {
    for (const QPageSize::PageSizeId paper : {QPageSize::A6, QPageSize::A7}) {
      SCOPED_TRACE(std::string(c.what) + (paper == QPageSize::A6 ? " on A6" : " on A7"));
      std::string word;
      while (ColumnCount(word) < 36) word += c.characters;  // fits A7 at 6 points, counted
      const QString pdf = folder.filePath("wide.pdf");
      PrintOnPaper(TimeDateListing({"", std::string(36, '*')}, {word + " after"}, 14), pdf,
                   paper);
      const auto pages = test::PdfWordBoxes(pdf);
      ASSERT_EQ(pages.size(), 1u);
      EXPECT_EQ(test::WordsOffPage(pages), std::vector<std::string>{});
      // Right-to-left words read back glyph by glyph, from the right, a point as a glyph of
      // no width where its letter begins: each line's glyphs are taken from left to right,
      // and the characters compared as a set.
      std::vector<test::PdfWord> words(pages[0].words.begin() + 1, pages[0].words.end());
      std::sort(words.begin(), words.end(), [](const test::PdfWord& a, const test::PdfWord& b) {
        if (std::abs(a.y - b.y) >= a.height / 2) return a.y < b.y;
        return std::pair(a.x, a.width) < std::pair(b.x, b.width);
      });
      QString read;
      for (std::size_t k = 0; k < words.size(); ++k) {
        read += QString::fromStdString(words[k].text);
        if (k > 0 && std::abs(words[k].y - words[k - 1].y) < words[k].height / 2) {
          EXPECT_GE(words[k].x, words[k - 1].x + words[k - 1].width - words[k].height / 20)
              << words[k].text;
        }
      }
      EXPECT_EQ(words.back().text, "after");
      const auto characters = [](const QString& text) {
        QString nfc = text.normalized(QString::NormalizationForm_C);
        std::sort(nfc.begin(), nfc.end());
        return nfc;
      };
      EXPECT_EQ(characters(read), characters(QString::fromStdString(word + "after")));
    }
  }
}

class PrintMoladTest : public test::TimeDateFixture {
 protected:
  // Prints the list shown into a PDF file of the temporary folder; returns the pages.
  int printToPdf(const std::string& name) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    pdf = QString::fromStdString((folder.path() / name).string());
    printer.setOutputFileName(pdf);
    return controller.printList(printer);
  }
  // The pages the PDF file says it has.
  int pdfPages() const {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("%PDF")) return -1;
    return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                            bytes.count("/Type /Page ") + bytes.count("/Type /Page/"));
  }
  QString pdf;
};

TEST_F(PrintMoladTest, BothListsPrintToAPdfFile) {
  controller.load(TimeDateController::LoadMode::Shown);
  const int moladimPages = printToPdf("moladim.pdf");
  EXPECT_EQ(moladimPages, 1) << "13 moladim";
  EXPECT_EQ(pdfPages(), moladimPages);

  controller.toggleMonthDetails();
  const int detailPages = printToPdf("details.pdf");
  const int listed = controller.yearInfoList().count();
  EXPECT_EQ(detailPages, (listed + 85) / 86)
      << "86 list lines a page where they fit at 6 points, as on the usual papers";
  EXPECT_EQ(pdfPages(), detailPages);
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(PrintMoladTest, APrinterThatCannotOpenIsReported) {
  controller.load(TimeDateController::LoadMode::Shown);
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((folder.path() / "no/such/folder/x.pdf").string()));
  EXPECT_EQ(controller.printList(printer), 0);
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(messages->texts[0],
            "Error 482 (Printer error) in procedure cmdPrintMolad of Form BrellTimedatefm");
}

}  // namespace
}  // namespace bq
