/*
 * Checks that what SaveTheSettings, SaveOrient and SaveSetting store is read back by
 * ReadSavedPreferences into the shared ProgramState and into a FakeDisplayApplier standing for the
 * main window. Each test runs with temporary program and settings folders and a collector of
 * message boxes, and the settings hooks supply the place list and record which sign gets named.
 * The order each test keeps is: write the stores, replace the shared state as a start does, set
 * windows.startingUp, then read. Damaged, cut or missing stored data must keep its defaults, give
 * at most one message and let reading go on.
 */
#include "shell/saved_preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/place_list.h"
#include "common/program_state.h"
#include "platform/orientation_file.h"
#include "platform/preferences_store.h"
#include "platform/settings_store.h"
#include "shell/display_preferences.h"
#include "shell/fake_display_applier.h"
#include "shell/settings_hooks.h"
#include "shell/window_placement.h"
#include "support/collecting_message_boxes.h"
#include "support/temp_program_folder.h"
#include "support/temp_settings_folder.h"

namespace bq {
namespace {

class SavedPreferencesTest : public ::testing::Test {
 protected:
  // Both shared singletons are reset so that no state or hook from an earlier test reaches this
  // one.
  void SetUp() override {
    programState() = ProgramState{};
    settingsHooks() = SettingsHooks{};
  }
  // Hooks are cleared again on the way out because their lambdas may capture locals of the test
  // (such as `named`), which die with it.
  void TearDown() override { settingsHooks() = SettingsHooks{}; }
  // The place list that start-up reads: `records`, in their order.
  static void SupplyPlaceList(const std::vector<PlaceListRecord>& records) {
    // `records` is captured by value because the hook runs later, inside ReadSavedPreferences,
    // after the caller's vector is gone; clearing first keeps a second read from appending the
    // list twice.
    settingsHooks().loadPlaceList = [records] {
      programState().placeList.clear();
      for (const PlaceListRecord& record : records) programState().placeList.append(record);
    };
  }
  // Start-up: a fresh shared state, then the reading of start-up step 15.
  void restart(test::FakeDisplayApplier& window) {
    programState() = ProgramState{};
    // A startingUp of -1 makes the read count as part of start-up; the damaged-value cases set 0
    // and pass 1 for a read outside start-up, the only reads shown here that raise the
    // missing-preferences warning.
    programState().windows.startingUp = -1;
    ReadSavedPreferences(0, window);
  }
  test::TempProgramFolder folder_;
  test::TempSettingsFolder settings_;
  test::ScopedMessageCollector messages_;
};

// Every preference away from its built-in value.
Preferences UnusualPreferences() {
  // Built from a default Preferences, so any field not set here keeps its built-in value.
  Preferences p;
  p.defaultZoom = "  70%";
  p.startUp = 0;
  p.splitScreen = 0;
  p.place1Grids = 0;
  p.orbitLines = 0;
  p.place1Hud = 0;
  p.synodicChazal = 0;
  p.recentFiles = "7";
  p.autoRun = 1;
  p.moladDisplay = 1;
  p.meridian = 34.75;
  p.scrolling = 0;
  p.strictFormat = 0;
  p.oblateness = 1;
  p.calcMethod = 5;
  p.dstFlag = true;
  p.refractionMethod = 0;
  p.mazzolosVisibility = 0;
  p.mazzolosVisibilityInDay = 1;
  p.hebrewMazzolos = 1;
  p.automaticUpdates = 0;
  return p;
}

// Field by field, so a failure names the field; lastCalcMethod is not compared here and is checked
// on its own where it matters.
void ExpectSamePreferences(const Preferences& a, const Preferences& b) {
  EXPECT_EQ(a.defaultZoom, b.defaultZoom);
  EXPECT_EQ(a.startUp, b.startUp);
  EXPECT_EQ(a.splitScreen, b.splitScreen);
  EXPECT_EQ(a.place1Grids, b.place1Grids);
  EXPECT_EQ(a.place2Grids, b.place2Grids);
  EXPECT_EQ(a.orbitLines, b.orbitLines);
  EXPECT_EQ(a.place1Hud, b.place1Hud);
  EXPECT_EQ(a.place2Hud, b.place2Hud);
  EXPECT_EQ(a.synodicChazal, b.synodicChazal);
  EXPECT_EQ(a.recentFiles, b.recentFiles);
  EXPECT_EQ(a.autoRun, b.autoRun);
  EXPECT_EQ(a.moladDisplay, b.moladDisplay);
  EXPECT_EQ(a.meridian, b.meridian);
  EXPECT_EQ(a.scrolling, b.scrolling);
  EXPECT_EQ(a.strictFormat, b.strictFormat);
  EXPECT_EQ(a.oblateness, b.oblateness);
  EXPECT_EQ(a.calcMethod, b.calcMethod);
  EXPECT_EQ(a.dstFlag, b.dstFlag);
  EXPECT_EQ(a.refractionMethod, b.refractionMethod);
  EXPECT_EQ(a.mazzolosVisibility, b.mazzolosVisibility);
  EXPECT_EQ(a.mazzolosVisibilityInDay, b.mazzolosVisibilityInDay);
  EXPECT_EQ(a.hebrewMazzolos, b.hebrewMazzolos);
  EXPECT_EQ(a.automaticUpdates, b.automaticUpdates);
}

TEST_F(SavedPreferencesTest, RoundTripRestoresPreferencesPlacesViewsAndPlacement) {
  ProgramState& m = programState();
  const Preferences prefs = UnusualPreferences();
  // These recorded values are what SaveOrient writes; after reading they come back as the
  // displayed instant, the clock and the search cells.
  m.recorded.recordedDate = "03/21/2024";
  m.recorded.recordedTime = "05:06:07";
  // The years are last: per the expectation below, this gives 2·8760 + 3·24 + 4 + 5/60 + 6/3600 ≈
  // 17596.085 hours as the clock step.
  m.recorded.recordedTimeLapseFields = {0, 3, 4, 5, 6, 2};
  m.recorded.recordedClockInterval = 250;
  m.recorded.recordedPlace1ViewAzimuth = 123;
  m.recorded.recordedPlace2ViewAzimuth = 321;
  m.recorded.recordedPlace1ViewMode = 2;
  m.recorded.recordedPlace2ViewMode = -9;  // Aries (body 7 is the first sign)
  // Each cell gets its own fractional value, so a cell read into the wrong index would fail the
  // comparison at the end.
  for (int n = 0; n < 44; ++n) m.recorded.recordedSearchParams.cells[n] = n + 0.25;
  for (int n : {29, 30, 31, 37, 38, 39, 40, 41, 42, 43}) m.recorded.recordedSearchParams.cells[n] = 0;
  m.recorded.recordedSearchParams.cells[10] = 1;  // molad options of the option buttons
  m.recorded.recordedSearchParams.cells[21] = 2;
  m.recorded.recordedSearchParams.cells[32] = 1;  // and the reference molad's
  // The longitude's many decimals are compared exactly after reading, so any rounding on the way
  // through orient.sav would show; listIndex 2 picks the second list entry.
  m.place1 = {"", -73.98765432109876, 40.75, 10.5, -5.0f, 2};
  m.place2 = {"", 139.6917, 35.6895, 40, 9.5f, 0};
  m.daylightSaving = -1;
  // A full copy kept before the shared state is replaced, so the read-back values can be compared
  // with what was stored.
  const ProgramState saved = m;
  SaveTheSettings(prefs);
  SaveOrient(0);
  // The main window's placement goes into the title settings, apart from the project store
  // SaveTheSettings writes.
  for (const auto& [name, text] : {std::pair{"MainLeft", "150"}, {"MainTop", "300"},
                                   {"MainWidth", "9000"}, {"MainHeight", "6000"}})
    SaveSetting(kTitleSettings, "Settings", name, text);

  std::vector<std::pair<int, bool>> named;
  // Records each sign naming; exactly one is expected, body 7 with the Hebrew name, since
  // hebrewMazzolos is 1 in the stored preferences.
  settingsHooks().nameFollowedSign = [&](int body, bool hebrew) { named.emplace_back(body, hebrew); };
  SupplyPlaceList({{"Aachen", 6.08333, 50.76667, 175, 1}, {"New York", -73.98765, 40.75, 10, -5}});
  test::FakeDisplayApplier window;
  // Not done through restart() because the path date must be set between the reset and the read.
  programState() = ProgramState{};
  programState().dailyPaths[1].pathDate = "03/21/2024";  // as a script may have left them
  programState().windows.startingUp = -1;
  ReadSavedPreferences(0, window);

  EXPECT_TRUE(messages_->texts.empty());
  const ProgramState& r = programState();
  ExpectSamePreferences(r.prefs, prefs);
  EXPECT_EQ(r.prefs.lastCalcMethod, 5);
  EXPECT_EQ(window.updatesCheck, false);
  // The applier sees each effect of the read, such as the interval handed to the clock and the
  // update tick.
  EXPECT_EQ(window.splashRaised, 1);
  EXPECT_EQ(r.instant.displayedDate, "03/21/2024");
  EXPECT_EQ(r.instant.displayedTime, "05:06:07");
  EXPECT_EQ(r.clock.timeLapseFields, saved.recorded.recordedTimeLapseFields);
  EXPECT_EQ(r.clock.clockInterval, 250);
  EXPECT_EQ(window.clockInterval, 250);
  // 2 years, 3 days, 4 hours, 5 minutes, 6 seconds.
  EXPECT_NEAR(r.clock.clockStep, 2 * 8760 + 3 * 24 + 4 + 5 / 60.0 + 6 / 3600.0, 1e-9);
  EXPECT_EQ(r.clock.userClockStep, r.clock.clockStep);
  EXPECT_EQ(r.searchParams.cells, saved.recorded.recordedSearchParams.cells);
  EXPECT_EQ(r.recorded.recordedSearchParams.cells, saved.recorded.recordedSearchParams.cells);
  // The read empties the path date whatever it was, so the daily paths are computed again.
  EXPECT_EQ(r.dailyPaths[1].pathDate, "");  // sampled anew by the next recompute
  for (int i = 0; i < 2; ++i) {
    const PlaceRecord& a = i ? r.place2 : r.place1;
    const PlaceRecord& b = i ? saved.place2 : saved.place1;
    EXPECT_EQ(a.longitude, b.longitude);
    EXPECT_EQ(a.latitude, b.latitude);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.timeZone, b.timeZone);
    EXPECT_EQ(a.listIndex, b.listIndex);
  }
  // The saved place had no name; it takes "New York" from list entry 2, though that entry's
  // longitude matches only to five decimals, while the second place with listIndex 0 shows no
  // name.
  EXPECT_EQ(r.place1.name, "New York");
  EXPECT_EQ(window.shownNames[0], "New York");
  EXPECT_EQ(window.shownNames[1], "");
  // Set from the first place's time zone as read, -5.
  EXPECT_EQ(r.previousPlace1TimeZone, -5.0f);
  // First place on its fixed azimuth, second following Aries with the Hebrew name.
  EXPECT_EQ(r.views[0].viewAzimuth, 123);
  EXPECT_EQ(r.views[0].viewMode, 2);
  EXPECT_EQ(r.views[0].dragAllowed, -1);
  EXPECT_EQ(r.views[0].fixedOnMoon, 0);
  EXPECT_EQ(window.viewItems[0], DisplayApplier::ViewItem::Azimuth);
  EXPECT_TRUE(window.tiltEnabled[0]);
  EXPECT_EQ(r.views[1].viewAzimuth, 321);
  EXPECT_EQ(r.views[1].followsBody, -1);
  EXPECT_EQ(r.views[1].bodyIndex, 7);
  EXPECT_EQ(window.viewItems[1], DisplayApplier::ViewItem::None);
  EXPECT_EQ(named, (std::vector<std::pair<int, bool>>{{7, true}}));

