// The toolbar Toolbar1: its buttons, the window toggles, the grid and orbit buttons, the play
// button and the buttons that only re-apply the pressed states.
#include <QAction>
#include <QComboBox>
#include <QToolBar>
#include <functional>
#include <set>

#include "shell/toolbar_buttons.h"
#include "shell/window_helpers.h"
#include "shell_fixture.h"

namespace bq::test {
namespace {

// Returns a reference into the stored toolbar states, indexed by the same button number as
// Button(), so a write here changes the state that ApplyToolbarStates and the click handlers read.
std::int16_t& State(int index) { return programState().toolbarStates[std::size_t(index)]; }

// Drives the main window's toolbar through ShellTest's fake windows. Every helper takes the
// button's 1-based index.
class ToolbarTest : public ShellTest {
 protected:
  QAction* Button(int index) { return window->toolbarButton(index); }
  // The action's check mark is what the user sees pressed. It is kept apart from State(), so a
  // test can check that the two agree.
  bool Pressed(int index) { return Button(index)->isChecked(); }
  // A click as the user makes it: ignored while the button is disabled.
  void Click(int index) { Button(index)->trigger(); }
};

// Each listed button must carry its key as action data, its tooltip word for word and an icon.
// Indices absent from the table are the separators or the zoom box, which are checked after the
// loop.
TEST_F(ToolbarTest, ButtonsInTheirOrderWithKeysTooltipsAndSeparators) {
  struct Row {
    int index;
    const char* key;
    const char* tooltip;
  };
  const Row rows[] = {
      {1, "Options", "Options"},
      {2, "Location", "Locations"},
      {3, "Orrery", "Orrery"},
      {4, "Time-date", "Time, date, moladim, rise times, set times"},
      {6, "Timelapse", "Time lapse interval, program clock rate"},
      {7, "reversebut", "move back in time"},
      {8, "pausebut", "Pause time lapse"},
      {9, "playbut", "Move forward in time"},
      {10, "stopbut", "Stop time lapse"},
      {12, "upfm1", "View higher ang. altitudes for first place"},
      {13, "downfm1", "View lower angular altitudes for first place"},
      {14, "zrotfm", "Rotate first place about z axis"},
      {16, "ccwfm", "Rotate azimuth of first place counterclockwise"},
      {17, "cwfm", "Rotate azimuth of first place clockwise"},
      {19, "upfm2", "View higher angular altitudes for second place"},
      {20, "downfm2", "View lower angular altitudes for second place"},
      {21, "zrotfm2", "rotate second place about z axis"},
      {23, "ccwfm2", "Roate azimuth of second place counterclockwise"},
      {24, "cwfm2", "Rotate azimuth of second place clockwise"},
      {26, "gridbut", "Coordinate grids"},
      {27, "Orbits", "Orbits"},
      {28, "compassbutfm", "Viewing directions"},
      {29, "searchkeyfm", "Searches"},
      {30, "Reportkeyfm", "Report on search results"},
      {31, "savekeyfm", "save report to file"},
      {32, "printlistfm", "Print the search report"},
      {33, "summarykeyfm", "Summary of search results"},
      {34, "erasekeyfm", "clear the previous search report"},
      {36, "PlayScripts", "Run script"},
      {37, "PauseScripts", "Pause script"},
      {38, "StopScripts", "Stop script"},
      {39, "RecordScripts", "Record script"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    EXPECT_EQ(Button(row.index)->data().toString(), row.key);
    EXPECT_EQ(Button(row.index)->toolTip(), row.tooltip);
    EXPECT_FALSE(Button(row.index)->icon().isNull());
  }
  // These separator indices split the toolbar into the groups of the table above.
  for (const int separator : {5, 15, 18, 22, 25, 35}) EXPECT_TRUE(Button(separator)->isSeparator());
  EXPECT_EQ(Button(kZoomButton)->data().toString(), "Zoom");
  // The zoom slot is an action whose widget is the zoom combo box itself, not a button.
  EXPECT_EQ(window->toolbar()->widgetForAction(Button(kZoomButton)), window->cmbZoom());
  // The toolbar shows them in this order and holds nothing else.
  const QList<QAction*> shown = window->toolbar()->actions();
  // An equal count, with position i-1 holding Button(i), proves the toolbar has no action outside
  // the numbered ones.
  ASSERT_EQ(shown.size(), kToolbarButtonCount);
  for (int i = 1; i <= kToolbarButtonCount; ++i) EXPECT_EQ(shown[i - 1], Button(i)) << i;
}

// After start-up only buttons 26 and 27 are enabled among these, because they need no window. The
// window buttons wait for their window to be registered.
TEST_F(ToolbarTest, AWindowButtonStaysDisabledUntilItsWindowIsRegistered) {
  ASSERT_TRUE(StartProgram());
  for (const int index : {1, 2, 3, 4, 6, 28, 29}) EXPECT_FALSE(Button(index)->isEnabled()) << index;
  EXPECT_TRUE(Button(26)->isEnabled());
  EXPECT_TRUE(Button(27)->isEnabled());
  // Registering the orrery enables its own button (3) only. The locations button (2) stays
  // disabled.
  Register("brellOrreryfm");
  EXPECT_TRUE(Button(3)->isEnabled());
  EXPECT_FALSE(Button(2)->isEnabled());
  // Clicked from code all the same, an unregistered window's button opens nothing.
  window->toolbarButtonClicked(Button(2));
  EXPECT_EQ(State(2), 0);
  EXPECT_FALSE(Pressed(2));
}

// Every window is registered before start-up so that its button is enabled. Each button is then
// clicked twice: the first click opens the window on top, the second unloads it once.
TEST_F(ToolbarTest, WindowButtonsOpenTheirWindowOnTopAndCloseItAgain) {
  int redraws = 0;
  shellHooks().ephemerals = [&] { ++redraws; };
  const std::pair<int, const char*> toggles[] = {
      {1, "brellPreferencesfm"}, {2, "brellplacefm"},    {3, "brellOrreryfm"},
      {4, "BrellTimedatefm"},    {6, "brellTimeLapse"}, {28, "BrellViewOrientfm"}};
  for (const auto& [index, name] : toggles) Register(name);
  ASSERT_TRUE(StartProgram());
  for (const auto& [index, name] : toggles) {
    SCOPED_TRACE(name);
    FakeWindow& fake = *fakes[name];
    // The counter is reset for each window, so only the orrery's opening can raise it to 1.
    redraws = 0;
    Click(index);
    EXPECT_EQ(State(index), 1);
    EXPECT_TRUE(Pressed(index));
    ASSERT_TRUE(fake.widget);
    EXPECT_TRUE(fake.widget->isVisible());
    EXPECT_TRUE(fake.widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(redraws, index == 3 ? 1 : 0);  // the orrery refreshes what it draws from
    Click(index);
    EXPECT_EQ(State(index), 0);
    EXPECT_FALSE(Pressed(index));
    EXPECT_FALSE(fake.widget);
    EXPECT_EQ(fake.unloads, 1);
  }
}

// State 7 = 1 shows pressed and state 9 = 2 shows released. Each action-less button is then
// checked as a click leaves it and passed to the handler. Afterwards it must be released again,
// and 7 and 9 must keep their shown states, because the handler re-applies the stored states.
TEST_F(ToolbarTest, ButtonsWithoutAnActionNeverStayPressed) {
  ASSERT_TRUE(StartProgram());
  State(7) = 1;  // running backwards
  State(9) = 2;  // any value but 1 shows released
  ApplyToolbarStates();
  for (const int index : {11, 14, 21, 30, 31, 32, 33, 34}) {
    SCOPED_TRACE(index);
    Button(index)->setChecked(true);  // as a click would leave it
    window->toolbarButtonClicked(Button(index));
    EXPECT_FALSE(Pressed(index));
    EXPECT_TRUE(Pressed(7));
    EXPECT_FALSE(Pressed(9));
  }
}

// The button flips each place's grid on its own. It ends pressed, with state 1, only when both
// grids end on. For example, on/off becomes off/on with state 0, and off/off becomes on/on with
// state 1.
TEST_F(ToolbarTest, GridButtonFlipsEachPlacesGrid) {
  struct Case {
    bool grid1, grid2;
    bool expected1, expected2;
    std::int16_t expectedState;
  };
  const Case cases[] = {
      {true, false, false, true, 0},  // the one on goes off, the other on, button released
      {true, true, false, false, 0},
      {false, false, true, true, 1},
  };
  ASSERT_TRUE(StartProgram());
  for (const Case& c : cases) {
    window->menuItem("mnuGridLines1")->setChecked(c.grid1);
    window->menuItem("mnuGridLines2")->setChecked(c.grid2);
    // Before each click the state is set as the program would hold it: 1 only when both grids are
    // already on.
    State(26) = c.grid1 && c.grid2 ? 1 : 0;
    Click(26);
    EXPECT_EQ(window->isItemChecked("mnuGridLines1"), c.expected1);
    EXPECT_EQ(window->isItemChecked("mnuGridLines2"), c.expected2);
    EXPECT_EQ(State(26), c.expectedState);
    EXPECT_EQ(Pressed(26), c.expectedState == 1);
  }
}

// This fixture starts with the orbits hidden, so click 0 shows them, click 1 hides them and click
// 2 shows them again. The state and the check mark follow the menu item each time.
TEST_F(ToolbarTest, OrbitsButtonEndsWithItsStateEqualToTheOrbitsCheckMark) {
  ASSERT_TRUE(StartProgram());
  for (int click = 0; click < 3; ++click) {
    Click(27);
    const bool shown = window->isItemChecked("mnuEphemerels");
    EXPECT_EQ(shown, click % 2 == 0);
    EXPECT_EQ(State(27), shown ? 1 : 0);
    EXPECT_EQ(Pressed(27), shown);
  }
}

// Each button runs the command registered under its name. Only the clock buttons 7 to 10 start
// enabled.
TEST_F(ToolbarTest, ClockViewAndScriptButtonsRunTheirRegisteredHandlers) {
  const std::pair<int, const char*> commands[] = {
      {7, "runbacktimefm_Click"}, {8, "pausefm_Click"},    {9, "runforwardtimefm_Click"},
      {10, "stopfm_Click"},       {12, "tiltup1"},         {13, "tiltdown1"},
      {16, "ccwfm"},              {17, "cwfm"},            {19, "tiltup2"},
      {20, "tiltdown2"},          {23, "ccwfm2"},          {24, "cwfm2"},
      {37, "mnuPauseScripts"},    {38, "mnuStopScripts"},  {39, "mnuRecordScripts"}};
  ASSERT_TRUE(StartProgram());
  // The clock buttons (7 to 10) belong to the main window's own clock; the others wait for
  // their handlers.
  for (const auto& [index, command] : commands)
    EXPECT_EQ(Button(index)->isEnabled(), index <= 10) << index;
  // Run counts are keyed by command name. Each lambda holds its own string copy of the name.
  std::map<std::string, int> runs;
  for (const auto& [index, command] : commands)
    windowRegistry().addCommand(command, [&runs, name = std::string(command)] { ++runs[name]; });
  for (const auto& [index, command] : commands) {
    // Click() ignores disabled buttons, so each one is enabled first.
    window->setToolbarButtonEnabled(index, true);  // as the view and script parts do
    Click(index);
    EXPECT_EQ(runs[command], 1) << command;
    EXPECT_FALSE(Pressed(index)) << command;  // nothing set its state
  }
}

// The play button takes one of three branches. With state 36 set it stops the script, with state
// 37 set it resumes it, and with neither set it starts playing and locks the rest of the window.
TEST_F(ToolbarTest, PlayButtonStopsResumesOrPlays) {
  std::vector<std::string> runs;
  for (const char* command : {"mnuPlayScripts", "mnuPauseScripts", "mnuStopScripts"})
    windowRegistry().addCommand(command, [&runs, command] { runs.push_back(command); });
  ASSERT_TRUE(StartProgram());
  window->setToolbarButtonEnabled(36, true);
  window->setWindowTitle("Brell Quarnet");
  programState().script.scriptPath = "/scripts/demo.sci";

  State(36) = 1;  // playing: the button stops it and leaves the toolbar as it is
  Button(36)->setChecked(false);
  Click(36);
  // State 36 is cleared so that the second click takes the paused branch instead of stopping
  // again.
  State(36) = 0;
  State(37) = 1;  // paused: the button resumes it
  Click(36);
  EXPECT_EQ(runs, (std::vector<std::string>{"mnuStopScripts", "mnuPauseScripts"}));
  EXPECT_FALSE(Pressed(36));

  State(37) = 0;
  // A nonzero line count shows that starting playback resets it to 0.
  programState().script.numScriptLines = 12;
  Click(36);
  EXPECT_EQ(runs.back(), "mnuPlayScripts");
  EXPECT_EQ(programState().script.numScriptLines, 0);
  // The title is the saved caption followed by " -- running script: " and the script path.
  EXPECT_EQ(window->windowTitle(), "Brell Quarnet -- running script: /scripts/demo.sci");
  EXPECT_EQ(programState().shell.savedMainCaption, "Brell Quarnet");
  // Indices 1 to 35 cover every button before the four script buttons, which stay as they were.
  for (int i = 1; i <= 35; ++i) EXPECT_FALSE(Button(i)->isEnabled()) << i;
  EXPECT_FALSE(window->cmbZoom()->isEnabled());
  for (const char* menu :
       {"mnuFile", "mnuLocations", "mnuTimeLapse", "mnuView", "mnuSearch", "mnuGemoraDemos"})
    EXPECT_FALSE(window->menuItem(menu)->isEnabled()) << menu;
  EXPECT_TRUE(window->menuItem("mnuScriptS")->isEnabled());
}

TEST_F(ToolbarTest, SearchButtonShowsTheSearchWindowAndRaisesAnOpenOne) {
  // The fake search window is tied to the searchWindowOpen flag, which the later menu step clears
  // by hand.
  FakeWindow& search = Register("BrellSearchfm", &programState().windows.searchWindowOpen);
  ASSERT_TRUE(StartProgram());
  Click(29);
  ASSERT_TRUE(search.widget);
  EXPECT_TRUE(search.widget->isVisible());
  EXPECT_EQ(State(29), 1);
  EXPECT_TRUE(Pressed(29));
  search.widget->showMinimized();
  // Clicking again with the window minimized restores it without a second load, and the button
  // stays pressed.
  Click(29);
  EXPECT_EQ(search.loads, 1);
  EXPECT_FALSE(search.widget->isMinimized());
  EXPECT_TRUE(Pressed(29));
  // The menu shows it too, and leaves the toolbar alone.
  search.widget->close();
  delete search.widget.data();
  programState().windows.searchWindowOpen = 0;
  State(29) = 0;
  ApplyToolbarStates();
  // The menu opens the window and stores state 1, but it does not re-apply the toolbar states, so
  // the button stays released.
  window->menuItem("mnuSearch")->trigger();
  EXPECT_TRUE(search.widget);
  EXPECT_EQ(State(29), 1);
  EXPECT_FALSE(Pressed(29));
}

}  // namespace
}  // namespace bq::test
