/*
 * Reads the computer's date and time of day as display texts, then shifts those texts into the
 * first place's standard time with ShiftDateTime.
 */
#include "shell/computer_clock.h"

#include "calendar/shift_date_time.h"
#include "common/date_texts.h"
#include "common/program_state.h"

namespace bq {

InstantTexts ComputerClockInFirstPlace(const QDateTime& now) {
  const ProgramState& m = programState();
  const QDate day = now.date();
  const QTime clock = now.time();
  InstantTexts texts{DateText(CivilDate{day.year(), day.month(), day.day()}),
                     TimeText(ClockTime{clock.hour(), clock.minute(), clock.second()})};
  std::int16_t dayOfYear = 0;
  double hours = 0;
  if (m.daylightSaving == -1) ShiftDateTime(-1, texts.date, texts.time, dayOfYear, hours);
  // A fractional zone difference moves by part of an hour; for example 2 - 5.5 shifts back three
  // and a half hours.
  const double zones = static_cast<double>(m.place1.timeZone) - m.pcTimeZone;
  ShiftDateTime(zones, texts.date, texts.time, dayOfYear, hours);
  return texts;
}

}  // namespace bq
