/*
 * Picks the pane's sky fill by bands of sun altitude, with twilight shades below -1 degree and an
 * eclipse tint checked only from -1 up, before the daytime bands.
 */
#include "sky/sky_colour.h"

#include <cmath>

#include "common/angles.h"

namespace bq {

std::optional<QColor> SkyColour(double sunAltitude, double moonAltitude, double sunAzimuth,
                                double moonAzimuth) {
  const double s = sunAltitude;
  if (s < -16.1) return std::nullopt;
  if (s < -6) return QColor(0, 0, 128);
  if (s < -4) return QColor(0, 0, 255);
  if (s < -2) return QColor(128, 128, 255);
  if (s < -1) return QColor(255, 192, 255);

  const double altitudeGap = std::fabs(sunAltitude - moonAltitude);
  // 359.95 and 0.05 lie 0.1 apart.
  const double azimuthGap = std::fabs(Wrap180(sunAzimuth - moonAzimuth));
  // Both gaps are inclusive: a sun at azimuth 359.95 and a moon at 0.05 at the same altitude give
  // gaps of 0.1 and 0, so the sky is the cyan partial one.
  if (altitudeGap <= 0.1 && azimuthGap <= 0.1) {
    const bool total = altitudeGap <= 0.012 && azimuthGap <= 0.012;
    return total ? QColor(0, 0, 255) : QColor(0, 192, 192);
  }
  if (s <= 1) return QColor(64, 255, 255);
  if (s <= 3) return QColor(160, 255, 255);
  if (s <= 20) return QColor(187, 255, 255);
  return QColor(224, 255, 255);
}

}  // namespace bq
