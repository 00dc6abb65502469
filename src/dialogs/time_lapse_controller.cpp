/*
 * Holds the time-lapse dialog's six box texts and turns them into the program's clock settings.
 * load writes the clock interval and the five step fields as digits. putInForce checks every box
 * against kBoxes before it writes any of them, so a refused box leaves the settings untouched.
 * accept and acceptAndRecord then add the script block, or the start-up values and the orientation
 * file. close releases the toolbar button.
 */
#include "dialogs/time_lapse_controller.h"

#include <cmath>

#include "common/clock_step.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "common/script_recorders.h"
#include "common/text_numbers.h"

namespace bq {

// The rows follow the Box enum's order: the interval, then years, days, hours, minutes and
// seconds.
const std::array<TimeLapseController::BoxRange, TimeLapseController::kBoxCount>
    TimeLapseController::kBoxes{{
        {0, kMinClockInterval, kMaxClockInterval, kMaxClockInterval, kClockIntervalRefusal},
        // The step fields are 16-bit, as the orientation file and the scripts keep them; their
        // sum in hours is not (ClockStepHours), so any of them may be typed.
        {5, 0, 1000, 32767, "The years of the time step must be a number from 0 to 32767."},
        {1, 0, 30, 32767, "The days of the time step must be a number from 0 to 32767."},
        {2, 0, 24, 32767, "The hours of the time step must be a number from 0 to 32767."},
        {3, 0, 60, 32767, "The minutes of the time step must be a number from 0 to 32767."},
        {4, 0, 60, 32767, "The seconds of the time step must be a number from 0 to 32767."},
    }};

namespace {
constexpr int kTimelapseButton = 6;  // toolbarStates element of the "Timelapse" button
}

TimeLapseController::TimeLapseController(DialogServices& services) : services_(services) {}

void TimeLapseController::load() {
  const ClockSettings& clock = programState().clock;
  for (int box = 0; box < kBoxCount; ++box) {
    const int field = kBoxes[box].timeLapseField;
    texts_[box] = std::to_string(field == 0 ? clock.clockInterval : clock.timeLapseFields[field]);
  }
}

bool TimeLapseController::putInForce() {
  std::array<int, kBoxCount> values{};
  for (int box = 0; box < kBoxCount; ++box) {
    // Text that does not parse keeps -1, which any box with a minimum of 0 refuses. nearbyint
    // rounds to nearest, with ties to even: "12.6" gives 13, "2.5" gives 2.
    double rounded = -1;
    try {
      rounded = std::nearbyint(ParseStrictNumber(texts_[box]));
    } catch (const ProgramError&) {
    }
    // The negated test also refuses NaN, for which both comparisons are false.
    if (!(rounded >= kBoxes[box].minimum && rounded <= kBoxes[box].maximum)) {
      messageBoxes().inform(kBoxes[box].refusal, kProgramName);
      return false;
    }
    values[box] = static_cast<int>(rounded);
  }
  ClockSettings& clock = programState().clock;
  for (int box = 0; box < kBoxCount; ++box) {
    const int field = kBoxes[box].timeLapseField;
    if (field == 0)
      clock.clockInterval = values[box];
    else
      clock.timeLapseFields[field] = static_cast<std::int16_t>(values[box]);
  }
  // Both the current and the user step take the sum of the fields in hours.
  clock.clockStep = clock.userClockStep = ClockStepHours(clock.timeLapseFields);
  CallHook(services_.setClockInterval, clock.clockInterval);
  return true;
}

bool TimeLapseController::accept() {
  if (!putInForce()) return false;
  if (programState().script.recordingScript) RecordTimeLapse();
  return true;
}

bool TimeLapseController::acceptAndRecord() {
  if (!putInForce()) return false;
  if (programState().script.recordingScript) {
    RecordTimeLapse();
  } else {
    CallHook(services_.keepRecordedTimeLapse);
    CallHook(services_.saveOrient);
  }
  return true;
}

void TimeLapseController::close() {
  programState().toolbarStates[kTimelapseButton] = 0;
  // No toolbar redraw while the application is closing.
  if (!programState().windows.appClosing) CallHook(services_.applyToolbarStates);
}

}  // namespace bq
