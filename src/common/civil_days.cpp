#include "common/civil_days.h"

#include "common/angles.h"
#include "common/floor_division.h"

namespace bq {
namespace {

// Days from 0000 March 1 (proleptic Gregorian) to the date: whole 400-year eras hold
// 146097 days, and counting from March puts the leap day at the end of each year
// (H. Hinnant, "chrono-Compatible Low-Level Date Algorithms").
constexpr long DaysFromEpochMarch0(const CivilDate& date) {
  const long y = date.year - (date.month <= 2 ? 1 : 0);
  const long era = FloorDiv(y, 400);
  const long yearOfEra = y - era * 400;
  const long monthFromMarch = (date.month + 9) % 12;
  const long dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra;
}

constexpr long kEpochTo2000 = DaysFromEpochMarch0(CivilDate{2000, 1, 1});

}  // namespace

int MonthLength(int year, int month) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leapDay = month == 2 && DaysInYear(static_cast<std::int16_t>(year)) == 366;
  return leapDay ? 29 : kLengths[month - 1];
}

int DayOfYearOf(const CivilDate& date) {
  const auto year = static_cast<std::int16_t>(date.year);
  return DayOfYear(DaysInYear(year), static_cast<std::int16_t>(date.month),
                   static_cast<std::int16_t>(date.day));
}

long DaysFrom2000(const CivilDate& date) { return DaysFromEpochMarch0(date) - kEpochTo2000; }

// The inverse of DaysFromEpochMarch0, by the same era arithmetic.
CivilDate DateFromDays2000(long days) {
  const long z = days + kEpochTo2000;
  const long era = FloorDiv(z, 146097);
  const long dayOfEra = z - era * 146097;
  const long yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month =
      static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return CivilDate{year, month, day};
}

int WeekdayOf(const CivilDate& date) {
  // 2000 January 1 was a Saturday (weekday 7).
  return static_cast<int>(FloorMod(DaysFrom2000(date) + 6, 7)) + 1;
}

}  // namespace bq
