// The time and date window's Print with no printer installed: the PDF file that the printer
// dialog proposes, in the Documents folder or the home folder where there is none, and the
// printouts in it, whole on their pages.
#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/window_tools.h"
#include "search/pdf_text.h"
#include "support/scoped_environment.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

constexpr int kTimeDateButton = 4;
// Text set smaller is hard to read; the printouts never go below it.
constexpr double kSmallestReadablePoints = 6;
constexpr double kPointsTolerance = 0.01;

// Whether `word` is a rule: a run of "*" or of "-".
bool IsRule(const std::string& word) {
  return (word[0] == '*' || word[0] == '-') &&
         word.find_first_not_of(word[0]) == std::string::npos;
}

// The words of `lines` in order, a rule that goes on at the next word, folded, read as one.
std::vector<std::string> Words(const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    for (std::string word; in >> word;) {
      if (!words.empty() && IsRule(word) && IsRule(words.back()) && words.back()[0] == word[0])
        words.back() += word;
      else
        words.push_back(word);
    }
  }
  return words;
}

class TimeDatePrintTest : public WiredProgramTest {
 protected:
  // The file the printer dialog proposes when the window's Print is clicked; the dialog is
  // cancelled, so nothing is printed.
  std::string ProposedByPrint() {
    std::string proposed;
    QTimer::singleShot(0, [&] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
        proposed = dialog->printer()->outputFileName().toStdString();
        dialog->reject();
      }
    });
    timeDate->findChild<QPushButton*>("cmdPrintMolad")->click();
    return proposed;
  }

  // Prints the list shown with the window's Print into the proposed PDF file, on `paper`;
  // returns the file.
  QString PrintOn(QPageSize::PageSizeId paper) {
    QString file;
    QTimer::singleShot(0, [&] {
      if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
        dialog->printer()->setPageSize(QPageSize(paper));
        file = dialog->printer()->outputFileName();
        dialog->accept();
      }
    });
    timeDate->findChild<QPushButton*>("cmdPrintMolad")->click();
    return file;
  }

  // The program started and its time and date window opened from the toolbar, as `timeDate`.
  void StartAndOpenTimeDate() {
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(StartProgram());
    window->toolbarButton(kTimeDateButton)->trigger();
    timeDate = FindLoadedWindow("BrellTimedatefm");
    ASSERT_NE(timeDate, nullptr);
  }

  // The Hebrew year the window lists.
  std::string ShownYear() const {
    return timeDate->findChild<QComboBox*>("cmbMoladim")->currentText().toStdString();
  }

  // The lines of the list view `name` of the window, without trailing blanks.
  std::vector<std::string> ListLines(const char* name) const {
    const QAbstractItemModel* model = timeDate->findChild<QListView*>(name)->model();
    std::vector<std::string> lines;
    for (int row = 0; row < model->rowCount(); ++row) {
      std::string line = model->index(row, 0).data().toString().toStdString();
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    return lines;
  }

  // Every word of `pdf` lies within its A4 page, and the pages read, line by line from the
  // first printed line (the caption, below the empty first line): the caption, `title`, the
  // row of 100 "*", an empty line, then `list`, 86 lines a page, every later page beginning
  // with an empty line.
  void ExpectWholeOnA4(const QString& pdf, const std::string& title,
                       const std::vector<std::string>& list) {
    const auto boxes = PdfWordBoxes(pdf);
    ASSERT_EQ(boxes.size(), (list.size() + 85) / 86);
    for (const PdfPage& page : boxes) {
      EXPECT_NEAR(page.width, 595.3, 0.5) << "A4";
      EXPECT_NEAR(page.height, 841.9, 0.5) << "A4";
    }
    EXPECT_EQ(WordsOffPage(boxes), std::vector<std::string>{});
    EXPECT_GE(PdfSmallestTextPoints(pdf), kSmallestReadablePoints - kPointsTolerance);
    const auto pages = PdfTextAtColumns(pdf, '*');
    ASSERT_EQ(pages.size(), boxes.size());
    const std::string caption = Caption();
    for (std::size_t p = 0; p < pages.size(); ++p) {
      std::vector<std::string> expected;
      if (p == 0) expected = {caption, title, std::string(100, '*'), ""};
      for (std::size_t i = 86 * p; i < std::min(list.size(), 86 * (p + 1)); ++i)
        expected.push_back(list[i]);
      EXPECT_EQ(pages[p], expected) << "page " << p + 1;
    }
  }

  // The list shown printed with the window's Print on `paper`, too small for its 100 columns
  // at 6 points: every word within its page, at 6 points or more, read in order as the window
  // shows it (the caption, `title`, the row of 100 "*", `list`), the lines that do not fit
  // folded onto the next.
  void ExpectFoldedOnSmallPaper(QPageSize::PageSizeId paper, const std::string& title,
                                const std::vector<std::string>& list) {
    const QString pdf = PrintOn(paper);
    SCOPED_TRACE(QPageSize::name(paper).toStdString() + ", " + title);
    const auto boxes = PdfWordBoxes(pdf);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(WordsOffPage(boxes), std::vector<std::string>{});
    EXPECT_GE(PdfSmallestTextPoints(pdf), kSmallestReadablePoints - kPointsTolerance);

    const auto pages = PdfTextAtColumns(pdf, '*');
    ASSERT_EQ(pages.size(), boxes.size());
    const std::string stars(100, '*');
    std::vector<std::string> read, shown{Caption(), title, stars};
    for (const auto& page : pages) read.insert(read.end(), page.begin(), page.end());
    shown.insert(shown.end(), list.begin(), list.end());
    EXPECT_EQ(std::count(read.begin(), read.end(), stars), 0) << "the row of stars is folded";
    EXPECT_EQ(Words(read), Words(shown));
  }

  std::string Caption() const {
    return timeDate->findChild<QLabel*>("lblMoladim")->text().toStdString();
  }

  QTemporaryDir home;
  // The Documents folder is the home folder's, not one named in the user's settings.
  ScopedEnvironment homeVariable{"HOME", home.path().toLocal8Bit()};
  ScopedEnvironment configVariable{"XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit()};
  QWidget* timeDate = nullptr;
};

TEST_F(TimeDatePrintTest, PrintProposesTheDocumentsFolderOrHomeAndNumbersATakenName) {
  if (!QPrinterInfo::availablePrinters().isEmpty())
    GTEST_SKIP() << "a printer is installed: printouts go to it, not to a proposed file";
  ASSERT_NO_FATAL_FAILURE(StartAndOpenTimeDate());
  const QString name = "Moladim " + timeDate->findChild<QComboBox*>("cmbMoladim")->currentText();
  ASSERT_NE(name, "Moladim ");

  // A new account: no Documents folder.
  EXPECT_EQ(ProposedByPrint(), home.filePath(name + ".pdf").toStdString());
  QFile taken(home.filePath(name + ".pdf"));
  ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  EXPECT_EQ(ProposedByPrint(), home.filePath(name + " (2).pdf").toStdString());

  ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
  EXPECT_EQ(ProposedByPrint(), home.filePath("Documents/" + name + ".pdf").toStdString());
}

TEST_F(TimeDatePrintTest, BothListsPrintWholeOnA4) {
  if (!QPrinterInfo::availablePrinters().isEmpty())
    GTEST_SKIP() << "a printer is installed: printouts go to it, not to a file";
  ASSERT_NO_FATAL_FAILURE(StartAndOpenTimeDate());
  const std::string year = ShownYear();
  const std::size_t messagesBefore = messages->texts.size();  // start-up's own

  const QString moladim = PrintOn(QPageSize::A4);
  ExpectWholeOnA4(moladim, "Detailed information on the Hebrew months of " + year,
                  ListLines("lstMoladim"));

  timeDate->findChild<QPushButton*>("cmdToggle")->click();
  const QString details = PrintOn(QPageSize::A4);
  ASSERT_NE(details, moladim);
  ExpectWholeOnA4(details, "Hebrew Year: " + year, ListLines("lstYearInfo"));
  EXPECT_EQ(messages->texts.size(), messagesBefore) << "no error reported";
}

TEST_F(TimeDatePrintTest, BothListsPrintAtSixPointsOrMoreOnSmallPaperFoldedWhereTooWide) {
  if (!QPrinterInfo::availablePrinters().isEmpty())
    GTEST_SKIP() << "a printer is installed: printouts go to it, not to a file";
  ASSERT_NO_FATAL_FAILURE(StartAndOpenTimeDate());
  const std::string year = ShownYear();
  const std::size_t messagesBefore = messages->texts.size();  // start-up's own
  const QPageSize::PageSizeId papers[] = {QPageSize::A6, QPageSize::A7};
  for (const QPageSize::PageSizeId paper : papers)
    ExpectFoldedOnSmallPaper(paper, "Detailed information on the Hebrew months of " + year,
                             ListLines("lstMoladim"));
  timeDate->findChild<QPushButton*>("cmdToggle")->click();
  for (const QPageSize::PageSizeId paper : papers)
    ExpectFoldedOnSmallPaper(paper, "Hebrew Year: " + year, ListLines("lstYearInfo"));
  EXPECT_EQ(messages->texts.size(), messagesBefore) << "no error reported";
}

}  // namespace
}  // namespace bq::test
