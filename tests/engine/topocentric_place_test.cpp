#include "engine/topocentric_place.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/angles.h"

namespace bq {
namespace {

constexpr double kDeg = 0.017453292519943278;

// Meeus, "Astronomical Algorithms", example 40.a: Mars from Palomar on 2003 August 28 at
// 3h17m UT. alpha 339.530208, delta -15.771083, distance 0.37276 AU, H 288.7958;
// topocentric 22h38m08.54s and -15°46'30.0".
TEST(TopocentricPlace, MarsFromPalomar) {
  double rhoSinPhi = 0, rhoCosPhi = 0;
  ObserverGeocentricRho(33.356111, 1706, rhoSinPhi, rhoCosPhi);
  const double sinParallax = std::sin(8.794 / 3600 * kDeg) / 0.37276;
  double alpha = 0, delta = 0;
  TopocentricPlace(339.530208 * kDeg, -15.771083 * kDeg, 288.7958 * kDeg, sinParallax, rhoSinPhi,
                   rhoCosPhi, alpha, delta);
  EXPECT_NEAR(alpha / kDeg, (22 + 38 / 60.0 + 8.54 / 3600) * 15, 0.005 / 3600 * 15);
  EXPECT_NEAR(delta / kDeg, -(15 + 46 / 60.0 + 30.0 / 3600), 0.05 / 3600);
}

}  // namespace
}  // namespace bq
