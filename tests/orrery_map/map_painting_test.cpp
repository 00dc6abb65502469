// The world map as painted: the night side darkened up to the terminator, the sub-solar
// marker, and the place mark with its dotted lines.
#include "orrery_map/map_painter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "orrery_map/map_geometry.h"
#include "orrery_map/map_picture.h"
#include "platform/twips_canvas.h"
#include "support/png_for_viewing.h"
#include "support/qt_application.h"

namespace bq {
namespace {

const QColor kYellow(255, 255, 0), kBoundary(192, 192, 192);

class MapPaintingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureQtApplication(); }
  void SetUp() override {
    ASSERT_EQ(WorldMapPicture().size(), QSize(778, 390));
    canvas.setBackground(WorldMapPicture());
    canvas.clear();
  }
  // The pixel at a longitude and latitude on the map, and the map picture's own there.
  QRgb Shown(double longitude, double latitude) const {
    return canvas.image().pixel(Pixel(longitude, latitude)) & RGB_MASK;
  }
  static QRgb Map(double longitude, double latitude) {
    return WorldMapPicture().pixel(Pixel(longitude, latitude)) & RGB_MASK;
  }
  static QPoint Pixel(double longitude, double latitude) {
    return QPoint(int(MapX(longitude) / 15), int(MapY(latitude) / 15));
  }
  // Night: the same picture at a third of its brightness, each channel rounded.
  static QRgb Night(QRgb day) {
    const auto third = [](int channel) { return int(std::nearbyint(channel / 3.0)); };
    return qRgb(third(qRed(day)), third(qGreen(day)), third(qBlue(day))) & RGB_MASK;
  }

  TwipsCanvas canvas{QSize(778, 390)};
};

// The Sun over 0°, 20° N (its hour angle 0 at a first place on the Greenwich meridian).
TEST_F(MapPaintingTest, TheNightSideIsDarkenedAndTheSubSolarPointMarked) {
  PaintTerminator(canvas, 0, 20, 0);
  test::SaveForViewing(canvas.image(), "map_terminator");
  EXPECT_EQ(QColor(Shown(0, 20)), kYellow);
  const struct {
    double longitude, latitude;
    bool night;
  } places[] = {
      {179, 20, true},    // anti-solar
      {-120, 0, true},    // the western seed's side of the night
      {120, 0, true},     // the eastern seed's side
      {0, -80, true},     // polar night in the south
      {179, 85, false},   // midnight sun in the north
      {45, -30, false},   // afternoon
      {-60, 40, false},   // morning
  };
  for (const auto& p : places) {
    const QRgb day = Map(p.longitude, p.latitude);
    EXPECT_EQ(Shown(p.longitude, p.latitude), p.night ? Night(day) : day)
        << p.longitude << " " << p.latitude;
  }
}

// A night pixel is the day's pixel darker and of the same hue, wherever the map has colour
// enough to show a hue; the day side is the picture itself.
TEST_F(MapPaintingTest, TheNightIsTheSameMapDarkerWithItsHue) {
  PaintTerminator(canvas, 180, 0, 0);  // the Sun over 180°: night from 90° W to 90° E
  int coloured = 0;
  for (double latitude = -80; latitude <= 80; latitude += 4)
    for (double longitude = -86; longitude <= 86; longitude += 4) {
      const QColor day(Map(longitude, latitude)), night(Shown(longitude, latitude));
      EXPECT_LT(night.value(), day.value()) << longitude << " " << latitude;
      EXPECT_NEAR(night.value(), day.value() / 3.0, 1) << longitude << " " << latitude;
      if (night.hsvSaturation() < 128 || night.value() < 30) continue;
      ++coloured;
      EXPECT_NEAR(night.hsvHue(), day.hsvHue(), 6) << longitude << " " << latitude;
    }
  EXPECT_GT(coloured, 50) << "too few coloured pixels to judge the hue";
  for (double latitude = -80; latitude <= 80; latitude += 4)
    for (const double longitude : {-170.0, -120.0, 100.0, 150.0})
      EXPECT_EQ(Shown(longitude, latitude), Map(longitude, latitude)) << longitude << " " << latitude;
}

// The night shows over the whole picture: every pixel of the night half differs from the
// same pixel by day (no map pixel is so dark that the night fill leaves it as it is).
TEST_F(MapPaintingTest, TheNightDiffersFromTheDayEverywhere) {
  PaintTerminator(canvas, 180, 0, 0);  // the Sun over 180°: night from 90° W to 90° E
  const QImage& map = WorldMapPicture();
  int same = 0;
  for (int y = 0; y < map.height(); ++y)
    for (int x = 0; x < map.width(); ++x) {
      const QRgb day = map.pixel(x, y) & RGB_MASK;
      if (Night(day) == day) ++same;
    }
  EXPECT_EQ(same, 0) << "map pixels the night fill cannot darken";
  for (double latitude = -85; latitude <= 85; latitude += 5)
    for (double longitude = -85; longitude <= 85; longitude += 5)
      EXPECT_NE(Shown(longitude, latitude), Map(longitude, latitude)) << longitude << " " << latitude;
}

// At an equinox the night is the band between two meridians; with the Sun over 10° E the
// night reaches across the map's edges and each of its two parts is darkened.
TEST_F(MapPaintingTest, AnEquinoxNightAcrossTheMapsEdgesIsDarkenedOnBothSides) {
  PaintTerminator(canvas, -10, 0, 0);
  test::SaveForViewing(canvas.image(), "map_equinox");
  EXPECT_EQ(QColor(Shown(10, 0)), kYellow);
  for (const MapLine& line : TerminatorLine(-10, 0, 0).lines)
    EXPECT_EQ(QColor(canvas.image().pixel(int(line.x1 / 15), 100)), kBoundary);
  for (const double longitude : {-179.0, -100.0, 120.0, 179.0}) {
    EXPECT_EQ(Shown(longitude, 45), Night(Map(longitude, 45))) << longitude;
  }
  for (const double longitude : {-60.0, 0.0, 80.0}) {
    EXPECT_EQ(Shown(longitude, 45), Map(longitude, 45)) << longitude;
  }
}

TEST_F(MapPaintingTest, ThePlaceMarkIsACircleWithDottedLines) {
  const double x = MapX(35.21667), y = MapY(31.78333);
  PaintPlaceMark(canvas, x, y, false, false);
  EXPECT_EQ(QColor(canvas.image().pixel(int((x + 50) / 15), int(y / 15))), QColor(255, 0, 0));
  canvas.clear();
  PaintPlaceMark(canvas, x, y, true, true);
  int onLatitude = 0, onLongitude = 0;
  for (int px = 0; px < 778; ++px)
    onLatitude += QColor(canvas.image().pixel(px, int(y / 15))) == QColor(0, 128, 128);
  for (int py = 0; py < 390; ++py)
    onLongitude += QColor(canvas.image().pixel(int(x / 15), py)) == QColor(0, 128, 128);
  EXPECT_GT(onLatitude, 150);
  EXPECT_LT(onLatitude, 600) << "dotted, not solid";
  EXPECT_GT(onLongitude, 80);
  EXPECT_LT(onLongitude, 300);
}

}  // namespace
}  // namespace bq
