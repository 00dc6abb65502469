/*
 * Tests DrawSunMoonHUD. For place 1 or 2 it calls a pane-painting callback, draws the sun and moon
 * discs at the points that callback returns, and sets that place's HUD needles and bars. It also
 * stores the view needle in programState().hudLinePoints and, for the second place, writes both
 * place names. The fixture builds the HUD pictures, two labels and two moon bars as children of
 * one host widget. Its callback records the inputs it receives and hands back fixed points. Errors
 * raised while drawing become message boxes, and some of them are held back while a script plays.
 */
#include "sky/sun_moon_hud.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <cmath>
#include <memory>

#include "common/astro_constants.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "platform/hud_pictures.h"
#include "platform/panel_status_bar.h"
#include "platform/twips_canvas.h"
#include "support/collecting_message_boxes.h"
#include "support/png_for_viewing.h"
#include "support/qt_application.h"

namespace bq {
namespace {

// kNightMoon is the colour of the unlit part of the moon. The tests paint kMarker themselves to
// see whether the HUD cleared the canvas.
const QColor kBlack(0, 0, 0), kWhite(255, 255, 255), kNightMoon(79, 79, 79);
const QColor kYellow(255, 255, 0), kMarker(10, 200, 30);
// The line end points are floats in twips, so they are compared with a small tolerance.
constexpr float kTwipTolerance = 0.001f;

// A canvas of 400 by 300 pixels, the HUD pictures, labels and moon bars, and a pane painting
// that only says where the sun and the moon fall: the sun at pixel (100, 100), the moon at
// pixel (200, 150), at 100% zoom (sun radius 300 twips, 20 pixels).
class SunMoonHudTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::EnsureQtApplication(); }

  void SetUp() override {
    // programState() is global, so each test starts from defaults and TearDown resets it again.
    programState() = ProgramState{};
    programState().panes.zoomFactor = 1;
    programState().panes.sunRadiusTwips = 300;
    programState().place1.name = "Jerusalem";
    programState().place2.name = "New <b>York</b>";
    // The pictures, labels and bars all belong to host_, so Qt deletes them together with it and
    // the raw pointers need no cleanup.
    pictures_ = CreateHudPictures(&host_);
    // These texts let the tests tell whether the HUD overwrote a label.
    secondPlaceLabel_ = new QLabel("old 5", &host_);
    firstPlaceLabel_ = new QLabel("old 6", &host_);
    bar2_ = new PanelStatusBar("firstMoonBar", kMoonBarPanels, &host_);
    bar3_ = new PanelStatusBar("secondMoonBar", kMoonBarPanels, &host_);
    // Aggregate initialisation, so the order has to follow HudControls' members.
    controls_ = {&canvas_, pictures_.lines, secondPlaceLabel_, firstPlaceLabel_, bar2_, bar3_};
    // At 15 twips a pixel, 1507 twips fall in pixel 100, 3007 in 200 and 2257 in 150.
    points_.sunX = 1507;
    points_.sunY = 1507;
    points_.moonX = 3007;
    points_.moonY = 2257;
    in_.sunAzimuth = 250;
    in_.sunAltitude = -10;
    in_.moonAzimuth = 90;
    in_.moonAltitude = 20;
    in_.laterMoonAzimuth = 91;
    in_.laterMoonAltitude = 21;
    in_.elongationRadians = 90 * kDeg;
    in_.elongation = 90;
    in_.moonDiameter = 0.5;
    in_.sunDiameter = 0.5;
    in_.siderealTime = 7.5;
    in_.dayOfYear = 100;
    in_.daysInYear = 366;
  }
  void TearDown() override { programState() = ProgramState{}; }

  // Runs the HUD with the pane painting above; the painting is recorded.
  void Draw() {
    // The callback checks that both outside flags arrive as zero, which means the HUD resets the
    // points before painting. It then replaces them with points_, so each test sets where the
    // bodies fall.
    DrawSunMoonHUD(in_, controls_, [this](TwipsCanvas&, const SkyPanelInputs& pane,
                                          SkyPanelPoints& out) {
      ++paneCalls_;
      paneInputs_ = pane;
      EXPECT_EQ(out.sunOutside, 0);
      EXPECT_EQ(out.moonOutside, 0);
      out = points_;
    });
  }
  QColor At(int x, int y) { return canvas_.image().pixelColor(x, y); }

