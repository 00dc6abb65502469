#include "engine/lunar_series.h"

#include <cmath>
#include <cstddef>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/errors.h"
#include "common/module1.h"
#include "engine/moon_series_47.h"
#include "engine/multiple_angles.h"

namespace bq {
namespace {

constexpr int kShortLongitudeTerms = 22;
constexpr int kShortLatitudeTerms = 11;
constexpr int kMaxMultiple = 4;        // largest multiplier of D, M' or F in the tables
constexpr int kMaxSunMultiple = 2;     // of M: the eccentricity factors are 1, E and E²
constexpr double kEarthRadiusKm = 6378.14;
constexpr double kMeanDistanceKm = 385000.56;

// A mean argument in degrees, in radians reduced to 0..2pi.
double Reduced(double deg) { return Normalize2Pi(DegToRad(deg)); }

// The mean arguments of the series at one instant and the sines and cosines of their
// multiples, from which every term's argument is composed.
class SeriesArguments {
 public:
  explicit SeriesArguments(double t)
      : meanLongitude_(Reduced(218.3164591 + 481267.88134236 * t - 0.0013268 * t * t +
                               t * t * t / 538841 - t * t * t * t / 65194000)),
        d_(SinCosOf(Reduced(297.8502042 + 445267.1115168 * t - 0.00163 * t * t +
                            t * t * t / 545868 - t * t * t * t / 113065000))),
        m_(SinCosOf(Reduced(357.5291092 + 35999.0502909 * t - 0.0001536 * t * t +
                            t * t * t / 24490000))),
        mp_(SinCosOf(Reduced(134.9634114 + 477198.8676313 * t + 0.008997 * t * t +
                             t * t * t / 69699 - t * t * t * t / 14712000))),
        f_(SinCosOf(Reduced(93.2720993 + 483202.0175273 * t - 0.0034029 * t * t -
                            t * t * t / 3526000 + t * t * t * t / 863310000))) {
    const double e = 1 - 0.002516 * t - 0.0000074 * t * t;
    factors_[0] = 1;
    factors_[1] = e;
    factors_[2] = e * e;
  }

  double meanLongitude() const { return meanLongitude_; }
  SinCos mp() const { return mp_(1); }
  SinCos f() const { return f_(1); }

  // sin and cos of d·D + m·M + mp·M' + f·F; every multiplier within -kMax..kMax.
  SinCos term(int d, int m, int mp, int f) const {
    return AngleSum(AngleSum(d_(d), m_(m)), AngleSum(mp_(mp), f_(f)));
  }
  // E to the power |m|, for |m| <= kMaxSunMultiple.
  double factor(int m) const { return factors_[m < 0 ? -m : m]; }

 private:
  double meanLongitude_;
  MultipleAngles<kMaxMultiple> d_, m_, mp_, f_;
  double factors_[kMaxSunMultiple + 1];
};

struct SeriesSums {
  double longitude = 0;  // 1e-6 degree
  double distance = 0;   // 0.001 km
  double latitude = 0;   // 1e-6 degree
};

MoonSeriesPosition PositionFromSums(const SeriesArguments& a, const SeriesSums& s) {
  MoonSeriesPosition p;
  p.longitude = a.meanLongitude() + s.longitude * 0.000001 * kDeg;
  p.latitude = s.latitude * 0.000001 * kDeg;
  p.distance = kMeanDistanceKm + s.distance * 0.001;
  p.parallax = ArcSin(kEarthRadiusKm / p.distance);
  return p;
}

double JulianCenturies(double jd) { return (jd - 2451545) / 36525; }

// A multiplier read from the series tables, checked against the range the arguments cover.
int Multiplier(double value, int limit) {
  const double whole = std::nearbyint(value);
  if (whole != value || whole < -limit || whole > limit)
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  return static_cast<int>(whole);
}

}  // namespace

MoonSeriesPosition MoonPositionShortSeries(double jd) {
  const SeriesArguments a(JulianCenturies(jd));
  SeriesSums s;
  for (int i = 0; i < kShortLongitudeTerms; ++i) {
    const MoonLRTerm& k = kMoonTable47A[i];
    const SinCos arg = a.term(k.d, k.m, k.mp, k.f);
    const double factor = a.factor(k.m);
    s.longitude += k.sumL * factor * arg.sin;
    s.distance += k.sumR * factor * arg.cos;
  }
  for (int i = 0; i < kShortLatitudeTerms; ++i) {
    const MoonBTerm& k = kMoonTable47B[i];
    s.latitude += k.sumB * a.factor(k.m) * a.term(k.d, k.m, k.mp, k.f).sin;
  }
  return PositionFromSums(a, s);
}

MoonSeriesPosition MoonPositionFullSeries(double jd) {
  const double t = JulianCenturies(jd);
  const SeriesArguments a(t);
  const MoonSeriesTables& tables = module1().tables.moonSeries;
  const std::size_t n = tables.moonTermCount > 0 ? std::size_t(tables.moonTermCount) : 0;
  if (n > tables.moonLRMultipliers.size() || n > tables.moonLTerms.size() ||
      n > tables.moonRTerms.size() || n > tables.moonBMultipliers.size() ||
      n > tables.moonBTerms.size())
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));

  SeriesSums s;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& lr = tables.moonLRMultipliers[i];
    const int m = Multiplier(lr[1], kMaxSunMultiple);
    const SinCos arg = a.term(Multiplier(lr[0], kMaxMultiple), m,
                              Multiplier(lr[2], kMaxMultiple), Multiplier(lr[3], kMaxMultiple));
    const double factor = a.factor(m);
    s.longitude += tables.moonLTerms[i] * factor * arg.sin;
    s.distance += tables.moonRTerms[i] * factor * arg.cos;

    const auto& b = tables.moonBMultipliers[i];
    const int mb = Multiplier(b[1], kMaxSunMultiple);
    const SinCos argB = a.term(Multiplier(b[0], kMaxMultiple), mb,
                               Multiplier(b[2], kMaxMultiple), Multiplier(b[3], kMaxMultiple));
    s.latitude += tables.moonBTerms[i] * a.factor(mb) * argB.sin;
  }

  // The additive terms: Venus (A1), Jupiter (A2) and the flattening of the Earth (L').
  const SinCos a1 = SinCosOf(Reduced(119.75 + 131.849 * t));
  const SinCos a2 = SinCosOf(Reduced(53.09 + 479264.29 * t));
  const SinCos a3 = SinCosOf(Reduced(313.45 + 481266.484 * t));
  const SinCos lp = SinCosOf(a.meanLongitude()), f = a.f(), mp = a.mp();
  s.longitude += 3958 * a1.sin + 1962 * AngleDifference(lp, f).sin + 318 * a2.sin;
  s.latitude += -2235 * lp.sin + 382 * a3.sin + 175 * AngleDifference(a1, f).sin +
                175 * AngleSum(a1, f).sin + 127 * AngleDifference(lp, mp).sin -
                115 * AngleSum(lp, mp).sin;
  return PositionFromSums(a, s);
}

}  // namespace bq
