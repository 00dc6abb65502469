#pragma once
// The preferences window's controls and handlers (PreferencesWindow), without the window.
// The preferences themselves are programState().prefs, read from the settings store at start-up
// and after a played script only: loading the window shows them and never reads the store.
// Closing the window takes the controls' values into the preferences, writes them to the
// store (unless a script is recorded) and applies them.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/program_state.h"

namespace bq {

enum class PrefCheck {
  StartUp,        // chkStartUp
  Split,          // chkSplit
  Grids1,         // chkPrefGrids1
  Grids2,         // chkPrefGrids2
  Hud1,           // chkHUD1
  Hud2,           // chkHUD2
  Orbits,         // chkPrefEphemerels
  Oblateness,     // chkOblateness
  Scroll,         // chkScroll
  Mazzolos,       // chkMazzolos "Visible"
  MazzolosInDay,  // chkMazzolosInDay "Show even in daytime"
  HebrewNames,    // chkHebrewNames "Hebrew names"
  AutoRun,        // chkAutoRun
  MoladDisplay,   // chkMoladDisplay
  Strict,         // chkStrict
};
inline constexpr int kPrefChecks = 15;

// The calculation options and the method each stands for.
enum class CalcOption { AA, Elements, MatLab, Algorithms };  // 0, 1, 4, 5

// The 23 entries of the zoom list: "   4%", "   6%", "   8%", then "  10%" to " 200%" in
// steps of ten, each number right-aligned in four characters.
std::vector<std::string> PreferenceZoomEntries();

// The time and date window's moladim label for the synodic choice.
std::string MoladimLabel(bool fixedSynodicPeriod);

class PreferencesController {
 public:
  // The controls as designed: every box clear, "Hebrew names" and "Show even in daytime"
  // disabled, the Hillel and MatLab options selected, meridian "35.21667", recent files "4".
  PreferencesController();

  // load: fills the zoom list and shows the preferences in the controls. A calculation
  // method that is not offered becomes 4, in the preferences and in the store.
  void load();

  // A check box set to 1 or 0, by the user or by code; its click handler runs when its value
  // changes.
  void setCheck(PrefCheck box, int value);
  // Selects a calculation option and runs its click handler (calcMethod at once).
  void selectCalcOption(CalcOption option);
  // Selects optHillel (fixed synodic period) or optAstronomical and runs its click handler.
  void selectSynodic(bool hillel);
  void selectZoom(int entry);  // -1: none
  void setMeridianText(const std::string& text) { meridianText_ = text; }
  void setRecentFilesText(const std::string& text) { recentFilesText_ = text; }

  // unload: unless the program is starting up or closing, takes the controls into
  // the preferences, stores them unless a script is recorded, follows the scroll menu items,
  // applies the preferences, renews the open time and date window's moladim, releases the
  // toolbar button "Options" and rebuilds the open viewing-orientation window.
  void queryUnload();

  int check(PrefCheck box) const { return checks_[Index(box)]; }
  bool checkEnabled(PrefCheck box) const;
  const std::vector<std::string>& zoomEntries() const { return zoomEntries_; }
  int zoomIndex() const { return zoomIndex_; }
  CalcOption calcOption() const { return calcOption_; }
  bool hillel() const { return hillel_; }
  const std::string& meridianText() const { return meridianText_; }
  const std::string& recentFilesText() const { return recentFilesText_; }

  // Called after every change made from code, so that a window can show the controls again.
  std::function<void()> controlsChanged;

 private:
  static int Index(PrefCheck box) { return static_cast<int>(box); }
  void checkClicked(PrefCheck box);
  Preferences takenPreferences() const;
  void notify();

  std::vector<std::string> zoomEntries_;
  int zoomIndex_ = -1;
  std::array<int, kPrefChecks> checks_{};
  bool dependentBoxesEnabled_ = false;
  CalcOption calcOption_ = CalcOption::MatLab;
  bool hillel_ = true;
  std::string meridianText_ = "35.21667";
  std::string recentFilesText_ = "4";
};

}  // namespace bq
