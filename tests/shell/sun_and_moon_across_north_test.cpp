// The sun, the moon and their daily paths in a view across north, on the first place's pane
// as the wired program paints it. Sydney on 05/29/2025: the moon at 13:45 stands at azimuth
// 2.58, the sun at 11:50 at 0.72 and at 12:00 at 357.9. The view is turned with the
// viewing-orientation window's azimuth box, the rotate and tilt buttons, at a zoom of 40 %.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

#include "common/daily_paths.h"
#include "platform/panel_status_bar.h"
#include "platform/sky_canvas.h"
#include "platform/window_tools.h"
#include "sky/panel_frame.h"
#include "support/png_for_viewing.h"
#include "support/sky_scene.h"
#include "support/widget_clicks.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

// Toolbar buttons: "upfm1", "downfm1", "cwfm" (rotate clockwise), "compassbutfm".
constexpr int kTiltUpButton = 12, kTiltDownButton = 13, kTurnRightButton = 17, kCompassButton = 28;
const QColor kSunDisc(255, 255, 0), kDayMoon(192, 192, 192), kWhite(255, 255, 255);
const QColor kSunPath(0, 128, 128), kMoonPath(128, 0, 128);
constexpr double kDiscTolerancePixels = 2;
constexpr int kPathReach = 1;  // pixels between a path's sample and its drawn line

// The square of pixels within `reach` of `centre`.
QRect Around(QPointF centre, int reach) {
  const QPoint c = centre.toPoint();
  return QRect(c.x() - reach, c.y() - reach, 2 * reach + 1, 2 * reach + 1);
}

// The number in degrees of a status text such as "Azi. sun = 0.72 deg.".
std::optional<double> StatusDegrees(const QString& text) {
  const QRegularExpressionMatch match = QRegularExpression(R"(= (-?\d+\.\d+) deg\.)").match(text);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toDouble();
}

struct Case {
  const char* what;
  const char* time;
  const char* typed;  // into the azimuth box
  bool turnedRight;   // then the rotate-clockwise button
  double view;        // the view's azimuth in force
  double bottomAltitude;
  bool moon;                 // the moon's disc, else the sun's
  double azimuth, altitude;  // where the issue has the body
};
const Case kCases[] = {
    {"moon, view typed 360", "13:45:00", "360", false, 360, 20, true, 2.58, 27},
    {"moon, view turned from 355", "13:45:00", "355", true, 360, 20, true, 2.58, 27},
    {"moon, view typed 0", "13:45:00", "0", false, 0, 20, true, 2.58, 27},
    {"moon, view typed 5", "13:45:00", "5", false, 5, 20, true, 2.58, 27},
    {"sun east of north, view 350", "11:50:00", "350", false, 350, 30, false, 0.72, 34.5},
    {"sun west of north, view 10", "12:00:00", "10", false, 10, 30, false, 357.9, 34.5},
};

