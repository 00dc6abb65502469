#pragma once
// Stand-in for the calendar's ShiftDateTime until the two meet: moves a displayed date and
// time text pair by a number of hours.
#include <string>

namespace bq {

// date "mm/dd/yyyy" and time "HH:mm:ss" (a one-digit hour accepted) move by `hours`
// (signed, fractions to the nearest second) with the Gregorian carry into days, months and
// years, and are written back as "mm/dd/yyyy" and "HH:mm:ss". A text that is not such a
// date or time raises ProgramError 13 and leaves both texts unchanged.
void ShiftDateTimeLocal(double hours, std::string& date, std::string& time);

}  // namespace bq
