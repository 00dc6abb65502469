#pragma once
// The end points of each place's five HUD segments as last set, in twips inside the HUD
// pictures (single precision, as the line controls hold them).
#include <array>

namespace bq {

struct HudSegment {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The order of a place's segments.
enum HudSegmentIndex : int {
  kSunAzimuthNeedle = 0,
  kSunAltitudeBar = 1,
  kMoonAzimuthNeedle = 2,
  kMoonAltitudeBar = 3,
  kViewAzimuthNeedle = 4,
  kHudSegmentCount = 5,
};

using HudPlaceSegments = std::array<HudSegment, kHudSegmentCount>;

}  // namespace bq
