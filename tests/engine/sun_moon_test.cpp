#include "engine/sun_moon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/angles.h"
#include "common/program_state.h"
#include "engine/constants.h"
#include "engine/nutation.h"
#include "support/collecting_message_boxes.h"
#include "support/engine_moon_on_sky.h"
#include "support/independent_sun.h"
#include "support/temp_program_folder.h"

namespace bq {
namespace {

constexpr double kDeg = 0.017453292519943278;
constexpr double kEarthRadiusKm = 6378.14;
constexpr double kApril12th1992 = 2448724.5 - 2451545;    // 0h, days from J2000.0
constexpr double kOctober13th1992 = 2448908.5 - 2451545;  // 0h
constexpr int kMethods[] = {0, 1, 4, 5};

struct Place {
  double longitude, latitude, height;
  float zone;
};
constexpr Place kJerusalem{35.21667, 31.78333, 762, 2.0f};
constexpr Place kNewYork{-74.0, 40.7, 10, -5.0f};

// The instant dayNumber (days from J2000.0, universal time) at a place, as the callers of
// SunMoon state it for `method`: the clock in the place's zone, and for method 1 the day
// counted from 1.5 days earlier.
ObserverInstant At(double dayNumber, int method, const Place& place = kJerusalem) {
  ObserverInstant in;
  in.dayNumber = dayNumber + (method == 1 ? 1.5 : 0);
  in.clockHours = (dayNumber + 0.5 - std::floor(dayNumber + 0.5)) * 24 + place.zone;
  in.timeZone = place.zone;
  in.longitude = place.longitude;
  in.latitude = place.latitude;
  in.height = place.height;
  return in;
}

// The record's fields in declaration order, to check which ones a call writes.
constexpr int kFieldCount = 27;
static_assert(sizeof(SunMoonResult) == kFieldCount * sizeof(double));
std::array<double*, kFieldCount> FieldsOf(SunMoonResult& r) {
  return {&r.sunRightAscension, &r.sunDeclination, &r.sunAltitude, &r.sunAzimuth,
          &r.siderealTime, &r.sunHourAngle, &r.moonRightAscension, &r.moonDeclination,
          &r.moonAzimuth, &r.moonAltitude, &r.elongationRadians, &r.moonDiameter,
          &r.illuminatedFraction, &r.elongation, &r.geocentricElongation, &r.longitudeChord,
          &r.moonMagnitude, &r.moonDistance, &r.sunDistance, &r.sunMeanLongitude,
          &r.sunDiameter, &r.sunLongitude, &r.moonLongitude, &r.moonLatitude, &r.obliquity,
          &r.sunX, &r.sunY};
}
std::array<double, kFieldCount> Values(SunMoonResult r) {
  std::array<double, kFieldCount> v{};
  const auto fields = FieldsOf(r);
  for (int i = 0; i < kFieldCount; ++i) v[i] = *fields[i];
  return v;
}
bool IsDetailField(int i) { return i == 10 || (i >= 12 && i <= 16); }
constexpr int kSunMeanLongitudeField = 19;

SunMoonResult Filled(double value) {
  SunMoonResult r;
  for (double* f : FieldsOf(r)) *f = value;
  return r;
}

// Angular distance in degrees between two places on the sky given by azimuth and altitude.
double SkyDistance(double az1, double alt1, double az2, double alt2) {
  const double c = std::sin(alt1 * kDeg) * std::sin(alt2 * kDeg) +
                   std::cos(alt1 * kDeg) * std::cos(alt2 * kDeg) * std::cos((az1 - az2) * kDeg);
  return std::acos(std::min(1.0, c)) / kDeg;
}

class SunMoonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programState() = ProgramState{};
    InitializeConstants();
  }
  SunMoonResult compute(double dayNumber, int method, const Place& place = kJerusalem,
                        std::int16_t detailMode = 0) {
    programState().prefs.calcMethod = static_cast<std::int16_t>(method);
    SunMoonResult r;
    EXPECT_TRUE(SunMoon(At(dayNumber, method, place), r, detailMode)) << method;
    return r;
  }
  test::TempProgramFolder folder_;  // no constants file: the built-in tables
  test::ScopedMessageCollector messages_;
};

