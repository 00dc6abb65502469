#include "sky/hud_segments.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/errors.h"

namespace bq {
namespace {

constexpr float kTwipTolerance = 0.001f;  // single precision of a few hundred twips
const double kHalfRoot2 = std::sqrt(0.5), kHalfRoot3 = std::sqrt(0.75);

void ExpectSegment(const HudSegment& s, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(s.x1, x1, kTwipTolerance);
  EXPECT_NEAR(s.y1, y1, kTwipTolerance);
  EXPECT_NEAR(s.x2, x2, kTwipTolerance);
  EXPECT_NEAR(s.y2, y2, kTwipTolerance);
}

TEST(HudSegments, AzimuthNeedleRunsFromThePivotTowardsTheAzimuth) {
  // North is up, east to the right, on a needle of 350 twips from (450, 497).
  const struct { double azimuth, x, y; } cases[] = {
      {0, 450, 147},
      {45, 450 + 350 * kHalfRoot2, 497 - 350 * kHalfRoot2},
      {90, 800, 497},
      {120, 450 + 350 * kHalfRoot3, 497 + 175},
      {180, 450, 847},
      {270, 100, 497},
      {360, 450, 147},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.azimuth);
    ExpectSegment(AzimuthNeedle(c.azimuth), 450, 497, c.x, c.y);
  }
}

TEST(HudSegments, AltitudeBarIsHorizontalAtTheSineOfTheAltitude) {
  const struct { double altitude, y; } cases[] = {
      {90, 147}, {30, 322}, {0, 497}, {-30, 672}, {-90, 847}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.altitude);
    ExpectSegment(AltitudeBar(c.altitude), 1100, c.y, 1800, c.y);
  }
}

TEST(HudSegments, MoonInstrumentAndViewingNeedleFollowTheView) {
  HudInputs in;
  in.sunAzimuth = 90;
  in.sunAltitude = 30;
  in.moonAzimuth = 180;
  in.moonAltitude = -30;
  BodyTable bodies;
  bodies.bodyAzimuths[9] = 270;  // a zodiac sign
  bodies.bodyAltitudes[9] = 90;
  const struct {
    const char* view;
    Flag fixedOnMoon, followsBody;
    double moonNeedleX, moonBarY, viewNeedleX, viewNeedleY;
  } cases[] = {
      // Fixed on the moon: both needles on the moon.
      {"moon", -1, 0, 450, 672, 450, 847},
      // Following a body (kept as a moon-fixed view): both on the body.
      {"body", -1, -1, 100, 147, 100, 497},
      // Fixed azimuth 0: the moon instrument on the moon, the viewing needle north.
      {"fixed", 0, 0, 450, 672, 450, 147},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    PlaceView view;
    view.fixedOnMoon = c.fixedOnMoon;
    view.followsBody = c.followsBody;
    view.bodyIndex = 9;
    view.viewAzimuth = 0;
    const HudPlaceSegments s = PlaceHudSegments(in, view, bodies);
    ExpectSegment(s[kSunAzimuthNeedle], 450, 497, 800, 497);
    ExpectSegment(s[kSunAltitudeBar], 1100, 322, 1800, 322);
    EXPECT_NEAR(s[kMoonAzimuthNeedle].x2, c.moonNeedleX, kTwipTolerance);
    EXPECT_NEAR(s[kMoonAltitudeBar].y1, c.moonBarY, kTwipTolerance);
    EXPECT_NEAR(s[kViewAzimuthNeedle].x2, c.viewNeedleX, kTwipTolerance);
    EXPECT_NEAR(s[kViewAzimuthNeedle].y2, c.viewNeedleY, kTwipTolerance);
  }
}

TEST(HudSegments, FollowedBodyOutsideTheTableIsASubscriptError) {
  PlaceView view;
  view.followsBody = -1;
  for (std::int16_t index : {std::int16_t(-1), std::int16_t(kBodyRows)}) {
    view.bodyIndex = index;
    try {
      PlaceHudSegments(HudInputs{}, view, BodyTable{});
      ADD_FAILURE() << index;
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.number(), kErrSubscript);
    }
  }
}

}  // namespace
}  // namespace bq
