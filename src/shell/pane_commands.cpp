// The main window's panes: the zoom box, split screen, the layout of the controls on Picture1
// and the pane edges after a resize.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QResizeEvent>
#include <QToolBar>

#include "common/errors.h"
#include "common/module1.h"
#include "common/script_buffer.h"
#include "common/text_numbers.h"
#include "dialogs/followable_bodies.h"
#include "dialogs/places_dialog.h"
#include "dialogs/view_orientation_window.h"
#include "platform/panel_status_bar.h"
#include "platform/sky_canvas.h"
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

void BrellQuarnetfm::cmbZoom_Click() {
  SkyPaneGeometry& panes = module1().panes;
  const float zoom = ZoomOfText(cmbZoom_->currentText().toStdString());
  if (!ZoomAllowed(zoom)) {
    messageBoxes().inform("Zoom can have values between 1% to 500% only!", kProgramName);
    return;
  }
  if (zoom != panes.zoomFactor) {
    panes.zoomFactor = zoom;
    panes.sunRadiusTwips = SunRadiusTwips(zoom);
    RespanPanes(panes);
  }
  RecordScriptLines({"[Toolbar]", "Zoom", SignColumnSingle(panes.zoomFactor)});
  if (!module1().windows.startingUp) recomputeAndShow();
}

void BrellQuarnetfm::cmdSplitScreen_Click() {
  Module1State& m = module1();
  QAction* item = menuItem("cmdSplitScreen");
  const bool on = !item->isChecked();
  m.prefs.splitScreen = on ? 1 : 0;
  item->setChecked(on);
  showSecondPlace(on);
  for (const char* name : {"fmHUDSecond", "mnuGridLines2"}) setMenuItemEnabled(name, on);
  if (on && m.toolbarStates[kGridButton] == 1 && !isItemChecked("mnuGridLines2"))
    mnuGridLines2_Click();
  setMenuItemEnabled("fmSecondPlace", on);
  const PlaceView& second = m.views[kSecondPlace];
  if (!second.fixedOnMoon && !second.fixedOnSun) setTiltButtonsEnabled(kSecondPlace, on);
  if (on && second.followsBody) nameFollowedBody(kSecondPlace);
  enableSecondPlaceInWindows(on);
  const double list1Top = on ? PixelsToTwips(picture4_->y()) + kStripHeight + kListTop : kListTop;
  list1_->move(list1_->x(), TwipsToPixels(list1Top));
  RefreshScales();
  RecordScriptLines({"[Toolbar]", "SplitScreen"});
  recomputeAndShow();
}

// The strip with the second place's status bars, and the second place's HUDs and name while
// their menu item is ticked: a second HUD over the first place's sky would mislead.
void BrellQuarnetfm::showSecondPlace(bool on) {
  picture4_->setVisible(on);
  const bool hud = on && isItemChecked("fmHUDSecond");
  for (QWidget* widget : {static_cast<QWidget*>(hud_.picture5),
                          static_cast<QWidget*>(hud_.picture6), static_cast<QWidget*>(label5_)})
    widget->setVisible(hud);
  if (!on) list2_->hide();
}

// The second place's controls of the open orientation, places and search windows.
void BrellQuarnetfm::enableSecondPlaceInWindows(bool on) {
  const WindowFlags& windows = module1().windows;
  if (windows.orientationWindowOpen)
    if (auto* orient = qobject_cast<BrellViewOrientfm*>(FindLoadedWindow("BrellViewOrientfm")))
      orient->controller().setSecondPlaceEnabled(on);
  if (windows.placesWindowOpen)
    if (auto* places = qobject_cast<PlacesDialog*>(FindLoadedWindow("brellplacefm")))
      places->setSecondPlaceEnabled(on);
  if (windows.searchWindowOpen)
    if (QWidget* search = FindLoadedWindow("BrellSearchfm"))
      for (const char* box : {"chkSearch2", "chkAdd"})
        if (QWidget* control = search->findChild<QWidget*>(box)) control->setEnabled(on);
}

// A followed body's display name in the naming the preferences choose.
void BrellQuarnetfm::nameFollowedBody(int place) {
  Module1State& m = module1();
  PlaceView& view = m.views[place];
  const int k = -2 - view.viewMode;
  if (k < 0 || k >= kFollowableBodies) return;  // not a body's code: nothing to name
  view.bodyIndex = static_cast<std::int16_t>(k);
  m.bodies.bodyNames[k] = FollowableBodyNames(m.prefs.hebrewMazzolos == 1)[k];
}

void BrellQuarnetfm::RefreshLayout() {
  if (module1().script.recordingScript) RecordWindowState();
  Skippable([this] {
    layout()->activate();
    centralWidget()->layout()->activate();
  });
  // Picture1 fills the space between the toolbar and the first place's status bars: the
  // central layout gives it the height that the window height less the bars leaves.
  LayoutInput in;
  in.toolbarHeight = HeightTwips(toolbar1_);
  in.picture1Width = PixelsToTwips(picture1_->width());
  in.picture1Height = HeightTwips(picture1_);
  in.statusBar2Top = in.toolbarHeight + PixelsToTwips(statusBars_[1]->y());
  Skippable([this] {
    picture4_->resize(picture1_->width(), TwipsToPixels(kStripHeight));
    picture4_->layout()->activate();
  });
  in.statusBar4Height = HeightTwips(statusBars_[3]);
  in.list1Width = PixelsToTwips(list1_->width());
  in.label5Width = PixelsToTwips(label5_->width());
  in.label6Height = HeightTwips(label6_);
  in.splitScreen = module1().prefs.splitScreen == 1;
  const PaneLayout out = LayOutPanes(in);

  Skippable([&] {
    MoveTo(hud_.picture2, kHudLefts[0], out.hud1Top);
    MoveTo(hud_.picture3, kHudLefts[1], out.hud1Top);
  });
  Skippable([&] {
    MoveTo(picture4_, 0, out.stripTop);
    picture4_->resize(TwipsToPixels(out.stripWidth), TwipsToPixels(kStripHeight));
  });
  Skippable([&] {
    MoveTo(hud_.picture5, kHudLefts[0], out.hud2Top);
    MoveTo(hud_.picture6, kHudLefts[1], out.hud2Top);
  });
  Skippable([&] {
    MoveTo(list1_, out.listLeft, out.list1Top);
    MoveTo(list2_, out.listLeft, out.list2Top ? *out.list2Top : PixelsToTwips(list2_->y()));
  });
  Skippable([&] { MoveTo(label5_, out.label5Left, out.label5Top); });
  Skippable([&] { MoveTo(label6_, out.label6Left, out.label6Top); });
}

void BrellQuarnetfm::RefreshScales() {
  if (isMinimized()) return;
  Skippable([this] {
    layout()->activate();
    centralWidget()->layout()->activate();
  });
  SkySurface surface;
  surface.picture1Width = PixelsToTwips(picture1_->width());
  surface.picture1Height = HeightTwips(picture1_);
  surface.stripTop = PixelsToTwips(picture4_->y());
  surface.stripHeight = HeightTwips(picture4_);
  RescalePanes(surface, isItemChecked("cmdSplitScreen"), module1().panes);
}

void BrellQuarnetfm::MDIform_resize() {
  RefreshLayout();
  if (module1().windows.startingUp) return;
  RefreshScales();
  recomputeAndShow();
}

void BrellQuarnetfm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  resizeTimer_.start();  // restarted by each resize until the window has settled
}

}  // namespace bq
