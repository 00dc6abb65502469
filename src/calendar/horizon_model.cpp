/*
 * Reads the place's height and season days from the program state, and sums two exponential terms
 * of a cubic in the log of the height.
 */
#include "calendar/horizon_model.h"

#include <cmath>

#include "common/astro_constants.h"
#include "common/program_state.h"

namespace bq {

double HorizonZenithDistance(int placeIndex, int dayOfYear) {
  ProgramState& m = programState();
  const EngineTables& t = m.tables;
  const double height = m.place(placeIndex).height;
  const bool inSeason =
      t.seasonStartDays[placeIndex] < dayOfYear && dayOfYear < t.seasonEndDays[placeIndex];
  const HorizonSet& set = inSeason ? t.summerHorizon : t.winterHorizon;
  double heightTerms = 0;  // milliradians
  if (height > 0) {
    // At a height of exactly 1000, x is 0, so each term is the exp of its constant coefficient
    // alone.
    const double x = std::log(height / 1000);
    const auto& c = set.coefficients;
    heightTerms = std::exp(c[4] + c[5] * x + c[6] * x * x + c[7] * x * x * x) +
                  std::exp(c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x);
  }
  return (heightTerms + set.shift) / 1000 + kHalfPiInverse;
}

}  // namespace bq
