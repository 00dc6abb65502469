#include "shell/clock_carry.h"

#include <cmath>

#include "common/angles.h"
#include "common/date_texts.h"
#include "common/errors.h"

namespace bq {
namespace {

constexpr std::int32_t kFirstYear = 1;
constexpr std::int32_t kLastYear = 9999;
// More days than the years 1 to 9999 hold: a larger carry cannot land inside them.
constexpr double kMaxCarryDays = 366.0 * 10000;

[[noreturn]] void Overflow() { throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow)); }

std::int32_t YearLength(std::int32_t year) {
  if (year < kFirstYear || year > kLastYear) Overflow();
  return DaysInYear(static_cast<std::int16_t>(year));
}

// A day of a year: n counts from 1 for January 1.
struct YearDay {
  std::int32_t year;
  std::int32_t yearDays;
  std::int32_t n;
};

// Moves the day by `days` (within kMaxCarryDays), carrying over whole years.
void CarryDays(YearDay& day, std::int32_t days) {
  day.n += days;
  while (day.n > day.yearDays) {
    day.n -= day.yearDays;
    day.yearDays = YearLength(++day.year);
  }
  while (day.n < 1) {
    day.yearDays = YearLength(--day.year);
    day.n += day.yearDays;
  }
}

// Month and day of the day of the year, by the cumulative month ends (February's and later
// ones one day later in a leap year).
CivilDate MonthAndDay(const YearDay& day) {
  static constexpr std::int32_t kEnds[12] = {31,  59,  90,  120, 151, 181,
                                             212, 243, 273, 304, 334, 365};
  const std::int32_t leap = day.yearDays == 366 ? 1 : 0;
  std::int32_t before = 0;
  for (int month = 1; month <= 12; ++month) {
    const std::int32_t end = kEnds[month - 1] + (month >= 2 ? leap : 0);
    if (day.n <= end) return CivilDate{day.year, month, day.n - before};
    before = end;
  }
  Overflow();  // unreachable: the carry keeps n within the year
}

}  // namespace

std::string ClockText(double hours, bool& nextDay) {
  int hh = static_cast<int>(std::trunc(hours));
  double minutes = (hours - hh + 0.00001) * 60;
  if (minutes >= 60) {
    minutes = 0;
    ++hh;
  }
  int seconds = static_cast<int>(std::trunc((minutes - std::trunc(minutes)) * 60 + 0.00001));
  if (seconds >= 60) {
    seconds = 0;
    minutes += 1;
    if (minutes >= 60) {
      minutes = 0;
      ++hh;
    }
  }
  nextDay = hh >= 24;
  if (nextDay) hh = 0;
  return TimeText(ClockTime{hh, static_cast<int>(std::trunc(minutes)), seconds});
}

SteppedInstant StepDisplayedInstant(const CivilDate& date, double hours, double stepHours) {
  if (!std::isfinite(stepHours) || !std::isfinite(hours)) Overflow();
  YearDay day{date.year, YearLength(date.year), DayOfYearOf(date)};
  double h = hours + stepHours;
  const double wholeDays = std::floor(h / 24);
  if (!(std::fabs(wholeDays) <= kMaxCarryDays)) Overflow();
  h -= 24 * wholeDays;
  CarryDays(day, static_cast<std::int32_t>(wholeDays));
  bool nextDay = false;
  SteppedInstant result;
  result.time = ClockText(h, nextDay);
  if (nextDay) CarryDays(day, 1);
  result.date = DateText(MonthAndDay(day));
  result.year = static_cast<std::int16_t>(day.year);
  result.yearDays = static_cast<std::int16_t>(day.yearDays);
  return result;
}

}  // namespace bq
