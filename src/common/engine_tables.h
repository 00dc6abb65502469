#pragma once
// The engine's constant tables, filled once at start-up by InitializeConstants.
// Angles in radians, rates per day (per Julian century for the almanac moon constants).
#include <array>
#include <cstdint>
#include <vector>

namespace bq {

// The sun's linear elements, two sets indexed by calculation method (0 almanac, 1 mean
// elements); value at day t = base + rate * t.
struct SunElementSets {
  std::array<double, 2> sunPerihelionLongitudes{}, sunPerihelionRates{};
  std::array<double, 2> sunMeanAnomalies{}, sunMeanAnomalyRates{};
  std::array<double, 2> sunMeanLongitudes{}, sunMeanLongitudeRates{};
  std::array<double, 2> sunEccentricities{}, sunEccentricityRates{};  // never converted
  std::array<double, 2> obliquities{}, obliquityRates{};
  std::array<double, 2> sunCentreTerms1{}, sunCentreTerms2{};
};

// One seasonal horizon model: value in milliradians for height h > 0 m, z = ln(h/1000):
// exp(c4 + c5 z + c6 z^2 + c7 z^3) + exp(c0 + c1 z + c2 z^2 + c3 z^3) + shift.
struct HorizonSet {
  double shift = 0;
  std::array<double, 8> coefficients{};
};

// A band of absolute latitude from `bound` degrees; a day is inside its season when
// seasonStart < day < seasonEnd.
struct WorldZone {
  std::int16_t bound = 0;
  std::int16_t seasonStart = 0;
  std::int16_t seasonEnd = 0;
};

// Periodic terms of the full lunar series (Meeus tables 47.A and 47.B).
struct MoonSeriesTables {
  // Whoever fills or changes the tables gives them a new version (NewTablesVersion), by
  // which the series knows that the terms it prepared from them still hold; 0 is none.
  std::uint64_t version = 0;
  std::int16_t moonTermCount = 0;
  std::vector<std::array<double, 4>> moonLRMultipliers;  // D, M, M', F
  std::vector<std::array<double, 4>> moonBMultipliers;
  std::vector<double> moonLTerms;  // 1e-6 degree
  std::vector<double> moonRTerms;  // 0.001 km
  std::vector<double> moonBTerms;  // 1e-6 degree
};

// A version number never handed out before in this run: 1, 2, 3, ...
inline std::uint64_t NewTablesVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

struct EngineTables {
  SunElementSets sun;
  HorizonSet summerHorizon;  // used inside a place's season
  HorizonSet winterHorizon;
  std::array<WorldZone, 4> worldZones{};
  std::array<double, 45> almanacMoonConstants{};
  std::array<double, 9> moonOrbitElements{};
  MoonSeriesTables moonSeries;
  // Per place (0 first, 1 second): the season days of the zone the place lies in.
  std::array<std::int16_t, 2> seasonStartDays{}, seasonEndDays{};
};

}  // namespace bq
