#pragma once
// What the settings procedures need of the main window (MainWindow): its zoom list, menu
// check marks, toolbar buttons, labels and clock timer. The main window implements it; tests
// use a fake.
#include <cstdint>
#include <string>

namespace bq {

class DisplayApplier {
 public:
  // The display toggles whose menu check marks follow the preferences.
  enum class Toggle {
    SplitScreen,  // cmdSplitScreen "&Split screen"
    Grids1,       // mnuGridLines1
    Grids2,       // mnuGridLines2
    Orbits,       // mnuEphemerels "&Display orbits"
    Hud1,         // fmHUDfirst
    Hud2,         // fmHUDSecond
  };
  // A place's view menu items: fmFixMoon/fmFixMoon2, fmFixSun/fmFixSun2,
  // fmFixAzimuth/fmFixAzimuth2; None clears all three.
  enum class ViewItem { None, Moon, Sun, Azimuth };

  virtual ~DisplayApplier() = default;

  // Selects entry 0..22 of the zoom list cmbZoom, runs the list's own handling and repaints it.
  virtual void selectZoomEntry(int entry) = 0;
  virtual bool isTicked(Toggle item) const = 0;
  // Runs the item's click handler, which toggles its check mark and the display.
  virtual void clickToggle(Toggle item) = 0;
  // The "&Refresh" command.
  virtual void refresh() = 0;
  // The recompute-and-show cycle.
  virtual void recomputeAndShow() = 0;
  // Ticks `item` among the view items of place 0 (first) or 1 (second) and clears the others.
  virtual void tickViewItem(int place, ViewItem item) = 0;
  // Enables the place's tilt and turn buttons of Toolbar1 ("upfm1", "downfm1", "ccwfm",
  // "cwfm"; "upfm2", "downfm2", "ccwfm2", "cwfm2").
  virtual void enableTiltButtons(int place) = 0;
  // The interval of the clock timer, in milliseconds.
  virtual void setClockInterval(std::int32_t milliseconds) = 0;
  // The check mark of "Check for updates" (mnuUpdatesCheck).
  virtual void showUpdatesCheck(bool ticked) = 0;
  // Makes the splash window visible and topmost again, loading a fresh one when it was closed.
  virtual void raiseSplash() = 0;
  // Shows both places' names wherever the program shows them: their labels, panel 8 of their
  // status bars and the open viewing-orientation window.
  virtual void showPlaceNames() = 0;
};

}  // namespace bq
