#include "sky/panel_frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/errors.h"
#include "common/text_numbers.h"
#include "common/program_state.h"
#include "sky/sky_panel.h"
#include "support/qt_application.h"
#include "support/sky_scene.h"

namespace bq {
namespace {

constexpr double kTight = 1e-9;

TEST(DivideSpanTest, ColumnsFollowTheRoundingRules) {
  const struct {
    double span;
    int count;
    double spacing;
  } cases[] = {
      {95.3, 9, 95.3 / 9},  // 9.53 rounds to 10, even: one fewer, shared equally
      {112, 11, 10},        // odd: 10 degrees kept, 110 degrees across the frame
      {60, 9, 60.0 / 9},    // below 9 intervals
      {85, 9, 85.0 / 9},    // 8.5 rounds to 8 (halves to even), below 9
      {105, 9, 105.0 / 9},  // 10.5 rounds to 10 (halves to even), even: one fewer
      {115, 11, 115.0 / 11},  // 11.5 rounds to 12, even: one fewer
  };
  for (const auto& c : cases) {
    const GridDivision d = DivideSpan(c.span);
    EXPECT_EQ(d.count, c.count) << c.span;
    EXPECT_NEAR(d.spacing, c.spacing, kTight) << c.span;
  }
}

TEST(DivideSpanTest, ASpanThatIsNotPositiveIsAnOverflow) {
  for (double span : {0.0, -5.0}) {
    try {
      DivideSpan(span);
      ADD_FAILURE() << span;
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.number(), kErrOverflow);
    }
  }
}

TEST(HorizonDipTest, DipGrowsWithTheRootOfTheHeight) {
  EXPECT_NEAR(HorizonDip(762), -0.9744334661740636, kTight);
  EXPECT_EQ(HorizonDip(0), 0);
  EXPECT_EQ(HorizonDip(-20), 0);
}

TEST(GridLabelTest, OneOrTwoDecimals) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{-0.9744334661740636, "-0.97"}, {10, "10.0"}, {95.3 / 9, "10.59"},
               {352.5, "352.5"}, {0, "0.0"}};
  for (const auto& c : cases) EXPECT_EQ(GridLabel(c.value).toStdString(), c.text) << c.value;
}

class PanelFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { programState() = ProgramState{}; }
};

TEST_F(PanelFrameTest, FixedViewPutsTheStoredAltitudeAtTheBottomEdge) {
  test::LayOutPanes(QSize(1200, 600), 0.4, false);
  test::FixView(1, 180, 0);
  const PanelFrame f = BuildPanelFrame(1, 180, 0);
  EXPECT_EQ(f.left, 10);
  EXPECT_EQ(f.right, 1200 * 15 - 10);
  EXPECT_EQ(f.top, 10);
  EXPECT_EQ(f.bottom, 600 * 15 - 10);
  EXPECT_EQ(f.bottomAltitude, 0);
  EXPECT_NEAR(f.horizonDip, -0.9744334661740636, kTight);  // the default place, 762 m
  EXPECT_EQ(f.Y(0), f.bottom);
}

TEST_F(PanelFrameTest, CentredViewsPutTheCentreHalfTheSpanAboveTheBottom) {
  test::LayOutPanes(QSize(1200, 600), 0.4, true);
  const double span1 = programState().panes.pane1VerticalSpan;
  const double span2 = programState().panes.pane2VerticalSpan;
  programState().views[0].fixedOnMoon = -1;
  programState().views[1].fixedOnMoon = 0;
  programState().views[1].followsBody = -1;
  programState().views[1].bodyIndex = 3;
  EXPECT_NEAR(BuildPanelFrame(1, 250, 12).bottomAltitude, 12 - span1 / 2, kTight);
  EXPECT_NEAR(BuildPanelFrame(2, 250, 12).bottomAltitude, 12 - span2 / 2, kTight);
}

