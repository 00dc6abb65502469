/*
 * Tests the sun-event routine, which fills a ZmanQuery with the clock time and day count of a
 * transit, sunrise, sunset or twilight for one of two places, and the horizon zenith distance it
 * relies on. Each test resets program state, constants and weather regions, then sets places,
 * preferences and the calculation method before asking. Expected times come from an independent
 * sun position, searched for its maximum or for the hour at which a limb or twilight altitude
 * crosses zero. Methods 0 and 1 pick one routine and 4 another. The tests also cover rounding,
 * midnight carries, daylight saving, polar days and reported errors.
 */
#include "calendar/sun_event_times.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "calendar/horizon_model.h"
#include "common/day_counts.h"
#include "common/program_state.h"
#include "engine/constants.h"
#include "support/collecting_message_boxes.h"
#include "support/independent_sun.h"
#include "support/temp_program_folder.h"

namespace bq {
namespace {

constexpr double kMinute = 1.0 / 60;     // hours
constexpr double kSecond = 1.0 / 3600;   // hours
constexpr double kDayCountTolerance = 1e-9;

struct Day {
  int year, month, day;
  std::string text() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", month, day, year);
    return buffer;
  }
  // Julian day at 0h of the date; dayOfYear subtracts the Julian day of Jan 1 and adds 1, so Jan 1
  // is day 1.
  double julianDay() const { return test::JulianDay0h(year, month, day); }
  int dayOfYear() const {
    return static_cast<int>(julianDay() - test::JulianDay0h(year, 1, 1)) + 1;
  }
};

// The seasonal horizon models as published with the program: the shift and c0..c7 of the
// summer and the winter set, milliradians.
constexpr double kSummer[9] = {8.899,          2.791796282,    0.5032840405,
                               0.001353422287, 0.0007065245866, 1.050981251,
                               0.4931095603,   -0.02078600882, -0.00315052518};
constexpr double kWinter[9] = {9.85,           2.779751597,     0.5040818795,
                               0.001809029729, 0.0007994475831, 1.188723157,
                               0.4911777019,   -0.0221410531,   -0.003454047139};

// The horizon's zenith distance in degrees at a height (metres) by one model.
double HorizonDegrees(double height, const double* model) {
  // In milliradians: the model's shift alone at zero or negative height. Above zero, two
  // exponentials of cubics in the natural log of the height in kilometres are added. Dividing by
  // 1000 gives radians, and dividing by test::kTestDeg gives degrees, added to 90 as a zenith
  // distance below the horizontal.
  double mrad = model[0];
  if (height > 0) {
    const double x = std::log(height / 1000);
    mrad += std::exp(model[5] + model[6] * x + model[7] * x * x + model[8] * x * x * x) +
            std::exp(model[1] + model[2] * x + model[3] * x * x + model[4] * x * x * x);
  }
  return 90 + mrad / 1000 / test::kTestDeg;
}

class SunEventTimesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // State is reset before the tables are built, so constants and weather regions come from the
    // defaults and not from an earlier test's places.
    programState() = ProgramState{};
    InitializeConstants();
    InitializeWeatherRegions();
  }

  // A question about place 0 on `day`, not rounded.
  static ZmanQuery Query(const Day& day, float angle, std::int16_t step = 0,
                         std::int16_t direction = 0) {
    ZmanQuery q;
    q.dateText = day.text();
    q.dayOfYear = static_cast<std::int16_t>(day.dayOfYear());
    q.angle = angle;
    q.roundStep = step;
    q.roundDirection = direction;
    return q;
  }
  static ZmanQuery Ask(const Day& day, float angle, std::int16_t step = 0,
                       std::int16_t direction = 0) {
    // The query comes back with whatever SunEventTime set in noEvent, timeText, clockHours and
    // dayCount.
    ZmanQuery q = Query(day, angle, step, direction);
    SunEventTime(q);
    return q;
  }
  // Days from J2000.0 of clock hours `hours` on `day` in the first place's zone.
  static double DayCountOf(const Day& day, double hours) {
    // Local hours minus the zone give UT. For example, on a date whose 0h Julian day is 2451545.5,
    // 12:00 in zone +2 gives 0.5 + 10/24 = 0.9167.
    return day.julianDay() + (hours - programState().place1.timeZone) / 24 - 2451545;
  }

  test::TempProgramFolder folder_;  // no constants file: the built-in tables
  test::ScopedMessageCollector messages_;
};

