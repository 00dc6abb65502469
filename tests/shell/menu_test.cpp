// The menus: their structure, the display toggles with their check marks and script words,
// the world map items, the GPS link, refresh, the update-check option and the name labels.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "platform/settings_store.h"
#include "platform/sky_canvas.h"
#include "shell/window_helpers.h"
#include "shell_fixture.h"

namespace bq::test {
namespace {

// Fixture for the menu tests: the two helpers find a menu item of the main window by its object
// name and read its check mark, so every test addresses items by those names.
class MenuTest : public ShellTest {
 protected:
  // The action may be null for an unknown name; the captions test asserts it exists before reading
  // from it, while the other tests trigger it directly.
  QAction* Item(const char* name) { return window->menuItem(name); }
  bool Checked(const char* name) { return window->isItemChecked(name); }
};

// Each row gives an item's object name, its caption with '&' before the mnemonic letter, and its
// shortcut text, where "" means no shortcut.
TEST_F(MenuTest, MenusCarryTheirCaptionsAndShortcuts) {
  struct Row {
    const char* name;
    const char* caption;
    const char* shortcut;
  };
  const Row rows[] = {
      {"mnuFile", "&File", ""},
      {"mnuOpen", "&Open Script", "Ctrl+O"},
      {"mnuEditScript", "&Edit Script", "Ctrl+E"},
      {"Exitfm", "&Exit", ""},
      {"mnuLocations", "&Location", ""},
      {"mnuFirstPlace", "&First place", "F11"},
      {"mnuSecondPlace", "&Second place", "F12"},
      {"mnuTerminator", "&Day/Night Terminator", ""},
      {"mnuGPS", "&Connect to GPS", ""},
      {"mnuGPSsetup", "&Setup GPS baud rate and com port", ""},
      {"mnuTimeLapse", "&TimeLapse", ""},
      {"FollowClock", "&Follow system clock", ""},
      {"definetimerfm", "&Define Timer constants", "Ctrl+T"},
      {"cmdSplitScreen", "&Split screen", "F2"},
      {"mnuGridLines1", "&Grid Lines for First Place", "F3"},
      {"mnuGridLines2", "Grid &Lines for Second Place", "F4"},
      {"fmHUDfirst", "HUD for &first place", "F5"},
      {"fmHUDSecond", "HUD for &second place", "F6"},
      {"mnuEphemerels", "&Display orbits", "F7"},
      {"mnuRefresh", "&Refresh", "F8"},
      {"mnuOptions", "Options", "F9"},
      {"mnuMazzolos", "&Display Mazzolos", ""},
      {"fmFixAzimuth2", "Fixed &Azimuth/Altitude", ""},
      {"mnuSearch", "&Search", ""},
      {"mnuGemoraDemos", "&The Zuveverevur Idodoz", ""},
      {"mnuUpdatesCheck", "Check for updates", ""},
      {"aboutbrellquarnetfm", "&About Brell Quarnet", ""},
  };
  // SCOPED_TRACE adds the row's name to any failure, so a wrong caption or shortcut shows which
  // item it belongs to.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // ASSERT_TRUE ends the test at the first missing item, so the two following lines never read
    // through a null action.
    ASSERT_TRUE(Item(row.name));
    EXPECT_EQ(Item(row.name)->text(), row.caption);
    // QKeySequence("") is the empty sequence, which is what an item without a shortcut reports.
    EXPECT_EQ(Item(row.name)->shortcut(), QKeySequence(row.shortcut));
  }
  // Until their builders are registered the run-time parts of the menus stay empty: the File
  // menu ends at its separator, the demonstration menu at its own.
  EXPECT_EQ(window->menu("mnuFile")->actions().last()->objectName(), "mnuSepRUF");
  EXPECT_EQ(window->menu("mnuGemoraDemos")->actions().last()->objectName(), "mnuDemoSep");
  // No StartProgram call is made here, so the scrolling item is already checked as the window is
  // built.
  EXPECT_TRUE(Checked("mnuScrollYes"));
}

// The two builders are looked up by the names "MakeDemoMenu" and "LoadRecentFiles"; each appends
// its entries after the separator that ends its menu in the captions test.
TEST_F(MenuTest, StartUpBuildsTheRunTimeMenusThroughTheRegistry) {
  windowRegistry().addMenuBuilder("MakeDemoMenu", [](QMenu& menu) { menu.addAction("Demo 1"); });
  windowRegistry().addMenuBuilder("LoadRecentFiles",
                                  [](QMenu& menu) { menu.addAction("/home/a.sci"); });
  // Start-up must follow the registration, because only start-up calls the builders.
  ASSERT_TRUE(StartProgram());
  EXPECT_EQ(window->menu("mnuGemoraDemos")->actions().last()->text(), "Demo 1");
  EXPECT_EQ(window->menu("mnuFile")->actions().last()->text(), "/home/a.sci");
}

// Each toggle records "[Toolbar]" and its own word whether it turns on or off; only Mazzolos adds
// a third word, " 1" or " 0", for the new state.
TEST_F(MenuTest, DisplayTogglesFlipTheirMarkRecordTheirWordsAndRedraw) {
  struct Row {
    const char* item;
    std::vector<std::string> wordsOn, wordsOff;
  };
  const Row rows[] = {
      {"fmHUDfirst", {"[Toolbar]", "HUD_1st_place"}, {"[Toolbar]", "HUD_1st_place"}},
      {"fmHUDSecond", {"[Toolbar]", "HUD_2nd_place"}, {"[Toolbar]", "HUD_2nd_place"}},
      {"mnuGridLines1", {"[Toolbar]", "Grids_1st_place"}, {"[Toolbar]", "Grids_1st_place"}},
      {"mnuGridLines2", {"[Toolbar]", "Grids_2nd_place"}, {"[Toolbar]", "Grids_2nd_place"}},
      {"mnuEphemerels", {"[Toolbar]", "Orbit_lines"}, {"[Toolbar]", "Orbit_lines"}},
      {"mnuMazzolos", {"[Toolbar]", "Mazzolos", " 1"}, {"[Toolbar]", "Mazzolos", " 0"}},
  };
  int redraws = 0;
  std::int32_t linesAtRedraw = 0;
  // The hook counts redraws and keeps the number of recorded lines at the moment of drawing, which
  // shows whether recording came before or after the redraw.
  shellHooks().ephemerals = [&] {
    ++redraws;
    linesAtRedraw = programState().script.numScriptLines;
  };
  ASSERT_TRUE(StartProgram());
  // -1 turns recording on; a default ScriptState records nothing, as the last part of this test
  // relies on.
  programState().script.recordingScript = -1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    // The list is built before the first trigger, so both values come from the mark as it was
    // then. An unchecked item expects true after the first trigger and false after the second.
    for (const bool on : {!Checked(row.item), Checked(row.item)}) {
      // The script is cleared before every trigger, so the recorded lines hold only this trigger's
      // words.
      programState().script = ScriptState{};
      programState().script.recordingScript = -1;
      redraws = 0;
      Item(row.item)->trigger();
      EXPECT_EQ(Checked(row.item), on);
      EXPECT_EQ(RecordedLines(), on ? row.wordsOn : row.wordsOff);
      EXPECT_EQ(redraws, 1);
      // Orbits redraw before they record; the others record first.
      EXPECT_EQ(linesAtRedraw, std::string(row.item) == "mnuEphemerels" ? 0 : programState().script.numScriptLines);
    }
  }
  // Not recording: nothing is appended. Starting up: nothing is redrawn.
  programState().script = ScriptState{};
  // Both conditions are set together: the default script leaves recording off, and startingUp = -1
  // keeps the redraw hook from being called.
  programState().windows.startingUp = -1;
  redraws = 0;
  // These triggers flip each mark once more; only the absence of lines and redraws is checked.
  for (const Row& row : rows) Item(row.item)->trigger();
  EXPECT_EQ(programState().script.numScriptLines, 0);
  EXPECT_EQ(redraws, 0);
}

