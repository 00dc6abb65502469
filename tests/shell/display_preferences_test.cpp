/*
 * Tests the display-preferences code against a FakeDisplayApplier that records clicks, ticks, zoom
 * entry, refreshes, recomputes and per-place view items and tilt buttons. ZoomListEntry maps zoom
 * texts to entries of the 23-entry zoom list. RenewDisplay clicks only toggles whose tick differs
 * from the preferences and derives flags from them; ApplyPreferences also refreshes on a new
 * calculation method and reports zooms outside the list. RenewOrient turns each place's view code
 * into flags, menu items and tilt buttons. The global programState and settingsHooks are shared by
 * all tests, so the fixture resets them, and messages go to a collector instead of a box.
 */
#include "shell/display_preferences.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "platform/preferences_store.h"
#include "shell/fake_display_applier.h"
#include "shell/settings_hooks.h"
#include "support/collecting_message_boxes.h"

namespace bq {
namespace {

using Toggle = DisplayApplier::Toggle;
using ViewItem = DisplayApplier::ViewItem;

class DisplayPreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programState() = ProgramState{};
    // Hooks installed by a test capture its locals, so they are cleared again in TearDown before
    // those locals go out of scope.
    settingsHooks() = SettingsHooks{};
  }
  void TearDown() override { settingsHooks() = SettingsHooks{}; }
  test::FakeDisplayApplier window_;
  test::ScopedMessageCollector messages_;
};

TEST(ZoomListEntryTest, EveryEntryOfTheZoomListSelectsItself) {
  std::vector<std::string> list;
  // The list is three entries of "   4%" style for 4, 6 and 8, then "%4d%%" for 10 to 200 in tens,
  // giving 3 + 20 = 23 entries with " 200%" last.
  for (int percent : {4, 6, 8}) list.push_back("   " + std::to_string(percent) + "%");
  for (int percent = 10; percent <= 200; percent += 10) {
    char text[8];
    std::snprintf(text, sizeof text, "%4d%%", percent);
    list.push_back(text);
  }
  ASSERT_EQ(list.size(), 23u);
  EXPECT_EQ(list[22], " 200%");
  for (int entry = 0; entry < 23; ++entry) EXPECT_EQ(ZoomListEntry(list[entry]), entry) << list[entry];
}

