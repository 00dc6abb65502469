#include "dialogs/list_printout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "time_date_fixture.h"
#include "search/pdf_text.h"
#include "support/qt_application.h"
#include "support/text_lines.h"

namespace bq {
namespace {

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

TEST(TimeDateListing, SetPortraitAtMostItsSizeForItsWidestLine) {
  const std::string wide(120, 'x');
  const Listing byList = TimeDateListing({"", std::string(100, '*')}, {"a", wide, "b"}, 14);
  EXPECT_EQ(byList.orientation, QPageLayout::Portrait);
  EXPECT_EQ(byList.points, 14);
  EXPECT_EQ(byList.fitColumns, 120);
  EXPECT_EQ(TimeDateListing({"", std::string(100, '*')}, {"a", "b"}, 8).fitColumns, 100)
      << "the heading's row of stars";
}

TEST(TimeDateListing, EveryPageFitsASmallPaperWholeWithItsBreaks) {
  test::EnsureQtApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A6));
  const QString pdf = folder.filePath("a6.pdf");
  printer.setOutputFileName(pdf);
  const std::string stars(100, '*');
  const std::vector<std::string> list = test::NumberedLines(200);
  // 100 columns at 14 points are far wider than A6, and 91 lines far taller.
  EXPECT_EQ(PrintListing(printer, TimeDateListing({"", "caption", "title", stars, ""}, list, 14)),
            3);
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
  EXPECT_EQ(detailPages, (listed + 85) / 86) << "86 list lines a page, whatever the paper";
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
