#include "dialogs/list_printout.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>

#include "time_date_fixture.h"
#include "support/text_lines.h"

namespace bq {
namespace {

TEST(PrintPages, NewPageAfterEvery86thListLineBeginningWithAnEmptyLine) {
  const std::vector<std::string> heading = {"", "caption", "Hebrew Year: 5784", "***", ""};
  struct Case {
    int listLines;
    int linesPerPage;
    std::vector<std::size_t> pageSizes;
  } cases[] = {
      {86, 1000, {5 + 86}},
      {87, 1000, {5 + 86, 1 + 1}},
      {200, 1000, {5 + 86, 1 + 86, 1 + 28}},
      {100, 50, {50, 1 + 49, 1 + 6}},  // a full page breaks too
      {200, 90, {5 + 85, 1 + 86, 1 + 29}},  // and restarts the count
  };
  for (const Case& c : cases) {
    const auto pages = PrintPages(heading, test::NumberedLines(c.listLines), c.linesPerPage);
    std::vector<std::size_t> sizes;
    for (const auto& page : pages) sizes.push_back(page.size());
    EXPECT_EQ(sizes, c.pageSizes) << c.listLines << " lines, " << c.linesPerPage << " a page";
    for (std::size_t p = 1; p < pages.size(); ++p) EXPECT_EQ(pages[p].front(), "");
  }
  const auto pages = PrintPages(heading, test::NumberedLines(200), 1000);
  EXPECT_EQ(pages[0].back(), "line 86");
  EXPECT_EQ(pages[1][1], "line 87");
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
  EXPECT_GE(detailPages, (listed + 85) / 86);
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