// Meeus, "Astronomical Algorithms": the moon on 1992 April 12, 0h (example 47.a: apparent
// lambda 133.167265, beta -3.229126, 368409.7 km) and the sun on 1992 October 13, 0h
// (example 25.b: 13h13m30.749s, -7°47'01.74", 0.99760775 AU), each method within the
// precision of its theory.
TEST_F(SunMoonTest, EveryMethodAgreesWithTheBooksExamples) {
  struct Tolerance {
    int method;
    double moonLongitude, moonLatitude, moonKm, sunAngle, sunAu;
  };
  const Tolerance cases[] = {{0, 0.3, 0.2, 1200, 0.01, 1e-4},
                             {1, 0.3, 0.2, 1200, 0.01, 1e-4},
                             {4, 0.005, 0.005, 25, 0.01, 1e-4},
                             {5, 0.0001, 0.00001, 1, 0.01, 1e-4}};
  for (const Tolerance& c : cases) {
    const SunMoonResult moon = compute(kApril12th1992, c.method);
    EXPECT_NEAR(moon.moonLongitude / kDeg, 133.167265, c.moonLongitude) << c.method;
    EXPECT_NEAR(moon.moonLatitude / kDeg, -3.229126, c.moonLatitude) << c.method;
    EXPECT_NEAR(moon.moonDistance * kEarthRadiusKm, 368409.7, c.moonKm) << c.method;
    const SunMoonResult sun = compute(kOctober13th1992, c.method);
    EXPECT_NEAR(sun.sunRightAscension, (13 + 13 / 60.0 + 30.749 / 3600) * 15, c.sunAngle)
        << c.method;
    EXPECT_NEAR(sun.sunDeclination, -(7 + 47 / 60.0 + 1.74 / 3600), c.sunAngle) << c.method;
    EXPECT_NEAR(sun.sunDistance, 0.99760775, c.sunAu) << c.method;
  }
}

// The place-dependent steps (sidereal time, parallax, horizontal coordinates) of every
// method against the full series, over two days at two places.
TEST_F(SunMoonTest, EveryMethodPutsSunAndMoonInTheSamePlaceOfTheSky) {
  struct Tolerance {
    int method;
    double sun, moon;  // degrees on the sky
  };
  // Method 4 takes the mean sidereal time, up to 1.2 s (0.005 degree) from the apparent one.
  const Tolerance cases[] = {{0, 0.02, 0.4}, {1, 0.02, 0.4}, {4, 0.006, 0.015}};
  for (const Place& place : {kJerusalem, kNewYork}) {
    for (double day = kApril12th1992; day < kApril12th1992 + 2; day += 0.15) {
      const SunMoonResult reference = compute(day, 5, place);
      for (const Tolerance& c : cases) {
        const SunMoonResult r = compute(day, c.method, place);
        EXPECT_LT(
            SkyDistance(r.sunAzimuth, r.sunAltitude, reference.sunAzimuth, reference.sunAltitude),
            c.sun)
            << c.method << " day " << day;
        EXPECT_LT(SkyDistance(r.moonAzimuth, r.moonAltitude, reference.moonAzimuth,
                              reference.moonAltitude),
                  c.moon)
            << c.method << " day " << day;
      }
    }
  }
}

// Azimuth difference a - b in degrees, brought into -180..180.
double AzimuthDifference(double a, double b) { return std::remainder(a - b, 360.0); }