// The item starts unchecked, so the first toggle shows the sun and moon instruments and the first
// place's name label, and the second hides all three.
TEST_F(MenuTest, HudItemsShowAndHideTheirPlacesInstruments) {
  ASSERT_TRUE(StartProgram());
  QWidget* hudSun = window->hudPictures().firstSunHud;
  QWidget* hudMoon = window->hudPictures().firstMoonHud;
  window->toggleFirstPlaceHud();
  EXPECT_TRUE(Checked("fmHUDfirst"));
  EXPECT_FALSE(hudSun->isHidden());
  EXPECT_FALSE(hudMoon->isHidden());
  EXPECT_FALSE(window->firstPlaceLabel()->isHidden());
  window->toggleFirstPlaceHud();
  EXPECT_TRUE(hudSun->isHidden());
  EXPECT_TRUE(hudMoon->isHidden());
  EXPECT_TRUE(window->firstPlaceLabel()->isHidden());
}

// The two flags use different "on" values: mazzolosVisibility goes 0/1, while showMazzolos goes
// 0/-1.
TEST_F(MenuTest, MazzolosItemSetsTheZodiacFlags) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(Checked("mnuMazzolos"));
  Item("mnuMazzolos")->trigger();
  EXPECT_EQ(programState().prefs.mazzolosVisibility, 0);
  EXPECT_EQ(programState().prefs.showMazzolos, 0);
  Item("mnuMazzolos")->trigger();
  EXPECT_EQ(programState().prefs.mazzolosVisibility, 1);
  EXPECT_EQ(programState().prefs.showMazzolos, -1);
}

