/*
 * Turns the computer's clock reading into date and time texts of the first place's standard time,
 * using the zone offsets kept in the program state.
 */
#include "platform/computer_clock.h"

#include "calendar/shift_date_time.h"
#include "common/date_texts.h"
#include "common/program_state.h"

namespace bq {

double ComputerDaylightHours() {
  const ProgramState& m = programState();
  return m.daylightSaving == -1 ? static_cast<double>(m.pcDaylightShift) : 0.0;
}

InstantTexts ComputerClockInFirstPlace(const QDateTime& now) {
  const ProgramState& m = programState();
  const QDate day = now.date();
  const QTime clock = now.time();
  InstantTexts texts{DateText(CivilDate{day.year(), day.month(), day.day()}),
                     TimeText(ClockTime{clock.hour(), clock.minute(), clock.second()})};
  // Example: place1.timeZone 5, pcTimeZone 1, daylightSaving -1 with pcDaylightShift 1 gives 5 - 1
  // - 1 = 3 hours.
  const double shift =
      static_cast<double>(m.place1.timeZone) - m.pcTimeZone - ComputerDaylightHours();
  // ShiftDateTime's day-of-year and hours outputs are not needed here.
  std::int16_t dayOfYear = 0;
  double hours = 0;
  ShiftDateTime(shift, texts.date, texts.time, dayOfYear, hours);
  return texts;
}

}  // namespace bq
