/*
 * Runs the program's time lapse. A repeating QTimer calls tick, which moves the displayed date and
 * time in one of three ways: from the next entry of a playing script, from the computer's clock
 * while following it, or by the configured step. tick then records a [Timer] script line and
 * recomputes. The run state lives in the shared toolbar-state elements for the reverse, pause and
 * play buttons and in programState().clock, and CheckOnly keeps the clock menu items' check marks
 * in step with that state. The registered menu commands and the script host drive the same run,
 * pause and stop methods.
 */
#include "shell/program_clock.h"

#include <QAction>
#include <cstring>
#include <string>

#include "common/clock_step.h"
#include "common/date_texts.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "common/script_buffer.h"
#include "platform/computer_clock.h"
#include "platform/guarded.h"
#include "platform/window_registry.h"
#include "platform/window_tools.h"
#include "scripts/script_clock_link.h"
#include "shell/clock_carry.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/window_helpers.h"

namespace bq {
namespace {

// Toolbar-state elements of the clock's buttons.
constexpr int kReverse = 7;  // "reversebut": running backwards
constexpr int kPause = 8;    // "pausebut": paused
constexpr int kPlay = 9;     // "playbut": running forwards or following the computer's clock

constexpr const char* kFollowItem = "FollowClock";
constexpr const char* kForwardItem = "runforwardtimefm";
constexpr const char* kBackItem = "runbacktimefm";
constexpr const char* kPauseItem = "pausefm";
constexpr const char* kStopItem = "stopfm";
// These are the five items CheckOnly walks; a clock item missing from this list would keep its
// check mark when another item is chosen.
constexpr const char* kClockItems[] = {kFollowItem, kForwardItem, kBackItem, kPauseItem,
                                       kStopItem};

// A failing tick is tried again at the next ticks; this many failures in a row stop it.
constexpr int kFailedTicksBeforeStop = 3;

const char* const kYearRangeQuestion =
    "You will pass the permissible range of years (1601-2240) by the next time step!\r\n"
    "\r\n"
    "Do you wish to reverse the time lapse?\r\n"
    "\r\n"
    "Answer:  Yes -- to reverse\r\n"
    "                No -  to stop\r\n"
    "                Cancel - to ignore this warning";

// Returns a reference into the shared toolbar-state array, so a write here changes what the next
// ApplyToolbarStates shows.
std::int16_t& State(int element) { return programState().toolbarStates[std::size_t(element)]; }

// With no main window, every item counts as unchecked.
bool IsChecked(const char* item) {
  const MainWindow* main = mainWindow();
  return main && main->isItemChecked(item);
}

void SetChecked(const char* item, bool checked) {
  if (MainWindow* main = mainWindow())
    if (QAction* action = main->menuItem(item)) action->setChecked(checked);
}

// Checks `item` and clears the other four clock items.
void CheckOnly(const char* item) {
  for (const char* name : kClockItems) SetChecked(name, std::strcmp(name, item) == 0);
}

void Recompute() { CallHook(shellHooks().ephemerals); }

// The world map, when it shows the day/night terminator, into or out of the topmost band.
void TerminatorMapOnTop(bool onTop) {
  const WindowFlags& windows = programState().windows;
  if (!windows.mapLoaded || !windows.terminatorOn) return;
  if (QWidget* map = FindLoadedWindow("BrellMapfm")) KeepOnTop(*map, onTop);
}

}  // namespace

// now_ is a callable that supplies the current time, and the follow-clock paths read it. The timer
// repeats every 1000 ms until setInterval changes that.
ProgramClock::ProgramClock() : now_([] { return QDateTime::currentDateTime(); }) {
  timer_.setObjectName("clockTimer");
  timer_.setSingleShot(false);
  timer_.setInterval(1000);
  QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

bool ProgramClock::setInterval(std::int32_t milliseconds) {
  if (milliseconds < kMinClockInterval || milliseconds > kMaxClockInterval) {
    messageBoxes().inform(kClockIntervalRefusal, kProgramName);
    return false;
  }
  timer_.setInterval(milliseconds);
  return true;
}

void ProgramClock::registerCommands(WindowRegistry& registry) {
  registry.addCommand("FollowClock_Click", [this] { toggleFollowClock(); });
  registry.addCommand("runforwardtimefm_Click", [this] { runForward(); });
  registry.addCommand("runbacktimefm_Click", [this] { runBackward(); });
  registry.addCommand("pausefm_Click", [this] { pause(); });
  registry.addCommand("stopfm_Click", [this] { stop(); });
  registry.addCommand("definetimerfm_Click", [this] { showTimeLapseSettings(); });
}

void ProgramClock::enableTimer() {
  // Starting only an inactive timer keeps a running timer's countdown, because QTimer::start on an
  // active timer restarts it.
  if (!timer_.isActive()) timer_.start();
}

void ProgramClock::tick() {
  // The tick is dropped while a redraw is busy or the year question is open; the periodic timer
  // simply tries again at the next interval.
  if (programState().clock.redrawBusy || yearQuestionOpen_) return;
  const bool playing = programState().script.playingScript != 0;
  try {
    // A false result means a playing script had no timer entry, so nothing is recorded or
    // recomputed and the failure count is left as it was.
    if (!moveInstant(playing)) return;
    const DisplayedInstant& instant = programState().instant;
    // The line carries the new date and time and the interval in milliseconds with a leading
    // space, for example " 1000".
    RecordScriptLines({"[Timer]", instant.displayedDate, instant.displayedTime,
                       " " + std::to_string(timer_.interval())});
    Recompute();
    failedTicks_ = 0;
  } catch (...) {
    // Any exception is caught, not only ProgramError, and its exception_ptr is kept so that
    // tickFailed can rethrow it later.
    tickFailed(playing, std::current_exception());
  }
}

bool ProgramClock::moveInstant(bool playing) {
  DisplayedInstant& instant = programState().instant;
  if (playing) {
    // No script link, or a script that has no timer entry left, gives no entry.
    const auto entry = script_ ? script_->takeTimerEntry() : std::nullopt;
    if (!entry) return false;
    instant.displayedDate = entry->date;
    instant.displayedTime = entry->time;
  } else if (programState().clock.followClock) {
    // While the clock follows the computer, the displayed texts come from the computer's time
    // expressed for the first place, and no step is taken.
    const InstantTexts now = ComputerClockInFirstPlace(now_());
    instant.displayedDate = now.date;
    instant.displayedTime = now.time;
  } else {
    stepInstant();
  }
  return true;
}

// The step starts from the displayed texts themselves, which the recompute cycle also reads
// (displayedHours, displayedYear and displayedYearDays are derived from them), and stores
// the new instant before the year-range question.
void ProgramClock::stepInstant() {
  DisplayedInstant& instant = programState().instant;
  const ClockSettings& clock = programState().clock;
  // The signed step is direction times step: for example, a direction of -1 and a step of 10 give
  // -10, which moves the instant back.
  const SteppedInstant next =
      StepDisplayedInstant(ReadDateText(instant.displayedDate),
                           ReadTimeText(instant.displayedTime).decimalHours(),
                           clock.clockDirection * clock.clockStep);
  instant.displayedDate = next.date;
  instant.displayedTime = next.time;
  instant.displayedYear = next.year;
  instant.displayedYearDays = next.yearDays;
  // The question comes after the new texts are stored, so Yes, No or Cancel acts on the instant
  // that is already displayed.
  askAboutYearRange();
}

// The clock's permitted years are the span the engine's tables and the year lists cover.
void ProgramClock::askAboutYearRange() {
  ClockSettings& clock = programState().clock;
  const std::int16_t year = programState().instant.displayedYear;
  // Years from kFirstTypedYear to kLastTypedYear pass without a question. Later years pass only
  // once ignoreYearLimits is set, and years before the first always raise the question.
  if (year >= kFirstTypedYear && (year <= kLastTypedYear || clock.ignoreYearLimits)) return;
  // Ticks that come while the question is open do nothing, so questions never pile up.
  struct QuestionOpen {
    bool& open;
    explicit QuestionOpen(bool& flag) : open(flag) { open = true; }
    ~QuestionOpen() { open = false; }
  };
  MessageBoxes::Answer answer;
  {
    // The guard sets yearQuestionOpen_ for as long as the modal question is open and clears it
    // even if ask throws.
    const QuestionOpen guard(yearQuestionOpen_);
    answer = messageBoxes().ask(kYearRangeQuestion, "BrellQuarnet",
                                MessageBoxes::Buttons::YesNoCancel, MessageBoxes::Icon::Information);
  }
  switch (answer) {
    case MessageBoxes::Answer::Yes:
      // Yes reverses the run: a forward run turns backward, and any other direction turns forward.
      if (clock.clockDirection == 1)
        runBackward();
      else
        runForward();
      break;
    case MessageBoxes::Answer::No:
      stop();
      if (MainWindow* main = mainWindow()) main->refreshDisplay();
      break;
    // Cancel, or any other answer, sets ignoreYearLimits, so later steps past the last year go on
    // without asking; years before the first still ask.
    default: clock.ignoreYearLimits = -1; break;
  }
}

void ProgramClock::tickFailed(bool playing, std::exception_ptr failure) {
  // During playback a failure ends the playback through the script link at once and does not stop
  // the clock here.
  if (playing) {
    failedTicks_ = 0;
    if (script_) script_->failPlayback();
    return;
  }
  // With kFailedTicksBeforeStop at 3, the first and second failures in a row just return. The
  // third resets the count, stops the clock and rethrows that failure inside RunGuarded.
  if (++failedTicks_ < kFailedTicksBeforeStop) return;  // the next tick tries again
  failedTicks_ = 0;
  stop();
  RunGuarded("Timer1_Timer", [&failure] { std::rethrow_exception(failure); });
}

void ProgramClock::toggleFollowClock() {
  ClockSettings& clock = programState().clock;
  // Turning follow on sets the displayed instant from the computer's clock and recomputes before
  // the timer starts, so the display changes at once rather than after the first tick.
  if (!IsChecked(kFollowItem)) {
    CheckOnly(kFollowItem);
    State(kPlay) = 1;
    State(kReverse) = 0;
    const InstantTexts now = ComputerClockInFirstPlace(now_());
    programState().instant.displayedDate = now.date;
    programState().instant.displayedTime = now.time;
    Recompute();
    // followClock uses -1 for on, as ignoreYearLimits does; moveInstant only tests it for
    // non-zero.
    clock.followClock = -1;
    clock.clockDirection = 1;
    enableTimer();
  } else {
    clock.followClock = 0;
    SetChecked(kFollowItem, false);
    // Turning follow off goes through stop, which clears the button states and records its
    // stop_timelapse line before the FollowClock line below.
    stop();
  }
  ApplyToolbarStates();
  RecordScriptLines({"[Toolbar]", "FollowClock"});
}

void ProgramClock::runForward() { runInDirection(1); }

void ProgramClock::runBackward() { runInDirection(-1); }

// Both directions start only while their element is still set after the redraw: a search
// step in the redraw may have stopped the clock, and the clock must not run then.
void ProgramClock::runInDirection(std::int16_t direction) {
  const bool forward = direction == 1;
  const int own = forward ? kPlay : kReverse;
  const int other = forward ? kReverse : kPlay;
  ClockSettings& clock = programState().clock;
  // Pressing a direction that is off starts it and switches the other direction off. Pressing it
  // while on stops the timer and clears it and the pause state, but unlike stop it keeps the
  // current step.
  if (State(own) == 0) {
    State(own) = 1;
    if (State(other) == 1) State(other) = 0;
    // While paused, the direction is only marked; togglePause later resumes in the direction it
    // reads back from these states.
    if (State(kPause) != 1) {
      clock.followClock = 0;
      CheckOnly(forward ? kForwardItem : kBackItem);
      ApplyToolbarStates();
      Recompute();
      if (State(own) == 1) {
        clock.clockDirection = direction;
        enableTimer();
      }
    }
  } else {
    timer_.stop();
    clock.followClock = 0;
    State(own) = 0;
    State(kPause) = 0;
    CheckOnly(kStopItem);
    ApplyToolbarStates();
  }
  RecordScriptLines({"[Toolbar]", forward ? "forward_timelapse" : "backward_timelapse"});
}

void ProgramClock::stop() {
  ClockSettings& clock = programState().clock;
  timer_.stop();
  clock.followClock = 0;
  // All three button states are cleared, and the step goes back to userClockStep.
  State(kReverse) = State(kPause) = State(kPlay) = 0;
  CheckOnly(kStopItem);
  clock.clockStep = clock.userClockStep;
  ApplyToolbarStates();
  RecordScriptLines({"[Toolbar]", "stop_timelapse"});
}

void ProgramClock::togglePause() {
  ClockSettings& clock = programState().clock;
  // A running, unpaused clock is paused. A paused one resumes in the direction its states record
  // and recomputes, or just has the pause cleared when no direction is set. With nothing running
  // and no pause, nothing changes.
  if ((State(kReverse) == 1 || State(kPlay) == 1) && State(kPause) == 0) {
    timer_.stop();
    clock.followClock = 0;
    State(kPause) = 1;
    CheckOnly(kPauseItem);
    ApplyToolbarStates();
  } else if (State(kPause) == 1) {
    if (State(kReverse) == 1 || State(kPlay) == 1) {
      clock.clockDirection = State(kReverse) == 1 ? -1 : 1;
      enableTimer();
      Recompute();
    }
    State(kPause) = 0;
    ApplyToolbarStates();
  }
}

void ProgramClock::pause() {
  const ScriptState& script = programState().script;
  // The script link hears of a user pause only when a playing script's clock goes from unpaused to
  // paused; the state is read before togglePause changes it.
  if (State(kPause) == 0 && script.playingScript && script_) script_->clockPausedByUser();
  togglePause();
  // Without recording, the terminator map returns to the topmost band. While recording, it is
  // taken out of that band before the comments question.
  if (!script.recordingScript) {
    TerminatorMapOnTop(true);
    return;
  }
  TerminatorMapOnTop(false);
  RecordScriptLines({"[Toolbar]", "Pause_timelapse"});
  const auto answer = messageBoxes().ask("Do you wish to record comments for the current script?",
                                         "BrellQuarnet Scripts",
                                         MessageBoxes::Buttons::YesNoCancel,
                                         MessageBoxes::Icon::Question);
  // On Yes, the comment recorder gets a callback that calls togglePause, which resumes a paused
  // run.
  if (answer == MessageBoxes::Answer::Yes && script_)
    script_->recordComments([this] { togglePause(); });
}

void ProgramClock::showTimeLapseSettings() { ShowWindow("brellTimeLapse"); }

}  // namespace bq
