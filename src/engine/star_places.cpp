/*
 * Precesses catalogue star places linearly and converts hour angle and declination into azimuth
 * and true altitude. StarHorizontal forms the hour angle from sidereal time and feeds the radian
 * overload of TrueHorizontal, which delegates to the sine/cosine overload.
 */
#include "engine/star_places.h"

#include <cmath>

#include "common/angles.h"
#include "common/astro_constants.h"

namespace bq {

void PrecessStar(double raHours, double decDeg, double years, double& raOutHours,
                 double& decOutDeg) {
  // Julian centuries from J2000, used by the rate polynomials.
  const double t = years * 0.01;
  const double m = (3.07496 + 0.00186 * t) / 3600;   // hours per year
  const double n = (1.33621 - 0.00057 * t) / 3600;   // hours per year
  const double n2 = (20.0431 - 0.0085 * t) / 3600;   // degrees per year
  const double ra = 15 * raHours * kDeg, dec = decDeg * kDeg;
  // The rate n is multiplied by tan(dec), which grows without bound as the declination approaches
  // ±90 degrees.
  raOutHours = raHours + years * (m + n * std::sin(ra) * std::tan(dec));
  decOutDeg = decDeg + years * n2 * std::cos(ra);
}

void TrueHorizontal(double hourAngleRad, double cosDec, double sinDec, double latitudeRad,
                    double& azimuthDeg, double& altitudeDeg) {
  TrueHorizontal(hourAngleRad, cosDec, sinDec, SinCosOf(latitudeRad), azimuthDeg, altitudeDeg);
}

void TrueHorizontal(double hourAngleRad, double cosDec, double sinDec, SinCos latitude,
                    double& azimuthDeg, double& altitudeDeg) {
  const double x0 = std::cos(hourAngleRad) * cosDec;
  const double y = std::sin(hourAngleRad) * cosDec;
  const double x = latitude.sin * x0 - latitude.cos * sinDec;
  const double z = latitude.cos * x0 + latitude.sin * sinDec;
  azimuthDeg = ATan2Deg(y, x) + 180;
  // The altitude is taken with atan2 against the horizontal length rather than with asin, which
  // keeps it well conditioned near the zenith.
  altitudeDeg = ATan2Deg(z, std::sqrt(x * x + y * y));
}

void StarHorizontal(double raHours, double decDeg, double siderealHours, double latitudeDeg,
                    double& azimuthDeg, double& altitudeDeg) {
  const double d = decDeg * kDeg;
  // The hour angle is sidereal time minus right ascension, in hours, multiplied by 15 to give
  // degrees.
  TrueHorizontal((siderealHours - raHours) * 15 * kDeg, std::cos(d), std::sin(d),
                 latitudeDeg * kDeg, azimuthDeg, altitudeDeg);
}

}  // namespace bq
