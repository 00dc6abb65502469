// The orrery and world map windows in the wired program: opened from the toolbar, the Location
// menu and the places dialog, drawn by the recompute cycle, and what they do to the main window
// and the places dialog.
#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "orrery_map/canvas_view.h"
#include "orrery_map/map_geometry.h"
#include "orrery_map/map_window.h"
#include "orrery_map/orrery_window.h"
#include "platform/window_tools.h"
#include "shell/wired_program_fixture.h"

namespace bq::test {
namespace {

// Index of the toolbar button that opens and closes the orrery; it also indexes
// programState().toolbarStates.
constexpr int kOrreryButton = 3;

class OrreryMapWindowsTest : public WiredProgramTest {
 protected:
  // The messages recorded while starting are dropped, so each test's later check of
  // messages->texts sees only what its own steps produced.
  bool Start() {
    const bool started = StartProgram();
    messages->texts.clear();
    return started;
  }
  // Windows are looked up by form name and cast; qobject_cast yields nullptr when no such window
  // is loaded, which is how the tests see that a window has closed.
  OrreryWindow* Orrery() { return qobject_cast<OrreryWindow*>(FindLoadedWindow("brellOrreryfm")); }
  MapWindow* Map() { return qobject_cast<MapWindow*>(FindLoadedWindow("BrellMapfm")); }
  bool SplitScreen() { return window->isItemChecked("cmdSplitScreen"); }
  // The recorded lines without the main window's state, which its refresh records.
  static std::vector<std::string> WithoutWindowState(std::vector<std::string> lines) {
    // At each "[Window State]" line, the header and the line after it are erased, or six lines
    // when that line is "Normal". std::min keeps the erased range within the end. Erase returns
    // the next position, so the loop does not advance past an erased block.
    for (auto at = lines.begin(); at != lines.end();) {
      if (*at != "[Window State]") {
        ++at;
        continue;
      }
      const std::ptrdiff_t length = at + 1 != lines.end() && at[1] == "Normal" ? 6 : 2;
      at = lines.erase(at, at + std::min(length, lines.end() - at));
    }
    return lines;
  }
  // Runs the pending deferred deletions, so a closed window is really gone before Orrery() or
  // Map() looks it up.
  void ReleaseClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // A mouse event on a widget at (x, y) pixels.
  static void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // A press reports its button as held; a move or release reports none held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button)
                                                                   : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
};

// Opening the orrery takes split screen away and disables its menu item; closing restores both.
TEST_F(OrreryMapWindowsTest, TheOrreryTakesSplitScreenAwayWhileOpenAndGivesItBack) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(SplitScreen());
  window->toolbarButton(kOrreryButton)->trigger();
  OrreryWindow* orrery = Orrery();
  ASSERT_NE(orrery, nullptr);
  // The flag reads -1 while the window is open and 0 after it closes.
  EXPECT_EQ(programState().windows.orreryWindowOpen, -1);
  EXPECT_FALSE(SplitScreen());
  EXPECT_FALSE(window->menuItem("cmdSplitScreen")->isEnabled());
  EXPECT_TRUE(window->toolbarButton(kOrreryButton)->isChecked());
  // The cycle drew it: the Sun in the middle, the captions filled.
  const QImage& picture = orrery->controller().orreryPicture().image();
  EXPECT_EQ(picture.pixelColor(200, 200), QColor(255, 255, 255));
  EXPECT_EQ(picture.pixelColor(207, 200), QColor(255, 255, 0));
  EXPECT_EQ(orrery->controller().captions().longitudes.rfind("ecliptic longitudes", 0), 0u);
  // Open, the orbit tables hold kOrbitTableSize points; after closing they are cut to one point,
  // the emptied state the next test rebuilds.
  EXPECT_EQ(programState().orrery.orbits.earthOrbitPoints.size(), std::size_t(kOrbitTableSize));

  window->toolbarButton(kOrreryButton)->trigger();
  ReleaseClosed();
  EXPECT_EQ(Orrery(), nullptr);
  EXPECT_EQ(programState().windows.orreryWindowOpen, 0);
  EXPECT_TRUE(SplitScreen());
  EXPECT_TRUE(window->menuItem("cmdSplitScreen")->isEnabled());
  EXPECT_FALSE(window->toolbarButton(kOrreryButton)->isChecked());
  EXPECT_EQ(programState().orrery.orbits.earthOrbitPoints.size(), 1u);

