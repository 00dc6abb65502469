#include "engine/lunar_series.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <span>
#include <vector>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "engine/moon_series_47.h"
#include "engine/multiple_angles.h"

namespace bq {
namespace {

constexpr int kShortLongitudeTerms = 22;
constexpr int kShortLatitudeTerms = 11;
constexpr int kMaxMultiple = 4;     // largest multiplier of D, M' or F in the tables
constexpr int kMaxSunMultiple = 2;  // of M: the eccentricity factors are 1, E and E²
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
        m_(SinCosOf(
            Reduced(357.5291092 + 35999.0502909 * t - 0.0001536 * t * t + t * t * t / 24490000))),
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
  if (!(value >= -limit && value <= limit) || value != static_cast<int>(value))
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  return static_cast<int>(value);
}

// Terms with whole multipliers of D, M, M', F; the field names are those of the book tables
// (moon_series_47.h) so that one summation serves both.
struct LongitudeTerm {
  int d, m, mp, f;
  double sumL, sumR;
};
struct LatitudeTerm {
  int d, m, mp, f;
  double sumB;
};

// The sums of the series over the given terms.
template <class LongitudeTerms, class LatitudeTerms>
SeriesSums SumTerms(const SeriesArguments& a, const LongitudeTerms& lr, const LatitudeTerms& b) {
  SeriesSums s;
  for (const auto& k : lr) {
    const SinCos arg = a.term(k.d, k.m, k.mp, k.f);
    const double factor = a.factor(k.m);
    s.longitude += k.sumL * factor * arg.sin;
    s.distance += k.sumR * factor * arg.cos;
  }
  for (const auto& k : b) s.latitude += k.sumB * a.factor(k.m) * a.term(k.d, k.m, k.mp, k.f).sin;
  return s;
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// The full series' tables with their multipliers checked and made whole numbers once, and
// kept until the tables change: comparing them bit for bit costs far less than checking
// every multiplier at every call.
class PreparedSeries {
 public:
  // Brings the terms up to date with `tables`; throws ProgramError 9 for tables that the
  // series cannot index, keeping the terms it had.
  void update(const MoonSeriesTables& tables) {
    if (valid_ && sameAsSource(tables)) return;
    const std::size_t n = tables.moonTermCount > 0 ? std::size_t(tables.moonTermCount) : 0;
    if (n > tables.moonLRMultipliers.size() || n > tables.moonLTerms.size() ||
        n > tables.moonRTerms.size() || n > tables.moonBMultipliers.size() ||
        n > tables.moonBTerms.size())
      throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
    std::vector<LongitudeTerm> lr(n);
    std::vector<LatitudeTerm> b(n);
    for (std::size_t i = 0; i < n; ++i) {
      const auto& x = tables.moonLRMultipliers[i];
      lr[i] = {Multiplier(x[0], kMaxMultiple), Multiplier(x[1], kMaxSunMultiple),
               Multiplier(x[2], kMaxMultiple), Multiplier(x[3], kMaxMultiple),
               tables.moonLTerms[i],           tables.moonRTerms[i]};
      const auto& y = tables.moonBMultipliers[i];
      b[i] = {Multiplier(y[0], kMaxMultiple), Multiplier(y[1], kMaxSunMultiple),
              Multiplier(y[2], kMaxMultiple), Multiplier(y[3], kMaxMultiple), tables.moonBTerms[i]};
    }
    longitudeTerms_ = std::move(lr);
    latitudeTerms_ = std::move(b);
    source_ = tables;
    valid_ = true;
  }
  std::span<const LongitudeTerm> longitudeTerms() const { return longitudeTerms_; }
  std::span<const LatitudeTerm> latitudeTerms() const { return latitudeTerms_; }

 private:
  bool sameAsSource(const MoonSeriesTables& t) const {
    return t.moonTermCount == source_.moonTermCount &&
           SameBits(t.moonLRMultipliers, source_.moonLRMultipliers) &&
           SameBits(t.moonBMultipliers, source_.moonBMultipliers) &&
           SameBits(t.moonLTerms, source_.moonLTerms) &&
           SameBits(t.moonRTerms, source_.moonRTerms) && SameBits(t.moonBTerms, source_.moonBTerms);
  }

  bool valid_ = false;
  MoonSeriesTables source_;
  std::vector<LongitudeTerm> longitudeTerms_;
  std::vector<LatitudeTerm> latitudeTerms_;
};

}  // namespace

MoonSeriesPosition MoonPositionShortSeries(double jd) {
  const SeriesArguments a(JulianCenturies(jd));
  const SeriesSums s = SumTerms(a, std::span(kMoonTable47A).first<kShortLongitudeTerms>(),
                                std::span(kMoonTable47B).first<kShortLatitudeTerms>());
  return PositionFromSums(a, s);
}

MoonSeriesPosition MoonPositionFullSeries(double jd) {
  thread_local PreparedSeries prepared;
  prepared.update(programState().tables.moonSeries);
  const double t = JulianCenturies(jd);
  const SeriesArguments a(t);
  SeriesSums s = SumTerms(a, prepared.longitudeTerms(), prepared.latitudeTerms());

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