TEST_F(SunEventTimesTest, TheHorizonFollowsTheSeasonAndTheHeight) {
  // The default place lies in the zone whose season runs from day 85 to day 290.
  struct Case {
    // Place 0 reads height1 and place 1 reads height2, as the place-1 cases with height1 762 but
    // height2 0 show.
    int place;
    double height1, height2;
    int dayOfYear;
    double expected;  // degrees
  };
  // Days 85 and 290 take the winter set and days 86 through 289 the summer set, so the season lies
  // strictly between its ends. A zero or negative height leaves only the shift of the season's
  // set.
  const Case cases[] = {
      {0, 1000, 0, 100, HorizonDegrees(1000, kSummer)},
      {0, 1000, 0, 85, HorizonDegrees(1000, kWinter)},
      {0, 1000, 0, 290, HorizonDegrees(1000, kWinter)},
      {0, 1000, 0, 289, HorizonDegrees(1000, kSummer)},
      {0, 762, 0, 200, HorizonDegrees(762, kSummer)},
      {0, 0, 0, 200, 90 + 8.899 / 1000 / test::kTestDeg},
      {0, -20, 0, 20, 90 + 9.85 / 1000 / test::kTestDeg},
      {1, 762, 0, 200, 90 + 8.899 / 1000 / test::kTestDeg},
      {1, 0, 2500, 200, HorizonDegrees(2500, kSummer)},
  };
  for (const Case& c : cases) {
    programState().place1.height = c.height1;
    programState().place2.height = c.height2;
    EXPECT_NEAR(HorizonZenithDistance(c.place, c.dayOfYear) / test::kTestDeg, c.expected, 1e-12)
        << c.place << " " << c.height1 << " " << c.height2 << " " << c.dayOfYear;
  }
}

// Sunrise, sunset, transit and twilight at the default place against the independent sun,
// on a dozen dates across the program's years, by both routines (method 0 and 1 Zemanim,
// method 4 NewerZman); the day counts are those of the clock times on the asked date.
TEST_F(SunEventTimesTest, EventsAgreeWithAnIndependentSunriseEquation) {
  // Spread from 1601 to 2240 and over every season, so both routines are checked across the years
  // they serve.
  const Day days[] = {{1601, 3, 21},  {1650, 6, 21}, {1700, 9, 1},  {1750, 12, 21},
                      {1812, 2, 14},  {1900, 7, 4},  {1950, 10, 30}, {2000, 1, 1},
                      {2024, 4, 8},   {2100, 8, 15}, {2175, 11, 11}, {2240, 5, 31}};
  const PlaceRecord& p = programState().place1;
  for (const Day& day : days) {
    const auto sun = [&](double h) {
      return test::IndependentSun(day.julianDay() + (h - p.timeZone) / 24, p.latitude,
                                  p.longitude);
    };
    // The same open interval as in the horizon test, so the expected horizon uses the same season
    // as the routine.
    const bool summer = day.dayOfYear() > 85 && day.dayOfYear() < 290;
    const double horizon = HorizonDegrees(p.height, summer ? kSummer : kWinter);
    const auto limbAboveHorizon = [&](double h) {
      const test::IndependentSunPlace s = sun(h);
      // Altitude of the upper limb above the model horizon: 0.2667 degrees divided by the sun's
      // distance is the half-width subtracted. The zero crossings are where the limb first shows
      // and last disappears.
      return s.altitude - (90 - horizon - 0.2667 / s.radius);
    };
    // Twilight is where the sun's centre is 106.1 degrees from the zenith, 16.1 below the
    // horizontal.
    const auto aboveTwilight = [&](double h) { return sun(h).altitude - (90 - 106.1); };
    struct Event {
      float angle;
      double expected;
    };
    // The angle's sign picks the half of the day. 0 is the transit, searched as the altitude
    // maximum between 06:00 and 18:00; negative angles are the rising crossing and positive ones
    // the setting crossing. 90 is the horizon event and 106.1 twilight.
    const Event events[] = {
        {0, test::MaximumOf([&](double h) { return sun(h).altitude; }, 6, 18)},
        {-90, *test::FirstCrossing(limbAboveHorizon, 0, 24, true)},
        {90, *test::FirstCrossing(limbAboveHorizon, 0, 24, false)},
        {-106.1f, *test::FirstCrossing(aboveTwilight, 0, 24, true)},
        {106.1f, *test::FirstCrossing(aboveTwilight, 0, 24, false)},
    };
    for (std::int16_t method : {0, 1, 4}) {
      programState().prefs.calcMethod = method;
      for (const Event& e : events) {
        const ZmanQuery q = Ask(day, e.angle);
        ASSERT_EQ(q.noEvent, 0) << day.text() << " " << e.angle << " " << method;
        EXPECT_NEAR(q.clockHours, e.expected, kMinute) << day.text() << " " << e.angle << " "
                                                       << method;
        // Method 1 reports day counts 1.5 above the other methods for the same clock time.
        EXPECT_NEAR(q.dayCount, DayCountOf(day, q.clockHours) + (method == 1 ? 1.5 : 0),
                    kDayCountTolerance)
            << day.text() << " " << e.angle << " " << method;
      }
    }
  }
  // No call in the loops may have raised a message box.
  EXPECT_TRUE(messages_->texts.empty());
}

