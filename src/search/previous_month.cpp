/*
 * Gives the label of the Hebrew month before a "month, year" label. The year changes only when
 * stepping back from Tishrey. Before Nisan, the year's position in its 19-year cycle picks Adar II
 * or Adar.
 */
#include "search/previous_month.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "calendar/molad.h"
#include "common/text_numbers.h"

namespace bq {

std::string PreviousHebMonth(const std::string& label) {
  const std::size_t comma = label.find(',');
  std::string month = label.substr(0, comma);
  // Casting to unsigned char before tolower keeps bytes above 127 from reaching it as negative
  // values.
  std::transform(month.begin(), month.end(), month.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  const std::string rest = comma == std::string::npos ? std::string() : label.substr(comma + 1);
  const int year = int(LeadingNumber(rest));
  const std::string yearText = std::to_string(year);

  if (month == "tishrey") return "Elul, " + std::to_string(year - 1);
  if (month == "nisan") {
    // Puts the year at its 1..19 place in the cycle: 5770 gives 5770 - 19*floor(5769/19) = 5770 -
    // 5757 = 13, and 5776 gives 19 rather than 0.
    const int position = year - 19 * int(std::floor((year - 1) / 19.0));
    return (IsLeapPosition(position) ? "Adar II, " : "Adar, ") + yearText;
  }
  // Both spellings of Cheshvan are accepted, and names are matched whole, so "adar ii" never
  // matches "adar".
  static const std::pair<const char*, const char*> kBefore[] = {
      {"cheshvan", "Tishrey"}, {"chesvan", "Tishrey"}, {"kislev", "Cheshvan"},
      {"teves", "Kislev"},     {"shevat", "Teves"},    {"adar", "Shevat"},
      {"adar i", "Shevat"},    {"adar ii", "Adar I"},  {"iyar", "Nisan"},
      {"sivan", "Iyar"},       {"tamuz", "Sivan"},     {"av", "Tamuz"},
      {"elul", "Av"}};
  for (const auto& [name, previous] : kBefore)
    if (month == name) return std::string(previous) + ", " + yearText;
  return {};
}

}  // namespace bq
