// Start-up: one running copy, the small-screen question, the window placement, the order of
// the steps, the time zone and the first display.
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <fstream>
#include <iostream>

#include "common/errors.h"
#include "common/save_note.h"
#include "platform/panel_status_bar.h"
#include "platform/settings_store.h"
#include "shell/splash_window.h"
#include "shell/toolbar_buttons.h"
#include "shell/window_placement.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

using StartupTest = ShellTest;

// The first copy starts and keeps running. A second copy is refused with a message and leaves
// MainLeft at 1500. A third copy is refused too, which shows that the second copy's refusal did
// not release the first copy's hold.
TEST_F(StartupTest, ASecondCopyIsRefusedAndLeavesTheFirstRunning) {
  SaveSetting("BrellQuarnet", "Settings", "MainLeft", "1500");
  ASSERT_TRUE(StartProgram());
  // This copy is given the same runtime folder as the running one, which is the folder the running
  // copy is checked against.
  MainWindow second;
  second.setRuntimeFolder(runtimeDir.path());
  second.setSplashWait(0);
  EXPECT_FALSE(second.load());
  EXPECT_EQ(messages->texts.back(), "Brell Quarnet is already running!");
  // The refused copy wrote nothing, and the first copy still holds the lock.
  EXPECT_EQ(GetSetting("BrellQuarnet", "Settings", "MainLeft"), "1500");
  MainWindow third;
  third.setRuntimeFolder(runtimeDir.path());
  EXPECT_FALSE(third.load());
}

// What a save killed between writing and renaming left is cleared at start-up, once this copy
// holds the lock; a refused second copy clears nothing, as the first may be saving.
TEST_F(StartupTest, LeftoversOfInterruptedSavesAreClearedByTheCopyThatRuns) {
  // Each leftover pairs a work file name with a suffix, and one is a .tmp file. All of them must
  // be gone once the copy that runs has started.
  const auto folder = programFolder.path();
  const char* const leftovers[] = {"orient.sav.~k4Lm9Q", "brellworl.tmp", "Demos.txt.~k4Lm9Q",
                                   "Tavrin_20b_1.sci.~k4Lm9Q", "Moons.txt.~k4Lm9Q"};
  for (const char* name : leftovers) programFolder.write(name, "half");
  ASSERT_TRUE(StartProgram());
  for (const char* name : leftovers) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  // Written after start-up, this file stands for a save in progress by the running copy. The
  // refused copy must leave it in place.
  programFolder.write("Moladim.txt.~k4Lm9Q", "being written by the running copy");
  MainWindow second;
  second.setRuntimeFolder(runtimeDir.path());
  EXPECT_FALSE(second.load());
  EXPECT_TRUE(std::filesystem::exists(folder / "Moladim.txt.~k4Lm9Q"));
}

// What a write of the settings store killed half-way left in the settings folder (known from
// the note the write began with) is cleared at start-up too, by the copy that runs; the other
// files of that folder stay.
TEST_F(StartupTest, LeftoversOfInterruptedWritesOfTheSettingsStoreAreCleared) {
  const std::filesystem::path folder = settingsDir.path().toStdString();
  const auto write = [&folder](const std::string& name) { std::ofstream(folder / name) << "x"; };
  const auto cutWrite = [&](const char* leftover) {
    // The note names both store files before the half-written copy appears, as a write that was
    // killed would leave them.
    NoteSaveStarting(folder, {"BrellQuarnetProject.ini", "BrellQuarnet.ini"});
    write(leftover);
  };
  const char* const leftovers[] = {"BrellQuarnetProject.ini.kQLmQz", "BrellQuarnet.ini.AbCxeF"};
  // These names differ from the leftovers by their suffix (.bak, one with a tilde, one of seven
  // characters) or by a store name that was never noted, and they must all survive.
  const char* const others[] = {"BrellQuarnetProject.ini.bak", "notes.txt",
                                "BrellQuarnetProject.ini.~k4LmQ", "BrellQuarnet.ini.k4LmQzz",
                                "Other.ini.k4LmQz"};
  for (const char* name : others) write(name);
  cutWrite(leftovers[0]);
  // Written without a new note: the note made by cutWrite already names both store files, so this
  // file counts as a leftover too.
  write(leftovers[1]);
  ASSERT_TRUE(StartProgram());
  for (const char* name : leftovers) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const char* name : others) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  // A cut write that happens while the first copy runs must survive the refused second copy.
  cutWrite("BrellQuarnetProject.ini.ZxqQwB");
  MainWindow second;
  second.setRuntimeFolder(runtimeDir.path());
  EXPECT_FALSE(second.load());
  EXPECT_TRUE(std::filesystem::exists(folder / "BrellQuarnetProject.ini.ZxqQwB"));
}

