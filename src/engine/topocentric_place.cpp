/*
 * Shifts a body's geocentric right ascension and declination to the observer's place by the
 * rigorous parallax formulae, both arctangents sharing one denominator.
 */
#include "engine/topocentric_place.h"

#include <cmath>

#include "engine/multiple_angles.h"

namespace bq {

void TopocentricPlace(double alpha, double delta, double hourAngle, double sinParallax,
                      double rhoSinPhi, double rhoCosPhi, double& topoAlpha, double& topoDelta) {
  const SinCos h = SinCosOf(hourAngle), d = SinCosOf(delta);
  const double denominator = d.cos - rhoCosPhi * sinParallax * h.cos;
  const double deltaAlpha = std::atan(-rhoCosPhi * sinParallax * h.sin / denominator);
  topoAlpha = alpha + deltaAlpha;
  // cos(deltaAlpha) carries the right-ascension correction into the declination.
  topoDelta = std::atan((d.sin - rhoSinPhi * sinParallax) * std::cos(deltaAlpha) / denominator);
}

}  // namespace bq
