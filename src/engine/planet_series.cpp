#include "engine/planet_series.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "vsop87d_book_terms.h"

namespace bq {
namespace {

constexpr std::size_t kSeriesPerPlanet = 18;  // L0..L5, B0..B5, R0..R5
constexpr std::size_t kPowers = 6;
constexpr std::size_t kNoTerm = static_cast<std::size_t>(-1);

// How many leading printed terms each series keeps (0: the series is not used), and one
// term of L0 that is left out of that prefix.
struct Truncation {
  std::array<std::size_t, kSeriesPerPlanet> counts;
  std::size_t omittedL0Term = kNoTerm;
};

// Jupiter's L0 keeps the first 30 printed terms less the one of amplitude 5305 at frequency
// 1052.2684 (the other term of amplitude 5305, at 14.2271, stays).
constexpr std::size_t kJupiterOmittedL0 = 16;
static_assert(vsop87d_book::kJupiterL0[kJupiterOmittedL0].a == 5305 &&
              vsop87d_book::kJupiterL0[kJupiterOmittedL0].c == 1052.2684);

constexpr std::array<Truncation, kPlanetCount> kTruncations = {{
    // L0  L1  L2  L3  L4  L5  B0  B1  B2  B3  B4  B5  R0  R1  R2  R3  R4  R5
    {{13, 7, 5, 1, 1, 1, 8, 6, 3, 2, 2, 0, 5, 3, 1, 1, 0, 0}},                     // Mercury
    {{11, 3, 3, 1, 1, 1, 4, 3, 2, 2, 1, 0, 3, 1, 1, 1, 0, 0}},                     // Venus
    {{24, 7, 5, 2, 1, 1, 5, 4, 3, 2, 2, 0, 12, 5, 3, 2, 0, 0}},                    // Mars
    {{30, 17, 7, 3, 2, 1, 7, 6, 3, 2, 1, 1, 33, 19, 5, 3, 2, 0}, kJupiterOmittedL0},  // Jupiter
    {{33, 21, 16, 11, 7, 3, 13, 10, 7, 4, 4, 1, 29, 19, 18, 12, 6, 3}},            // Saturn
    {{20, 12, 6, 4, 2, 0, 6, 6, 4, 3, 1, 0, 46, 19, 10, 4, 2, 0}},                 // Uranus
    {{14, 6, 4, 2, 1, 0, 9, 5, 3, 1, 1, 0, 19, 9, 2, 1, 0, 0}},                    // Neptune
}};

constexpr std::size_t SelectedTermCount() {
  std::size_t n = 0;
  for (const Truncation& cut : kTruncations) {
    for (std::size_t count : cut.counts) n += count;
    if (cut.omittedL0Term < cut.counts[0]) --n;
  }
  return n;
}

// The terms in use, all planets in one array; series s of planet p runs from
// start[p][s] up to start[p][s + 1].
struct SelectedTerms {
  std::array<VsopTerm, SelectedTermCount()> terms{};
  std::array<std::array<std::size_t, kSeriesPerPlanet + 1>, kPlanetCount> start{};
};

constexpr SelectedTerms SelectTerms() {
  SelectedTerms out;
  std::size_t n = 0;
  for (std::size_t p = 0; p < kPlanetCount; ++p) {
    const Truncation& cut = kTruncations[p];
    for (std::size_t s = 0; s < kSeriesPerPlanet; ++s) {
      out.start[p][s] = n;
      const auto printed = vsop87d_book::kPrinted[p][s];
      if (cut.counts[s] > printed.size()) throw "a series keeps more terms than the book prints";
      for (std::size_t i = 0; i < cut.counts[s]; ++i) {
        if (s == 0 && i == cut.omittedL0Term) continue;
        VsopTerm term = printed[i];
        // The book prints the phase of a constant term as 0 or as pi to a few digits; the
        // term adds +A or -A.
        if (term.c == 0) term.b = term.b == 0 ? 0 : kPi;
        out.terms[n++] = term;
      }
    }
    out.start[p][kSeriesPerPlanet] = n;
  }
  return out;
}

constexpr SelectedTerms kSelected = SelectTerms();

// (Q0 + Q1 tau + ... + Q5 tau^5) * 1e-8 for quantity q (0 L, 1 B, 2 R) of planet p.
double SeriesValue(std::size_t p, std::size_t q, double tau) {
  double value = 0;
  for (std::size_t k = kPowers; k-- > 0;) {
    const std::size_t s = q * kPowers + k;
    double sum = 0;
    for (std::size_t i = kSelected.start[p][s]; i < kSelected.start[p][s + 1]; ++i) {
      const VsopTerm& t = kSelected.terms[i];
      sum += t.a * std::cos(t.b + t.c * tau);
    }
    value = value * tau + sum;
  }
  return value * 1e-8;
}

}  // namespace

HeliocentricPlace SeriesPlace(Planet planet, double dayNumber) {
  const auto p = static_cast<std::size_t>(planet);
  const double tau = dayNumber / 365250;  // Julian millennia from J2000.0
  HeliocentricPlace place;
  place.longitude = Normalize2Pi(Normalize2PiFrac(SeriesValue(p, 0, tau)));
  place.latitude = Normalize2Pi(Normalize2PiFrac(SeriesValue(p, 1, tau)));
  place.radius = SeriesValue(p, 2, tau);
  const double rCosB = place.radius * std::cos(place.latitude);
  place.x = rCosB * std::cos(place.longitude);
  place.y = rCosB * std::sin(place.longitude);
  place.z = place.radius * std::sin(place.latitude);
  return place;
}

}  // namespace bq
