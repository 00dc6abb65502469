#pragma once
// Local sidereal time (Meeus, "Astronomical Algorithms", chapter 12).
#include <cstdint>

namespace bq {

inline constexpr std::int16_t kMeanSiderealTime = 0;
inline constexpr std::int16_t kApparentSiderealTime = 2;

// Local sidereal time as a fraction of a day at Julian day jd (universal time) and east
// longitude in degrees. Mode kMeanSiderealTime gives the mean time in 0..1; any other mode
// adds the equation of the equinoxes cos(obliquity)·deltaPsi (radians) as a fraction of a
// turn without reducing again, so the apparent time may fall a hair outside 0..1.
double LocalSiderealTime(double jd, double longitudeDeg, double obliquity, double deltaPsi,
                         std::int16_t mode);

}  // namespace bq
