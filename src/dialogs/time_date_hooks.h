#pragma once
// What the time and date window and the add/subtract-time dialog call in the rest of the
// program: the recompute cycle, the daily paths and the rise-and-set list, the orientation
// file with its recorded instant, the toolbar and the help viewer. The program fills these at
// start-up; an empty one is skipped, so the dialogs run on their own in tests.
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace bq {

class TextList;

// The instant kept by "Accept & Record": "mm/dd/yyyy" and "HH:mm:ss".
struct RecordedInstant {
  std::string date;
  std::string time;
};

struct TimeDateHooks {
  // The recompute-and-show cycle for the displayed instant.
  std::function<void()> ephemerals;
  // The daily paths and rise, transit and set events of place 1 or 2.
  std::function<void(std::int16_t place)> orbitCoord;
  // Clears and refills the rise, transit and set list from both places' events.
  std::function<void(TextList& riseSetList)> riseSetTimes;
  // Writes the orientation file; mode 0 as the Accept & Record buttons use it.
  std::function<void(std::int16_t mode)> saveOrient;
  // The recorded instant that the orientation file keeps, and its replacement.
  std::function<RecordedInstant()> recordedInstant;
  std::function<void(const RecordedInstant&)> setRecordedInstant;
  // Shows every toolbar button as toolbarStates says.
  std::function<void()> applyToolbarStates;
  // Centres a window on the main window.
  std::function<void(QWidget& window)> centreOnMainWindow;
  // Opens the help file at a topic number.
  std::function<void(int topic)> showHelp;
  // Stops a running search or its preparation as the search window's stop button does.
  std::function<void()> stopRunningSearch;
};

}  // namespace bq
