/*
 * Checks how the main window's rectangle is restored from the stored settings on a screen given in
 * twips: its defaults on a first run, how a saved rectangle is moved back onto the screen, and how
 * unreadable stored values fall back. Each test writes through SaveWindowPlacement or raw settings
 * text into the temporary settings folder held by the fixture, then reads the rectangle back with
 * RestoredWindowPlacement.
 */
#include "shell/window_placement.h"

#include <gtest/gtest.h>

#include "platform/settings_store.h"
#include "support/temp_settings_folder.h"

namespace bq {
namespace {

// A 1920 by 1080 pixel screen in twips.
constexpr int kScreenWidth = 1920 * 15;
// At 15 twips per pixel this screen is 28800 by 16200 twips.
constexpr int kScreenHeight = 1080 * 15;

class WindowPlacementTest : public ::testing::Test {
 protected:
  // Writes raw text under the Settings section to stand for a damaged value, and syncs it so that
  // the next read sees it.
  void store(const char* name, const char* text) {
    SettingsStore settings(kTitleSettings);
    settings.setValue("Settings", name, text);
    ASSERT_TRUE(settings.sync());
  }
  test::TempSettingsFolder folder_;
};

// With nothing stored, the window overhangs the screen by 60 twips on each side and is 350 twips
// short of its height: 28920 by 15850.
TEST_F(WindowPlacementTest, FirstRunCoversTheScreenAndIsMaximised) {
  const WindowPlacement p = RestoredWindowPlacement(kScreenWidth, kScreenHeight);
  EXPECT_EQ(p.left, -60);
  EXPECT_EQ(p.top, 0);
  EXPECT_EQ(p.width, kScreenWidth + 120);
  EXPECT_EQ(p.height, kScreenHeight - 350);
  EXPECT_TRUE(p.maximised);
}

// Only the top is moved: a top above the screen becomes 0, and a rectangle reaching below it is
// raised to end at the bottom, 16200 - 6000 = 10200, while a rectangle taller than the screen
// keeps its height at top 0.
TEST_F(WindowPlacementTest, StoredRectanglesAreKeptOnTheScreen) {
  const struct {
    const char* name;
    int left, top, width, height;
    int expectedTop;
    bool maximised;
  } cases[] = {
      {"top above the screen", 300, -200, 9000, 6000, 0, false},
      {"reaching below the screen", 300, 14000, 9000, 6000, kScreenHeight - 6000, false},
      {"taller than the screen", 300, 100, 9000, kScreenHeight + 900, 0, false},
      {"the maximised rectangle saved at closing", 0, 0, kScreenWidth, kScreenHeight - 450, 0,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SaveWindowPlacement(c.left, c.top, c.width, c.height));
    const WindowPlacement p = RestoredWindowPlacement(kScreenWidth, kScreenHeight);
    EXPECT_EQ(p.left, c.left);
    EXPECT_EQ(p.top, c.expectedTop);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.maximised, c.maximised);
  }
}

// Each unreadable value (text, a negative size, a number too large) falls back on its own to its
// first-run default, while the top saved as 200 still stands.
TEST_F(WindowPlacementTest, DamagedValuesTakeTheirDefaults) {
  ASSERT_TRUE(SaveWindowPlacement(300, 200, 9000, 6000));
  store("MainWidth", "wide");
  store("MainHeight", "-5");
  store("mainleft", "99999999999");
  const WindowPlacement p = RestoredWindowPlacement(kScreenWidth, kScreenHeight);
  EXPECT_EQ(p.left, -60);
  EXPECT_EQ(p.top, 200);
  EXPECT_EQ(p.width, kScreenWidth + 120);
  EXPECT_EQ(p.height, kScreenHeight - 350);
}

}  // namespace
}  // namespace bq
