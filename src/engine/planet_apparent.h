#pragma once
// Apparent places of the seven planets above one place: rows 0..6 of programState().bodies.
// Diameters, magnitudes and the ring tilt after P. Schlyter, "How to compute planetary
// positions".
#include "engine/planet_types.h"
#include "engine/sun_moon_types.h"

namespace bq {

// Fills the planet rows of the body table for one place at one instant: right ascension,
// declination, distance, hour angle, azimuth, refracted altitude, diameters, elongation,
// phase angle, illuminated fraction, magnitude and display name.
// sunMoon: that place's SunMoon result; sunX, sunY, sunDistance, obliquity and
// siderealTime (local, hours) are read. dayNumber: days from J2000.0 as SunMoon received it
// (plus 1.5 for method 1). latitudeDeg: the place's latitude, north positive.
// Positions are geometric: no light time, aberration or nutation; the sun lies in the
// ecliptic. A planet whose values come out non-finite raises one message (Error 6 in
// "procedure epehmPlanets of Module Module1"); its row and the later ones keep their old
// values and are marked not valid. Methods 2 and 3 compute nothing and mark every planet
// row not valid.
void ephemPlanets(const SunMoonResult& sunMoon, double dayNumber, double latitudeDeg);

// Tilt of Saturn's ring plane towards the sun, radians, from Saturn's heliocentric
// longitude and latitude in degrees and the day count d its position used (ring node
// 169.51 + 3.82e-5 d degrees, inclination 28.06 degrees). Only its size matters.
double SaturnRingTilt(double longitudeDeg, double latitudeDeg, double d);

// Visual magnitude at distance r from the sun and delta from the earth (AU) and phase angle
// in degrees; ringTilt (radians, SaturnRingTilt) counts for Saturn only.
double PlanetMagnitude(Planet planet, double r, double delta, double phaseAngleDeg,
                       double ringTilt);

}  // namespace bq
