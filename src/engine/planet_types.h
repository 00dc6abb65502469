#pragma once
// The seven planets, in the row order of the body table, and a heliocentric place.

namespace bq {

enum class Planet { Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune };
inline constexpr int kPlanetCount = 7;

// Heliocentric ecliptic place, mean ecliptic and equinox of the date. Radius and x, y, z in
// AU (x towards the equinox, z towards the north ecliptic pole); the units of longitude and
// latitude depend on the method (planet_positions.h).
struct HeliocentricPlace {
  double radius = 0;
  double longitude = 0;
  double latitude = 0;
  double x = 0, y = 0, z = 0;
};

}  // namespace bq
