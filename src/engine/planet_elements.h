#pragma once
// Planet places from mean orbital elements that change linearly with the day, with a few
// perturbation terms for Jupiter, Saturn and Uranus; elements counted from 1999 December 31,
// 0h. Reference: P. Schlyter, "How to compute planetary positions". Accuracy: about an arc
// minute near 2000, a few tenths of a degree at worst over 1600..2240.
#include "engine/planet_types.h"

namespace bq {

// Heliocentric place for d = days from J2000.0 plus 1.5. Mercury, Venus, Mars and Neptune:
// longitude in (-pi, pi] and latitude in [-pi/2, pi/2], radians. Jupiter and Saturn:
// degrees, the longitude from (-180, 180] with the perturbation terms added. Uranus: degrees,
// the longitude brought into [0, 360) before its perturbation terms are added.
HeliocentricPlace ElementPlace(Planet planet, double d);

}  // namespace bq
