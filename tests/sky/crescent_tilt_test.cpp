#include "sky/crescent_tilt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/astro_constants.h"
#include "common/program_state.h"
#include "support/sky_scene.h"

namespace bq {
namespace {

constexpr double kDirectionToleranceDeg = 20;

class CrescentTiltTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programState() = ProgramState{};
    test::LayOutPanes(QSize(1200, 600), 0.4, false);
  }
  static PanelFrame FrameAround(double azimuth, double altitude) {
    programState().views[0].fixedOnMoon = -1;
    return BuildPanelFrame(1, azimuth, altitude);
  }
};

// Degrees between two directions, 0..180.
double Between(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

TEST_F(CrescentTiltTest, LitLimbFacesTheSun) {
  // Evening: the moon sets in the west ahead of the sun's path, moving down and north; in
  // the morning it rises in the east, moving up and south, with the sun below and behind.
  const struct {
    const char* what;
    double sunAz, sunAlt, moonAz, moonAlt, laterAz, laterAlt;
  } cases[] = {
      {"evening", 290, -8, 270, 15, 272, 12.5},
      {"morning", 80, -8, 95, 12, 97, 14.5},
  };
  for (const auto& c : cases) {
    const PanelFrame f = FrameAround(c.moonAz, c.moonAlt);
    const double tilt = CrescentTilt(f, c.sunAz, c.sunAlt, c.moonAz, c.moonAlt, c.laterAz,
                                     c.laterAlt) / kDeg;
    // Direction from the moon to the sun on the canvas, y upwards.
    const double toSun = std::atan2(f.Y(c.moonAlt) - f.Y(c.sunAlt),
                                    f.X(c.sunAz) - f.X(c.moonAz)) / kDeg;
    EXPECT_LT(Between(tilt, toSun), kDirectionToleranceDeg) << c.what;
  }
}

TEST_F(CrescentTiltTest, MotionAcrossNorthTakesTheShortWay) {
  // The same sky turned by ten degrees of azimuth: the tilt must not change when the moon's
  // 15 minutes carry it across north, in either direction.
  const struct {
    double moonAz, laterAz;
  } cases[] = {{359.9, 0.1}, {0.1, 359.9}};
  for (const auto& c : cases) {
    const PanelFrame across = FrameAround(0, 20);
    const double tilt = CrescentTilt(across, 340, -5, c.moonAz, 20, c.laterAz, 19);
    const PanelFrame turned = FrameAround(10, 20);
    const double expected = CrescentTilt(turned, 350, -5, c.moonAz + 10, 20,
                                         std::fmod(c.laterAz + 10, 360), 19);
    EXPECT_NEAR(Between(tilt / kDeg, expected / kDeg), 0, 1.5) << c.moonAz;
  }
}

}  // namespace
}  // namespace bq
