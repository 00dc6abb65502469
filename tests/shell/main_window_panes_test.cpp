// The main window's panes with the program's wiring: split screen, the zoom box, dragging,
// the rotate and tilt buttons and the view menus, checked through SkyPaneGeometry, the views,
// the controls and the script words.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "common/text_numbers.h"
#include "platform/panel_status_bar.h"
#include "platform/preferences_store.h"
#include "platform/sky_canvas.h"
#include "scripts/script_player.h"
#include "support/png_for_viewing.h"
#include "wired_program_fixture.h"

namespace bq::test {
namespace {

constexpr double kS = 0.2665638888888889;  // the solar semidiameter, degrees
constexpr double kSpanTolerance = 1e-9;

class MainWindowPanesTest : public WiredProgramTest {
 protected:
  QAction* Item(const char* name) { return window->menuItem(name); }
  bool Checked(const char* name) { return window->isItemChecked(name); }
  int Twips(int pixels) { return pixels * 15; }
  // Chooses a zoom list entry as the user does.
  void ChooseZoom(int entry) {
    window->cmbZoom()->setCurrentIndex(entry);
    emit window->cmbZoom()->activated(entry);
  }
  // The panes as the window's controls stand, with their spans at `sunRadius`.
  void ExpectPanesFollowTheControls(bool split) {
    const SkyPaneGeometry& g = programState().panes;
    const QWidget* surface = window->skyCanvas();
    const QWidget* strip = window->placeStrip();
    EXPECT_EQ(g.paneLeft, 0);
    EXPECT_EQ(g.paneRight, Twips(surface->width()));
    EXPECT_EQ(g.pane1Bottom, Twips(surface->height()));
    if (split) {
      EXPECT_EQ(g.pane2Top, 0);
      EXPECT_EQ(g.pane2Bottom, Twips(strip->y()));
      EXPECT_EQ(g.pane1Top, Twips(strip->y() + strip->height()));
      EXPECT_NEAR(g.pane2VerticalSpan, g.pane2Bottom * kS / g.sunRadiusTwips, kSpanTolerance);
    } else {
      EXPECT_EQ(g.pane1Top, 0);
    }
    EXPECT_NEAR(g.horizontalSpan, g.paneRight * kS / g.sunRadiusTwips, kSpanTolerance);
    EXPECT_NEAR(g.pane1VerticalSpan, (g.pane1Bottom - g.pane1Top) * kS / g.sunRadiusTwips,
                kSpanTolerance);
  }
};

TEST_F(MainWindowPanesTest, SplitZoomAndDragKeepTheGeometryAndTheViews) {
  int redraws = 0;
  shellHooks().ephemerals = [&] { ++redraws; };
  ASSERT_TRUE(StartProgram());
  WaitUntilLaidOut();  // the maximised window settles and is laid out again
  // A first start: the preferences window's first-run values split the screen at 20 %.
  ASSERT_TRUE(Checked("cmdSplitScreen"));
  EXPECT_EQ(window->cmbZoom()->currentText(), "  20%");
  EXPECT_EQ(programState().panes.sunRadiusTwips, 60);
  EXPECT_TRUE(window->placeStrip()->isVisibleTo(window.get()));
  EXPECT_TRUE(window->hudPictures().secondSunHud->isVisibleTo(window.get()));
  ExpectPanesFollowTheControls(true);
  // The strip lies in the middle of the surface with the second place's HUDs just above it,
  // the first place's HUDs at the bottom.
  const int strip = window->placeStrip()->y();
  EXPECT_NEAR(strip, window->skyCanvas()->height() / 2 - window->statusBarNumber(4)->height(), 1);
  EXPECT_NEAR(window->hudPictures().secondSunHud->y(), strip - 950 / 15, 1);
  EXPECT_NEAR(window->hudPictures().firstSunHud->y(), window->skyCanvas()->height() - 1040 / 15, 1);

  SaveForViewing(window->grab().toImage(), "main_window_split");

  programState().script.recordingScript = -1;
  ChooseZoom(12);  // " 100%"
  EXPECT_EQ(programState().panes.zoomFactor, 1.0f);
  EXPECT_EQ(programState().panes.sunRadiusTwips, 300);
  ExpectPanesFollowTheControls(true);

  Item("cmdSplitScreen")->trigger();  // F2
  EXPECT_FALSE(Checked("cmdSplitScreen"));
  EXPECT_EQ(programState().prefs.splitScreen, 0);
  EXPECT_FALSE(window->placeStrip()->isVisibleTo(window.get()));
  EXPECT_FALSE(window->hudPictures().secondSunHud->isVisibleTo(window.get()));
  EXPECT_FALSE(window->secondPlaceLabel()->isVisibleTo(window.get()));
  EXPECT_FALSE(Item("fmSecondPlace")->isEnabled());
  EXPECT_FALSE(Item("fmHUDSecond")->isEnabled());
  ExpectPanesFollowTheControls(false);
  EXPECT_EQ(programState().panes.pane2Bottom, Twips(strip));  // the second pane's edges are kept
  Item("cmdSplitScreen")->trigger();
  EXPECT_TRUE(Checked("cmdSplitScreen"));
  EXPECT_TRUE(Item("fmSecondPlace")->isEnabled());
  EXPECT_EQ(window->list(1)->y(), window->placeStrip()->geometry().bottom() + 1 + 200 / 15);
  ExpectPanesFollowTheControls(true);

  // The first place on its fixed azimuth, as the orientation window would allow dragging it.
  Item("fmFixAzimuth")->trigger();
  EXPECT_TRUE(Checked("fmFixAzimuth"));
  EXPECT_TRUE(window->toolbarButton(16)->isEnabled());
  programState().views[0].dragAllowed = -1;
  ASSERT_EQ(programState().views[0].viewAzimuth, 270);
  // 150 pixels right and down in the lower pane, one at a time: 2250 twips, 2.0 degrees at
  // 100 %, where each pixel alone is 1/75 of a degree.
  const int y = window->placeStrip()->geometry().bottom() + 20;
  Mouse(QEvent::MouseButtonPress, 300, y);
  EXPECT_EQ(programState().drag.dragActive[0], -1);
  for (int step = 1; step <= 150; ++step) Mouse(QEvent::MouseMove, 300 + step, y + step);
  Mouse(QEvent::MouseButtonRelease, 450, y + 150);
  EXPECT_EQ(programState().drag.dragActive[0], 0);
  EXPECT_EQ(programState().views[0].viewAzimuth, 268);  // the sky follows the pointer
  EXPECT_EQ(programState().views[0].viewAltitude, 2);
  // The second place may not be dragged: its pane stays as it was.
  Mouse(QEvent::MouseButtonPress, 300, 10);
  Mouse(QEvent::MouseMove, 400, 60);
  Mouse(QEvent::MouseButtonRelease, 400, 60);
  EXPECT_EQ(programState().views[1].viewAzimuth, 90);
  EXPECT_EQ(programState().views[1].viewAltitude, 0);

  // The rotate button of the first place, through the toolbar.
  programState().script = ScriptState{};
  programState().script.recordingScript = -1;
  window->toolbarButtonClicked(window->toolbarButton(16));  // "ccwfm"
  EXPECT_EQ(programState().views[0].viewAzimuth, 263);
  EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"[Toolbar]", "[orientations]", " 263",
                                                       " 90", " 0", " 0", " 2", " 0"}));
  EXPECT_GT(redraws, 150);
}

