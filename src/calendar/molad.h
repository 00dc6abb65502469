#pragma once
// The mean molad (conjunction) of a month of the fixed Hebrew calendar, in days, hours and
// parts (1 hour = 1080 parts, 1 minute = 18 parts, 1 part = 10/3 seconds).
#include <string>

namespace bq {

// Whether a position 1..19 of the 19-year cycle is a leap year (3, 6, 8, 11, 14, 17, 19).
bool IsLeapPosition(int position);
// Month names by number (1 Tishrey .. 12 or 13 Elul) in a common or leap year.
std::string HebrewMonthName(int month, bool leapYear);

struct MoladResult {
  int weekday = 1;        // 1 Sunday .. 7 Saturday
  std::string partsText;  // "HH:MM and N chalokim"
  std::string clockText;  // "HH:MM:SS"
  int leapFlag = 0;       // 1 when the year is a leap year, else 0
};

// The molad of month `month` (1..13) of Hebrew year `year` (from 1), as clock time from
// midnight. With the preference fixedSynodicPeriod set: every month is 29 d 12 h 793 parts
// and the time is the mean time of the calendar's meridian. Otherwise the molad is moved to
// the zone UT+2 from the mean time of the preference `meridian` and `correctionHours` (the
// accumulated change of the synodic month) is added. The first molad (year 1, month 1) is
// Sunday 23 h 204 parts.
MoladResult Molad(int year, int month, double correctionHours);

}  // namespace bq
