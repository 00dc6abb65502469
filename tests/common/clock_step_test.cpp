/*
 * Checks that ClockStepHours turns a six-field step of days, hours, minutes, seconds and years
 * into decimal hours, with a year counted as 8760 hours.
 */
#include "common/clock_step.h"

#include <gtest/gtest.h>

namespace bq {
namespace {

TEST(ClockStepTest, StepsInHours) {
  constexpr double kTolerance = 1e-9;
  const struct {
    const char* name;
    std::array<std::int16_t, 6> fields;  // -, days, hours, minutes, seconds, years
    double hours;
  } cases[] = {
      {"default one hour", {0, 0, 1, 0, 0, 0}, 1.0},
      {"30 seconds", {0, 0, 0, 0, 30, 0}, 30.0 / 3600},
      {"one year", {0, 0, 0, 0, 0, 1}, 8760},
      {"3 years 270 days 7 hours: the 16-bit limit", {0, 270, 7, 0, 0, 3}, 32767},
      {"4 years", {0, 0, 0, 0, 0, 4}, 35040},
      {"1000 years", {0, 0, 0, 0, 0, 1000}, 8760000},
      {"a day and a half minute", {0, 1, 0, 0, 30, 0}, 24 + 30.0 / 3600},
  };
  // The result is a double, so 1000 years still gives 8760000 hours; the limit case traces as 3 ×
  // 8760 + 270 × 24 + 7 = 26280 + 6480 + 7 = 32767.
  for (const auto& c : cases) EXPECT_NEAR(ClockStepHours(c.fields), c.hours, kTolerance) << c.name;
}

}  // namespace
}  // namespace bq
