#pragma once
// ephemerals: the recompute-and-show cycle that brings the screen into line with the shared
// state after every change of the displayed instant, a place, a view or an option, and at
// every clock tick. For each place (the second only with the screen split) it computes the
// sun and the moon at the instant and 15 minutes later, the planets when the zodiac display is
// on, the daily paths when the place's date changed (put off while a search runs with drawing
// off, to the first run that draws), paints the pane and the heads-up display, fills the status
// bars and lets a running search test the instant.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/sun_moon_types.h"
#include "sky/sun_moon_hud.h"

namespace bq {

class PanelStatusBar;

// What the cycle uses of the main window. The main window implements it over its controls
// and installs it with SetCycleSurface.
class CycleSurface {
 public:
  virtual ~CycleSurface() = default;
  // The sky canvas, HUD lines 1 to 10, both name labels and both moon status bars,
  // all set; the moon bars must be those that statusBar(2) and statusBar(3) return.
  virtual HudControls hudControls() = 0;
  // Status bar 1 to 4: the sun bars 1 and 4 with at least 7 panels,
  // the moon bars 2 and 3 with at least 8.
  virtual PanelStatusBar& statusBar(int number) = 0;
  // Whether the main window's clock timer is enabled.
  virtual bool clockTimerEnabled() const = 0;
  virtual void setClockTimerEnabled(bool enabled) = 0;
  // Whether the main window is minimized (no daily paths are computed then).
  virtual bool minimized() const = 0;
  // Called after a place's pane and HUD were painted on the canvas: show the canvas.
  virtual void canvasPainted() = 0;
};

// What a search test reads of a place's part of a run: its sun and moon, the day value SunMoon
// was given, and the instant's texts in the place's standard time.
struct PlaceTest {
  const SunMoonResult& sunMoon;
  double t;
  const std::string& date;
  const std::string& time;
};

// What the cycle calls in windows of other subsystems. The program sets them when those
// windows are built; an empty one is skipped.
struct CycleHooks {
  // The date and time pickers of the time and date window := date "mm/dd/yyyy" and time
  // "HH:mm:ss" (standard time); called only while that window is loaded.
  std::function<void(const std::string& date, const std::string& time)> setPickers;
  // DrawTerminator of the world map: the sun's hour angle and declination, degrees.
  std::function<void(double sunHourAngle, double sunDeclination)> drawTerminator;
  // DrawOrrery: moon distance (Earth radii), sun distance (AU), sun longitude, moon longitude,
  // moon latitude and obliquity (radians).
  std::function<void(double moonDistance, double sunDistance, double sunLongitude,
                     double moonLongitude, double moonLatitude, double obliquity)>
      drawOrrery;
  // MoladSearchStep and MoonSearchStep for place 1 or 2. Each returns true when it moved the
  // search on and called the search window back (which may run the cycle nested and enables
  // the clock timer itself); the calling run then ends at once and touches nothing more. A step that
  // opens the crescent search's log file closes it before it returns or raises.
  std::function<bool(std::int16_t place, const PlaceTest& test)> moladSearchStep;
  std::function<bool(std::int16_t place, const PlaceTest& test)> moonSearchStep;
  // StopandTidy of the search window, and bringing that window to the top; what a run's
  // error handler calls while a search runs.
  std::function<void()> stopAndTidy;
  std::function<void()> bringSearchWindowToFront;
};

// The program's hooks.
CycleHooks& cycleHooks();

// Installs the surface the cycle works on (nullptr: none; ephemerals then does nothing).
// The surface must outlive its installation.
void SetCycleSurface(CycleSurface* surface);

// One run of the cycle for the displayed instant of programState(). Raises redrawBusy and
// disables the clock timer while it runs; at its end clears redrawBusy and enables the clock timer again only
// when it was enabled on entry. A run that a search step ends touches neither. An error is
// shown as "Error N (...) in procedure ephemerals of Module Module1" and leaves redrawBusy
// at -1 and the clock timer disabled until a run completes, so a running clock does not repeat it;
// while a search runs it also stops the search (StopandTidy) and brings its window up.
// A SunMoon result that is not complete is not shown but raises error 6 in this way.
void ephemerals();

}  // namespace bq
