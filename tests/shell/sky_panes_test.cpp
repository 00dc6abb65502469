// The sky surface's geometry: the zoom of a zoom text, the pane edges and spans, and where the
// layout puts the strip, the HUDs, the name labels and the comment lists.
#include <gtest/gtest.h>

#include <limits>

#include "shell/sky_panes.h"

namespace bq {
namespace {

constexpr double kS = 0.2665638888888889;  // the solar semidiameter, degrees
constexpr double kSpanTolerance = 1e-9;    // degrees

TEST(SkyPanes, ZoomOfTheZoomBoxText) {
  struct Case {
    const char* text;
    float zoom;
    bool allowed;
  };
  const Case cases[] = {
      {" 40%", 0.4f, true},   {"   4%", 0.04f, true}, {" 200%", 2.0f, true},
      {"1%", 0.01f, true},    {"500%", 5.0f, true},   {"500", 5.0f, true},  // no "%": the whole text
      {"501%", 5.01f, false}, {"0%", 0.0f, false},    {"abc", 0.0f, false},
      {".5%", 0.005f, false}, {" 70 %", 0.7f, true},
      {"1e400%", std::numeric_limits<float>::infinity(), false},  // too large, not 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZoomOfText(c.text), c.zoom) << c.text;
    EXPECT_EQ(ZoomAllowed(ZoomOfText(c.text)), c.allowed) << c.text;
  }
}

TEST(SkyPanes, FortyPercentDrawsTheSunWith120TwipsAndA12000TwipPaneSpans26Point66Degrees) {
  SkyPaneGeometry panes;
  panes.sunRadiusTwips = SunRadiusTwips(0.4f);
  EXPECT_EQ(panes.sunRadiusTwips, 120.0);
  panes.paneRight = 12000;
  panes.pane1Bottom = 6000;
  panes.pane2Top = 100;
  panes.pane2Bottom = 3100;
  RespanPanes(panes);
  EXPECT_NEAR(panes.horizontalSpan, 100 * kS, kSpanTolerance);  // about 26.66
  EXPECT_NEAR(panes.pane1VerticalSpan, 50 * kS, kSpanTolerance);
  EXPECT_NEAR(panes.pane2VerticalSpan, 25 * kS, kSpanTolerance);
}

TEST(SkyPanes, PaneEdgesInSplitAndSingleScreen) {
  struct Case {
    const char* what;
    bool split;
    SkySurface surface;
    int right, pane1Top, pane1Bottom, pane2Top, pane2Bottom;
  };
  // The second pane's edges start at 11..22 so that single screen shows they are kept.
  const Case cases[] = {
      {"split: the lower pane below the strip, the upper one above it", true,
       {0, 12000, 9000, 4140, 735}, 12000, 4875, 9000, 0, 4140},
      {"single: the first pane covers the surface", false, {0, 12000, 9000, 4140, 735}, 12000,
       0, 9000, 11, 22},
      {"edges rounded half to even", true, {0, 11999.5, 9000.5, 4140.5, 735}, 12000, 4876,
       9000, 0, 4140},
  };
  for (const Case& c : cases) {
    SkyPaneGeometry panes;
    panes.sunRadiusTwips = 120;
    panes.pane2Top = 11;
    panes.pane2Bottom = 22;
    panes.pane2VerticalSpan = 7;
    RescalePanes(c.surface, c.split, panes);
    EXPECT_EQ(panes.paneLeft, 0) << c.what;
    EXPECT_EQ(panes.paneRight, c.right) << c.what;
    EXPECT_EQ(panes.pane1Top, c.pane1Top) << c.what;
    EXPECT_EQ(panes.pane1Bottom, c.pane1Bottom) << c.what;
    EXPECT_EQ(panes.pane2Top, c.pane2Top) << c.what;
    EXPECT_EQ(panes.pane2Bottom, c.pane2Bottom) << c.what;
    EXPECT_NEAR(panes.horizontalSpan, c.right * kS / 120, kSpanTolerance) << c.what;
    EXPECT_NEAR(panes.pane1VerticalSpan, (c.pane1Bottom - c.pane1Top) * kS / 120, kSpanTolerance)
        << c.what;
    EXPECT_NEAR(panes.pane2VerticalSpan, c.split ? (c.pane2Bottom - c.pane2Top) * kS / 120 : 7,
                kSpanTolerance)
        << c.what;
  }
}

TEST(SkyPanes, LayoutOfTheSkyCanvasControls) {
  LayoutInput in;
  in.toolbarHeight = 600;
  in.canvasWidth = 15000;
  in.canvasHeight = 9000;
  in.firstMoonBarTop = 9600;  // right under Picture1
  in.secondSunBarHeight = 360;
  in.commentListWidth = 4500;
  in.secondLabelWidth = 1200;
  in.firstLabelHeight = 300;
  in.splitScreen = true;
  const PaneLayout split = LayOutPanes(in);
  EXPECT_EQ(split.hud1Top, 7960);  // 60 twips above the surface's bottom
  EXPECT_EQ(split.stripTop, 4140);
  EXPECT_EQ(split.stripWidth, 15000);
  EXPECT_EQ(split.hud2Top, 3190);  // overlapping the strip by 30 twips
  EXPECT_EQ(split.listLeft, 10000);
  EXPECT_EQ(split.firstListTop, 5075);  // 200 below the strip
  EXPECT_EQ(split.secondListTop, 200);
  EXPECT_EQ(split.secondLabelTop, 1530);
  EXPECT_EQ(split.secondLabelLeft, 1400);  // centred on the gap between the HUDs
  EXPECT_EQ(split.firstLabelTop, 6298);   // 6937.5 rounds to 6938
  EXPECT_EQ(split.firstLabelLeft, 1400);

  in.splitScreen = false;
  in.canvasWidth = 4000;  // too narrow for the lists' margin
  in.secondLabelWidth = 5000;    // too wide to centre
  const PaneLayout single = LayOutPanes(in);
  EXPECT_EQ(single.firstListTop, 200);
  EXPECT_FALSE(single.secondListTop);
  EXPECT_EQ(single.listLeft, 50);
  EXPECT_EQ(single.secondLabelLeft, 100);
  EXPECT_EQ(single.firstLabelLeft, 100);
  EXPECT_EQ(single.stripTop, split.stripTop);  // the same layout apart from the lists
}

}  // namespace
}  // namespace bq