TEST_F(PanelFrameTest, OnePaneTakesTheWholeCanvasHeight) {
  test::LayOutPanes(QSize(1200, 600), 0.4, true);
  const PanelFrame split = BuildPanelFrame(1, 180, 0);
  programState().menuChecks.splitScreen = 0;
  const PanelFrame whole = BuildPanelFrame(1, 180, 0);
  EXPECT_EQ(split.top, programState().panes.pane1Top + 10);
  EXPECT_EQ(whole.top, 10);
  EXPECT_EQ(whole.bottom, split.bottom);
  // 9000 twips at 120 twips per solar semidiameter: 19.99 degrees, 9 rows of 2.22.
  EXPECT_NEAR(whole.rowCount * whole.rowSpacing, 9000 * test::kSemidiameterDeg / 120, kTight);
}

TEST_F(PanelFrameTest, MappingSpansTheFrameAndTakesTheShortWayRoundFromTheCentre) {
  test::LayOutPanes(QSize(1200, 600), 0.4, false);
  test::FixView(1, 350, 0);
  const PanelFrame f = BuildPanelFrame(1, 350, 0);
  const double span = programState().panes.horizontalSpan;  // below 85: 9 equal columns
  EXPECT_EQ(f.X(350 - span / 2), f.left);
  EXPECT_EQ(f.X(350 + span / 2), f.right);
  EXPECT_EQ(f.X(350), (f.left + f.right) / 2);
  // A sun at azimuth 5 seen from a view centred at 350 lies 15 degrees right of the centre,
  // where the stars' mapping puts it too.
  EXPECT_EQ(f.X(5), f.X(350 + 15));
  EXPECT_GT(f.X(5), (f.left + f.right) / 2);
  EXPECT_LT(f.X(5), f.right);
  EXPECT_EQ(f.XWrapped(5), f.X(5));
}

// A body inside the pane maps where the stars' mapping puts it, whichever way the view's
// azimuth is written (360 or 0) and on either side of north.
TEST_F(PanelFrameTest, ABodyInThePaneMapsAsAStarWhicheverWayTheViewIsWritten) {
  test::LayOutPanes(QSize(1200, 600), 0.4, false);
  const double span = programState().panes.horizontalSpan;  // about 40 degrees
  for (double view : {0.0, 360.0, 5.0, 355.0, 350.0, 10.0, 180.0, 22.0, 338.0}) {
    const PanelFrame f = BuildPanelFrame(1, view, 0);
    int inside = 0;
    for (int hundredths = 1; hundredths <= 36000; ++hundredths) {
      const double azimuth = hundredths / 100.0;
      const int star = f.XWrapped(azimuth);
      if (star < f.left || star > f.right) continue;
      ++inside;
      ASSERT_NEAR(f.X(azimuth), star, 1) << "view " << view << ", azimuth " << azimuth;
    }
    EXPECT_NEAR(inside, span * 100, 100) << view;  // the whole span was met
  }
}

// Where the view does not reach north, every azimuth maps exactly as it did before north was
// taken the short way: left + (azimuth - leftAzimuth) x width / mapped degrees, so the
// picture of such a view (discs, paths, crescent) is the same to the twip.
TEST_F(PanelFrameTest, AViewClearOfNorthMapsEveryAzimuthAsItStands) {
  test::LayOutPanes(QSize(1200, 600), 0.4, false);
  for (double view : {180.0, 90.0, 270.0, 21.0, 339.0}) {
    const PanelFrame f = BuildPanelFrame(1, view, 0);
    ASSERT_GT(f.leftAzimuth, 0) << view;
    ASSERT_LT(f.leftAzimuth + programState().panes.horizontalSpan, 360) << view;
    for (int hundredths = 1; hundredths <= 36000; ++hundredths) {
      const double azimuth = hundredths / 100.0;
      const int asItStands = ToInt32(f.left + (azimuth - f.leftAzimuth) * f.width() /
                                                  (f.columnCount * f.columnSpacing));
      if (std::abs(azimuth - view) > 180) continue;  // behind the viewer: off the pane
      ASSERT_EQ(f.X(azimuth), asItStands) << "view " << view << ", azimuth " << azimuth;
    }
  }
}

}  // namespace
}  // namespace bq