  // Without split screen, closing leaves it off; closing by the window's own close box
  // releases the toolbar button.
  window->toggleSplitScreen();
  window->toolbarButton(kOrreryButton)->trigger();
  ASSERT_NE(Orrery(), nullptr);
  Orrery()->close();
  ReleaseClosed();
  EXPECT_FALSE(SplitScreen());
  EXPECT_FALSE(window->toolbarButton(kOrreryButton)->isChecked());
  EXPECT_EQ(programState().toolbarStates[kOrreryButton], 0);
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(OrreryMapWindowsTest, ADrawingFailureIsReportedOnceNotAtEveryRedraw) {
  ASSERT_TRUE(Start());
  window->toolbarButton(kOrreryButton)->trigger();
  OrreryController& c = Orrery()->controller();
  // Orbit lines must be on so that drawing reads the orbit tables.
  if (!window->isItemChecked("mnuEphemerels")) window->toggleOrbitLines();
  // Leaves a single point in the tables and sets orbitPointsMonth to the displayed date's first
  // two characters, which hold the month (dates read as "06/13/2023").
  const auto breakTables = [] {  // emptied, as closing the window leaves them
    programState().orrery.orbits.earthOrbitPoints.assign(1, {0, 0});
    programState().orrery.orbits.orbitPointsMonth =
        std::int16_t(std::stoi(programState().instant.displayedDate.substr(0, 2)));
  };
  // The first two values are the Moon's distance in Earth radii and the Sun's in AU, in the order
  // the caption test uses.
  const OrreryInputs in{60, 1, 0, 0, 0, 0};
  messages->texts.clear();
  breakTables();
  c.drawOrrery(in);
  c.drawOrrery(in);
  c.drawOrrery(in);
  // Three failing draws in a row yield a single message.
  EXPECT_EQ(messages->texts,
            std::vector<std::string>{
                "Error 9 (Subscript out of range) in procedure DrawOrrery of Module Module1"});
  // Refilling and drawing once successfully rearms the report, so the next failure adds a second
  // message, two in all.
  c.fillOrbitTables();
  c.drawOrrery(in);  // a good drawing: a later failure is news again
  breakTables();
  c.drawOrrery(in);
  EXPECT_EQ(messages->texts.size(), 2u);
}

TEST_F(OrreryMapWindowsTest, TheViewBoxesKeepTheirRangesAndDraggingTurnsTheView) {
  ASSERT_TRUE(Start());
  window->toolbarButton(kOrreryButton)->trigger();
  OrreryController& c = Orrery()->controller();
  ASSERT_TRUE(c.viewControlsEnabled());
  // Rotation wraps typed values beyond a turn (400 to 40, -400 to 320) but keeps -30 as typed.
  // Tilt is clamped to ±90 and "12.5" becomes 12. Text that is no number, or an empty box, stays
  // shown while the stored angle keeps its previous value.
  const struct {
    bool rotation;
    const char *typed, *shown;
    int angle;
  } cases[] = {
      {true, "400", "40", 40},     {true, "-400", "320", 320}, {true, "-30", "-30", -30},
      {true, "abc", "abc", -30},   {false, "120", "90", 90},   {false, "-120", "-90", -90},
      {false, "", "", -90},        {false, "12.5", "12", 12},
  };
  for (const auto& k : cases) {
    if (k.rotation) {
      c.setRotationText(k.typed);
      EXPECT_EQ(c.rotationText(), k.shown);
      EXPECT_EQ(programState().orrery.orreryRotation, k.angle) << k.typed;
    } else {
      c.setTiltText(k.typed);
      EXPECT_EQ(c.tiltText(), k.shown);
      EXPECT_EQ(programState().orrery.orreryTilt, k.angle) << k.typed;
    }
  }
  EXPECT_EQ(c.rotationSlider(), 330) << "-30 shown as the same direction";

  // Half a picture's width to the right: 22.5 degrees on the axes (rounded to 22), 45 · 450
  // / 6000 = 3.375 on the orrery (3).
  c.setRotationText("100");
  c.mouseDown(OrreryController::Picture::Axes, 450, 450);
  c.mouseMove(OrreryController::Picture::Axes, 900, 450);
  EXPECT_EQ(programState().orrery.orreryRotation, 122);
  c.mouseUp(OrreryController::Picture::Axes);
  // An orrery drag starts from the rotation left by the axes drag, 122; 450 twips adds 3, giving
  // 125.
  c.mouseDown(OrreryController::Picture::Orrery, 3000, 3000);
  c.mouseMove(OrreryController::Picture::Orrery, 3450, 3000);
  EXPECT_EQ(programState().orrery.orreryRotation, 125);
  // A repeated move from the same press point adds its offset again (125 to 128), so each move
  // adds to the current rotation rather than to the angle at the press.
  c.mouseMove(OrreryController::Picture::Orrery, 3450, 3000);  // from the same start again
  EXPECT_EQ(programState().orrery.orreryRotation, 128);
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(OrreryMapWindowsTest, TheOrreryRecordsItsOpeningTurnsAndClosing) {
  ASSERT_TRUE(Start());
  programState().orrery.orreryTilt = -30;
  // Set to -1 so the steps below are recorded.
  programState().script.recordingScript = -1;
  window->toolbarButton(kOrreryButton)->trigger();
  // Opening first records split screen being turned off, then the load with the tilt and the
  // rotation; the rotation is written with a leading space.
  EXPECT_EQ(WithoutWindowState(RecordedLines()),
            (std::vector<std::string>{"[Toolbar]", "SplitScreen", "[Toolbar]", "Orrery", "Load",
                                      "-30", " 0"}));
  // Zeroing the line count drops what opening recorded, so the comparison below covers only the
  // later steps.
  programState().script.numScriptLines = 0;
  Orrery()->controller().setRotationText("45");
  Orrery()->controller().setStars(true);  // no picture file: nothing said, still recorded
  window->toolbarButton(kOrreryButton)->trigger();
  const std::vector<std::string> orient = {"[Toolbar]", "Orrery", "Orient", "-30", " 45"};
  std::vector<std::string> expected = orient;
  expected.insert(expected.end(), orient.begin(), orient.end());  // the slider's, then the box's
  // Closing records the unload and then split screen being turned back on.
  for (const char* line : {"[Toolbar]", "Orrery", "Star Field", "[Toolbar]", "Orrery", "Unload",
                           "[Toolbar]", "SplitScreen"})
    expected.push_back(line);
  EXPECT_EQ(WithoutWindowState(RecordedLines()), expected);
  EXPECT_TRUE(messages->texts.empty());
}

// 2023 June 13, 12:00 UT: the equation of time is about zero, so the Sun stands over the
// Greenwich meridian, at declination 23.2° N.
TEST_F(OrreryMapWindowsTest, TheTerminatorMapMarksTheSubSolarPoint) {
  ASSERT_TRUE(Start());
  programState().instant.displayedDate = "06/13/2023";
  programState().instant.displayedTime = "14:00:00";  // the first place's zone 2
  window->mapTerminator();
  MapWindow* map = Map();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(programState().windows.mapLoaded, -1);
  EXPECT_EQ(programState().windows.terminatorOn, -1);
  EXPECT_TRUE(window->isItemChecked("mnuTerminator"));
  const QImage& image = map->controller().canvas().image();
  // The yellow sub-solar marker lies at 0°, 23.2° N; map twips are divided by 15 to get pixels.
  EXPECT_EQ(image.pixelColor(int(MapX(0) / 15), int(MapY(23.2) / 15)), QColor(255, 255, 0));
  EXPECT_EQ(map->controller().status(), "Latitude & Longitude lines of " + programState().place1.name);

  // A second call closes the map and clears both flags and the menu check.
  window->mapTerminator();
  ReleaseClosed();
  EXPECT_EQ(Map(), nullptr);
  EXPECT_EQ(programState().windows.mapLoaded, 0);
  EXPECT_EQ(programState().windows.terminatorOn, 0);
  EXPECT_FALSE(window->isItemChecked("mnuTerminator"));
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(OrreryMapWindowsTest, AClickOnTheMapPicksThePlacesCoordinates) {
  ASSERT_TRUE(Start());
  QWidget* places = ShowWindow("brellplacefm");
  ASSERT_NE(places, nullptr);
  auto* mapButton = places->findChild<QPushButton*>("Map1but");
  ASSERT_TRUE(mapButton && mapButton->isEnabled());
  mapButton->click();
  MapWindow* map = Map();
  ASSERT_NE(map, nullptr);
  // Opened from the first place's Map button, the map runs in mode 1.
  EXPECT_EQ(programState().shell.mapMode, 1);
  EXPECT_TRUE(map->windowTitle().endsWith(" (locate 1st Place)"));

  // Over 10° W, 51.5° N (pixels of the map's 15 twips).
  auto* picture = map->findChild<CanvasView*>("picMap");
  const QPoint at(int(MapX(-10) / 15), int(MapY(51.5) / 15));
  Mouse(picture, QEvent::MouseMove, at, Qt::NoButton);
  const QString longitude = map->findChild<QLineEdit*>("Text1")->text();
  const QString latitude = map->findChild<QLineEdit*>("Text2")->text();
  // 11670 twips are 778 pixels wide, so a pixel spans 360 / 778 ≈ 0.463° of longitude and 180 /
  // 390 ≈ 0.462° of latitude.
  constexpr double kOnePixel = 0.47;  // degrees of longitude or latitude in 15 twips
  EXPECT_NEAR(longitude.toDouble(), -10, kOnePixel);
  EXPECT_NEAR(latitude.toDouble(), 51.5, kOnePixel);
  // Clicking picks the shown readout: the map closes and the place dialog's longitude and latitude
  // boxes get the readout texts. The zone box gets -1, the whole hour below 10° W.
  Mouse(picture, QEvent::MouseButtonPress, at, Qt::LeftButton);
  Mouse(picture, QEvent::MouseButtonRelease, at, Qt::LeftButton);
  ReleaseClosed();
  EXPECT_EQ(Map(), nullptr);
  EXPECT_EQ(places->findChild<QLineEdit*>("MaskEdBox1")->text().toStdString(), longitude.toStdString());
  EXPECT_EQ(places->findChild<QLineEdit*>("MaskEdBox2")->text().toStdString(), latitude.toStdString());
  EXPECT_EQ(places->findChild<QLineEdit*>("MaskEdBox4")->text(), "-1");
  EXPECT_TRUE(messages->texts.empty());
}

TEST_F(OrreryMapWindowsTest, EnterWithALongitudeThatIsNoNumberKeepsTheMapUp) {
  ASSERT_TRUE(Start());
  QWidget* places = ShowWindow("brellplacefm");
  places->findChild<QPushButton*>("Map1but")->click();
  MapController& c = Map()->controller();
  const QString before = places->findChild<QLineEdit*>("MaskEdBox1")->text();
  c.typeLongitude("east");
  // A longitude that is no number keeps the map open and the dialog's box unchanged, and reports
  // one message.
  EXPECT_FALSE(c.enterInBox());
  EXPECT_EQ(places->findChild<QLineEdit*>("MaskEdBox1")->text(), before);
  EXPECT_EQ(messages->texts, std::vector<std::string>{kLongitudeNotANumber});
  c.typeLongitude("-44.3234");
  EXPECT_TRUE(c.enterInBox());
  // -44.3234 gives zone -3, as in the geometry test's WholeHourZone cases.
  EXPECT_EQ(places->findChild<QLineEdit*>("MaskEdBox4")->text(), "-3");
  EXPECT_EQ(places->findChild<QLineEdit*>("MaskEdBox2")->text(), "31.3432");
}

TEST_F(OrreryMapWindowsTest, TheProgramClosesWithBothWindowsOpen) {
  ASSERT_TRUE(Start());
  window->toolbarButton(kOrreryButton)->trigger();
  window->mapTerminator();
  ASSERT_NE(Orrery(), nullptr);
  ASSERT_NE(Map(), nullptr);
  // Shutting down with both windows open closes each of them, clears their flags and ends the
  // program once, with no messages.
  window->shutDown(0, 0);
  ReleaseClosed();
  EXPECT_EQ(Orrery(), nullptr);
  EXPECT_EQ(Map(), nullptr);
  EXPECT_EQ(programState().windows.orreryWindowOpen, 0);
  EXPECT_EQ(programState().windows.mapLoaded, 0);
  EXPECT_EQ(programEnds, 1);
  EXPECT_TRUE(messages->texts.empty());
}

}  // namespace
}  // namespace bq::test
