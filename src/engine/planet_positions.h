#pragma once
// The seven planet routines: heliocentric ecliptic places by the calculation method in
// force (programState().prefs.calcMethod).
#include "engine/planet_types.h"

namespace bq {

// What a calculation method computes for the planets: 1 and below the mean elements
// (planet_elements.h), 2 and 3 nothing, 4 and above the series (planet_series.h).
enum class PositionMethod { Elements, None, Series };
PositionMethod PositionMethodFor(int calcMethod);

// Each routine takes (dayNumber, radius, longitude, latitude, x, y, z).
// dayNumber: days from J2000.0; method 1 callers have added 1.5 days, method 0 adds them
// itself and writes the sum back into dayNumber; other methods only read it.
// Outputs: radius and x, y, z in AU; longitude and latitude in the units of the method:
// the series give radians in [0, 2pi) for every planet; the elements give radians for
// Mercury, Venus, Mars and Neptune and degrees for Jupiter, Saturn and Uranus.
// Methods 2 and 3 return at once, every output untouched.
void MercuryPosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                     double& x, double& y, double& z);
void VenusPosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                   double& x, double& y, double& z);
void MarsPosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                  double& x, double& y, double& z);
void JupiterPosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                     double& x, double& y, double& z);
void SaturnPosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                    double& x, double& y, double& z);
void UranusPosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                    double& x, double& y, double& z);
void NeptunePosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                     double& x, double& y, double& z);

}  // namespace bq
