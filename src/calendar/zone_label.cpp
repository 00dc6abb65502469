/*
 * Writes the zone label that ends the times of the Hebrew year lists and reads offsets, dates and
 * times back out of such lines. ZoneLabel depends only on the preferences. YearInfoLineInstant
 * finds the first "UT", cuts the date and time at fixed distances before it and takes the offset
 * from ZoneAfterUT, so a line whose fields sit elsewhere reads wrong.
 */
#include "calendar/zone_label.h"

#include <cctype>
#include <charconv>

#include "common/program_state.h"
#include "common/text_numbers.h"

namespace bq {

std::string ZoneLabel() {
  const Preferences& prefs = programState().prefs;
  if (prefs.fixedSynodicPeriod == 0) return " UT+2";
  if (prefs.meridian == 0) return " UT+2.35";
  // Two decimals in the C locale whatever the user's: the windows read the number back.
  char buffer[48];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, prefs.meridian / 15,
                                 std::chars_format::fixed, 2).ptr;
  std::string number(buffer, end);
  // The sign is taken off before the leading zero so both signs shorten alike: meridian -5 gives
  // "-0.33", then "0.33", then ".33", so " UT-.33".
  const bool negative = number[0] == '-';
  if (negative) number.erase(0, 1);
  if (number.rfind("0.", 0) == 0) number.erase(0, 1);  // no leading zero: ".33"
  return std::string(" UT") + (negative ? "-" : "+") + number;
}

std::optional<double> ZoneAfterUT(const std::string& line) {
  const auto at = line.find("UT");
  if (at == std::string::npos) return std::nullopt;
  std::string rest = line.substr(at + 2);
  rest.erase(0, rest.find_first_not_of(' '));
  double sign = 1;
  // "+-5.00" reads as -5; without this branch the '+' would be taken and "-5.00" would fail the
  // digit test below.
  if (rest.rfind("+-", 0) == 0) {
    sign = -1;
    rest.erase(0, 2);
  } else if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    sign = rest[0] == '-' ? -1 : 1;
    rest.erase(0, 1);
  }
  // A number must begin with a digit, or a '.' followed by a digit; "UT+" alone or "UT" followed
  // by text gives nothing.
  const bool startsNumber =
      !rest.empty() && (std::isdigit(static_cast<unsigned char>(rest[0])) ||
                        (rest[0] == '.' && rest.size() > 1 &&
                         std::isdigit(static_cast<unsigned char>(rest[1]))));
  if (!startsNumber) return std::nullopt;
  return sign * LeadingNumber(rest);
}

std::optional<ListedInstant> YearInfoLineInstant(const std::string& line) {
  const auto at = line.find("UT");
  // "UT" must have 22 characters before it, since the unsigned at - 22 below would otherwise wrap.
  if (at == std::string::npos || at < 22) return std::nullopt;
  const std::optional<double> zone = ZoneAfterUT(line);
  if (!zone) return std::nullopt;
  return ListedInstant{line.substr(at - 22, 11), line.substr(at - 9, 8), *zone};
}

}  // namespace bq
