#pragma once
// The colour of the moon's disc: by day, by night, below the horizon, in a solar eclipse and
// in five shades of a lunar eclipse; an eclipse also hides the lit part.
#include <QColor>

namespace bq {

struct MoonShade {
  QColor colour;
  bool eclipse = false;  // true: the lit part is not drawn
};

// Angles in degrees (altitudes refracted, azimuths from north through east, `elongation` the
// moon's from the sun). Later rules override earlier ones: day (192, 192, 192) with both up,
// night (79, 79, 79) with the sun down, (128, 128, 0) with the moon down; a solar eclipse,
// sun and moon within 0.012 degrees in altitude and in azimuth (across 0/360 as well),
// (79, 79, 79); a lunar eclipse, the sun down, the moon up, |sum of altitudes| <= L and
// elongation >= E for the first row (L, E) of (1.0, 179.0) ... (1.4, 178.6) that holds.
MoonShade ChooseMoonShade(double sunAltitude, double moonAltitude, double sunAzimuth,
                          double moonAzimuth, double elongation);

}  // namespace bq
