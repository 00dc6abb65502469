// SunMoon for methods 0 (Astronomical Almanac low-precision formulae) and 1 (mean orbital
// elements with the main perturbations of the moon).
#include <array>
#include <cmath>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/program_state.h"
#include "engine/refraction.h"
#include "engine/sun_moon.h"
#include "engine/sun_moon_methods.h"

namespace bq {
namespace {

// The moon's Kepler iteration stops once a step changes E by 0.005 degree or less.
constexpr double kMoonKeplerTolerance = 8.726646259971639e-05;
constexpr int kMaxMoonKeplerSteps = 50;  // Newton's method needs three or four

// The sun from element set k at day t: fills the sun's distance, diameter, longitude and
// mean longitude and the obliquity; returns the sun's mean anomaly (radians).
double SunFromElements(const SunElementSets& s, int k, double t, SunMoonResult& r) {
  const double perihelion =
      Normalize2Pi(s.sunPerihelionLongitudes[k] + s.sunPerihelionRates[k] * t);
  const double m = Normalize2Pi(s.sunMeanAnomalies[k] + s.sunMeanAnomalyRates[k] * t);
  r.sunMeanLongitude = Normalize2Pi(s.sunMeanLongitudes[k] + s.sunMeanLongitudeRates[k] * t);
  const double e = s.sunEccentricities[k] + s.sunEccentricityRates[k] * t;
  r.obliquity = Normalize2Pi(s.obliquities[k] + s.obliquityRates[k] * t);

  // One step of Kepler's equation is enough for the earth's small eccentricity.
  const double ecc = m + e * std::sin(m) * (1 + e * std::cos(m));
  const double x = std::cos(ecc) - e, y = std::sqrt(1 - e * e) * std::sin(ecc);
  r.sunDistance = std::sqrt(x * x + y * y);
  r.sunDiameter = kSunDiameterAt1Au / r.sunDistance;
  r.sunLongitude = Normalize2Pi(perihelion + ATan2(y, x));
  return m;
}

// Method 1: the moon from its mean orbital elements el at day t and the main perturbations;
// fills the moon's distance (Earth radii), longitude and latitude (radians, not reduced).
void MoonFromOrbitElements(const std::array<double, 9>& el, double t, double sunMeanAnomaly,
                           SunMoonResult& r) {
  const double node = Normalize2Pi(el[0] + el[1] * t);
  const double inclination = el[2];
  const double perigee = Normalize2Pi(el[3] + el[4] * t);
  const double a = el[5], ecc = el[6];
  const double m = Normalize2Pi(el[7] + el[8] * t);

  double e = m + ecc * std::sin(m) * (1 + ecc * std::cos(m));
  for (int step = 1;; ++step) {
    const double next = e - (e - ecc * std::sin(e) - m) / (1 - ecc * std::cos(e));
    const double change = std::fabs(next - e);
    e = next;
    if (!(change > kMoonKeplerTolerance) || step == kMaxMoonKeplerSteps) break;
  }
  const double x = a * (std::cos(e) - ecc), y = a * std::sqrt(1 - ecc * ecc) * std::sin(e);
  const double distance = std::sqrt(x * x + y * y);
  const double u = ATan2(y, x) + perigee;
  const double xe =
      std::cos(node) * std::cos(u) - std::sin(node) * std::sin(u) * std::cos(inclination);
  const double ye =
      std::sin(node) * std::cos(u) + std::cos(node) * std::sin(u) * std::cos(inclination);
  const double ze = std::sin(u) * std::sin(inclination);
  const double lambda0 = ATan2(ye, xe), beta0 = ATan2(ze, std::sqrt(xe * xe + ye * ye));

  const double meanLongitude = Normalize2Pi(node + perigee + m);
  const double d = Normalize2Pi(meanLongitude - r.sunMeanLongitude);
  const double f = Normalize2Pi(meanLongitude - node);
  const double ms = sunMeanAnomaly;
  using std::cos, std::sin;
  const double dLambda = -1.274 * sin(m - 2 * d) + 0.658 * sin(2 * d) - 0.186 * sin(ms) -
                         0.059 * sin(2 * m - 2 * d) - 0.057 * sin(m - 2 * d + ms) +
                         0.053 * sin(m + 2 * d) + 0.046 * sin(2 * d - ms) + 0.041 * sin(m - ms) -
                         0.035 * sin(d) - 0.031 * sin(m + ms) - 0.015 * sin(2 * f - 2 * d) +
                         0.011 * sin(m - 4 * d);
  const double dBeta = -0.173 * sin(f - 2 * d) - 0.055 * sin(m - f - 2 * d) -
                       0.046 * sin(m + f - 2 * d) + 0.033 * sin(f + 2 * d) + 0.017 * sin(2 * m + f);
  const double dDistance = -0.58 * cos(m - 2 * d) - 0.46 * cos(2 * d);
  r.moonDistance = distance + dDistance;
  r.moonLongitude = lambda0 + dLambda * kDeg;
  r.moonLatitude = beta0 + dBeta * kDeg;
}

// Method 0: the moon by the Astronomical Almanac's low-precision formulae, constants c at
// day t; fills the moon's distance (Earth radii), longitude (0..2pi) and latitude.
void MoonFromAlmanac(const std::array<double, 45>& c, double t, SunMoonResult& r) {
  const double centuries = t / 36525;
  auto term = [&](int i) { return Normalize2Pi(c[i + 1] + c[i + 2] * centuries); };
  double lambda = Normalize2Pi(c[0] + c[1] * centuries);
  double beta = c[20] * std::sin(term(20));
  double parallax = c[32];
  for (int k = 0; k < 6; ++k) lambda += c[3 * k + 2] * std::sin(term(3 * k + 2));
  for (int k = 0; k < 3; ++k) beta += c[3 * k + 23] * std::sin(term(3 * k + 23));
  for (int k = 0; k < 4; ++k) parallax += c[3 * k + 33] * std::cos(term(3 * k + 33));
  r.moonLongitude = Normalize2Pi(lambda);
  r.moonLatitude = beta;
  r.moonDistance = 1 / std::sin(parallax);
}

// The sun's geocentric equatorial and horizontal coordinates, and the sidereal time from the
// clock and the sun's mean longitude; returns the local sidereal time in degrees.
double SunEquatorialAndSiderealTime(const ObserverInstant& in, SunMoonResult& r) {
  r.sunX = r.sunDistance * std::cos(r.sunLongitude);
  r.sunY = r.sunDistance * std::sin(r.sunLongitude);
  const double y = r.sunY * std::cos(r.obliquity), z = r.sunY * std::sin(r.obliquity);
  r.sunRightAscension = ATan2Deg(y, r.sunX);
  if (r.sunRightAscension < 0) r.sunRightAscension += 360;
  r.sunDeclination = ATan2Deg(z, std::sqrt(r.sunX * r.sunX + y * y));

  r.siderealTime = (in.clockHours - in.timeZone) +
                   Normalize360(r.sunMeanLongitude / kDeg + 180) / 15 + in.longitude / 15;
  const double theta = 15 * r.siderealTime;
  r.sunHourAngle = theta - r.sunRightAscension;
  HorizontalCoordinates(r.sunHourAngle, r.sunDeclination, in.latitude, r.sunAzimuth, r.sunAltitude);
  return theta;
}

// The moon's topocentric equatorial and horizontal coordinates from the record's ecliptic
// place, distance and obliquity, at local sidereal time theta (degrees, not reduced). The
// parallax takes the geocentric hour angle, the horizon the topocentric one.
void MoonTopocentric(const ObserverInstant& in, double theta, SunMoonResult& r) {
  const double cb = std::cos(r.moonLatitude), sb = std::sin(r.moonLatitude);
  const double cl = std::cos(r.moonLongitude), sl = std::sin(r.moonLongitude);
  const double ce = std::cos(r.obliquity), se = std::sin(r.obliquity);
  const double x = cb * cl, y = ce * cb * sl - se * sb, z = se * cb * sl + ce * sb;
  double alpha = ATan2Deg(y, x);
  if (alpha < 0) alpha += 360;
  const double delta = ATan2Deg(z, std::sqrt(x * x + y * y));

  const double parallax = ArcSin(1 / r.moonDistance) / kDeg;
  const double twoPhi = 2 * in.latitude * kDeg;
  const double phi = in.latitude - 0.1924 * std::sin(twoPhi);  // geocentric latitude
  const double rho = 0.99833 + 0.00167 * std::cos(twoPhi) + in.height / 6378135;
  double h = theta - alpha;
  if (h < 0) h += 360;

  double ra =
      alpha - rho * parallax * std::cos(phi * kDeg) * std::sin(h * kDeg) / std::cos(delta * kDeg);
  if (ra < 0) ra += 360;
  r.moonRightAscension = ra;
  if (in.latitude == 0) {
    r.moonDeclination = delta + rho * parallax * std::sin(delta * kDeg) * std::cos(h * kDeg);
  } else {
    const double g = std::atan(std::tan(phi * kDeg) / std::cos(h * kDeg)) / kDeg;
    r.moonDeclination = delta - rho * parallax * std::sin(phi * kDeg) *
                                    std::sin((g - delta) * kDeg) / std::sin(g * kDeg);
  }
  // The observer sees the moon at its topocentric place: the hour angle is that of the
  // topocentric right ascension, which the parallax moves by up to a degree.
  HorizontalCoordinates(Normalize360(theta - r.moonRightAscension), r.moonDeclination,
                        in.latitude, r.moonAzimuth, r.moonAltitude);
}

}  // namespace

void ElementMethodsSunMoon(const ObserverInstant& in, SunMoonResult& result, int method,
                           bool reuse) {
  if (!reuse) {
    const EngineTables& tables = programState().tables;
    const double sunMeanAnomaly = SunFromElements(tables.sun, method, in.dayNumber, result);
    if (method == 1)
      MoonFromOrbitElements(tables.moonOrbitElements, in.dayNumber, sunMeanAnomaly, result);
    else
      MoonFromAlmanac(tables.almanacMoonConstants, in.dayNumber, result);
  }
  const double theta = SunEquatorialAndSiderealTime(in, result);
  MoonTopocentric(in, theta, result);
}

}  // namespace bq
