#include "calendar/shift_date_time.h"

#include <cmath>

#include "common/date_texts.h"
#include "common/errors.h"

namespace bq {
namespace {

// The largest shift in hours that can stay within years 1..9999 (with a margin).
constexpr double kLargestShift = 24.0 * 366 * 10000;

[[noreturn]] void Overflow() { throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow)); }

}  // namespace

void ShiftDateTime(double shift, std::string& date, std::string& time,
                   std::int16_t& dayOfYear, double& hourOfDay) {
  if (!(std::fabs(shift) <= kLargestShift)) Overflow();
  const ClockTime start = ReadTimeText(time);
  double hour = start.decimalHours() + shift;
  // Days borrowed for a negative hour: the fewest that make it non-negative; a sum that
  // rounds to exactly 24 takes one day fewer.
  long borrowed = 0;
  if (hour < 0) {
    borrowed = static_cast<long>(std::ceil(-hour / 24));
    if (hour + 24.0 * borrowed < 0) ++borrowed;
    hour += 24.0 * borrowed;
    if (hour == 24) {
      hour = 0;
      --borrowed;
    }
  }
  const CivilDate startDate = ReadDateText(date);
  date = DateText(startDate);
  time = TimeText(start);
  if (shift == 0) {
    dayOfYear = static_cast<std::int16_t>(DayOfYearOf(startDate));
    hourOfDay = hour;
    return;
  }

  long day = DaysFrom2000(startDate) - borrowed;
  if (borrowed == 0 && hour >= 24) {
    long carried = static_cast<long>(std::floor(hour / 24));
    hour -= 24.0 * carried;
    if (hour < 0) {  // hour/24 rounded up to a whole number
      hour += 24;
      --carried;
    }
    day += carried;
  }

  // Fields: the added 1e-8 minute lifts a value a hair below a whole minute or second.
  ClockTime end;
  end.hours = static_cast<int>(hour);
  const double minutes = (hour - end.hours) * 60 + 0.00000001;
  end.minutes = static_cast<int>(minutes);
  end.seconds = static_cast<int>((minutes - end.minutes) * 60);
  if (end.seconds >= 60) {
    end.seconds = 0;
    ++end.minutes;
  }
  if (end.minutes >= 60) {
    end.minutes = 0;
    ++end.hours;
  }
  if (end.hours >= 24) {
    end.hours = 0;
    hour = 0;
    ++day;
  }

  const CivilDate endDate = DateFromDays2000(day);
  if (endDate.year < 1 || endDate.year > 9999) Overflow();
  date = DateText(endDate);
  time = TimeText(end);
  dayOfYear = static_cast<std::int16_t>(DayOfYearOf(endDate));
  hourOfDay = hour;
}

}  // namespace bq
