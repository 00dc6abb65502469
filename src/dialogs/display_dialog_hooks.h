#pragma once
// Services of the main window and of other subsystems that the viewing-orientation and
// preferences windows call. The program installs them when it builds its main window; an
// empty hook is skipped.
#include <functional>
#include <string>

#include "dialogs/display_applier.h"

class QWidget;

namespace bq {

struct DisplayDialogHooks {
  // The recompute-and-show cycle (ephemerals).
  std::function<void()> recomputeAndShow;
  // Appends the "[View]" block to the script being recorded (RecordView).
  std::function<void()> recordView;
  // Ticks `item` among the three viewing menu items of place 0 (first) or 1 (second) and
  // clears the others; None clears all three.
  std::function<void(int place, DisplayApplier::ViewItem item)> tickViewItem;
  // Enables or disables the place's tilt and rotate buttons of Toolbar1 (12, 13, 16, 17 for
  // the first place; 19, 20, 23, 24 for the second).
  std::function<void(int place, bool enabled)> enableTiltButtons;
  // Shows every toolbar button pressed or not from programState().toolbarStates.
  std::function<void()> applyToolbarStates;
  // Moves a window to the middle of the main window (centreOnMainWindow).
  std::function<void(QWidget& window)> centreOnMainWindow;
  // Opens the help at a topic number, owned by the main window.
  std::function<void(int topic)> openHelp;

  // ApplyPreferences on the main window.
  std::function<void()> applyPreferences;
  // Ticks or clears the main window's "&Display Mazzolos" (mnuMazzolos).
  std::function<void(bool ticked)> tickMazzolosMenu;
  // Clears the main window's mnuScrollYes.
  std::function<void()> clearScrollYes;
  // Ticks mnuScrollYes and clears mnuScrollNo when `yes`, else the reverse.
  std::function<void(bool yes)> showScrolling;
  // The open time and date window rebuilds its rise/set list, computes the moladim of the
  // year its list shows again (mode 0) and shows `label` in lblMoladim.
  std::function<void(const std::string& label)> renewTimeDateMoladim;
  // Unloads the open viewing-orientation window and shows a new one, built afresh.
  std::function<void()> reloadOrientationWindow;
};

DisplayDialogHooks& displayDialogHooks();

}  // namespace bq