  // A 1920 by 1080 screen at 15 twips a pixel is 28800 by 16200; the stored placement fits inside,
  // so it comes back unchanged and not maximized.
  const TwipsPlacement placement = ReadMainPlacement(1920 * 15, 1080 * 15);
  EXPECT_EQ(placement.left, 150);
  EXPECT_EQ(placement.top, 300);
  EXPECT_EQ(placement.width, 9000);
  EXPECT_EQ(placement.height, 6000);
  EXPECT_FALSE(placement.maximized);

  // With "StartUp" 0 the first display keeps the recorded instant.
  RenewDisplay(window, QDateTime(QDate(2030, 1, 1), QTime(12, 0)));
  EXPECT_EQ(r.instant.displayedDate, "03/21/2024");
  // The zoom entry is chosen from the stored "  70%" text.
  EXPECT_EQ(window.zoomEntry, 9);  // "  70%"
}

// The built-in state of a first start: nothing is stored and nothing gets written.
TEST_F(SavedPreferencesTest, NothingStoredGivesTheBuiltInStateAndWritesNothing) {
  test::FakeDisplayApplier window;
  restart(window);
  const ProgramState& m = programState();
  EXPECT_EQ(m.instant.displayedDate, "12/30/2000");
  EXPECT_EQ(m.instant.displayedTime, "23:00:00");
  EXPECT_EQ(m.recorded.recordedDate, "12/30/2000");
  // With no orientation file both places get the same built-in coordinates.
  for (const PlaceRecord* place : {&m.place1, &m.place2}) {
    EXPECT_EQ(place->longitude, 35.21667);
    EXPECT_EQ(place->latitude, 31.78333);
    EXPECT_EQ(place->height, 762);
    EXPECT_EQ(place->timeZone, 2.0f);
    EXPECT_EQ(place->listIndex, kDefaultPlaceListIndex);
  }
  EXPECT_EQ(m.views[0].viewAzimuth, 270);
  EXPECT_EQ(m.views[1].viewAzimuth, 90);
  for (const PlaceView& view : m.views) {
    EXPECT_EQ(view.viewMode, 0);
    EXPECT_EQ(view.fixedOnMoon, -1);
  }
  EXPECT_EQ(window.clockInterval, 1000);
  EXPECT_EQ(m.clock.clockStep, 1.0);
  Preferences builtIn;
  // The built-in preferences differ only in automaticUpdates, which a first start leaves ticked.
  builtIn.automaticUpdates = 1;  // the update check ticked
  ExpectSamePreferences(m.prefs, builtIn);
  EXPECT_EQ(m.prefs.defaultZoom, " 40%");
  EXPECT_EQ(window.updatesCheck, true);
  EXPECT_EQ(m.searchParams.cells, InitialSearchCriteria().cells);
  EXPECT_TRUE(messages_->texts.empty());
  // Reading alone creates neither the orientation file nor the project store.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "orient.sav"));
  EXPECT_FALSE(std::filesystem::exists(settings_.path() / "BrellQuarnetProject.ini"));

  RenewDisplay(window, QDateTime(QDate(2030, 1, 1), QTime(12, 0)));
  EXPECT_EQ(window.zoomEntry, 6);  // " 40%" selects "  40%"

  // Read again after a script that moved the second place on this date: its paths are
  // sampled anew with the built-in place.
  programState().dailyPaths[1].pathDate = "12/30/2000";
  // A second read outside start-up empties the path date again.
  ReadSavedPreferences(1, window);
  EXPECT_EQ(programState().dailyPaths[1].pathDate, "");
}

// The first "Accept & Record" after a fresh start keeps a usable clock.
TEST_F(SavedPreferencesTest, FirstRecordAfterAFreshStartKeepsAOneHourStepEverySecond) {
  test::FakeDisplayApplier window;
  restart(window);
  // SaveOrient straight after a fresh start stores the built-in clock, so the next read gets a
  // 1000 ms interval and a one-hour step rather than values that stop the clock.
  SaveOrient(0);
  restart(window);
  EXPECT_EQ(programState().clock.clockInterval, 1000);
  EXPECT_EQ(programState().clock.clockStep, 1.0);
  EXPECT_EQ(programState().searchParams.cells, InitialSearchCriteria().cells);
  EXPECT_TRUE(messages_->texts.empty());
}

TEST_F(SavedPreferencesTest, OrientationFileCutAfterLineFourIsReportedOnceAndReadingGoesOn) {
  folder_.write("orient.sav",
                "Brellquarnet program orientation file. Do not erase!\r\n\"03/21/2024\"\r\n"
                "\"05:06:07\",0\r\n0,0,30,0,0,500\r\n");
  SaveTheSettings(UnusualPreferences());
  test::FakeDisplayApplier window;
  restart(window);
  ASSERT_EQ(messages_->texts.size(), 1u);
  EXPECT_EQ(messages_->texts[0],
            "Error 62 (Input past end of file at line 5 of orient.sav) in procedure SaveOrient "
            "of Module Module1");
  const ProgramState& m = programState();
  EXPECT_EQ(m.instant.displayedDate, "03/21/2024");
  EXPECT_EQ(m.clock.clockInterval, 500);
  EXPECT_NEAR(m.clock.clockStep, 0.5, 1e-12);
  // Values stored after the cut point keep their built-in state while those before it are kept.
  EXPECT_EQ(m.views[0].viewAzimuth, 270);
  EXPECT_EQ(m.views[0].viewMode, 0);
  EXPECT_EQ(window.viewItems[0], DisplayApplier::ViewItem::Moon);
  EXPECT_EQ(m.searchParams.cells, InitialSearchCriteria().cells);
  // The orientation error does not stop the reading of the project store.
  EXPECT_EQ(m.prefs.calcMethod, 5);  // the store was still read
}

// A list position beyond the list, where no entry stands at the place's coordinates, is
// reported and dropped; where one does, as after a line before the place was removed, the
// place takes that entry quietly.
TEST_F(SavedPreferencesTest, AListPositionBeyondThePlaceListIsReportedAndDropped) {
  // Both places have listIndex 3, past a two-entry list; only place 1's coordinates match an entry
  // (Accra, entry 2), so it takes that entry, while place 2 drops to 0 with no name, and just one
  // message is shown for both.
  programState().place1 = {"", -0.1969, 5.556, 61, 0, 3};   // Accra, one line since removed
  programState().place2 = {"", 35.21667, 31.78333, 762, 2, 3};
  SaveOrient(0);
  SupplyPlaceList({{"Aachen", 6.08333, 50.76667, 175, 1}, {"Accra", -0.1969, 5.556, 61, 0}});
  test::FakeDisplayApplier window;
  restart(window);
  ASSERT_EQ(messages_->texts.size(), 1u);
  EXPECT_EQ(messages_->texts[0],
            "Error 9 (Subscript out of range) in procedure ReadSavedPreferences of Form "
            "BrellQuarnetfm");
  EXPECT_EQ(window.shownNames[0], "Accra");
  EXPECT_EQ(programState().place1.listIndex, 2);
  EXPECT_EQ(window.shownNames[1], "");
  EXPECT_EQ(programState().place2.listIndex, 0);
}

// Without a usable place list (no file, or no good line) the places keep their coordinates
// and no further message comes: the default place stays usable.
TEST_F(SavedPreferencesTest, AnEmptyPlaceListLeavesTheDefaultPlaceWithoutAMessage) {
  // An empty list leaves listIndex 0 and the coordinates untouched.
  SupplyPlaceList({});
  test::FakeDisplayApplier window;
  restart(window);  // no orientation file: both places at the default place
  EXPECT_TRUE(messages_->texts.empty());
  for (int p = 0; p < 2; ++p) {
    const PlaceRecord& place = programState().place(p);
    EXPECT_EQ(place.listIndex, 0);
    EXPECT_EQ(place.longitude, 35.21667);
    EXPECT_EQ(place.latitude, 31.78333);
    EXPECT_EQ(place.timeZone, 2.0f);
  }
}

// One damaged value of section "Options" in a store that otherwise holds UnusualPreferences().
struct DamagedValue {
  const char* name;
  const char* text;
  // Chooses a start-up read (startingUp -1, argument 0) or a later one (0 and 1).
  bool startingUp;
  const char* message;  // "" when none
  std::function<void(const Preferences&)> check;
  // Shows whether the read rewrote the value or left the damaged text in place.
  const char* storedAfter;  // the value's text in the store afterwards
};

TEST_F(SavedPreferencesTest, DamagedStoreValuesKeepTheirDefaultsAndReadingGoesOn) {
  const std::string warning =
      "Warning...missing program preferences detected!\n\n"
      "(This may be indicative of running an older format scipt)";
  // Outside start-up a missing or unreadable value brings the warning and is rewritten with its
  // default; at start-up it is left as it stands; a readable value out of range is reported once
  // with its name and text and also left in the store.
  const std::vector<DamagedValue> cases{
      {"Split", "abc", true, "", [](const Preferences& p) { EXPECT_EQ(p.splitScreen, 1); }, "abc"},
      {"Split", "", true, "", [](const Preferences& p) { EXPECT_EQ(p.splitScreen, 1); }, ""},
      {"Split", "abc", false, warning.c_str(),
       [](const Preferences& p) { EXPECT_EQ(p.splitScreen, 1); }, "1"},
      {"Split", "7", true,
       "Error 380 (Invalid property value: \"Split\" = \"7\") in procedure ReadSavedPreferences "
       "of Form BrellQuarnetfm",
       [](const Preferences& p) { EXPECT_EQ(p.splitScreen, 1); }, "7"},
      {"HUD1", "40000", true,
       "Error 6 (Overflow: \"HUD1\" = \"40000\") in procedure ReadSavedPreferences of Form "
       "BrellQuarnetfm",
       [](const Preferences& p) { EXPECT_EQ(p.place1Hud, 1); }, "40000"},
      {"Zoom", "250%", true,
       "Error 380 (Invalid property value: \"Zoom\" = \"250%\") in procedure "
       "ReadSavedPreferences of Form BrellQuarnetfm",
       [](const Preferences& p) { EXPECT_EQ(p.defaultZoom, " 40%"); }, "250%"},
      {"Zoom", "big", true, "", [](const Preferences& p) { EXPECT_EQ(p.defaultZoom, " 40%"); },
       "big"},
      {"Zoom", "40%", true, "", [](const Preferences& p) { EXPECT_EQ(p.defaultZoom, "40%"); },
       "40%"},
      {"Calculation_Method", "3", true, "",
       [](const Preferences& p) {
         // The unaccepted method 3 becomes 4 in both fields and in the store; 2 read outside
         // start-up also becomes 4, while 0 is kept.
         EXPECT_EQ(p.calcMethod, 4);
         EXPECT_EQ(p.lastCalcMethod, 4);
       },
       "4"},
      {"Calculation_Method", "2", false, "", [](const Preferences& p) { EXPECT_EQ(p.calcMethod, 4); },
       "4"},
      {"Calculation_Method", "0", true, "", [](const Preferences& p) { EXPECT_EQ(p.calcMethod, 0); },
       "0"},
      {"Meridian", "east", true, "",
       [](const Preferences& p) { EXPECT_EQ(p.meridian, 35.21667); }, "east"},
      {"Meridian", "200", true,
       "Error 380 (Invalid property value: \"Meridian\" = \"200\") in procedure "
       "ReadSavedPreferences of Form BrellQuarnetfm",
       [](const Preferences& p) { EXPECT_EQ(p.meridian, 35.21667); }, "200"},
      {"RecentFiles", "4.5", true, "", [](const Preferences& p) { EXPECT_EQ(p.recentFiles, "4"); },
       "4.5"},
      {"RecentFiles", "5.5", true, "", [](const Preferences& p) { EXPECT_EQ(p.recentFiles, "6"); },
       "5.5"},
      {"DST flag", "True", true, "", [](const Preferences& p) { EXPECT_TRUE(p.dstFlag); }, "True"},
      {"DST flag", "-1", true, "", [](const Preferences& p) { EXPECT_TRUE(p.dstFlag); }, "-1"},
      {"DST flag", "False", true, "", [](const Preferences& p) { EXPECT_FALSE(p.dstFlag); },
       "False"},
      {"DST flag", "0", true, "", [](const Preferences& p) { EXPECT_FALSE(p.dstFlag); }, "0"},
      {"DST flag", "", false, warning.c_str(), [](const Preferences& p) { EXPECT_FALSE(p.dstFlag); },
       "False"},
      {"Hebrew Mazzolos", "x", false, warning.c_str(),
       [](const Preferences& p) {
         // The damaged value is rewritten as 0 in the store, and the reads before it keep the
         // stored 0, 0 and 1.
         EXPECT_EQ(p.hebrewMazzolos, 0);
         // Values read before the gap are not overwritten by the write that follows it.
         EXPECT_EQ(p.refractionMethod, 0);
         EXPECT_EQ(p.mazzolosVisibility, 0);
         EXPECT_EQ(p.mazzolosVisibilityInDay, 1);
       },
       "0"},
      {"Automatic Updates", "2", true, "",
       [](const Preferences& p) { EXPECT_EQ(p.automaticUpdates, 1); }, "2"},
      {"Automatic Updates", "   ", true, "",
       [](const Preferences& p) { EXPECT_EQ(p.automaticUpdates, 1); }, "1"},
      {"Automatic Updates", "0", true, "",
       [](const Preferences& p) { EXPECT_EQ(p.automaticUpdates, 0); }, "0"},
      {"automatic updates", "1", true, "",
       [](const Preferences& p) { EXPECT_EQ(p.automaticUpdates, 1); }, "1"},
  };
  for (const DamagedValue& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " = \"" + c.text + "\"");
    // Each case starts from a store holding exactly UnusualPreferences() plus its one damaged
    // value.
    std::filesystem::remove(settings_.path() / "BrellQuarnetProject.ini");
    SaveTheSettings(UnusualPreferences());
    {
      // Scoped so the store is written and released before ReadSavedPreferences opens it again;
      // sync must succeed or the case means nothing.
      SettingsStore store(kProjectSettings);
      store.setValue("Options", c.name, c.text);
      ASSERT_TRUE(store.sync());
    }
    programState() = ProgramState{};
    // A blank or unusable stored value must leave this tick at 1.
    programState().prefs.automaticUpdates = 1;  // the update item's tick before reading
    programState().windows.startingUp = c.startingUp ? -1 : 0;
    messages_->texts.clear();
    test::FakeDisplayApplier window;
    ReadSavedPreferences(c.startingUp ? 0 : 1, window);
    // An empty message text means no message may appear.
    if (*c.message) {
      ASSERT_EQ(messages_->texts.size(), 1u);
      EXPECT_EQ(messages_->texts[0], c.message);
    } else {
      EXPECT_TRUE(messages_->texts.empty());
    }
    c.check(programState().prefs);
    // Oblateness is stored as 1 only in UnusualPreferences(), so 1 here shows reading went past
    // the damaged value.
    EXPECT_EQ(programState().prefs.oblateness, 1);  // the other values were read
    EXPECT_EQ(SettingsStore(kProjectSettings).value("Options", c.name), c.storedAfter);
  }
}