// The moon's azimuth and airless altitude against the engine's own geocentric moon turned
// rigorously to the observer's horizon, at instants across 1601-2240 and at four places.
TEST_F(SunMoonTest, MoonsAzimuthAndAltitudeAreThoseOfItsTopocentricPlace) {
  constexpr double kArcsec = 1.0 / 3600;
  struct Tolerance {
    int method;
    double degrees;
  };
  // The series methods take the rigorous parallax; the element methods a first-order one.
  const Tolerance tolerances[] = {{0, 60 * kArcsec}, {1, 60 * kArcsec}, {4, 5 * kArcsec},
                                  {5, 5 * kArcsec}};
  const Place places[] = {kJerusalem,
                          {18.95, 69.65, 100, 1.0f},     // far north
                          {-70.91, -53.16, 30, -4.0f},   // far south
                          {-157.86, 21.31, 0, -10.0f}};  // at sea level
  const struct {
    int year, month, day;
  } dates[] = {{1601, 3, 4}, {1750, 8, 17}, {1899, 12, 30}, {2024, 6, 21},
               {2030, 3, 20}, {2120, 10, 2}, {2239, 5, 11}};
  int aboveHorizon = 0;
  for (const auto& date : dates) {
    const double midnight = test::JulianDay0h(date.year, date.month, date.day) - 2451545;
    for (double hour = 0.7; hour < 24; hour += 2.3) {
      for (const Place& place : places) {
        for (const Tolerance& t : tolerances) {
          SCOPED_TRACE(testing::Message() << date.year << "-" << date.month << "-" << date.day
                                          << " " << hour << "h lat " << place.latitude
                                          << " method " << t.method);
          const ObserverInstant in = At(midnight + hour / 24, t.method, place);
          programState().prefs.calcMethod = static_cast<std::int16_t>(t.method);
          SunMoonResult r;
          ASSERT_TRUE(SunMoon(in, r, -1));
          const test::HorizonPlace sky = test::RigorousMoon(in, r, t.method);
          const double altitude = test::AirlessAltitude(r.moonAltitude);
          EXPECT_NEAR(altitude, sky.altitude, t.degrees);
          // Along the almucantar, so that a moon near the zenith is not held to more.
          EXPECT_NEAR(AzimuthDifference(r.moonAzimuth, sky.azimuth) * std::cos(altitude * kDeg),
                      0, t.degrees);
          aboveHorizon += altitude > 0;
        }
      }
    }
  }
  EXPECT_GT(aboveHorizon, 100);  // both halves of the sky were checked
}

// Method 5 at the default place, 2030 March 20, 16:36:44.553 UT, near moonrise: an
// independent ephemeris puts the moon at azimuth 99.288, airless altitude -3.849 degrees.
// The geocentric hour angle would give 99.739 and -3.110.
TEST_F(SunMoonTest, MoonNearRisingStandsWhereAnEphemerisPutsIt) {
  constexpr double kArcmin = 1.0 / 60;
  const double day = test::JulianDay0h(2030, 3, 20) - 2451545 + (16 + 36 / 60.0 + 44.553 / 3600) / 24;
  const SunMoonResult r = compute(day, 5);
  EXPECT_NEAR(r.moonAzimuth, 99.288, kArcmin);
  EXPECT_NEAR(test::AirlessAltitude(r.moonAltitude), -3.849, kArcmin);
}

// Without the detail step the six detail fields keep what the record held, and every other
// field is written (methods 4 and 5 leave the sun's mean longitude alone).
TEST_F(SunMoonTest, NegativeDetailModeKeepsTheDetailFields) {
  constexpr double kUntouched = 12345.5;
  for (int method : kMethods) {
    programState().prefs.calcMethod = static_cast<std::int16_t>(method);
    SunMoonResult r = Filled(kUntouched);
    ASSERT_TRUE(SunMoon(At(kApril12th1992, method), r, -1));
    const auto values = Values(r);
    for (int i = 0; i < kFieldCount; ++i) {
      const bool kept = IsDetailField(i) || (method >= 4 && i == kSunMeanLongitudeField);
      if (kept) {
        EXPECT_EQ(values[i], kUntouched) << "method " << method << " field " << i;
      } else {
        EXPECT_NE(values[i], kUntouched) << "method " << method << " field " << i;
      }
    }
    SunMoonResult detailed = Filled(kUntouched);
    ASSERT_TRUE(SunMoon(At(kApril12th1992, method), detailed, 0));
    const auto detailValues = Values(detailed);
    for (int i = 0; i < kFieldCount; ++i) {
      if (IsDetailField(i)) {
        EXPECT_NE(detailValues[i], kUntouched) << method << " " << i;
      }
    }
  }
}