TEST_F(MainWindowPanesTest, EachHandlerRecordsItsWords) {
  ASSERT_TRUE(StartProgram());
  programState().script.recordingScript = -1;
  ChooseZoom(6);  // the zoom in force: still recorded
  Item("cmdSplitScreen")->trigger();
  Item("cmdSplitScreen")->trigger();
  Item("fmFixSun")->trigger();
  Item("fmFixSun")->trigger();  // already ticked: flags stay, words recorded all the same
  Item("fmFixAzimuth2")->trigger();
  Item("fmFixAzimuth2")->trigger();  // ticked: back to the moon
  EXPECT_EQ(RecordedLines(),
            (std::vector<std::string>{"[Toolbar]", "Zoom", " .4", "[Toolbar]", "SplitScreen",
                                      "[Toolbar]", "SplitScreen", "[Toolbar]", "Sun_view_1st_place", "[Toolbar]",
                                      "Sun_view_1st_place", "[Toolbar]", "Azimuth_view_2nd_place",
                                      "[Toolbar]", "Azimuth_view_2nd_place"}));
  EXPECT_EQ(programState().views[0].fixedOnSun, -1);
  EXPECT_EQ(programState().views[0].fixedOnMoon, 0);
  EXPECT_TRUE(Checked("fmFixSun"));
  EXPECT_FALSE(Checked("fmFixMoon"));
  EXPECT_EQ(programState().views[1].fixedOnMoon, -1);
  EXPECT_TRUE(Checked("fmFixMoon2"));
  EXPECT_FALSE(Checked("fmFixAzimuth2"));
  EXPECT_FALSE(window->toolbarButton(23)->isEnabled());
}

// Each entry chosen gives a zoom whose recorded value selects that entry again, as the
// script player selects it.
TEST_F(MainWindowPanesTest, EveryZoomEntryMapsBackToItsOwnPosition) {
  ASSERT_TRUE(StartProgram());
  programState().script.recordingScript = -1;
  ASSERT_EQ(window->cmbZoom()->count(), 23);
  for (int entry = 0; entry < 23; ++entry) {
    ChooseZoom(entry);
    const std::string recorded = RecordedLines().back();
    EXPECT_EQ(ZoomListEntryOfFactor(ParseStrictNumber(recorded)), entry) << recorded;
    EXPECT_EQ(ZoomListEntry(window->cmbZoom()->currentText().toStdString()), entry);
  }
}