  QWidget host_;
  TwipsCanvas canvas_{QSize(400, 300)};
  HudPictureSet pictures_;
  QLabel* secondPlaceLabel_ = nullptr;
  QLabel* firstPlaceLabel_ = nullptr;
  PanelStatusBar* bar2_ = nullptr;
  PanelStatusBar* bar3_ = nullptr;
  HudControls controls_;
  HudInputs in_;
  SkyPanelPoints points_;
  SkyPanelInputs paneInputs_;
  int paneCalls_ = 0;
};

// A needle ends at (450 + 350 sin az, 497 - 350 cos az) twips. A bar's y is 497 - 350 sin alt, so
// the sun at -10 degrees lies below the centre. The first place fixed on the moon at azimuth 90
// ends its view needle at (800, 497); the second, at 180, ends it at (450, 847).
TEST_F(SunMoonHudTest, EachPlaceSetsItsFiveLinesAndTheSharedPoints) {
  programState().views[1].fixedOnMoon = 0;
  programState().views[1].viewAzimuth = 180;
  // Sun at azimuth 250, altitude -10; moon at 90, 20; viewing azimuth: the moon's for the
  // first place (fixed on the moon), 180 for the second.
  const HudSegment sunNeedle{450, 497, float(450 + 350 * std::sin(250 * kDeg)),
                             float(497 - 350 * std::cos(250 * kDeg))};
  const float sunBarY = float(497 + 350 * std::sin(10 * kDeg));
  const float moonBarY = float(497 - 350 * std::sin(20 * kDeg));
  const struct {
    int place, sunNeedle, sunBar, moonNeedle, moonBar, viewNeedle;
    float viewX, viewY;
  } places[] = {{1, 1, 2, 3, 4, 9, 800, 497}, {2, 6, 5, 8, 7, 10, 450, 847}};
  for (const auto& p : places) {
    SCOPED_TRACE(p.place);
    in_.place = std::int16_t(p.place);
    Draw();
    const auto line = [&](int number) { return pictures_.lines[number - 1]; };
    EXPECT_NEAR(line(p.sunNeedle)->x2(), sunNeedle.x2, kTwipTolerance);
    EXPECT_NEAR(line(p.sunNeedle)->y2(), sunNeedle.y2, kTwipTolerance);
    EXPECT_NEAR(line(p.sunBar)->y1(), sunBarY, kTwipTolerance);
    EXPECT_EQ(line(p.sunBar)->x2(), 1800.0f);
    EXPECT_NEAR(line(p.moonNeedle)->x2(), 800, kTwipTolerance);
    EXPECT_NEAR(line(p.moonNeedle)->y2(), 497, kTwipTolerance);
    EXPECT_NEAR(line(p.moonBar)->y2(), moonBarY, kTwipTolerance);
    EXPECT_NEAR(line(p.viewNeedle)->x2(), p.viewX, kTwipTolerance);
    EXPECT_NEAR(line(p.viewNeedle)->y2(), p.viewY, kTwipTolerance);
    // The stored points are indexed by place minus one and must agree with the drawn view needle.
    const HudSegment& stored = programState().hudLinePoints[p.place - 1][kViewAzimuthNeedle];
    EXPECT_EQ(stored.x2, line(p.viewNeedle)->x2());
  }
}

TEST_F(SunMoonHudTest, PanePaintingGetsTheInstantsValues) {
  in_.place = 2;
  Draw();
  ASSERT_EQ(paneCalls_, 1);
  EXPECT_EQ(paneInputs_.sunAltitude, -10);
  EXPECT_EQ(paneInputs_.moonAltitude, 20);
  EXPECT_EQ(paneInputs_.sunAzimuth, 250);
  EXPECT_EQ(paneInputs_.moonAzimuth, 90);
  EXPECT_EQ(paneInputs_.laterMoonAzimuth, 91);
  EXPECT_EQ(paneInputs_.laterMoonAltitude, 21);
  EXPECT_EQ(paneInputs_.siderealTime, 7.5);
  EXPECT_EQ(paneInputs_.dayOfYear, 100);
  EXPECT_EQ(paneInputs_.daysInYear, 366);
  EXPECT_EQ(paneInputs_.place, 2);
}

