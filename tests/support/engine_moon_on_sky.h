#pragma once
// The engine's own geocentric moon put on the observer's sky by the rigorous rotation of
// topocentric_horizon.h, to check the closed-form topocentric steps of SunMoon against.
#include <cstdint>

#include "engine/moon_apparent_place.h"
#include "engine/nutation.h"
#include "engine/refraction.h"
#include "engine/sun_moon_types.h"
#include "support/topocentric_horizon.h"

namespace bq::test {

// The moon for the instant and place of `in`, by calculation `method` (0, 1, 4 or 5), with
// the obliquity, sidereal time and (methods 0 and 1) ecliptic place and distance that
// SunMoon's record `r` of the same call holds: methods 4 and 5 take the geocentric apparent
// place from mooncool afresh.
inline HorizonPlace RigorousMoon(const ObserverInstant& in, const SunMoonResult& r, int method) {
  const double sidereal = 15 * r.siderealTime;
  double ra = 0, dec = 0, distance = r.moonDistance;
  if (method >= 4) {
    const double jd = in.dayNumber + 2451545;
    const Nutation n = nutation(jd);
    std::int16_t m = static_cast<std::int16_t>(method);
    const MoonApparentPlace moon = mooncool(jd, r.obliquity, n.deltaPsi, n.deltaEpsilon, m);
    ra = moon.rightAscension / kRigorousDeg;
    dec = moon.declination / kRigorousDeg;
    distance = moon.distance;
  } else {
    EclipticToEquatorial(r.moonLongitude, r.moonLatitude, r.obliquity, ra, dec);
  }
  return TopocentricHorizon(ra, dec, distance, sidereal, in.latitude, in.height);
}

// The true altitude (degrees, below 85) that the refraction in force lifts to `apparent`,
// by bisection: the refracted altitude grows with the true one.
inline double AirlessAltitude(double apparent) {
  double low = -90, high = 85;
  for (int i = 0; i < 80; ++i) {
    const double mid = (low + high) / 2;
    (RefractAltitude(mid) < apparent ? low : high) = mid;
  }
  return (low + high) / 2;
}

}  // namespace bq::test
