/*
 * Turns sun, moon and view directions into the five line segments of a place's HUD: azimuths
 * become compass needles from one pivot, altitudes horizontal bars on the same scale.
 * PlaceHudSegments chooses which direction feeds each segment from the view's follow and fixed
 * flags.
 */
#include "sky/hud_segments.h"

#include <cmath>

#include "common/astro_constants.h"
#include "common/errors.h"

namespace bq {
namespace {

constexpr double kPivotX = 450, kPivotY = 497, kNeedleLength = 350;
constexpr double kBarLeft = 1100, kBarRight = 1800;

// The followed body's row, checked against the table.
int FollowedRow(const PlaceView& view) {
  if (view.bodyIndex < 0 || view.bodyIndex >= kBodyRows) {
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  }
  return view.bodyIndex;
}

}  // namespace

HudSegment AzimuthNeedle(double azimuth) {
  const double a = azimuth * kDeg;
  // Azimuth 90 gives the end (800, 497), to the right; azimuth 0 gives (450, 147), upwards, since
  // canvas y grows downwards.
  return {float(kPivotX), float(kPivotY), float(kPivotX + kNeedleLength * std::sin(a)),
          float(kPivotY - kNeedleLength * std::cos(a))};
}

HudSegment AltitudeBar(double altitude) {
  // Altitude 30 gives y = 497 - 175 = 322; altitude 0 puts the bar level with the pivot, and
  // negative altitudes put it below.
  const float y = float(kPivotY - kNeedleLength * std::sin(altitude * kDeg));
  return {float(kBarLeft), y, float(kBarRight), y};
}

HudPlaceSegments PlaceHudSegments(const HudInputs& in, const PlaceView& view,
                                  const BodyTable& bodies) {
  double moonAzimuth = in.moonAzimuth, moonAltitude = in.moonAltitude;
  // While following, the followed row's azimuth and altitude replace the moon's, both in the moon
  // instrument and in the viewing azimuth chosen below.
  if (view.followsBody != 0) {
    const int row = FollowedRow(view);
    moonAzimuth = bodies.bodyAzimuths[row];
    moonAltitude = bodies.bodyAltitudes[row];
  }
  const double viewAzimuth = view.fixedOnMoon != 0 ? moonAzimuth : view.viewAzimuth;
  HudPlaceSegments segments;
  segments[kSunAzimuthNeedle] = AzimuthNeedle(in.sunAzimuth);
  segments[kSunAltitudeBar] = AltitudeBar(in.sunAltitude);
  segments[kMoonAzimuthNeedle] = AzimuthNeedle(moonAzimuth);
  segments[kMoonAltitudeBar] = AltitudeBar(moonAltitude);
  segments[kViewAzimuthNeedle] = AzimuthNeedle(viewAzimuth);
  return segments;
}

}  // namespace bq
