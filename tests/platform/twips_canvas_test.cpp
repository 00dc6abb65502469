#include "platform/twips_canvas.h"

#include <gtest/gtest.h>

#include <QRect>
#include <cmath>
#include <vector>

#include "common/errors.h"
#include "support/png_for_viewing.h"
#include "support/qt_application.h"

namespace bq {
namespace {

const QColor kRed(255, 0, 0), kWhite(255, 255, 255), kBlue(0, 0, 255);

QColor At(const TwipsCanvas& canvas, int x, int y) { return canvas.image().pixelColor(x, y); }

// The smallest rectangle holding every pixel that is not black.
QRect DrawnArea(const TwipsCanvas& canvas) {
  const QImage& image = canvas.image();
  QRect area;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) != 0) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

class TwipsCanvasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureQtApplication(); }
};

TEST_F(TwipsCanvasTest, FilledRectangleCoversThePixelsOfBothCorners) {
  TwipsCanvas canvas(QSize(60, 60));
  // Corners given in either order; twips 164 lies in pixel 10, twips 614 in pixel 40.
  canvas.fillRectangle(450, 614, 164, 300, kRed);
  const struct { int x, y; bool red; } cases[] = {
      {10, 20, true},  {30, 40, true},  {20, 30, true},  {9, 20, false},
      {31, 40, false}, {10, 19, false}, {30, 41, false},
  };
  for (const auto& c : cases) EXPECT_EQ(At(canvas, c.x, c.y) == kRed, c.red) << c.x << "," << c.y;
  EXPECT_EQ(DrawnArea(canvas), QRect(QPoint(10, 20), QPoint(30, 40)));
}

TEST_F(TwipsCanvasTest, PositionsBeyondSixteenBitsOfTwipsAreDrawn) {
  TwipsCanvas canvas(QSize(2400, 4));  // a pane wider than 32767 twips
  canvas.fillRectangle(35010, 0, 35024, 15, kRed);  // pixel 2334
  EXPECT_EQ(DrawnArea(canvas), QRect(2334, 0, 1, 2));
}

TEST_F(TwipsCanvasTest, CircleAspectSetsTheVerticalRadius) {
  // Radius 600 twips = 40 pixels around pixel (60, 60); the larger radius is `radius`.
  const struct { double aspect; int rx, ry; } cases[] = {{1, 40, 40}, {0.5, 40, 20}, {2, 20, 40}};
  for (const auto& c : cases) {
    TwipsCanvas canvas(QSize(120, 120));
    canvas.setFillStyle(FillStyle::Solid);
    canvas.setFillColour(kWhite);
    canvas.drawCircle(900, 900, 600, kWhite, c.aspect);
    constexpr int kMargin = 2;  // pixels on either side of the rim
    for (int sign : {-1, 1}) {
      EXPECT_EQ(At(canvas, 60 + sign * (c.rx - kMargin), 60), kWhite) << c.aspect;
      EXPECT_NE(At(canvas, 60 + sign * (c.rx + kMargin), 60), kWhite) << c.aspect;
      EXPECT_EQ(At(canvas, 60, 60 + sign * (c.ry - kMargin)), kWhite) << c.aspect;
      EXPECT_NE(At(canvas, 60, 60 + sign * (c.ry + kMargin)), kWhite) << c.aspect;
    }
    test::SaveForViewing(canvas.image(), QString("circle_aspect_%1").arg(c.aspect));
  }
}

TEST_F(TwipsCanvasTest, FillStyleDecidesWhetherTheInsideTakesTheFillColour) {
  const struct { FillStyle style; QColor inside; } cases[] = {
      {FillStyle::Solid, kBlue}, {FillStyle::Transparent, Qt::black}};
  for (const auto& c : cases) {
    TwipsCanvas canvas(QSize(120, 120));
    canvas.setFillStyle(c.style);
    canvas.setFillColour(kBlue);
    canvas.drawCircle(900, 900, 600, kRed);
    EXPECT_EQ(At(canvas, 60, 60), c.inside);
    EXPECT_EQ(DrawnArea(canvas), QRect(QPoint(20, 20), QPoint(100, 100)));
    EXPECT_EQ(At(canvas, 20, 60), kRed);  // the rim, on the horizontal through the centre
  }
}

TEST_F(TwipsCanvasTest, TextHangsFromItsTopLeftCornerAndMeasuresAsDrawn) {
  TwipsCanvas canvas(QSize(200, 80));
  canvas.setTextColour(kWhite);
  canvas.drawText(300, 450, "HHHH");  // pixel (20, 30)
  const QRect area = DrawnArea(canvas);
  EXPECT_GE(area.left(), 20);
  EXPECT_LE(area.left(), 22);
  EXPECT_GE(area.top(), 30);  // the capitals' tops sit a little below the text's top
  EXPECT_LE(area.top(), 34);
  // The measured width ends where the drawing ends, to within the glyphs' side bearings.
  const double widthPixels = canvas.textWidth("HHHH") / kTwipsPerPixel;
  EXPECT_NEAR(area.right() + 1 - 20, widthPixels, 3);
  test::SaveForViewing(canvas.image(), "text_top_left");
}

