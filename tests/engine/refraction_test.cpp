/*
 * Checks the altitude refraction methods and the horizontal-coordinate conversion. Each test picks
 * a method through the shared preference refractionMethod, which RefractAltitude and
 * HorizontalCoordinates read, so every test sets it first instead of relying on test order.
 */
#include "engine/refraction.h"

#include <gtest/gtest.h>

#include "common/program_state.h"

namespace bq {
namespace {

constexpr double kTol = 1e-12;

TEST(Refraction, LowAltitudeMethodAtItsBandEdges) {
  // Method 0. The pair 14.999 and 15 falls on either side of one band boundary.
  programState().prefs.refractionMethod = 0;
  const std::pair<double, double> cases[] = {{15, 15.0604504960918},
                                             {45, 45.0165988236291},
                                             {0, 0.15011836504283962},
                                             {14.999, 15.01558100482862}};
  for (auto [h, expected] : cases) EXPECT_NEAR(RefractAltitude(h), expected, kTol) << h;
  // This is an exact comparison. The helper alone gives 0.1594 at the horizon, while
  // RefractAltitude(0) above gives about 0.1501, so method 0 does not simply add this helper's
  // value there.
  EXPECT_EQ(LowAltitudeRefraction(0), 0.1594);
}

TEST(Refraction, BandedMethodAtItsBandEdges) {
  programState().prefs.refractionMethod = 1;
  // Negative altitudes are written as input plus correction. At 85 degrees the expected value
  // equals the input, so there is no refraction there.
  const std::pair<double, double> cases[] = {{0, 0.48194444444444445},
                                             {-0.575, -0.575 + 0.5749057903809679},
                                             {5, 5.16009266506089},
                                             {45, 45.016119468333333},
                                             {85, 85},
                                             {-1, -1 + 0.33059490636594346}};
  for (auto [h, expected] : cases) EXPECT_NEAR(RefractAltitude(h), expected, kTol) << h;
}

TEST(Refraction, AzimuthCountsFromNorthUpTo360) {
  programState().prefs.refractionMethod = 1;
  double az = 0, alt = 0;
  // Hour angle 180 (lower culmination) of a circumpolar body: due north.
  HorizontalCoordinates(180, 80, 50, az, alt);
  // Azimuth counts from north, so due north reads 360, not 0.
  EXPECT_NEAR(az, 360, 1e-9);
  HorizontalCoordinates(0, 0, 50, az, alt);  // upper culmination south of the zenith
  EXPECT_NEAR(az, 180, 1e-9);
  EXPECT_NEAR(alt, 40 + BandedRefraction(40), 1e-9);
  HorizontalCoordinates(0, 50, 50, az, alt);  // at the zenith: the dead zone gives 180
  EXPECT_NEAR(az, 180, 1e-9);
}

}  // namespace
}  // namespace bq
