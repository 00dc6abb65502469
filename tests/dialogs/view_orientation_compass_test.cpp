/*
 * Checks the compass geometry in twips: which azimuth a click gives, where the needle ends and
 * which points count as inside the hint area.
 */
#include <gtest/gtest.h>

#include "dialogs/compass_geometry.h"

namespace bq {
namespace {

TEST(CompassAzimuthTest, ClickPointsGiveTheirAzimuths) {
  // Points lie around (1375, 1500) with y growing downward, so a smaller y is north; the centre
  // itself gives 90, and just west of north rounds to 360 while just east gives 0. The last case
  // has run 1000 and rise 1732, so its angle from north is 30.
  const struct {
    double x, y;
    int azimuth;
  } cases[] = {
      {1375 + 100, 1500 - 100, 45},   {1375 + 100, 1500 + 100, 135},
      {1375 - 100, 1500 + 100, 225},  {1375 - 100, 1500 - 100, 315},
      {1375 + 400, 1500, 90},         {1375 - 400, 1500, 270},
      {1375, 1500, 90},               {1375, 1500 + 700, 180},
      {1375, 1500 - 700, 0},          {1375 - 3, 1500 - 1000, 360},
      {1375 + 3, 1500 - 1000, 0},     {1375 + 1000, 1500 - 1000 * 1.7320508, 30},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompassAzimuth(c.x, c.y), c.azimuth) << "(" << c.x << ", " << c.y << ")";
}

TEST(NeedleEndTest, CardinalAzimuthsReachTheRose) {
  constexpr double kTolerance = 1e-9;
  // The needle is 1140 twips long: 1375 ± 1140 and 1500 ± 1140 are its cardinal ends.
  const struct {
    double azimuth, x, y;
  } cases[] = {{0, 1375, 360}, {90, 2515, 1500}, {180, 1375, 2640}, {270, 235, 1500}};
  for (const auto& c : cases) {
    const TwipsPoint end = NeedleEnd(c.azimuth);
    EXPECT_NEAR(end.x, c.x, kTolerance) << c.azimuth;
    EXPECT_NEAR(end.y, c.y, kTolerance) << c.azimuth;
  }
}

TEST(CompassHintAreaTest, EdgesAndTheLastHundredTwipsAreOutside) {
  // With the given constants the cases put the limits at x of 0 and 2900 and y of 0 and 2930, each
  // outside, and negative x outside too.
  const struct {
    double x, y;
    bool inside;
  } cases[] = {{1500, 1500, true}, {0, 1500, false},    {1, 1500, true},    {2899, 1500, true},
               {2900, 1500, false}, {1500, 0, false},   {1500, 2929, true}, {1500, 2930, false},
               {-5, 1500, false}};
  for (const auto& c : cases)
    EXPECT_EQ(InCompassHintArea(c.x, c.y, kCompassWidthTwips, kCompassHeightTwips), c.inside)
        << "(" << c.x << ", " << c.y << ")";
}

}  // namespace
}  // namespace bq
