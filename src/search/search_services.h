#pragma once
// What the search window calls in the main window and the rest of the program. The program
// fills these when it wires the window; an empty one is skipped (a missing reader gives
// false, or today's computer date).
#include <QDate>
#include <functional>
#include <string>

class QWidget;

namespace bq {

struct SearchServices {
  std::function<void()> stopClock;           // the clock's stop: timer off, user step back
  std::function<void()> refresh;             // the main window's full redraw
  // The clock timer's interval: 0 ticks as soon as the event loop is free.
  std::function<void(int milliseconds)> setClockInterval;
  std::function<void()> applyToolbarStates;
  std::function<void(QWidget& window)> centreOnMainWindow;
  std::function<void()> bringToFront;        // the search window to the top of the others
  std::function<bool()> splitScreenOn;       // the split-screen item's check mark
  std::function<void(bool enabled)> enableSplitScreen;  // the split-screen item's enabled state
  // Moves the displayed instant: "mm/dd/yyyy", "HH:mm:ss" in the first place's standard time.
  // `accuracyAccepted`: the user already said Yes to the accuracy question of methods 0 and
  // 1, which is then not asked again. False when the instant was not moved.
  std::function<bool(const std::string& date, const std::string& time, bool accuracyAccepted)>
      showInstant;
  // The clock timer: whether it runs, and starting or halting it (the step stays).
  std::function<bool()> clockRunning;
  std::function<void(bool running)> setClockRunning;
  std::function<void()> saveOrient;          // the orientation file from the recorded state
  std::function<void(int topic)> openHelp;
  std::function<QDate()> today;              // the computer's date
  // The computer's date and time in the general date form (the results file's time stamp).
  std::function<std::string()> nowText;
  // The places are new: season days, place labels and panels, both daily paths, one redraw
  // (RenewPlaces).
  std::function<void()> renewPlaces;
  // The daylight-saving flag is new: both daily paths and one redraw.
  std::function<void()> renewDailyPaths;
};

}  // namespace bq
