// The pane as painted: sky and ground, horizon, grid, daily paths, the sun's and moon's
// canvas points, and the error convention.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "sky_test_scene.h"

namespace bq {
namespace {

const QColor kGround(0, 255, 0), kGrid(0, 128, 0), kBlack(0, 0, 0);
const QColor kSunPath(0, 128, 128), kMoonPath(128, 0, 128);

class SkyPanelPaintingTest : public test::SkySceneTest {
 protected:
  void SetUp() override {
    SkySceneTest::SetUp();
    test::FixView(1, 180, -10);  // the horizon across the middle of the pane
  }
  // Pixel row of altitude 0 from the spans alone: 10 of the ~20 degrees above the bottom.
  int HorizonPixel() const {
    const PanelFrame f = Frame();
    const double span = programState().panes.pane1VerticalSpan;  // below 85: rows cover it
    return Pixel(f.bottom - (f.bottom - f.top) * 10 / span);
  }
};

TEST_F(SkyPanelPaintingTest, SkyColourFollowsTheSunAndGroundLiesBelowTheHorizon) {
  const struct {
    double sun;
    QColor sky;
  } cases[] = {{-20, kBlack},
               {-10, QColor(0, 0, 128)},
               {-5, QColor(0, 0, 255)},
               {-3, QColor(128, 128, 255)},
               {0, QColor(64, 255, 255)},
               {10, QColor(187, 255, 255)},
               {30, QColor(224, 255, 255)}};
  for (const auto& c : cases) {
    canvas.clear();
    in.sunAltitude = c.sun;
    const QImage& image = Paint();
    EXPECT_EQ(image.pixelColor(600, 100), c.sky) << c.sun;
    EXPECT_EQ(image.pixelColor(600, 500), kGround) << c.sun;
  }
}

TEST_F(SkyPanelPaintingTest, HorizonLiesAtAltitudeZero) {
  in.sunAltitude = 10;
  const QImage& image = Paint();
  const int row = HorizonPixel();
  for (int x : {20, 600, 1180}) {
    EXPECT_EQ(image.pixelColor(x, row - 1), QColor(187, 255, 255)) << x;
    EXPECT_EQ(image.pixelColor(x, row + 1), kGround) << x;
  }
}

TEST_F(SkyPanelPaintingTest, HorizonAtTheBottomEdgeLeavesOneRowOfGround) {
  test::FixView(1, 180, 0);
  const QImage& image = Paint();  // at night the sky is not filled over it
  const int bottom = Pixel(Frame().bottom);
  EXPECT_EQ(image.pixelColor(600, bottom), kGround);
  EXPECT_EQ(image.pixelColor(600, bottom - 1), kBlack);
}

TEST_F(SkyPanelPaintingTest, FirstPlaceGroundStopsAtItsOwnTopEdge) {
  test::LayOutPanes(QSize(kWidth, kHeight), 0.4, true);
  test::FixView(1, 180, -40);  // the horizon far above the lower pane
  const QImage& image = Paint();
  const SkyPaneGeometry& g = programState().panes;
  EXPECT_EQ(image.pixelColor(600, Pixel((g.pane1Top + g.pane1Bottom) / 2)), kGround);
  EXPECT_EQ(image.pixelColor(600, Pixel(g.pane1Top + 15)), kGround);
  EXPECT_EQ(image.pixelColor(600, Pixel(g.pane1Top - 100)), kBlack);  // the strip
  EXPECT_EQ(image.pixelColor(600, Pixel(g.pane2Bottom / 2)), kBlack);  // the upper pane
}

// Grid lines crossed by a pixel row between two altitude lines, away from every label.
int VerticalGridLines(const QImage& image, int row) {
  int lines = 0;
  for (int x = 1; x < image.width(); ++x) {
    if (image.pixelColor(x, row) == kGrid && image.pixelColor(x - 1, row) != kGrid) ++lines;
  }
  return lines + (image.pixelColor(0, row) == kGrid ? 1 : 0);
}

TEST_F(SkyPanelPaintingTest, GridHasItsColumnsAndTheRightFrameLine) {
  programState().menuChecks.gridLines1 = -1;
  // A 1200-pixel pane spans 15.99 / zoom degrees.
  const struct {
    double span;
    int columns;
  } cases[] = {{39.98, 9}, {112, 11}, {130, 13}};
  for (const auto& c : cases) {
    test::LayOutPanes(QSize(kWidth, kHeight), 1200 * 15 * test::kSemidiameterDeg / 300 / c.span,
                      false);
    canvas.clear();
    const QImage& image = Paint();
    const PanelFrame f = Frame();
    const int row = Pixel(f.bottom - 4.5 * f.rowHeight);
    EXPECT_EQ(VerticalGridLines(image, row), c.columns + 1) << c.span;
  }
}

TEST_F(SkyPanelPaintingTest, GridSwitchedOffLeavesNoGridColourAndTheSameSky) {
  in.sunAltitude = 10;
  programState().menuChecks.gridLines1 = -1;
  const QImage withGrid = Paint().copy();
  programState().menuChecks.gridLines1 = 0;
  canvas.clear();
  const QImage& without = Paint();
  EXPECT_FALSE(test::Centroid(without, kGrid, without.rect()).has_value());
  EXPECT_TRUE(test::Centroid(withGrid, kGrid, withGrid.rect()).has_value());
  EXPECT_EQ(without.pixelColor(333, 111), withGrid.pixelColor(333, 111));
}

TEST_F(SkyPanelPaintingTest, DailyPathIsDrawnWhereItsSamplesLieAndOnBothSidesOfNorth) {
  // The sun's path climbs steadily while its azimuth runs once round from 180 degrees, so
  // that it crosses north in the middle of the day; the view looks north, written 0 or 360.
  programState().menuChecks.ephemerels = -1;
  auto& sun = programState().dailyPaths[0].sunPathPoints;
  for (int i = 0; i <= 2879; ++i) {
    sun.push_back({std::fmod(180 + i * 0.125, 360), -10 + i * 30.0 / 2879});
  }
  for (double view : {0.0, 360.0}) {
    SCOPED_TRACE(view);
    test::FixView(1, view, -5);
    canvas.clear();
    const QImage& image = Paint();
    const PanelFrame f = Frame();
    // Samples 1360 and 1520 stand at azimuths 350 and 10: drawn there, and so is the stretch
    // between them through north.
    for (int i : {1360, 1420, 1440, 1460, 1520}) {
      const QPoint sample(Pixel(f.XWrapped(sun[i].azimuth)), Pixel(f.Y(sun[i].altitude)));
      EXPECT_GT(CountNear(kSunPath, sample, 1), 0) << sun[i].azimuth;
    }
    // The jump from 359.875 to 0 of the old mapping would run level to the right from
    // azimuth 0.
    const int jumpRow = Pixel(f.Y(sun[1440].altitude));
    EXPECT_EQ(CountNear(kSunPath, QPoint(Pixel(f.XWrapped(15)), jumpRow), 3), 0);
    // No moon path was sampled: nothing of its colour.
    EXPECT_FALSE(test::Centroid(image, kMoonPath, image.rect()).has_value());
  }
}

TEST_F(SkyPanelPaintingTest, SunAndMoonPointsAndWhetherTheyLieInThePane) {
  const struct {
    double view, sunAzimuth, moonAzimuth;
    double sunFromCentre;  // degrees right of the centre; 0 for a sun off the pane
  } cases[] = {
      {350, 5, 350, 15},       // north between the centre and the sun
      {10, 357.9, 10, -12.1},  // and between the sun and the centre
      {360, 0.72, 360, 0.72},  // the view written 360
      {0, 0.72, 360, 0.72},    // and 0: the same place
      {180, 10, 180, 0},       // behind the viewer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    test::FixView(1, c.view, 0);
    in.sunAzimuth = c.sunAzimuth, in.sunAltitude = 5;
    in.moonAzimuth = c.moonAzimuth, in.moonAltitude = 0;  // on the bottom edge: inside
    Paint();
    const PanelFrame f = Frame();
    const double twipsPerDegree = f.width() / (f.columnCount * f.columnSpacing);
    if (c.sunFromCentre != 0) {
      EXPECT_NEAR(out.sunX, (f.left + f.right) / 2 + c.sunFromCentre * twipsPerDegree, 1);
      EXPECT_EQ(out.sunOutside, 0);
    } else {
      EXPECT_EQ(out.sunOutside, -1);
    }
    EXPECT_EQ(out.moonX, (f.left + f.right) / 2);
    EXPECT_EQ(out.moonY, f.bottom);
    EXPECT_EQ(out.moonOutside, 0);
  }
}

TEST_F(SkyPanelPaintingTest, PaneWiderThanSixteenBitsOfTwipsMapsItsFarSide) {
  TwipsCanvas wide(QSize(2400, 300));
  test::LayOutPanes(QSize(2400, 300), 0.4, false);
  test::FixView(1, 180, 0);
  const double span = programState().panes.horizontalSpan;  // 79.96: 9 equal columns
  in.sunAzimuth = 180 + 0.45 * span, in.sunAltitude = 5;
  Grids(wide, in, out);
  const PanelFrame f = Frame();
  EXPECT_NEAR(out.sunX, f.left + 0.95 * f.width(), 1);
  EXPECT_GT(out.sunX, 32767);
  EXPECT_EQ(out.sunOutside, 0);
  EXPECT_EQ(wide.image().pixelColor(2350, 100), QColor(187, 255, 255));  // sky painted there
}

TEST_F(SkyPanelPaintingTest, SmallZoomsWriteInSixPoints) {
  const struct {
    double zoom, points;
  } cases[] = {{0.19, 6}, {0.2, 8}, {1, 8}};
  programState().menuChecks.gridLines1 = -1;
  for (const auto& c : cases) {
    test::LayOutPanes(QSize(kWidth, kHeight), c.zoom, false);
    Paint();
    EXPECT_EQ(canvas.fontSize(), c.points) << c.zoom;
  }
}

TEST_F(SkyPanelPaintingTest, FollowedBodyOutsideTheTableIsReportedByGrids) {
  programState().views[0].followsBody = -1;
  programState().views[0].bodyIndex = 19;
  Paint();
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(messages->texts[0],
            "Error 9 (Subscript out of range) in procedure Grids of Module Module1");
}

TEST_F(SkyPanelPaintingTest, PaintingErrorIsReportedByAxisAndSilentWhileStartingUp) {
  in.sunAltitude = 1e12;  // no canvas row holds it
  canvas.setFillStyle(FillStyle::Transparent);
  canvas.setFillColour(QColor(1, 2, 3));
  Paint();
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(messages->texts[0], "Error 6 (Overflow) in procedure Axis of Module Module1");
  EXPECT_EQ(canvas.fillStyle(), FillStyle::Transparent);
  EXPECT_EQ(canvas.fillColour(), QColor(1, 2, 3));
  programState().windows.startingUp = -1;
  Paint();
  EXPECT_EQ(messages->texts.size(), 1u);
}

// A pane without room to draw in (a window shrunk to nothing, or no pane yet) is left as it
// was, without a message.
TEST_F(SkyPanelPaintingTest, APaneWithoutRoomIsLeftBlankWithoutAMessage) {
  const SkyPaneGeometry laidOut = programState().panes;
  const struct {
    const char* what;
    std::function<void(SkyPaneGeometry&, MenuChecks&)> shrink;
  } cases[] = {
      {"no span across", [](SkyPaneGeometry& g, MenuChecks&) { g.horizontalSpan = 0; }},
      {"no width inside the margins",
       [](SkyPaneGeometry& g, MenuChecks&) { g.paneRight = g.paneLeft + 15; }},
      {"no height inside the margins",
       [](SkyPaneGeometry& g, MenuChecks&) { g.pane1Bottom = g.pane2Top + 15; }},
      {"split, no span up the first pane",
       [](SkyPaneGeometry& g, MenuChecks& checks) {
         checks.splitScreen = -1;
         g.pane1VerticalSpan = 0;
       }},
  };
  for (const auto& c : cases) {
    programState().panes = laidOut;
    programState().menuChecks.splitScreen = 0;
    c.shrink(programState().panes, programState().menuChecks);
    canvas.clear();
    const QColor blank = canvas.image().pixelColor(600, 300);
    canvas.setFillColour(QColor(1, 2, 3));
    Paint();
    EXPECT_TRUE(messages->texts.empty()) << c.what;
    EXPECT_EQ(canvas.image().pixelColor(600, 300), blank) << c.what;
    EXPECT_EQ(canvas.fillColour(), QColor(1, 2, 3)) << c.what;
  }
}

}  // namespace
}  // namespace bq
