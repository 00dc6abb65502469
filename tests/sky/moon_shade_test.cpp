/*
 * Checks ChooseMoonShade against a table of cases, each giving the sun's and moon's altitudes and
 * azimuths, their elongation, and the expected colour and eclipse flag. The cases cover day and
 * night, a moon just below the horizon, solar eclipses including pairs straddling azimuth 0, and
 * lunar eclipse colours chosen by small shifts in altitude and elongation.
 */
#include "sky/moon_shade.h"

#include <gtest/gtest.h>

namespace bq {
namespace {

TEST(MoonShade, ColourByDayNightHorizonAndEclipses) {
  // These three colours are expected without an eclipse; lunar eclipse cases carry their own
  // colours in the table.
  const QColor day(192, 192, 192), night(79, 79, 79), below(128, 128, 0);
  const struct {
    const char* name;
    double sunAlt, moonAlt, sunAz, moonAz, elongation;
    QColor colour;
    bool eclipse;
  } cases[] = {
      {"day", 10, 20, 100, 200, 90, day, false},
      {"day, moon on the horizon", 0, 0, 100, 200, 90, day, false},
      {"night", -10, 20, 100, 200, 90, night, false},
      {"moon below", 10, -0.01, 100, 200, 90, below, false},
      {"solar eclipse by day", 30, 30.011, 150, 150.011, 0.01, night, true},
      {"just past a solar eclipse", 30, 30.013, 150, 150, 0.01, day, false},
      {"solar eclipse across north", 30, 30.005, 359.995, 0.003, 0.01, night, true},
      {"solar eclipse across north, other way", 30, 30, 0.004, 359.994, 0.01, night, true},
      {"lunar row 1", -5, 5.05, 100, 280, 179.5, QColor(36, 22, 32), true},
      {"lunar row 2", -4, 5.05, 100, 280, 179.5, QColor(153, 0, 0), true},
      {"lunar row 3", -4, 5.15, 100, 280, 179.5, QColor(255, 0, 0), true},
      {"lunar row 4", -4, 5.25, 100, 280, 178.75, QColor(226, 101, 48), true},
      {"lunar row 5", -4, 5.35, 100, 280, 178.65, QColor(255, 128, 0), true},
      {"no lunar row: elongation short", -4, 5.05, 100, 280, 178.55, night, false},
      {"no lunar row: altitudes too far", -4, 5.45, 100, 280, 179.9, night, false},
      {"no lunar row: moon on the horizon", -0.5, 0, 100, 280, 179.9, night, false},
  };
  for (const auto& c : cases) {
    // Each case's name is traced, so a failure shows which case broke.
    SCOPED_TRACE(c.name);
    const MoonShade shade = ChooseMoonShade(c.sunAlt, c.moonAlt, c.sunAz, c.moonAz, c.elongation);
    EXPECT_EQ(shade.colour, c.colour);
    EXPECT_EQ(shade.eclipse, c.eclipse);
  }
}

}  // namespace
}  // namespace bq