// Reuse mode: the second place takes the ecliptic values of the first place's record.
TEST_F(SunMoonTest, ReuseModeTakesTheEclipticValuesFromTheRecord) {
  for (int method : {0, 1}) {
    const SunMoonResult fresh = compute(kApril12th1992, method, kNewYork);
    SunMoonResult r = compute(kApril12th1992, method, kJerusalem);
    ASSERT_TRUE(SunMoon(At(kApril12th1992, method, kNewYork), r, 2));
    const auto got = Values(r), expected = Values(fresh);
    for (int i = 0; i < kFieldCount; ++i)
      EXPECT_NEAR(got[i], expected[i], 1e-9) << "method " << method << " field " << i;

    // The values really come from the record.
    SunMoonResult edited = compute(kApril12th1992, method, kJerusalem);
    edited.moonLongitude += 1 * kDeg;
    edited.sunDiameter = 7;
    ASSERT_TRUE(SunMoon(At(kApril12th1992, method, kNewYork), edited, -2));
    EXPECT_EQ(edited.sunDiameter, 7);
    EXPECT_NEAR(edited.moonLongitude, fresh.moonLongitude + 1 * kDeg, 1e-12);
    EXPECT_GT(std::fabs(edited.moonRightAscension - fresh.moonRightAscension), 0.5);
  }
}

TEST_F(SunMoonTest, SeriesMethodsIgnoreReuseMode) {
  for (int method : {4, 5}) {
    const SunMoonResult fresh = compute(kApril12th1992, method, kNewYork);
    SunMoonResult r = compute(kApril12th1992, method, kJerusalem);
    r.moonLongitude += 1 * kDeg;
    r.sunDiameter = 7;
    ASSERT_TRUE(SunMoon(At(kApril12th1992, method, kNewYork), r, 2));
    EXPECT_EQ(Values(r), Values(fresh)) << method;
  }
}

TEST_F(SunMoonTest, DiametersFollowTheDistances) {
  for (int method : kMethods) {
    const SunMoonResult r = compute(kApril12th1992, method);
    EXPECT_NEAR(r.sunDiameter * r.sunDistance, 0.5331277777777778, 1e-15) << method;
  }
  SunMoonResult r = compute(kApril12th1992, 0);
  r.moonDistance = 60.2666;
  r.sunDistance = 1;
  ASSERT_TRUE(SunMoon(At(kApril12th1992, 0), r, 2));
  EXPECT_NEAR(r.moonDiameter, 0.5181698209843153, 1e-15);
}

// Methods 0 and 1 count the sidereal time from the clock and the sun's mean longitude and do
// not reduce it: 23 h in zone 2 at longitude 35 with a mean longitude of 0 is 21 + 12 + 7/3.
TEST_F(SunMoonTest, ElementMethodsLeaveTheSiderealTimeUnreduced) {
  for (int method : {0, 1}) {
    programState().prefs.calcMethod = static_cast<std::int16_t>(method);
    SunMoonResult r = compute(0, method);
    r.sunMeanLongitude = 0;
    ObserverInstant in = At(0, method);
    in.clockHours = 23;
    in.timeZone = 2;
    in.longitude = 35;
    ASSERT_TRUE(SunMoon(in, r, -2));
    EXPECT_NEAR(r.siderealTime, 35.333333333333336, 1e-12) << method;
    EXPECT_NEAR(r.sunHourAngle, 15 * r.siderealTime - r.sunRightAscension, 1e-12);
  }
}

// Method 4 takes the mean sidereal time and method 5 the apparent one, both within 0..24 h.
TEST_F(SunMoonTest, SeriesMethodsDifferByTheEquationOfTheEquinoxes) {
  for (double day = kApril12th1992; day < kApril12th1992 + 1; day += 0.1) {
    const SunMoonResult mean = compute(day, 4), apparent = compute(day, 5);
    const Nutation n = nutation(day + 2451545);
    EXPECT_NEAR(apparent.siderealTime - mean.siderealTime,
                24 * std::cos(mean.obliquity) * n.deltaPsi / 6.283185307179581, 1e-12);
    EXPECT_LT(std::fabs(apparent.siderealTime - mean.siderealTime) * 3600, 1.2);
    EXPECT_GE(mean.siderealTime, 0);
    EXPECT_LT(mean.siderealTime, 24);
  }
}

