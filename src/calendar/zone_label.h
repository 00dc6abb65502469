#pragma once
// The zone label that ends every time of the Hebrew year lists (" UT+2.35"), and its
// reading back from a list line.
#include <optional>
#include <string>

namespace bq {

// With the preference fixedSynodicPeriod set: " UT" and the calendar meridian / 15 with two
// decimals and no leading zero (35.21667 gives " UT+2.35", -75 gives " UT-5.00", 5 gives
// " UT+.33"); a meridian of exactly 0 gives " UT+2.35". With the changing period " UT+2".
std::string ZoneLabel();

// The offset in hours that follows the first "UT" of a line ("+2.35", "-5.00", and the
// "+-5.00" that lists written by older versions carry); nothing when the line has no "UT"
// or no number after it.
std::optional<double> ZoneAfterUT(const std::string& line);

// A date and time of a year report line read back by position: the 11 characters that begin
// 22 characters before "UT" are the date (Mmm-dd-yyyy), the 8 that begin 9 before it the
// time (HH:MM:SS).
struct ListedInstant {
  std::string date;
  std::string time;
  double zone = 0;  // hours east of Greenwich
};
// Nothing when the line carries no time.
std::optional<ListedInstant> YearInfoLineInstant(const std::string& line);

}  // namespace bq