// The second place draws over the first place's picture, so only place 1 fills the canvas with
// black. Either place leaves the fill style Solid.
TEST_F(SunMoonHudTest, OnlyTheFirstPlaceClearsTheCanvas) {
  for (int place : {1, 2}) {
    SCOPED_TRACE(place);
    // 150 twips are 10 pixels.
    canvas_.fillRectangle(0, 0, 150, 150, kMarker);  // pixel (0..10, 0..10)
    in_.place = std::int16_t(place);
    Draw();
    EXPECT_EQ(At(5, 5), place == 1 ? kBlack : kMarker);
    EXPECT_EQ(canvas_.fillStyle(), FillStyle::Solid);
  }
}

// A place other than 1 or 2 neither calls the callback, nor touches the canvas, nor moves any
// line, so every x2 keeps its default 0.
TEST_F(SunMoonHudTest, AnyOtherPlaceDoesNothing) {
  for (std::int16_t place : {std::int16_t(0), std::int16_t(3)}) {
    SCOPED_TRACE(place);
    canvas_.fillRectangle(0, 0, 150, 150, kMarker);
    in_.place = place;
    Draw();
    EXPECT_EQ(paneCalls_, 0);
    EXPECT_EQ(At(5, 5), kMarker);
    for (HudLine* line : pictures_.lines) {
      EXPECT_EQ(line->x2(), 0.0f) << line->objectName().toStdString();
    }
  }
}

// The moon's disc (radius 20 pixels around (200, 150)) lit on the side its tilt turns the
// lit limb to: 10 pixels from the centre towards the lit side is white, the other side keeps
// the night colour.
TEST_F(SunMoonHudTest, MoonDiscLitOnTheTiltedSide) {
  // The tilt is in radians, counted from the right and turning upwards, so pi/2 lights the pixel
  // above the centre (a smaller y).
  const struct { const char* name; double tilt; int litX, litY, darkX, darkY; } cases[] = {
      {"right", 0, 210, 150, 190, 150},
      {"up", kPi / 2, 200, 140, 200, 160},
      {"left", kPi, 190, 150, 210, 150},
      {"down", 3 * kPi / 2, 200, 160, 200, 140},
  };
  in_.place = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    points_.crescentTilt = c.tilt;
    Draw();
    EXPECT_EQ(At(c.litX, c.litY), kWhite);
    EXPECT_EQ(At(c.darkX, c.darkY), kNightMoon);
    // 25 pixels below the centre lies outside the 20-pixel disc.
    EXPECT_EQ(At(200, 150 + 25), kBlack);  // outside the disc
    test::SaveForViewing(canvas_.image(), QString("moon_lit_%1").arg(c.name));
  }
}

// A thin crescent (20 degrees from the sun) lights only a sliver on the side of its limb.
TEST_F(SunMoonHudTest, ThinCrescentLightsOnlyTheLimbsSide) {
  // With the default tilt of 0 the limb faces right, so in the 51-pixel square around the moon
  // every white pixel has to lie at x of 200 or more.
  in_.place = 1;
  in_.elongation = 20;
  in_.elongationRadians = 20 * kDeg;
  Draw();
  int whiteRight = 0, whiteLeft = 0;
  for (int y = 125; y <= 175; ++y) {
    for (int x = 175; x <= 225; ++x) {
      if (At(x, y) != kWhite) continue;
      (x >= 200 ? whiteRight : whiteLeft)++;  // the horns end at the centre column
    }
  }
  EXPECT_GT(whiteRight, 20);
  EXPECT_EQ(whiteLeft, 0);
  // 10 pixels inside the lit limb is already past the thin sliver.
  EXPECT_EQ(At(210, 150), kNightMoon);  // the middle of the disc stays dark
  test::SaveForViewing(canvas_.image(), "moon_thin_crescent");
}

// At 179.5 degrees, with the sun at -5 and the moon at 5.05, the whole disc is drawn in one
// shading colour: the centre and both sides match.
TEST_F(SunMoonHudTest, EclipseShadesTheDiscWithoutLitPart) {
  in_.place = 1;
  in_.elongation = 179.5;
  in_.elongationRadians = 179.5 * kDeg;
  in_.sunAltitude = -5;
  in_.moonAltitude = 5.05;
  Draw();
  EXPECT_EQ(At(200, 150), QColor(36, 22, 32));
  EXPECT_EQ(At(210, 150), QColor(36, 22, 32));
  EXPECT_EQ(At(190, 150), QColor(36, 22, 32));
  // Not eclipsed at that elongation less 0.95 degrees: full and white.
  in_.elongation = 178.55;
  Draw();
  EXPECT_EQ(At(190, 150), kWhite);
  EXPECT_EQ(At(210, 150), kWhite);
}