class SunAndMoonAcrossNorthTest : public WiredProgramTest {
 protected:
  void ClickToolbarButton(int index) {
    QTest::mouseClick(window->toolbar()->widgetForAction(window->toolbarButton(index)),
                      Qt::LeftButton);
  }
  // The zoom box stepped with the arrow keys to `text`.
  void ZoomTo(const QString& text) {
    QComboBox* zoom = window->cmbZoom();
    QTest::mouseClick(zoom, Qt::LeftButton);
    QTest::keyClick(zoom, Qt::Key_Escape);  // the list closed, the box keeps the focus
    for (int step = 0; step < zoom->count() && zoom->currentText() != text; ++step)
      QTest::keyClick(zoom, Qt::Key_Down);
    ASSERT_EQ(zoom->currentText(), text);
  }
  // The first place's view tilted by its buttons until its lower edge stands at `altitude`.
  void TiltTo(double altitude) {
    const double& bottom = programState().views[0].viewAltitude;
    for (int click = 0; click < 36 && bottom < altitude; ++click) ClickToolbarButton(kTiltUpButton);
    for (int click = 0; click < 36 && bottom > altitude; ++click)
      ClickToolbarButton(kTiltDownButton);
    ASSERT_EQ(bottom, altitude);
  }
  // The viewing-orientation window opened by its toolbar button, the first place's view set
  // to a fixed azimuth.
  QLineEdit* OpenAzimuthBox() {
    ClickToolbarButton(kCompassButton);
    QWidget* orientation = FindLoadedWindow("BrellViewOrientfm");
    EXPECT_NE(orientation, nullptr);
    if (!orientation) return nullptr;
    orientation->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == orientation; }));
    ClickIndicator(Child<QRadioButton>(orientation, "optFixedAzimuth1"));
    return Child<QLineEdit>(orientation, "Text1");
  }
  static void TypeAfresh(QLineEdit* box, const char* text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
  }
  // The case's instant and view set as a user does, then its disc, crescent and path checked
  // on the painted canvas, which `painted` receives.
  void ShowAndCheck(const Case& c, QLineEdit* box, QImage& painted) {
    ProgramState& m = programState();
    m.instant.displayedTime = c.time;
    TiltTo(c.bottomAltitude);
    TypeAfresh(box, c.typed);
    if (c.turnedRight) ClickToolbarButton(kTurnRightButton);
    ASSERT_EQ(m.views[0].viewAzimuth, c.view);
    ASSERT_EQ(box->text().toDouble(), c.view);
    QApplication::processEvents();
    painted = window->skyCanvas()->canvas().image();
    const QImage& image = painted;
    SaveForViewing(image, QString("across_north_%1").arg(c.what).replace(' ', '_'));

    // Where the program has the body (its status bar), as the issue has it.
    const PanelStatusBar* bar = window->statusBarNumber(c.moon ? 2 : 1);
    const std::optional<double> azimuth = StatusDegrees(bar->panelText(1));
    const std::optional<double> altitude = StatusDegrees(bar->panelText(2));
    ASSERT_TRUE(azimuth && altitude) << bar->panelText(1).toStdString();
    EXPECT_NEAR(*azimuth, c.azimuth, 0.01);
    EXPECT_NEAR(*altitude, c.altitude, 0.55);

    // The disc within 2 pixels of where the pane's projection of the stars puts the body (the
    // moon's day colour, the lit part aside; the sun's yellow ring round its white core).
    const PanelFrame f = BuildPanelFrame(1, c.view, 0);
    const QPointF expected(f.XWrapped(*azimuth) / double(kTwipsPerPixel),
                           f.Y(*altitude) / double(kTwipsPerPixel));
    const int reach = int(m.panes.sunRadiusTwips * 1.2 / kTwipsPerPixel) + 3;  // sun or moon
    const QRect around = Around(expected, reach);
    const std::optional<QPointF> disc = Centroid(image, c.moon ? kDayMoon : kSunDisc, around);
    ASSERT_TRUE(disc) << "no disc near (" << expected.x() << ", " << expected.y() << ")";
    EXPECT_NEAR(disc->x(), expected.x(), kDiscTolerancePixels);
    EXPECT_NEAR(disc->y(), expected.y(), kDiscTolerancePixels);

    if (c.moon) {
      // The crescent's lit side faces the sun.
      const PanelStatusBar* sunBar = window->statusBarNumber(1);
      const std::optional<double> sunAzimuth = StatusDegrees(sunBar->panelText(1));
      const std::optional<double> sunAltitude = StatusDegrees(sunBar->panelText(2));
      ASSERT_TRUE(sunAzimuth && sunAltitude);
      const double towardsSunRight = std::remainder(*sunAzimuth - *azimuth, 360);
      const double towardsSunUp = *sunAltitude - *altitude;
      const std::optional<QPointF> lit = Centroid(image, kWhite, around);
      ASSERT_TRUE(lit);
      const QPointF toLit = *lit - *disc;
      EXPECT_GT(toLit.x() * towardsSunRight - toLit.y() * towardsSunUp, 0)
          << "lit side towards (" << toLit.x() << ", " << toLit.y() << ")";
    }

    // The body's daily path drawn on both sides of north, away from the discs.
    const std::vector<PathPoint>& path =
        c.moon ? m.dailyPaths[0].moonPathPoints : m.dailyPaths[0].sunPathPoints;
    ASSERT_EQ(path.size(), std::size_t(pathLastIndex + 1));
    int checked[2] = {0, 0};  // west of north, east of north
    for (const PathPoint& sample : path) {
      const double fromNorth = std::remainder(sample.azimuth, 360);
      if (std::fabs(fromNorth) > 10) continue;
      const QPoint at(f.XWrapped(sample.azimuth), f.Y(sample.altitude));
      if (!QRect(f.left, f.top, f.width(), f.height()).contains(at)) continue;  // off the pane
      const QPointF pixel = QPointF(at) / kTwipsPerPixel;
      if (around.contains(pixel.toPoint())) continue;  // under the disc
      ++checked[fromNorth > 0];
      EXPECT_TRUE(Centroid(image, c.moon ? kMoonPath : kSunPath, Around(pixel, kPathReach)))
          << "path sample at azimuth " << sample.azimuth << ", altitude " << sample.altitude;
    }
    EXPECT_GT(checked[0], 10) << "path samples west of north in the pane";
    EXPECT_GT(checked[1], 10) << "path samples east of north in the pane";
  }
};

TEST_F(SunAndMoonAcrossNorthTest, DiscsAndPathsStandWhereTheBodiesAreWhicheverWayTheViewIsWritten) {
  ASSERT_TRUE(StartProgram());
  WaitUntilLaidOut();
  ProgramState& m = programState();
  m.prefs.dstFlag = 0;  // the status bars show standard time
  m.place1.name = "Sydney";
  m.place1.longitude = 151.2093;
  m.place1.latitude = -33.8688;
  m.place1.height = 58;
  m.place1.timeZone = 10;
  m.place1.listIndex = 0;
  m.instant.displayedDate = "05/29/2025";
  ASSERT_TRUE(window->isItemChecked("mnuEphemerels")) << "the daily paths shown";
  ZoomTo("  40%");
  QLineEdit* box = OpenAzimuthBox();
  ASSERT_NE(box, nullptr);

  QImage painted[std::size(kCases)];
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    SCOPED_TRACE(kCases[i].what);
    ShowAndCheck(kCases[i], box, painted[i]);
  }
  // The view written 360, turned to 360 and written 0: one view, one picture.
  EXPECT_TRUE(painted[0] == painted[1]);
  EXPECT_TRUE(painted[0] == painted[2]);
  for (const std::string& text : messages->texts)
    EXPECT_EQ(text.find("Error"), std::string::npos) << text;
}

}  // namespace
}  // namespace bq::test
