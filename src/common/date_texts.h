#pragma once
// Date and time texts. Dates are read in the two forms the program itself writes, whatever
// the user's locale: "mm/dd/yyyy" and the civil form "Sep-16-2023".
#include <cstdint>
#include <string>

#include "common/civil_days.h"

namespace bq {

struct ClockTime {
  int hours = 0;  // 0..24 (24 only as written by the event times that reach midnight)
  int minutes = 0;
  int seconds = 0;
  // Decimal clock hours.
  double decimalHours() const { return hours + minutes / 60.0 + seconds / 3600.0; }
};

// The years a typed date may have: the span the engine's tables and the year lists cover.
inline constexpr int kFirstTypedYear = 1601;
inline constexpr int kLastTypedYear = 2240;

// Reads "m/d/yyyy" (month and day with one or two digits) or "Mmm-d-yyyy" (month "Jan".."Dec"
// in any letter case, day with one or two digits); the year has 1 to 4 digits and is taken as
// written. Blanks around the text are ignored. Anything else, or a day the month does not
// have, raises ProgramError 13 (type mismatch).
CivilDate ReadDateText(const std::string& text);
// Reads "H:mm" or "H:mm:ss" (each field with one or two digits; hour 0..24, minutes and
// seconds 0..59); blanks around the text are ignored; anything else raises ProgramError 13.
ClockTime ReadTimeText(const std::string& text);

// "mm/dd/yyyy": two-digit month and day, the year in plain digits.
std::string DateText(const CivilDate& date);
// The civil form "Sep-16-2023": the day without a leading zero.
std::string CivilDateText(const CivilDate& date);
// The fixed-width civil form "Sep-06-2023": the day with two digits.
std::string PaddedCivilDateText(const CivilDate& date);
// A whole number with a leading "0" below 10 ("05", "12").
std::string TwoDigitText(long long value);
// "HH:mm:ss", each field with two digits.
std::string TimeText(const ClockTime& time);

// The text without the blanks and tabs around it.
std::string TrimmedText(const std::string& text);

// Weekday 1..7 to "Sunday".."Saturday"; any other number gives "".
std::string WeekdayName(std::int16_t weekday);

}  // namespace bq
