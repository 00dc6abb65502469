#pragma once
// Each place's sun and moon paths over its local day: one (azimuth, altitude) sample every
// 30 seconds from local midnight, filled by OrbitCoord and drawn by the sky panel.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bq {

// One sample: azimuth from north through east and apparent altitude, degrees.
struct PathPoint {
  double azimuth = 0;
  double altitude = 0;
};

// One place's paths. Samples 0 to pathLastIndex, sample i at i x 30 s after midnight.
struct DailyPaths {
  std::string pathDate;  // "mm/dd/yyyy", the place's local date sampled; set by the caller
  std::vector<PathPoint> sunPathPoints;
  std::vector<PathPoint> moonPathPoints;
};

// Both places' paths (element 0 the first place) and the last sample index they share.
struct DailyPathSet {
  std::array<DailyPaths, 2> places;
  std::int32_t pathLastIndex = 0;  // 2879 once a day has been sampled
};

}  // namespace bq
