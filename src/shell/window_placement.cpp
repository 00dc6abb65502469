#include "shell/window_placement.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "common/errors.h"

#include "common/text_numbers.h"
#include "platform/settings_store.h"
#include "shell/window_helpers.h"

namespace bq {

namespace {

constexpr const char* kApplication = "BrellQuarnet";
constexpr const char* kSection = "Settings";

// How far a kept frame may reach past the screen (a maximised frame's borders, the first
// start's overhang), and how much of a window must lie on the screen: 100 pixels each way.
constexpr double kOverhangTwips = 240;
constexpr double kLeastOnScreenTwips = 1500;

double StoredTwips(const char* name, double fallback) {
  const std::string text = GetSetting(kApplication, kSection, name);
  return text.empty() ? fallback : ParseStrictNumber(text);
}

TwipsPlacement FirstStartPlacement(double screenWidth, double screenHeight) {
  return {false, -60, -60, screenWidth + 120, screenHeight - 350};
}

// A positive size no larger than the screen (with its overhang), a top that is a number, and
// at least 100 pixels across (or the whole width when narrower) on the screen; the vertical
// rules of PlaceMainWindow then bring enough of the height onto it.
bool UsablePlacement(const TwipsPlacement& p, double screenWidth, double screenHeight) {
  if (!(p.width > 0 && p.height > 0 && p.width <= screenWidth + kOverhangTwips &&
        p.height <= screenHeight + kOverhangTwips && std::isfinite(p.top)))
    return false;
  const double across = std::min(p.left + p.width, screenWidth) - std::max(p.left, 0.0);
  return across >= std::min(p.width, kLeastOnScreenTwips);
}

}  // namespace

TwipsPlacement ReadMainPlacement(double screenWidth, double screenHeight) {
  const TwipsPlacement firstStart = FirstStartPlacement(screenWidth, screenHeight);
  TwipsPlacement stored;
  try {
    stored.left = StoredTwips("MainLeft", firstStart.left);
    stored.top = StoredTwips("MainTop", firstStart.top);
    stored.width = StoredTwips("MainWidth", firstStart.width);
    stored.height = StoredTwips("MainHeight", firstStart.height);
  } catch (const ProgramError&) {
    return firstStart;
  }
  return stored;
}

TwipsPlacement PlaceMainWindow(TwipsPlacement stored, double screenWidth, double screenHeight) {
  if (!UsablePlacement(stored, screenWidth, screenHeight))
    stored = FirstStartPlacement(screenWidth, screenHeight);
  if (stored.top < 0) stored.top = 0;
  if (stored.top + stored.height > screenHeight) stored.top = screenHeight - stored.height;
  stored.maximized = stored.left <= 0 && stored.top <= 0 && stored.width >= screenWidth &&
                     stored.height >= screenHeight - 450;
  return stored;
}

void SaveMainPlacement(const QWidget& main) {
  if (main.isMinimized()) return;
  const QRect kept = main.isMaximized() ? main.frameGeometry() : main.geometry();
  SaveSetting(kApplication, kSection, "MainLeft", PlainNumber(PixelsToTwips(kept.left())));
  SaveSetting(kApplication, kSection, "MainTop", PlainNumber(PixelsToTwips(kept.top())));
  SaveSetting(kApplication, kSection, "MainWidth", PlainNumber(PixelsToTwips(kept.width())));
  SaveSetting(kApplication, kSection, "MainHeight", PlainNumber(PixelsToTwips(kept.height())));
}

}  // namespace bq
