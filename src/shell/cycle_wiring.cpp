#include "shell/cycle_wiring.h"

#include "platform/sky_canvas.h"
#include "shell/main_window.h"
#include "shell/shell_hooks.h"
#include "shell/time_date_wiring.h"
#include "sky/recompute_cycle.h"

namespace bq {
namespace {

// The cycle's view of the main window in force; every call looks it up afresh.
class MainWindowCycleSurface : public CycleSurface {
 public:
  HudControls hudControls() override {
    MainWindow& main = *mainWindow();
    HudControls controls;
    controls.canvas = &main.skyCanvas()->canvas();
    controls.lines = main.hudPictures().lines;
    controls.secondPlaceLabel = main.secondPlaceLabel();
    controls.firstPlaceLabel = main.firstPlaceLabel();
    controls.firstMoonBar = main.statusBarNumber(2);
    controls.secondMoonBar = main.statusBarNumber(3);
    return controls;
  }
  PanelStatusBar& statusBar(int number) override { return *mainWindow()->statusBarNumber(number); }
  bool clockTimerEnabled() const override { return mainWindow()->clockTimer().isActive(); }
  void setClockTimerEnabled(bool enabled) override {
    QTimer& timer = mainWindow()->clockTimer();
    if (enabled)
      timer.start();
    else
      timer.stop();
  }
  bool minimized() const override { return mainWindow()->isMinimized(); }
  void canvasPainted() override { mainWindow()->skyCanvas()->update(); }
};

}  // namespace

void WireCycle() {
  static MainWindowCycleSurface surface;
  // The pickers show the instant of programState(), which is what the cycle passes.
  cycleHooks().setPickers = [](const std::string&, const std::string&) {
    ShowInstantInTimeDatePickers();
  };
  shellHooks().ephemerals = [] {
    if (!mainWindow()) return;
    SetCycleSurface(&surface);
    ephemerals();
  };
}

}  // namespace bq
