#pragma once
// The scene of the sky painting tests: a 1200 by 600 pixel canvas at 40% zoom (about 40 by
// 20 degrees, so that the grid's columns and rows cover the spans exactly), one pane, the
// first place at its default latitude with a fixed view, a night sky, no precession (the
// displayed instant at J2000), and stars on the meridian at sidereal time 6 h.
#include <gtest/gtest.h>

#include <QImage>

#include "common/program_state.h"
#include "platform/twips_canvas.h"
#include "sky/panel_frame.h"
#include "sky/sky_panel.h"
#include "support/collecting_message_boxes.h"
#include "support/png_for_viewing.h"
#include "support/qt_application.h"
#include "support/sky_scene.h"

namespace bq::test {

class SkySceneTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1200, kHeight = 600;
  static constexpr double kMeridianRa = 6;  // hours, the sidereal time of the scene

  static void SetUpTestSuite() { EnsureQtApplication(); }
  void SetUp() override {
    programState() = ProgramState{};
    programState().instant.displayedYear = 2000;
    programState().prefs.showMazzolos = 0;
    LayOutPanes(QSize(kWidth, kHeight), 0.4, false);
    FixView(1, 180, 40);
    in.sunAltitude = -20, in.sunAzimuth = 330;
    in.moonAltitude = -30, in.moonAzimuth = 30;
    in.laterMoonAltitude = -30.1, in.laterMoonAzimuth = 30.1;
    in.siderealTime = kMeridianRa;
    in.dayOfYear = 0;  // with year 2000: J2000, no precession
    in.daysInYear = 366;
    in.place = 1;
  }

  // Paints the scene's pane and returns the picture.
  const QImage& Paint() {
    out = SkyPanelPoints{};
    Grids(canvas, in, out);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    SaveForViewing(canvas.image(), QString("%1_%2").arg(test->test_suite_name(), test->name()));
    return canvas.image();
  }
  // The frame of the first place's view: fixed, or centred at `centreAltitude`.
  PanelFrame Frame() const {
    return BuildPanelFrame(1, programState().views[0].viewAzimuth, centreAltitude);
  }
  // Pixel column or row of a position in twips.
  static int Pixel(double twips) { return int(twips) / kTwipsPerPixel; }
  // Declination of a star on the meridian south of the zenith at altitude `altitude`.
  static double DeclinationAt(double altitude) {
    return altitude - 90 + programState().place1.latitude;
  }
  // Pixels of exactly `colour` within `radius` pixels of `centre`.
  int CountNear(const QColor& colour, QPoint centre, int radius) {
    int n = 0;
    const QImage& image = canvas.image();
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y) {
      for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
        if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour) ++n;
      }
    }
    return n;
  }

  TwipsCanvas canvas{QSize(kWidth, kHeight)};
  SkyPanelInputs in;
  SkyPanelPoints out;
  double centreAltitude = 0;  // of a view that follows a body, for Frame()
  ScopedMessageCollector messages;
};

}  // namespace bq::test
