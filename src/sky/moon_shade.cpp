/*
 * Chooses the moon disc's colour and whether its lit part is hidden. It sets a base colour by
 * altitude, then applies the solar-eclipse and lunar-eclipse tests in turn, each overwriting the
 * previous result.
 */
#include "sky/moon_shade.h"

#include <cmath>

#include "common/angles.h"

namespace bq {
namespace {

const QColor kDayMoon(192, 192, 192), kNightMoon(79, 79, 79), kMoonBelow(128, 128, 0);
constexpr double kSolarEclipseReach = 0.012;  // degrees

struct LunarEclipseRow {
  double altitudeSum, elongation;  // L and E, degrees
  QColor colour;
};
const LunarEclipseRow kLunarEclipseRows[] = {
    {1.0, 179.0, QColor(36, 22, 32)},    {1.1, 178.9, QColor(153, 0, 0)},
    {1.2, 178.8, QColor(255, 0, 0)},     {1.3, 178.7, QColor(226, 101, 48)},
    {1.4, 178.6, QColor(255, 128, 0)},
};

}  // namespace

MoonShade ChooseMoonShade(double sunAltitude, double moonAltitude, double sunAzimuth,
                          double moonAzimuth, double elongation) {
  MoonShade shade;
  // A moon altitude of exactly 0 counts as up.
  if (moonAltitude < 0) shade.colour = kMoonBelow;
  else shade.colour = sunAltitude >= 0 ? kDayMoon : kNightMoon;

  // Azimuths on either side of north are close too: 359.995 and 0.003 are 0.008 apart.
  if (std::fabs(sunAltitude - moonAltitude) <= kSolarEclipseReach &&
      std::fabs(Wrap180(sunAzimuth - moonAzimuth)) <= kSolarEclipseReach) {
    shade = {kNightMoon, true};
  }
  if (sunAltitude < 0 && moonAltitude > 0) {
    // Rows run tightest first and the first that fits wins: a sum of 1.25 with elongation 178.85
    // fails rows 1.0 to 1.2 and takes (226, 101, 48).
    for (const LunarEclipseRow& row : kLunarEclipseRows) {
      if (std::fabs(sunAltitude + moonAltitude) <= row.altitudeSum &&
          elongation >= row.elongation) {
        shade = {row.colour, true};
        break;
      }
    }
  }
  return shade;
}

}  // namespace bq
