#include "engine/planet_positions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "common/astro_constants.h"
#include "common/program_state.h"
#include "engine/planet_elements.h"
#include "engine/planet_series.h"

namespace bq {
namespace {

using Routine = void (*)(double&, double&, double&, double&, double&, double&, double&);
constexpr std::array<Routine, kPlanetCount> kRoutines = {
    MercuryPosition, VenusPosition,  MarsPosition,   JupiterPosition,
    SaturnPosition,  UranusPosition, NeptunePosition};

struct Expected {
  Planet planet;
  double longitude, latitude, radius;
  double angleTol, radiusTol;  // half a unit of the last digit given
};

// At J2000.0 only L0, B0 and R0 count: a check of the data and of the truncation.
TEST(PlanetSeries, SumsAtJ2000) {
  const Expected cases[] = {
      {Planet::Saturn, 0.798015747, 6.242991486, 9.183669776, 5e-10, 5e-10},
      {Planet::Mercury, 4.429341868, 6.230429232, 0.466439816, 5e-10, 5e-10},
  };
  for (const Expected& c : cases) {
    const HeliocentricPlace h = SeriesPlace(c.planet, 0);
    EXPECT_NEAR(h.longitude, c.longitude, c.angleTol) << static_cast<int>(c.planet);
    EXPECT_NEAR(h.latitude, c.latitude, c.angleTol) << static_cast<int>(c.planet);
    EXPECT_NEAR(h.radius, c.radius, c.radiusTol) << static_cast<int>(c.planet);
    EXPECT_LT(h.z, 0);  // a southern latitude just below 2 pi is still south
  }
}

// Meeus, Astronomical Algorithms, example 32.a: Venus, 1992 December 20, 0h TD, from the
// whole appendix: L = 26.11428, B = -2.62070 degrees, R = 0.724603 AU. The truncated series
// omit terms worth a few arc seconds.
TEST(PlanetSeries, VenusAgreesWithMeeusExample32a) {
  constexpr double kAngleTolDeg = 0.001, kRadiusTol = 2e-6;
  const HeliocentricPlace h = SeriesPlace(Planet::Venus, 2448976.5 - 2451545.0);
  EXPECT_NEAR(h.longitude / kDeg, 26.11428, kAngleTolDeg);
  EXPECT_NEAR(h.latitude / kDeg - 360, -2.62070, kAngleTolDeg);
  EXPECT_NEAR(h.radius, 0.724603, kRadiusTol);
}

TEST(PlanetElements, ValuesAtDayOnePointFive) {
  const Expected cases[] = {
      {Planet::Saturn, 45.7023, -2.3093, 9.18106, 5e-5, 5e-6},  // degrees
      {Planet::Mercury, -1.853839, -0.052753, 0.46647, 5e-7, 5e-6},  // radians
  };
  for (const Expected& c : cases) {
    const HeliocentricPlace h = ElementPlace(c.planet, 1.5);
    EXPECT_NEAR(h.longitude, c.longitude, c.angleTol) << static_cast<int>(c.planet);
    EXPECT_NEAR(h.latitude, c.latitude, c.angleTol) << static_cast<int>(c.planet);
    EXPECT_NEAR(h.radius, c.radius, c.radiusTol) << static_cast<int>(c.planet);
  }
}

// The two methods are independent theories of the same motion: over the program's years
// (1601 to 2240) their directions from the sun agree within the elements' accuracy of a
// few arc minutes, and their distances within 1%.
TEST(PlanetElements, AgreeWithTheSeriesOverTheProgramsYears) {
  constexpr double kDirectionTolDeg = 0.2, kRadiusRelTol = 0.01;
  for (int p = 0; p < kPlanetCount; ++p) {
    for (double t = -146000; t <= 88000; t += 997) {
      const HeliocentricPlace s = SeriesPlace(static_cast<Planet>(p), t);
      const HeliocentricPlace e = ElementPlace(static_cast<Planet>(p), t + 1.5);
      const double cosAngle = (s.x * e.x + s.y * e.y + s.z * e.z) / (s.radius * e.radius);
      EXPECT_LT(std::acos(std::fmin(1.0, cosAngle)) / kDeg, kDirectionTolDeg) << p << " " << t;
      EXPECT_NEAR(e.radius / s.radius, 1, kRadiusRelTol) << p << " " << t;
    }
  }
}

// The routines read the calculation method from the shared state.
class PlanetPositions : public ::testing::Test {
 protected:
  void TearDown() override { programState() = ProgramState{}; }
};

TEST_F(PlanetPositions, MethodZeroAddsTheDayAndBothElementMethodsAgree) {
  for (int p = 0; p < kPlanetCount; ++p) {
    programState().prefs.calcMethod = 0;
    double day0 = 100;
    std::array<double, 6> out0{};
    kRoutines[p](day0, out0[0], out0[1], out0[2], out0[3], out0[4], out0[5]);
    EXPECT_EQ(day0, 101.5);

    programState().prefs.calcMethod = 1;
    double day1 = 101.5;
    std::array<double, 6> out1{};
    kRoutines[p](day1, out1[0], out1[1], out1[2], out1[3], out1[4], out1[5]);
    EXPECT_EQ(day1, 101.5);
    EXPECT_EQ(out0, out1) << p;
  }
}

TEST_F(PlanetPositions, RectangularCoordinatesMatchTheRadius) {
  for (int method : {0, 1, 4, 5}) {
    programState().prefs.calcMethod = static_cast<std::int16_t>(method);
    for (int p = 0; p < kPlanetCount; ++p) {
      double day = 5000, r = 0, lon = 0, lat = 0, x = 0, y = 0, z = 0;
      kRoutines[p](day, r, lon, lat, x, y, z);
      EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), r, 1e-12 * r) << method << " " << p;
    }
  }
}

TEST_F(PlanetPositions, SeriesMethodsReturnRadiansInOneTurn) {
  for (int method : {4, 5}) {
    programState().prefs.calcMethod = static_cast<std::int16_t>(method);
    for (int p = 0; p < kPlanetCount; ++p) {
      double day = -3000, r = 0, lon = 0, lat = 0, x = 0, y = 0, z = 0;
      kRoutines[p](day, r, lon, lat, x, y, z);
      EXPECT_EQ(day, -3000);
      for (double angle : {lon, lat}) {
        EXPECT_GE(angle, 0) << p;
        EXPECT_LT(angle, kTwoPi) << p;
      }
      EXPECT_EQ(z < 0, lat > kPi) << p;
    }
  }
}

TEST_F(PlanetPositions, MethodsTwoAndThreeLeaveEveryOutputAlone) {
  for (int method : {2, 3}) {
    programState().prefs.calcMethod = static_cast<std::int16_t>(method);
    for (int p = 0; p < kPlanetCount; ++p) {
      std::array<double, 7> v = {10, 1, 2, 3, 4, 5, 6};
      const std::array<double, 7> before = v;
      kRoutines[p](v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
      EXPECT_EQ(v, before) << method << " " << p;
    }
  }
}

}  // namespace
}  // namespace bq
