#pragma once
// Days of the civil (proleptic Gregorian) calendar: dates, days of the year, weekdays.
// Every year follows the Gregorian leap rule, before 1582 as well; years are 16-bit.
#include <cstdint>

namespace bq {

struct CivilDate {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
};

// Days of the month in the given year (28..31); month 1..12.
int MonthLength(int year, int month);
// Day of the year, January 1 being 1.
int DayOfYearOf(const CivilDate& date);
// Days from 2000 January 1 to the date (negative before it).
long DaysFrom2000(const CivilDate& date);
// The date a number of days after 2000 January 1 (before it when negative).
CivilDate DateFromDays2000(long days);
// Weekday of the date, 1 Sunday .. 7 Saturday.
int WeekdayOf(const CivilDate& date);

}  // namespace bq