TEST_F(StartupTest, ASmallScreenAsksWhetherToEnd) {
  // The offscreen screen gives 800 here, below the 960 minimum, so start-up asks its question.
  // Answering Yes makes load return false and ends the program once.
  ASSERT_LT(MainWindow::GetScreenSize(0), 960);  // the offscreen screen is 800 by 800
  messages->answers.push_back(MessageBoxes::Answer::Yes);
  EXPECT_FALSE(window->load());
  EXPECT_EQ(messages->texts.front(),
            "Warning, The BrellQuarnet program was designed for a minimum\n"
            "screen resolution of 960 horizontally, and 600 verticaly.\n"
            "Your horizontal or vertaical resolution is below this minimum!\n\n"
            "You should change the screen resolution.  Otherwise some portions\n"
            "of this program may not be displayed properly.\n\n"
            "Do you want to exit now and change the resolution?");
  EXPECT_EQ(programEnds, 1);
  // An empty value means the placement was never written, because start-up stopped before that
  // point.
  EXPECT_EQ(GetSetting("BrellQuarnet", "Settings", "MainWidth"), "");
}

// With recording on, the check appends a section line and then the two sizes, each written after a
// space. Here both sizes are 800, and the width is kept in the shell state.
TEST_F(StartupTest, ScreenResolutionIsRecordedWhileRecording) {
  programState().script.recordingScript = -1;
  messages->answers.push_back(MessageBoxes::Answer::No);
  EXPECT_TRUE(window->CheckScreenResolution());
  EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"[Screen Resolution]", " 800", " 800"}));
  EXPECT_EQ(programState().shell.screenWidth, 800);
  EXPECT_EQ(MainWindow::GetScreenSize(2), 0);
}

TEST_F(StartupTest, StepsRunInTheirOrder) {
  std::vector<std::string> calls;
  // Each step tags its name with " (started)" when startingUp is already 0. Only the first display
  // is expected to carry the tag, so every other step must run while start-up is still under way.
  auto note = [&](std::string what) {
    calls.push_back(what + (programState().windows.startingUp ? "" : " (started)"));
  };
  ShellHooks& hooks = shellHooks();
  hooks.openConstData = [&] { note("constellations"); };
  windowRegistry().addMenuBuilder("MakeDemoMenu", [&](QMenu&) { note("demos"); });
  windowRegistry().addMenuBuilder("LoadRecentFiles", [&](QMenu&) { note("recent files"); });
  hooks.readSystemTimeZone = [&](std::int16_t&, std::int32_t&, std::int32_t&) -> std::int16_t {
    note(programState().windows.splashWindowOpen ? "time zone, splash up" : "time zone");
    return 0;
  };
  hooks.readSavedPreferences = [&](std::int16_t mode) {
    note("preferences " + std::to_string(mode));
    programState().prefs.refractionMethod = 0;  // as stored; the constants put back 1
    // The item is set as the stored option would leave it, before the update check step runs.
    window->menuItem("mnuUpdatesCheck")->setChecked(true);  // as the stored option says
  };
  hooks.runUpdateCheck = [&] { note("update check"); };
  hooks.renewDisplay = [&] { note("display preferences"); };
  hooks.ephemerals = [&] {
    // The panes were scaled to the sky surface before the first display.
    note(programState().panes.pane1Bottom > 0 ? "first display" : "first display, no panes");
  };
  ASSERT_TRUE(StartProgram());
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "constellations", "demos", "recent files", "time zone, splash up",
                       "preferences 0", "update check", "display preferences",
                       "first display (started)"}));
  EXPECT_TRUE(CurrentSplash());
  // The preferences hook set refractionMethod to 0. Finding 1 here shows that the constants were
  // loaded after the preferences were read.
  EXPECT_EQ(programState().prefs.refractionMethod, 1);  // the constants were loaded after
}

