// The windows the program's wiring registers (preferences, places, time and date, time lapse,
// viewing orientation, add/subtract time) opened and closed from the main window's buttons
// and menus; every button and menu toggle that has its handler enabled and flipping.
#include <QAction>
#include <QPushButton>
#include <gmock/gmock.h>
#include <set>
#include <vector>

#include "dialogs/add_time_dialog.h"
#include "dialogs/time_date_controller.h"
#include "platform/window_tools.h"
#include "shell/time_date_wiring.h"
#include "shell/toolbar_buttons.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

std::int16_t& State(int index) { return programState().toolbarStates[std::size_t(index)]; }

class SettingsWindowTogglesTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    InstallShippedFiles();
  }
  QAction* Button(int index) { return window->toolbarButton(index); }
};

// Each toolbar button's window, and its window flag (none for the preferences and the time
// lapse).
struct Toggle {
  int button;
  const char* name;
  Flag WindowFlags::*flag;
};
const Toggle kToggles[] = {
    {1, "brellPreferencesfm", nullptr},
    {2, "brellplacefm", &WindowFlags::placesWindowOpen},
    {4, "BrellTimedatefm", &WindowFlags::timeDateWindowOpen},
    {6, "brellTimeLapse", nullptr},
    {28, "BrellViewOrientfm", &WindowFlags::orientationWindowOpen},
};

TEST_F(SettingsWindowTogglesTest, EachButtonOpensItsWindowOnTopAndClosingReleasesIt) {
  ASSERT_TRUE(StartProgram());
  WindowFlags& flags = programState().windows;
  for (const Toggle& t : kToggles) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(Button(t.button)->isEnabled());
    // Closed by the button, then by the window's own close box.
    for (const bool byButton : {true, false}) {
      Button(t.button)->trigger();
      QWidget* opened = FindLoadedWindow(t.name);
      ASSERT_NE(opened, nullptr);
      EXPECT_TRUE(opened->isVisible());
      EXPECT_TRUE(opened->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
      EXPECT_EQ(State(t.button), 1);
      EXPECT_TRUE(Button(t.button)->isChecked());
      if (t.flag) {
        EXPECT_EQ(flags.*t.flag, -1);
      }

      if (byButton)
        Button(t.button)->trigger();
      else
        opened->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(FindLoadedWindow(t.name), nullptr);
      EXPECT_EQ(State(t.button), 0);
      EXPECT_FALSE(Button(t.button)->isChecked());
      if (t.flag) {
        EXPECT_EQ(flags.*t.flag, 0);
      }
    }
  }
}

// The menu items that show a window, and the button of the same window, whose state they
// leave alone.
TEST_F(SettingsWindowTogglesTest, EachWindowItemShowsItsWindowAndLeavesTheButtonAlone) {
  const struct {
    const char* item;
    const char* name;
    int button;
  } items[] = {{"mnuOptions", "brellPreferencesfm", 1},
               {"mnuLocation", "brellplacefm", 2},
               {"definetimerfm", "brellTimeLapse", 6}};
  ASSERT_TRUE(StartProgram());
  for (const auto& [name, windowName, button] : items) {
    SCOPED_TRACE(name);
    QAction* item = window->menuItem(name);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    QWidget* shown = FindLoadedWindow(windowName);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(State(button), 0);
    item->trigger();  // shown again, not a second window
    EXPECT_EQ(FindLoadedWindow(windowName), shown);
    shown->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(FindLoadedWindow(windowName), nullptr);
  }
}

// After start-up on the fresh settings (both places on the moon), every button whose window
// or handler the program registers is enabled; those of windows still to come stay disabled.
TEST_F(SettingsWindowTogglesTest, EveryButtonWithItsHandlerIsEnabled) {
  // Disabled: turning a view on the moon, the search reports, and the script buttons that
  // need a loaded or running script; recording can start, the search window opens.
  const std::set<int> enabled = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 26, 27, 28, 29, 39};
  const std::set<int> separators = {5, 15, 18, 22, 25, 35};
  ASSERT_TRUE(StartProgram());
  for (int i = 1; i <= kToolbarButtonCount; ++i) {
    if (separators.count(i)) continue;
    EXPECT_EQ(Button(i)->isEnabled(), enabled.count(i) == 1) << i;
  }
  window->menuItem("fmFixAzimuth2")->trigger();  // the second place's view may now be turned
  for (const int i : {19, 20, 23, 24}) EXPECT_TRUE(Button(i)->isEnabled()) << i;
}

// The grid and orbit buttons flip their state with the check marks they stand for, drawing
// the panes through the real cycle each time.
TEST_F(SettingsWindowTogglesTest, TheGridAndOrbitButtonsFlipTheirStateAndCheckMarks) {
  const struct {
    int button;
    std::vector<const char*> items;
  } buttons[] = {{26, {"mnuGridLines1", "mnuGridLines2"}}, {27, {"mnuEphemerels"}}};
  ASSERT_TRUE(StartProgram());
  for (const auto& [button, items] : buttons) {
    SCOPED_TRACE(button);
    ASSERT_EQ(State(button), 1);
    for (const bool on : {false, true}) {
      Button(button)->trigger();
      EXPECT_EQ(State(button), on ? 1 : 0);
      EXPECT_EQ(Button(button)->isChecked(), on);
      for (const char* item : items) EXPECT_EQ(window->isItemChecked(item), on) << item;
    }
  }
  EXPECT_THAT(messages->texts, ::testing::SizeIs(1)) << "only start-up's screen question";
}

