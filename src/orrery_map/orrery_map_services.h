#pragma once
// What the orrery and world map windows call in the main window, the places dialog and the
// rest of the program. The program fills them when it wires its windows; an empty hook is
// skipped (a missing reader reads an empty text).
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace bq {

struct OrreryMapServices {
  std::function<void()> ephemerals;        // the recompute-and-show cycle
  std::function<void(int topic)> openHelp;  // help at a topic number, owned by the main window
  std::function<void(QWidget& window)> centreOnMainWindow;

  // The orrery window.
  std::function<bool()> splitScreenOn;             // cmdSplitScreen's check mark
  std::function<void()> clickSplitScreen;          // toggleSplitScreen
  std::function<void(bool enabled)> enableSplitScreen;  // cmdSplitScreen's enabled state
  std::function<void(std::int16_t place)> orbitCoord;   // daily paths and events of place 1 or 2
  std::function<void()> applyToolbarStates;
  std::function<void()> refresh;  // refreshDisplay: relayout, rescale, full redraw
  // A drawing failure while a script plays: the script error message for the line being
  // played, then the end of playback, soon after the drawing has returned (ending playback
  // closes the orrery).
  std::function<void()> failScript;

  // The world map window. Places are 0 (first) and 1 (second); boxes 0 longitude, 1 latitude,
  // 3 time zone, as the places dialog numbers them.
  std::function<std::string(int place, int box)> placesBoxText;
  std::function<void(int place, const std::string& longitude, const std::string& latitude,
                     const std::string& zone)>
      writePlacesBoxes;
  std::function<void()> placesToFront;       // the places dialog to the front
  std::function<void()> clearMapMenuChecks;  // mnuFirstPlace, mnuSecondPlace, mnuTerminator
};

OrreryMapServices& orreryMapServices();

}  // namespace bq
