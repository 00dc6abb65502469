#include "search/search_numbers.h"

#include <charconv>

namespace bq {
namespace {

std::string GeneralText(double value, int digits) {
  if (value == 0) return "0";  // also for -0: no "-0" in a box or a file
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string NumberText(double value) { return GeneralText(value, 15); }

std::string SingleText(float value) { return GeneralText(double(value), 7); }

std::string SignedNumberText(double value) {
  return (value < 0 ? "" : " ") + NumberText(value);
}

std::string SignedSingleText(float value) { return (value < 0 ? "" : " ") + SingleText(value); }

}  // namespace bq