// The second place's own position, zone and season.
TEST_F(SunEventTimesTest, TheSecondPlaceHasItsOwnSunrise) {
  PlaceRecord& p = programState().place2;
  p.longitude = -74.0;
  p.latitude = 40.7;
  p.height = 0;
  p.timeZone = -5;
  // Regions are rebuilt after the place moves. The expectation uses the winter set on day 99,
  // where the default place would already use summer.
  InitializeWeatherRegions();
  const Day day{2024, 4, 8};
  const auto limbAboveHorizon = [&](double h) {
    const test::IndependentSunPlace s = test::IndependentSun(
        day.julianDay() + (h - p.timeZone) / 24, p.latitude, p.longitude);
    return s.altitude - (90 - HorizonDegrees(0, kWinter) - 0.2667 / s.radius);
  };
  const double expected = *test::FirstCrossing(limbAboveHorizon, 0, 24, true);
  for (std::int16_t method : {0, 4}) {
    programState().prefs.calcMethod = method;
    ZmanQuery q = Query(day, -90);
    q.placeIndex = 1;
    SunEventTime(q);
    EXPECT_NEAR(q.clockHours, expected, kMinute) << method;
  }
}

TEST_F(SunEventTimesTest, PolarDaysAndNightsHaveNoEvent) {
  PlaceRecord& p = programState().place1;
  // At 78.2 degrees north the sun stays up on Jun 21 and stays down on Dec 21. So no angle, not
  // even the transit at 0, yields an event.
  p.latitude = 78.2;
  p.longitude = 15.6;
  p.timeZone = 1;
  InitializeWeatherRegions();
  for (const Day& day : {Day{2024, 6, 21}, Day{2024, 12, 21}}) {
    for (std::int16_t method : {0, 4}) {
      programState().prefs.calcMethod = method;
      for (float angle : {0.0f, -90.0f, 90.0f, -106.1f, 106.1f, 45.0f}) {
        ZmanQuery q = Query(day, angle);
        // Sentinels that must survive: with noEvent -1 the call writes no time text, clock hours
        // or day count.
        q.timeText = "kept";
        q.clockHours = 7;
        q.dayCount = 8;
        SunEventTime(q);
        EXPECT_EQ(q.noEvent, -1) << day.text() << " " << angle << " " << method;
        EXPECT_EQ(q.timeText, "kept");
        EXPECT_EQ(q.clockHours, 7);
        EXPECT_EQ(q.dayCount, 8);
      }
    }
  }
}

// A time that falls past midnight, by itself or by the rounding, carries the day count of
// the day it falls on. The event's clock time moves 4 minutes earlier for every degree the
// place lies further east, which puts it where the test wants it.
TEST_F(SunEventTimesTest, ATransitRoundedUpToMidnightFallsOnTheNextDay) {
  const Day day{2024, 4, 8}, next{2024, 4, 9};
  const double target = 24 - 20 * kSecond;  // 23:59:40
  for (std::int16_t method : {0, 4}) {
    programState().prefs.calcMethod = method;
    programState().place1.longitude = 0;
    // At longitude 0 the transit falls at some hour t. Moving the place by 15 degrees for each
    // hour of t - target brings it to about 23:59:40, within the 1.5 second tolerance checked
    // below.
    programState().place1.longitude = 15 * (Ask(day, 0).clockHours - target);
    // Rounding to a 60-second step with direction 1 takes 23:59:40 up to midnight. The result must
    // read 00:00:00, have hours 0 and be counted on Apr 9.
    const ZmanQuery rounded = Ask(day, 0, 60, 1);
    EXPECT_EQ(rounded.timeText, "00:00:00") << method;
    EXPECT_EQ(rounded.clockHours, 0) << method;
    EXPECT_NEAR(rounded.dayCount, DayCountOf(next, 0), kDayCountTolerance) << method;
    const ZmanQuery plain = Ask(day, 0);
    EXPECT_NEAR(plain.clockHours, target, 1.5 * kSecond) << method;
    EXPECT_NEAR(plain.dayCount, DayCountOf(day, plain.clockHours), kDayCountTolerance);
  }
}

