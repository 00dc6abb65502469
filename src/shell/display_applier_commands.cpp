// The main window as the settings procedures see it (DisplayApplier).
#include <QAction>
#include <QComboBox>

#include "common/program_state.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/splash_window.h"
#include "shell/window_helpers.h"

namespace bq {
namespace {

// Maps each toggle to the object name of the menu item whose tick holds its state, which isTicked
// reads.
const char* ToggleItem(DisplayApplier::Toggle item) {
  using T = DisplayApplier::Toggle;
  switch (item) {
    case T::SplitScreen: return "cmdSplitScreen";
    case T::Grids1: return "mnuGridLines1";
    case T::Grids2: return "mnuGridLines2";
    case T::Orbits: return "mnuEphemerels";
    case T::Hud1: return "fmHUDfirst";
    case T::Hud2: return "fmHUDSecond";
  }
  return "";
}

}  // namespace

void MainWindow::selectZoomEntry(int entry) {
  cmbZoom_->setCurrentIndex(entry);
  applyZoomText();  // as a choice in the list would
  // repaint draws the combo box at once instead of waiting for the event loop.
  cmbZoom_->repaint();
}

bool MainWindow::isTicked(Toggle item) const { return isItemChecked(ToggleItem(item)); }

// Goes through the same toggle methods as the menu items, so a click also records its script line
// and redraws, as clicking the item itself would.
void MainWindow::clickToggle(Toggle item) {
  switch (item) {
    case Toggle::SplitScreen: toggleSplitScreen(); break;
    case Toggle::Grids1: toggleFirstPlaceGrid(); break;
    case Toggle::Grids2: toggleSecondPlaceGrid(); break;
    case Toggle::Orbits: toggleOrbitLines(); break;
    case Toggle::Hud1: toggleFirstPlaceHud(); break;
    case Toggle::Hud2: toggleSecondPlaceHud(); break;
  }
}

void MainWindow::refresh() { refreshDisplay(); }

// Goes through the shell hook, which sets the cycle's surface to the main window before
// recomputing.
void MainWindow::recomputeAndShow() { CallHook(shellHooks().ephemerals); }

void MainWindow::setClockInterval(std::int32_t milliseconds) {
  clock_.setInterval(milliseconds);
}

void MainWindow::showUpdatesCheck(bool ticked) {
  menuItem("mnuUpdatesCheck")->setChecked(ticked);
}

void MainWindow::raiseSplash() { ShowSplash(); }

void MainWindow::showPlaceNames() { ShowPlaceNames(); }

}  // namespace bq
