#pragma once
// Meeus, Astronomical Algorithms, tables 47.A and 47.B, generated at build time from
// data/moon_47A.csv and data/moon_47B.csv.
#include <array>
#include <cstddef>

namespace bq {
inline constexpr std::size_t kMoonSeriesTerms = 60;
struct MoonLRTerm {
  int d, m, mp, f;
  long sumL;  // 1e-6 degree
  long sumR;  // 0.001 km
};
struct MoonBTerm {
  int d, m, mp, f;
  long sumB;  // 1e-6 degree
};
extern const std::array<MoonLRTerm, kMoonSeriesTerms> kMoonTable47A;
extern const std::array<MoonBTerm, kMoonSeriesTerms> kMoonTable47B;
}  // namespace bq
