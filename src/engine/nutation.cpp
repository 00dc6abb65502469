/*
 * Sums sines and cosines of three mean angles and their doubles into nutation in longitude and
 * obliquity, with arcsecond coefficients turned into radians.
 */
#include "engine/nutation.h"

#include <cmath>

#include "common/astro_constants.h"
#include "engine/multiple_angles.h"

namespace bq {

Nutation nutation(double jd) {
  // Julian centuries from J2000.0: jd 2451545 gives t = 0 and jd 2488070 gives t = 1.
  const double t = (jd - 2451545) / 36525;
  const SinCos node =
      SinCosOf((125.04452 - 1934.136261 * t + 0.0020708 * t * t + t * t * t / 450000) * kDeg);
  const SinCos sun = SinCosOf((280.4665 + 36000.7698 * t) * kDeg);
  const SinCos moon = SinCosOf((218.3165 + 481267.8813 * t) * kDeg);
  const SinCos node2 = AngleSum(node, node), sun2 = AngleSum(sun, sun),
               moon2 = AngleSum(moon, moon);
  constexpr double kArcsec = kDeg / 3600;
  return {(-17.2 * node.sin - 1.32 * sun2.sin - 0.23 * moon2.sin + 0.21 * node2.sin) * kArcsec,
          (9.2 * node.cos + 0.57 * sun2.cos + 0.1 * moon2.cos - 0.09 * node2.cos) * kArcsec};
}

}  // namespace bq
