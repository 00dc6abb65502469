#pragma once
// Day counts from J2000.0 (2000 January 1, 12h UT) of a date and time in a zone.
#include <cstdint>
#include <string>

namespace bq {

// The day count of a date text (read by ReadDateText) at clock hours `hours` in zone `zone`
// (hours east of Greenwich; local time minus zone is UT). Outputs the date's year, its
// Gregorian length (365/366) and the day count. Dates from 1900 March 1 to 2099 December 31
// use the short formula that keeps the fraction of the day at full precision; all others the
// Julian-day algorithm of Meeus, "Astronomical Algorithms", ch. 7, which counts dates before
// 1582 October 15 in the Julian calendar. An empty date leaves the three outputs untouched;
// an unreadable one raises ProgramError 13.
void DaysSinceJ2000(double hours, float zone, const std::string& date,
                    std::int16_t& yearLength, double& dayCount, std::int16_t& year);

// The day count of a date and time text pair in zone `zone`, with every year counted by the
// Gregorian rule (equal to DaysSinceJ2000 from 1582 October 15 on), and the day of the year.
// Rewrites both texts to "mm/dd/yyyy" and "HH:mm:ss". With calculation method 1 (mean orbital
// elements) the count is 1.5 days larger: counted from 1999 December 31, 0h UT.
void DaysSinceJ2000Text(std::string& date, std::string& time, float zone, double& dayCount,
                        std::int16_t& dayOfYear);

}  // namespace bq
