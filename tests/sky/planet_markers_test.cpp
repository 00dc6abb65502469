// Planet discs: their size from diameter and magnitude, and where they are painted.
#include "sky/planet_markers.h"

#include <gtest/gtest.h>

#include "sky_test_scene.h"

namespace bq {
namespace {

const QColor kWhite(255, 255, 255), kName(255, 0, 0);
constexpr double kPixelTolerance = 1.0;

TEST(PlanetSizeTest, FactorStaysBetweenATenthAndThreeTenths) {
  const struct {
    const char* what;
    double diameter, magnitude, factor;
  } cases[] = {
      {"Venus, bright", 30, -4.4, 0.3},       // 39 before the limit
      {"Neptune", 2.3, 7.8, 0.1},             // far below the floor
      {"Saturn", 18, 0.5, 0.1},               // 0.0296: the floor
      {"between", 19192.6, 1, 0.1},           // exactly the floor
      {"middle", 19192.6 * 2.5, 1, 0.25},     // unchanged inside the range
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(PlanetSizeFactor(c.diameter, c.magnitude), c.factor, 1e-12) << c.what;
  }
}

TEST(PlanetSizeTest, FollowedPlanetIsFiveTimesLargerUpToThreeQuartersOfTheSun) {
  const struct {
    double factor, sunRadius;
    bool followed;
    double radius;
  } cases[] = {
      {0.1, 120, false, 12},  {0.3, 120, false, 36},
      {0.1, 120, true, 60},   {0.15, 120, true, 90},  {0.3, 120, true, 90},
      {0.1, 15, true, 8},     // 7.5 rounds to the even 8
      {0.3, 15, true, 11},    // 22.5 limited to 11.25, rounded
      {0.1, 1500, true, 750}, {0.2, 1500, true, 1125},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(PlanetDiscRadius(c.factor, c.sunRadius, c.followed), c.radius, 1e-4)
        << c.factor << " " << c.sunRadius << " " << c.followed;
  }
}

class PlanetMarkersTest : public test::SkySceneTest {
 protected:
  void SetUp() override {
    SkySceneTest::SetUp();
    programState().prefs.showMazzolos = -1;
    programState().menuChecks.gridLines1 = -1;
    PlaceVenus(180, 50);  // the middle of the pane
  }
  static void PlaceVenus(double azimuth, double altitude) {
    BodyTable& b = programState().bodies;
    b.bodyNames[1] = "Venus";
    b.bodyAzimuths[1] = azimuth;
    b.bodyAltitudes[1] = altitude;
    b.planetMeanDiameters[1] = 30;
    b.planetMagnitudes[1] = -4.4;
    b.planetRowValid[1] = -1;
  }
  // Width in pixels of the white run through a point.
  int WhiteWidth(QPoint at) {
    const QImage& image = canvas.image();
    int left = at.x(), right = at.x();
    while (left > 0 && image.pixelColor(left - 1, at.y()) == kWhite) --left;
    while (right < image.width() - 1 && image.pixelColor(right + 1, at.y()) == kWhite) ++right;
    return image.pixelColor(at) == kWhite ? right - left + 1 : 0;
  }
  // The pixel of azimuth 180 and altitude 50, the middle of the fixed view.
  static QPoint Middle() { return QPoint(kWidth / 2, Pixel(BuildPanelFrame(1, 180, 50).Y(50))); }
};

TEST_F(PlanetMarkersTest, DiscAndNameStandAtThePlanetsPlace) {
  const struct {
    double azimuth, altitude;
  } cases[] = {{180, 50}, {170, 45}, {189, 58}};
  for (const auto& c : cases) {
    PlaceVenus(c.azimuth, c.altitude);
    canvas.clear();
    Paint();
    const PanelFrame f = Frame();
    // Over spans below 85 degrees the grid covers the pane exactly: azimuth and altitude
    // scale linearly from the frame's left and bottom edges.
    const double span = programState().panes.horizontalSpan, height = programState().panes.pane1VerticalSpan;
    const QPointF at((f.left + f.width() * (c.azimuth - 180 + span / 2) / span) / 15,
                     (f.bottom - f.height() * (c.altitude - 40) / height) / 15);
    const auto disc = test::Centroid(canvas.image(), kWhite,
                                     QRect(at.toPoint() - QPoint(6, 6), QSize(13, 13)));
    ASSERT_TRUE(disc.has_value()) << c.azimuth;
    EXPECT_NEAR(disc->x(), at.x(), kPixelTolerance) << c.azimuth;
    EXPECT_NEAR(disc->y(), at.y(), kPixelTolerance) << c.azimuth;
    const auto name = test::Centroid(canvas.image(), kName,
                                     QRect(at.toPoint() + QPoint(6, -20), QSize(40, 24)),
                                     true);
    EXPECT_TRUE(name.has_value()) << c.azimuth;
  }
}

TEST_F(PlanetMarkersTest, FollowedPlanetIsDrawnLarger) {
  Paint();
  const int plain = WhiteWidth(Middle());
  PlaceView& v = programState().views[0];
  v.fixedOnMoon = 0;
  v.followsBody = -1;
  v.bodyIndex = 1;  // the view follows Venus, which stands at the centre
  canvas.clear();
  Paint();
  // 0.75 x 120 twips = 6 pixels of radius, less the black rim.
  EXPECT_NEAR(WhiteWidth(Middle()), 11, 1);
  EXPECT_LT(plain, 6);
}

TEST_F(PlanetMarkersTest, TogglesDecideWhetherPlanetsAppear) {
  const struct {
    const char* what;
    Flag catalogueLoaded, grid, showMazzolos, rowValid;
    double sun;
    bool shown;
  } cases[] = {
      {"night", -1, -1, -1, -1, -20, true},
      {"grid off, catalogue loaded", -1, 0, -1, -1, -20, false},
      {"grid off, no catalogue", 0, 0, -1, -1, -20, true},
      {"display off", 0, -1, 0, -1, -20, false},
      {"sun at -5, no daytime display", 0, -1, -1, -1, -5, false},
      {"no values computed", 0, -1, -1, 0, -20, false},
  };
  for (const auto& c : cases) {
    programState().constellations.constellationDataLoaded = c.catalogueLoaded;
    programState().menuChecks.gridLines1 = c.grid;
    programState().prefs.showMazzolos = c.showMazzolos;
    programState().bodies.planetRowValid[1] = c.rowValid;
    in.sunAltitude = c.sun;
    canvas.clear();
    Paint();
    EXPECT_EQ(WhiteWidth(Middle()) > 0, c.shown) << c.what;
  }
}

TEST_F(PlanetMarkersTest, PlanetBeyondSixteenBitsOfTwipsIsDrawnInAWidePane) {
  TwipsCanvas wide(QSize(2400, 600));
  test::LayOutPanes(QSize(2400, 600), 0.4, false);
  const double span = programState().panes.horizontalSpan;  // 79.96: the grid covers it
  PlaceVenus(180 + 0.45 * span, 50);
  Grids(wide, in, out);
  const PanelFrame f = Frame();
  const double x = (f.left + 0.95 * f.width()) / 15;
  const auto disc = test::Centroid(wide.image(), kWhite, QRect(int(x) - 6, Middle().y() - 6, 13, 13));
  ASSERT_TRUE(disc.has_value());
  EXPECT_NEAR(disc->x(), x, kPixelTolerance);
}

}  // namespace
}  // namespace bq
