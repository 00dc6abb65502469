#include "shell/window_placement.h"

#include <QWidget>

#include "common/text_numbers.h"
#include "platform/settings_store.h"
#include "platform/window_tools.h"

namespace bq {

namespace {

constexpr const char* kApplication = "BrellQuarnet";
constexpr const char* kSection = "Settings";

double StoredTwips(const char* name, double fallback) {
  const std::string text = GetSetting(kApplication, kSection, name);
  return text.empty() ? fallback : ParseStrictNumber(text);
}

}  // namespace

TwipsPlacement ReadMainPlacement(double screenWidth, double screenHeight) {
  TwipsPlacement stored;
  stored.left = StoredTwips("MainLeft", -60);
  stored.top = StoredTwips("MainTop", -60);
  stored.width = StoredTwips("MainWidth", screenWidth + 120);
  stored.height = StoredTwips("MainHeight", screenHeight - 350);
  return stored;
}

TwipsPlacement PlaceMainWindow(TwipsPlacement stored, double screenWidth, double screenHeight) {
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
