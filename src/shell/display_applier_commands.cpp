// The main window as the settings procedures see it (DisplayApplier).
#include <QAction>
#include <QComboBox>

#include "common/module1.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/splash_window.h"
#include "shell/window_helpers.h"

namespace bq {
namespace {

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

void BrellQuarnetfm::selectZoomEntry(int entry) {
  cmbZoom_->setCurrentIndex(entry);
  cmbZoom_Click();  // as a choice in the list would
  cmbZoom_->repaint();
}

bool BrellQuarnetfm::isTicked(Toggle item) const { return isItemChecked(ToggleItem(item)); }

void BrellQuarnetfm::clickToggle(Toggle item) {
  switch (item) {
    case Toggle::SplitScreen: cmdSplitScreen_Click(); break;
    case Toggle::Grids1: mnuGridLines1_Click(); break;
    case Toggle::Grids2: mnuGridLines2_Click(); break;
    case Toggle::Orbits: mnuEphemerels_Click(); break;
    case Toggle::Hud1: fmHUDfirst_Click(); break;
    case Toggle::Hud2: fmHUDSecond_Click(); break;
  }
}

void BrellQuarnetfm::refresh() { mnuRefresh_Click(); }

void BrellQuarnetfm::recomputeAndShow() { CallHook(shellHooks().ephemerals); }

void BrellQuarnetfm::setClockInterval(std::int32_t milliseconds) {
  clock_.setInterval(milliseconds);
}

void BrellQuarnetfm::showUpdatesCheck(bool ticked) {
  menuItem("mnuUpdatesCheck")->setChecked(ticked);
}

void BrellQuarnetfm::raiseSplash() {
  if (BrellfrmSplash* splash = CurrentSplash()) {
    splash->show();
    splash->raise();
  }
}

void BrellQuarnetfm::showPlaceName(int place, const std::string& name) {
  ShowPlaceName(place, QString::fromStdString(name));
}

}  // namespace bq
