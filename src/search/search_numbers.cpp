#include "search/search_numbers.h"

#include <cmath>

#include "common/text_numbers.h"

namespace bq {
namespace {

std::string GeneralText(double value, int digits) {
  if (value == 0) return "0";  // also for -0: no "-0" in a box or a file
  return GeneralNumber(value, digits);
}

}  // namespace

std::string NumberText(double value) { return GeneralText(value, 15); }

// Seven digits as a rule; a zone such as 5.7444444 needs more to read back as the same single.
std::string SingleText(float value) {
  std::string text = GeneralText(double(value), 7);
  if (!std::isfinite(value)) return text;
  for (int digits = 8; digits <= 9 && float(ParseStrictNumber(text)) != value; ++digits)
    text = GeneralText(double(value), digits);
  return text;
}

std::string SignedNumberText(double value) {
  return (value < 0 ? "" : " ") + NumberText(value);
}

std::string SignedSingleText(float value) { return (value < 0 ? "" : " ") + SingleText(value); }

}  // namespace bq
