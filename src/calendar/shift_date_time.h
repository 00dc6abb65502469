#pragma once
// Moving a date and time text pair by a number of hours.
#include <cstdint>
#include <string>

namespace bq {

// Adds `shift` hours (either sign) to the pair `date` ("mm/dd/yyyy" or the civil form, read
// by ReadDateText) and `time` ("HH:mm:ss"), carrying into days, months and years by the
// Gregorian rule, and writes the pair back as "mm/dd/yyyy" and "HH:mm:ss". Outputs the day of
// the year and the clock hours of the result. A shift of exactly 0 only rewrites the texts.
// The time text is built so that a value a hair below a whole second reads as that second,
// and never shows a field of 60. A result outside the years 1..9999, or a shift that is not
// a finite number, raises ProgramError 6 (overflow); unreadable texts ProgramError 13.
void ShiftDateTime(double shift, std::string& date, std::string& time,
                   std::int16_t& dayOfYear, double& hourOfDay);

}  // namespace bq
