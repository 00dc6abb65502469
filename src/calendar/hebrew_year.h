#pragma once
// The fixed Hebrew calendar year by year: the molad of Tishrey, the postponements that fix
// the weekday of Rosh Hashanah, the kind and length of the year, and the civil day of
// Rosh Hashanah. The walk starts from year 1 on every call (about 6,000 integer steps).
#include <string>
#include <vector>

#include "calendar/molad.h"
#include "common/civil_days.h"

namespace bq {

// The mean synodic month of the calendar in days (the part taken as 3.858e-5 day).
inline constexpr double kCalendarMonthDays = 29.5 + 793 * 0.00003858;
// The first Hebrew year whose change of the mean synodic month is counted.
inline constexpr int kFirstChangingYear = 4120;
// The Hebrew years the year lists offer.
inline constexpr int kFirstHebrewYear = 5362;
inline constexpr int kLastHebrewYear = 6000;

// The mean synodic month of Hebrew year i in days, as it changes slowly.
double MeanSynodicMonth(int year);

// A molad of Tishrey in the year walk: weekday 0 (Saturday) .. 6 (Friday), hours from 6 PM
// of the evening before, parts.
struct TishreyMolad {
  int weekday = 0;
  int hours = 0;
  int parts = 0;
};

// Weekday (1 Sunday .. 7 Saturday) of Rosh Hashanah for a molad of Tishrey. `afterLeapYear`:
// the year that ends is a leap year; `nextPosition`: the cycle position of the new year
// (20 stands for position 1). Rules: a molad at noon or later moves to the next day; Sunday,
// Wednesday and Friday are never Rosh Hashanah; a Monday molad at or after 15 h 589 parts
// after a leap year moves to Tuesday; a Tuesday molad at or after 9 h 204 parts before one
// of the common positions 2, 4, 5, 7, 9, 12, 13, 15, 16, 18, 20 moves to Thursday.
int RoshHashanahWeekday(const TishreyMolad& molad, bool afterLeapYear, int nextPosition);

struct HebrewYearFacts {
  int year = 1;
  int roshHashanahWeekday = 1;  // 1 Sunday .. 7 Saturday
  TishreyMolad molad;           // of Tishrey of this year
  int kind = 2;                 // 1 choser, 2 kesidrah, 3 shalem
  int length = 354;             // days
  int leap = 0;                 // 1 or 0
  int civilYear = 0;            // civil year and day of year of Rosh Hashanah
  int civilDayOfYear = 1;
  double accumulatedDifference = 0;  // D, days; changing synodic period only
};

// The facts of Hebrew year `year` (1 or later); the preference fixedSynodicPeriod decides
// whether D is summed.
HebrewYearFacts ComputeHebrewYear(int year);

struct HebrewMonth {
  std::string name;
  int length = 30;      // days
  int firstDay = 0;     // days after Rosh Hashanah
  int moladDay = 0;     // days after Rosh Hashanah of the molad's civil day (may be negative)
  MoladResult molad;    // with the month's correction
};

struct HebrewMonthTable {
  HebrewYearFacts facts;
  std::vector<HebrewMonth> months;  // 12 or 13, from Tishrey
  int nisan = 7;                    // month number of Nisan: 7, or 8 in a leap year
  int pesachDay = 0;                // days after Rosh Hashanah of 15 Nisan
  int lastDay = 0;                  // days after Rosh Hashanah of the last day of the year

  // Civil date and weekday (1 Sunday .. 7 Saturday) of a day counted from Rosh Hashanah.
  CivilDate civilDate(int day) const;
  int weekday(int day) const;
};

// The months of Hebrew year `year`: lengths by the year's kind, first days, and the molad of
// each with its civil day. Reads the preferences fixedSynodicPeriod and meridian.
HebrewMonthTable ComputeHebrewMonths(int year);

}  // namespace bq
