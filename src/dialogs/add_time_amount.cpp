/*
 * Applies a day/hour/minute/second amount to the displayed date and time texts. Both directions
 * read the clock time and do the arithmetic in it with at most one day carried or borrowed. They
 * then move the date by whole days, counting days from 2000. The new date is built and
 * range-checked before either text is assigned, so a failure leaves both unchanged.
 */
#include "dialogs/add_time_amount.h"

#include <cmath>
#include <limits>

#include "common/civil_days.h"
#include "common/date_texts.h"
#include "common/errors.h"

namespace bq {
namespace {

constexpr long long kSecondsPerDay = 86400;

[[noreturn]] void Overflow() { throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow)); }

// "H:mm:ss" of a second of the day (0 .. 86399).
std::string ShortTimeText(long long secondOfDay) {
  const long long hour = secondOfDay / 3600;
  const long long minute = secondOfDay / 60 % 60;
  return std::to_string(hour) + ":" + TwoDigitText(minute) + ":" +
         TwoDigitText(secondOfDay % 60);
}

// The date `days` after `date` (before it when negative) as "mm/dd/yyyy".
std::string MovedDate(const std::string& date, long long days) {
  // For example, "02/28/2024" with one day gives "02/29/2024"; the day count carries the months
  // and leap years.
  const CivilDate moved = DateFromDays2000(DaysFrom2000(ReadDateText(date)) + days);
  if (moved.year < 1 || moved.year > 9999) Overflow();
  return DateText(moved);
}

}  // namespace

double YearSeconds(YearKind kind) {
  switch (kind) {
    case YearKind::Sidereal: return kSiderealYearSeconds;
    case YearKind::Shemuel: return kShemuelYearSeconds;
    case YearKind::RavAda: return kRavAdaYearSeconds;
    case YearKind::Tropical: return kTropicalYearSeconds;
    case YearKind::None: break;
  }
  return 0;
}

TimeAmount SplitSeconds(double totalSeconds) {
  // A negative or NaN total fails the range test below, and so does one of 2^31 days or more.
  const double days = std::trunc(totalSeconds / kSecondsPerDay);
  if (!(days >= 0 && days <= std::numeric_limits<std::int32_t>::max())) Overflow();
  TimeAmount amount;
  amount.days = static_cast<std::int32_t>(days);
  const double afterDays = totalSeconds - kSecondsPerDay * days;
  amount.hours = static_cast<std::int32_t>(std::trunc(afterDays / 3600));
  const double afterHours = afterDays - 3600.0 * amount.hours;
  amount.minutes = static_cast<std::int32_t>(std::trunc(afterHours / 60));
  // For example, 90061.5 s gives 1 day, then 3661.5 s, 1 hour, 61.5 s, 1 minute and 1 s; the half
  // second is truncated away.
  amount.seconds = static_cast<std::int32_t>(std::trunc(afterHours - 60.0 * amount.minutes));
  return amount;
}

void AddAmount(std::string& date, std::string& time, const TimeAmount& amount) {
  const ClockTime start = ReadTimeText(time);
  long long second = start.seconds + amount.seconds;
  // While both parts stay within clock ranges, one carry is enough: 59 + 59 = 118 gives 58 and a
  // carry of 1.
  long long carry = second >= 60 ? 1 : 0;
  second -= 60 * carry;
  long long minute = start.minutes + amount.minutes + carry;
  carry = minute >= 60 ? 1 : 0;
  minute -= 60 * carry;
  long long hour = start.hours + amount.hours + carry;
  carry = hour >= 24 ? 1 : 0;
  hour -= 24 * carry;
  // The date is moved into a local first, so an overflow here throws before either text changes.
  const std::string movedDate = MovedDate(date, amount.days + carry);
  date = movedDate;
  time = ShortTimeText(hour * 3600 + minute * 60 + second);
}

void SubtractAmount(std::string& date, std::string& time, const TimeAmount& amount) {
  const ClockTime start = ReadTimeText(time);
  // Works in seconds of the day: 1:00:00 minus 2 hours gives -3600, which borrows a day and
  // becomes 82800, that is "23:00:00".
  long long rest = 3600LL * start.hours + 60LL * start.minutes + start.seconds -
                   (3600LL * amount.hours + 60LL * amount.minutes + amount.seconds);
  long long days = amount.days;
  if (rest < 0) {
    ++days;
    rest += kSecondsPerDay;
  }
  const std::string movedDate = MovedDate(date, -days);
  date = movedDate;
  time = ShortTimeText(rest);
}

}  // namespace bq
