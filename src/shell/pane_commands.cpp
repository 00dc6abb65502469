// The main window's panes: the zoom box, split screen, the layout of the controls on the sky canvas
// and the pane edges after a resize.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QToolBar>

#include "common/errors.h"
#include "common/program_state.h"
#include "common/script_buffer.h"
#include "common/text_numbers.h"
#include "dialogs/followable_bodies.h"
#include "dialogs/places_dialog.h"
#include "dialogs/view_orientation_window.h"
#include "platform/guarded.h"
#include "platform/panel_status_bar.h"
#include "platform/sky_canvas.h"
#include "platform/window_tools.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/sky_panes.h"
#include "shell/window_helpers.h"

namespace bq {
namespace {

constexpr int kGridButton = 26;
constexpr int kSecondPlace = 1;

double HeightTwips(const QWidget* widget) { return PixelsToTwips(widget->height()); }

// Runs one step of a layout or rescale; a step that fails leaves its target as it was.
template <class Step>
void Skippable(Step step) {
  try {
    step();
  } catch (const ProgramError&) {
  }
}

// Places `widget` at (left, top) twips on its parent.
void MoveTo(QWidget* widget, double left, double top) {
  widget->move(TwipsToPixels(left), TwipsToPixels(top));
}

}  // namespace

void MainWindow::applyZoomText() {
  SkyPaneGeometry& panes = programState().panes;
  const float zoom = ZoomOfText(cmbZoom_->currentText().toStdString());
  if (!ZoomAllowed(zoom)) {
    messageBoxes().inform("Zoom can have values between 1% to 500% only!", kProgramName,
                          MessageBoxes::Icon::Exclamation);
    return;
  }
  if (zoom != panes.zoomFactor) {
    panes.zoomFactor = zoom;
    panes.sunRadiusTwips = SunRadiusTwips(zoom);
    RespanPanes(panes);
  }
  RecordScriptLines({"[Toolbar]", "Zoom", SignColumnSingle(panes.zoomFactor)});
  if (!programState().windows.startingUp) recomputeAndShow();
}

void MainWindow::toggleSplitScreen() {
  ProgramState& m = programState();
  QAction* item = menuItem("cmdSplitScreen");
  const bool on = !item->isChecked();
  m.prefs.splitScreen = on ? 1 : 0;
  item->setChecked(on);
  showSecondPlace(on);
  for (const char* name : {"fmHUDSecond", "mnuGridLines2"}) setMenuItemEnabled(name, on);
  if (on && m.toolbarStates[kGridButton] == 1 && !isItemChecked("mnuGridLines2"))
    toggleSecondPlaceGrid();
  setMenuItemEnabled("fmSecondPlace", on);
  const PlaceView& second = m.views[kSecondPlace];
  if (!second.fixedOnMoon && !second.fixedOnSun) setTiltButtonsEnabled(kSecondPlace, on);
  if (on && second.followsBody) nameFollowedBody(kSecondPlace);
  enableSecondPlaceInWindows(on);
  const double firstListTop = on ? PixelsToTwips(placeStrip_->y()) + kStripHeight + kListTop : kListTop;
  firstCommentList_->move(firstCommentList_->x(), TwipsToPixels(firstListTop));
  RefreshScales();
  RecordScriptLines({"[Toolbar]", "SplitScreen"});
  recomputeAndShow();
}

// The strip with the second place's status bars, and the second place's HUDs and name while
// their menu item is ticked: a second HUD over the first place's sky would mislead.
void MainWindow::showSecondPlace(bool on) {
  placeStrip_->setVisible(on);
  const bool hud = on && isItemChecked("fmHUDSecond");
  for (QWidget* widget : {static_cast<QWidget*>(hud_.secondSunHud),
                          static_cast<QWidget*>(hud_.secondMoonHud), static_cast<QWidget*>(secondPlaceLabel_)})
    widget->setVisible(hud);
  if (!on) secondCommentList_->hide();
}

// The second place's controls of the open orientation, places and search windows.
void MainWindow::enableSecondPlaceInWindows(bool on) {
  const WindowFlags& windows = programState().windows;
  if (windows.orientationWindowOpen)
    if (auto* orient = qobject_cast<ViewOrientationWindow*>(FindLoadedWindow("BrellViewOrientfm")))
      orient->controller().setSecondPlaceEnabled(on);
  if (windows.placesWindowOpen)
    if (auto* places = qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm")))
      places->setSecondPlaceEnabled(on);
  if (windows.searchWindowOpen)
    if (QWidget* search = FindLoadedWindow("BrellSearchfm"))
      for (const char* box : {"secondPlaceSearchBox", "pairCriteriaBox"})
        if (QWidget* control = search->findChild<QWidget*>(box)) control->setEnabled(on);
}

// A followed body's display name in the naming the preferences choose.
void MainWindow::nameFollowedBody(int place) {
  ProgramState& m = programState();
  PlaceView& view = m.views[place];
  const int k = -2 - view.viewMode;
  if (k < 0 || k >= kFollowableBodies) return;  // not a body's code: nothing to name
  view.bodyIndex = static_cast<std::int16_t>(k);
  m.bodies.bodyNames[k] = FollowableBodyNames(m.prefs.hebrewMazzolos == 1)[k];
}

void MainWindow::RefreshLayout() {
  if (programState().script.recordingScript) RecordWindowState();
  Skippable([this] {
    layout()->activate();
    centralWidget()->layout()->activate();
  });
  // The sky canvas fills the space between the toolbar and the first place's status bars: the
  // central layout gives it the height that the window height less the bars leaves.
  LayoutInput in;
  in.toolbarHeight = HeightTwips(toolbar_);
  in.canvasWidth = PixelsToTwips(skyCanvas_->width());
  in.canvasHeight = HeightTwips(skyCanvas_);
  in.firstMoonBarTop = in.toolbarHeight + PixelsToTwips(statusBars_[1]->y());
  Skippable([this] {
    placeStrip_->resize(skyCanvas_->width(), TwipsToPixels(kStripHeight));
    placeStrip_->layout()->activate();
  });
  in.secondSunBarHeight = HeightTwips(statusBars_[3]);
  in.commentListWidth = PixelsToTwips(firstCommentList_->width());
  in.secondLabelWidth = PixelsToTwips(secondPlaceLabel_->width());
  in.firstLabelHeight = HeightTwips(firstPlaceLabel_);
  in.splitScreen = programState().prefs.splitScreen == 1;
  const PaneLayout out = LayOutPanes(in);

  Skippable([&] {
    MoveTo(hud_.firstSunHud, kHudLefts[0], out.hud1Top);
    MoveTo(hud_.firstMoonHud, kHudLefts[1], out.hud1Top);
  });
  Skippable([&] {
    MoveTo(placeStrip_, 0, out.stripTop);
    placeStrip_->resize(TwipsToPixels(out.stripWidth), TwipsToPixels(kStripHeight));
  });
  Skippable([&] {
    MoveTo(hud_.secondSunHud, kHudLefts[0], out.hud2Top);
    MoveTo(hud_.secondMoonHud, kHudLefts[1], out.hud2Top);
  });
  Skippable([&] {
    MoveTo(firstCommentList_, out.listLeft, out.firstListTop);
    MoveTo(secondCommentList_, out.listLeft, out.secondListTop ? *out.secondListTop : PixelsToTwips(secondCommentList_->y()));
  });
  Skippable([&] { MoveTo(secondPlaceLabel_, out.secondLabelLeft, out.secondLabelTop); });
  Skippable([&] { MoveTo(firstPlaceLabel_, out.firstLabelLeft, out.firstLabelTop); });
}

void MainWindow::RefreshScales() {
  if (isMinimized()) return;
  Skippable([this] {
    layout()->activate();
    centralWidget()->layout()->activate();
  });
  SkySurface surface;
  surface.canvasWidth = PixelsToTwips(skyCanvas_->width());
  surface.canvasHeight = HeightTwips(skyCanvas_);
  surface.stripTop = PixelsToTwips(placeStrip_->y());
  surface.stripHeight = HeightTwips(placeStrip_);
  RescalePanes(surface, isItemChecked("cmdSplitScreen"), programState().panes);
}

void MainWindow::applySettledResize() {
  settledSize_ = size();
  RefreshLayout();
  if (programState().windows.startingUp) return;
  RefreshScales();
  recomputeAndShow();
}

void MainWindow::skyCanvasResized() {
  // While the window itself is being resized, its settling timer lays out and redraws once.
  if (size() != settledSize_ || resizeTimer_.isActive()) return;
  RunGuarded("MDIform_resize", [this] { applySettledResize(); });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  resizeTimer_.start();  // restarted by each resize until the window has settled
}

}  // namespace bq