TEST_F(TwipsCanvasTest, FontSizeAndBoldWidenTheText) {
  TwipsCanvas canvas(QSize(10, 10));
  EXPECT_EQ(canvas.fontSize(), 8);
  const double at8 = canvas.textWidth("Aquarius");
  canvas.setFontSize(10);
  EXPECT_EQ(canvas.fontSize(), 10);
  EXPECT_NEAR(canvas.textWidth("Aquarius") / at8, 10.0 / 8.0, 0.15);
  const double plain10 = canvas.textWidth("Aquarius");
  canvas.setFontBold(true);
  EXPECT_GT(canvas.textWidth("Aquarius"), plain10);
  EXPECT_THROW(canvas.setFontSize(0), ProgramError);
}

TEST_F(TwipsCanvasTest, LineWidthAndFarEndsAreHonoured) {
  TwipsCanvas canvas(QSize(50, 20));
  canvas.setLineWidth(2);
  canvas.drawLine(-1e9, 150, 1e9, 150, kRed);  // through row 10, clipped to the surface
  const QRect area = DrawnArea(canvas);
  EXPECT_EQ(area.left(), 0);
  EXPECT_EQ(area.right(), 49);
  EXPECT_EQ(area.height(), 2);
  EXPECT_TRUE(area.contains(0, 10) && area.contains(49, 10));
  try {
    canvas.drawLine(0, 0, std::nan(""), 0, kRed);
    ADD_FAILURE() << "no error for a position that is not a number";
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.number(), kErrOverflow);
  }
  EXPECT_THROW(canvas.setLineWidth(0), ProgramError);
}

TEST_F(TwipsCanvasTest, PolylineDrawsWhatItsLinesDrawOneByOne) {
  // Points in twips, the middle one far off the surface so that two lines are clipped.
  const std::vector<QPointF> points = {{30, 30},     {600, 450},  {900, 150},
                                       {5e8, 300},   {1200, 600}, {1350, 75}};
  for (int width : {1, 2}) {
    TwipsCanvas one(QSize(100, 50)), each(QSize(100, 50));
    one.setLineWidth(width);
    each.setLineWidth(width);
    one.drawPolyline(points, kRed);
    for (std::size_t i = 1; i < points.size(); ++i) {
      each.drawLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), kRed);
    }
    EXPECT_EQ(one.image(), each.image()) << width;
    test::SaveForViewing(one.image(), QString("polyline_%1").arg(width));
  }
}

TEST_F(TwipsCanvasTest, ResizeKeepsTheDrawingAndClearBlackensAll) {
  TwipsCanvas canvas(QSize(20, 20));
  canvas.fillRectangle(0, 0, 150, 150, kRed);
  canvas.resize(QSize(40, 30));
  EXPECT_EQ(canvas.pixelSize(), QSize(40, 30));
  EXPECT_EQ(canvas.widthTwips(), 600);
  EXPECT_EQ(DrawnArea(canvas), QRect(0, 0, 11, 11));
  canvas.clear();
  EXPECT_TRUE(DrawnArea(canvas).isNull());
}

// A diagonal border one pixel wide closes an area; the fill stops at it and at the edges,
// and in the multiplying mode each filled pixel is scaled channel by channel by the colour.
TEST_F(TwipsCanvasTest, FillToBorderStaysInsideADiagonalLine) {
  TwipsCanvas canvas(QSize(40, 40));
  canvas.fillRectangle(0, 0, 600, 600, QColor(200, 100, 50));
  canvas.drawLine(0, 0, 599, 599, kWhite);
  canvas.setFillColour(QColor(192, 192, 192));
  canvas.fillToBorder({{15 * 30, 15 * 5}}, kWhite);  // above the diagonal
  EXPECT_EQ(At(canvas, 30, 5), QColor(192, 192, 192));
  EXPECT_EQ(At(canvas, 5, 30), QColor(200, 100, 50)) << "below the diagonal";
  EXPECT_EQ(At(canvas, 20, 20), kWhite);

  canvas.setDrawMode(DrawMode::Multiply);
  canvas.setFillColour(QColor(85, 255, 0));  // a third, all, nothing
  // Two starts in one area: it is darkened once.
  canvas.fillToBorder({{15 * 5, 15 * 30}, {15 * 10, 15 * 35}}, kWhite);
  EXPECT_EQ(At(canvas, 5, 30), QColor(67, 100, 0));  // 200 / 3 = 66.7
  EXPECT_EQ(At(canvas, 30, 5), QColor(192, 192, 192)) << "the other side untouched";
  canvas.fillToBorder({{15 * 20, 15 * 20}}, kWhite);  // on the border: nothing
  EXPECT_EQ(At(canvas, 20, 20), kWhite);
}

TEST_F(TwipsCanvasTest, ClearingLeavesTheBackgroundPicture) {
  TwipsCanvas canvas(QSize(20, 20));
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(kBlue);
  canvas.setBackground(picture);
  canvas.fillRectangle(0, 0, 299, 299, kRed);
  canvas.clear();
  EXPECT_EQ(At(canvas, 5, 5), kBlue);
  EXPECT_EQ(At(canvas, 15, 15), QColor(Qt::black));
}

}  // namespace
}  // namespace bq
