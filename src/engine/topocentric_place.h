#pragma once
// Parallax in right ascension and declination (Meeus, "Astronomical Algorithms",
// chapter 40, the rigorous formulae).

namespace bq {

// The topocentric right ascension and declination (radians) of a body at geocentric
// right ascension alpha and declination delta (radians), hour angle hourAngle (radians,
// of the geocentric alpha) and horizontal parallax given by its sine, for an observer at
// rhoSinPhi, rhoCosPhi (Earth radii, ObserverGeocentricRho). The correction to alpha and
// the declination are principal arctangents; alpha plus the correction is not reduced.
void TopocentricPlace(double alpha, double delta, double hourAngle, double sinParallax,
                      double rhoSinPhi, double rhoCosPhi, double& topoAlpha, double& topoDelta);

}  // namespace bq
