/*
 * Pure numeric helpers shared by the astronomy code: inverse trigonometry built from std::atan
 * with clamped ends, reductions of degrees, radians and hours into fixed ranges, Gregorian
 * day-of-year arithmetic, a Kepler solver and two Meeus formulas. No function keeps state; only
 * Normalize360Var and FoldAngle90 write back through their reference argument.
 */
#include "common/angles.h"

#include <cmath>

#include "common/astro_constants.h"

namespace bq {
namespace {
// Beyond this many degrees, stepping by whole turns is replaced by an exact remainder,
// so that no argument can make the reduction loop (or lose itself in rounding).
constexpr double kStepLimitDeg = 1.0e6;
constexpr int kMaxKeplerSteps = 100;
}  // namespace

double ArcSin(double x) {
  // Clamping keeps 1 - x*x above zero, so the atan form never divides by zero or takes the root of
  // a negative.
  if (x >= 1) return kHalfPiInverse;
  if (x <= -1) return -kHalfPiInverse;
  return std::atan(x / std::sqrt(1 - x * x));
}

double ArcCos(double x) {
  if (x >= 1) return 0;
  if (x <= -1) return kPi;
  return kPi / 2 - std::atan(x / std::sqrt(1 - x * x));
}

double ATan2(double y, double x) {
  if (std::fabs(x) < 0.0000001) {
    if (std::fabs(y) < 0.0000001) return 0;
    return y > 0 ? kHalfPiAtan : -kHalfPiAtan;
  }
  const double a = std::atan(y / x);
  if (x > 0) return a;
  // For x < 0 the atan lands in the wrong half-plane: y = 1, x = -1 gives -pi/4, and adding pi
  // gives 3pi/4.
  return y >= 0 ? a + kPi : a - kPi;
}

double ATan2Deg(double y, double x) { return ATan2(y, x) / kDeg; }

double Normalize360(double x) { return x - std::floor(x / 360) * 360; }

double Normalize2Pi(double x) { return x - std::floor(x / kTwoPi) * kTwoPi; }

double Normalize2PiFrac(double x) {
  const double q = x / kTwoPi;
  return (q - std::floor(q)) * kTwoPi;
}

double Wrap180(double x) {
  if (!std::isfinite(x)) return x;
  // fmod is exact, so the loops below run at most once or twice.
  if (std::fabs(x) > kStepLimitDeg) x = std::fmod(x, 360.0);
  while (x < -180) x += 360;
  while (x > 180) x -= 360;
  return x;
}

double Wrap180Once(double x) {
  if (x > 180) return x - 360;
  if (x < -180) return x + 360;
  return x;
}

double Normalize360Var(double& v) {
  if (!std::isfinite(v)) return v;
  if (std::fabs(v) > kStepLimitDeg) {
    const double r = std::fmod(v, 360.0);  // exact; same end values as the stepping below
    // Ends match the loops: a negative whole turn stops at 0, a positive one at 360, so 7.2e6
    // gives 360.
    v = v < 0 ? (r < 0 ? r + 360 : 0.0) : (r == 0 ? 360.0 : r);
    return v;
  }
  if (v < 0) {
    while (v < 0) v += 360;
  } else {
    while (v > 360) v -= 360;
  }
  return v;
}

double Modulo(double x, double m) {
  const double r = x - std::floor(x / m) * m;
  return r < 0 ? m + r : r;
}

double FoldAngle90(double& x) {
  // Truncates toward zero, keeping the sign: -400 becomes -40.
  if (x >= 0)
    x = x - std::floor(x / 360) * 360;
  else
    x = x + std::floor(std::fabs(x) / 360) * 360;
  const double a = x;
  if (a >= -90 && a <= 90) return a;
  // Example: 100 folds to 80, 300 to -60, -100 to -80 and -300 to 60.
  if (a > 90 && a <= 270) return 180 - a;  // over the zenith, down to the nadir
  if (a > 270) return a - 360;             // back up from the nadir
  if (a >= -270) return -180 - a;          // under the nadir, up to the zenith
  return a + 360;
}

double DegToRad(double x) { return x * kDeg; }

double Normalize24(double x) {
  if (x >= 0) return x - std::floor(x / 24) * 24;
  // -1 gives 0 + -1 + 24 = 23; -24 gives 24 + -24 + 24 = 24.
  return std::floor(std::fabs(x) / 24) * 24 + x + 24;
}

std::int16_t DaysInYear(std::int16_t year) {
  const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
  return leap ? 366 : 365;
}

std::int16_t DayOfYear(std::int16_t yearLength, std::int16_t month, std::int16_t day) {
  const int k = yearLength == 366 ? 1 : 2;
  // March 1 in a 365-day year: 91 - 2*1 + 1 - 30 = 60; in a leap year k is 1, giving 61.
  return static_cast<std::int16_t>((275 * month) / 9 - k * ((month + 9) / 12) + day - 30);
}

double SolveKepler(double meanAnomalyDeg, double e) {
  const double mr = meanAnomalyDeg * kDeg;
  double ecc = mr;
  double f = ecc - e * std::sin(ecc) - mr;
  // Capped at kMaxKeplerSteps; if the residual never drops below 1e-6, the last estimate is
  // returned.
  for (int step = 0; std::fabs(f) > 0.000001 && step < kMaxKeplerSteps; ++step) {
    ecc = ecc - f / (1 - e * std::cos(ecc));
    f = ecc - e * std::sin(ecc) - mr;
  }
  return ecc;
}

double MeanObliquity(double jd) {
  static constexpr double c[10] = {-4680.93, -1.55, 1999.25, -51.38, -249.67,
                                   -39.05,   7.12,  27.87,   5.79,   2.45};
  // u counts units of 10000 Julian years of 365.25 days from J2000.0 (JD 2451545).
  const double u = (jd - 2451545) / 3652500;
  double eps = 23 + 26.0 / 60 + 21.448 / 3600;
  if (std::fabs(u) < 1) {
    double sum = 0, power = 1;
    for (double ci : c) {
      power *= u;
      sum += ci * power;
    }
    eps += sum / 3600;
  }
  return eps;
}

void ObserverGeocentricRho(double latitudeDeg, double heightM, double& rhoSinPhi,
                           double& rhoCosPhi) {
  const double phi = latitudeDeg * kDeg;
  // u is the reduced latitude on an ellipsoid with axis ratio 0.99664719; the height is divided by
  // the equatorial radius in metres.
  const double u = std::atan(0.99664719 * std::tan(phi));
  rhoSinPhi = 0.99664719 * std::sin(u) + (heightM / 6378135) * std::sin(phi);
  rhoCosPhi = std::cos(u) + (heightM / 6378135) * std::cos(phi);
}

}  // namespace bq
