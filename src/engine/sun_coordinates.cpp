/*
 * Computes the sun's mean and apparent longitude, obliquity, equatorial place and distance from a
 * Julian day. It takes the mean anomaly through Kepler's equation to the true anomaly, adds the
 * aberration and nutation corrections, rotates by the corrected obliquity, and flags any
 * non-finite output.
 */
#include "engine/sun_coordinates.h"

#include <cmath>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/errors.h"

namespace bq {

bool SunCoo(double jd, SunPlace& sun) {
  // Julian centuries from J2000.0. All the angle polynomials below are in degrees.
  const double t = (jd - 2451545) / 36525;
  const double l0 = Normalize360(280.46645 + 36000.76983 * t + 0.0003032 * t * t);
  sun.meanLongitude = l0 * kDeg;
  const double m =
      Normalize360(357.5291 + 35999.0503 * t - 0.0001559 * t * t - 0.00000048 * t * t * t);
  const double e = 0.016708617 - 0.000042037 * t - 0.0000001236 * t * t;
  const double ecc = SolveKepler(m, e);
  // True anomaly from the eccentric anomaly by tan(v/2) = sqrt((1+e)/(1-e)) tan(E/2), converted to
  // degrees.
  const double v =
      Normalize360(2 * std::atan(std::tan(ecc / 2) * std::sqrt((1 + e) / (1 - e))) / kDeg);
  // Adding v - M to L0 applies the equation of the centre.
  const double trueLongitude = Normalize360(v + l0 - m);
  const double meanObliquity = MeanObliquity(jd);
  sun.meanObliquity = meanObliquity * kDeg;

  // The node term of aberration and nutation, with the node counted by this program's own
  // expression (not Meeus's 125.04 - 1934.136 T).
  const double node = Normalize360(259.18 - 1934.142 * t) * kDeg;
  const double lambda = trueLongitude - 0.00569 - 0.00479 * std::sin(node);
  // The apparent obliquity is used only for the right ascension and declination. sun.meanObliquity
  // keeps the value without the node term.
  const double eps = (meanObliquity + 0.00256 * std::cos(node)) * kDeg;
  sun.apparentLongitude = lambda * kDeg;
  // The conic r = a(1 - e^2) / (1 + e cos v), with v taken back to radians.
  sun.radiusVector = 1.0000001018 * (1 - e * e) / (1 + e * std::cos(v * kDeg));

  const double sinLambda = std::sin(lambda * kDeg), cosLambda = std::cos(lambda * kDeg);
  // The right ascension is reduced in degrees and then stored in radians.
  sun.rightAscension = Normalize360(ATan2(std::cos(eps) * sinLambda, cosLambda) / kDeg) * kDeg;
  sun.declination = ArcSin(std::sin(eps) * sinLambda);

  const bool finite = std::isfinite(sun.meanLongitude) && std::isfinite(sun.apparentLongitude) &&
                      std::isfinite(sun.rightAscension) && std::isfinite(sun.declination) &&
                      std::isfinite(sun.meanObliquity) && std::isfinite(sun.radiusVector);
  // Reporting the error does not undo the outputs, so the caller still receives the non-finite
  // values alongside false.
  if (!finite)
    ReportError(kErrOverflow, ErrorDescription(kErrOverflow), "SunCoo", Owner::Module, "Module1");
  return finite;
}

}  // namespace bq
