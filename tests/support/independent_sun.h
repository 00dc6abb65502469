#pragma once
// An independent solar position and crossing finder for checking rise and set times:
// Meeus, "Astronomical Algorithms" (2nd ed.), ch. 7 (Julian day), ch. 12 (mean sidereal time)
// and ch. 25 (the sun of low accuracy, with the equation of the centre's secular terms),
// iterated to convergence by bisection rather than taken in closed form.
#include <cmath>
#include <optional>

namespace bq::test {

inline constexpr double kTestDeg = 3.14159265358979323846 / 180;

// Julian day at 0h UT of a Gregorian date.
inline double JulianDay0h(int year, int month, int day) {
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  const int a = year / 100;
  const int b = 2 - a + a / 4;
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b -
         1524.5;
}

struct IndependentSunPlace {
  double altitude = 0;  // geometric (airless, geocentric) altitude of the centre, degrees
  double radius = 0;    // AU
};

// The sun at Julian day jd (UT taken as TT) seen from latitude/longitude (degrees, east +).
inline IndependentSunPlace IndependentSun(double jd, double latitude, double longitude) {
  const double t = (jd - 2451545.0) / 36525;
  const double l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
  const double m = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * kTestDeg;
  const double e = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
  const double c = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m) +
                   (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
  const double trueAnomaly = m + c * kTestDeg;
  const double omega = (125.04 - 1934.136 * t) * kTestDeg;
  const double lambda = (l0 + c - 0.00569 - 0.00478 * std::sin(omega)) * kTestDeg;
  const double epsilon =
      (23.0 + 26.0 / 60 + 21.448 / 3600 - (46.8150 * t + 0.00059 * t * t) / 3600 +
       0.00256 * std::cos(omega)) * kTestDeg;
  const double ra = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));
  const double dec = std::asin(std::sin(epsilon) * std::sin(lambda));
  const double d = jd - 2451545.0;
  const double gmst = 280.46061837 + 360.98564736629 * d + 0.000387933 * t * t;
  const double hourAngle = gmst * kTestDeg + longitude * kTestDeg - ra;
  const double phi = latitude * kTestDeg;
  IndependentSunPlace place;
  place.altitude = std::asin(std::sin(phi) * std::sin(dec) +
                             std::cos(phi) * std::cos(dec) * std::cos(hourAngle)) / kTestDeg;
  place.radius = 1.000001018 * (1 - e * e) / (1 + e * std::cos(trueAnomaly));
  return place;
}

// The first time in [from, to] (hours) at which f goes from below 0 to 0 or above (rising)
// or from above 0 to 0 or below (setting), found on 5-minute steps and refined by bisection.
template <class F>
std::optional<double> FirstCrossing(F f, double from, double to, bool rising) {
  const double step = 5.0 / 60;
  double t0 = from, f0 = f(t0);
  for (double t1 = from + step; t1 <= to + 1e-9; t1 += step) {
    const double f1 = f(t1);
    if (rising ? (f0 < 0 && f1 >= 0) : (f0 > 0 && f1 <= 0)) {
      double a = t0, b = t1;
      for (int i = 0; i < 40; ++i) {
        const double mid = (a + b) / 2;
        const double fm = f(mid);
        if (rising ? fm < 0 : fm > 0)
          a = mid;
        else
          b = mid;
      }
      return (a + b) / 2;
    }
    t0 = t1;
    f0 = f1;
  }
  return std::nullopt;
}

// Where f (single-peaked on [a, b]) is greatest, by golden-section search to 1e-7.
template <class F>
double MaximumOf(F f, double a, double b) {
  const double g = (std::sqrt(5.0) - 1) / 2;
  while (b - a > 1e-7) {
    const double c = b - g * (b - a), d = a + g * (b - a);
    if (f(c) > f(d))
      b = d;
    else
      a = c;
  }
  return (a + b) / 2;
}

}  // namespace bq::test
