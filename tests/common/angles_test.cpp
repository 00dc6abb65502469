/*
 * Tests the angle, calendar and orbit helpers at edge values. These cover clamped inverse sines
 * and cosines, reductions into 0..360, 0..24 and -180..180, an arctangent with a dead zone near
 * the origin, folding into -90..90, year lengths and day of year, Kepler's equation, mean
 * obliquity and the observer's geocentric terms. Some helpers take their argument by reference and
 * store the reduced value back, which the tests also check.
 */
#include "common/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace bq {
namespace {

constexpr double kTol = 1e-12;

struct UnaryCase {
  const char* name;
  std::function<double(double)> f;
  double x;
  double expected;
};

TEST(AngleHelpers, EdgeValuesFromTheirContract) {
  // Inputs past ±1 clamp: ArcSin(1.0000001) gives pi/2 and ArcCos(1.5) gives 0. Normalize24 gives
  // 24, not 0, for -24 and -48, while 25 gives 1. Wrap180 keeps both ±180, and Wrap180Once moves
  // 200 to -160 and -200 to 160.
  const UnaryCase cases[] = {
      {"ArcSin(1)", ArcSin, 1, 1.570796326794895},
      {"ArcSin(-1)", ArcSin, -1, -1.570796326794895},
      {"ArcSin(1.0000001)", ArcSin, 1.0000001, 1.570796326794895},
      {"ArcSin(0.5)", ArcSin, 0.5, std::asin(0.5)},
      {"ArcCos(-1)", ArcCos, -1, 3.14159265358979},
      {"ArcCos(0)", ArcCos, 0, 1.570796326794895},
      {"ArcCos(1.5)", ArcCos, 1.5, 0},
      {"Normalize360(-30)", Normalize360, -30, 330},
      {"Normalize360(720)", Normalize360, 720, 0},
      {"Normalize24(-1)", Normalize24, -1, 23},
      {"Normalize24(25)", Normalize24, 25, 1},
      {"Normalize24(-24)", Normalize24, -24, 24},
      {"Normalize24(-48)", Normalize24, -48, 24},
      {"Normalize24(-25)", Normalize24, -25, 23},
      {"Wrap180(180)", Wrap180, 180, 180},
      {"Wrap180(-180)", Wrap180, -180, -180},
      {"Wrap180(540)", Wrap180, 540, 180},
      {"Wrap180(-190)", Wrap180, -190, 170},
      {"Wrap180Once(200)", Wrap180Once, 200, -160},
      {"Wrap180Once(-200)", Wrap180Once, -200, 160},
      {"DegToRad(180)", DegToRad, 180, 180 * 0.017453292519943278},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.f(c.x), c.expected, kTol) << c.name;
  // Exactly 360: 360 minus so small a value rounds to 360.
  EXPECT_EQ(Normalize360(-0.00000000000001), 360.0);
}

TEST(AngleHelpers, ArcTangentDeadZoneAndQuadrants) {
  EXPECT_NEAR(ATan2(0, -1), 3.14159265358979, kTol);
  // Both parts inside the dead zone give 0. A tiny x with a real y gives exactly ±1.5707963267949,
  // a shortened pi/2.
  EXPECT_EQ(ATan2(0.00000001, 0.00000001), 0.0);
  EXPECT_EQ(ATan2(1, 0.00000005), 1.5707963267949);
  EXPECT_EQ(ATan2(-1, 0.00000005), -1.5707963267949);
  EXPECT_NEAR(ATan2Deg(1, 0.00000005), 90.00000000000028, kTol);
  EXPECT_NEAR(ATan2Deg(0, -1), 180, kTol);
  EXPECT_NEAR(ATan2(-1, -1), -3 * 3.14159265358979 / 4, kTol);
  EXPECT_NEAR(ATan2(1, 1), 3.14159265358979 / 4, kTol);
}

TEST(AngleHelpers, StepwiseReductionsKeepTheirEndsAndAlwaysStop) {
  // The by-reference reduction leaves 360 as 360 and takes 720 to 360 but -720 to 0, writing each
  // result into the caller's variable.
  const std::pair<double, double> var[] = {{360, 360}, {720, 360}, {-720, 0}, {-30, 330},
                                           {370, 10},  {1e15, 280}, {-1e15, 80}};
  for (auto [in, expected] : var) {
    double v = in;
    EXPECT_NEAR(Normalize360Var(v), expected, 1e-9) << in;
    EXPECT_NEAR(v, expected, 1e-9) << "caller's variable, " << in;
  }
  // 1e15 is 280 more than a multiple of 360; huge and non-finite values return at once.
  EXPECT_NEAR(Wrap180(1e15 + 90), 10, 1e-9);  // 1e15 is 280 past whole turns
  // Wrap180 of 1e300 must still land in range, while infinity and NaN come back unchanged.
  const double huge = Wrap180(1e300);
  EXPECT_TRUE(huge >= -180 && huge <= 180);
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Wrap180(inf), inf);
  EXPECT_TRUE(std::isnan(Wrap180(std::nan(""))));
  double nan = std::nan("");
  EXPECT_TRUE(std::isnan(Normalize360Var(nan)));
}

