/*
 * Computes Greenwich mean sidereal time at the preceding 0h UT, advances it by the elapsed solar
 * time, and shifts it by the east longitude.
 */
#include "engine/sidereal_time.h"

#include <cmath>

#include "common/astro_constants.h"

namespace bq {

double LocalSiderealTime(double jd, double longitudeDeg, double obliquity, double deltaPsi,
                         std::int16_t mode) {
  const double jd0 = std::floor(jd - 0.5) + 0.5;  // the preceding 0h
  const double dayFraction = jd - jd0;
  // Julian centuries from J2000.0 at 0h. For example, jd = 2451545.0 gives jd0 = 2451544.5 and
  // dayFraction = 0.5.
  const double t0 = (jd0 - 2451545) / 36525;
  const double g = 24110.54841 + 8640184.812866 * t0 + 0.093104 * t0 * t0 -
                   0.0000062 * t0 * t0 * t0;  // seconds at 0h
  const double g0 = g / 86400 - std::floor(g / 86400);
  double s = g0 + 1.0027379093 * dayFraction + longitudeDeg * kDeg / kTwoPi;
  // Reduces the mean time to [0, 1) before any equation of the equinoxes is added.
  s -= std::floor(s);
  if (mode != kMeanSiderealTime) s += std::cos(obliquity) * deltaPsi / 6.283185307179581;
  return s;
}

}  // namespace bq
