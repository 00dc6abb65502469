#pragma once
// Spans of time that the add/subtract-time dialog moves the displayed instant by: years of a
// chosen kind, tekufos (quarters of such a year), days, hours, minutes and seconds.
#include <cstdint>
#include <string>

namespace bq {

// The kinds of year, by their length in seconds (not derived from the dialog's captions).
enum class YearKind { None, Sidereal, Shemuel, RavAda, Tropical };
inline constexpr double kSiderealYearSeconds = 31558149;    // 365 d 6 h 9 min 9 s
inline constexpr double kShemuelYearSeconds = 31557600;     // 365 d 6 h (Julian)
inline constexpr double kRavAdaYearSeconds = 31557325;      // 365 d 5 h 55 min 25 s
inline constexpr double kTropicalYearSeconds = 31556925.18;  // 365 d 5 h 48 min 45.18 s

// The length of a year of `kind` in seconds; 0 for None.
double YearSeconds(YearKind kind);

// An amount split into days (0 and up), hours (0..23), minutes and seconds (0..59).
struct TimeAmount {
  std::int32_t days = 0;
  std::int32_t hours = 0;
  std::int32_t minutes = 0;
  std::int32_t seconds = 0;
};

// Splits `totalSeconds` (0 or more) by truncation; a fraction of a second is dropped. A total
// whose days exceed the 32-bit range raises ProgramError 6 (overflow).
TimeAmount SplitSeconds(double totalSeconds);

// Moves the pair `date` ("mm/dd/yyyy") and `time` ("H:mm:ss" or "HH:mm:ss") forwards or back
// by `amount`, carrying seconds into minutes, minutes into hours and hours into days with the
// calendar's month and year carries. The time is written with the hour without a leading zero
// ("5:07:09"), the date as "mm/dd/yyyy". A result outside the years 1 to 9999 raises
// ProgramError 6 and leaves both texts as they were; unreadable texts ProgramError 13.
void AddAmount(std::string& date, std::string& time, const TimeAmount& amount);
void SubtractAmount(std::string& date, std::string& time, const TimeAmount& amount);

}  // namespace bq
