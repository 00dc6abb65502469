// Turning each place's view from the main window: dragging the sky, the rotate and tilt
// buttons and the view menu items of each place.
#include <QAction>
#include <QApplication>
#include <array>
#include <cmath>
#include <string>

#include "common/program_state.h"
#include "common/script_buffer.h"
#include "common/script_recorders.h"
#include "dialogs/view_orientation_window.h"
#include "platform/window_tools.h"
#include "shell/main_window.h"
#include "shell/view_navigation.h"

namespace bq {
namespace {

using ViewItem = DisplayApplier::ViewItem;

// Each place's view menu items, in the order Moon, Sun, Azimuth.
constexpr const char* kViewItems[2][3] = {{"fmFixMoon", "fmFixSun", "fmFixAzimuth"},
                                          {"fmFixMoon2", "fmFixSun2", "fmFixAzimuth2"}};
// The words a view menu item records, in the same order.
constexpr const char* kViewWords[2][3] = {
    {"Moon_view_1st_place", "Sun_view_1st_place", "Azimuth_view_1st_place"},
    {"Moon_view_2nd_place", "Sun_view_2nd_place", "Azimuth_view_2nd_place"}};
// Each place's rotate and tilt buttons: "upfm", "downfm", "ccwfm", "cwfm".
constexpr int kTiltButtons[2][4] = {{12, 13, 16, 17}, {19, 20, 23, 24}};

int Index(ViewItem item) { return item == ViewItem::Sun ? 1 : item == ViewItem::Azimuth ? 2 : 0; }

int WholeTwips(float position) { return static_cast<int>(std::nearbyint(position)); }

// The viewing-orientation window while it is open, else nullptr.
ViewOrientationWindow* OpenOrientationWindow() {
  if (!programState().windows.orientationWindowOpen) return nullptr;
  return qobject_cast<ViewOrientationWindow*>(FindLoadedWindow("BrellViewOrientfm"));
}

// The open orientation window's azimuth box of `place` shows the place's view azimuth.
void ShowAzimuthInOrientationWindow(int place) {
  if (ViewOrientationWindow* orient = OpenOrientationWindow()) {
    const long degrees = std::lround(programState().views[place].viewAzimuth);
    orient->controller().setAzimuthText(place, std::to_string(degrees));
  }
}

void Beep(int times) {
  for (int i = 0; i < times; ++i) QApplication::beep();
}

}  // namespace

void MainWindow::skyMousePressed(float x, float y) {
  ProgramState& m = programState();
  const int px = WholeTwips(x), py = WholeTwips(y);
  const int place = PaneToDrag(m.panes, isItemChecked("cmdSplitScreen"), m.views, px, py);
  if (place < 0) return;
  MouseDragState& drag = m.drag;
  drag.dragActive = {0, 0};
  drag.dragActive[place] = -1;
  drag.dragLastX[place] = px;
  drag.dragLastY[place] = py;
  drag.azimuthCarry[place] = 0;
  drag.altitudeCarry[place] = 0;
}

void MainWindow::skyMouseMoved(float x, float y) {
  ProgramState& m = programState();
  MouseDragState& drag = m.drag;
  const int place = drag.dragActive[0] ? 0 : drag.dragActive[1] ? 1 : -1;
  if (place < 0) return;
  const int px = WholeTwips(x), py = WholeTwips(y);
  Beep(DragView(place, m.panes, m.views[place], drag, px - drag.dragLastX[place],
                py - drag.dragLastY[place]));
  ShowAzimuthInOrientationWindow(place);
  drag.dragLastX[place] = px;
  drag.dragLastY[place] = py;
  if (m.script.recordingScript) RecordOrients();
  recomputeAndShow();
}

void MainWindow::skyMouseReleased() {
  auto& active = programState().drag.dragActive;
  if (active[0])
    active[0] = 0;
  else
    active[1] = 0;
}

void MainWindow::turnView(int place, int degrees) {
  TurnView(programState().views[place], degrees);
  ShowAzimuthInOrientationWindow(place);
  if (programState().script.recordingScript) RecordOrients();
  recomputeAndShow();
}

void MainWindow::tiltView(int place, int degrees) {
  if (TiltView(programState().views[place], degrees)) Beep(1);
  if (programState().script.recordingScript) RecordOrients();
  recomputeAndShow();
}

void MainWindow::turnFirstPlaceLeft() { turnView(0, -kViewStep); }
void MainWindow::turnFirstPlaceRight() { turnView(0, kViewStep); }
void MainWindow::turnSecondPlaceLeft() { turnView(1, -kViewStep); }
void MainWindow::turnSecondPlaceRight() { turnView(1, kViewStep); }
void MainWindow::tiltFirstPlaceUp() { tiltView(0, kViewStep); }
void MainWindow::tiltFirstPlaceDown() { tiltView(0, -kViewStep); }
void MainWindow::tiltSecondPlaceUp() { tiltView(1, kViewStep); }
void MainWindow::tiltSecondPlaceDown() { tiltView(1, -kViewStep); }

// One of a place's view items, acting as an option button: the moon or the sun centres the
// view; the fixed azimuth and altitude lets the buttons turn it, and clicked again goes back
// to the moon. The open orientation window's matching option runs its own handling.
void MainWindow::fixView(int place, ViewItem item) {
  PlaceView& view = programState().views[place];
  ViewOrientationWindow* orient = OpenOrientationWindow();
  auto selectOption = [orient, place](ViewOption option) {
    if (orient) orient->controller().selectOption(place, option);
  };
  const bool checked = isItemChecked(kViewItems[place][Index(item)]);
  if (item != ViewItem::Azimuth) {
    if (!checked) {
      const bool moon = item == ViewItem::Moon;
      tickViewItem(place, item);
      setTiltButtonsEnabled(place, false);
      selectOption(moon ? ViewOption::FixedMoon : ViewOption::FixedSun);
      view.fixedOnMoon = moon ? -1 : 0;
      view.fixedOnSun = moon ? 0 : -1;
    }
  } else if (checked) {
    tickViewItem(place, ViewItem::Moon);
    view.fixedOnMoon = -1;
    setTiltButtonsEnabled(place, false);
    selectOption(ViewOption::FixedMoon);
  } else {
    tickViewItem(place, ViewItem::Azimuth);
    view.fixedOnMoon = 0;
    view.fixedOnSun = 0;
    setTiltButtonsEnabled(place, true);
    selectOption(ViewOption::FixedAzimuth);
  }
  RecordScriptLines({"[Toolbar]", kViewWords[place][Index(item)]});
  recomputeAndShow();
}

void MainWindow::centreFirstPlaceOnMoon() { fixView(0, ViewItem::Moon); }
void MainWindow::centreFirstPlaceOnSun() { fixView(0, ViewItem::Sun); }
void MainWindow::fixFirstPlaceAzimuth() { fixView(0, ViewItem::Azimuth); }
void MainWindow::centreSecondPlaceOnMoon() { fixView(1, ViewItem::Moon); }
void MainWindow::centreSecondPlaceOnSun() { fixView(1, ViewItem::Sun); }
void MainWindow::fixSecondPlaceAzimuth() { fixView(1, ViewItem::Azimuth); }

void MainWindow::tickViewItem(int place, ViewItem item) {
  for (int i = 0; i < 3; ++i)
    menuItem(kViewItems[place][i])->setChecked(item != ViewItem::None && i == Index(item));
}

void MainWindow::setTiltButtonsEnabled(int place, bool enabled) {
  for (const int button : kTiltButtons[place]) setToolbarButtonEnabled(button, enabled);
}

void MainWindow::enableTiltButtons(int place) { setTiltButtonsEnabled(place, true); }

}  // namespace bq
