#include "sky/sun_disc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/program_state.h"
#include "platform/twips_canvas.h"
#include "support/collecting_message_boxes.h"
#include "support/png_for_viewing.h"
#include "support/qt_application.h"

namespace bq {
namespace {

const QColor kRed(128, 0, 0), kYellow(255, 255, 0), kWhite(255, 255, 255);

class SunDiscTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureQtApplication(); }
  void SetUp() override { programState() = ProgramState{}; }
  void TearDown() override { programState() = ProgramState{}; }
};

TEST_F(SunDiscTest, ColourThresholds) {
  const struct {
    std::int16_t oblateness;
    double altitude;
    QColor colour;
    bool whiteCore;
  } cases[] = {
      // Circular: red until the lower limb clears the horizon.
      {0, -5, kRed, false},
      {0, 0.2665, kRed, false},
      {0, kSunSemidiameter, kYellow, false},
      {0, 2.999, kYellow, false},
      {0, 3, kYellow, true},
      {0, 60, kYellow, true},
      // Flattened: red only once the upper limb is below the horizon.
      {1, -0.3, kRed, false},
      {1, -kSunSemidiameter, kYellow, false},
      {1, -0.2, kYellow, false},
      {1, 2.999, kYellow, false},
      {1, 3, kYellow, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.oblateness << " at " << c.altitude);
    const SunDiscLook look = SunDiscFor(c.altitude, c.oblateness);
    EXPECT_EQ(look.colour, c.colour);
    EXPECT_EQ(look.whiteCore, c.whiteCore);
  }
}

TEST_F(SunDiscTest, FlatteningByRefractionOfTheLimbs) {
  EXPECT_EQ(SunDiscFor(0, 0).flattening, 1.0f);  // circular whatever the altitude
  // Banded refraction (the method the constants set): the setting sun looks about a fifth
  // lower than wide (about 26' by 32'); high up it is round.
  programState().prefs.refractionMethod = 1;
  const float banded = SunDiscFor(0, 1).flattening;
  EXPECT_GT(banded, 0.75f);
  EXPECT_LT(banded, 0.9f);
  EXPECT_GT(SunDiscFor(2, 1).flattening, banded);
  EXPECT_NEAR(SunDiscFor(45, 1).flattening, 1.0f, 0.001f);
  // Below -0.575 degrees the banded formula refracts less than just above it, so the limbs
  // move apart: the ratio above 1 is drawn as a circle.
  EXPECT_EQ(SunDiscFor(-0.4, 1).flattening, 1.0f);
  // The low-altitude formula refracts less near the horizon, so it flattens less.
  programState().prefs.refractionMethod = 0;
  const float lowAltitude = SunDiscFor(0, 1).flattening;
  EXPECT_GT(lowAltitude, banded);
  EXPECT_LT(lowAltitude, 1.0f);
  EXPECT_NEAR(SunDiscFor(45, 1).flattening, 1.0f, 0.001f);
}

// A disc of 600 twips (40 pixels) around pixel (100, 100): which pixels are red, yellow, white.
TEST_F(SunDiscTest, DrawnDiscsFilledInTheirColours) {
  programState().panes.sunRadiusTwips = 600;
  const struct {
    std::int16_t oblateness;
    double altitude;
    QColor centre, ring, top;  // at 0, at 35 pixels to the right, at 37 pixels up
  } cases[] = {
      {0, 0, kRed, kRed, kRed},
      {0, 1, kYellow, kYellow, kYellow},
      {0, 10, kWhite, kYellow, kYellow},
      // Flattened about 0.86 at the horizon: 37 pixels up lies outside.
      {1, 0, kYellow, kYellow, Qt::black},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.oblateness << " at " << c.altitude);
    programState().prefs.oblateness = c.oblateness;
    TwipsCanvas canvas(QSize(200, 200));
    canvas.setFillStyle(FillStyle::Solid);
    DrawSunSphere(canvas, 1507, 1507, c.altitude);
    const QImage& image = canvas.image();
    EXPECT_EQ(image.pixelColor(100, 100), c.centre);
    EXPECT_EQ(image.pixelColor(135, 100), c.ring);
    EXPECT_EQ(image.pixelColor(100, 63), c.top);
    test::SaveForViewing(image, QString("sun_%1_%2").arg(c.oblateness).arg(c.altitude));
  }
}

TEST_F(SunDiscTest, AnErrorIsReportedEvenWhileAScriptPlays) {
  test::ScopedMessageCollector boxes;
  programState().script.playingScript = -1;
  programState().panes.sunRadiusTwips = -1;
  TwipsCanvas canvas(QSize(20, 20));
  DrawSunSphere(canvas, 150, 150, 10);
  ASSERT_EQ(boxes->texts.size(), 1u);
  EXPECT_EQ(boxes->texts[0],
            "Error 5 (Invalid procedure call or argument) in procedure DrawSunSphere of "
            "Module Module1");
}

}  // namespace
}  // namespace bq
