/*
 * Tests the preferences dialog controller against the shared program state and a settings store
 * kept in a temporary folder. Each fixture test resets the global state, writes a first-run store
 * with startUp and reads it into memory. It then opens a controller with load, changes its
 * controls and closes it with queryUnload. The tests check what the controller shows, what reaches
 * memory and the store file, and which display hooks it calls; the hook recorder and message
 * collector take the place of windows and message boxes. Loading reads memory only, and closing is
 * the step that stores and applies.
 */
#include "dialogs/preferences_controller.h"

#include <gtest/gtest.h>

#include <string>

#include "common/program_state.h"
#include "common/text_numbers.h"
#include "display_dialog_hook_recorder.h"
#include "platform/preferences_store.h"
#include "platform/settings_store.h"
#include "shell/display_preferences.h"
#include "shell/fake_display_applier.h"
#include "shell/settings_hooks.h"
#include "support/collecting_message_boxes.h"
#include "support/temp_settings_folder.h"

namespace bq {
namespace {

// Reads a key back from the project settings file as text, from the Options section unless another
// is named, so a test sees what queryUnload actually wrote.
std::string Stored(const std::string& name, const std::string& section = "Options") {
  return SettingsStore(kProjectSettings).value(section, name);
}

class PreferencesDialogTest : public ::testing::Test {
 protected:
  // Replaces the global program state and settings hooks with defaults so no value or hook left by
  // an earlier test leaks into this one.
  void SetUp() override {
    programState() = ProgramState{};
    settingsHooks() = SettingsHooks{};
  }
  // Clears the hooks again after each test, since some tests install hooks that capture their own
  // locals by reference, such as the display block counter.
  void TearDown() override { settingsHooks() = SettingsHooks{}; }
  // The store as a first start leaves it (ProgramStartTest checks that start-up), read into
  // the preferences: the built-in values with the zoom "  20%", no update check.
  void startUp() {
    Preferences firstRun;
    firstRun.defaultZoom = "  20%";
    firstRun.automaticUpdates = 0;
    // Writing the settings first and reading them back leaves memory and the store file in
    // agreement, which the tests that compare the file before and after rely on.
    SaveTheSettings(firstRun);
    ReadOptionValues(programState().prefs);
  }
  // Temporary folder the settings store reads and writes during the test; its file contents allow
  // the before-and-after comparisons.
  test::TempSettingsFolder settings_;
  // Records the calls the controller makes through the display dialog hooks, such as applying
  // preferences, setting the mazzolos menu and sending moladim labels.
  test::DisplayDialogHookRecorder hooks_;
  // Collects message box texts instead of showing them, so a test can check that none appeared.
  test::ScopedMessageCollector messages_;
};

// Each entry is padded with leading blanks to five characters so the percent signs line up; the
// list runs from 4% at index 0 to 200% at index 22, with 100% at index 12.
TEST(PreferenceZoomEntriesTest, TwentyThreeRightAlignedPercentages) {
  const std::vector<std::string> entries = PreferenceZoomEntries();
  ASSERT_EQ(entries.size(), 23u);
  EXPECT_EQ(entries[0], "   4%");
  EXPECT_EQ(entries[2], "   8%");
  EXPECT_EQ(entries[3], "  10%");
  EXPECT_EQ(entries[4], "  20%");
  EXPECT_EQ(entries[12], " 100%");
  EXPECT_EQ(entries[22], " 200%");
}

TEST_F(PreferencesDialogTest, FirstOpeningShowsTheFirstRunValues) {
  startUp();
  PreferencesController c;
  c.load();
  // The first-run zoom "  20%" matches entry 4 exactly, blanks included.
  EXPECT_EQ(c.zoomIndex(), 4);
  EXPECT_EQ(c.zoomEntries()[4], "  20%");
  for (PrefCheck ticked : {PrefCheck::StartUp, PrefCheck::Split, PrefCheck::Grids1,
                           PrefCheck::Grids2, PrefCheck::Orbits, PrefCheck::Hud1, PrefCheck::Hud2,
                           PrefCheck::Scroll, PrefCheck::Strict, PrefCheck::Mazzolos})
    EXPECT_EQ(c.check(ticked), 1) << static_cast<int>(ticked);
  for (PrefCheck clear : {PrefCheck::AutoRun, PrefCheck::MoladDisplay, PrefCheck::Oblateness,
                          PrefCheck::MazzolosInDay, PrefCheck::HebrewNames})
    EXPECT_EQ(c.check(clear), 0) << static_cast<int>(clear);
  EXPECT_TRUE(c.checkEnabled(PrefCheck::MazzolosInDay));
  EXPECT_TRUE(c.checkEnabled(PrefCheck::HebrewNames));
  EXPECT_TRUE(c.hillel());
  EXPECT_EQ(c.calcOption(), CalcOption::MatLab);
  EXPECT_EQ(c.recentFilesText(), "4");
  EXPECT_EQ(c.meridianText(), "35.21667");
  const Preferences& p = programState().prefs;
  EXPECT_EQ(p.calcMethod, 4);
  EXPECT_EQ(p.fixedSynodicPeriod, -1);
  // Memory keeps -1 for a figure that is shown, while its box reads 1; fixedSynodicPeriod at -1
  // goes with hillel() being true.
  EXPECT_EQ(p.showMazzolos, -1);
  EXPECT_EQ(p.refractionMethod, 1);
  EXPECT_FALSE(p.dstFlag);
  // Loading also sets the mazzolos menu to match the shown figures.
  EXPECT_EQ(hooks_.mazzolosMenu, true);
}

TEST_F(PreferencesDialogTest, LoadingShowsTheValuesInMemoryAndReadsNoStore) {
  startUp();
  Preferences& p = programState().prefs;
  p.splitScreen = 0;  // menus changed these since the last write
  p.place1Grids = 0;
  p.orbitLines = 0;
  // Snapshot of the store file: loading must take the changed values from memory without rewriting
  // the store.
  const std::string before = settings_.file(kProjectSettings);
  PreferencesController c;
  c.load();
  EXPECT_EQ(c.check(PrefCheck::Split), 0);
  EXPECT_EQ(c.check(PrefCheck::Grids1), 0);
  EXPECT_EQ(c.check(PrefCheck::Orbits), 0);
  EXPECT_EQ(p.splitScreen, 0);
  EXPECT_EQ(settings_.file(kProjectSettings), before);
  EXPECT_TRUE(messages_->texts.empty());
}

TEST_F(PreferencesDialogTest, AMethodNoLongerOfferedBecomesFour) {
  // Methods 2 and 3 are read from the store as 4, and reading rewrites the store, so memory and
  // file both hold 4 before the controller opens.
  for (const char* method : {"2", "3"}) {
    SCOPED_TRACE(method);
    programState() = ProgramState{};
    startUp();
    SettingsStore(kProjectSettings).setValue("Options", "Calculation_Method", method);
    ReadOptionValues(programState().prefs);
    EXPECT_EQ(programState().prefs.calcMethod, 4);
    EXPECT_EQ(Stored("Calculation_Method"), "4");
    PreferencesController c;
    c.load();
    EXPECT_EQ(c.calcOption(), CalcOption::MatLab);
  }
  // A method that reached memory by another road is replaced on loading, there and in the store.
  SettingsStore(kProjectSettings).setValue("Options", "Calculation_Method", "5");
  // Memory holds 3 while the store holds 5, so finding "4" in the store afterwards shows that load
  // wrote it rather than read it.
  programState().prefs.calcMethod = 3;
  PreferencesController c;
  c.load();
  EXPECT_EQ(programState().prefs.calcMethod, 4);
  EXPECT_EQ(Stored("Calculation_Method"), "4");
  EXPECT_EQ(c.calcOption(), CalcOption::MatLab);
}

TEST_F(PreferencesDialogTest, RecentFileTextsGiveTheirRoundedLeadingNumber) {
  // By these cases the leading number is taken and rounded with halves going to the even count,
  // 4.5 to 4 and 5.5 to 6, and trailing text is ignored. The count 20 is accepted, while 0 and 21
  // are refused.
  const struct {
    const char* text;
    const char* count;  // the count taken and stored
  } cases[] = {{"4.5", "4"}, {"5.5", "6"}, {" 12 files", "12"}, {"20", "20"},
               // counts that reading the store would refuse keep the count in force
               {"abc", "7"}, {"0", "7"}, {"21", "7"}, {"99999", "7"}};
  startUp();
  for (const auto& k : cases) {
    // Each round starts from the count 7, so a refused text shows up as 7 kept in memory and under
    // both store keys.
    programState().prefs.recentFiles = "7";
    PreferencesController c;
    c.load();
    c.setRecentFilesText(k.text);
    c.queryUnload();
    EXPECT_EQ(programState().prefs.recentFiles, k.count) << k.text;
    EXPECT_EQ(Stored("RecentFiles"), k.count) << k.text;
    // The count is written twice, under RecentFiles in Options and under MAX_FILES in Config.
    EXPECT_EQ(Stored("MAX_FILES", "Config"), k.count) << k.text;
  }
}

TEST_F(PreferencesDialogTest, MeridianTextsGiveTheirLeadingNumber) {
  // Text after the leading number is dropped, so -71.5W gives -71.5, and a text with no number
  // gives 0. A value out of range such as 200, or one that overflows a double such as 1e400, keeps
  // the meridian in force.
  const struct {
    const char* text;
    double meridian;
  } cases[] = {{"34.75", 34.75}, {"-71.5W", -71.5}, {"east", 0}, {"200", 35.21667},
               {"1e400", 35.21667}, {"-1e400 W", 35.21667}};  // too large: never 0
  startUp();
  for (const auto& k : cases) {
    programState().prefs.meridian = 35.21667;
    PreferencesController c;
    c.load();
    c.setMeridianText(k.text);
    c.queryUnload();
    EXPECT_EQ(programState().prefs.meridian, k.meridian) << k.text;
    // The store holds text, so it is parsed back strictly before comparing with the double.
    EXPECT_EQ(ParseStrictNumber(Stored("Meridian")), k.meridian) << k.text;
  }
}

TEST_F(PreferencesDialogTest, ClosingStoresAndAppliesTheControls) {
  startUp();
  test::FakeDisplayApplier window;
  // Routes the apply hook to the real ApplyPreferences with a fake window, so the zoom entry,
  // recompute count and other display effects can be counted.
  displayDialogHooks().applyPreferences = [&] { ApplyPreferences(window); };
  // A toolbar button held down before closing; closing is expected to release it and apply the
  // toolbar once.
  programState().toolbarStates[1] = 1;
  PreferencesController c;
  c.load();
  c.selectZoom(12);
  c.setCheck(PrefCheck::Split, 0);
  c.setCheck(PrefCheck::Scroll, 0);
  // Choosing the non-Hillel period sets both synodicChazal and fixedSynodicPeriod to 0; the latter
  // was -1 after first run.
  c.selectSynodic(false);
  c.queryUnload();
  const Preferences& p = programState().prefs;
  EXPECT_EQ(p.defaultZoom, " 100%");
  EXPECT_EQ(p.splitScreen, 0);
  EXPECT_EQ(p.scrolling, 0);
  EXPECT_EQ(p.synodicChazal, 0);
  EXPECT_EQ(p.fixedSynodicPeriod, 0);
  EXPECT_EQ(Stored("Zoom"), " 100%");
  EXPECT_EQ(Stored("Split"), "0");
  EXPECT_EQ(Stored("SynodicChazal"), "0");
  // Entry 12 of the zoom list is " 100%", so the window gets that index and the stored text agrees
  // with it.
  EXPECT_EQ(window.zoomEntry, 12);
  EXPECT_EQ(window.recomputes, 1);
  EXPECT_EQ(hooks_.scrollYesCleared, 1);
  EXPECT_EQ(hooks_.scrollYes, false);
  EXPECT_EQ(programState().toolbarStates[1], 0);
  EXPECT_EQ(hooks_.toolbarApplied, 1);
  EXPECT_EQ(hooks_.reloads, 0) << "no orientation window open";
}

TEST_F(PreferencesDialogTest, ANewMethodRefreshesTheDisplayOnce) {
  startUp();
  test::FakeDisplayApplier window;
  displayDialogHooks().applyPreferences = [&] { ApplyPreferences(window); };
  {
    PreferencesController c;
    c.load();
    // Choosing a method writes calcMethod at once, 0 for AA, but the display refresh waits until
    // closing.
    c.selectCalcOption(CalcOption::AA);
    EXPECT_EQ(programState().prefs.calcMethod, 0) << "at once";
    c.queryUnload();
  }
  EXPECT_EQ(window.refreshes, 1);
  // A second opening and closing with the method unchanged must not refresh the display again.
  PreferencesController again;
  again.load();
  again.queryUnload();
  EXPECT_EQ(window.refreshes, 1);
  EXPECT_EQ(Stored("Calculation_Method"), "0");
}

TEST_F(PreferencesDialogTest, ClosingWhileRecordingWritesNothingToTheStore) {
  startUp();
  int displayBlocks = 0;
  // Counts each display block sent to the script being recorded.
  settingsHooks().recordDisplay = [&] { ++displayBlocks; };
  test::FakeDisplayApplier window;
  displayDialogHooks().applyPreferences = [&] { ApplyPreferences(window); };
  // While a script is recorded, closing changes memory and records one display block but leaves
  // the store file byte for byte as it was.
  programState().script.recordingScript = -1;
  const std::string before = settings_.file(kProjectSettings);
  PreferencesController c;
  c.load();
  c.setCheck(PrefCheck::Oblateness, 1);
  c.queryUnload();
  EXPECT_EQ(programState().prefs.oblateness, 1);
  EXPECT_EQ(displayBlocks, 1);
  EXPECT_EQ(settings_.file(kProjectSettings), before);
}

TEST_F(PreferencesDialogTest, HiddenFiguresKeepTheTicksOfTheirDependentBoxes) {
  startUp();
  Preferences& p = programState().prefs;
  p.mazzolosVisibilityInDay = 1;
  p.hebrewMazzolos = 1;
  PreferencesController c;
  c.load();
  // Unticking the figures disables their two dependent boxes but leaves their ticks, and hides the
  // figures in memory at once.
  c.setCheck(PrefCheck::Mazzolos, 0);
  EXPECT_FALSE(c.checkEnabled(PrefCheck::MazzolosInDay));
  EXPECT_FALSE(c.checkEnabled(PrefCheck::HebrewNames));
  EXPECT_EQ(c.check(PrefCheck::MazzolosInDay), 1);
  EXPECT_EQ(c.check(PrefCheck::HebrewNames), 1);
  EXPECT_EQ(p.showMazzolos, 0) << "at once";
  EXPECT_EQ(hooks_.mazzolosMenu, false);
  c.queryUnload();
  EXPECT_EQ(Stored("Mazzolos Visibility"), "0");
  EXPECT_EQ(Stored("Mazzolos Visbility in Day"), "1");
  EXPECT_EQ(Stored("Hebrew Mazzolos"), "1");
  EXPECT_EQ(p.useHebrewNames, -1);

  // Opening and closing the window with the figures hidden changes none of the three.
  PreferencesController again;
  // The dependent boxes still show their ticks from memory while disabled, so closing leaves all
  // three values as they were.
  again.load();
  EXPECT_EQ(again.check(PrefCheck::HebrewNames), 1);
  EXPECT_FALSE(again.checkEnabled(PrefCheck::HebrewNames));
  again.queryUnload();
  EXPECT_EQ(p.mazzolosVisibility, 0);
  EXPECT_EQ(p.mazzolosVisibilityInDay, 1);
  EXPECT_EQ(p.hebrewMazzolos, 1);
}

TEST_F(PreferencesDialogTest, ClosingRenewsTheMoladimOfAnOpenTimeAndDateWindow) {
  startUp();
  // With the time and date window marked open, closing sends that window one new moladim label
  // matching the synodic choice.
  programState().windows.timeDateWindowOpen = -1;
  PreferencesController c;
  c.load();
  c.selectSynodic(false);
  c.queryUnload();
  ASSERT_EQ(hooks_.moladimLabels.size(), 1u);
  EXPECT_EQ(hooks_.moladimLabels[0],
            "Jewish Calendar moladim fixed for changing synodic period and not using fixed "
            "synodic period of Hillel II");
  // The label for the Hillel fixed period is checked directly, since only the other choice was
  // made.
  EXPECT_EQ(MoladimLabel(true),
            "Jewish Calendar moladim using fixed synodic period of Hillel II (the Jewish Calendar)");
}

TEST_F(PreferencesDialogTest, AZoomSpelledOtherwiseSelectsItsEntry) {
  startUp();
  programState().prefs.defaultZoom = " 40%";  // the built-in spelling, one blank
  PreferencesController c;
  c.load();
  // Blanks are ignored when matching, so " 40%" selects entry 6, and closing stores that entry's
  // own spelling with two blanks.
  EXPECT_EQ(c.zoomIndex(), 6);
  c.queryUnload();
  EXPECT_EQ(programState().prefs.defaultZoom, "  40%");
}

TEST_F(PreferencesDialogTest, ClosingDuringStartUpOrShutDownAppliesNothing) {
  startUp();
  const std::string before = settings_.file(kProjectSettings);
  // Round 0 marks start-up and round 1 shut-down. In each round closing leaves the split screen
  // ticked in memory, writes no store and calls neither the apply hook nor the toolbar hook.
  for (int which = 0; which < 2; ++which) {
    programState().windows.startingUp = which == 0 ? -1 : 0;
    programState().windows.appClosing = which == 1 ? -1 : 0;
    PreferencesController c;
    c.load();
    c.setCheck(PrefCheck::Split, 0);
    c.queryUnload();
    EXPECT_EQ(programState().prefs.splitScreen, 1);
  }
  EXPECT_EQ(settings_.file(kProjectSettings), before);
  EXPECT_EQ(hooks_.applied, 0);
  EXPECT_EQ(hooks_.toolbarApplied, 0);
}

}  // namespace
}  // namespace bq