// Registers a fake window for "BrellMapfm" before start-up, with recording on; the last test shows
// that items of unregistered windows stay disabled.
class MapTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    map = &Register("BrellMapfm", &programState().windows.mapLoaded);
    ASSERT_TRUE(StartProgram());
    programState().script.recordingScript = -1;
  }
  // In these tests the first place's map sets mode 3 and the terminator map sets mode 5.
  std::int16_t Mode() { return programState().shell.mapMode; }
  FakeWindow* map = nullptr;
};

TEST_F(MapTest, EachItemOpensTheMapInItsModeAndRecordsIt) {
  Item("mnuFirstPlace")->trigger();
  EXPECT_EQ(Mode(), 3);
  EXPECT_TRUE(Checked("mnuFirstPlace"));
  ASSERT_TRUE(map->widget);
  EXPECT_TRUE(map->widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // The map window is built with WindowStaysOnTopHint, and opening it records "[Toolbar]" and the
  // item's word.
  EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"[Toolbar]", "First_place_map"}));
}

TEST_F(MapTest, FirstPlaceItemClosesItsOwnMapAndRecordsNothing) {
  Item("mnuFirstPlace")->trigger();
  // The script is reset after opening the map, so the check at the end covers only the closing
  // trigger.
  programState().script = ScriptState{};
  programState().script.recordingScript = -1;
  Item("mnuFirstPlace")->trigger();
  EXPECT_FALSE(map->widget);
  EXPECT_EQ(programState().windows.mapLoaded, 0);
  EXPECT_FALSE(Checked("mnuFirstPlace"));
  EXPECT_EQ(programState().script.numScriptLines, 0);
}

// Moving from the second place's map to the first place's unloads the map once and loads it again,
// giving loads 2 and unloads 1.
TEST_F(MapTest, FirstPlaceItemReplacesTheSecondPlacesMap) {
  Item("mnuSecondPlace")->trigger();
  Item("mnuFirstPlace")->trigger();
  EXPECT_EQ(map->unloads, 1);
  EXPECT_EQ(map->loads, 2);
  EXPECT_TRUE(map->widget);
  EXPECT_FALSE(Checked("mnuSecondPlace"));
  EXPECT_TRUE(Checked("mnuFirstPlace"));
  EXPECT_EQ(Mode(), 3);
}

// Opening the terminator records a third word, "Load". A place item opened next leaves the
// terminator map loaded and keeps both marks.
TEST_F(MapTest, FirstPlaceItemLeavesTheTerminatorMapOpen) {
  Item("mnuTerminator")->trigger();
  EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"[Toolbar]", "Terminator", "Load"}));
  Item("mnuFirstPlace")->trigger();
  EXPECT_EQ(map->unloads, 0);
  EXPECT_TRUE(Checked("mnuFirstPlace"));
  EXPECT_TRUE(Checked("mnuTerminator"));
  EXPECT_EQ(Mode(), 3);
}

// Unlike the place item above, the terminator closes an open place map, clears both place marks
// and switches the map to mode 5.
TEST_F(MapTest, TerminatorItemClosesAPlaceMapAndUnchecksBothPlaceItems) {
  Item("mnuSecondPlace")->trigger();
  Item("mnuTerminator")->trigger();
  EXPECT_EQ(map->unloads, 1);
  EXPECT_TRUE(map->widget);
  EXPECT_FALSE(Checked("mnuFirstPlace"));
  EXPECT_FALSE(Checked("mnuSecondPlace"));
  EXPECT_TRUE(Checked("mnuTerminator"));
  EXPECT_EQ(Mode(), 5);
}

