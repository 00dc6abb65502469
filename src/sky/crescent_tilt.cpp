#include "sky/crescent_tilt.h"

#include <cmath>

#include "common/angles.h"
#include "common/astro_constants.h"

namespace bq {
namespace {

// Quadrant of an angle of 0 to 360 degrees, each range ending at (and including) its end.
int Quadrant(double deg) { return deg <= 90 ? 0 : deg <= 180 ? 1 : deg <= 270 ? 2 : 3; }

// Tilt = offset + sign * m, by the quadrant of c (row) and of m (column).
struct TiltRule {
  double offset;
  int sign;
};
constexpr TiltRule kTiltRules[4][4] = {
    {{0, 1}, {180, -1}, {180, 1}, {-180, 1}},
    {{180, 1}, {0, 1}, {360, -1}, {-180, 1}},
    {{180, 1}, {180, 1}, {0, 1}, {-180, 1}},
    {{180, 1}, {180, 1}, {180, 1}, {0, 1}},
};

}  // namespace

double CrescentTilt(const PanelFrame& frame, double sunAzimuth, double sunAltitude,
                    double moonAzimuth, double moonAltitude, double laterMoonAzimuth,
                    double laterMoonAltitude) {
  // The frame takes both the short way round from the view's centre, so a moon passing
  // north moves the short way across the canvas.
  const int x1 = frame.X(moonAzimuth), y1 = frame.Y(moonAltitude);
  const int x2 = frame.X(laterMoonAzimuth), y2 = frame.Y(laterMoonAltitude);
  const double m = Normalize360(ATan2Deg(y1 - y2, x2 - x1));

  const double as = sunAzimuth * kDeg, hs = sunAltitude * kDeg;
  const double am = moonAzimuth * kDeg, hm = moonAltitude * kDeg;
  const double chi = ATan2(std::sin(am - as) * std::cos(hs),
                           std::cos(hm) * std::sin(hs) -
                               std::sin(hm) * std::cos(hs) * std::cos(as - am));
  const double c = Normalize360(90 + Modulo(chi, 2 * kPi) / kDeg);

  double tilt = m;
  const double gap = std::fabs(m - c);
  if (gap >= 90 && gap <= 270) {
    const TiltRule rule = kTiltRules[Quadrant(c)][Quadrant(m)];
    tilt = rule.offset + rule.sign * m;
  }
  return tilt * kDeg;
}

}  // namespace bq
