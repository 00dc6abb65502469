/*
 * Brings the main window, through the DisplayApplier interface, into line with the stored
 * preferences and each place's view code. RenewDisplay and ApplyPreferences share one routine that
 * selects the zoom, clicks the toggles whose tick differs and derives the -1/0 flags from the 1/0
 * preferences; only ApplyPreferences then runs the recompute cycle. RenewOrient sets each place's
 * fixed or followed body from its view code.
 */
#include "shell/display_preferences.h"

#include <string>

#include "common/errors.h"
#include "common/program_state.h"
#include "platform/computer_clock.h"
#include "platform/preferences_store.h"
#include "shell/settings_hooks.h"

namespace bq {
namespace {

using Toggle = DisplayApplier::Toggle;

// The computer's clock reading `now` becomes the displayed instant.
void TakeComputerClock(const QDateTime& now) {
  const InstantTexts texts = ComputerClockInFirstPlace(now);
  programState().instant.displayedDate = texts.date;
  programState().instant.displayedTime = texts.time;
}

// Clicks `item` when its tick differs from the preference `value` (1 on, 0 off).
void MatchToggle(DisplayApplier& window, Toggle item, std::int16_t value) {
  const bool ticked = window.isTicked(item);
  // A value other than 0 or 1 leaves the item alone. Clicking, not setting the tick, keeps the
  // toggle's own effects.
  if ((value == 1 && !ticked) || (value == 0 && ticked)) window.clickToggle(item);
}

// State flags use -1 for on, the preferences 1.
Flag AsFlag(bool on) { return on ? -1 : 0; }

// The steps that RenewDisplay and ApplyPreferences share; `procedure` names the caller in
// the message about a zoom text outside the zoom list.
void ApplyDisplayPreferences(DisplayApplier& window, bool includeSplit, const char* procedure) {
  ProgramState& m = programState();
  Preferences& p = m.prefs;
  // A zoom text outside the list is reported, and the remaining preferences are still applied.
  if (const auto entry = ZoomListEntry(p.defaultZoom))
    window.selectZoomEntry(*entry);
  else
    ReportError(kErrInvalidPropertyValue,
                ErrorDescription(kErrInvalidPropertyValue) + ": zoom \"" + p.defaultZoom + "\"",
                procedure, Owner::Form, "BrellQuarnetfm");
  if (includeSplit) MatchToggle(window, Toggle::SplitScreen, p.splitScreen);
  MatchToggle(window, Toggle::Grids1, p.place1Grids);
  MatchToggle(window, Toggle::Grids2, p.place2Grids);
  MatchToggle(window, Toggle::Orbits, p.orbitLines);
  MatchToggle(window, Toggle::Hud1, p.place1Hud);
  MatchToggle(window, Toggle::Hud2, p.place2Hud);
  p.fixedSynodicPeriod = AsFlag(p.synodicChazal == 1);
  // Storing the method first means a second call with no change does not refresh again.
  if (p.calcMethod != p.lastCalcMethod) {
    p.lastCalcMethod = p.calcMethod;
    window.refresh();
  }
  p.showMazzolos = AsFlag(p.mazzolosVisibility == 1);
  p.showMazzolosInDay = AsFlag(p.mazzolosVisibilityInDay == 1);
  p.useHebrewNames = AsFlag(p.hebrewMazzolos == 1);
  if (m.script.recordingScript && settingsHooks().recordDisplay) settingsHooks().recordDisplay();
}

}  // namespace

void RenewDisplay(DisplayApplier& window, const QDateTime& computerNow) {
  const ProgramState& m = programState();
  if (m.windows.startingUp && m.prefs.startUp == 1) TakeComputerClock(computerNow);
  ApplyDisplayPreferences(window, true, "RenewDisplay");
}

void ApplyPreferences(DisplayApplier& window) {
  ApplyDisplayPreferences(window, programState().windows.orreryWindowOpen == 0, "ApplyPreferences");
  window.recomputeAndShow();
}

void RenewOrient(DisplayApplier& window) {
  ProgramState& m = programState();
  for (int place = 0; place < 2; ++place) {
    PlaceView& view = m.views[place];
    const std::int16_t code = view.viewMode;
    if (code == 0 || code == 1 || code == 2) {
      view.fixedOnMoon = AsFlag(code == 0);
      view.fixedOnSun = AsFlag(code == 1);
      view.followsBody = 0;
      window.tickViewItem(place, code == 0   ? DisplayApplier::ViewItem::Moon
                                 : code == 1 ? DisplayApplier::ViewItem::Sun
                                             : DisplayApplier::ViewItem::Azimuth);
      // A fixed azimuth enables the tilt buttons only while no script plays.
      if (code == 2 && !m.script.playingScript) window.enableTiltButtons(place);
    } else if (code <= -2 && code >= -20) {  // one of the 19 bodies
      view.fixedOnMoon = 0;
      view.fixedOnSun = 0;
      view.followsBody = -1;
      // Code -2 gives body 0, and code -20 gives body 18.
      view.bodyIndex = static_cast<std::int16_t>(-code - 2);
      window.tickViewItem(place, DisplayApplier::ViewItem::None);
      // From body index 7 up the hook is also told whether hebrewMazzolos is 1; without the hook
      // nothing is named.
      if (view.bodyIndex >= 7 && settingsHooks().nameFollowedSign)
        settingsHooks().nameFollowedSign(view.bodyIndex, m.prefs.hebrewMazzolos == 1);
    }
  }
}

}  // namespace bq