// With nothing stored, connecting uses "38400,N,8,1", leaves the saved string empty and loads the
// reader window once.
TEST_F(MenuTest, GpsItemConnectsWithTheStoredSettingsAndAsksBeforeDisconnecting) {
  FakeWindow& reader = Register("GPStest");
  ASSERT_TRUE(StartProgram());
  Item("mnuGPS")->trigger();
  EXPECT_EQ(programState().gps.gpsSettings, "38400,N,8,1");
  EXPECT_EQ(programState().gps.gpsSavedSettings, "");
  EXPECT_EQ(reader.loads, 1);

  SaveSetting("BrellQuarnet", "Settings", "GPS serial-USB connection string", "4800,N,8,1");
  // initializeGps reads the stored connection string into both the current and the saved settings.
  window->initializeGps();
  EXPECT_EQ(programState().gps.gpsSettings, "4800,N,8,1");
  EXPECT_EQ(programState().gps.gpsSavedSettings, "4800,N,8,1");

  Item("mnuGPS")->setChecked(true);  // the reader found a fix
  programState().gps.gpsHasFix = -1;
  // Answers are used in order. The first trigger gets "No", so the reader and its mark stay; the
  // second gets "Yes", which closes the reader, clears the mark and resets gpsHasFix to 0.
  messages->answers = {MessageBoxes::Answer::No, MessageBoxes::Answer::Yes};
  Item("mnuGPS")->trigger();
  EXPECT_TRUE(reader.widget);
  EXPECT_TRUE(Checked("mnuGPS"));
  Item("mnuGPS")->trigger();
  EXPECT_EQ(messages->texts.back(), "This will disconnect the GPS, proceed?...");
  EXPECT_FALSE(reader.widget);
  EXPECT_FALSE(Checked("mnuGPS"));
  EXPECT_EQ(programState().gps.gpsHasFix, 0);
}

TEST_F(MenuTest, UpdateCheckItemStoresItsStateAtOnce) {
  ASSERT_TRUE(StartProgram());
  // Each trigger writes the new state to the settings at once: "1" when checked, "0" when
  // unchecked.
  Item("mnuUpdatesCheck")->trigger();
  EXPECT_TRUE(Checked("mnuUpdatesCheck"));
  EXPECT_EQ(GetSetting("BrellQuarnetProject", "Options", "Automatic updates"), "1");
  Item("mnuUpdatesCheck")->trigger();
  EXPECT_EQ(GetSetting("BrellQuarnetProject", "Options", "Automatic Updates"), "0");
}

TEST_F(MenuTest, RefreshDrawsOnceDuringASearchWithDrawingOff) {
  std::vector<std::string> calls;
  // Both hooks append to one list, so the test can check the order of orbit computations and the
  // draw, and the moladDisplay value at draw time.
  shellHooks().orbitCoord = [&](std::int16_t place) { calls.push_back("orbit" + std::to_string(place)); };
  shellHooks().ephemerals = [&] {
    calls.push_back("draw, moladDisplay " + std::to_string(programState().prefs.moladDisplay));
  };
  ASSERT_TRUE(StartProgram());
  programState().panes.zoomFactor = 0.4;
  programState().prefs.moladDisplay = 0;
  calls.clear();
  // Fresh pane geometry with only the zoom set, so the refresh must rescale the panes itself.
  programState().panes = SkyPaneGeometry{};
  programState().panes.zoomFactor = 0.4f;
  Item("mnuRefresh")->trigger();
  // Orbit lines are off, so no orbit call comes first. The draw sees moladDisplay 1 even though it
  // was set to 0, and the value is 0 again afterwards.
  EXPECT_EQ(calls, (std::vector<std::string>{"draw, moladDisplay 1"}));
  // Rescaled: the first pane covers the sky surface.
  EXPECT_EQ(programState().panes.pane1Bottom, window->skyCanvas()->height() * 15);
  EXPECT_EQ(programState().prefs.moladDisplay, 0);
  EXPECT_DOUBLE_EQ(programState().panes.sunRadiusTwips, 120);  // 40 % zoom

  window->toggleOrbitLines();
  programState().prefs.moladDisplay = 1;
  calls.clear();
  window->refreshDisplay();
  // With orbit lines on, orbits are computed for places 1 and 2 before the single draw.
  EXPECT_EQ(calls, (std::vector<std::string>{"orbit1", "orbit2", "draw, moladDisplay 1"}));
}

