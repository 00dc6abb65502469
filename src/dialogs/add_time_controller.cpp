/*
 * Turns the dialog's typed entries into one span and moves the program's displayed instant by it.
 * addsubtracttimes checks the entries in a fixed order, sums each one times its unit in seconds
 * and splits the total. moveInstant works on copies of the date and time and writes them back
 * together. It then refreshes the time and date window, records while a script is recorded, and
 * closes both windows while one plays. Failures are reported under the form's name.
 */
#include "dialogs/add_time_controller.h"

#include <array>
#include <exception>

#include "common/errors.h"
#include "common/program_state.h"
#include "common/text_numbers.h"
#include "dialogs/record_times.h"
#include "dialogs/time_date_controller.h"

namespace bq {
namespace {

const char* const kFormName = "brellAddTimefm";

// Whether a whole entry (blanks around it aside) is a number of 0 or more.
bool NonNegativeNumber(const std::string& text, double& value) {
  try {
    // A text that is not a number, or is beyond the double range such as "1e400", raises here and
    // counts as invalid.
    value = ParseStrictNumber(text);
  } catch (const ProgramError&) {
    return false;
  }
  return value >= 0;
}

}  // namespace

AddTimeController::AddTimeController(TimeDateController& timeDate, QObject* parent)
    : QObject(parent), timeDate_(timeDate) {}

TimeAmount AddTimeController::addsubtracttimes() {
  struct Entry {
    const std::string& text;
    const char* name;   // as in the message title
    const char* noun;   // as in the message text
    double unitSeconds;
  };
  const std::array<Entry, 6> checked = {{
      {entries.years, "Years", "years", YearSeconds(entries.yearKind)},
      {entries.tekufos, "Tekufos", "tekufos", YearSeconds(entries.tekufaKind) / 4},
      {entries.days, "Days", "days", 86400},
      {entries.hours, "Hours", "hours", 3600},
      {entries.minutes, "Minutes", "minutes", 60},
      {entries.seconds, "Seconds", "seconds", 1},
  }};
  double total = 0;
  for (const Entry& entry : checked) {
    double value = 0;
    if (!NonNegativeNumber(entry.text, value)) {
      messageBoxes().inform(
          std::string("Number of ") + entry.noun + " must be a non-negative number",
          std::string("Error in ") + entry.name + " entry");
      // moveInstant still goes on with this zero amount, so the date and time are written back in
      // their own forms, and the recording and playback steps still run.
      return TimeAmount{};
    }
    // For example, 1 day and 2 hours give 86400 + 7200 = 93600 s, which SplitSeconds turns back
    // into 1 day and 2 hours.
    total += value * entry.unitSeconds;
  }
  try {
    return SplitSeconds(total);
  } catch (const ProgramError& error) {
    ReportError(error, "addsubtracttimes", Owner::Form, kFormName);
    return TimeAmount{};
  }
}

void AddTimeController::addTime() { moveInstant(true); }

void AddTimeController::subtractTime() { moveInstant(false); }

void AddTimeController::moveInstant(bool forwards) {
  const char* procedure = forwards ? "cmdAdd_Click" : "cmdSubtract_Click";
  try {
    const TimeAmount amount = addsubtracttimes();
    ProgramState& state = programState();
    // Both texts change together or not at all.
    std::string date = state.instant.displayedDate;
    std::string time = state.instant.displayedTime;
    if (forwards)
      AddAmount(date, time, amount);
    else
      SubtractAmount(date, time, amount);
    // These assignments are reached only after the move succeeded, so a raised error leaves the
    // stored instant untouched.
    state.instant.displayedDate = date;
    state.instant.displayedTime = time;
    // Without the time and date window the instant is only stored: the next recompute shows it.
    if (timeDate_.loaded()) timeDate_.showInstant(date, time);
    // The script flags are -1 when set.
    if (state.script.recordingScript == -1) RecordTimes();
    if (state.script.playingScript == -1) {
      timeDate_.unload();
      emit closeRequested();
    }
  } catch (const ProgramError& error) {
    ReportError(error, procedure, Owner::Form, kFormName);
  } catch (const std::exception& error) {
    // Any other standard exception is reported as an invalid call, with its own message.
    ReportError(kErrInvalidCall, error.what(), procedure, Owner::Form, kFormName);
  }
}

}  // namespace bq
