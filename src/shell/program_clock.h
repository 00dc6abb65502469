#pragma once
// The program clock: the clock timer of the main window with its tick, and the handlers of the
// "&TimeLapse" menu and the toolbar's clock buttons. Each tick, unless the recompute-and-show
// cycle is running, does exactly one of three things and then runs the cycle: take the next
// "[Timer]" entry of a played script, follow the computer's clock, or move the displayed
// instant by one time step. The run state lives in the toolbar states (elements 7 running
// backwards, 8 paused, 9 running forwards or following the computer's clock) and in the
// check marks of the five items "FollowClock", "runforwardtimefm", "runbacktimefm",
// "pausefm" and "stopfm"; each handler does its whole action whoever calls it.
//
// The clock exists without the main window; while there is none, check marks read as clear
// and are not kept.
#include <QDateTime>
#include <QTimer>
#include <cstdint>
#include <exception>
#include <functional>

namespace bq {

class ScriptClockLink;
class WindowRegistry;

class ProgramClock {
 public:
  ProgramClock();
  ProgramClock(const ProgramClock&) = delete;
  ProgramClock& operator=(const ProgramClock&) = delete;

  // The clock timer: repeating, 1000 ms, off at first. Handlers, the searches and the script player
  // enable it; the recompute cycle turns it off for its run.
  QTimer& timer() { return timer_; }
  // Puts `milliseconds` into the clock timer; outside 1 to 60000 it is refused with a message and
  // false, the interval unchanged.
  bool setInterval(std::int32_t milliseconds);

  // The computer's clock that follow-clock mode reads; the local date and time by default.
  void setComputerClock(std::function<QDateTime()> now) { now_ = std::move(now); }
  // The script player's side; nullptr (the default) while there is none.
  void setScriptLink(ScriptClockLink* link) { script_ = link; }
  // Registers the handlers under their names: toggleFollowClock, runForward,
  // runBackward, pause, stop and showTimeLapseSettings. The clock must
  // outlive the registrations.
  void registerCommands(WindowRegistry& registry);

  // The tick. Skipped while redrawBusy is set or the year-range question is open. A tick
  // that fails while a script plays ends the script through the player; otherwise the next
  // tick tries again, and the third failure in a row stops the clock and is reported.
  void tick();
  // Turns follow-clock mode on (the computer's time in the first place's zone, at once and
  // at every tick) or, when its item is checked, off through stop.
  void toggleFollowClock();
  // Starts the time lapse forwards (backwards), or stops it when it already runs that way.
  // While paused the first click only chooses the direction that the next Pause resumes in.
  void runForward();
  void runBackward();
  // Pauses a running time lapse or resumes a paused one. While recording, appends its word
  // and asks whether to record comments; after the comment window closes, the pause is
  // toggled once more.
  void pause();
  // Stops the clock and puts the user's step back in force; Timer1's interval stays.
  void stop();
  // Shows the time-lapse settings window brellTimeLapse on top, loading it when needed.
  void showTimeLapseSettings();

 private:
  // Moves the instant by one of the three branches; false when the tick has nothing to do.
  bool moveInstant(bool playing);
  void stepInstant();
  void askAboutYearRange();
  void tickFailed(bool playing, std::exception_ptr failure);
  // Running forwards (+1) or backwards (-1): the shared body of the two run handlers.
  void runInDirection(std::int16_t direction);
  void togglePause();
  void enableTimer();

  QTimer timer_;
  std::function<QDateTime()> now_;
  ScriptClockLink* script_ = nullptr;
  bool yearQuestionOpen_ = false;
  int failedTicks_ = 0;  // failed ticks in a row while no script plays
};

}  // namespace bq
