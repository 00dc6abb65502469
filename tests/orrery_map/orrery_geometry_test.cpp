// The orrery's geometry: where the bodies stand, which way they see the Sun, how much of their
// lit half shows, the first place's dot, the lit part's segments, the orbit tables against
// book positions, and the orientation axes.
#include "orrery_map/orrery_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/errors.h"

namespace bq {
namespace {

constexpr double kAngleTolerance = 1e-9;   // radians: exact geometry
constexpr double kTwipsTolerance = 1e-6;

// An angle in degrees brought into 0..360.
double Turn(double degrees) { return std::fmod(std::fmod(degrees, 360) + 360, 360); }

// The picture angle towards the Sun is the direction from the body's picture point to the
// picture's centre; the lit angle is 180° less the angle Sun-body-viewer.
TEST(OrreryGeometryTest, EachBodySeesTheSunWhereThePictureHasIt) {
  const struct {
    int rotation, tilt;
    double sunLongitude;  // degrees
    double sunAngle;      // degrees, negative: not checked (the Earth stands over the Sun)
    double litAngle;      // degrees
  } cases[] = {
      {0, 0, 0, 0, 90},     // seen from the ecliptic pole every body is half lit
      {0, 0, 90, 90, 90},
      {0, 0, 180, 180, 90},
      {0, 0, 270, 270, 90},
      {90, 0, 0, 90, 90},   // the rotation turns the picture counter-clockwise
      {0, 45, 45, -1, 60},  // arccos(sin 45° · sin 45°)
      {0, 90, 90, -1, 0},   // edge-on, the Earth between viewer and Sun: dark
      {0, 90, 270, -1, 180},  // edge-on, behind the Sun: full
  };
  for (const auto& c : cases) {
    OrreryInputs in;
    in.sunDistance = 1;
    in.moonDistance = 60;
    in.sunLongitude = c.sunLongitude * kDeg;
    const BodyInView earth = PlaceOrreryBodies(in, c.rotation, c.tilt).earth;
    EXPECT_NEAR(earth.litAngle / kDeg, c.litAngle, 1e-6) << c.sunLongitude << " " << c.tilt;
    if (c.sunAngle >= 0) {
      EXPECT_NEAR(Turn(earth.sunAngle / kDeg), c.sunAngle, 1e-6) << c.sunLongitude;
    }
  }
}

TEST(OrreryGeometryTest, TheMoonSeesTheSunAlongItsOwnPictureDirection) {
  OrreryInputs in;
  in.sunDistance = 1;
  in.moonDistance = 60;
  in.sunLongitude = 0;
  in.moonLongitude = 90 * kDeg;
  for (const int tilt : {0, 30, 60}) {
    const BodyInView moon = PlaceOrreryBodies(in, 0, tilt).moon;
    // The picture direction from the Moon to the Sun at the picture's origin.
    const double expected = std::atan2(-moon.view.up, -moon.view.x);
    EXPECT_NEAR(std::remainder(moon.sunAngle - expected, kTwoPi), 0, kAngleTolerance) << tilt;
  }
}

TEST(OrreryGeometryTest, DistancesFollowThePicturesScales) {
  OrreryInputs in;
  in.sunDistance = 1.0167;  // AU: 2000 twips each
  in.moonDistance = 60;     // Earth radii: 2000 twips per 240
  in.sunLongitude = 30 * kDeg;
  in.moonLongitude = 200 * kDeg;
  const OrreryBodies b = PlaceOrreryBodies(in, 0, 0);
  EXPECT_NEAR(std::hypot(b.earth.view.x, b.earth.view.up), 2033.4, kTwipsTolerance);
  EXPECT_NEAR(std::hypot(b.moon.view.x - b.earth.view.x, b.moon.view.up - b.earth.view.up), 500,
              kTwipsTolerance);
}

TEST(OrreryGeometryTest, LitSegmentsReachFromTheTerminatorToTheLimb) {
  const double centre = 1000;
  for (const auto& [size, count] : {std::pair{0.8, 324}, std::pair{0.4, 164}}) {
    const double limb = 0.98 * 300 * size;
    EXPECT_EQ(LitSegments(centre, centre, size, 0, 0).size(), std::size_t(count));
    for (const Segment& s : LitSegments(centre, centre, size, 0, 0))  // dark: no length
      EXPECT_TRUE(s.x1 == s.x2 && s.y1 == s.y2);
    for (const Segment& s : LitSegments(centre, centre, size, 0, kPi)) {  // full: limb to limb
      EXPECT_NEAR(std::hypot(s.x1 - centre, s.y1 - centre), limb, kTwipsTolerance);
      EXPECT_NEAR(s.x1 - centre, -(s.x2 - centre), kTwipsTolerance);
    }
    for (const Segment& s : LitSegments(centre, centre, size, 0, kPi / 2)) {  // half: sunward
      EXPECT_NEAR(s.x1, centre, kTwipsTolerance);
      EXPECT_GE(s.x2, centre);
    }
  }
}

TEST(OrreryGeometryTest, ThePlacesDotTurnsWithTheDayAndTheSeasons) {
  const double r = kEarthDiscRadius;
  const struct {
    double sunLongitude, hourAngle, latitude, obliquity;
    int tilt;
    double x, up, depth;
  } cases[] = {
      {0, 0, 0, 0, 0, r, 0, 0},     // noon on the equator faces the Sun (+x)
      {0, 12, 0, 0, 0, -r, 0, 0},   // midnight faces away
      {0, 6, 0, 0, 0, 0, r, 0},     // evening: the Earth turns counter-clockwise from above
      {0, 0, 90, 0, 0, 0, 0, r},    // the north pole faces a viewer above the north
      {0, 0, -90, 0, 0, 0, 0, -r},  // the south pole is hidden
      // At the June solstice the north pole leans towards the Sun by the obliquity.
      {90, 0, 90, 23.44 * kDeg, 0, 0, r * std::sin(23.44 * kDeg), r * std::cos(23.44 * kDeg)},
  };
  for (const auto& c : cases) {
    const PlaceDot dot = PlaceDotOffset(c.sunLongitude * kDeg, c.hourAngle, c.latitude,
                                        c.obliquity, 0, c.tilt);
    EXPECT_NEAR(dot.x, c.x, kTwipsTolerance) << c.hourAngle << " " << c.latitude;
    EXPECT_NEAR(dot.up, c.up, kTwipsTolerance) << c.hourAngle << " " << c.latitude;
    EXPECT_NEAR(dot.depth, c.depth, kTwipsTolerance) << c.hourAngle << " " << c.latitude;
  }
}

TEST(OrreryGeometryTest, TheDotsHourAngleComesFromTheClockAndTheTransit) {
  EXPECT_DOUBLE_EQ(PlaceDotHourAngle("12:30:36", 12.0), 0.51);
  EXPECT_DOUBLE_EQ(PlaceDotHourAngle("06:15:00", 11.75), -5.5);
  // No transit that day: twelve o'clock stands for it, and the seconds are not read.
  EXPECT_DOUBLE_EQ(PlaceDotHourAngle("12:00:59", kNoEvent), 0);
  EXPECT_DOUBLE_EQ(PlaceDotHourAngle("06:15:00", kNoEvent), -5.75);
}

// The mean-elements solar set of the program's constants (degrees and per day).
void FillForDay(OrreryOrbitTables& tables, double dayNumber) {
  FillOrbitTables(tables, dayNumber, 356.047 * kDeg, 0.9856002585 * kDeg, 0.016709, -1.151e-9);
}

// Meeus, Astronomical Algorithms, example 25.a: 1992 October 13.0 TD (day -2636.5), the
// Sun's true longitude 199.90988° and distance 0.99766 AU; the Earth stands opposite. The
// tables lie in the frame of the perihelion (282.9404° + 4.70935e-5° a day, day counted from
// 2000 January 0.0).
TEST(OrreryGeometryTest, TheEarthsOrbitStartsWhereTheBookHasTheEarth) {
  OrreryOrbitTables tables;
  FillForDay(tables, -2636.5);
  ASSERT_EQ(tables.earthOrbitPoints.size(), std::size_t(kOrbitTableSize));
  const auto [x, y] = tables.earthOrbitPoints[0];
  const double perihelion = 282.9404 + 4.70935e-5 * (-2636.5 + 1.5);
  EXPECT_NEAR(Turn(std::atan2(y, x) / kDeg + perihelion), 19.90988, 0.01);
  EXPECT_NEAR(std::hypot(x, y), 0.99766, 1e-4);
  // A year in a hundred steps of 3.65 days, about 3.6° each.
  for (int k = 1; k < kOrbitPoints; ++k) {
    const auto& p = tables.earthOrbitPoints[k - 1];
    const auto& q = tables.earthOrbitPoints[k];
    const double step = Turn((std::atan2(q[1], q[0]) - std::atan2(p[1], p[0])) / kDeg);
    EXPECT_GT(step, 3.45) << k;
    EXPECT_LT(step, 3.75) << k;
  }
  EXPECT_EQ(tables.earthOrbitPoints[kOrbitPoints][0], 0);
}

// Meeus example 47.a: 1992 April 12.0 TD (day -2820.5), the Moon at longitude 133.162655°,
// latitude -3.229126°. The tables' mean orbit leaves out the perturbations, which stay
// within 2.5° in longitude and 0.3° in latitude.
TEST(OrreryGeometryTest, TheMoonsOrbitStartsNearWhereTheBookHasTheMoon) {
  OrreryOrbitTables tables;
  FillForDay(tables, -2820.5);
  const auto [x, y, z] = tables.moonOrbitPoints[0];
  EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), 1, 1e-12);
  EXPECT_NEAR(Turn(std::atan2(y, x) / kDeg), 133.162655, 2.5);
  EXPECT_NEAR(std::asin(z) / kDeg, -3.229126, 0.3);
  for (int k = 0; k < kOrbitPoints; ++k)  // never farther from the ecliptic than 5.1454°
    EXPECT_LE(std::fabs(tables.moonOrbitPoints[k][2]), std::sin(5.1454 * kDeg) + 1e-12);
}

