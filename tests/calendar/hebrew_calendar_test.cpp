#include <gtest/gtest.h>

#include "calendar/hebrew_year.h"
#include "calendar/molad.h"
#include "common/program_state.h"

namespace bq {
namespace {

// An independent reckoning of the fixed calendar, the textbook way: months elapsed since the
// molad of year 1 (Monday 5 h 204 parts after 6 PM), the day of the molad of Tishrey, and the
// four postponements (molad at noon or later; not Sunday, Wednesday or Friday; GaTaRaD;
// BeTUTaKPaT). Day numbers are Rata Die: R.D. 1 is Monday, 1 January of year 1 (Gregorian),
// and R.D. mod 7 is 0 on Sundays.
namespace textbook {

bool Leap(long long y) { return (7 * y + 1) % 19 < 7; }

long long MonthsElapsed(long long y) {
  return 235 * ((y - 1) / 19) + 12 * ((y - 1) % 19) + (7 * ((y - 1) % 19) + 1) / 19;
}

// Parts from the start of the Hebrew day (6 PM) of the molad-of-year-1 day's eve to the molad
// of month m (counted from the molad of Tishrey of year 1).
long long MoladParts(long long m) { return (5 * 1080 + 204) + m * (29 * 25920 + 12 * 1080 + 793); }

long long RoshHashanah(long long y) {
  const long long parts = MoladParts(MonthsElapsed(y));
  long long day = 1 + parts / 25920;  // elapsed-days count, day % 7 == 0 on Sunday
  const long long inDay = parts % 25920;
  if (inDay >= 19440 || (day % 7 == 2 && inDay >= 9924 && !Leap(y)) ||
      (day % 7 == 1 && inDay >= 16789 && Leap(y - 1)))
    ++day;
  if (day % 7 == 0 || day % 7 == 3 || day % 7 == 5) ++day;
  return day - 1373428;  // to R.D.
}

// R.D. of a proleptic Gregorian date (days-from-civil).
long long RataDie(long long y, long long m, long long d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 305;
}

}  // namespace textbook

class HebrewCalendarTest : public ::testing::Test {
 protected:
  void SetUp() override { programState() = ProgramState{}; }
};

TEST_F(HebrewCalendarTest, EveryListedYearAgreesWithTheTextbookReckoning) {
  ASSERT_EQ(textbook::RataDie(2023, 9, 16), 738779);  // the helper itself, Sep-16-2023
  for (int y = kFirstHebrewYear; y <= kLastHebrewYear; ++y) {
    const HebrewYearFacts facts = ComputeHebrewYear(y);
    const long long roshHashanah = textbook::RoshHashanah(y);
    const long long ours =
        textbook::RataDie(facts.civilYear, 1, 1) + facts.civilDayOfYear - 1;
    ASSERT_EQ(ours, roshHashanah) << "Rosh Hashanah of " << y;
    ASSERT_EQ(facts.civilYear, y - 3761) << y;
    ASSERT_EQ(facts.length, textbook::RoshHashanah(y + 1) - roshHashanah) << y;
    ASSERT_EQ(facts.roshHashanahWeekday, roshHashanah % 7 + 1) << y;
    ASSERT_EQ(facts.leap, textbook::Leap(y) ? 1 : 0) << y;
  }
}

// Pesach always falls 163 days before the next Rosh Hashanah, and every molad (fixed period,
// clock time from midnight) falls on the civil day the molad count gives.
TEST_F(HebrewCalendarTest, EveryListedYearsMonthsAgreeWithTheTextbookMolad) {
  for (int y = kFirstHebrewYear; y <= kLastHebrewYear; ++y) {
    const HebrewMonthTable table = ComputeHebrewMonths(y);
    const long long roshHashanah = textbook::RoshHashanah(y);
    const long long next = textbook::RoshHashanah(y + 1);
    ASSERT_EQ(roshHashanah + table.pesachDay, next - 163) << y;
    ASSERT_EQ(roshHashanah + table.lastDay, next - 1) << y;
    for (std::size_t k = 0; k < table.months.size(); ++k) {
      const long long parts = textbook::MoladParts(textbook::MonthsElapsed(y) + k);
      const long long inDay = parts % 25920;  // from 6 PM of the evening before
      const long long civilDay = 1 + parts / 25920 - 1373428 - (inDay < 6 * 1080 ? 1 : 0);
      const long long fromMidnight = (inDay + 18 * 1080) % 25920;
      const CivilDate date = table.civilDate(table.months[k].moladDay);
      ASSERT_EQ(textbook::RataDie(date.year, date.month, date.day), civilDay) << y << " " << k;
      char text[40];
      std::snprintf(text, sizeof text, "%02lld:%02lld and %lld chalokim", fromMidnight / 1080,
                    fromMidnight % 1080 / 18, fromMidnight % 18);
      ASSERT_EQ(table.months[k].molad.partsText, text) << y << " " << k;
    }
  }
}

TEST_F(HebrewCalendarTest, YearsOfTheWorkedExamples) {
  struct Case {
    int year, weekday;
    CivilDate roshHashanah;
    int kind, length, leap;
  };
  const Case cases[] = {
      {5784, 7, {2023, 9, 16}, 1, 383, 1},
      {5785, 5, {2024, 10, 3}, 3, 355, 0},
      {5362, 5, {1601, 9, 27}, 2, 354, 0},
      {6000, 2, {2239, 9, 30}, 1, 353, 0},
  };
  for (const Case& c : cases) {
    const HebrewMonthTable table = ComputeHebrewMonths(c.year);
    const CivilDate date = table.civilDate(0);
    EXPECT_EQ(table.facts.roshHashanahWeekday, c.weekday) << c.year;
    EXPECT_EQ(date.year, c.roshHashanah.year) << c.year;
    EXPECT_EQ(date.month, c.roshHashanah.month) << c.year;
    EXPECT_EQ(date.day, c.roshHashanah.day) << c.year;
    EXPECT_EQ(table.facts.kind, c.kind) << c.year;
    EXPECT_EQ(table.facts.length, c.length) << c.year;
    EXPECT_EQ(table.facts.leap, c.leap) << c.year;
  }
}

TEST_F(HebrewCalendarTest, PostponementThresholds) {
  // Weekday 0 is Saturday; hours from 6 PM of the evening before.
  EXPECT_EQ(RoshHashanahWeekday({2, 15, 589}, true, 7), 3);   // Monday after a leap year
  EXPECT_EQ(RoshHashanahWeekday({2, 15, 588}, true, 7), 2);
  EXPECT_EQ(RoshHashanahWeekday({2, 15, 589}, false, 7), 2);  // not after a leap year
  EXPECT_EQ(RoshHashanahWeekday({3, 9, 204}, false, 2), 5);   // Tuesday, common year
  EXPECT_EQ(RoshHashanahWeekday({3, 9, 203}, false, 2), 3);
  EXPECT_EQ(RoshHashanahWeekday({3, 9, 204}, false, 3), 3);   // leap year: stays
  EXPECT_EQ(RoshHashanahWeekday({5, 18, 0}, false, 2), 7);    // Thursday noon: to Shabbos
  EXPECT_EQ(RoshHashanahWeekday({1, 2, 0}, false, 2), 2);     // never on Sunday
  EXPECT_EQ(RoshHashanahWeekday({6, 17, 1079}, false, 2), 7); // nor on Friday
}

struct MoladCase {
  int year, month;
  int weekday;
  const char* partsText;
  const char* clockText;
  int leap;
};

TEST_F(HebrewCalendarTest, MoladOfTheWorkedExamples) {
  const MoladCase cases[] = {
      {1, 1, 1, "23:11 and 6 chalokim", "23:11:20", 0},
      {5784, 1, 6, "05:49 and 0 chalokim", "05:49:00", 1},
      {5784, 2, 7, "18:33 and 1 chalokim", "18:33:03", 1},
      {5785, 1, 5, "03:21 and 13 chalokim", "03:21:43", 0},
  };
  for (const MoladCase& c : cases) {
    const MoladResult molad = Molad(c.year, c.month, 0);
    EXPECT_EQ(molad.weekday, c.weekday) << c.year << " " << c.month;
    EXPECT_EQ(molad.partsText, c.partsText) << c.year << " " << c.month;
    EXPECT_EQ(molad.clockText, c.clockText) << c.year << " " << c.month;
    EXPECT_EQ(molad.leapFlag, c.leap) << c.year << " " << c.month;
  }
}

TEST_F(HebrewCalendarTest, ChangingSynodicPeriodMovesTheMoladToUtPlus2) {
  programState().prefs.fixedSynodicPeriod = 0;
  programState().prefs.meridian = 35.21667;
  const double difference = ComputeHebrewYear(5784).accumulatedDifference * 24;
  EXPECT_NEAR(difference, -1.633, 0.0005);  // hours
  const MoladResult molad = Molad(5784, 1, difference);
  EXPECT_EQ(molad.weekday, 6);
  EXPECT_EQ(molad.partsText, "03:50 and 2 chalokim");
  EXPECT_EQ(molad.clockText, "03:50:06");
  // Before year 4120 nothing has accumulated.
  EXPECT_EQ(ComputeHebrewYear(4120).accumulatedDifference, 0.0);
}

TEST_F(HebrewCalendarTest, MonthNamesOfCommonAndLeapYears) {
  EXPECT_EQ(HebrewMonthName(6, false), "Adar");
  EXPECT_EQ(HebrewMonthName(7, false), "Nisan");
  EXPECT_EQ(HebrewMonthName(6, true), "Adar I");
  EXPECT_EQ(HebrewMonthName(7, true), "Adar II");
  EXPECT_EQ(HebrewMonthName(13, true), "Elul");
}

}  // namespace
}  // namespace bq