TEST_F(SavedPreferencesTest, AStoreThatCannotBeWrittenIsReported) {
  // A plain file is copied to `blocker`, and the settings folder is set beneath it, so the store's
  // folder can never be made.
  const auto blocker = settings_.path() / "not_a_folder";
  folder_.write("blocker", "x");
  std::filesystem::copy_file(folder_.path() / "blocker", blocker);
  SetSettingsFolder(blocker / "inside");
  SaveTheSettings(Preferences{});
  // The failed write brings exactly one message, from SaveTheSettings.
  ASSERT_EQ(messages_->texts.size(), 1u);
  EXPECT_EQ(messages_->texts[0],
            "Error 75 (Path/File access error) in procedure SaveTheSettings of Form "
            "BrellQuarnetfm");
}

TEST_F(SavedPreferencesTest, TheMisspeltValueNameIsKeptAsItIs) {
  SaveTheSettings(UnusualPreferences());
  const std::string file = settings_.file(kProjectSettings);
  // Spaces in value names are stored as %20, and the names keep the exact spelling and case shown,
  // so stores written earlier are read back under the same names.
  EXPECT_NE(file.find("Mazzolos%20Visbility%20in%20Day=1"), std::string::npos) << file;
  EXPECT_NE(file.find("Automatic%20updates=0"), std::string::npos);
  EXPECT_NE(file.find("DST%20flag=True"), std::string::npos);
  EXPECT_NE(file.find("MAX_FILES=7"), std::string::npos);
}

}  // namespace
}  // namespace bq
