#pragma once
// What the dialogs call in the main window, the settings store and the other tool windows.
// Each hook is wired by the part of the program that owns it; an empty hook does nothing
// (and a window button whose service is missing stays disabled).
#include <functional>
#include <optional>
#include <string>

#include "common/call_hook.h"

namespace bq {

// The latest fix of the GPS reader, as its text boxes hold it.
struct GpsFixTexts {
  std::string latitude, longitude, altitude;
};

struct DialogServices {
  std::function<void()> saveOrient;              // SaveOrient in mode 0
  std::function<void()> keepRecordedTimeLapse;   // timeLapseFields, clockInterval -> RecordedState
  std::function<void(int)> setClockInterval;     // the clock timer's interval, milliseconds
  std::function<void()> applyToolbarStates;      // ApplyToolbarStates
  std::function<void()> renewPlaces;             // RenewPlaces: seasons, names, paths, redraw
  std::function<void(int, const std::string&)> showPlaceName;  // panel 8 of place 0's or 1's status bar
  std::function<bool()> splitScreenOn;           // the split-screen item's check mark (on if unset)
  std::function<void(int)> openHelp;             // help at a topic number
  std::function<std::optional<GpsFixTexts>()> gpsFix;  // the reader's fix, none without one
  std::function<void(int)> locateOnMap;          // the world map in mode 1 or 2
  std::function<void()> orreryToTop;             // the orrery back into the topmost band
};

// The program's hooks; the windows use them unless a test hands in its own.
DialogServices& dialogServices();

}  // namespace bq