TEST_F(MenuTest, RestoreWindowStateAppliesTheKeptState) {
  int refreshes = 0;
  shellHooks().ephemerals = [&] { ++refreshes; };
  ASSERT_TRUE(StartProgram());
  refreshes = 0;
  WindowStateRecord& kept = programState().shell.savedWindowState;
  kept = {2, 0, 0, 0, 0};
  // Kind 2 maximises the window.
  RestoreWindowState();
  EXPECT_TRUE(window->isMaximized());
  kept = {1, 9000, 6000, 1500, 3000};  // twips: 600 by 400 pixels at (200, 100)
  RestoreWindowState();
  EXPECT_FALSE(window->isMaximized());
  // The fourth field gives the top (1500 / 15 = 100) and the fifth the left (3000 / 15 = 200).
  EXPECT_EQ(window->geometry(), QRect(200, 100, 600, 400));
  kept = {0, 0, 0, 0, 0};
  RestoreWindowState();
  EXPECT_TRUE(window->isMinimized());
  kept.kind = 7;  // unknown: nothing changes but the refresh
  RestoreWindowState();
  EXPECT_TRUE(window->isMinimized());
  // Four calls give four refreshes: each call refreshes, including the one with an unknown kind.
  EXPECT_EQ(refreshes, 4);
}

TEST_F(MenuTest, NameLabelsShowTheListNameOnlyForPlacesFromTheList) {
  // The hook finds a list name only for place 0; the nullopt for any other place must leave that
  // label's text as it was.
  shellHooks().placeListName = [](int place) -> std::optional<std::string> {
    if (place == 0) return "Jerusalem";
    return std::nullopt;  // no record stands for the second place
  };
  ASSERT_TRUE(StartProgram());
  window->firstPlaceLabel()->setText("Mine");
  window->secondPlaceLabel()->setText("Yours");
  window->showSecondPlaceListName();
  EXPECT_EQ(window->secondPlaceLabel()->text(), "Yours");
  window->showFirstPlaceListName();
  EXPECT_EQ(window->firstPlaceLabel()->text(), "Jerusalem");
}

TEST_F(MenuTest, ItemsOfUnregisteredWindowsAndHandlersStayDisabled) {
  ASSERT_TRUE(StartProgram());
  // These items belong to windows or command handlers that are not registered yet, so start-up
  // leaves them disabled.
  for (const char* item : {"mnuLocation", "mnuFirstPlace", "mnuSecondPlace", "mnuTerminator",
                           "mnuGPS", "mnuGPSsetup", "mnuOptions", "mnuSearch", "cmdSplitScreen",
                           "fmFixSun", "mnuOpen", "mnuRecordScript"})
    EXPECT_FALSE(Item(item)->isEnabled()) << item;
  for (const char* item : {"mnuGridLines1", "fmHUDfirst", "mnuEphemerels", "mnuMazzolos",
                           "mnuRefresh", "Exitfm", "helptopicsfm", "aboutbrellquarnetfm",
                           "runforwardtimefm"})  // the main window's own clock
    EXPECT_TRUE(Item(item)->isEnabled()) << item;
  int splits = 0;
  // A command and a window registered after start-up still enable their items, as the two checks
  // below show.
  windowRegistry().addCommand("cmdSplitScreen_Click", [&] { ++splits; });
  Register("brellplacefm");
  EXPECT_TRUE(Item("cmdSplitScreen")->isEnabled());
  EXPECT_TRUE(Item("mnuLocation")->isEnabled());
  // A handler owned elsewhere sees the check mark as it was before the click.
  bool checkedAtClick = true;
  windowRegistry().addCommand("cmdSplitScreen_Click",
                              [&] { checkedAtClick = Checked("cmdSplitScreen"); });
  Item("cmdSplitScreen")->trigger();
  EXPECT_FALSE(checkedAtClick);
  EXPECT_FALSE(Checked("cmdSplitScreen"));
  Item("mnuLocation")->trigger();
  // The location item shows the registered "brellplacefm" window.
  EXPECT_TRUE(fakes["brellplacefm"]->widget->isVisible());
  EXPECT_EQ(programState().toolbarStates[2], 0);  // the menu leaves the button's state alone
}

}  // namespace
}  // namespace bq::test
