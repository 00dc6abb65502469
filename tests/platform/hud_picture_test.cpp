#include "platform/hud_picture.h"

#include <gtest/gtest.h>

#include "platform/hud_pictures.h"
#include "support/png_for_viewing.h"
#include "support/qt_application.h"

namespace bq {
namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kCyan(0, 255, 255);

class HudPictureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureQtApplication(); }
};

TEST_F(HudPictureTest, FourPicturesWithTheirLines) {
  QWidget host;
  const HudPictureSet set = CreateHudPictures(&host);
  const struct {
    HudPicture* picture;
    const char* name;
    const char* tip;
    std::vector<int> lines;
    std::vector<QColor> colours;
  } cases[] = {
      {set.firstSunHud, "firstSunHud", "HUD of sun", {1, 2}, {kRed, kBlue}},
      {set.firstMoonHud, "firstMoonHud", "HUD of moon", {3, 4, 9}, {kRed, kBlue, kCyan}},
      {set.secondSunHud, "secondSunHud", "HUD of sun", {6, 5}, {kRed, kBlue}},
      {set.secondMoonHud, "secondMoonHud", "HUD of moon", {8, 7, 10}, {kRed, kBlue, kCyan}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.picture->objectName(), c.name);
    EXPECT_EQ(c.picture->toolTip(), c.tip);
    EXPECT_EQ(c.picture->size(), QSize(134, 66));  // 2000 by 980 twips
    ASSERT_EQ(c.picture->lines().size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) {
      HudLine* line = set.lines[c.lines[i] - 1];
      EXPECT_EQ(c.picture->lines()[i], line);
      EXPECT_EQ(line->objectName(), QString("hudLine%1").arg(c.lines[i]));
      EXPECT_EQ(line->colour(), c.colours[i]);
    }
  }
}

TEST_F(HudPictureTest, EndPointsAreReadBackAsSet) {
  HudPicture picture("firstSunHud", HudIcon::Sun);
  HudLine* line = picture.addLine("hudLine1", kRed);
  line->setEnds(450, 497, 697.5f, 249.25f);
  EXPECT_EQ(line->x1(), 450.0f);
  EXPECT_EQ(line->y1(), 497.0f);
  EXPECT_EQ(line->x2(), 697.5f);
  EXPECT_EQ(line->y2(), 249.25f);
}

// Twips inside the picture map 15 to a pixel: a needle towards the east ends at (800, 497),
// pixel (53, 33); one towards the north at (450, 147), pixel (30, 9); a bar at altitude 30
// lies at y 322, pixel row 21.
TEST_F(HudPictureTest, LinesArePaintedOverTheBackground) {
  HudPicture picture("firstMoonHud", HudIcon::HalfMoon);
  HudLine* east = picture.addLine("hudLine3", kRed);
  HudLine* bar = picture.addLine("hudLine4", kBlue);
  HudLine* north = picture.addLine("hudLine9", kCyan);
  const QImage before = picture.grab().toImage();
  east->setEnds(450, 497, 800, 497);
  bar->setEnds(1100, 322, 1800, 322);
  north->setEnds(450, 497, 450, 147);
  const QImage image = picture.grab().toImage();
  test::SaveForViewing(image, "hud_picture");
  EXPECT_EQ(image.pixelColor(51, 33), kRed);    // the east needle, near its end
  EXPECT_EQ(image.pixelColor(100, 21), kBlue);  // the bar on the artificial horizon
  EXPECT_EQ(image.pixelColor(30, 11), kCyan);   // the north needle, near its end
  EXPECT_NE(before.pixelColor(51, 33), kRed);
  EXPECT_EQ(image.pixelColor(30, 33), kBlue);   // the hub over the pivot
}

// The background: the compass rose white inside, the horizon's sky above and ground below
// its centre, and the icon at the top centre (sun yellow; the moon lit on the right).
TEST_F(HudPictureTest, BackgroundShowsRoseHorizonAndIcon) {
  HudPicture sun("firstSunHud", HudIcon::Sun), moon("firstMoonHud", HudIcon::HalfMoon);
  const QImage sunImage = sun.grab().toImage(), moonImage = moon.grab().toImage();
  test::SaveForViewing(sunImage, "hud_sun_background");
  test::SaveForViewing(moonImage, "hud_moon_background");
  EXPECT_EQ(sunImage.pixelColor(40, 20), QColor(Qt::white));        // rose, between N and W
  EXPECT_EQ(sunImage.pixelColor(105, 20), QColor(135, 206, 250));   // sky
  EXPECT_EQ(sunImage.pixelColor(105, 45), QColor(0, 160, 0));       // ground
  EXPECT_EQ(sunImage.pixelColor(66, 10), QColor(255, 255, 0));      // the sun
  EXPECT_EQ(moonImage.pixelColor(69, 10), QColor(Qt::white));       // lit half
  EXPECT_EQ(moonImage.pixelColor(63, 10), QColor(80, 80, 80));      // dark half
}

}  // namespace
}  // namespace bq
