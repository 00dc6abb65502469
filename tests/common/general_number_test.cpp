#include <gtest/gtest.h>

#include <cstdio>

#include "common/text_numbers.h"

namespace bq {
namespace {

// The texts of printf's "%.15g" in the C locale, whatever the user's locale: the sum 3 × 0.0001
// shows its 15 digits, not its binary neighbour's 17; exponents where %g puts them.
TEST(GeneralNumber, FifteenDigitsAsPrintfGivesThem) {
  const std::pair<double, const char*> cases[] = {
      {545.4, "545.4"},     {3 * 0.0001, "0.0003"},  {35.21667, "35.21667"}, {-0.5, "-0.5"},
      {40, "40"},           {1e-05, "1e-05"},        {1e20, "1e+20"},        {0.1 + 0.2, "0.3"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(GeneralNumber(value, 15), text) << text;
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.15g", value);
    EXPECT_EQ(GeneralNumber(value, 15), printed);
  }
  EXPECT_EQ(GeneralNumber(5.75, 7), "5.75");
}

}  // namespace
}  // namespace bq
