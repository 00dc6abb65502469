// The computer's time zone as start-up reads it: the bias of standard time in whole hours
// (rounded half to even) and the daylight state.
#include "platform/system_time_zone.h"

#include <gtest/gtest.h>

namespace bq {
namespace {

TEST(SystemTimeZone, BiasInWholeHoursAndDaylightState) {
  struct Case {
    const char* zone;
    QDateTime at;
    std::int32_t bias;
    std::int16_t daylight;
  };
  const QDateTime summer(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC);
  const QDateTime winter(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC);
  const Case cases[] = {
      {"Asia/Kolkata", summer, -6, 0},        // 5 h 30 min east: -5.5 rounds to -6
      {"America/St_Johns", winter, 4, 0},     // 3 h 30 min west: 3.5 rounds to 4
      {"America/St_Johns", summer, 4, -1},    // the standard bias, daylight time in effect
      {"Europe/Berlin", summer, -1, -1},
      {"Asia/Jerusalem", winter, -2, 0},
      {"UTC", summer, 0, 0},
  };
  for (const Case& c : cases) {
    const QTimeZone zone(c.zone);
    ASSERT_TRUE(zone.isValid()) << c.zone;
    std::int16_t daylight = 7;
    std::int32_t bias = 7;
    EXPECT_EQ(ReadTimeZone(zone, c.at, daylight, bias), -1) << c.zone;
    EXPECT_EQ(bias, c.bias) << c.zone;
    EXPECT_EQ(daylight, c.daylight) << c.zone;
  }
}

TEST(SystemTimeZone, AnUnreadableZoneReportsFailureAndLeavesTheOutputs) {
  std::int16_t daylight = 7;
  std::int32_t bias = 7;
  EXPECT_EQ(ReadTimeZone(QTimeZone(), QDateTime::currentDateTimeUtc(), daylight, bias), 0);
  EXPECT_EQ(daylight, 7);
  EXPECT_EQ(bias, 7);
  EXPECT_EQ(ReadSystemTimeZone(daylight, bias), -1);  // this computer's own zone
}

}  // namespace
}  // namespace bq
