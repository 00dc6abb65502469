#include "engine/orbit_coord.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/day_counts.h"
#include "common/engine_tables.h"
#include "common/program_state.h"
#include "engine/constants.h"
#include "engine/sun_moon.h"
#include "support/collecting_message_boxes.h"
#include "support/engine_moon_on_sky.h"
#include "support/independent_sun.h"
#include "support/temp_program_folder.h"

namespace bq {
namespace {

constexpr double kMinute = 1.0 / 60;          // hours
constexpr double kSunThreshold = 0.266563888888888878;  // degrees, one solar semidiameter
constexpr int kSamples = 2880;

struct Day {
  int year, month, day;
  std::string text() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", month, day, year);
    return buffer;
  }
};

// The banded refraction of a true altitude h, degrees (Bennett's formula below -0.575
// degree, the polynomial to 5 degrees), as the program refracts near the horizon.
double Refraction(double h) {
  if (h < -0.575) return -20.774 / std::tan(h * test::kTestDeg) / 3600;
  return (1735 - 518.2 * h + 103.4 * h * h - 12.79 * h * h * h + 0.711 * h * h * h * h) / 3600;
}

// Independent sunrise, sunset and transit (the maximum altitude) in local clock hours at
// place 1 on `day`; the threshold is the upper limb on the refracted horizon.
struct IndependentEvents {
  std::optional<double> rise, set;
  double transit = 0;
};
IndependentEvents Independent(const Day& day) {
  const PlaceRecord& p = programState().place1;
  const double jd0 = test::JulianDay0h(day.year, day.month, day.day);
  const auto altitude = [&](double h) {
    return test::IndependentSun(jd0 + (h - p.timeZone) / 24, p.latitude, p.longitude).altitude;
  };
  const auto upperLimb = [&](double h) {
    const double a = altitude(h);
    return a + Refraction(a) + kSunThreshold;
  };
  IndependentEvents e;
  e.rise = test::FirstCrossing(upperLimb, 0, 24, true);
  e.set = test::FirstCrossing(upperLimb, 0, 24, false);
  e.transit = test::MaximumOf(altitude, 0, 24);
  return e;
}

class OrbitCoordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programState() = ProgramState{};
    InitializeConstants();
    InitializeWeatherRegions();
    SetRiseSetTimesHook({});
  }
  void TearDown() override { SetRiseSetTimesHook({}); }

  void run(const std::string& date, std::int16_t place = 1) {
    programState().dailyPaths[place - 1].pathDate = date;
    OrbitCoord(place);
  }
  const DailyEvents& events(int place = 1) { return programState().dailyEvents[place - 1]; }

  test::TempProgramFolder folder_;  // no constants file: the built-in tables
  test::ScopedMessageCollector messages_;
};

// Sunrise and sunset at the default place against the independent sun, for every method.
TEST_F(OrbitCoordTest, SunriseAndSunsetAgreeWithAnIndependentComputation) {
  programState().windows.orreryWindowOpen = -1;
  const Day days[] = {{2024, 1, 15}, {2008, 3, 20}, {2008, 5, 14},
                      {1950, 6, 21}, {2150, 9, 23}, {1700, 12, 21}};
  for (std::int16_t method : {0, 1, 4, 5}) {
    programState().prefs.calcMethod = method;
    for (const Day& day : days) {
      run(day.text());
      const IndependentEvents expected = Independent(day);
      ASSERT_TRUE(expected.rise && expected.set);
      EXPECT_NEAR(events().sunrise, *expected.rise, kMinute) << day.text() << " " << method;
      EXPECT_NEAR(events().sunset, *expected.set, kMinute) << day.text() << " " << method;
      EXPECT_NEAR(events().sunTransit, expected.transit, kMinute) << day.text() << " " << method;
    }
  }
  EXPECT_TRUE(messages_->texts.empty());
}

TEST_F(OrbitCoordTest, PolarDayAndNightHaveATransitButNoRiseOrSet) {
  programState().windows.timeDateWindowOpen = -1;
  PlaceRecord& p = programState().place1;
  p.latitude = 78.2;
  p.longitude = 15.6;
  p.height = 0;
  p.timeZone = 1;
  for (const Day& day : {Day{2024, 6, 21}, Day{2024, 12, 21}}) {
    run(day.text());
    EXPECT_EQ(events().sunrise, kNoEvent) << day.text();
    EXPECT_EQ(events().sunset, kNoEvent) << day.text();
    EXPECT_NEAR(events().sunTransit, Independent(day).transit, kMinute) << day.text();
  }
}