// With the default circular disc above 3 degrees the centre is white. The 20-pixel radius puts 17
// pixels out in the yellow and 23 pixels out outside the disc.
TEST_F(SunMoonHudTest, SunDiscAtItsPoint) {
  in_.place = 1;
  in_.sunAltitude = 10;
  Draw();
  EXPECT_EQ(At(100, 100), kWhite);    // the core
  EXPECT_EQ(At(100 + 17, 100), kYellow);
  EXPECT_EQ(At(100 + 23, 100), kBlack);
}

TEST_F(SunMoonHudTest, BodiesOutsideThePaneAreNotDrawn) {
  in_.place = 2;
  points_.sunOutside = -1;
  points_.moonOutside = -1;
  // A transparent style is set beforehand to show that the HUD restores Solid even when it draws
  // no disc.
  canvas_.setFillStyle(FillStyle::Transparent);
  Draw();
  EXPECT_EQ(At(100, 100), kBlack);
  EXPECT_EQ(At(200, 150), kBlack);
  EXPECT_EQ(canvas_.fillStyle(), FillStyle::Solid);
  EXPECT_EQ(secondPlaceLabel_->text(), "old 5");  // names only with the moon in the pane
  EXPECT_EQ(firstPlaceLabel_->text(), "old 6");
}

TEST_F(SunMoonHudTest, SecondPlaceWritesBothNamesAsPlainText) {
  in_.place = 1;
  Draw();
  EXPECT_EQ(firstPlaceLabel_->text(), "old 6");  // the first place writes none
  in_.place = 2;
  Draw();
  EXPECT_EQ(firstPlaceLabel_->text(), "Jerusalem");
  EXPECT_EQ(bar2_->panelText(8), "Jerusalem");
  EXPECT_EQ(secondPlaceLabel_->text(), "New <b>York</b>");
  EXPECT_EQ(secondPlaceLabel_->textFormat(), Qt::PlainText);
  EXPECT_EQ(bar3_->panelText(8), "New <b>York</b>");
  // The label is 2.2 times the name's text width plus 20 twips, rounded to the nearest pixel. The
  // name is measured with its markup, because the text is plain.
  const double widthTwips = 2.2 * canvas_.textWidth("New <b>York</b>") + 20;
  EXPECT_EQ(secondPlaceLabel_->width(), int(std::nearbyint(widthTwips / kTwipsPerPixel)));
}

TEST_F(SunMoonHudTest, ErrorsAreReportedUnlessAScriptPlays) {
  in_.place = 1;
  const auto failingPane = [](TwipsCanvas&, const SkyPanelInputs&, SkyPanelPoints&) {
    throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow));
  };
  // The callback's ProgramError is caught inside DrawSunMoonHUD. A box appears only when
  // playingScript is 0, and with -1 the error passes silently.
  for (Flag playing : {Flag(0), Flag(-1)}) {
    SCOPED_TRACE(playing);
    test::ScopedMessageCollector boxes;
    programState().script.playingScript = playing;
    DrawSunMoonHUD(in_, controls_, failingPane);
    if (playing == 0) {
      ASSERT_EQ(boxes->texts.size(), 1u);
      EXPECT_EQ(boxes->texts[0],
                "Error 6 (Overflow) in procedure DrawSunMoonHUD of Module Module1");
    } else {
      EXPECT_TRUE(boxes->texts.empty());
    }
  }
}

TEST_F(SunMoonHudTest, SunDiscErrorIsReportedAndTheMoonStillDrawn) {
  test::ScopedMessageCollector boxes;
  programState().script.playingScript = -1;
  programState().prefs.oblateness = 1;
  in_.place = 1;
  // NaN with oblateness 1 makes DrawSunSphere fail. Its error is reported even while a script
  // plays, and the moon is still drawn after it, lit on the right at elongation 90.
  in_.sunAltitude = std::nan("");  // the flattening cannot be had
  Draw();
  ASSERT_EQ(boxes->texts.size(), 1u);
  EXPECT_EQ(boxes->texts[0],
            "Error 5 (Invalid procedure call or argument) in procedure DrawSunSphere of Module "
            "Module1");
  EXPECT_EQ(At(210, 150), kWhite);
}

}  // namespace
}  // namespace bq
