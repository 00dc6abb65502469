#pragma once
// The compass picture of the viewing-orientation window: positions in twips from its top-left
// corner, y downwards, north up and east to the right.

namespace bq {

inline constexpr int kCompassWidthTwips = 3000;
inline constexpr int kCompassHeightTwips = 3030;
inline constexpr double kCompassPivotX = 1375;
inline constexpr double kCompassPivotY = 1500;
inline constexpr double kNeedleLengthTwips = 1140;
inline constexpr double kCompassCentreMarkTwips = 135;  // diameter of the red centre mark

// The azimuth in whole degrees, 0 to 360, that a click at (x, y) twips picks. On the
// horizontal line through the pivot: 90 to its right and on it, 270 to its left. Elsewhere
// the angle from the vertical, |atan(dx / dy)| rounded half to even, is set in its quadrant;
// so a click just left of straight above the pivot gives 360, not 0.
int CompassAzimuth(double x, double y);

struct TwipsPoint {
  double x = 0, y = 0;
};

// The far end of the needle for azimuth `degrees`:
// (1375 + 1140 sin A, 1500 - 1140 cos A).
TwipsPoint NeedleEnd(double degrees);

// Whether the compass hint may show at (x, y) on a picture of the given size in twips:
// inside, but not on the left and top edges nor within 100 twips of the right and bottom.
bool InCompassHintArea(double x, double y, double widthTwips, double heightTwips);

}  // namespace bq
