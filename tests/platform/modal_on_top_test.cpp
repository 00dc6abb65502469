// The program's questions and dialogs while one of its windows kept on top is open: each stands
// above it, is the active window and has the keyboard.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/qt_message_boxes.h"
#include "platform/window_tools.h"
#include "shell/wired_program_fixture.h"

namespace bq::test {
namespace {

constexpr int kTimeDateButton = 4;
constexpr int kShowingMs = 2000;  // how long a dialog may take to show and take the keyboard

// What a modal dialog was like while it waited for an answer.
struct Seen {
  QString type;                // its class, empty when no dialog came
  bool keptOnTop = false;      // flagged to stay above the windows kept on top
  bool active = false;         // the active window
  bool keyboard = false;       // the keyboard focus is on one of its controls
  bool closedByEscape = false;
};

class ModalOnTopTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    ASSERT_TRUE(StartProgram());
    // The splash, kept on top, goes with a key.
    QWidget* splash = FindLoadedWindow("brellfrmSplash");
    ASSERT_TRUE(splash && splash->isVisible());
    QTest::keyClick(splash, Qt::Key_Escape);
    ASSERT_FALSE(splash->isVisible());
    qtBoxes_ = setMessageBoxes(std::make_shared<QtMessageBoxes>());
  }
  void TearDown() override {
    setMessageBoxes(qtBoxes_);
    WiredProgramTest::TearDown();
  }

  // Runs `ask`, and looks at the modal dialog it opens before pressing Escape on it.
  static Seen EscapeFrom(const std::function<void()>& ask) {
    Seen seen;
    QTimer::singleShot(0, [&seen] {
      QWidget* dialog = nullptr;
      if (!QTest::qWaitFor([&] { return (dialog = QApplication::activeModalWidget()); },
                           kShowingMs))
        return;
      seen.active =
          QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, kShowingMs);
      seen.type = dialog->metaObject()->className();
      seen.keptOnTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      QWidget* focus = QApplication::focusWidget();
      seen.keyboard = focus && dialog->isAncestorOf(focus);
      QTest::keyClick(focus ? focus : dialog, Qt::Key_Escape);
      seen.closedByEscape = !dialog->isVisible();
      if (!seen.closedByEscape) qobject_cast<QDialog*>(dialog)->reject();
    });
    ask();
    return seen;
  }

 private:
  std::shared_ptr<MessageBoxes> qtBoxes_;
};

TEST_F(ModalOnTopTest, QuestionsAndDialogsStandAboveWindowsKeptOnTopAndHaveTheKeyboard) {
  const auto noWindow = [] {};
  const auto firstPlaceMap = [this] {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F11);
  };
  const auto timeDate = [this] { window->toolbarButton(kTimeDateButton)->trigger(); };
  const auto recordScript = [this] { window->menuItem("mnuRecordScript")->trigger(); };
  const auto openScript = [this] { window->menuItem("mnuOpen")->trigger(); };
  const auto printMoladim = [] {
    FindLoadedWindow("BrellTimedatefm")->findChild<QPushButton*>("cmdPrintMolad")->click();
  };
  const struct {
    const char* what;
    std::function<void()> toggleWindow;  // opens the window, and closes it again
    const char* windowName;              // the window kept on top, nullptr for none
    std::function<void()> ask;
    const char* dialogType;
  } kCases[] = {
      {"Record's question", noWindow, nullptr, recordScript, "QMessageBox"},
      {"Record's question over the map", firstPlaceMap, "BrellMapfm", recordScript,
       "QMessageBox"},
      {"Open Script's file dialog over the map", firstPlaceMap, "BrellMapfm", openScript,
       "QFileDialog"},
      {"Record's question over the time and date window", timeDate, "BrellTimedatefm",
       recordScript, "QMessageBox"},
      {"the printer dialog over the time and date window", timeDate, "BrellTimedatefm",
       printMoladim, "QPrintDialog"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    c.toggleWindow();
    if (c.windowName) {
      const QWidget* onTop = FindLoadedWindow(c.windowName);
      ASSERT_TRUE(onTop && onTop->isVisible());
      ASSERT_TRUE(onTop->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
    const Seen seen = EscapeFrom(c.ask);
    EXPECT_EQ(seen.type, c.dialogType);
    EXPECT_EQ(seen.keptOnTop, c.windowName != nullptr);
    EXPECT_TRUE(seen.active);
    EXPECT_TRUE(seen.keyboard);
    EXPECT_TRUE(seen.closedByEscape);
    c.toggleWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(programState().script.recordingScript, 0) << "every question was cancelled";
}

}  // namespace
}  // namespace bq::test
