// The orrery as painted: the Sun, the Earth's and the Moon's lit and dark halves, the first
// place's dot, the orbits with their dotted joining lines, the painter's order, and the axes.
#include "orrery_map/orrery_painter.h"

#include <gtest/gtest.h>

#include "common/astro_constants.h"
#include "platform/twips_canvas.h"
#include "support/png_for_viewing.h"
#include "support/qt_application.h"

namespace bq {
namespace {

const QColor kSunDisc(255, 255, 0), kSunCore(255, 255, 255);
const QColor kEarthLit(160, 255, 255), kEarthDark(0, 0, 128), kDot(255, 0, 0);
const QColor kMoonLit(255, 255, 255), kMoonDark(79, 79, 79);
const QColor kEarthOrbit(0, 128, 128), kMoonOrbit(128, 0, 128), kSunLine(0, 255, 255);

class OrreryPaintingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureQtApplication(); }

  // Noon at the first place on the equator, the Sun at longitude 0 one AU away (the Earth
  // 2000 twips left of the Sun), the Moon 60 Earth radii (500 twips) from the Earth at
  // longitude 90 (straight up in the picture).
  OrreryFrame Frame() const {
    OrreryFrame f;
    f.in = {60, 1, 0, 90 * kDeg, 0, 0};
    f.displayedTime = "12:00:00";
    f.sunTransit = 12;
    f.orbits = &tables;
    return f;
  }
  QColor At(double xTwips, double yTwips) const {
    return canvas.image().pixelColor(int(xTwips / 15), int(yTwips / 15));
  }
  int Count(QColor colour) const {
    const QImage& image = canvas.image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
  }

  TwipsCanvas canvas{QSize(400, 400)};
  OrreryOrbitTables tables;
};

TEST_F(OrreryPaintingTest, SeenFromAboveEachBodyIsLitOnItsSunwardHalf) {
  PaintOrrery(canvas, Frame());
  test::SaveForViewing(canvas.image(), "orrery_from_above");
  EXPECT_EQ(At(3000, 3000), kSunCore);
  EXPECT_EQ(At(3105, 3000), kSunDisc);
  // The Earth at (1000, 3000): lit towards the Sun on the right, dark on the left.
  EXPECT_EQ(At(1150, 2940), kEarthLit);
  EXPECT_EQ(At(850, 2940), kEarthDark);
  EXPECT_EQ(At(1000 + 255, 2940), kEarthDark) << "the dark rim beyond the lit part";
  // Noon: the place's dot on the Earth's sunward limb.
  EXPECT_EQ(At(1240, 3000), kDot);
  // The Moon at (1000, 2500), the Sun to its right.
  EXPECT_EQ(At(1080, 2500), kMoonLit);
  EXPECT_EQ(At(920, 2500), kMoonDark);
  // Orbits not shown: nothing of them.
  EXPECT_EQ(Count(kEarthOrbit), 0);
  EXPECT_EQ(Count(kMoonOrbit), 0);
  EXPECT_EQ(Count(kSunLine), 0);
}

TEST_F(OrreryPaintingTest, ShownOrbitsPassThroughTheirTablesPointsWithDottedJoiningLines) {
  FillOrbitTables(tables, 0, 356.047 * kDeg, 0.9856002585 * kDeg, 0.016709, -1.151e-9);
  OrreryFrame f = Frame();
  f.orbitsShown = true;
  PaintOrrery(canvas, f);
  test::SaveForViewing(canvas.image(), "orrery_orbits");
  const OrbitPoints points = ProjectOrbits(tables, 3000, 3000, 1000, 3000, 2000, 500, 0, 0);
  for (const int k : {25, 50, 75}) {
    EXPECT_EQ(At(points.earth[k].x, points.earth[k].y), kEarthOrbit) << k;
    const QColor moon = At(points.moon[k].x, points.moon[k].y);
    EXPECT_TRUE(moon == kMoonOrbit || moon == kMoonLit || moon == kMoonDark) << k;
  }
  // The dotted line from the Sun to the Earth: cyan dots with black between them.
  int dots = 0, gaps = 0;
  for (double x = 1500; x < 2700; x += 15) (At(x, 3000) == kSunLine ? dots : gaps) += 1;
  EXPECT_GT(dots, 15);
  EXPECT_GT(gaps, 15);
}

// Edge-on (tilt 90) the viewer looks along +y: the Earth at longitude 270 from the Sun stands
// between the Sun and the viewer, at 90 behind the Sun. Nearer things cover farther ones.
TEST_F(OrreryPaintingTest, EdgeOnTheNearerBodyCoversTheFarther) {
  OrreryFrame f = Frame();
  f.tilt = 90;
  f.in.sunLongitude = 90 * kDeg;  // the Earth at 270°: in front, showing its dark side
  PaintOrrery(canvas, f);
  EXPECT_EQ(At(3000, 3000), kEarthDark);
  EXPECT_EQ(At(3225, 3000), kEarthDark) << "no lit limb when none of the lit half shows";
  EXPECT_EQ(Count(kDot), 0) << "noon faces the Sun, away from the viewer";

  f.in.sunLongitude = 270 * kDeg;  // the Earth at 90°: behind the Sun, fully lit
  PaintOrrery(canvas, f);
  test::SaveForViewing(canvas.image(), "orrery_edge_on_behind");
  EXPECT_EQ(At(3000, 3000), kSunCore);
  EXPECT_EQ(At(3105, 3000), kSunDisc);
  EXPECT_EQ(At(3180, 3000), kEarthLit) << "fully lit beyond the Sun's disc";
}

TEST_F(OrreryPaintingTest, AxesEndsCarryTheirLightColours) {
  TwipsCanvas axes{QSize(60, 60)};
  PaintOrreryAxes(axes, 0, 90);
  const QImage& image = axes.image();
  EXPECT_EQ(image.pixelColor(45, 30), QColor(0, 0, 255)) << "x positive, right";
  EXPECT_EQ(image.pixelColor(10, 30), QColor(0, 0, 128)) << "x negative, left";
  EXPECT_EQ(image.pixelColor(30, 15), QColor(0, 255, 255)) << "z positive, up";
  EXPECT_EQ(image.pixelColor(30, 10), QColor(0, 0, 0)) << "inside the end circle";
  EXPECT_EQ(image.pixelColor(30, 50), QColor(0, 128, 128)) << "z negative, down";
}

TEST(OrreryCaptionsTest, LongitudesAndDistances) {
  const OrreryCaptions c = OrreryCaptionTexts({60.123456, 0.98765432, 370 * kDeg, -30 * kDeg, 0, 0});
  EXPECT_EQ(c.longitudes, "ecliptic longitudes of sun, moon (degrees): 370.0, 330.0");
  EXPECT_EQ(c.sunDistance, "Sun-Earth separation (AU): 0.987654");
  EXPECT_EQ(c.moonDistance, "Moon-Earth separation (Earth radii): 60.12346");
  // The pattern "0.#####0" keeps six decimals, trailing zeros included.
  EXPECT_EQ(OrreryCaptionTexts({0, 1.0, 0, 0, 0, 0}).sunDistance,
            "Sun-Earth separation (AU): 1.000000");
  EXPECT_EQ(OrreryCaptionTexts({0, 1.01672, 0, 0, 0, 0}).sunDistance,
            "Sun-Earth separation (AU): 1.016720");
}

}  // namespace
}  // namespace bq
