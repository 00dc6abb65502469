// The search window in the wired program: opened from the Search menu, a clicked molad row
// moving the displayed instant, the toolbar's search button following activation and
// closing, and the split-screen command reaching the second place's switches.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "search/search_controller.h"
#include "search/search_window.h"
#include "shell/main_window.h"
#include "dialogs/time_date_controller.h"
#include "platform/window_tools.h"
#include "shell/search_wiring.h"
#include "shell/time_date_wiring.h"
#include "shell/wired_program_fixture.h"

namespace bq::test {
namespace {

// Drives the search window through the fully wired main window. Each test starts the program,
// opens the window from the Search menu, finds it by its form name, and then checks the shared
// program state, the toolbar and the search controller against one another. Toolbar checks read
// the same slot, 29, both from the stored state array and from the button widget, so the two views
// must agree. TearDown closes any search window still loaded before the base teardown runs.
constexpr int kSearchButton = 29;

class SearchWindowTest : public WiredProgramTest {
 protected:
  void TearDown() override {
    if (SearchWindow* search = Search()) search->close();
    WiredProgramTest::TearDown();
  }
  // Null when no window of that form name is loaded or it is not a SearchWindow, which is why
  // every test asserts on it before use.
  SearchWindow* Search() { return qobject_cast<SearchWindow*>(FindLoadedWindow("BrellSearchfm")); }
  // The stored search button state: 1 while the search is active, 0 after deactivation or closing.
  std::int16_t ButtonState() { return programState().toolbarStates[kSearchButton]; }
};

TEST_F(SearchWindowTest, TheSearchMenuOpensTheWindowAndAMoladRowMovesTheInstant) {
  ASSERT_TRUE(StartProgram());
  // Cleared here so the final empty check covers only what the menu and the row click produce.
  messages->texts.clear();
  window->menuItem("mnuSearch")->trigger();
  SearchWindow* search = Search();
  ASSERT_NE(search, nullptr);
  // An open search window is recorded as -1 and a closed one as 0, as the closing test checks.
  EXPECT_EQ(programState().windows.searchWindowOpen, -1);
  EXPECT_EQ(ButtonState(), 1);
  ASSERT_NE(search->findChild<QLineEdit*>("firstEndLimitText"), nullptr);
  EXPECT_EQ(search->findChild<QLineEdit*>("firstEndLimitText")->text(), "0.0001");

  // Worked example: a row at 10:00:00 UT, shown at a place with zone 2, must move the displayed
  // time to 12:00:00 on the same date.
  programState().place1.timeZone = 2.0f;
  searchController().addMoladRow({"Nisan, 5784", "04/08/2024", "10:00:00", "UT", ", 0 days"});
  auto* list = search->findChild<QAbstractItemView*>("moladimList");
  ASSERT_NE(list, nullptr);
  // Emitting clicked on the first cell runs the row handler without needing a real mouse event.
  emit list->clicked(list->model()->index(0, 0));
  EXPECT_EQ(programState().instant.displayedDate, "04/08/2024");
  EXPECT_EQ(programState().instant.displayedTime, "12:00:00");
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(SearchWindowTest, TheToolbarButtonFollowsActivationAndClosing) {
  ASSERT_TRUE(StartProgram());
  window->menuItem("mnuSearch")->trigger();
  SearchWindow* search = Search();
  ASSERT_NE(search, nullptr);
  // Each activation change must reach both the stored state and the checked state of the toolbar
  // button.
  searchController().setActive(false);
  EXPECT_EQ(ButtonState(), 0);
  EXPECT_FALSE(window->toolbarButton(kSearchButton)->isChecked());
  searchController().setActive(true);
  EXPECT_EQ(ButtonState(), 1);
  EXPECT_TRUE(window->toolbarButton(kSearchButton)->isChecked());
  search->close();
  EXPECT_EQ(ButtonState(), 0);
  EXPECT_EQ(programState().windows.searchWindowOpen, 0);
  EXPECT_FALSE(window->toolbarButton(kSearchButton)->isChecked());
}

TEST_F(SearchWindowTest, SplitScreenReachesTheSecondPlacesSwitches) {
  ASSERT_TRUE(StartProgram());
  window->menuItem("mnuSearch")->trigger();
  SearchWindow* search = Search();
  ASSERT_NE(search, nullptr);
  // Read before toggling, so the test holds whichever way split screen starts.
  const bool split = window->isItemChecked("cmdSplitScreen");
  EXPECT_EQ(searchController().control("secondPlaceSearchBox").enabled, split);
  window->menuItem("cmdSplitScreen")->trigger();
  EXPECT_EQ(search->findChild<QCheckBox*>("secondPlaceSearchBox")->isEnabled(), !split);
  EXPECT_EQ(searchController().control("pairCriteriaBox").enabled, !split);
}

TEST_F(SearchWindowTest, PresentTimeStopsARunningSearch) {
  ASSERT_TRUE(StartProgram());
  window->menuItem("mnuSearch")->trigger();
  ASSERT_NE(Search(), nullptr);
  // The running flag, step and interval are set so that showPresentTime's resets can be observed:
  // the flag goes to 0, the interval to clockInterval and the step to userClockStep.
  programState().windows.moladSearchRunning = -1;
  programState().clock.clockStep = 0.01;
  window->clockTimer().setInterval(5);
  timeDate().showPresentTime();
  EXPECT_EQ(programState().windows.moladSearchRunning, 0);
  EXPECT_EQ(window->clockTimer().interval(), programState().clock.clockInterval);
  EXPECT_DOUBLE_EQ(programState().clock.clockStep, programState().clock.userClockStep);
}

TEST_F(SearchWindowTest, TheSummaryButtonHaltsStepTwoAndItsBoxContinuesIt) {
  ASSERT_TRUE(StartProgram());
  window->menuItem("mnuSearch")->trigger();
  ASSERT_NE(Search(), nullptr);
  messages->texts.clear();
  SearchController& controller = searchController();
  int stepTwoRuns = 0;
  // The real driver is saved and a counter is put in its place, so the test can tell whether the
  // message box continued step 2.
  const std::function<void()> driver = controller.runStepTwo;
  controller.runStepTwo = [&] { ++stepTwoRuns; };  // stands in for step 2's driver
  programState().windows.moonSearchRunning = -1;
  window->clockTimer().start();
  // Runs while the report is on screen, so it checks that the halt has already happened at that
  // point rather than afterwards.
  messages->whileShown = [&](const std::string&) {
    EXPECT_FALSE(window->clockTimer().isActive());
    EXPECT_EQ(programState().windows.moonSearchRunning, 0);
    EXPECT_EQ(controller.vars.reportPausedSearch, 1);
  };
  Search()->findChild<QPushButton*>("reportButton")->click();
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(messages->titleOf[messages->texts[0]], "BrellQuarnet Search Report");
  EXPECT_EQ(stepTwoRuns, 1);
  // The lambda captures the local counter by reference, so it must not stay on the controller
  // after the test returns.
  controller.runStepTwo = driver;
}

}  // namespace
}  // namespace bq::test