TEST(ZoomListEntryTest, OtherZoomTexts) {
  const struct {
    const char* text;
    std::optional<int> entry;
  } cases[] = {{" 40%", 6}, {"  40%", 6}, {"40%", 6}, {"4 0 %", 6}, {"5%", 0},  {"3%", 0},
               {"205%", 22}, {"2%", std::nullopt}, {"210%", std::nullopt},  {"0%", std::nullopt},
               {"%", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ZoomListEntry(c.text), c.entry) << '"' << c.text << '"';
}

TEST_F(DisplayPreferencesTest, OnlyTogglesThatDifferAreClicked) {
  Preferences& p = programState().prefs;
  p.splitScreen = 1;
  p.place1Grids = 0;
  p.place2Grids = 1;
  p.orbitLines = 1;
  p.place1Hud = 0;
  p.place2Hud = 1;
  // Preferences against ticks: split 1 vs off, grids2 1 vs off, hud1 0 vs on and hud2 1 vs off
  // differ and are clicked. Grids1 0 vs off and orbits 1 vs on match and are not.
  window_.ticks[Toggle::Orbits] = true;
  window_.ticks[Toggle::Hud1] = true;
  RenewDisplay(window_);
  EXPECT_EQ(window_.clicks, (std::vector<Toggle>{Toggle::SplitScreen, Toggle::Grids2, Toggle::Hud1,
                                                 Toggle::Hud2}));
  window_.clicks.clear();
  // The second renewal expects no clicks, relying on the fake's clicks having turned the ticks to
  // match.
  RenewDisplay(window_);
  EXPECT_TRUE(window_.clicks.empty());
  EXPECT_EQ(window_.recomputes, 0);
  EXPECT_TRUE(messages_->texts.empty());
}

TEST_F(DisplayPreferencesTest, DerivedFlagsFollowTheirPreferences) {
  Preferences& p = programState().prefs;
  for (std::int16_t on : {0, 1}) {
    p.synodicChazal = on;
    p.mazzolosVisibility = on;
    p.mazzolosVisibilityInDay = on;
    p.hebrewMazzolos = on;
    RenewDisplay(window_);
    // A preference of 1 becomes the flag -1 and 0 stays 0.
    const Flag expected = on ? -1 : 0;
    EXPECT_EQ(p.fixedSynodicPeriod, expected);
    EXPECT_EQ(p.showMazzolos, expected);
    EXPECT_EQ(p.showMazzolosInDay, expected);
    EXPECT_EQ(p.useHebrewNames, expected);
  }
}

TEST_F(DisplayPreferencesTest, ANewCalculationMethodRefreshesOnce) {
  programState().prefs.calcMethod = 0;
  ApplyPreferences(window_);
  ApplyPreferences(window_);
  // Only the first call, which sees a method different from lastCalcMethod, refreshes. Each call
  // recomputes, hence 2.
  EXPECT_EQ(window_.refreshes, 1);
  EXPECT_EQ(programState().prefs.lastCalcMethod, 0);
  EXPECT_EQ(window_.recomputes, 2);
}

TEST_F(DisplayPreferencesTest, ApplyingLeavesTheSplitAloneWhileTheOrreryIsOpen) {
  programState().prefs.splitScreen = 1;
  // An orrery window open (-1) makes ApplyPreferences leave the split-screen toggle unticked.
  programState().windows.orreryWindowOpen = -1;
  ApplyPreferences(window_);
  EXPECT_FALSE(window_.isTicked(Toggle::SplitScreen));
  programState().windows.orreryWindowOpen = 0;
  ApplyPreferences(window_);
  EXPECT_TRUE(window_.isTicked(Toggle::SplitScreen));
}

TEST_F(DisplayPreferencesTest, RecordingAppendsTheDisplayBlock) {
  int recorded = 0;
  settingsHooks().recordDisplay = [&] { ++recorded; };
  RenewDisplay(window_);
  EXPECT_EQ(recorded, 0);
  programState().script.recordingScript = -1;
  // The recording hook runs only while recordingScript is -1, once here and once from
  // ApplyPreferences.
  RenewDisplay(window_);
  ApplyPreferences(window_);
  EXPECT_EQ(recorded, 2);
}

TEST_F(DisplayPreferencesTest, AZoomOutsideTheListIsReportedAndTheZoomKept) {
  programState().prefs.defaultZoom = "500%";
  ApplyPreferences(window_);
  // "500%" has no list entry, so no entry is selected and a single error is reported.
  EXPECT_FALSE(window_.zoomEntry.has_value());
  ASSERT_EQ(messages_->texts.size(), 1u);
  EXPECT_EQ(messages_->texts[0],
            "Error 380 (Invalid property value: zoom \"500%\") in procedure ApplyPreferences of "
            "Form BrellQuarnetfm");
}

// At start-up with "StartUp" 1 the computer's clock becomes the first place's standard time.
TEST_F(DisplayPreferencesTest, StartUpClockInTheFirstPlacesStandardTime) {
  const struct {
    const char* name;
    QDateTime now;
    Flag daylightSaving;
    float daylightShift, pcZone, placeZone;
    const char* date;
    const char* time;
  } cases[] = {
      {"New York in summer to Jerusalem", {QDate(2024, 3, 10), QTime(10, 30)}, -1, 1, -5, 2,
       "03/10/2024", "16:30:00"},
      {"into the new year", {QDate(2023, 12, 31), QTime(23, 30, 15)}, 0, 1, 0, 2,
       "01/01/2024", "01:30:15"},
      {"back to a leap day", {QDate(2024, 3, 1), QTime(0, 15)}, 0, 1, 2, -3, "02/29/2024",
       "19:15:00"},
      {"from a half-hour zone", {QDate(2024, 6, 1), QTime(12, 0)}, 0, 1, 5.5f, 2, "06/01/2024",
       "08:30:00"},
      // 12:00 on Lord Howe Island's summer time (+11:00) is 01:00 UTC, 03:00 in zone 2.
      {"Lord Howe in summer, half an hour ahead", {QDate(2024, 1, 15), QTime(12, 0)}, -1, 0.5f,
       10.5f, 2, "01/15/2024", "03:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState& m = programState();
    m.windows.startingUp = -1;
    m.prefs.startUp = 1;
    m.daylightSaving = c.daylightSaving;
    m.pcDaylightShift = c.daylightShift;
    m.pcTimeZone = c.pcZone;
    m.place1.timeZone = c.placeZone;
    RenewDisplay(window_, c.now);
    EXPECT_EQ(m.instant.displayedDate, c.date);
    EXPECT_EQ(m.instant.displayedTime, c.time);
  }
}

TEST_F(DisplayPreferencesTest, TheClockIsTakenOnlyAtStartUpWithStartUpSet) {
  const QDateTime now(QDate(2024, 6, 1), QTime(12, 0));
  ProgramState& m = programState();
  m.instant.displayedDate = "12/30/2000";
  m.prefs.startUp = 1;
  // Not starting up here, and at the second call startUp is 0, so the displayed date never
  // changes.
  RenewDisplay(window_, now);  // not starting up
  ApplyPreferences(window_);
  m.windows.startingUp = -1;
  m.prefs.startUp = 0;
  RenewDisplay(window_, now);
  EXPECT_EQ(m.instant.displayedDate, "12/30/2000");
}

TEST_F(DisplayPreferencesTest, ViewCodesSetFlagsMenusAndButtons) {
  const struct {
    std::int16_t code;
    Flag moon, sun, follows;
    std::int16_t body;
    std::optional<ViewItem> item;
    bool tilt;
    int named;  // body whose sign name is set, -1 for none
  } cases[] = {
      {0, -1, 0, 0, 5, ViewItem::Moon, false, -1},
      {1, 0, -1, 0, 5, ViewItem::Sun, false, -1},
      {2, 0, 0, 0, 5, ViewItem::Azimuth, true, -1},
      {-2, 0, 0, -1, 0, ViewItem::None, false, -1},
      {-8, 0, 0, -1, 6, ViewItem::None, false, -1},
      {-9, 0, 0, -1, 7, ViewItem::None, false, 7},
      {-20, 0, 0, -1, 18, ViewItem::None, false, 18},
      // Codes of no view change nothing.
      {-1, 1, 1, 1, 5, std::nullopt, false, -1},
      {3, 1, 1, 1, 5, std::nullopt, false, -1},
      {-21, 1, 1, 1, 5, std::nullopt, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    programState() = ProgramState{};
    programState().prefs.hebrewMazzolos = 1;
    for (PlaceView& view : programState().views) {
      view = PlaceView{};
      // Real flags are 0 or -1, so 1 shows a field the code left alone.
      view.fixedOnMoon = view.fixedOnSun = view.followsBody = 1;  // marks of "unchanged"
      view.bodyIndex = 5;
      view.viewMode = c.code;
    }
    std::vector<int> named;
    settingsHooks().nameFollowedSign = [&](int body, bool hebrew) {
      EXPECT_TRUE(hebrew);
      named.push_back(body);
    };
    test::FakeDisplayApplier window;
    RenewOrient(window);
    for (int place = 0; place < 2; ++place) {
      const PlaceView& view = programState().views[place];
      EXPECT_EQ(view.fixedOnMoon, c.moon);
      EXPECT_EQ(view.fixedOnSun, c.sun);
      EXPECT_EQ(view.followsBody, c.follows);
      EXPECT_EQ(view.bodyIndex, c.body);
      EXPECT_EQ(window.viewItems[place], c.item);
      EXPECT_EQ(window.tiltEnabled[place], c.tilt);
    }
    const std::vector<int> expectedNamed =
        c.named < 0 ? std::vector<int>{} : std::vector<int>{c.named, c.named};
    EXPECT_EQ(named, expectedNamed);
  }
}

TEST_F(DisplayPreferencesTest, TiltButtonsStayAloneWhileAScriptPlays) {
  programState().views[0].viewMode = 2;
  programState().script.playingScript = -1;
  // With a script playing, view code 2 still selects the azimuth item but the tilt buttons are not
  // enabled.
  RenewOrient(window_);
  EXPECT_EQ(window_.viewItems[0], ViewItem::Azimuth);
  EXPECT_FALSE(window_.tiltEnabled[0]);
}

}  // namespace
}  // namespace bq