TEST_F(SunEventTimesTest, ASunsetAtHalfPastMidnightFallsOnTheNextDay) {
  const Day day{2024, 4, 8}, next{2024, 4, 9};
  struct Case {
    std::int16_t method;
    double clockHours;  // NewerZman reduces the hours, Zemanim keeps them
    const Day* countedOn;
  };
  for (const Case& c : {Case{4, 0.5, &next}, Case{0, 24.5, &day}}) {
    programState().prefs.calcMethod = c.method;
    programState().place1.longitude = 0;
    // The sunset (angle 90) is moved to 00:30 after Apr 8 in the same way as the transit above.
    programState().place1.longitude = 15 * (Ask(day, 90).clockHours - 24.5);
    const ZmanQuery q = Ask(day, 90);
    EXPECT_NEAR(q.clockHours, c.clockHours, 1.5 * kSecond) << c.method;
    // Method 4 brings the hours below 24 and counts them on Apr 9, while method 0 keeps 24.5 on
    // Apr 8. The last expectation checks that both name the same instant.
    EXPECT_EQ(q.timeText.substr(0, 3), c.method == 4 ? "00:" : "24:") << q.timeText;
    EXPECT_NEAR(q.dayCount, DayCountOf(*c.countedOn, q.clockHours), kDayCountTolerance);
    EXPECT_NEAR(q.dayCount, DayCountOf(next, 0.5), 1.5 * kSecond / 24);
  }
}

TEST_F(SunEventTimesTest, AnAngleBetweenTheEventsGivesMidnight) {
  const Day day{2024, 4, 8};
  for (std::int16_t method : {0, 1, 4}) {
    programState().prefs.calcMethod = method;
    // Angle 45 is none of the event angles used above, yet every method reports an event at
    // 00:00:00 of the asked day.
    const ZmanQuery q = Ask(day, 45);
    EXPECT_EQ(q.noEvent, 0);
    EXPECT_EQ(q.timeText, "00:00:00");
    EXPECT_EQ(q.clockHours, 0);
    EXPECT_NEAR(q.dayCount, DayCountOf(day, 0) + (method == 1 ? 1.5 : 0), kDayCountTolerance);
  }
}

TEST_F(SunEventTimesTest, DaylightSavingGivesTheTimesOneHourLater) {
  const Day day{2024, 7, 1};
  for (std::int16_t method : {0, 4}) {
    programState().prefs.calcMethod = method;
    for (float angle : {0.0f, -90.0f, 90.0f}) {
      programState().daylightSaving = 0;
      const ZmanQuery standard = Ask(day, angle);
      // -1 turns daylight saving on: clock hours move one hour later, but the day count of the
      // same instant stays put.
      programState().daylightSaving = -1;
      const ZmanQuery summer = Ask(day, angle);
      EXPECT_NEAR(summer.clockHours, standard.clockHours + 1, 1.5 * kSecond) << angle;
      EXPECT_NEAR(summer.dayCount, standard.dayCount, 1.5 * kSecond / 24) << angle;
    }
  }
}

// The method picks the routine; only Zemanim keeps the year it was asked about.
TEST_F(SunEventTimesTest, TheMethodPicksTheRoutine) {
  for (std::int16_t method : {0, 1, 4, 5}) {
    // Methods 0 and 1 set the displayed year to the asked 1987; methods 4 and 5 leave the 2000 set
    // before.
    programState().prefs.calcMethod = method;
    programState().instant.displayedYear = 2000;
    Ask(Day{1987, 4, 10}, -90);
    EXPECT_EQ(programState().instant.displayedYear, method < 4 ? 1987 : 2000) << method;
  }
}

TEST_F(SunEventTimesTest, FailuresAreReportedAndLeaveTheOutputs) {
  struct Case {
    std::int16_t method, placeIndex;
    const char* date;
    const char* message;
  };
  const Case cases[] = {
      {4, 2, "04/08/2024",
       "Error 9 (Subscript out of range) in procedure NewerZman of Module Module1"},
      {0, 0, "13/40/2024", "Error 13 (Type mismatch) in procedure Zemanim of Module Module1"},
  };
  for (const Case& c : cases) {
    messages_->texts.clear();
    programState().prefs.calcMethod = c.method;
    ZmanQuery q = Query(Day{2024, 4, 8}, -90);
    q.dateText = c.date;
    q.placeIndex = c.placeIndex;
    q.timeText = "kept";
    SunEventTime(q);
    ASSERT_EQ(messages_->texts.size(), 1u);
    EXPECT_EQ(messages_->texts[0], c.message);
    EXPECT_EQ(q.timeText, "kept");
  }
}

}  // namespace
}  // namespace bq
