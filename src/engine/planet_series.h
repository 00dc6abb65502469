#pragma once
// Planet places from the VSOP87D series as printed in J. Meeus, "Astronomical Algorithms",
// 2nd ed., appendix III, each series cut to its leading terms.
#include "engine/planet_types.h"

namespace bq {

// One periodic term A·cos(B + C·tau): A in 1e-8 radian (L, B) or 1e-8 AU (R), B in
// radians, C in radians per Julian millennium.
struct VsopTerm {
  double a, b, c;
};

// Heliocentric place for dayNumber (days from J2000.0): longitude and latitude in radians,
// each reduced to [0, 2pi), so that a southern latitude comes out just below 2pi; radius
// not reduced. Accuracy of the truncated series: a few arc seconds over 1600..2240.
HeliocentricPlace SeriesPlace(Planet planet, double dayNumber);

}  // namespace bq
