#pragma once
// Services of other subsystems that the settings procedures call; each subsystem installs
// its own at start-up. An empty hook is skipped.
#include <functional>
#include <string>
#include <vector>

namespace bq {

struct SettingsHooks {
  // Rebuilds the place list from its file and returns the names in list order.
  std::function<std::vector<std::string>()> loadPlaceList;
  // Appends the "[Display]" block to the script being recorded.
  std::function<void()> recordDisplay;
  // Gives the followed zodiac sign `bodyIndex` (7 to 18) its English or Hebrew name.
  std::function<void(int bodyIndex, bool hebrew)> nameFollowedSign;
};

SettingsHooks& settingsHooks();

}  // namespace bq
