#include <gtest/gtest.h>

#include "common/text_numbers.h"

namespace bq {
namespace {

// A zone held in single precision is written with the digits single carries, and reads back
// to the same single.
TEST(SingleText, ZonesReadBackWithTheirOwnDigits) {
  const std::pair<float, const char*> cases[] = {
      {5.3f, "5.3"}, {5.75f, "5.75"}, {-3.5f, "-3.5"}, {2.0f, "2"}, {0.1f, "0.1"}};
  for (const auto& [zone, text] : cases) {
    EXPECT_EQ(PlainSingle(zone), text);
    EXPECT_EQ(static_cast<float>(ParseStrictNumber(PlainSingle(zone))), zone);
  }
  EXPECT_EQ(ShortSingle(2.0f), " 2");
  EXPECT_EQ(ShortSingle(-3.5f), "-3.5");
}

// Scripts record a zoom as 40 % is written " .4": no zero before the point.
TEST(SingleText, SignColumnFormDropsTheZeroBeforeThePoint) {
  const std::pair<float, const char*> cases[] = {
      {0.4f, " .4"}, {1.5f, " 1.5"}, {-0.25f, "-.25"}, {0.0f, " 0"}, {2.0f, " 2"}, {0.04f, " .04"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(SignColumnSingle(value), text) << value;
}

}  // namespace
}  // namespace bq
