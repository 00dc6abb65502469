#include <gtest/gtest.h>

#include <cmath>

#include "common/angles.h"
#include "engine/nutation.h"
#include "engine/sidereal_time.h"

namespace bq {
namespace {

constexpr double kDeg = 0.017453292519943278;
constexpr double kApril10th1987 = 2446895.5;  // 0h UT

// Meeus, "Astronomical Algorithms", example 22.a by the short form.
TEST(Nutation, ShortFormOnApril10th1987) {
  const Nutation n = nutation(kApril10th1987);
  EXPECT_NEAR(n.deltaPsi / kDeg * 3600, -3.8628, 0.5e-4);
  EXPECT_NEAR(n.deltaEpsilon / kDeg * 3600, 9.4680, 0.5e-4);
  // The full series of the book gives -3.788" and +9.443".
  EXPECT_NEAR(n.deltaPsi / kDeg * 3600, -3.788, 0.5);
  EXPECT_NEAR(n.deltaEpsilon / kDeg * 3600, 9.443, 0.1);
}

// Meeus, examples 12.a and 12.b: mean sidereal time at Greenwich.
TEST(LocalSiderealTime, MeanAtGreenwich) {
  struct Case {
    double jd, expectedDays, tolerance;
  };
  const Case cases[] = {
      {kApril10th1987, 0.5491477642, 0.5e-10},
      {kApril10th1987, (13 * 3600 + 10 * 60 + 46.3668) / 86400.0, 0.5e-4 / 86400},
      {kApril10th1987 + (19 + 21 / 60.0) / 24, (8 * 3600 + 34 * 60 + 57.09) / 86400.0,
       0.005 / 86400},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(LocalSiderealTime(c.jd, 0, 0.4, -1e-5, kMeanSiderealTime), c.expectedDays,
                c.tolerance)
        << c.jd;
}

TEST(LocalSiderealTime, LongitudeTurnsTheTimeEastwards) {
  const double greenwich = LocalSiderealTime(kApril10th1987, 0, 0.4, 0, kMeanSiderealTime);
  EXPECT_NEAR(LocalSiderealTime(kApril10th1987, 90, 0.4, 0, kMeanSiderealTime), greenwich + 0.25,
              1e-12);
  EXPECT_NEAR(LocalSiderealTime(kApril10th1987, -180, 0.4, 0, kMeanSiderealTime), greenwich - 0.5,
              1e-12);
}

TEST(LocalSiderealTime, ApparentModeAddsTheEquationOfTheEquinoxesUnreduced) {
  const double greenwich = LocalSiderealTime(kApril10th1987, 0, 0.4, 0, kMeanSiderealTime);
  // A longitude that puts the mean time a hair below a whole day.
  const double longitude = (0.9999999 - greenwich) * 360;
  const double mean = LocalSiderealTime(kApril10th1987, longitude, 0.4, 1e-5, kMeanSiderealTime);
  ASSERT_NEAR(mean, 0.9999999, 1e-12);
  const double apparent =
      LocalSiderealTime(kApril10th1987, longitude, 0.4, 1e-5, kApparentSiderealTime);
  EXPECT_GT(apparent, 1.0);
  EXPECT_NEAR(apparent - mean, std::cos(0.4) * 1e-5 / 6.283185307179581, 1e-15);
}

}  // namespace
}  // namespace bq
