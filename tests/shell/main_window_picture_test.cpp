// A picture of the whole wired main window in split screen, taken with QWidget::grab(): the
// sky of each place in the colour its sun's altitude calls for, the ground below the horizon,
// the HUDs and the status bars. With BQ_PNG_DIR set the picture is saved for a person to see.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QTest>
#include <gmock/gmock.h>
#include <map>

#include "platform/hud_picture.h"
#include "platform/panel_status_bar.h"
#include "platform/sky_canvas.h"
#include "support/independent_sun.h"
#include "support/png_for_viewing.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

const QColor kGround(0, 255, 0), kGrid(0, 128, 0);
// The needles' colours: every HUD picture has a red and a blue one.
const QColor kNeedles[] = {QColor(255, 0, 0), QColor(0, 0, 255)};
constexpr double kBandMargin = 1;  // degrees between the sun's altitude and a band's edge

// The sky's colour for a sun at `altitude` degrees, from the table of bands the sky keeps
// (no eclipse), or an invalid colour within kBandMargin of a band's edge or below -16.1.
QColor SkyBand(double altitude) {
  const struct {
    double from, to;
    QColor colour;
  } bands[] = {{-16.1, -6, QColor(0, 0, 128)},      {-6, -4, QColor(0, 0, 255)},
               {-4, -2, QColor(128, 128, 255)},     {-2, -1, QColor(255, 192, 255)},
               {-1, 1, QColor(64, 255, 255)},       {1, 3, QColor(160, 255, 255)},
               {3, 20, QColor(187, 255, 255)},      {20, 90, QColor(224, 255, 255)}};
  for (const auto& band : bands)
    if (altitude > band.from + kBandMargin && altitude < band.to - kBandMargin)
      return band.colour;
  return {};
}

// The colour most pixels of the square of half-side `half` around `at` have (a grid line or
// a label may cross the point itself).
QColor MostCommonColour(const QImage& image, QPoint at, int half = 4) {
  std::map<QRgb, int> counts;
  for (int y = at.y() - half; y <= at.y() + half; ++y)
    for (int x = at.x() - half; x <= at.x() + half; ++x) ++counts[image.pixel(x, y)];
  auto most = counts.begin();
  for (auto it = counts.begin(); it != counts.end(); ++it)
    if (it->second > most->second) most = it;
  return QColor::fromRgb(most->first);
}

// How many pixels of `box` have `colour`.
int CountColour(const QImage& image, QRect box, const QColor& colour) {
  int n = 0;
  box &= image.rect();
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

// How many pixels of `box` are dark, as text on a light bar is.
int CountDark(const QImage& image, QRect box) {
  int n = 0;
  box &= image.rect();
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) n += qGray(image.pixel(x, y)) < 100;
  return n;
}

class MainWindowPictureTest : public WiredProgramTest {
 protected:
  // `widget`'s rectangle in the main window's picture.
  QRect InWindow(const QWidget* widget) const {
    return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
  }
};

TEST_F(MainWindowPictureTest, TwoPanesWithSkyHorizonHudsAndStatusBars) {
  InstallShippedFiles();
  ASSERT_TRUE(StartProgram());
  WaitUntilLaidOut();  // the maximised window settles and is laid out again
  ASSERT_TRUE(window->isItemChecked("cmdSplitScreen"));
  ProgramState& m = programState();
  m.prefs.dstFlag = 0;
  // The first place Jerusalem in the early evening, the second London in the afternoon.
  m.place2.name = "London";
  m.place2.longitude = -0.1275;
  m.place2.latitude = 51.5072;
  m.place2.height = 11;
  m.place2.timeZone = 0;
  m.place2.listIndex = 0;
  m.instant.displayedDate = "06/21/2023";
  m.instant.displayedTime = "18:00:00";
  const double jd = JulianDay0h(2023, 6, 21) + 16.0 / 24;  // 18:00 in zone 2
  const QColor firstSky =
      SkyBand(IndependentSun(jd, m.place1.latitude, m.place1.longitude).altitude);
  const QColor secondSky =
      SkyBand(IndependentSun(jd, m.place2.latitude, m.place2.longitude).altitude);
  ASSERT_TRUE(firstSky.isValid() && secondSky.isValid());

  // Both panes on fixed azimuths, 5 degrees below the horizon at their bottom edge, at 20 %.
  window->cmbZoom()->setCurrentIndex(4);
  emit window->cmbZoom()->activated(4);
  ASSERT_EQ(window->cmbZoom()->currentText(), "  20%");
  window->menuItem("fmFixAzimuth")->trigger();
  window->menuItem("fmFixAzimuth2")->trigger();
  window->toolbarButtonClicked(window->toolbarButton(13));  // "downfm1"
  window->toolbarButtonClicked(window->toolbarButton(20));  // "downfm2"
  ASSERT_EQ(m.views[0].viewAltitude, -5);
  ASSERT_EQ(m.views[1].viewAltitude, -5);
  window->refreshDisplay();
  QApplication::processEvents();

  const QImage picture = window->grab().toImage();
  SaveForViewing(picture, "main_window_wired");

  // The panes: the second above the strip Picture4, the first below it.
  const QRect surface = InWindow(window->skyCanvas());
  const QRect strip = InWindow(window->placeStrip());
  const QRect upper(surface.left(), surface.top(), surface.width(), strip.top() - surface.top());
  const QRect lower(surface.left(), strip.bottom() + 1, surface.width(),
                    surface.bottom() - strip.bottom());
  const struct {
    const char* name;
    QRect pane;
    QColor sky;
  } shown[] = {{"first place", lower, firstSky}, {"second place", upper, secondSky}};
  for (const auto& [name, pane, sky] : shown) {
    SCOPED_TRACE(name);
    EXPECT_EQ(MostCommonColour(picture, pane.center()), sky);
    // The horizon lies above the bottom edge: ground below it.
    EXPECT_EQ(MostCommonColour(picture, QPoint(pane.center().x(), pane.bottom() - 8)), kGround);
    EXPECT_GT(CountColour(picture, pane, kGrid), pane.width() * 4) << "the grid's lines";
  }

  const HudPictureSet& hud = window->hudPictures();
  for (const HudPicture* instrument : {hud.firstSunHud, hud.firstMoonHud, hud.secondSunHud, hud.secondMoonHud}) {
    SCOPED_TRACE(instrument->objectName().toStdString());
    EXPECT_TRUE(instrument->isVisible());
    for (const QColor& needle : kNeedles)
      EXPECT_GT(CountColour(picture, InWindow(instrument), needle), 5) << qPrintable(needle.name());
  }

  for (int bar = 1; bar <= 4; ++bar) {
    SCOPED_TRACE(bar);
    const PanelStatusBar* statusBar = window->statusBarNumber(bar);
    EXPECT_TRUE(statusBar->isVisible());
    for (int panel = 1; panel <= 7; ++panel) EXPECT_FALSE(statusBar->panelText(panel).isEmpty());
    EXPECT_GT(CountDark(picture, InWindow(statusBar)), 200) << "text drawn on the bar";
  }
  EXPECT_THAT(messages->texts, ::testing::SizeIs(1)) << "only start-up's screen question";
}

}  // namespace
}  // namespace bq::test
