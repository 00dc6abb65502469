/*
 * Records each call the settings procedures make on a display applier in public fields for tests
 * to inspect, instead of touching a window. Each override either stores its argument or bumps a
 * counter. Ticks live in a map, and clickToggle flips an entry through isTicked, so an item never
 * set reads as unticked. showPlaceNames copies both place names from programState when it is
 * called.
 */
#pragma once
// A main window stand-in that keeps what the settings procedures asked of it.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "dialogs/display_applier.h"

namespace bq::test {

class FakeDisplayApplier : public DisplayApplier {
 public:
  std::optional<int> zoomEntry;
  std::map<Toggle, bool> ticks;  // missing: not ticked
  std::vector<Toggle> clicks;
  int refreshes = 0, recomputes = 0, splashRaised = 0;
  std::array<std::optional<ViewItem>, 2> viewItems;
  std::array<bool, 2> tiltEnabled{};
  std::optional<std::int32_t> clockInterval;
  std::optional<bool> updatesCheck;
  std::array<std::string, 2> shownNames;

  void selectZoomEntry(int entry) override { zoomEntry = entry; }
  bool isTicked(Toggle item) const override {
    const auto it = ticks.find(item);
    return it != ticks.end() && it->second;
  }
  void clickToggle(Toggle item) override {
    clicks.push_back(item);
    // isTicked runs before operator[] inserts the key, so a first click turns a missing item into
    // true.
    ticks[item] = !isTicked(item);
  }
  void refresh() override { ++refreshes; }
  void recomputeAndShow() override { ++recomputes; }
  // place must be 0 or 1, since it indexes two-element arrays directly.
  void tickViewItem(int place, ViewItem item) override { viewItems[place] = item; }
  void enableTiltButtons(int place) override { tiltEnabled[place] = true; }
  void setClockInterval(std::int32_t milliseconds) override { clockInterval = milliseconds; }
  void showUpdatesCheck(bool ticked) override { updatesCheck = ticked; }
  void raiseSplash() override { ++splashRaised; }
  void showPlaceNames() override {
    shownNames = {programState().place1.name, programState().place2.name};
  }
};

}  // namespace bq::test
