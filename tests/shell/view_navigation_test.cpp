// Turning a place's view: the rotate and tilt steps, which pane a mouse down drags, and the
// drag steps with their beeps.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/sky_panes.h"
#include "shell/view_navigation.h"

namespace bq {
namespace {

// TurnView moves the azimuth by the step and wraps it back into range without a beep to report, so
// only the resulting angle is checked.
TEST(ViewNavigation, RotateStepsWrapSilently) {
  struct Case {
    double from;
    int step;
    double to;
  };
  // A step below 0 comes back in from 360 and one above 360 comes back in from 0, while landing
  // exactly on 0 or 360 keeps that value: 355 by 5 gives 360, not 0, and 360 by 5 gives 5.
  const Case cases[] = {{0, -5, 355}, {3, -5, 358}, {355, 5, 360}, {360, 5, 5},
                        {180, 5, 185}, {5, -5, 0}};
  for (const Case& c : cases) {
    PlaceView view;
    view.viewAzimuth = c.from;
    TurnView(view, c.step);
    EXPECT_EQ(view.viewAzimuth, c.to) << c.from << " by " << c.step;
  }
}

TEST(ViewNavigation, TiltStopsAtTheZenithAndNadirWithABeep) {
  struct Case {
    double from;
    int step;
    double to;
    bool beep;
  };
  // The altitude stops at 90 or -90, and TiltView returns true only when the step would have gone
  // past the limit: 88 by 5 would reach 93 and beeps, but 85 by 5 reaches 90 exactly and is
  // silent.
  const Case cases[] = {{88, 5, 90, true},   {90, 5, 90, true},   {85, 5, 90, false},
                        {-88, -5, -90, true}, {-90, -5, -90, true}, {0, -5, -5, false},
                        {90, -5, 85, false}};
  for (const Case& c : cases) {
    PlaceView view;
    view.viewAltitude = c.from;
    EXPECT_EQ(TiltView(view, c.step), c.beep) << c.from << " by " << c.step;
    EXPECT_EQ(view.viewAltitude, c.to) << c.from << " by " << c.step;
  }
}

// Split screen on a surface of 12000 by 9000 twips with the strip from 4140 to 4875.
SkyPaneGeometry SplitPanes() {
  SkyPaneGeometry panes;
  panes.sunRadiusTwips = 120;
  // The last two values are the strip's top and its height, 4140 + 735 = 4875, so the upper pane
  // ends at 4140 and the lower one starts at 4875.
  RescalePanes({0, 12000, 9000, 4140, 735}, true, panes);
  return panes;
}

TEST(ViewNavigation, TheUpperPaneDragsTheSecondPlaceAndTheLowerOneTheFirst) {
  const SkyPaneGeometry panes = SplitPanes();
  struct Case {
    const char* what;
    bool split;
    bool allowed1, allowed2;
    int x, y;
    int place;
  };
  // PaneToDrag returns 1 for the upper pane, 0 for the lower one and -1 for the strip, for a point
  // off the panes or for a pane whose place may not be dragged; both edges count as inside, so y
  // 4140 and x 12000 still hit.
  const Case cases[] = {
      {"upper pane", true, true, true, 6000, 2000, 1},
      {"lower pane", true, true, true, 6000, 6000, 0},
      {"top edge of the upper pane", true, true, true, 0, 0, 1},
      {"lower edge of the upper pane", true, true, true, 12000, 4140, 1},
      {"upper edge of the lower pane", true, true, true, 6000, 4875, 0},
      {"the strip between the panes", true, true, true, 6000, 4500, -1},
      {"right of the panes", true, true, true, 12001, 6000, -1},
      {"second place not allowed", true, true, false, 6000, 2000, -1},
      {"first place not allowed", true, false, true, 6000, 6000, -1},
      {"single screen: the first place's pane reaches up to the top", false, true, true, 6000,
       4875, 0},
  };
  for (const Case& c : cases) {
    std::array<PlaceView, 2> views;
    // Flags here are -1 for true and 0 for false.
    views[0].dragAllowed = c.allowed1 ? -1 : 0;
    views[1].dragAllowed = c.allowed2 ? -1 : 0;
    SkyPaneGeometry g = panes;
    // The single-screen layout is built on a copy, so the split geometry stays intact for the next
    // cases.
    if (!c.split) RescalePanes({0, 12000, 9000, 4140, 735}, false, g);
    EXPECT_EQ(PaneToDrag(g, c.split, views, c.x, c.y), c.place) << c.what;
  }
}

TEST(ViewNavigation, TheSkyFollowsThePointerAcrossNorthAndStopsAtTheZenith) {
  const SkyPaneGeometry panes = SplitPanes();
  // At this rate 2251 twips turn 5.0003 degrees, which comes out as 5, and 326395 twips turn about
  // 725 degrees, that is two whole turns and 5 more.
  const double perTwip = 0.2665638888888889 / 120;  // degrees, at 40 %
  struct Case {
    const char* what;
    int place;
    double azimuth, altitude;
    int dx, dy;
    double toAzimuth, toAltitude;
    int beeps;
  };
  // DragView returns its number of beeps: one for each crossing of north, and one at the zenith or
  // nadir but only for the second place, since the first place stops there silently.
  const Case cases[] = {
      {"right lowers the azimuth, down raises the altitude", 0, 270, 0, 2251, 2251, 265, 5, 0},
      {"through north below 0", 0, 2, 10, 2251, 0, 357, 10, 1},
      {"through north past 360", 1, 358, 10, -2251, 0, 3, 10, 1},
      {"two whole turns past 360 in one move", 0, 10, 0, -326395, 0, 15, 0, 2},
      {"two whole turns below 0 in one move", 1, 5, 0, 326395, 0, 0, 0, 2},
      {"first place past the zenith, silently", 0, 180, 88, 0, 2251, 180, 90, 0},
      {"second place past the zenith, with a beep", 1, 180, 88, 0, 2251, 180, 90, 1},
      {"second place past the nadir, with a beep", 1, 180, -88, 0, -2251, 180, -90, 1},
  };
  // The expected angles rest on 2251 twips making 5 degrees, so this is checked before the cases
  // run.
  ASSERT_NEAR(2251 * perTwip, 5.0, 0.001);
  for (const Case& c : cases) {
    PlaceView view;
    view.viewAzimuth = c.azimuth;
    view.viewAltitude = c.altitude;
    MouseDragState drag;
    EXPECT_EQ(DragView(c.place, panes, view, drag, c.dx, c.dy), c.beeps) << c.what;
    EXPECT_EQ(view.viewAzimuth, c.toAzimuth) << c.what;
    EXPECT_EQ(view.viewAltitude, c.toAltitude) << c.what;
  }
}

// Moves of one pixel (15 twips) each turn the view by 1/30 of a degree at 40 %: each alone
// rounds to nothing, yet together they turn the view as far as one move of the same length.
TEST(ViewNavigation, ASlowDragTurnsTheViewAsFarAsAQuickOne) {
  const SkyPaneGeometry panes = SplitPanes();
  for (const int pixels : {15, 16, 30, 45, 100, 137}) {
    PlaceView slow, quick;
    slow.viewAzimuth = quick.viewAzimuth = 270;
    MouseDragState slowDrag, quickDrag;
    // Each one-pixel move is too small to turn the view on its own, so the drag state must carry
    // what is left over into the next move for the slow drag to catch up with the quick one.
    for (int i = 0; i < pixels; ++i) DragView(0, panes, slow, slowDrag, 15, -15);
    DragView(0, panes, quick, quickDrag, 15 * pixels, -15 * pixels);
    EXPECT_EQ(slow.viewAzimuth, quick.viewAzimuth) << pixels;
    EXPECT_EQ(slow.viewAltitude, quick.viewAltitude) << pixels;
    EXPECT_EQ(slow.viewAzimuth, std::floor(slow.viewAzimuth)) << "whole degrees";
  }
  PlaceView view;
  view.viewAzimuth = 270;
  MouseDragState drag;
  for (int i = 0; i < 30; ++i) DragView(0, panes, view, drag, 15, 0);
  // The total is rounded, not truncated, since 270 less just under one degree becomes 269.
  EXPECT_EQ(view.viewAzimuth, 269);  // 30 pixels: 0.9996 degrees
}

TEST(ViewNavigation, APaneWithoutWidthOrHeightLeavesTheViewAlone) {
  SkyPaneGeometry panes;  // all edges 0
  PlaceView view;
  view.viewAzimuth = 90;
  view.viewAltitude = 10;
  MouseDragState drag;
  // A pane of zero width and height turns nothing and beeps for no move, here one of 300 twips
  // each way.
  EXPECT_EQ(DragView(0, panes, view, drag, 300, 300), 0);
  EXPECT_EQ(view.viewAzimuth, 90);
  EXPECT_EQ(view.viewAltitude, 10);
}

}  // namespace
}  // namespace bq
