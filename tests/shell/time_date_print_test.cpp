// The time and date window's Print with no printer installed: the PDF file that the printer
// dialog proposes, in the Documents folder or the home folder where there is none.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <string>

#include "platform/window_tools.h"
#include "support/scoped_environment.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

constexpr int kTimeDateButton = 4;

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

  QTemporaryDir home;
  // The Documents folder is the home folder's, not one named in the user's settings.
  ScopedEnvironment homeVariable{"HOME", home.path().toLocal8Bit()};
  ScopedEnvironment configVariable{"XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit()};
  QWidget* timeDate = nullptr;
};

TEST_F(TimeDatePrintTest, PrintProposesTheDocumentsFolderOrHomeAndNumbersATakenName) {
  if (!QPrinterInfo::availablePrinters().isEmpty())
    GTEST_SKIP() << "a printer is installed: printouts go to it, not to a proposed file";
  ASSERT_TRUE(home.isValid());
  ASSERT_TRUE(StartProgram());
  window->toolbarButton(kTimeDateButton)->trigger();
  timeDate = FindLoadedWindow("BrellTimedatefm");
  ASSERT_NE(timeDate, nullptr);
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

}  // namespace
}  // namespace bq::test
