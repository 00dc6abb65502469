#include "common/day_counts.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "common/program_state.h"

namespace bq {
namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDayTolerance = 1e-9;  // days

class DayCountsTest : public ::testing::Test {
 protected:
  void SetUp() override { programState() = ProgramState{}; }
  static double Count(const std::string& date, double hours, float zone = 0) {
    std::int16_t length = 0, year = 0;
    double count = 0;
    DaysSinceJ2000(hours, zone, date, length, count, year);
    return count;
  }
};

TEST_F(DayCountsTest, J2000IsNoonUniversalTime) {
  std::int16_t length = 0, year = 0;
  double count = 99;
  DaysSinceJ2000(14, 2.0f, "01/01/2000", length, count, year);
  EXPECT_EQ(count, 0.0);
  EXPECT_EQ(length, 366);
  EXPECT_EQ(year, 2000);
  EXPECT_EQ(Count("01/01/2000", 12), 0.0);
}

// Julian days from Meeus, "Astronomical Algorithms", ch. 7 (examples and table), at 0h UT
// plus the fraction of the day; both the short formula and the Julian-day path are met.
TEST_F(DayCountsTest, MatchesMeeusJulianDays) {
  struct Case {
    const char* date;
    double dayFraction;
    double julianDay;
  };
  const Case cases[] = {
      {"10/04/1957", 0.81, 2436116.31}, {"01/27/333", 0.5, 1842713.0},
      {"01/01/1999", 0.0, 2451179.5},   {"06/19/1987", 0.5, 2446966.0},
      {"01/27/1988", 0.0, 2447187.5},   {"01/01/1900", 0.0, 2415020.5},
      {"01/01/1600", 0.0, 2305447.5},   {"12/31/1600", 0.0, 2305812.5},
      {"04/10/837", 0.3, 2026871.8},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Count(c.date, c.dayFraction * 24), c.julianDay - kJ2000, 1e-6) << c.date;
}

TEST_F(DayCountsTest, ConsecutiveDaysAcrossEveryFormulaSwitch) {
  const std::pair<const char*, const char*> pairs[] = {
      {"12/31/1899", "01/01/1900"},  // Julian-day count on both sides
      {"02/28/1900", "03/01/1900"},  // into the short formula
      {"12/31/2099", "01/01/2100"},  // out of it
      {"10/04/1582", "10/15/1582"},  // last Julian, first Gregorian date
  };
  for (const auto& [before, after] : pairs)
    EXPECT_DOUBLE_EQ(Count(after, 0) - Count(before, 0), 1.0) << before;
}

TEST_F(DayCountsTest, EmptyDateLeavesTheOutputsAlone) {
  std::int16_t length = 7, year = 8;
  double count = 9;
  DaysSinceJ2000(12, 0, "", length, count, year);
  EXPECT_EQ(length, 7);
  EXPECT_EQ(count, 9);
  EXPECT_EQ(year, 8);
  EXPECT_THROW(Count("2000-01-01", 0), ProgramError);
}

TEST_F(DayCountsTest, TextCountSumsGregorianYearsAndRewritesTheTexts) {
  std::string date = "12/31/1995", time = "12:00:00";
  double count = 0;
  std::int16_t dayOfYear = 0;
  DaysSinceJ2000Text(date, time, 0, count, dayOfYear);
  EXPECT_EQ(count, -1462.0);
  EXPECT_EQ(dayOfYear, 365);

  programState().prefs.calcMethod = 1;  // mean orbital elements count from 1999 Dec 31, 0h
  DaysSinceJ2000Text(date, time, 0, count, dayOfYear);
  EXPECT_EQ(count, -1460.5);

  date = "1/2/2001";
  time = "9:05";
  DaysSinceJ2000Text(date, time, 0, count, dayOfYear);
  EXPECT_EQ(date, "01/02/2001");
  EXPECT_EQ(time, "09:05:00");
  EXPECT_EQ(dayOfYear, 2);
}

TEST_F(DayCountsTest, TextCountAgreesWithDayCountFromTheGregorianReformOn) {
  for (const char* d : {"10/15/1582", "03/01/1700", "10/04/1957", "07/14/2150", "Sep-16-2023"}) {
    std::string date = d, time = "19:26:24";
    double count = 0;
    std::int16_t dayOfYear = 0;
    DaysSinceJ2000Text(date, time, 2.0f, count, dayOfYear);
    EXPECT_NEAR(count, Count(d, 19.44, 2.0f), kDayTolerance) << d;
  }
  // Before the reform the text count stays Gregorian: Julian Oct 4 is Gregorian Oct 14.
  std::string date = "10/04/1582", time = "00:00:00";
  double count = 0;
  std::int16_t dayOfYear = 0;
  DaysSinceJ2000Text(date, time, 0, count, dayOfYear);
  EXPECT_DOUBLE_EQ(Count("10/04/1582", 0) - count, 10.0);
}

}  // namespace
}  // namespace bq