// The day count on show is counted from J2000.0 for every calculation method, so the tables
// add the 1.5 days to their epoch for method 1 too: started at the day count itself, the Moon
// would stand 1.5 days (about 20°) short of where the book has it.
TEST(OrreryGeometryTest, WithoutTheEpochShiftTheMoonWouldLagByADayAndAHalf) {
  OrreryOrbitTables tables;
  FillForDay(tables, -2820.5 - 1.5);
  const auto& moon = tables.moonOrbitPoints[0];
  const double lag = Turn(133.162655 - std::atan2(moon[1], moon[0]) / kDeg);
  EXPECT_NEAR(lag, 1.5 * 13.176, 2.5);  // the mean motion, 13.176° a day
}

TEST(OrreryGeometryTest, OrbitsFromEmptiedTablesAreAnError) {
  const OrreryOrbitTables emptied;  // as closing the window leaves them
  try {
    ProjectOrbits(emptied, 3000, 3000, 1000, 3000, 2000, 500, 0, 0);
    FAIL() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.number(), kErrSubscript);
  }
}

TEST(OrreryGeometryTest, TheAxesTurnWithTheView) {
  const struct {
    int rotation, tilt;
    std::array<double, 6> positiveEnds;  // x, y of the x, y and z axes' positive ends
  } cases[] = {
      {0, 0, {750, 450, 450, 150, 450, 450}},   // z points at the viewer
      {90, 0, {450, 150, 150, 450, 450, 450}},  // x turned to where y was
      {0, 90, {750, 450, 450, 450, 450, 150}},  // tilted up: z up, y away
  };
  for (const auto& c : cases) {
    const auto axes = OrientationAxes(c.rotation, c.tilt);
    for (int a = 0; a < 3; ++a) {
      EXPECT_NEAR(axes[a].positiveX, c.positiveEnds[2 * a], kTwipsTolerance) << c.rotation << a;
      EXPECT_NEAR(axes[a].positiveY, c.positiveEnds[2 * a + 1], kTwipsTolerance) << c.tilt << a;
      EXPECT_NEAR(axes[a].negativeX, 900 - c.positiveEnds[2 * a], kTwipsTolerance);
    }
  }
}

}  // namespace
}  // namespace bq
