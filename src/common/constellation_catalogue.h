#pragma once
// The star-figure catalogue that the sky display draws, filled once at start-up from the
// three constellation files, and the fixed names of the planets and zodiac signs.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/body_table.h"

namespace bq {

struct ConstellationCatalogue {
  std::int16_t constellationDataLoaded = 0;  // -1 once all three files were found
  // Labels, one per record of "Cnames.csv" read, each with its Hebrew name.
  std::vector<std::string> constellationNames;
  std::vector<std::array<float, 2>> constellationLabelPositions;  // RA hours, Dec degrees
  std::vector<std::string> constellationNamesHebrew;
  // Figure segments, one per record of "Conlines.csv": RA1 h, Dec1 deg, RA2 h, Dec2 deg
  // (J2000), with the abbreviation of the constellation each belongs to.
  std::vector<std::array<float, 4>> constellationLines;
  std::vector<std::string> constellationLineAbbrevs;
};

// The figure abbreviation of each zodiac sign, in the order of zodiacNames.
inline constexpr std::array<std::string_view, kZodiacRows> kZodiacAbbreviations{
    "AQR", "ARI", "CNC", "CAP", "GEM", "LEO", "LIB", "PSC", "SGR", "SCO", "TAU", "VIR"};

}  // namespace bq
