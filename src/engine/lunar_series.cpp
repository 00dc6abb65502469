#include "engine/lunar_series.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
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

  // sin and cos of d·D + m·M and of mp·M' + f·F; every multiplier within -kMax..kMax.
  SinCos sunMoonPair(int d, int m) const { return AngleSum(d_(d), m_(m)); }
  SinCos anomalyLatitudePair(int mp, int f) const { return AngleSum(mp_(mp), f_(f)); }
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

// The most distinct pairs (d, m) and (mp, f) that the multipliers' ranges allow.
constexpr int kMaxSunMoonPairs = (2 * kMaxMultiple + 1) * (2 * kMaxSunMultiple + 1);
constexpr int kMaxAnomalyLatitudePairs = (2 * kMaxMultiple + 1) * (2 * kMaxMultiple + 1);

// A series' terms, each argument d·D + m·M + mp·M' + f·F split into its pairs (d, m) and
// (mp, f). Terms share pairs, so a call takes the sines and cosines of each distinct pair
// once and composes every term from two of them.
class PairedSeries {
 public:
  // Appends a term of longitude and distance (sumL in 1e-6 degree, sumR in 0.001 km) or of
  // latitude (sumB in 1e-6 degree); the multipliers must lie within their ranges.
  void addLongitudeTerm(int d, int m, int mp, int f, double sumL, double sumR) {
    lr_.push_back({pairOf(sunMoonPairs_, d, m), pairOf(anomalyLatitudePairs_, mp, f), m, sumL,
                   sumR});
  }
  void addLatitudeTerm(int d, int m, int mp, int f, double sumB) {
    b_.push_back({pairOf(sunMoonPairs_, d, m), pairOf(anomalyLatitudePairs_, mp, f), m, sumB, 0});
  }

  // The sums of the series at the arguments `a`, term by term in the tables' order.
  SeriesSums sum(const SeriesArguments& a) const {
    SinCos sunMoon[kMaxSunMoonPairs], anomalyLatitude[kMaxAnomalyLatitudePairs];
    for (std::size_t i = 0; i < sunMoonPairs_.size(); ++i)
      sunMoon[i] = a.sunMoonPair(sunMoonPairs_[i].first, sunMoonPairs_[i].second);
    for (std::size_t i = 0; i < anomalyLatitudePairs_.size(); ++i)
      anomalyLatitude[i] =
          a.anomalyLatitudePair(anomalyLatitudePairs_[i].first, anomalyLatitudePairs_[i].second);
    const auto argument = [&](const Term& k) {
      return AngleSum(sunMoon[k.sunMoon], anomalyLatitude[k.anomalyLatitude]);
    };
    // Longitude and latitude terms side by side, so that the two chains of additions
    // overlap; each sum still takes its terms in the tables' order.
    SeriesSums s;
    for (std::size_t i = 0; i < std::max(lr_.size(), b_.size()); ++i) {
      if (i < lr_.size()) {
        const Term& k = lr_[i];
        const SinCos arg = argument(k);
        const double factor = a.factor(k.m);
        s.longitude += k.sum * factor * arg.sin;
        s.distance += k.sumR * factor * arg.cos;
      }
      if (i < b_.size()) {
        const Term& k = b_[i];
        s.latitude += k.sum * a.factor(k.m) * argument(k).sin;
      }
    }
    return s;
  }

 private:
  using Pair = std::pair<int, int>;
  struct Term {
    int sunMoon, anomalyLatitude;  // indices of the term's pairs
    int m;                         // multiplier of M, for the eccentricity factor
    double sum, sumR;              // sumL or sumB; sumR for longitude terms
  };
  static int pairOf(std::vector<Pair>& pairs, int a, int b) {
    const auto found = std::find(pairs.begin(), pairs.end(), Pair{a, b});
    if (found != pairs.end()) return static_cast<int>(found - pairs.begin());
    pairs.push_back({a, b});
    return static_cast<int>(pairs.size() - 1);
  }

  std::vector<Pair> sunMoonPairs_, anomalyLatitudePairs_;
  std::vector<Term> lr_, b_;
};

// Method 4's terms: the first rows of the book tables.
const PairedSeries& ShortSeries() {
  static const PairedSeries series = [] {
    PairedSeries s;
    for (const MoonLRTerm& k : std::span(kMoonTable47A).first<kShortLongitudeTerms>())
      s.addLongitudeTerm(k.d, k.m, k.mp, k.f, double(k.sumL), double(k.sumR));
    for (const MoonBTerm& k : std::span(kMoonTable47B).first<kShortLatitudeTerms>())
      s.addLatitudeTerm(k.d, k.m, k.mp, k.f, double(k.sumB));
    return s;
  }();
  return series;
}

// Method 5's terms, from the series tables with their multipliers checked and made whole
// numbers once, and kept while the tables keep their version.
class PreparedSeries {
 public:
  // Brings the terms up to date with `tables`; throws ProgramError 9 for tables that the
  // series cannot index, keeping the terms it had. Tables of version 0 (never given one)
  // are prepared at every call.
  void update(const MoonSeriesTables& tables) {
    if (valid_ && tables.version != 0 && tables.version == version_) return;
    const std::size_t n = tables.moonTermCount > 0 ? std::size_t(tables.moonTermCount) : 0;
    if (n > tables.moonLRMultipliers.size() || n > tables.moonLTerms.size() ||
        n > tables.moonRTerms.size() || n > tables.moonBMultipliers.size() ||
        n > tables.moonBTerms.size())
      throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
    PairedSeries series;
    for (std::size_t i = 0; i < n; ++i) {
      const auto& x = tables.moonLRMultipliers[i];
      series.addLongitudeTerm(Multiplier(x[0], kMaxMultiple), Multiplier(x[1], kMaxSunMultiple),
                              Multiplier(x[2], kMaxMultiple), Multiplier(x[3], kMaxMultiple),
                              tables.moonLTerms[i], tables.moonRTerms[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
      const auto& y = tables.moonBMultipliers[i];
      series.addLatitudeTerm(Multiplier(y[0], kMaxMultiple), Multiplier(y[1], kMaxSunMultiple),
                             Multiplier(y[2], kMaxMultiple), Multiplier(y[3], kMaxMultiple),
                             tables.moonBTerms[i]);
    }
    series_ = std::move(series);
    version_ = tables.version;
    valid_ = true;
  }
  const PairedSeries& series() const { return series_; }

 private:
  bool valid_ = false;
  std::uint64_t version_ = 0;
  PairedSeries series_;
};

}  // namespace

MoonSeriesPosition MoonPositionShortSeries(double jd) {
  const SeriesArguments a(JulianCenturies(jd));
  return PositionFromSums(a, ShortSeries().sum(a));
}

MoonSeriesPosition MoonPositionFullSeries(double jd) {
  thread_local PreparedSeries prepared;
  prepared.update(programState().tables.moonSeries);
  const double t = JulianCenturies(jd);
  const SeriesArguments a(t);
  SeriesSums s = prepared.series().sum(a);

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
