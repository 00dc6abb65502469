// The windows the program opens or brings forward, from its menus, toolbar buttons and answered
// questions, or by a click, while one of its windows kept on top (the world map, the time and
// date window) is open: each stands above it, is the active window and has the keyboard, and
// leaves the topmost band with it. Under the offscreen platform every shown window is active,
// so the band each window is in tells what a window manager would show.
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/window_tools.h"
#include "scripts/scripts_fixture.h"

namespace bq::test {
namespace {

using Answer = MessageBoxes::Answer;

constexpr int kPlacesButton = 2;
constexpr int kTimeDateButton = 4;
constexpr int kPauseButton = 8;
constexpr int kShowingMs = 2000;  // how long a window may take to show and take the keyboard

// What an opened window was like.
struct Seen {
  bool shown = false;
  bool keptOnTop = false;  // in the band above the windows kept on top
  bool active = false;
  bool keyboard = false;  // the keyboard focus is on one of its controls
};

// A window of the program kept on top, opened and closed again as a user does.
struct KeptOnTop {
  const char* what;
  const char* windowName;  // nullptr: none open
  std::function<void()> toggle;
};

// A window the program opens, and how a user opens it and closes it again.
struct Opening {
  const char* what;
  const char* windowName;
  std::function<void()> before;  // done before the window kept on top opens
  std::function<void()> open;
  std::function<void()> close;
  bool ownTopBand = false;   // kept on top of its own, whatever is open
  bool overNothing = true;   // false: opened from a window kept on top
  bool overTheMap = true;    // false: the case closes the map
};

class WindowsAboveKeptOnTopTest : public ScriptsTest {
 protected:
  void SetUp() override {
    ScriptsTest::SetUp();
    InstallShippedFiles();
    ASSERT_TRUE(StartProgram());
    UseScrolling(false);  // a played script's comment waits for a double-click
    // The splash, kept on top, goes with a key.
    QWidget* splash = FindLoadedWindow("brellfrmSplash");
    ASSERT_TRUE(splash && splash->isVisible());
    QTest::keyClick(splash, Qt::Key_Escape);
    ASSERT_FALSE(splash->isVisible());
  }

  void Trigger(const char* item) {
    QAction* action = window->menuItem(item);
    ASSERT_TRUE(action && action->isEnabled()) << item;
    action->trigger();
  }
  void Click(const char* windowName, const char* button) {
    QWidget* owner = FindLoadedWindow(windowName);
    ASSERT_TRUE(owner) << windowName;
    auto* control = owner->findChild<QPushButton*>(button);
    ASSERT_TRUE(control) << button;
    control->click();
  }
  static void Close(const char* windowName) {
    if (QWidget* opened = FindLoadedWindow(windowName)) opened->close();
  }
  static bool InTopBand(const QWidget* window) {
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
  }
  static bool Visible(const char* windowName) {
    const QWidget* opened = FindLoadedWindow(windowName);
    return opened && opened->isVisible();
  }
  // The window once the event loop has turned after the user's action.
  static Seen Look(const char* windowName) {
    QCoreApplication::processEvents();
    Seen seen;
    QWidget* opened = FindLoadedWindow(windowName);
    if (!opened) return seen;
    seen.shown = opened->isVisible();
    seen.keptOnTop = opened->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    seen.active =
        QTest::qWaitFor([&] { return QApplication::activeWindow() == opened; }, kShowingMs);
    const QWidget* focus = QApplication::focusWidget();
    seen.keyboard = focus && opened->isAncestorOf(focus);
    return seen;
  }

  std::vector<KeptOnTop> KeptOnTopWindows() {
    return {
        {"nothing kept on top", nullptr, [] {}},
        {"over the map", "BrellMapfm",
         [this] {
           window->activateWindow();
           // Not qWaitForWindowActive: it counts the main window active while one of its
           // windows is.
           ASSERT_TRUE(QTest::qWaitFor(
               [this] { return QApplication::activeWindow() == window.get(); }, kShowingMs));
           QTest::keyClick(window.get(), Qt::Key_F11);
         }},
        {"over the time and date window", "BrellTimedatefm",
         [this] { window->toolbarButton(kTimeDateButton)->trigger(); }},
    };
  }

