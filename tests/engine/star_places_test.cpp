/*
 * Checks PrecessStar, which moves a right ascension in hours and a declination in degrees by a
 * span of years. Also checks StarHorizontal and TrueHorizontal, which turn those places into an
 * azimuth counted from north and an altitude.
 */
#include "engine/star_places.h"

#include <gtest/gtest.h>

namespace bq {
namespace {

// theta Persei (Meeus, "Astronomical Algorithms", example 21.b): its J2000 place with the
// proper motion to 2028 Nov 13.19 applied, and the rigorously precessed place at that date.
TEST(PrecessStarTest, AnnualRatesOverTwentyNineYearsMatchTheRigorousPrecession) {
  // The bounds are in seconds of time and arcseconds. They are loose because applying annual rates
  // linearly over about 29 years drifts from the rigorous result.
  constexpr double kRaToleranceSeconds = 0.5, kDecToleranceArcsec = 3;  // linear rule
  double ra = 0, dec = 0;
  PrecessStar(2 + 44 / 60.0 + 12.975 / 3600, 49 + 13 / 60.0 + 39.90 / 3600, 28.86705, ra, dec);
  EXPECT_NEAR(ra * 3600, (2 + 46 / 60.0 + 11.331 / 3600) * 3600, kRaToleranceSeconds);
  EXPECT_NEAR(dec * 3600, (49 + 20 / 60.0 + 54.54 / 3600) * 3600, kDecToleranceArcsec);
}

TEST(PrecessStarTest, NoTimeNoChange) {
  double ra = 0, dec = 0;
  // A zero span must return the inputs bit for bit, hence EXPECT_EQ.
  PrecessStar(13.42, -11.16, 0, ra, dec);
  EXPECT_EQ(ra, 13.42);
  EXPECT_EQ(dec, -11.16);
}

TEST(StarHorizontalTest, MeridianAndPoleIdentities) {
  constexpr double kTolerance = 1e-9;
  // On the meridian the sidereal time equals the right ascension. South of the zenith the altitude
  // there is 90 - latitude + declination, for example 90 - 31.78333 - 10 = 48.21667.
  const struct {
    const char* what;
    double ra, dec, sidereal, latitude, azimuth, altitude;
  } cases[] = {
      {"south of the zenith on the meridian", 6, -10, 6, 31.78333, 180, 90 - 31.78333 - 10},
      {"north of the zenith on the meridian", 6, 50, 6, 31.78333, 360, 90 + 31.78333 - 50},
      {"rising on the equator, due east", 6, 0, 0, 0, 90, 0},
      {"setting on the equator, due west", 6, 0, 12, 0, 270, 0},
  };
  for (const auto& c : cases) {
    double az = 0, alt = 0;
    StarHorizontal(c.ra, c.dec, c.sidereal, c.latitude, az, alt);
    EXPECT_NEAR(az, c.azimuth, kTolerance) << c.what;
    EXPECT_NEAR(alt, c.altitude, kTolerance) << c.what;
  }
  double az = 0, alt = 0;
  // TrueHorizontal takes the latitude in radians. The pole stands at an altitude equal to the
  // latitude.
  TrueHorizontal(1.3, 0, 1, 31.78333 * 0.017453292519943278, az, alt);  // the north pole
  EXPECT_EQ(az, 360);
  EXPECT_NEAR(alt, 31.78333, kTolerance);
}

}  // namespace
}  // namespace bq
