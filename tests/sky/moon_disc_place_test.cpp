// Where the cycle paints the moon: its disc and lit part stand at the moon's topocentric
// place, checked on the picture against the engine's geocentric moon turned rigorously to
// the horizon.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <cmath>

#include "common/program_state.h"
#include "engine/refraction.h"
#include "engine/sun_moon.h"
#include "sky/cycle_fixture.h"
#include "sky/panel_frame.h"
#include "support/engine_moon_on_sky.h"
#include "support/independent_sun.h"
#include "support/png_for_viewing.h"

namespace bq {
namespace {

const QColor kNightMoon(79, 79, 79), kLit(255, 255, 255);
constexpr double kPixelTolerance = 1.5;  // at 100% zoom a pixel is 0.013 degree
constexpr double kLineReach = 2;        // a lit chord's width beyond the rim, pixels

class MoonDiscPlaceTest : public test::CycleTest {};

// 2024 March 15, 20:00 at the default place (18:00 UT): a five-day crescent in the west,
// 20 degrees up. The geocentric hour angle would put it about half a degree off.
TEST_F(MoonDiscPlaceTest, DiscAndLitPartStandAtTheTopocentricPlace) {
  ProgramState& m = programState();
  m.prefs.calcMethod = 5;
  m.instant.displayedTime = "20:00:00";
  test::LayOutPanes(QSize(960, 540), 1.0, false);
  const PlaceRecord& p = m.place1;
  const ObserverInstant in{20, test::JulianDay0h(2024, 3, 15) + 18.0 / 24 - 2451545,
                           p.timeZone, p.longitude, p.latitude, p.height};
  SunMoonResult r;
  ASSERT_TRUE(SunMoon(in, r, 0));
  const test::HorizonPlace moon = test::RigorousMoon(in, r, 5);
  const double apparentAltitude = RefractAltitude(moon.altitude);
  ASSERT_GT(apparentAltitude, 5);
  test::FixView(1, std::nearbyint(moon.azimuth), std::floor(apparentAltitude) - 3);

  ephemerals();
  const QImage& image = surface.canvas.image();
  test::SaveForViewing(image, "MoonDiscPlaceTest_DiscAndLitPartStandAtTheTopocentricPlace");

  const PanelFrame f = BuildPanelFrame(1, m.views[0].viewAzimuth, 0);
  const QPointF expected(f.X(moon.azimuth) / double(kTwipsPerPixel),
                         f.Y(apparentAltitude) / double(kTwipsPerPixel));
  const double radius = m.panes.sunRadiusTwips * r.moonDiameter / r.sunDiameter / kTwipsPerPixel;
  int disc = 0, lit = 0, litOutside = 0;
  QPointF discSum, litSum;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c != kNightMoon && c != kLit) continue;
      ++disc;
      discSum += QPointF(x, y);
      if (c != kLit) continue;
      ++lit;
      litSum += QPointF(x, y);
      litOutside += std::hypot(x - expected.x(), y - expected.y()) > radius + kLineReach;
    }
  }
  ASSERT_GT(lit, 0);
  const QPointF centre = discSum / disc;
  EXPECT_NEAR(centre.x(), expected.x(), kPixelTolerance);
  EXPECT_NEAR(centre.y(), expected.y(), kPixelTolerance);
  EXPECT_EQ(litOutside, 0);
  // The lit side faces the sun, set below the western horizon.
  const QPointF sun(f.X(r.sunAzimuth) / double(kTwipsPerPixel),
                    f.Y(r.sunAltitude) / double(kTwipsPerPixel));
  const QPointF toLit = litSum / lit - expected, toSun = sun - expected;
  EXPECT_GT(toLit.x() * toSun.x() + toLit.y() * toSun.y(), 0);
  EXPECT_TRUE(messages->texts.empty());
}

}  // namespace
}  // namespace bq
