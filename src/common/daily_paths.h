#pragma once
// Each place's daily paths: where the sun and the moon stand every 30 seconds of the place's
// local day. OrbitCoord writes them; the sky panel draws them.
#include <cstdint>
#include <string>
#include <vector>

namespace bq {

// The last sample of a whole day: 24 h / 30 s - 1. Sample i lies i x 30 s after the place's
// local midnight (standard time), so a day runs from 00:00:00 to 23:59:30.
inline constexpr std::int32_t pathLastIndex = 2879;

// One sample: azimuth from north through east and apparent altitude (refracted; the moon's
// topocentric), degrees.
struct PathPoint {
  double azimuth = 0;
  double altitude = 0;
};

// One place's paths. The vectors hold the samples computed: pathLastIndex + 1 after a
// complete run, fewer after a failed one, none before the first run, so readers take their
// length from the vectors.
struct DailyPaths {
  std::string pathDate;  // "mm/dd/yyyy", the local date sampled; set by the caller
  std::vector<PathPoint> sunPathPoints;
  std::vector<PathPoint> moonPathPoints;
};

}  // namespace bq
