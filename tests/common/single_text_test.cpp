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

}  // namespace
}  // namespace bq
