#pragma once
// The moon's geocentric apparent place from the lunar series of the calculation method.
#include <cstdint>

namespace bq {

struct MoonApparentPlace {
  double rightAscension = 0;  // radians, -pi..pi
  double declination = 0;     // radians
  double distance = 0;        // Earth radii
  double longitude = 0;       // apparent ecliptic longitude, radians, not reduced
  double latitude = 0;        // ecliptic latitude, radians
  double parallax = 0;        // equatorial horizontal parallax, radians
};

// The moon at Julian day jd with the mean obliquity, deltaPsi and deltaEpsilon in radians.
// calcMethod 5 takes the full series, any other the short one; 6 or more is also set to 4
// in the caller's variable. Throws what MoonPositionFullSeries throws.
MoonApparentPlace mooncool(double jd, double obliquity, double deltaPsi, double deltaEpsilon,
                           std::int16_t& calcMethod);

}  // namespace bq
