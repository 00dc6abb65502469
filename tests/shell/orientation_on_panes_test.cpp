// The viewing-orientation and preferences windows on the wired main window, seen on the
// panes the real cycle paints: "Fixed on Sun" puts the sun's disc at the first pane's centre,
// following Leo puts Leo's highlighted label at the second pane's centre, and Hebrew names
// in the preferences relabel the figures.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gmock/gmock.h>
#include <optional>

#include "platform/panel_status_bar.h"
#include "platform/sky_canvas.h"
#include "platform/window_tools.h"
#include "support/png_for_viewing.h"
#include "support/sky_scene.h"
#include "support/widget_clicks.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

constexpr int kCompassButton = 28;
constexpr int kLeo = 12;  // body row of the zodiac sign
const QColor kSunDisc(255, 255, 0), kFollowedSign(252, 11, 91);
constexpr double kCentreTolerancePixels = 1.5;
// Leo's label in the shipped "Cnames.csv" (J2000), and how far 23 years of precession and
// the file's rounding may move it.
constexpr double kLeoRightAscensionHours = 10.541, kLeoDeclination = 19.42;
constexpr double kPrecessionHours = 0.05, kPrecessionDegrees = 0.3;

// Hours or degrees of a status text's "hh:mm:ss" (or "dd:mm:ss") after `label`.
std::optional<double> Sexagesimal(const QString& text, const QString& label) {
  const QRegularExpression pattern(QRegularExpression::escape(label) +
                                   R"( = (-?)(\d+):(\d\d):(\d\d))");
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const double value = match.captured(2).toInt() + match.captured(3).toInt() / 60.0 +
                       match.captured(4).toInt() / 3600.0;
  return match.captured(1).isEmpty() ? value : -value;
}

class OrientationOnPanesTest : public WiredProgramTest {
 protected:
  void SetUp() override {
    WiredProgramTest::SetUp();
    InstallShippedFiles();  // the constellation figures and their names
  }

  // The sky surface as painted, and the centres of its panes in its pixels: the second
  // place's above the strip Picture4, the first place's below it.
  QImage Surface() const { return window->skyCanvas()->grab().toImage(); }
  QPointF FirstPaneCentre() const {
    const QRect strip = window->placeStrip()->geometry();
    const QWidget* surface = window->skyCanvas();
    return {surface->width() / 2.0, (strip.bottom() + 1 + surface->height()) / 2.0};
  }
  QPointF SecondPaneCentre() const {
    return {window->skyCanvas()->width() / 2.0, window->placeStrip()->y() / 2.0};
  }
  // Where the followed sign's name is written: from 100 twips right of and 300 above its
  // place, in a 10-point face.
  QRect FollowedLabel() const {
    const QPoint c = SecondPaneCentre().toPoint();
    return QRect(c.x() + 4, c.y() - 22, 60, 20);
  }
  QString SecondPlaceMoonBar(int panel) const {
    return window->statusBarNumber(3)->panelText(panel);
  }
  // Opens the preferences from the menu, clicks "Hebrew names" and closes them.
  void ClickHebrewNames() {
    window->menuItem("mnuOptions")->trigger();
    QWidget* preferences = FindLoadedWindow("brellPreferencesfm");
    ASSERT_NE(preferences, nullptr);
    ClickIndicator(Child<QCheckBox>(preferences, "chkHebrewNames"));
    preferences->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(OrientationOnPanesTest, FixedOnSunAndFollowingLeoCentreThePanesAndHebrewNamesRelabel) {
  ASSERT_TRUE(StartProgram());
  WaitUntilLaidOut();  // the maximised window settles and is laid out again
  ASSERT_TRUE(window->isItemChecked("cmdSplitScreen"));
  ASSERT_TRUE(window->isItemChecked("mnuMazzolos"));
  ASSERT_TRUE(window->isItemChecked("mnuGridLines2"));
  ASSERT_EQ(programState().constellations.constellationDataLoaded, -1);
  ProgramState& m = programState();
  // Noon in Jerusalem, the sun high; 2 a.m. in Los Angeles, Leo high in the night.
  m.place2.name = "Los Angeles";
  m.place2.longitude = -118.2437;
  m.place2.latitude = 34.0522;
  m.place2.height = 89;
  m.place2.timeZone = -8;
  m.place2.listIndex = 0;
  m.instant.displayedDate = "01/20/2023";
  m.instant.displayedTime = "12:00:00";

  window->toolbarButton(kCompassButton)->trigger();
  QWidget* orientation = FindLoadedWindow("BrellViewOrientfm");
  ASSERT_NE(orientation, nullptr);
  ClickIndicator(Child<QRadioButton>(orientation, "optFixedSun1"));
  ClickIndicator(Child<QRadioButton>(orientation, "optPlanet2"));
  auto* planets2 = Child<QComboBox>(orientation, "cmbPlanets2");
  ASSERT_EQ(planets2->itemText(kLeo), "Leo");
  planets2->setCurrentIndex(kLeo);
  emit planets2->activated(kLeo);
  ASSERT_EQ(m.views[1].bodyIndex, kLeo);
  QApplication::processEvents();

  const QImage latin = Surface();
  SaveForViewing(latin, "panes_sun_and_leo");
  // The sun's disc at the first pane's centre.
  const QPointF firstCentre = FirstPaneCentre();
  const QRect aroundFirstCentre =
      QRect(firstCentre.toPoint(), QSize(1, 1)).adjusted(-30, -30, 30, 30);
  const std::optional<QPointF> sun = Centroid(latin, kSunDisc, aroundFirstCentre);
  ASSERT_TRUE(sun);
  EXPECT_NEAR(sun->x(), firstCentre.x(), kCentreTolerancePixels);
  EXPECT_NEAR(sun->y(), firstCentre.y(), kCentreTolerancePixels);
  // Leo's place (its label's, precessed to the date) in the body table and the second
  // place's bar, and its name highlighted where the pane's centre puts it.
  const std::optional<double> ra = Sexagesimal(SecondPlaceMoonBar(3), "R.A. Leo");
  const std::optional<double> dec = Sexagesimal(SecondPlaceMoonBar(4), "Decl. Leo");
  ASSERT_TRUE(ra && dec) << SecondPlaceMoonBar(3).toStdString();
  EXPECT_NEAR(*ra, kLeoRightAscensionHours, kPrecessionHours);
  EXPECT_NEAR(*dec, kLeoDeclination, kPrecessionDegrees);
  EXPECT_GT(m.bodies.bodyAltitudes[kLeo], 0) << "up in the night";
  const QRect label = FollowedLabel();
  EXPECT_TRUE(Centroid(latin, kFollowedSign, label, true)) << "Leo's name at the centre";

  ClickHebrewNames();
  QApplication::processEvents();
  const QImage hebrew = Surface();
  SaveForViewing(hebrew, "panes_sun_and_ari");
  EXPECT_THAT(SecondPlaceMoonBar(3).toStdString(), ::testing::StartsWith("R.A. Ari = "));
  EXPECT_TRUE(Centroid(hebrew, kFollowedSign, label, true)) << "still followed and centred";
  EXPECT_NE(hebrew.copy(label), latin.copy(label)) << "the label reads otherwise";
  EXPECT_EQ(Centroid(hebrew, kSunDisc, aroundFirstCentre), sun);

  ClickHebrewNames();  // back to the Latin names: the same picture again
  QApplication::processEvents();
  EXPECT_EQ(Surface().copy(label), latin.copy(label));
  EXPECT_THAT(messages->texts, ::testing::SizeIs(1)) << "only start-up's screen question";
}

}  // namespace
}  // namespace bq::test
