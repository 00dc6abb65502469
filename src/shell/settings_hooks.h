#pragma once
// Services of other subsystems that the settings procedures call; each subsystem installs
// its own at start-up. An empty hook is skipped.
#include <functional>

namespace bq {

struct SettingsHooks {
  // Rebuilds programState().placeList from its file.
  std::function<void()> loadPlaceList;
  // Appends the "[Display]" block to the script being recorded.
  std::function<void()> recordDisplay;
  // Gives the followed zodiac sign `bodyIndex` (7 to 18) its English or Hebrew name.
  std::function<void(int bodyIndex, bool hebrew)> nameFollowedSign;
};

SettingsHooks& settingsHooks();

}  // namespace bq
