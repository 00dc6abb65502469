#include "search/search_numbers.h"

#include "common/text_numbers.h"

namespace bq {
namespace {

std::string GeneralText(double value, int digits) {
  if (value == 0) return "0";  // also for -0: no "-0" in a box or a file
  return GeneralNumber(value, digits);
}

}  // namespace

std::string NumberText(double value) { return GeneralText(value, 15); }

std::string SingleText(float value) { return GeneralText(double(value), 7); }

std::string SignedNumberText(double value) {
  return (value < 0 ? "" : " ") + NumberText(value);
}

std::string SignedSingleText(float value) { return (value < 0 ? "" : " ") + SingleText(value); }

}  // namespace bq