// On the equator the element methods take the closed form of the parallax in declination;
// the general form a micro-degree away agrees with it.
TEST_F(SunMoonTest, EquatorMoonDeclinationMatchesTheGeneralForm) {
  const Place equator{35, 0, 0, 2.0f}, nearEquator{35, 0.000001, 0, 2.0f};
  for (int method : {0, 1}) {
    for (double day = kApril12th1992; day < kApril12th1992 + 1; day += 0.125) {
      const SunMoonResult a = compute(day, method, equator), b = compute(day, method, nearEquator);
      EXPECT_NEAR(a.moonDeclination, b.moonDeclination, 1e-6) << method << " " << day;
    }
  }
}

TEST(SunMoonDetail, FullAndNewMoon) {
  SunMoonResult r;
  r.moonDistance = 60.2666;
  r.sunDistance = 1;
  r.sunAzimuth = 90;  // sun rising, moon setting: 180 degrees apart
  r.moonAzimuth = 270;
  r.sunLongitude = 0.5;
  r.moonLongitude = 0.5 + 3.14159265358979;
  SunMoonDetail(r);
  EXPECT_NEAR(r.elongation, 180, 1e-9);
  EXPECT_NEAR(r.illuminatedFraction, 1, 1e-15);
  EXPECT_NEAR(r.moonMagnitude, -12.71961654497417, 1e-9);
  EXPECT_NEAR(r.geocentricElongation, 180, 1e-6);
  EXPECT_NEAR(r.longitudeChord, 2, 1e-12);

  r.moonAzimuth = 90;  // together
  r.moonLongitude = 0.5;
  SunMoonDetail(r);
  EXPECT_EQ(r.elongation, 0);
  EXPECT_EQ(r.illuminatedFraction, 0);
  EXPECT_NEAR(r.moonMagnitude, -12.71961654497417 + 8.87904, 1e-9);
  EXPECT_EQ(r.geocentricElongation, 0);
  EXPECT_EQ(r.longitudeChord, 0);
}

TEST_F(SunMoonTest, AMethodOutsideTheFourIsReported) {
  for (std::int16_t method : {2, 3, 6, -1}) {
    programState().prefs.calcMethod = method;
    SunMoonResult r;
    EXPECT_FALSE(SunMoon(At(kApril12th1992, 4), r, 0));
  }
  ASSERT_EQ(messages_->texts.size(), 4u);
  EXPECT_EQ(messages_->texts[0],
            "Error 5 (Invalid procedure call or argument) in procedure SunMoon of Module Module1");
}

TEST_F(SunMoonTest, BrokenSeriesTablesAreReported) {
  programState().tables.moonSeries.moonTermCount = 61;
  programState().tables.moonSeries.version = NewTablesVersion();
  programState().prefs.calcMethod = 5;
  SunMoonResult r;
  EXPECT_FALSE(SunMoon(At(kApril12th1992, 5), r, 0));
  ASSERT_EQ(messages_->texts.size(), 1u);
  EXPECT_EQ(messages_->texts[0],
            "Error 9 (Subscript out of range) in procedure SunMoon of Module Module1");
}

// A result that is not all finite is returned as incomplete; reporting it is the caller's.
TEST_F(SunMoonTest, AnIncompleteResultIsSaidSo) {
  for (int method : kMethods) {
    ObserverInstant in = At(kApril12th1992, method);
    in.latitude = std::numeric_limits<double>::quiet_NaN();
    programState().prefs.calcMethod = static_cast<std::int16_t>(method);
    SunMoonResult r;
    EXPECT_FALSE(SunMoon(in, r, 0)) << method;
  }
  EXPECT_TRUE(messages_->texts.empty());
}

}  // namespace
}  // namespace bq
