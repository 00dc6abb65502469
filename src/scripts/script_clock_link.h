#pragma once
// What the program clock needs of the script player while a script plays or is recorded.
// The player implements it; the clock works without one (no script can play then).
#include <functional>
#include <optional>
#include <string>

namespace bq {

class ScriptClockLink {
 public:
  struct TimerEntry {
    std::string date;  // the entry's date line, "mm/dd/yyyy"
    std::string time;  // its time line, "HH:mm:ss"
  };

  virtual ~ScriptClockLink() = default;

  // The "[Timer]" entry that is the next line of the played script, taken with its date,
  // time and interval lines (its interval the player has already put into the clock);
  // nothing, and nothing taken, when the next line is something else.
  virtual std::optional<TimerEntry> takeTimerEntry() = 0;
  // A tick failed while the script plays: the script error message, then the script stops
  // (mnuStopScripts).
  virtual void failPlayback() = 0;
  // The user pauses the clock while the script plays: when the next line opens a comment
  // block, the player restarts the clock once the comments end (timerWasRunning).
  virtual void clockPausedByUser() = 0;
  // Shows the comment window for the script being recorded and calls `closed` once it has
  // closed, whether the comments were saved or not.
  virtual void recordComments(std::function<void()> closed) = 0;
};

}  // namespace bq