// The update check closes the window partway through start-up. load still returns true, but the
// program ends once, neither display hook runs, the constants are never loaded, and no override
// cursor is left behind.
TEST_F(StartupTest, AnUpdateCheckThatEndsTheProgramEndsStartUp) {
  int displays = 0;
  shellHooks().readSavedPreferences = [&](std::int16_t) {
    programState().prefs.refractionMethod = 0;
    window->menuItem("mnuUpdatesCheck")->setChecked(true);
  };
  shellHooks().runUpdateCheck = [&] { window->close(); };  // an update is being installed
  shellHooks().renewDisplay = [&] { ++displays; };
  shellHooks().ephemerals = [&] { ++displays; };
  ASSERT_TRUE(StartProgram());
  EXPECT_EQ(programEnds, 1);
  EXPECT_EQ(displays, 0);
  EXPECT_EQ(programState().prefs.refractionMethod, 0);  // no constants loaded
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// With a 30 ms splash wait, load returns while start-up is still marked as under way and the
// splash is still up. startupFinished is emitted later from the event loop, and only then is
// startingUp cleared.
TEST_F(StartupTest, TheSplashWaitLetsStartUpGoOnLater) {
  window->setSplashWait(30);
  bool finished = false;
  QObject::connect(window.get(), &MainWindow::startupFinished, [&] { finished = true; });
  ASSERT_TRUE(StartProgram());
  EXPECT_FALSE(finished);
  EXPECT_EQ(programState().windows.startingUp, -1);
  EXPECT_TRUE(CurrentSplash());
  QElapsedTimer clock;
  clock.start();
  while (!finished && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_TRUE(finished);
  EXPECT_EQ(programState().windows.startingUp, 0);
}

// Two steps throw. Each error is reported once with its number, its text and the procedure it came
// from. Start-up carries on: the first display still runs once, and startingUp is cleared.
TEST_F(StartupTest, AFailingStepIsReportedOnceAndStartUpGoesOn) {
  int displays = 0;
  shellHooks().openConstData = [] { throw ProgramError(kErrFileNotFound, "File not found"); };
  shellHooks().renewDisplay = [] { throw ProgramError(kErrOverflow, "Overflow"); };
  shellHooks().ephemerals = [&] { ++displays; };
  ASSERT_TRUE(StartProgram());
  const std::vector<std::string> expected = {
      "Error 53 (File not found) in procedure MDIForm_Load of Form BrellQuarnetfm",
      "Error 6 (Overflow) in procedure ProgramDisplay of Form BrellQuarnetfm"};
  // The small-screen question comes first, so only the last two messages are compared.
  ASSERT_GE(messages->texts.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(messages->texts.end() - 2, messages->texts.end()), expected);
  EXPECT_EQ(displays, 1);
  EXPECT_EQ(programState().windows.startingUp, 0);
}

TEST_F(StartupTest, TheComputersTimeZoneAndDaylightState) {
  struct Case {
    std::int16_t read, daylight;
    std::int32_t bias, daylightMinutes;
    float zone, daylightShift;
    std::int16_t daylightSaving;
  };
  // The zone is minus the bias in hours: -330 minutes gives 5.5, 210 gives -3.5, and -345 gives
  // 5.75. The daylight shift is the daylight minutes in hours: 60 gives 1.0 and 30 gives 0.5. When
  // the read returns 0, its outputs are ignored: the zone and the shift keep their fresh values of
  // 0 and 1, and daylight saving stays off.
  const Case cases[] = {
      {-1, 0, -330, 0, 5.5f, 0.0f, 0},       // 5 h 30 min east keeps its half hour
      {-1, 0, 210, 0, -3.5f, 0.0f, 0},       // 3 h 30 min west
      {-1, 0, -345, 0, 5.75f, 0.0f, 0},      // 5 h 45 min east
      {-1, -1, -120, 60, 2.0f, 1.0f, -1},    // 2 h east, daylight time in effect
      {-1, -1, -630, 30, 10.5f, 0.5f, -1},   // 10 h 30 min east, daylight half an hour ahead
      {0, -1, -540, 30, 0.0f, 1.0f, 0},      // unreadable: zone and shift stay, no daylight
  };
  for (const Case& c : cases) {
    // Each case starts from fresh shared state and a new window. Each window gets its own runtime
    // folder, named after the bias, so no case runs in another case's folder.
    programState() = ProgramState{};
    MainWindow window;
    window.setRuntimeFolder(runtimeDir.path() + "/" + QString::number(c.bias));
    window.setSplashWait(0);
    shellHooks().readSystemTimeZone = [c](std::int16_t& daylight, std::int32_t& bias,
                                          std::int32_t& daylightMinutes) {
      daylight = c.daylight;
      bias = c.bias;
      daylightMinutes = c.daylightMinutes;
      return c.read;
    };
    messages->answers.push_back(MessageBoxes::Answer::No);
    ASSERT_TRUE(window.load());
    EXPECT_EQ(programState().pcTimeZone, c.zone) << c.bias;
    EXPECT_EQ(programState().pcDaylightShift, c.daylightShift) << c.bias;
    EXPECT_EQ(programState().daylightSaving, c.daylightSaving) << c.bias;
    EXPECT_EQ(programState().prefs.dstFlag, c.daylightSaving == -1) << c.bias;
    // The splash is removed before the next case builds its own window.
    UnloadSplash();
  }
}

TEST_F(StartupTest, StartUpEnablesTheMainControlsAndFillsTheZoomListOnce) {
  ASSERT_TRUE(StartProgram());
  for (int i = 1; i <= kToolbarButtonCount; ++i) {
    // Buttons 1–11, 26–29 and 39 are the ones start-up marks as wanted. The enabled state itself
    // is checked only for buttons that need no target, and for button 5, because the other targets
    // are not registered in this fixture.
    const bool enabled = i <= 11 || (i >= 26 && i <= 29) || i == 39;
    // Enabled by start-up, and available: its window or handler is registered, or it needs
    // none.
    const bool available = kToolbarButtons[std::size_t(i - 1)].target.empty() || i == 5;
    EXPECT_EQ(window->toolbarButton(i)->property("bqWanted").toBool(), enabled) << i;
    if (available) {
      EXPECT_EQ(window->toolbarButton(i)->isEnabled(), enabled) << i;
    }
  }
  for (const char* menu : {"mnuFile", "mnuTimeLapse", "mnuView"})
    EXPECT_TRUE(window->menuItem(menu)->isEnabled()) << menu;
  const char* const zoomList[] = {"   4%", "   6%", "   8%", "  10%", "  20%", "  30%",
                                  "  40%", "  50%", "  60%", "  70%", "  80%", "  90%",
                                  " 100%", " 110%", " 120%", " 130%", " 140%", " 150%",
                                  " 160%", " 170%", " 180%", " 190%", " 200%"};
  // Three more displays after start-up must not fill the list again, so the count stays at 23.
  for (int played = 0; played < 3; ++played) window->ProgramDisplay();
  ASSERT_EQ(window->cmbZoom()->count(), 23);
  for (int i = 0; i < 23; ++i) EXPECT_EQ(window->cmbZoom()->itemText(i), zoomList[i]);
}

// The screen is 1280 by 1024 pixels at 15 twips per pixel. For the bottom case, 12000 + 6000
// exceeds 15360, so the top becomes 15360 − 6000 = 9360. The first-run defaults are recognised by
// their values and give a maximised window, even though the stored flag is false.
TEST(WindowPlacement, StoredRectangleOnTheScreen) {
  // Screen of 1280 by 1024 pixels in twips.
  const double w = 19200, h = 15360;
  struct Case {
    const char* what;
    TwipsPlacement stored, expected;
  };
  const Case cases[] = {
      {"first run: the defaults cover the screen",
       {false, -60, -60, w + 120, h - 350},
       {true, -60, 0, w + 120, h - 350}},
      {"top above the screen comes down to 0",
       {false, 1500, -200, 9000, 6000},
       {false, 1500, 0, 9000, 6000}},
      {"bottom below the screen moves up to its edge",
       {false, 1500, 12000, 9000, 6000},
       {false, 1500, h - 6000, 9000, 6000}},
      {"a window that fits stays",
       {false, 1500, 1200, 9000, 6000},
       {false, 1500, 1200, 9000, 6000}},
      {"full width but 451 twips short of the height is not maximised",
       {false, 0, 0, w, h - 451},
       {false, 0, 0, w, h - 451}},
  };
  for (const Case& c : cases) {
    const TwipsPlacement got = PlaceMainWindow(c.stored, w, h);
    EXPECT_EQ(got.maximized, c.expected.maximized) << c.what;
    EXPECT_EQ(got.left, c.expected.left) << c.what;
    EXPECT_EQ(got.top, c.expected.top) << c.what;
    EXPECT_EQ(got.width, c.expected.width) << c.what;
    EXPECT_EQ(got.height, c.expected.height) << c.what;
  }
}

// A stored rectangle that cannot be used gives the first-start placement: maximised.
TEST(WindowPlacement, UnusableRectanglesGiveTheFirstStartPlacement) {
  // The screen is the same as above. In the last case the window keeps 750 twips (50 pixels) on
  // screen and is rejected. The check after the loop keeps 1500 twips (100 pixels), and that left
  // edge is used as stored.
  const double w = 19200, h = 15360;
  const struct {
    const char* what;
    TwipsPlacement stored;
  } cases[] = {
      {"height far below zero", {false, 1500, 1200, 9000, -99999999999999999999999.0}},
      {"zero width", {false, 1500, 1200, 0, 6000}},
      {"zero height", {false, 1500, 1200, 9000, 0}},
      {"negative width", {false, 1500, 1200, -1500, 6000}},
      {"wider than the screen", {false, 0, 0, w + 1000, 6000}},
      {"taller than the screen", {false, 0, 0, 9000, h + 1000}},
      {"left edge far beyond the screen", {false, 1e12, 1200, 9000, 6000}},
      {"right edge far left of the screen", {false, -1e12, 1200, 9000, 6000}},
      {"only 50 pixels on the screen", {false, w - 750, 1200, 9000, 6000}},
  };
  for (const auto& c : cases) {
    const TwipsPlacement got = PlaceMainWindow(c.stored, w, h);
    EXPECT_TRUE(got.maximized) << c.what;
    EXPECT_EQ(got.left, -60) << c.what;
    EXPECT_EQ(got.top, 0) << c.what;
    EXPECT_EQ(got.width, w + 120) << c.what;
    EXPECT_EQ(got.height, h - 350) << c.what;
  }
  // 100 pixels on the screen are enough.
  EXPECT_EQ(PlaceMainWindow({false, w - 1500, 1200, 9000, 6000}, w, h).left, w - 1500);
}

// Whatever the store holds, the main window shows, and no message comes.
TEST_F(StartupTest, AnUnusableStoredPlacementStillShowsTheWindow) {
  const std::pair<const char*, const char*> cases[] = {
      {"MainHeight", "-99999999999999999999999"}, {"MainWidth", "0"}, {"MainLeft", "1e400"},
      {"MainLeft", "999999999999"}, {"MainTop", "not a number"}};
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(std::string(name) + " " + text);
    // TearDown then SetUp gives each case a new window and fresh shared state. The settings folder
    // stays the same, but all four values are written again below.
    TearDown();
    SetUp();
    messages->texts.clear();
    for (const char* value : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
      SaveSetting("BrellQuarnet", "Settings", value, "3000");
    SaveSetting("BrellQuarnet", "Settings", name, text);
    ASSERT_TRUE(StartProgram());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMaximized());
    // The only message expected is the small-screen question, so no text may contain "Error".
    for (const std::string& text : messages->texts)  // the small screen's question only
      EXPECT_EQ(text.find("Error"), std::string::npos) << text;
  }
}

TEST_F(StartupTest, TheMainWindowOpensWhereItWasLeft) {
  SaveSetting("BrellQuarnet", "Settings", "MainLeft", "1500");
  SaveSetting("BrellQuarnet", "Settings", "MainTop", "-200");
  SaveSetting("BrellQuarnet", "Settings", "MainWidth", "6000");
  SaveSetting("BrellQuarnet", "Settings", "MainHeight", "4500");
  ASSERT_TRUE(StartProgram());
  EXPECT_FALSE(window->isMaximized());
  // Twips become pixels at 15 per pixel: 1500, 6000 and 4500 give 100, 400 and 300. The stored top
  // of -200 is brought down to 0.
  EXPECT_EQ(window->geometry(), QRect(100, 0, 400, 300));
}

// With nothing stored, the first-run defaults apply, and those give a maximised window.
TEST_F(StartupTest, FirstRunOpensMaximised) {
  ASSERT_TRUE(StartProgram());
  EXPECT_TRUE(window->isMaximized());
}

// Start-up's own work to the first sky, with the program's wiring and its shipped files,
// the splash's wait set to 0 and no update check (the store names no update server, so the
// wired check returns at once): printed, not asserted.
using WiredStartupTest = WiredProgramTest;

TEST_F(WiredStartupTest, StartUpTimeToTheFirstSky) {
  InstallShippedFiles();
  ASSERT_EQ(GetSetting("BrellQuarnetProject", "Config", "Update server"), "");
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(StartProgram());
  // The clock is read only after these events are processed, so drawing the first sky counts
  // toward the printed time.
  QApplication::processEvents();  // the first sky on the screen
  const qint64 elapsed = clock.elapsed();
  EXPECT_EQ(programState().constellations.constellationDataLoaded, -1);
  // The time panel showing the displayed instant shows that the first sky was drawn. The
  // constellation flag at -1 shows that its data was loaded on the way.
  EXPECT_EQ(window->statusBarNumber(2)->panelText(6),
            "time: " + QString::fromStdString(programState().instant.displayedTime))
      << "the first sky is drawn";
  std::cout << "start-up to the first sky: " << elapsed << " ms\n";
}

}  // namespace
}  // namespace bq::test
