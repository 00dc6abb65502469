/*
 * Turns the series' mean ecliptic place into the apparent equatorial place: nutation in longitude
 * is added, then the place is rotated by the true obliquity into right ascension and declination.
 */
#include "engine/moon_apparent_place.h"

#include <cmath>

#include "common/angles.h"
#include "engine/lunar_series.h"
#include "engine/multiple_angles.h"

namespace bq {

MoonApparentPlace mooncool(double jd, double obliquity, double deltaPsi, double deltaEpsilon,
                           std::int16_t& calcMethod) {
  if (calcMethod >= 6) calcMethod = 4;
  const MoonSeriesPosition series =
      calcMethod == 5 ? MoonPositionFullSeries(jd) : MoonPositionShortSeries(jd);

  MoonApparentPlace moon;
  moon.longitude = series.longitude + deltaPsi;
  moon.latitude = series.latitude;
  moon.parallax = series.parallax;
  // sin p equals Earth radius over distance, so 1/sin p gives Earth radii; 385000.56 km gives
  // about 60.36.
  moon.distance = 1 / std::sin(series.parallax);

  const SinCos lambda = SinCosOf(moon.longitude), beta = SinCosOf(moon.latitude);
  const SinCos eps = SinCosOf(obliquity + deltaEpsilon);  // the true obliquity
  // The scale cancels in ATan2 and in z over the vector's length, so only the angles matter.
  const double r = series.distance;
  const double x = r * beta.cos * lambda.cos;
  const double y = r * (beta.cos * lambda.sin * eps.cos - beta.sin * eps.sin);
  const double z = r * (beta.cos * lambda.sin * eps.sin + beta.sin * eps.cos);
  moon.rightAscension = ATan2(y, x);
  moon.declination = ArcSin(z / std::sqrt(x * x + y * y + z * z));
  return moon;
}

}  // namespace bq