TEST_F(OrbitCoordTest, WithBothWindowsClosedOnlyThePathsAreComputed) {
  programState().dailyEvents[0] = {1, 2, 3, 4, 5, 6};
  run("05/14/2008");
  const DailyPaths& paths = programState().dailyPaths[0];
  ASSERT_EQ(paths.sunPathPoints.size(), static_cast<std::size_t>(kSamples));
  ASSERT_EQ(paths.moonPathPoints.size(), static_cast<std::size_t>(kSamples));
  const DailyEvents& e = events();
  for (double t : {e.sunrise, e.sunset, e.sunTransit, e.moonrise, e.moonset, e.moonTransit})
    EXPECT_EQ(t, kNoEvent);
  // The sun stands low in the north near midnight and high in the south at noon.
  EXPECT_LT(paths.sunPathPoints[0].altitude, -30);
  EXPECT_GT(paths.sunPathPoints[1440].altitude, 70);
  EXPECT_NEAR(paths.sunPathPoints[1360].azimuth, 180, 30);
}

// Each place is sampled only for a date of its own; nothing at all changes without one.
TEST_F(OrbitCoordTest, APlaceWithoutAPathDateIsLeftAlone) {
  programState().windows.orreryWindowOpen = -1;
  for (std::int16_t place : {1, 2}) {
    DailyPaths& paths = programState().dailyPaths[place - 1];
    paths.sunPathPoints = {{1, 2}};
    programState().dailyEvents[place - 1] = {1, 2, 3, 4, 5, 6};
    programState().dailyPaths[0].pathDate = place == 2 ? "05/14/2008" : "";
    paths.pathDate = "";
    OrbitCoord(place);
    EXPECT_EQ(paths.sunPathPoints.size(), 1u) << place;
    EXPECT_EQ(programState().dailyEvents[place - 1].moonTransit, 6) << place;
  }
  EXPECT_TRUE(messages_->texts.empty());
}

// Method 1 counts its days from 1.5 days before J2000.0; its paths then follow the same sun.
TEST_F(OrbitCoordTest, EveryMethodSamplesTheSameDay) {
  programState().prefs.calcMethod = 0;
  run("11/03/2031");
  const auto almanac = programState().dailyPaths[0].sunPathPoints;
  for (std::int16_t method : {1, 4}) {
    programState().prefs.calcMethod = method;
    run("11/03/2031");
    const auto& other = programState().dailyPaths[0].sunPathPoints;
    double largest = 0;
    for (int i = 0; i < kSamples; ++i)
      largest = std::max(largest, std::fabs(other[i].altitude - almanac[i].altitude));
    EXPECT_LT(largest, 0.05) << method;
  }
}

// The moon's rise and set are where its upper limb meets the apparent horizon, and its
// transit lies at the top of its path.
TEST_F(OrbitCoordTest, MoonEventsLieOnItsPath) {
  programState().windows.timeDateWindowOpen = -1;
  programState().prefs.calcMethod = 5;
  const PlaceRecord& p = programState().place1;
  int risesAndSets = 0;
  for (int day = 1; day <= 10; ++day) {
    const std::string date = Day{2024, 2, day}.text();
    run(date);
    const DailyEvents e = events();
    for (double t : {e.moonrise, e.moonset}) {
      if (t == kNoEvent) continue;
      ++risesAndSets;
      double midnight = 0;
      std::int16_t length = 0, year = 0;
      DaysSinceJ2000(0, p.timeZone, date, length, midnight, year);
      const ObserverInstant in{t, midnight + t / 24, p.timeZone, p.longitude, p.latitude,
                               p.height};
      SunMoonResult r;
      ASSERT_TRUE(SunMoon(in, r, -1));
      EXPECT_NEAR(r.moonAltitude + r.moonDiameter / 2, 0, 0.01) << date << " " << t;
    }
    if (e.moonTransit != kNoEvent) {
      const auto& moon = programState().dailyPaths[0].moonPathPoints;
      // The transit lies half a step before the first falling sample.
      const int top = static_cast<int>(std::nearbyint(e.moonTransit * 120 + 0.5)) - 1;
      EXPECT_GE(moon[top].altitude, moon[top - 1].altitude) << date;
      EXPECT_GE(moon[top].altitude, moon[top + 1].altitude) << date;
    }
  }
  EXPECT_GE(risesAndSets, 15);
}

