// F1 opens the help page of the window it is pressed in: the main window's F1 (the help's
// contents) does not answer for its tool windows.
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "wired_program_fixture.h"

namespace bq::test {
namespace {

class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QStringList pages;
 public slots:
  void open(const QUrl& url) { pages.push_back(QFileInfo(url.toLocalFile()).fileName()); }
};

class HelpKeyTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override {
    QDesktopServices::unsetUrlHandler("file");
    WiredProgramTest::TearDown();
  }

  // Presses F1 where the keyboard is in `active`, made the active window first.
  void PressF1In(QWidget& active) {
    active.activateWindow();
    // Not qWaitForWindowActive: it counts a dialog active while the main window is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &active; }));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &active ? focus : &active, Qt::Key_F1);
  }

  UrlCatcher catcher;
};

TEST_F(HelpKeyTest, EachToolWindowOpensItsOwnPage) {
  programState().shell.mapMode = 3;
  const struct {
    const char* window;
    const char* page;
  } windows[] = {
      {"BrellSearchfm", "1060.html"},      {"brellOrreryfm", "1020.html"},
      {"BrellMapfm", "1010.html"},         {"BrellTimedatefm", "1070.html"},
      {"brellplacefm", "1030.html"},       {"brellTimeLapse", "1080.html"},
      {"BrellViewOrientfm", "1090.html"},  {"brellPreferencesfm", "1040.html"},
      {"brellScriptCommentfm", "1050.html"}, {"brellAddDemosfm", "1000.html"},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.window);
    QWidget* tool = windowRegistry().load(w.window);
    ASSERT_TRUE(tool);
    tool->show();
    catcher.pages.clear();
    PressF1In(*tool);
    EXPECT_EQ(catcher.pages, QStringList{w.page});
    windowRegistry().unload(w.window);
  }
}

TEST_F(HelpKeyTest, TheMainWindowOpensTheContents) {
  PressF1In(*window);
  EXPECT_EQ(catcher.pages, QStringList{"index.html"});
}

}  // namespace
}  // namespace bq::test

#include "help_key_test.moc"
