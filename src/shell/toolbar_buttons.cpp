/*
 * Holds the toolbar's button table and a lookup from a key to its button number. The entries are
 * in toolbar order, and each pairs a key, a tool tip, an action kind and a target name.
 * ToolbarButtonIndex searches the table from the start and adds 1 to the position it finds. That
 * makes its result the same number that toolbarStates and MainWindow::toolbarButton use, and
 * leaves 0 free to mean no button.
 */
#include "shell/toolbar_buttons.h"

namespace bq {

namespace {
using A = ButtonAction;
// A separator has every string empty, so it has no key, tool tip or target.
constexpr ToolbarButtonSpec Separator() { return {"", "", A::Separator, ""}; }
}  // namespace

// Position here is the button number, so moving or inserting an entry renumbers every later
// button. Numbers held elsewhere would then point at other buttons: kZoomButton is 11, and
// view_commands holds the tilt buttons 12, 13, 16, 17, 19, 20, 23 and 24. With more than 39
// entries this does not compile; with fewer, the missing entries are value-initialised.
const std::array<ToolbarButtonSpec, kToolbarButtonCount> kToolbarButtons = {{
    {"Options", "Options", A::ToggleWindow, "brellPreferencesfm"},
    {"Location", "Locations", A::ToggleWindow, "brellplacefm"},
    {"Orrery", "Orrery", A::ToggleWindow, "brellOrreryfm"},
    {"Time-date", "Time, date, moladim, rise times, set times", A::ToggleWindow,
     "BrellTimedatefm"},
    Separator(),
    {"Timelapse", "Time lapse interval, program clock rate", A::ToggleWindow,
     "brellTimeLapse"},
    {"reversebut", "move back in time", A::Command, "runbacktimefm_Click"},
    {"pausebut", "Pause time lapse", A::Command, "pausefm_Click"},
    {"playbut", "Move forward in time", A::Command, "runforwardtimefm_Click"},
    {"stopbut", "Stop time lapse", A::Command, "stopfm_Click"},
    {"Zoom", "", A::None, "cmbZoom_Click"},
    {"upfm1", "View higher ang. altitudes for first place", A::Command, "tiltup1"},
    {"downfm1", "View lower angular altitudes for first place", A::Command, "tiltdown1"},
    {"zrotfm", "Rotate first place about z axis", A::None, ""},
    Separator(),
    {"ccwfm", "Rotate azimuth of first place counterclockwise", A::Command, "ccwfm"},
    {"cwfm", "Rotate azimuth of first place clockwise", A::Command, "cwfm"},
    Separator(),
    {"upfm2", "View higher angular altitudes for second place", A::Command, "tiltup2"},
    {"downfm2", "View lower angular altitudes for second place", A::Command, "tiltdown2"},
    {"zrotfm2", "rotate second place about z axis", A::None, ""},
    Separator(),
    {"ccwfm2", "Roate azimuth of second place counterclockwise", A::Command, "ccwfm2"},
    {"cwfm2", "Rotate azimuth of second place clockwise", A::Command, "cwfm2"},
    Separator(),
    {"gridbut", "Coordinate grids", A::Grids, ""},
    {"Orbits", "Orbits", A::Orbits, ""},
    {"compassbutfm", "Viewing directions", A::ToggleWindow, "BrellViewOrientfm"},
    {"searchkeyfm", "Searches", A::Search, "BrellSearchfm"},
    {"Reportkeyfm", "Report on search results", A::None, ""},
    {"savekeyfm", "save report to file", A::None, ""},
    {"printlistfm", "Print the search report", A::None, ""},
    {"summarykeyfm", "Summary of search results", A::None, ""},
    {"erasekeyfm", "clear the previous search report", A::None, ""},
    Separator(),
    {"PlayScripts", "Run script", A::PlayScript, "mnuPlayScripts"},
    {"PauseScripts", "Pause script", A::Command, "mnuPauseScripts"},
    {"StopScripts", "Stop script", A::Command, "mnuStopScripts"},
    {"RecordScripts", "Record script", A::Command, "mnuRecordScripts"},
}};

int ToolbarButtonIndex(std::string_view key) {
  // An empty key returns before the search, so the empty keys of the separators are never matched.
  if (key.empty()) return 0;
  // Example: "Zoom" is element 10, so the result is 11, which equals kZoomButton.
  for (int i = 0; i < kToolbarButtonCount; ++i)
    if (kToolbarButtons[i].key == key) return i + 1;
  return 0;
}

}  // namespace bq
