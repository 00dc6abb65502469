/*
 * Converts between azimuths and positions on the compass picture, in twips with y downwards, and
 * bounds where its hint may show.
 */
#include "dialogs/compass_geometry.h"

#include <cmath>

#include "common/astro_constants.h"

namespace bq {

int CompassAzimuth(double x, double y) {
  const double dx = x - kCompassPivotX;
  // y is flipped so that a point above the pivot counts as positive; for example (1375, 1000)
  // gives dx 0, dy 500 and so azimuth 0.
  const double dy = kCompassPivotY - y;
  if (dy == 0) return dx >= 0 ? 90 : 270;
  const int a = static_cast<int>(std::nearbyint(std::fabs(std::atan(dx / dy)) / kDeg));
  if (dx >= 0) return dy > 0 ? a : 180 - a;
  return dy < 0 ? 180 + a : 360 - a;
}

TwipsPoint NeedleEnd(double degrees) {
  const double a = degrees * kDeg;
  return {kCompassPivotX + kNeedleLengthTwips * std::sin(a),
          kCompassPivotY - kNeedleLengthTwips * std::cos(a)};
}

bool InCompassHintArea(double x, double y, double widthTwips, double heightTwips) {
  return x > 0 && x < widthTwips - 100 && y > 0 && y < heightTwips - 100;
}

}  // namespace bq
