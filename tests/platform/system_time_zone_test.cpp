#include "platform/system_time_zone.h"

#include <gtest/gtest.h>

namespace bq {
namespace {

// Zones whose standard offsets and daylight rules are fixed by law: India +5:30 without
// daylight time, Nepal +5:45, Newfoundland -3:30 with daylight time from March to November,
// Central Europe +1 with daylight time from March to October, Lord Howe Island +10:30 with
// daylight time half an hour ahead from October to April.
TEST(SystemTimeZoneTest, StandardBiasAndDaylightShiftInMinutesAndDaylightState) {
  const QDateTime winter(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC);
  const QDateTime summer(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC);
  struct Case {
    const char* zone;
    QDateTime at;
    std::int16_t daylight;
    std::int32_t biasMinutes, daylightMinutes;
  };
  const Case cases[] = {
      {"Asia/Kolkata", summer, 0, -330, 0},       {"Asia/Kathmandu", winter, 0, -345, 0},
      {"America/St_Johns", winter, 0, 210, 0},    {"America/St_Johns", summer, -1, 210, 60},
      {"Europe/Berlin", summer, -1, -60, 60},     {"America/New_York", winter, 0, 300, 0},
      {"Australia/Lord_Howe", winter, -1, -630, 30},
      {"Australia/Lord_Howe", summer, 0, -630, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    std::int16_t daylight = 7;
    std::int32_t bias = 7, daylightMinutes = 7;
    ASSERT_EQ(ReadTimeZone(QTimeZone(c.zone), c.at, daylight, bias, daylightMinutes), -1);
    EXPECT_EQ(daylight, c.daylight);
    EXPECT_EQ(bias, c.biasMinutes);
    EXPECT_EQ(daylightMinutes, c.daylightMinutes);
  }
}

TEST(SystemTimeZoneTest, AnUnknownZoneIsNotReadAndLeavesTheOutputs) {
  std::int16_t daylight = 7;
  std::int32_t bias = 7, daylightMinutes = 7;
  EXPECT_EQ(ReadTimeZone(QTimeZone("Nowhere/Atlantis"), QDateTime::currentDateTimeUtc(),
                         daylight, bias, daylightMinutes),
            0);
  EXPECT_EQ(daylight, 7);
  EXPECT_EQ(bias, 7);
  EXPECT_EQ(daylightMinutes, 7);
}

}  // namespace
}  // namespace bq