// Moonrise and moonset at the default place: where the moon's upper limb, placed on the sky
// rigorously from the engine's own geocentric moon and refracted, meets the horizon.
TEST_F(OrbitCoordTest, MoonriseAndMoonsetAgreeWithTheRigorousTopocentricMoon) {
  constexpr double kSeconds60 = 60.0 / 3600;  // hours
  programState().windows.timeDateWindowOpen = -1;
  const PlaceRecord& p = programState().place1;
  const Day days[] = {{2024, 6, 21}, {2024, 1, 15}, {2030, 3, 20}, {1700, 12, 21}, {2150, 9, 23}};
  for (std::int16_t method : {4, 5}) {
    programState().prefs.calcMethod = method;
    for (const Day& day : days) {
      SCOPED_TRACE(testing::Message() << day.text() << " method " << method);
      run(day.text());
      const double midnight = test::JulianDay0h(day.year, day.month, day.day) - 2451545 -
                              p.timeZone / 24.0;
      const auto upperLimb = [&](double hours) {
        const ObserverInstant in{hours, midnight + hours / 24, p.timeZone,
                                 p.longitude, p.latitude,      p.height};
        SunMoonResult r;
        EXPECT_TRUE(SunMoon(in, r, -1));
        return RefractAltitude(test::RigorousMoon(in, r, method).altitude) + r.moonDiameter / 2;
      };
      const std::optional<double> rise = test::FirstCrossing(upperLimb, 0, 24, true);
      const std::optional<double> set = test::FirstCrossing(upperLimb, 0, 24, false);
      ASSERT_TRUE(rise && set);
      EXPECT_NEAR(events().moonrise, *rise, kSeconds60);
      EXPECT_NEAR(events().moonset, *set, kSeconds60);
    }
  }
  EXPECT_TRUE(messages_->texts.empty());
}

// Once a lunar month the moon's upper transit skips a local day: that day begins with the
// moon falling and has no transit, between a late transit the day before and an early one
// the day after.
TEST_F(OrbitCoordTest, ADayThatTheMoonDoesNotTransitHasNoTransit) {
  programState().windows.orreryWindowOpen = -1;
  std::vector<double> transits;
  std::vector<bool> fallingAtMidnight;
  for (int day = 1; day <= 31; ++day) {
    run(Day{2024, 3, day}.text());
    transits.push_back(events().moonTransit);
    const auto& moon = programState().dailyPaths[0].moonPathPoints;
    fallingAtMidnight.push_back(moon[1].altitude < moon[0].altitude);
  }
  int skipped = 0;
  for (std::size_t i = 1; i + 1 < transits.size(); ++i) {
    if (transits[i] != kNoEvent) continue;
    ++skipped;
    EXPECT_TRUE(fallingAtMidnight[i]) << i + 1;
    EXPECT_GT(transits[i - 1], 23) << i + 1;
    EXPECT_LT(transits[i + 1], 1) << i + 1;
  }
  EXPECT_EQ(skipped, 1);
}