  std::vector<Opening> Openings() {
    const auto none = [] {};
    const auto closeSearch = [] { Close("BrellSearchfm"); };
    const std::string script =
        WriteLines("orrery.sci", {"BrellQuarnet Script File", "[Toolbar]", "Orrery", "Load",
                                  " 30", " 0", "[Comments]", " 0", "hold",
                                  "(You can close this window by double clicking on a text "
                                  "line.)"});
    const std::string edited =
        WriteLines("edit.sci", {"BrellQuarnet Script File", "[Toolbar]", "Pause_timelapse"});
    return {
        {"Location > Places", "brellplacefm", none, [this] { Trigger("mnuLocation"); },
         [] { Close("brellplacefm"); }},
        {"the places window after Append's question", "brellplacefm", none,
         [this] {
           Trigger("mnuLocation");
           messages->answers = {Answer::No};
           Click("brellplacefm", "Append1but");
         },
         [] { Close("brellplacefm"); }},
        {"the places window, open before, after a pick on the map", "brellplacefm",
         [this] { Trigger("mnuLocation"); },
         [this] {
           Click("brellplacefm", "Map1but");
           QWidget* map = FindLoadedWindow("BrellMapfm");
           ASSERT_TRUE(map);
           QWidget* picture = map->findChild<QWidget*>("picMap");
           ASSERT_TRUE(picture);
           for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
             const QPointF at(10, 10);
             QMouseEvent click(type, at, picture->mapToGlobal(at), Qt::LeftButton,
                               type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                               Qt::NoModifier);
             QApplication::sendEvent(picture, &click);
           }
           ASSERT_FALSE(Visible("BrellMapfm")) << "the pick closes the map";
         },
         [] { Close("brellplacefm"); }, /*ownTopBand=*/false, /*overNothing=*/true,
         /*overTheMap=*/false},
        {"TimeLapse > Define Timer constants", "brellTimeLapse", none,
         [this] { Trigger("definetimerfm"); }, [] { Close("brellTimeLapse"); }},
        {"View > Options", "brellPreferencesfm", none, [this] { Trigger("mnuOptions"); },
         [] { Close("brellPreferencesfm"); }},
        {"Location > Setup GPS", "GPSsetup", none, [this] { Trigger("mnuGPSsetup"); },
         [] { Close("GPSsetup"); }, /*ownTopBand=*/true},
        {"Search", "BrellSearchfm", none, [this] { Trigger("mnuSearch"); }, closeSearch},
        {"Search again, the search window already open", "BrellSearchfm",
         [this] { Trigger("mnuSearch"); }, [this] { Trigger("mnuSearch"); }, closeSearch},
        {"Help > About", "brellAboutfrm", none, [this] { Trigger("aboutbrellquarnetfm"); },
         [] { Close("brellAboutfrm"); }, /*ownTopBand=*/true},
        {"Import / Edit", "brellAddDemosfm", none, [this] { Trigger("mnuAddDemo"); },
         [] { Close("brellAddDemosfm"); }},
        {"File > Edit Script", "brellScriptCommentfm", none,
         [this, edited] {
           dialogs->answers = {edited};
           Trigger("mnuEditScript");
         },
         [] { Close("brellScriptCommentfm"); }},
        {"Script Comments: Scripts > Record, pause, Yes", "brellScriptCommentfm", none,
         [this] {
           messages->answers = {Answer::Yes, Answer::Yes, Answer::No};
           Trigger("mnuRecordScript");
           ASSERT_EQ(programState().script.recordingScript, -1);
           messages->answers = {Answer::Yes};  // record comments?
           window->toolbarButton(kPauseButton)->trigger();
         },
         [this] {
           Close("brellScriptCommentfm");
           messages->answers = {Answer::No};  // save the script?
           Trigger("mnuStopScript");
         }},
        {"the orrery a played script loads", "brellOrreryfm", none,
         [this, script] {
           dialogs->answers = {script};
           Trigger("mnuOpen");
           Trigger("mnuRunScript");
           ASSERT_TRUE(WaitUntil([] { return Visible("brellOrreryfm"); }));
         },
         [this] { Trigger("mnuStopScript"); }},
        {"the time and date window's Add or Subtract time", "brellAddTimefm", none,
         [this] {
           if (!Visible("BrellTimedatefm")) window->toolbarButton(kTimeDateButton)->trigger();
           Click("BrellTimedatefm", "cmdAddTime");
         },
         [this] {
           Close("brellAddTimefm");
           if (!FindLoadedWindow("BrellMapfm")) return;
           window->toolbarButton(kTimeDateButton)->trigger();  // the one the case opened
         },
         /*ownTopBand=*/true, /*overNothing=*/false},
    };
  }
};

TEST_F(WindowsAboveKeptOnTopTest, EveryOpenedWindowStandsAboveTheWindowsKeptOnTopWithTheKeyboard) {
  for (const KeptOnTop& under : KeptOnTopWindows()) {
    for (const Opening& c : Openings()) {
      if ((!c.overNothing && !under.windowName) || (!c.overTheMap && under.windowName &&
                                                    std::string(under.windowName) == "BrellMapfm"))
        continue;
      SCOPED_TRACE(std::string(c.what) + ", " + under.what);
      c.before();
      under.toggle();
      if (under.windowName) {
        const QWidget* onTop = FindLoadedWindow(under.windowName);
        ASSERT_TRUE(onTop && onTop->isVisible());
        ASSERT_TRUE(onTop->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
      }
      c.open();
      const Seen seen = Look(c.windowName);
      EXPECT_TRUE(seen.shown);
      EXPECT_EQ(seen.keptOnTop, under.windowName != nullptr || c.ownTopBand);
      EXPECT_TRUE(seen.active);
      EXPECT_TRUE(seen.keyboard);
      if (under.windowName) {
        EXPECT_TRUE(Visible(under.windowName)) << "the window kept on top stays open";
      }
      c.close();
      under.toggle();
      messages->answers.clear();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ASSERT_FALSE(FindLoadedWindow(c.windowName)) << "closed before the next case";
    }
  }
  EXPECT_EQ(programState().script.recordingScript, 0);
  EXPECT_EQ(programState().script.playingScript, 0);
}

// A window open before a window kept on top opens, and a text box in it.
struct OpenBefore {
  const char* what;
  const char* windowName;
  const char* menuItem;  // opens the window, and brings it forward once open
  const char* box;       // a text box, or an editable list box
  const char* typed;     // what the user types into it
};

TEST_F(WindowsAboveKeptOnTopTest, AWindowBroughtForwardStandsAboveTheWindowKeptOnTopWhileItIsOpen) {
  const OpenBefore openBefore[] = {
      {"the places window", "brellplacefm", "mnuLocation", "Combo1", "Zz"},
      {"the preferences window", "brellPreferencesfm", "mnuOptions", "txtMeridian", "7"},
  };
  for (const KeptOnTop& under : KeptOnTopWindows()) {
    if (!under.windowName) continue;
    for (const OpenBefore& w : openBefore) {
      for (const bool byClick : {true, false}) {
        SCOPED_TRACE(std::string(w.what) + (byClick ? ", a click on it, " : ", its menu item, ") +
                     under.what);
        Trigger(w.menuItem);
        QWidget* opened = FindLoadedWindow(w.windowName);
        ASSERT_TRUE(opened && opened->isVisible());
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeWindow() == opened; }, kShowingMs));
        QWidget* box = opened->findChild<QWidget*>(w.box);
        ASSERT_TRUE(box);
        auto* combo = qobject_cast<QComboBox*>(box);
        QLineEdit* text = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
        ASSERT_TRUE(text);
        under.toggle();
        QWidget* onTop = FindLoadedWindow(under.windowName);
        ASSERT_TRUE(onTop && onTop->isVisible() && InTopBand(onTop));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == onTop; },
                                    kShowingMs));
        EXPECT_FALSE(InTopBand(opened)) << "covered until the user brings it forward";

        const QString before = text->text();
        if (byClick) {
          QTest::mouseClick(text, Qt::LeftButton);
          opened->activateWindow();  // what the window manager does on the click
        } else {
          Trigger(w.menuItem);
        }
        (void)QTest::qWaitFor(
            [&] { return InTopBand(opened) && QApplication::activeWindow() == opened; },
            kShowingMs);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_TRUE(InTopBand(opened)) << "above the window kept on top";
        EXPECT_EQ(QApplication::activeWindow(), opened);
        EXPECT_TRUE(onTop->isVisible() && InTopBand(onTop));
        if (byClick) {
          QWidget* focus = QApplication::focusWidget();
          ASSERT_TRUE(focus == box || box->isAncestorOf(focus)) << "the keyboard in the box";
          QTest::keyClick(focus, Qt::Key_End);
          QTest::keyClicks(focus, w.typed);
          EXPECT_EQ(text->text(), before + w.typed);
        } else {
          const QWidget* focus = QApplication::focusWidget();
          EXPECT_TRUE(focus && opened->isAncestorOf(focus));
        }

        under.toggle();
        ASSERT_FALSE(Visible(under.windowName));
        (void)QTest::qWaitFor([&] { return !InTopBand(opened); }, kShowingMs);
        EXPECT_FALSE(InTopBand(opened)) << "kept on top after the window under it closed";
        EXPECT_TRUE(opened->isVisible());
        Close(w.windowName);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(FindLoadedWindow(w.windowName)) << "closed before the next case";
      }
    }
  }
}

