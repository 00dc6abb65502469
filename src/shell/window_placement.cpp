#include "shell/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "common/errors.h"
#include "common/text_numbers.h"
#include "platform/settings_store.h"

namespace bq {
namespace {

constexpr const char* kSection = "Settings";
constexpr int kAnyTwips = std::numeric_limits<std::int32_t>::min();

// The stored whole number, or `fallback` when it is missing, unreadable or below `minimum`.
int StoredTwips(const SettingsStore& store, const char* name, int fallback, int minimum) {
  try {
    const std::int32_t value = ToInt32(ParseStrictNumber(store.value(kSection, name)));
    return value >= minimum ? value : fallback;
  } catch (const ProgramError&) {
    return fallback;
  }
}

}  // namespace

WindowPlacement RestoredWindowPlacement(int screenWidth, int screenHeight) {
  const SettingsStore store(kTitleSettings);
  WindowPlacement p;
  p.left = StoredTwips(store, "MainLeft", -60, kAnyTwips);
  p.top = StoredTwips(store, "MainTop", -60, kAnyTwips);
  p.width = StoredTwips(store, "MainWidth", screenWidth + 120, 1);
  p.height = StoredTwips(store, "MainHeight", screenHeight - 350, 1);
  if (p.top < 0) p.top = 0;
  if (p.top + static_cast<long long>(p.height) > screenHeight)
    p.top = std::max(0, screenHeight - p.height);  // never lift the title bar off the screen
  p.maximised = p.left <= 0 && p.top <= 0 && p.width >= screenWidth &&
                p.height >= screenHeight - 450;
  return p;
}

bool SaveWindowPlacement(int left, int top, int width, int height) {
  SettingsStore store(kTitleSettings);
  store.setValue(kSection, "MainLeft", std::to_string(left));
  store.setValue(kSection, "MainTop", std::to_string(top));
  store.setValue(kSection, "MainWidth", std::to_string(width));
  store.setValue(kSection, "MainHeight", std::to_string(height));
  return store.sync();
}

}  // namespace bq