// Each checkable menu item that has its handler: enabled, and a click leaves the check marks
// of its group as the row says; the rows run in order.
TEST_F(SettingsWindowTogglesTest, EveryMenuToggleWithItsHandlerFlipsItsCheckMark) {
  const struct {
    const char* item;
    std::vector<const char*> checked, cleared;
  } rows[] = {
      {"cmdSplitScreen", {}, {"cmdSplitScreen"}},
      {"cmdSplitScreen", {"cmdSplitScreen"}, {}},
      {"mnuGridLines1", {}, {"mnuGridLines1"}},
      {"mnuGridLines1", {"mnuGridLines1"}, {}},
      {"mnuGridLines2", {}, {"mnuGridLines2"}},
      {"mnuGridLines2", {"mnuGridLines2"}, {}},
      {"fmHUDfirst", {}, {"fmHUDfirst"}},
      {"fmHUDfirst", {"fmHUDfirst"}, {}},
      {"fmHUDSecond", {}, {"fmHUDSecond"}},
      {"fmHUDSecond", {"fmHUDSecond"}, {}},
      {"mnuEphemerels", {}, {"mnuEphemerels"}},
      {"mnuEphemerels", {"mnuEphemerels"}, {}},
      {"mnuMazzolos", {}, {"mnuMazzolos"}},
      {"mnuMazzolos", {"mnuMazzolos"}, {}},
      {"fmFixSun", {"fmFixSun"}, {"fmFixMoon", "fmFixAzimuth"}},
      {"fmFixAzimuth", {"fmFixAzimuth"}, {"fmFixMoon", "fmFixSun"}},
      {"fmFixMoon", {"fmFixMoon"}, {"fmFixSun", "fmFixAzimuth"}},
      {"fmFixSun2", {"fmFixSun2"}, {"fmFixMoon2", "fmFixAzimuth2"}},
      {"fmFixAzimuth2", {"fmFixAzimuth2"}, {"fmFixMoon2", "fmFixSun2"}},
      {"fmFixAzimuth2", {"fmFixMoon2"}, {"fmFixSun2", "fmFixAzimuth2"}},  // back to the moon
      {"runforwardtimefm", {"runforwardtimefm"}, {"stopfm", "runbacktimefm"}},
      {"runbacktimefm", {"runbacktimefm"}, {"runforwardtimefm"}},
      {"pausefm", {"pausefm"}, {"runbacktimefm"}},
      {"stopfm", {"stopfm"}, {"pausefm"}},
      {"FollowClock", {"FollowClock"}, {"stopfm"}},
      {"FollowClock", {"stopfm"}, {"FollowClock"}},
  };
  ASSERT_TRUE(StartProgram());
  window->programClock().setInterval(60000);  // no tick of its own while the rows run
  for (const auto& [item, checked, cleared] : rows) {
    SCOPED_TRACE(item);
    ASSERT_TRUE(window->menuItem(item)->isEnabled());
    window->menuItem(item)->trigger();
    for (const char* mark : checked) EXPECT_TRUE(window->isItemChecked(mark)) << mark;
    for (const char* mark : cleared) EXPECT_FALSE(window->isItemChecked(mark)) << mark;
  }
  EXPECT_THAT(messages->texts, ::testing::SizeIs(1)) << "only start-up's screen question";
}

TEST_F(SettingsWindowTogglesTest, TheAddTimeButtonOpensTheRegisteredDialogThatMovesTheInstant) {
  ASSERT_TRUE(StartProgram());
  Button(4)->trigger();
  QWidget* timeDateWindow = FindLoadedWindow("BrellTimedatefm");
  ASSERT_NE(timeDateWindow, nullptr);
  programState().instant.displayedDate = "02/28/2024";
  programState().instant.displayedTime = "23:45:00";
  timeDateWindow->findChild<QPushButton*>("cmdAddTime")->click();
  AddTimeWindow* addTime = AddTimeWindow::Loaded(timeDate());
  ASSERT_NE(addTime, nullptr);
  EXPECT_TRUE(addTime->isVisible());
  EXPECT_EQ(windowRegistry().load("brellAddTimefm"), addTime) << "one dialog, known by name";

  addTime->controller().entries.minutes = "30";
  addTime->controller().addTime();
  // Through the time and date window's Accept: a leap day.
  EXPECT_EQ(programState().instant.displayedDate, "02/29/2024");
  EXPECT_EQ(programState().instant.displayedTime, "00:15:00");
  EXPECT_EQ(timeDate().pickerDate(), "02/29/2024");

  windowRegistry().unload("brellAddTimefm");
  EXPECT_EQ(AddTimeWindow::Loaded(timeDate()), nullptr);
  EXPECT_NE(FindLoadedWindow("BrellTimedatefm"), nullptr) << "the time and date window stays";
}

TEST_F(SettingsWindowTogglesTest, AHiddenLoadShowsInTheWindowAndClosingTheProgramUnloadsIt) {
  ASSERT_TRUE(StartProgram());
  TimeDateController& controller = timeDate();
  controller.showInstant("09/15/2023", "05:28:00");  // as a search moves it
  ASSERT_EQ(programState().windows.timeDateWindowOpen, -1);
  EXPECT_EQ(FindLoadedWindow("BrellTimedatefm"), nullptr);
  Button(4)->trigger();
  ASSERT_NE(FindLoadedWindow("BrellTimedatefm"), nullptr);
  EXPECT_EQ(controller.pickerDate(), "09/15/2023");
  Button(4)->trigger();

  controller.setPickers("01/02/2003", "04:05:06");  // loaded hidden again
  ASSERT_EQ(programState().windows.timeDateWindowOpen, -1);
  window->shutDown(0, 0);
  EXPECT_EQ(programState().windows.timeDateWindowOpen, 0);
}

}  // namespace
}  // namespace bq::test
