#include "engine/planet_apparent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/program_state.h"
#include "engine/planet_elements.h"
#include "engine/planet_series.h"
#include "support/collecting_message_boxes.h"

namespace bq {
namespace {

constexpr double kJ2000 = 2451545.0;

// The sun by the Astronomical Almanac's low-precision formulas (0.01 degree), independent of
// the engine's own sun: geocentric ecliptic x, y and distance, and the mean obliquity.
SunMoonResult AlmanacSun(double jd) {
  const double n = jd - kJ2000;
  const double l = 280.460 + 0.9856474 * n;
  const double g = (357.528 + 0.9856003 * n) * kDeg;
  const double lambda = (l + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * kDeg;
  SunMoonResult sun;
  sun.sunDistance = 1.00014 - 0.01671 * std::cos(g) - 0.00014 * std::cos(2 * g);
  sun.sunX = sun.sunDistance * std::cos(lambda);
  sun.sunY = sun.sunDistance * std::sin(lambda);
  sun.obliquity = MeanObliquity(jd) * kDeg;
  return sun;
}

class PlanetRows : public ::testing::Test {
 protected:
  void SetUp() override { programState() = ProgramState{}; }
  void TearDown() override { programState() = ProgramState{}; }
  const BodyTable& rows() const { return programState().bodies; }
};

// Meeus, Astronomical Algorithms: Venus on 1992 December 20, 0h TD. Example 33.a gives the
// apparent alpha = 21h04m41.454s and delta = -18°53'16.84"; example 41.a the phase angle
// 72.96 degrees and the illuminated fraction 0.647. The rows are geometric (no light time,
// aberration or nutation, about 0.01 degree together).
TEST_F(PlanetRows, VenusAgreesWithMeeusExamples33aAnd41a) {
  constexpr double kPlaceTolDeg = 0.01;
  constexpr double jd = 2448976.5;
  const double alphaDeg = (21 + 4 / 60.0 + 41.454 / 3600) * 15;
  const double deltaDeg = -(18 + 53 / 60.0 + 16.84 / 3600);
  SunMoonResult sun = AlmanacSun(jd);
  sun.siderealTime = alphaDeg / 15;  // Venus on the meridian
  const double latitude = 31.78333;
  programState().prefs.calcMethod = 4;
  programState().prefs.refractionMethod = 1;

  ephemPlanets(sun, jd - kJ2000, latitude);

  EXPECT_EQ(rows().planetRowValid[1], kTrue);
  EXPECT_NEAR(rows().bodyRightAscensions[1] / kDeg, alphaDeg, kPlaceTolDeg);
  EXPECT_NEAR(rows().bodyDeclinations[1] / kDeg, deltaDeg, kPlaceTolDeg);
  EXPECT_NEAR(rows().planetPhaseAngles[1], 72.96, kPlaceTolDeg);
  EXPECT_NEAR(rows().planetPhases[1], 0.647, 0.001);  // given to three decimals
  // On the meridian south of the zenith: azimuth 180, altitude 90 - latitude + delta,
  // raised by about 1.2' of refraction at 39 degrees.
  EXPECT_NEAR(rows().planetHourAngles[1], 0, kPlaceTolDeg * kDeg);
  EXPECT_NEAR(rows().bodyAzimuths[1], 180, kPlaceTolDeg);
  EXPECT_NEAR(rows().bodyAltitudes[1], 90 - latitude + deltaDeg + 1.2 / 60, kPlaceTolDeg);
  EXPECT_EQ(rows().bodyNames[1], "Venus");
}

// Meeus example 45.a: on 1992 December 16, 0h TD, Saturn's rings are tilted by
// B' = 14.679 degrees towards the sun. The formula here takes 28.06 degrees for the ring
// plane's inclination where the book has 28.076.
TEST(SaturnRing, TiltAgreesWithMeeusExample45aInBothMethods) {
  constexpr double kTiltTolDeg = 0.03;
  const double t = 2448972.5 - kJ2000;
  const HeliocentricPlace s = SeriesPlace(Planet::Saturn, t);
  const double seriesTilt = SaturnRingTilt(s.longitude / kDeg, s.latitude / kDeg, t);
  EXPECT_NEAR(std::fabs(seriesTilt) / kDeg, 14.679, kTiltTolDeg);
  // A latitude given as 2 pi below zero tilts the ring alike.
  EXPECT_NEAR(SaturnRingTilt(s.longitude / kDeg, s.latitude / kDeg - 360, t), seriesTilt,
              1e-12);

  const HeliocentricPlace e = ElementPlace(Planet::Saturn, t + 1.5);  // degrees
  EXPECT_NEAR(std::fabs(SaturnRingTilt(e.longitude, e.latitude, t + 1.5)) / kDeg, 14.679,
              kTiltTolDeg);
}

// The phase terms beyond the linear one: about 0.12 and 0.66 magnitude for Mercury at phase
// angles 90 and 120 degrees, 0.31 for Venus at 90, none for the other planets.
TEST(PlanetMagnitudes, PhaseTermsBeyondTheLinearOne) {
  struct Case {
    Planet planet;
    double phaseAngle, extra;
  };
  const Case cases[] = {{Planet::Mercury, 90, 0.12}, {Planet::Mercury, 120, 0.66},
                        {Planet::Venus, 90, 0.31},   {Planet::Mars, 90, 0},
                        {Planet::Jupiter, 10, 0},    {Planet::Saturn, 6, 0},
                        {Planet::Uranus, 3, 0},      {Planet::Neptune, 2, 0}};
  constexpr double kAboutTol = 0.01;
  for (const Case& c : cases) {
    const auto m = [&](double fv) { return PlanetMagnitude(c.planet, 1, 1, fv, 0); };
    const double linear = c.phaseAngle * (m(1) - m(0));
    EXPECT_NEAR(m(c.phaseAngle) - m(0) - linear, c.extra, kAboutTol)
        << static_cast<int>(c.planet) << " " << c.phaseAngle;
  }
  // Farther away is fainter by 5 log10 of the distance product.
  EXPECT_NEAR(PlanetMagnitude(Planet::Mars, 1.5, 10 / 1.5, 0, 0) -
                  PlanetMagnitude(Planet::Mars, 1, 1, 0, 0),
              5, 1e-12);
}

TEST(PlanetMagnitudes, OpenRingsBrightenSaturnWhicheverFaceIsLit) {
  const double open = 26 * kDeg;
  const double closed = PlanetMagnitude(Planet::Saturn, 9.5, 8.5, 5, 0);
  const double north = PlanetMagnitude(Planet::Saturn, 9.5, 8.5, 5, open);
  EXPECT_LT(north, closed - 0.5);
  EXPECT_DOUBLE_EQ(PlanetMagnitude(Planet::Saturn, 9.5, 8.5, 5, -open), north);
}

TEST_F(PlanetRows, MethodZeroAndOneGiveTheSameRows) {
  const double t = -1234.25;
  const SunMoonResult sun = AlmanacSun(kJ2000 + t);
  programState().prefs.calcMethod = 0;
  ephemPlanets(sun, t, 40);
  const BodyTable byMethod0 = rows();
  programState().prefs.calcMethod = 1;
  ephemPlanets(sun, t + 1.5, 40);
  for (int p = 0; p < kPlanetRows; ++p) {
    EXPECT_EQ(rows().bodyRightAscensions[p], byMethod0.bodyRightAscensions[p]) << p;
    EXPECT_EQ(rows().bodyAltitudes[p], byMethod0.bodyAltitudes[p]) << p;
    EXPECT_EQ(rows().planetMagnitudes[p], byMethod0.planetMagnitudes[p]) << p;
    EXPECT_EQ(rows().planetRowValid[p], kTrue) << p;
  }
}

TEST_F(PlanetRows, EveryRowIsWithinItsRanges) {
  for (int method : {1, 4}) {
    programState().prefs.calcMethod = static_cast<std::int16_t>(method);
    for (double t = -140000; t < 88000; t += 20011) {
      SunMoonResult sun = AlmanacSun(kJ2000 + t);
      sun.siderealTime = 7.5;
      ephemPlanets(sun, t, -33.9);
      for (int p = 0; p < kPlanetRows; ++p) {
        EXPECT_GE(rows().bodyRightAscensions[p], 0);
        EXPECT_LT(rows().bodyRightAscensions[p], kTwoPi);
        EXPECT_GT(rows().bodyAzimuths[p], 0);
        EXPECT_LE(rows().bodyAzimuths[p], 360);
        EXPECT_GE(rows().planetElongations[p], 0);
        EXPECT_LE(rows().planetElongations[p], 180);
        EXPECT_GE(rows().planetPhases[p], 0);
        EXPECT_LE(rows().planetPhases[p], 1);
        EXPECT_NEAR(rows().planetMeanDiameters[p],
                    (rows().planetEquatorialDiameters[p] + rows().planetPolarDiameters[p]) / 2,
                    1e-12);
      }
      // Inner planets never stray far from the sun (greatest elongations about 28 and 47.8).
      EXPECT_LT(rows().planetElongations[0], 28.5);
      EXPECT_LT(rows().planetElongations[1], 48);
    }
  }
}

TEST_F(PlanetRows, HebrewNamesForTheFiveClassicalPlanets) {
  programState().prefs.useHebrewNames = kTrue;
  ephemPlanets(AlmanacSun(kJ2000), 0, 0);
  const char* expected[] = {"Kochav", "Nogah", "Maadim", "Tzedek", "Shabsai", "Uranus",
                            "Neptune"};
  for (int p = 0; p < kPlanetRows; ++p) EXPECT_EQ(rows().bodyNames[p], expected[p]);
}

TEST_F(PlanetRows, FailureReportsOnceAndMarksStaleRowsNotValid) {
  test::ScopedMessageCollector boxes;
  const SunMoonResult sun = AlmanacSun(kJ2000);
  ephemPlanets(sun, 0, 0);
  const BodyTable before = rows();

  ephemPlanets(sun, std::nan(""), 0);

  ASSERT_EQ(boxes->texts.size(), 1u);
  EXPECT_EQ(boxes->texts[0], "Error 6 (Overflow) in procedure epehmPlanets of Module Module1");
  for (int p = 0; p < kPlanetRows; ++p) {
    EXPECT_EQ(rows().planetRowValid[p], kFalse) << p;
    EXPECT_EQ(rows().bodyRightAscensions[p], before.bodyRightAscensions[p]) << p;
  }
  ephemPlanets(sun, 0, 0);
  for (int p = 0; p < kPlanetRows; ++p) EXPECT_EQ(rows().planetRowValid[p], kTrue) << p;
}

TEST_F(PlanetRows, MethodsTwoAndThreeComputeNothing) {
  test::ScopedMessageCollector boxes;
  const SunMoonResult sun = AlmanacSun(kJ2000);
  ephemPlanets(sun, 0, 0);
  const BodyTable before = rows();
  for (int method : {2, 3}) {
    programState().prefs.calcMethod = static_cast<std::int16_t>(method);
    ephemPlanets(sun, 100, 0);
    for (int p = 0; p < kPlanetRows; ++p) {
      EXPECT_EQ(rows().planetRowValid[p], kFalse) << p;
      EXPECT_EQ(rows().planetDistances[p], before.planetDistances[p]) << p;
    }
  }
  EXPECT_TRUE(boxes->texts.empty());
}

}  // namespace
}  // namespace bq