TEST_F(MainWindowPanesTest, AZoomOutsideOnePercentToFiveHundredIsRefused) {
  ASSERT_TRUE(StartProgram());
  window->cmbZoom()->addItem("600%");
  ChooseZoom(23);
  EXPECT_EQ(messages->texts.back(), "Zoom can have values between 1% to 500% only!");
  EXPECT_EQ(programState().panes.zoomFactor, 0.2f);  // the first start's zoom stays
  EXPECT_EQ(programState().panes.sunRadiusTwips, 60);
}

TEST_F(MainWindowPanesTest, SplitScreenFollowsTheSecondPlacesBodyAndGrid) {
  ASSERT_TRUE(StartProgram());
  Item("cmdSplitScreen")->trigger();  // off
  ASSERT_EQ(programState().toolbarStates[26], 1);  // both grids on
  window->toggleSecondPlaceGrid();
  programState().toolbarStates[26] = 1;  // the grid button pressed, the second grid off
  PlaceView& second = programState().views[1];
  second.fixedOnMoon = 0;
  second.followsBody = -1;
  second.viewMode = -14;  // Leo: body 12, zodiac sign 5
  programState().prefs.hebrewMazzolos = 1;
  Item("cmdSplitScreen")->trigger();  // on
  EXPECT_TRUE(Checked("mnuGridLines2"));
  EXPECT_EQ(second.bodyIndex, 12);
  EXPECT_EQ(programState().bodies.bodyNames[12], "Ari");
  for (const int button : {19, 20, 23, 24}) EXPECT_TRUE(window->toolbarButton(button)->isEnabled());
}

TEST_F(MainWindowPanesTest, ResizingLaysOutAndRescalesOnceTheWindowHasSettled) {
  ASSERT_TRUE(StartProgram());
  window->showNormal();
  window->resize(700, 500);
  QApplication::processEvents();
  WaitUntilLaidOut();
  ExpectPanesFollowTheControls(true);
  EXPECT_EQ(programState().panes.paneRight, Twips(700));
}

// A window shrunk below drawing size leaves its panes blank and says nothing, split or not;
// growing again draws them as before.
TEST_F(MainWindowPanesTest, ATinyWindowLeavesItsPanesBlankWithoutAMessage) {
  ASSERT_TRUE(StartProgram());
  window->showNormal();
  for (const bool split : {true, false}) {
    if (Checked("cmdSplitScreen") != split) Item("cmdSplitScreen")->trigger();
    for (const int height : {120, 40}) {
      window->resize(300, height);
      QTest::qWait(250);
      shellHooks().ephemerals();
    }
  }
  for (const std::string& text : messages->texts)
    EXPECT_EQ(text.find("Error"), std::string::npos) << text;
  window->resize(700, 500);
  QTest::qWait(250);
  ExpectPanesFollowTheControls(false);
}

// A note at the foot of the window takes its line's height from the panes while it shows. When
// it goes, the rows the lower pane gains are drawn within one turn of the event loop, as a
// redraw draws them, not left black until the next recompute.
TEST_F(MainWindowPanesTest, TheRowsANoteGivesBackArePaintedAtOnce) {
  InstallShippedFiles();
  ASSERT_TRUE(StartProgram());
  WaitUntilLaidOut();
  // Noon in Jerusalem, whatever the computer's clock: a night sky would be black anyway.
  programState().instant.displayedDate = "06/21/2023";
  programState().instant.displayedTime = "12:00:00";
  window->refreshDisplay();
  const QWidget* canvas = window->skyCanvas();
  const int fullHeight = canvas->height();
  scriptWindowServices().showStatusText(kSpeechUnavailable);
  ASSERT_TRUE(QTest::qWaitFor([&] { return canvas->height() < fullHeight; }, 5000));
  WaitUntilLaidOut();
  const int noteTop = canvas->height();

  scriptWindowServices().showStatusText("");
  QCoreApplication::processEvents();
  ASSERT_EQ(canvas->height(), fullHeight);
  EXPECT_EQ(programState().panes.pane1Bottom, Twips(fullHeight));
  const QRect gained(0, noteTop, canvas->width(), fullHeight - noteTop);
  const QImage shown = window->skyCanvas()->canvas().image().copy(gained);
  window->refreshDisplay();
  const QImage redrawn = window->skyCanvas()->canvas().image().copy(gained);
  SaveForViewing(shown, "rows_a_note_gave_back");
  EXPECT_TRUE(shown == redrawn) << "the rows the note gave back are not the pane's own";
  int black = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) black += shown.pixelColor(x, y) == Qt::black;
  EXPECT_LT(black, shown.width() * shown.height() / 2);
}

}  // namespace
}  // namespace bq::test
