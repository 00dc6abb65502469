#pragma once
// A body's place on an observer's sky computed rigorously, as a check on the engine's
// closed-form parallax: the geocentric direction and distance make a vector, the observer's
// position on the WGS 84 ellipsoid is taken from it, and the rest is turned into the local
// east, north and up directions of the ellipsoid's normal. No series, no small-angle step.
#include <cmath>

namespace bq::test {

inline constexpr double kRigorousDeg = 3.14159265358979323846 / 180;

struct HorizonPlace {
  double azimuth = 0;   // degrees from north through east, 0..360
  double altitude = 0;  // true (airless) altitude, degrees
};

// The body at geocentric right ascension `raDeg` and declination `decDeg` (of date), at
// `distance` equatorial Earth radii, seen at local sidereal time `siderealDeg` from geodetic
// latitude `latitudeDeg` and `heightM` metres above the ellipsoid.
inline HorizonPlace TopocentricHorizon(double raDeg, double decDeg, double distance,
                                       double siderealDeg, double latitudeDeg, double heightM) {
  constexpr double kEquatorialRadiusM = 6378137.0;
  constexpr double kFlattening = 1 / 298.257223563;
  constexpr double kE2 = kFlattening * (2 - kFlattening);
  const double ra = raDeg * kRigorousDeg, dec = decDeg * kRigorousDeg;
  const double theta = siderealDeg * kRigorousDeg, phi = latitudeDeg * kRigorousDeg;

  // Geocentric vector of the body and of the observer, in equatorial radii, the x axis at
  // the equinox.
  const double bx = distance * std::cos(dec) * std::cos(ra);
  const double by = distance * std::cos(dec) * std::sin(ra);
  const double bz = distance * std::sin(dec);
  const double n = 1 / std::sqrt(1 - kE2 * std::sin(phi) * std::sin(phi));
  const double h = heightM / kEquatorialRadiusM;
  const double ox = (n + h) * std::cos(phi) * std::cos(theta);
  const double oy = (n + h) * std::cos(phi) * std::sin(theta);
  const double oz = (n * (1 - kE2) + h) * std::sin(phi);
  const double tx = bx - ox, ty = by - oy, tz = bz - oz;

  // Components along the observer's east, north and up.
  const double east = -std::sin(theta) * tx + std::cos(theta) * ty;
  const double north = -std::sin(phi) * std::cos(theta) * tx -
                       std::sin(phi) * std::sin(theta) * ty + std::cos(phi) * tz;
  const double up = std::cos(phi) * std::cos(theta) * tx + std::cos(phi) * std::sin(theta) * ty +
                    std::sin(phi) * tz;
  HorizonPlace p;
  p.azimuth = std::atan2(east, north) / kRigorousDeg;
  if (p.azimuth < 0) p.azimuth += 360;
  p.altitude = std::atan2(up, std::hypot(east, north)) / kRigorousDeg;
  return p;
}

// Equatorial right ascension and declination (degrees) of an ecliptic longitude and
// latitude (radians) for the obliquity `obliquity` (radians).
inline void EclipticToEquatorial(double longitude, double latitude, double obliquity,
                                 double& raDeg, double& decDeg) {
  const double x = std::cos(latitude) * std::cos(longitude);
  const double y = std::cos(obliquity) * std::cos(latitude) * std::sin(longitude) -
                   std::sin(obliquity) * std::sin(latitude);
  const double z = std::sin(obliquity) * std::cos(latitude) * std::sin(longitude) +
                   std::cos(obliquity) * std::sin(latitude);
  raDeg = std::atan2(y, x) / kRigorousDeg;
  decDeg = std::atan2(z, std::hypot(x, y)) / kRigorousDeg;
}

}  // namespace bq::test