TEST_F(OrbitCoordTest, TheRiseSetListIsRefreshedOnlyWhileItsWindowIsOpenAndNoSearchRuns) {
  int refreshes = 0;
  SetRiseSetTimesHook([&] { ++refreshes; });
  WindowFlags& w = programState().windows;
  struct Case {
    Flag timeDate, orrery, moladSearch, moonSearch;
    int refreshes;
  };
  const Case cases[] = {
      {-1, 0, 0, 0, 1}, {0, -1, 0, 0, 0}, {-1, 0, -1, 0, 0}, {-1, -1, 0, -1, 0}, {0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    refreshes = 0;
    w.timeDateWindowOpen = c.timeDate;
    w.orreryWindowOpen = c.orrery;
    w.moladSearchRunning = c.moladSearch;
    w.moonSearchRunning = c.moonSearch;
    run("05/14/2008");
    EXPECT_EQ(refreshes, c.refreshes) << c.timeDate << c.orrery << c.moladSearch << c.moonSearch;
  }
}

// A failed run says so once, keeps what it had computed and refreshes no list.
TEST_F(OrbitCoordTest, AFailureStopsTheRunWithOneMessage) {
  int refreshes = 0;
  SetRiseSetTimesHook([&] { ++refreshes; });
  programState().windows.timeDateWindowOpen = -1;
  struct Case {
    std::int16_t method;
    const char* date;
    double latitude;
    std::size_t samples;
    const char* message;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {3, "05/14/2008", 31.78333, 0,
       "Error 5 (Invalid procedure call or argument) in procedure OrbitCoord of Module Module1"},
      {4, "14/05/2008", 31.78333, 0,
       "Error 13 (Type mismatch) in procedure OrbitCoord of Module Module1"},
      {4, "05/14/2008", nan, 0, "Error 6 (Overflow) in procedure OrbitCoord of Module Module1"},
  };
  for (const Case& c : cases) {
    messages_->texts.clear();
    programState().dailyEvents[0] = {1, 2, 3, 4, 5, 6};
    programState().prefs.calcMethod = c.method;
    programState().place1.latitude = c.latitude;
    run(c.date);
    ASSERT_EQ(messages_->texts.size(), 1u) << c.date;
    EXPECT_EQ(messages_->texts[0], c.message);
    EXPECT_EQ(programState().dailyPaths[0].sunPathPoints.size(), c.samples);
    EXPECT_EQ(events().sunrise, kNoEvent);
  }
  EXPECT_EQ(refreshes, 0);
}

// The samples are computed side by side: the paths must be bit for bit those of one SunMoon
// call per sample in a plain loop, by every method, at places north, south, east and west.
TEST_F(OrbitCoordTest, PathsAreThoseOfAPlainLoopBitForBit) {
  struct Where {
    PlaceRecord place;
    Day day;
  };
  const Where cases[] = {
      {PlaceRecord{"Jerusalem", 35.2354, 31.7783, 754, 2.0f, 0}, {2024, 3, 15}},
      {PlaceRecord{"New York", -74.006, 40.7128, 10, -5.0f, 0}, {1700, 12, 21}},
      {PlaceRecord{"Tromso", 18.9553, 69.6492, 0, 1.0f, 0}, {2150, 6, 21}},
      {PlaceRecord{"Wellington", 174.7762, -41.2865, 20, 12.0f, 0}, {1601, 9, 26}},
  };
  const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
  for (std::int16_t method : {0, 1, 4, 5}) {
    programState().prefs.calcMethod = method;
    for (const Where& c : cases) {
      programState().place1 = c.place;
      run(c.day.text());
      const DailyPaths& paths = programState().dailyPaths[0];
      ASSERT_EQ(paths.sunPathPoints.size(), static_cast<std::size_t>(kSamples));
      ASSERT_EQ(paths.moonPathPoints.size(), static_cast<std::size_t>(kSamples));
      std::int16_t yearLength = 0, year = 0;
      double midnight = 0;
      DaysSinceJ2000(0, c.place.timeZone, c.day.text(), yearLength, midnight, year);
      ObserverInstant in{0, 0, c.place.timeZone, c.place.longitude, c.place.latitude,
                         c.place.height};
      SunMoonResult r;
      for (int i = 0; i < kSamples; ++i) {
        in.clockHours = i * (30.0 / 3600);
        in.dayNumber = midnight + (method == 1 ? 1.5 : 0) + in.clockHours / 24;
        ASSERT_TRUE(SunMoon(in, r, -1));
        const PathPoint& sun = paths.sunPathPoints[std::size_t(i)];
        const PathPoint& moon = paths.moonPathPoints[std::size_t(i)];
        ASSERT_TRUE(bits(sun.azimuth) == bits(r.sunAzimuth) &&
                    bits(sun.altitude) == bits(r.sunAltitude) &&
                    bits(moon.azimuth) == bits(r.moonAzimuth) &&
                    bits(moon.altitude) == bits(r.moonAltitude))
            << c.place.name << " " << c.day.text() << " method " << method << " sample " << i;
      }
    }
  }
  EXPECT_TRUE(messages_->texts.empty());
}

// A failure inside SunMoon at every sample is told once, before the run's own message, and
// leaves no sample: as one loop would stop at the first.
TEST_F(OrbitCoordTest, ASunMoonFailureIsToldOnceBeforeTheRunsMessage) {
  programState().tables.moonSeries.moonTermCount = 61;  // one more than the rows
  programState().tables.moonSeries.version = NewTablesVersion();
  programState().prefs.calcMethod = 5;
  run("05/14/2008");
  EXPECT_EQ(messages_->texts,
            (std::vector<std::string>{
                "Error 9 (Subscript out of range) in procedure SunMoon of Module Module1",
                "Error 6 (Overflow) in procedure OrbitCoord of Module Module1"}));
  EXPECT_TRUE(programState().dailyPaths[0].sunPathPoints.empty());
}

TEST_F(OrbitCoordTest, APlaceOtherThanTheTwoIsReported) {
  OrbitCoord(3);
  ASSERT_EQ(messages_->texts.size(), 1u);
  EXPECT_EQ(messages_->texts[0],
            "Error 9 (Subscript out of range) in procedure OrbitCoord of Module Module1");
}

}  // namespace
}  // namespace bq