// The places window, opened from the menu and brought forward over a window kept on top, is
// then kept on top by itself by its toolbar button: it stays so when that window closes.
TEST_F(WindowsAboveKeptOnTopTest, AWindowKeptOnTopByItsButtonStaysSoWhenTheOthersClose) {
  for (const KeptOnTop& under : KeptOnTopWindows()) {
    if (!under.windowName) continue;
    SCOPED_TRACE(under.what);
    Trigger("mnuLocation");
    QWidget* places = FindLoadedWindow("brellplacefm");
    ASSERT_TRUE(places && places->isVisible());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == places; }, kShowingMs));
    under.toggle();
    ASSERT_TRUE(Visible(under.windowName));
    places->activateWindow();  // a click on it
    ASSERT_TRUE(QTest::qWaitFor([&] { return InTopBand(places); }, kShowingMs));
    window->toolbarButton(kPlacesButton)->trigger();
    ASSERT_TRUE(places->isVisible() && InTopBand(places));
    under.toggle();
    ASSERT_FALSE(Visible(under.windowName));
    QCoreApplication::processEvents();
    EXPECT_TRUE(places->isVisible() && InTopBand(places));
    window->toolbarButton(kPlacesButton)->trigger();  // closes it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(FindLoadedWindow("brellplacefm"));
  }
}

}  // namespace
}  // namespace bq::test
