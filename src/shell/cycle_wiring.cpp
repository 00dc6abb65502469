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
    BrellQuarnetfm& main = *MainForm();
    HudControls controls;
    controls.canvas = &main.picture1()->canvas();
    controls.lines = main.hudPictures().lines;
    controls.label5 = main.label5();
    controls.label6 = main.label6();
    controls.statusBar2 = main.statusBarNumber(2);
    controls.statusBar3 = main.statusBarNumber(3);
    return controls;
  }
  PanelStatusBar& statusBar(int number) override { return *MainForm()->statusBarNumber(number); }
  bool timer1Enabled() const override { return MainForm()->timer1().isActive(); }
  void setTimer1Enabled(bool enabled) override {
    QTimer& timer = MainForm()->timer1();
    if (enabled)
      timer.start();
    else
      timer.stop();
  }
  bool minimized() const override { return MainForm()->isMinimized(); }
  void canvasPainted() override { MainForm()->picture1()->update(); }
};

}  // namespace

void WireCycle() {
  static MainWindowCycleSurface surface;
  // The pickers show the instant of module1(), which is what the cycle passes.
  cycleHooks().setPickers = [](const std::string&, const std::string&) {
    ShowInstantInTimeDatePickers();
  };
  shellHooks().ephemerals = [] {
    if (!MainForm()) return;
    SetCycleSurface(&surface);
    ephemerals();
  };
}

}  // namespace bq
