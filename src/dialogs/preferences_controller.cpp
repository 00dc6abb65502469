/*
 * Holds the preferences window's control values apart from any widget and moves them between
 * programState().prefs and those controls. load reads the preferences into the check, option, zoom
 * and text values; setCheck and the select methods change one control, run its click handler (some
 * of which write a preference or call a display hook at once) and end in notify, so a view can
 * show the controls again. queryUnload builds a copy of the preferences from the control values
 * with takenPreferences, stores it unless a script is being recorded, makes it the program's
 * preferences and calls whichever display hooks are set. The zoom entries exist only once load has
 * run.
 */
#include "dialogs/preferences_controller.h"

#include <cmath>
#include <cstdio>

#include "common/errors.h"
#include "common/text_numbers.h"
#include "dialogs/display_dialog_hooks.h"
#include "engine/calc_method.h"
#include "platform/settings_store.h"
#include "shell/preferences_store.h"

namespace bq {
namespace {

// Index into toolbarStates of the "Options" button, set back to 0 by queryUnload when the window
// closes.
constexpr int kOptionsToolbarState = 1;  // "Options"

// The stored method number of each option: AA 0, Elements 1, MatLab 4, Algorithms 5; the return
// after the switch gives 4 for a value outside the enum.
std::int16_t MethodOf(CalcOption option) {
  switch (option) {
    case CalcOption::AA: return 0;
    case CalcOption::Elements: return 1;
    case CalcOption::MatLab: return 4;
    case CalcOption::Algorithms: return 5;
  }
  return 4;
}

// Any number but 0, 1 and 5 maps to MatLab, so 4 and an unknown number such as 3 both select
// MatLab.
CalcOption OptionOf(std::int16_t method) {
  switch (method) {
    case 0: return CalcOption::AA;
    case 1: return CalcOption::Elements;
    case 5: return CalcOption::Algorithms;
    default: return CalcOption::MatLab;
  }
}

// Yes/no flags use -1 for true and 0 for false, unlike the 1/0 values kept beside them, so each
// pair is written together.
Flag AsFlag(bool on) { return on ? -1 : 0; }

// The method the window offers for `method`: 0, 1, 4 and 5 stand, any other becomes 4.
std::int16_t OfferedMethod(std::int16_t method) {
  // A method NormalizeCalcMethod refuses with ProgramError is offered as 4.
  try {
    return NormalizeCalcMethod(method);
  } catch (const ProgramError&) {
    return 4;
  }
}

// Writes the replaced calculation method to the store at once.
void StoreDefaultCalcMethod() {
  // Runs only when load has replaced the method; a failed sync is reported as a path/file access
  // error under the preferences form's Form_Load.
  SettingsStore store(kProjectSettings);
  store.setValue("Options", "Calculation_Method", "4");
  if (!store.sync())
    ReportError(kErrPathFileAccess, ErrorDescription(kErrPathFileAccess), "Form_Load",
                Owner::Form, "brellPreferencesfm");
}

}  // namespace

std::vector<std::string> PreferenceZoomEntries() {
  // snprintf "%4d%%" right-aligns the number in four characters, e.g. 10 gives "  10%" and 200
  // gives " 200%"; 3 fixed entries plus 20 steps make 23, and the 8-byte buffer fits the 5
  // characters and the terminator.
  std::vector<std::string> entries{"   4%", "   6%", "   8%"};
  for (int percent = 10; percent <= 200; percent += 10) {
    char text[8];
    std::snprintf(text, sizeof text, "%4d%%", percent);
    entries.emplace_back(text);
  }
  return entries;
}

std::string MoladimLabel(bool fixedSynodicPeriod) {
  return fixedSynodicPeriod
             ? "Jewish Calendar moladim using fixed synodic period of Hillel II (the Jewish "
               "Calendar)"
             : "Jewish Calendar moladim fixed for changing synodic period and not using fixed "
               "synodic period of Hillel II";
}

PreferencesController::PreferencesController() = default;

void PreferencesController::load() {
  Preferences& p = programState().prefs;
  zoomEntries_ = PreferenceZoomEntries();

  // The replaced method is written to the preferences and the store before selectCalcOption writes
  // calcMethod again, which keeps 0, 1, 4 and 5 as they are.
  const std::int16_t method = OfferedMethod(p.calcMethod);
  if (method != p.calcMethod) {
    p.calcMethod = method;
    StoreDefaultCalcMethod();
  }
  selectCalcOption(OptionOf(method));
  // Derived from synodicChazal here; selectSynodic below sets both fields again from the same
  // value.
  p.fixedSynodicPeriod = AsFlag(p.synodicChazal == 1);

  // The entry spelled like the zoom text, else the entry the main window's zoom list takes
  // for it, so that closing never stores a zoom that no entry shows.
  zoomIndex_ = -1;
  // Stops at the first entry spelled exactly like the zoom text, e.g. "  50%"; with no entry at
  // all, zoomIndex_ stays -1 and takenPreferences keeps defaultZoom.
  for (int i = 0; i < static_cast<int>(zoomEntries_.size()) && zoomIndex_ < 0; ++i)
    if (zoomEntries_[i] == p.defaultZoom) zoomIndex_ = i;
  if (zoomIndex_ < 0) zoomIndex_ = ZoomListEntry(p.defaultZoom).value_or(-1);

  // checks_ starts all 0, so only a preference of 1 changes a box and runs its click handler;
  // ticking Mazzolos here, for example, also ticks the menu item through the hook.
  setCheck(PrefCheck::StartUp, p.startUp == 1);
  setCheck(PrefCheck::Split, p.splitScreen == 1);
  setCheck(PrefCheck::Grids1, p.place1Grids == 1);
  setCheck(PrefCheck::Grids2, p.place2Grids == 1);
  setCheck(PrefCheck::Orbits, p.orbitLines == 1);
  setCheck(PrefCheck::Hud1, p.place1Hud == 1);
  setCheck(PrefCheck::Hud2, p.place2Hud == 1);
  selectSynodic(p.fixedSynodicPeriod != 0);
  recentFilesText_ = p.recentFiles;
  setCheck(PrefCheck::Scroll, p.scrolling == 1);
  setCheck(PrefCheck::Strict, p.strictFormat == 1);
  setCheck(PrefCheck::AutoRun, p.autoRun == 1);
  setCheck(PrefCheck::MoladDisplay, p.moladDisplay == 1);
  setCheck(PrefCheck::Oblateness, p.oblateness == 1);
  meridianText_ = PlainNumber(p.meridian);

  setCheck(PrefCheck::Mazzolos, p.mazzolosVisibility == 1);
  // An unticked Mazzolos box is no change from 0, so setCheck runs no handler; the hidden state
  // and the disabled dependent boxes are set by hand instead.
  if (p.mazzolosVisibility != 1) {
    p.showMazzolos = 0;
    dependentBoxesEnabled_ = false;
  }
  // The dependent boxes show their own values even while the figures are hidden, so that
  // opening and closing the window keeps them.
  setCheck(PrefCheck::MazzolosInDay, p.mazzolosVisibilityInDay == 1);
  setCheck(PrefCheck::HebrewNames, p.hebrewMazzolos == 1);
  notify();
}

// Only the two boxes that depend on Mazzolos can be disabled; every other box is always enabled.
bool PreferencesController::checkEnabled(PrefCheck box) const {
  return (box != PrefCheck::MazzolosInDay && box != PrefCheck::HebrewNames) ||
         dependentBoxesEnabled_;
}

// Any nonzero value counts as 1; setting a box to the value it has returns before its handler and
// notify, so a repeated set does nothing.
void PreferencesController::setCheck(PrefCheck box, int value) {
  const int normalized = value != 0 ? 1 : 0;
  if (checks_[Index(box)] == normalized) return;
  checks_[Index(box)] = normalized;
  checkClicked(box);
  notify();
}

// The click handlers of the boxes that act at once.
void PreferencesController::checkClicked(PrefCheck box) {
  Preferences& p = programState().prefs;
  const DisplayDialogHooks& hooks = displayDialogHooks();
  const bool ticked = check(box) == 1;
  // Only Mazzolos, its two dependents and Scroll act at once; every other box takes effect only
  // when takenPreferences reads it on closing.
  switch (box) {
    case PrefCheck::Mazzolos:
      p.showMazzolos = AsFlag(ticked);
      p.mazzolosVisibility = ticked ? 1 : 0;
      dependentBoxesEnabled_ = ticked;
      if (hooks.tickMazzolosMenu) hooks.tickMazzolosMenu(ticked);
      break;
    case PrefCheck::MazzolosInDay:
      p.showMazzolosInDay = AsFlag(ticked);
      p.mazzolosVisibilityInDay = ticked ? 1 : 0;
      break;
    case PrefCheck::HebrewNames:
      p.useHebrewNames = AsFlag(ticked);
      p.hebrewMazzolos = ticked ? 1 : 0;
      break;
    case PrefCheck::Scroll:
      // The pair of scroll menu items is set in full when the window closes.
      if (!ticked && hooks.clearScrollYes) hooks.clearScrollYes();
      break;
    default:
      break;
  }
}

// Unlike most boxes, the method is written to the preferences as soon as an option is selected.
void PreferencesController::selectCalcOption(CalcOption option) {
  calcOption_ = option;
  programState().prefs.calcMethod = MethodOf(option);
  notify();
}

void PreferencesController::selectSynodic(bool hillel) {
  hillel_ = hillel;
  Preferences& p = programState().prefs;
  p.fixedSynodicPeriod = AsFlag(hillel);
  p.synodicChazal = hillel ? 1 : 0;
  notify();
}

void PreferencesController::selectZoom(int entry) {
  // An entry outside the list, e.g. 23 or -5, becomes -1, no entry.
  zoomIndex_ = entry >= 0 && entry < static_cast<int>(zoomEntries_.size()) ? entry : -1;
  notify();
}

// The preferences with the controls' values. A recent-file count or a meridian that reading
// the store would refuse is not taken: the preference keeps its value.
Preferences PreferencesController::takenPreferences() const {
  // Starts from the current preferences, so every field the window has no control for, and the
  // zoom while no entry is chosen, keeps its value.
  Preferences t = programState().prefs;
  if (zoomIndex_ >= 0) t.defaultZoom = zoomEntries_[zoomIndex_];
  const auto box = [this](PrefCheck b) { return static_cast<std::int16_t>(check(b)); };
  t.startUp = box(PrefCheck::StartUp);
  t.splitScreen = box(PrefCheck::Split);
  t.place1Grids = box(PrefCheck::Grids1);
  t.place2Grids = box(PrefCheck::Grids2);
  t.orbitLines = box(PrefCheck::Orbits);
  t.place1Hud = box(PrefCheck::Hud1);
  t.place2Hud = box(PrefCheck::Hud2);
  try {
    // ToInt16 throws beyond 16 bits; a count outside kFewestRecentFiles..kMostRecentFiles is also
    // ignored, and a taken count is stored as its decimal text, e.g. 7 as "7".
    const std::int16_t count = ToInt16(LeadingNumber(recentFilesText_));
    if (count >= kFewestRecentFiles && count <= kMostRecentFiles) t.recentFiles = std::to_string(count);
  } catch (const ProgramError&) {
    // Beyond 16 bits: the count stays.
  }
  t.autoRun = box(PrefCheck::AutoRun);
  t.moladDisplay = box(PrefCheck::MoladDisplay);
  try {
    const double meridian = LeadingNumber(meridianText_);
    // A meridian whose size passes kMeridianLimit is dropped, east or west alike, since the test
    // uses its absolute value.
    if (std::fabs(meridian) <= kMeridianLimit) t.meridian = meridian;
  } catch (const ProgramError&) {
    // Beyond the double range: the meridian stays.
  }
  t.scrolling = box(PrefCheck::Scroll);
  t.strictFormat = box(PrefCheck::Strict);
  t.oblateness = box(PrefCheck::Oblateness);
  t.mazzolosVisibility = box(PrefCheck::Mazzolos);
  // Each -1/0 flag is derived from its 1/0 box, so the stored pair always agrees.
  t.showMazzolos = AsFlag(t.mazzolosVisibility == 1);
  t.mazzolosVisibilityInDay = box(PrefCheck::MazzolosInDay);
  t.showMazzolosInDay = AsFlag(t.mazzolosVisibilityInDay == 1);
  t.hebrewMazzolos = box(PrefCheck::HebrewNames);
  t.useHebrewNames = AsFlag(t.hebrewMazzolos == 1);
  return t;
}

void PreferencesController::queryUnload() {
  ProgramState& m = programState();
  // Nothing is taken or applied while the program starts up or closes.
  if (m.windows.startingUp || m.windows.appClosing) return;
  const DisplayDialogHooks& hooks = displayDialogHooks();
  const Preferences taken = takenPreferences();
  // While a script is recorded the store is left alone, but the taken preferences still replace
  // and apply the program's own.
  if (!m.script.recordingScript) SaveTheSettings(taken);
  m.prefs = taken;
  // Each hook may be unset and is called only when present.
  if (hooks.showScrolling) hooks.showScrolling(taken.scrolling == 1);
  if (hooks.applyPreferences) hooks.applyPreferences();
  if (m.windows.timeDateWindowOpen && hooks.renewTimeDateMoladim)
    hooks.renewTimeDateMoladim(MoladimLabel(m.prefs.fixedSynodicPeriod != 0));
  m.toolbarStates[kOptionsToolbarState] = 0;
  if (hooks.applyToolbarStates) hooks.applyToolbarStates();
  if (m.windows.orientationWindowOpen && hooks.reloadOrientationWindow)
    hooks.reloadOrientationWindow();
}

// Does nothing until a view has set controlsChanged.
void PreferencesController::notify() {
  if (controlsChanged) controlsChanged();
}

}  // namespace bq
