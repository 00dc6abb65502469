#pragma once
// The orrery's state that outlives its window: the two view angles and the orbit tables.
#include <array>
#include <cstdint>
#include <vector>

namespace bq {

// The orbit polylines the orrery draws, filled for the displayed day by
// DrawEathMoonOrreryOrbit. A fill makes kOrbitTableSize entries, of which the first
// kOrbitPoints are read; closing the window shrinks both tables to one zero entry.
inline constexpr int kOrbitPoints = 100;
inline constexpr int kOrbitTableSize = kOrbitPoints + 1;

struct OrreryOrbitTables {
  // Earth's heliocentric orbit in units of its semi-major axis: x, y.
  std::vector<std::array<double, 2>> earthOrbitPoints{{0, 0}};
  // Unit vectors from the Earth towards the Moon: x, y, z (ecliptic).
  std::vector<std::array<double, 3>> moonOrbitPoints{{0, 0, 0}};
  std::int16_t orbitPointsMonth = 0;  // month (1..12) of the day the tables were filled for
};

struct OrreryState {
  // View angles in whole degrees, 0 at program start and never stored.
  std::int16_t orreryRotation = 0;  // about the axis perpendicular to the ecliptic
  std::int16_t orreryTilt = 0;      // about the picture's horizontal axis, -90..90
  OrreryOrbitTables orbits;
};

}  // namespace bq
