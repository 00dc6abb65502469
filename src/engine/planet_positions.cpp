/*
 * Maps the calculation method to a position method and runs each planet's position through it. The
 * seven exported routines only name their planet for PlanetPosition. It reads prefs.calcMethod on
 * every call, sends the day count to ElementPlace or SeriesPlace, and copies the resulting place
 * into the caller's references.
 */
#include "engine/planet_positions.h"

#include "common/program_state.h"
#include "engine/planet_elements.h"
#include "engine/planet_series.h"

namespace bq {

// Tested in order: -1, 0 and 1 give Elements, 2 and 3 None, 4 and above Series.
PositionMethod PositionMethodFor(int calcMethod) {
  if (calcMethod <= 1) return PositionMethod::Elements;
  if (calcMethod <= 3) return PositionMethod::None;
  return PositionMethod::Series;
}

namespace {

void PlanetPosition(Planet planet, double& dayNumber, double& radius, double& longitude,
                    double& latitude, double& x, double& y, double& z) {
  const int method = programState().prefs.calcMethod;
  HeliocentricPlace place;
  switch (PositionMethodFor(method)) {
    case PositionMethod::None:
      // Returns before any write, so every output and dayNumber keep the caller's values.
      return;
    case PositionMethod::Elements:
      // The elements count from 1999 December 31, 0h; method 1 callers have added that.
      if (method == 0) dayNumber += 1.5;
      place = ElementPlace(planet, dayNumber);
      break;
    case PositionMethod::Series:
      place = SeriesPlace(planet, dayNumber);
      break;
  }
  // Units follow the method: radians from the series, radians or degrees by planet from the
  // elements.
  radius = place.radius;
  longitude = place.longitude;
  latitude = place.latitude;
  x = place.x;
  y = place.y;
  z = place.z;
}

}  // namespace

// Each of the seven wrappers differs only in the Planet it passes.
void MercuryPosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                     double& x, double& y, double& z) {
  PlanetPosition(Planet::Mercury, dayNumber, radius, longitude, latitude, x, y, z);
}
void VenusPosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                   double& x, double& y, double& z) {
  PlanetPosition(Planet::Venus, dayNumber, radius, longitude, latitude, x, y, z);
}
void MarsPosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                  double& x, double& y, double& z) {
  PlanetPosition(Planet::Mars, dayNumber, radius, longitude, latitude, x, y, z);
}
void JupiterPosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                     double& x, double& y, double& z) {
  PlanetPosition(Planet::Jupiter, dayNumber, radius, longitude, latitude, x, y, z);
}
void SaturnPosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                    double& x, double& y, double& z) {
  PlanetPosition(Planet::Saturn, dayNumber, radius, longitude, latitude, x, y, z);
}
void UranusPosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                    double& x, double& y, double& z) {
  PlanetPosition(Planet::Uranus, dayNumber, radius, longitude, latitude, x, y, z);
}
void NeptunePosition(double& dayNumber, double& radius, double& longitude, double& latitude,
                     double& x, double& y, double& z) {
  PlanetPosition(Planet::Neptune, dayNumber, radius, longitude, latitude, x, y, z);
}

}  // namespace bq