TEST(AngleHelpers, ModuloIsNonNegative) {
  EXPECT_NEAR(Modulo(-30, 360), 330, kTol);
  EXPECT_NEAR(Modulo(370, 360), 10, kTol);
  EXPECT_NEAR(Normalize2Pi(-1), 6.28318530717958 - 1, kTol);
  EXPECT_NEAR(Normalize2PiFrac(6.28318530717958 + 1), 1, kTol);
}

TEST(AngleHelpers, FoldAngle90GivesTheAltitudeAGridLineStandsFor) {
  // Angles past ±90 reflect back: 100 gives 80, 180 gives 0, 200 gives -20, and both -270 and 450
  // give 90.
  const std::pair<double, double> cases[] = {
      {100, 80},  {180, 0},   {-120, -60}, {-200, 20},   {-270, 90}, {450, 90},
      {-450, -90}, {200, -20}, {270, -90},  {300, -60},  {-300, 60}, {45, 45}};
  for (auto [in, expected] : cases) {
    double x = in;
    EXPECT_NEAR(FoldAngle90(x), expected, kTol) << in;
  }
  double x = 450;
  FoldAngle90(x);
  EXPECT_EQ(x, 90) << "the reduced value is stored back";
  x = -450;
  FoldAngle90(x);
  EXPECT_EQ(x, -90);
}

TEST(CalendarHelpers, YearLengthAndDayOfYear) {
  EXPECT_EQ(DayOfYear(365, 3, 1), 60);
  EXPECT_EQ(DayOfYear(366, 3, 1), 61);
  EXPECT_EQ(DayOfYear(366, 12, 31), 366);
  EXPECT_EQ(DayOfYear(365, 1, 1), 1);
  // 1900 is a century year not divisible by 400, so it has 365 days; 2000 is divisible by 400.
  EXPECT_EQ(DaysInYear(1900), 365);
  EXPECT_EQ(DaysInYear(2000), 366);
  EXPECT_EQ(DaysInYear(2024), 366);
  EXPECT_EQ(DaysInYear(1500), 365) << "the Gregorian rule applies before 1582 too";
}

TEST(OrbitHelpers, KeplerObliquityAndObserver) {
  // Meeus example 30.a-like value quoted with the helper's contract.
  EXPECT_NEAR(SolveKepler(357.5291, 0.016708617), 6.239327396367982, kTol);
  // Mean anomaly in degrees, result in radians: 0 gives 0 and 180 gives pi at these
  // eccentricities.
  EXPECT_EQ(SolveKepler(0, 0.5), 0.0);
  EXPECT_NEAR(SolveKepler(180, 0.3), 180 * 0.017453292519943278, kTol);
  // Bounded even where Newton's method cannot converge.
  EXPECT_TRUE(std::isfinite(SolveKepler(1e-3, 0.999999999)));

  EXPECT_NEAR(MeanObliquity(2451545), 23.43929111111111, kTol);
  EXPECT_NEAR(MeanObliquity(2451545 + 3652500), 23.43929111111111, kTol);  // |U| = 1
  EXPECT_NEAR(MeanObliquity(2446895.5), 23.440946, 1e-6);  // Meeus example 22.a

  // Meeus example 11.a (Palomar).
  double s = 0, c = 0;
  // Latitude in degrees and height in metres; at the equator at sea level the sine term is 0 and
  // the cosine term 1.
  ObserverGeocentricRho(33.356111, 1706, s, c);
  EXPECT_NEAR(s, 0.5468608, 0.5e-7);
  EXPECT_NEAR(c, 0.8363392, 0.5e-7);
  ObserverGeocentricRho(0, 0, s, c);
  EXPECT_NEAR(s, 0, kTol);
  EXPECT_NEAR(c, 1, kTol);
}

}  // namespace
}  // namespace bq
