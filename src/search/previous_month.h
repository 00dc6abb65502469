#pragma once
// The label of the Hebrew month before a month label, for the old crescent that belongs to
// the month before a molad.
#include <string>

namespace bq {

// `label` is "month name, year" ("Tishrey, 5770"); the result is in the same form ("Elul,
// 5769"), the year read as the leading number after the comma. Month names are compared in
// lower case; before Nisan comes Adar II in a leap year and Adar otherwise. An unknown month
// name gives "".
std::string PreviousHebMonth(const std::string& label);

}  // namespace bq
