#pragma once
// ProgramState: the state that more than one subsystem reads, one instance for the whole run.
// Every window, engine routine and test reads and writes it through `programState()`.
// Flags are 16-bit integers, -1 for true and 0 for false, because some code does arithmetic
// with them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/body_table.h"
#include "common/constellation_catalogue.h"
#include "common/daily_events.h"
#include "common/daily_paths.h"
#include "common/engine_tables.h"
#include "common/place_list.h"
#include "common/place_list_damage.h"
#include "common/script_file_size.h"
#include "common/script_lines.h"
#include "common/search_progress.h"
#include "common/shell_state.h"
#include "common/hud_line_points.h"
#include "common/mouse_drag_state.h"
#include "common/orrery_state.h"

namespace bq {

using Flag = std::int16_t;

struct PlaceRecord {
  std::string name;
  double longitude = 35.21667;  // degrees, east positive
  double latitude = 31.78333;   // degrees, north positive
  double height = 762;          // metres
  float timeZone = 2.0f;        // hours east of Greenwich
  std::int32_t listIndex = 0;   // 1-based position in the place list, 0 = not from it
};

struct DisplayedInstant {
  std::string displayedDate;  // "mm/dd/yyyy", first place's local standard time
  std::string displayedTime;  // "HH:mm:ss" (a one-digit hour is accepted on reading)
  double displayedHours = 0;  // decimal clock hours
  double displayedDayNumber = 0;  // days from J2000.0
  std::int16_t displayedYearDays = 365;
  std::int16_t displayedYear = 2000;
};

struct ClockSettings {
  std::int32_t clockInterval = 1000;  // milliseconds, 1 to 60000
  // Time step fields 1..5 as the time-lapse dialog lays them out: days, hours, minutes,
  // seconds, years (index 0 unused).
  std::array<std::int16_t, 6> timeLapseFields{0, 0, 1, 0, 0, 0};
  double clockStep = 1.0;      // hours in force
  double userClockStep = 1.0;  // the user's step, restored when the clock or a search stops
  std::int16_t clockDirection = 1;
  Flag followClock = 0;
  Flag redrawBusy = 0;
  Flag ignoreYearLimits = 0;
};

struct PlaceView {
  Flag fixedOnMoon = -1;
  Flag fixedOnSun = 0;
  double viewAzimuth = 0;   // whole degrees
  double viewAltitude = 0;  // whole degrees, altitude of the pane's lower edge
  std::int16_t viewMode = 0;  // 0 moon, 1 sun, 2 fixed, -(k+2) follows body k
  Flag followsBody = 0;
  std::int16_t bodyIndex = 0;  // 0..6 Mercury..Neptune, 7..18 zodiac signs
  Flag dragAllowed = 0;
};

struct SkyPaneGeometry {
  float zoomFactor = 0.4f;  // 0.01 .. 5, single as the zoom list's values are
  double sunRadiusTwips = 120;
  int paneLeft = 0, paneRight = 0;
  int pane1Top = 0, pane1Bottom = 0, pane2Top = 0, pane2Bottom = 0;
  double pane1VerticalSpan = 0, pane2VerticalSpan = 0, horizontalSpan = 0;
};

// The search window's criteria as its controls start.
SearchParamTable InitialSearchCriteria();

// The settings that the dialogs' Accept & Record buttons keep and the orientation file holds.
struct RecordedState {
  std::string recordedDate = "12/30/2000";  // "mm/dd/yyyy"
  std::string recordedTime = "23:00:00";    // "HH:mm:ss"
  std::array<std::int16_t, 6> recordedTimeLapseFields{0, 0, 1, 0, 0, 0};  // as timeLapseFields
  std::int32_t recordedClockInterval = 1000;  // milliseconds
  std::int16_t recordedPlace1ViewAzimuth = 270, recordedPlace2ViewAzimuth = 90;
  std::int16_t recordedPlace1ViewMode = 0, recordedPlace2ViewMode = 0;  // PlaceView codes
  SearchParamTable recordedSearchParams = InitialSearchCriteria();
};

struct ScriptState {
  ScriptLines scriptLines{""};  // always one empty slot at the end
  std::int32_t numScriptLines = 0;
  std::int32_t loadedScriptLength = 0;
  // The size of the file that lines 1 to numScriptLines make when saved, signature included.
  SavedScriptSize savedSize;
  // The largest script file that is read, and so the size a recording may reach.
  std::uintmax_t maxScriptBytes = kMaxScriptBytes;
  std::string scriptPath;
  bool scriptInWindows1255 = false;  // the file loaded last was in that code page, not UTF-8
  Flag recordingScript = 0, playingScript = 0, scriptPaused = 0;
  Flag recordingFull = 0;      // the recording has reached maxScriptBytes and takes no more
  Flag speakingComments = 0;   // a comment block is being read aloud
  Flag commentListClosed = 0;  // the user double-clicked a comment list
  Flag timerWasRunning = 0;    // the clock timer is to be restarted after a pause or a comment
  Flag rereadScriptLine = 0;   // a short "[Display]" block read the next header already
  Flag addToScriptMode = 0;    // the next script loaded starts a recording after its lines
  Flag commentWindowOpen = 0;  // the comment and script editor window is loaded
  std::int16_t scriptEditorSaved = 0;  // 1 once the editor has saved its file
  std::int16_t scriptScreenWidth = 0, scriptScreenHeight = 0;  // pixels, last script played
};

struct Preferences {
  std::string defaultZoom = " 40%";
  std::int16_t startUp = 1, splitScreen = 1, place1Grids = 1, place2Grids = 1;
  std::int16_t orbitLines = 1, place1Hud = 1, place2Hud = 1, synodicChazal = 1;
  std::string recentFiles = "4";
  std::int16_t autoRun = 0, moladDisplay = 0;
  double meridian = 35.21667;  // calendar meridian, degrees east
  std::int16_t scrolling = 1, strictFormat = 1, oblateness = 0;
  std::int16_t calcMethod = 4;        // 0, 1, 4 or 5
  std::int16_t lastCalcMethod = 4;    // the method of the last full refresh
  bool dstFlag = false;
  std::int16_t refractionMethod = 1;  // 0 low-altitude formula, else banded
  std::int16_t mazzolosVisibility = 1, mazzolosVisibilityInDay = 0, hebrewMazzolos = 0;
  // The tick of "Check for updates", 1 or 0; the menu item shows it and starts unticked.
  std::int16_t automaticUpdates = 0;
  // Derived flags.
  Flag fixedSynodicPeriod = -1, showMazzolos = -1, showMazzolosInDay = 0, useHebrewNames = 0;
};

struct WindowFlags {
  Flag timeDateWindowOpen = 0, placesWindowOpen = 0, orientationWindowOpen = 0;
  Flag searchWindowOpen = 0, splashWindowOpen = 0, updateWindowOpen = 0;
  Flag mapLoaded = 0, terminatorOn = 0, orreryWindowOpen = 0;
  Flag startingUp = 0, appClosing = 0;
  Flag moladSearchRunning = 0, moonSearchRunning = 0;
};

// The checked state of the main window's menu items that the sky painting reads; the main
// window keeps them equal to its menu.
struct MenuChecks {
  Flag splitScreen = 0;  // cmdSplitScreen: two panes
  Flag gridLines1 = 0;   // mnuGridLines1: grid of the first place
  Flag gridLines2 = 0;   // mnuGridLines2: grid of the second place
  Flag ephemerels = 0;   // mnuEphemerels: daily paths shown
};

struct ProgramState {
  PlaceRecord place1;
  PlaceRecord place2;
  PlaceList placeList;
  PlaceListDamage placeListDamage;
  Flag daylightSaving = 0;  // the computer's clock runs on daylight-saving time
  float pcTimeZone = 0;     // the computer's standard-time zone, hours east (5.5 for 5 h 30 min)
  float pcDaylightShift = 1;  // hours its clock runs ahead while daylightSaving is -1 (0.5 on
                              // Lord Howe Island)
  float previousPlace1TimeZone = 2.0f;  // the places dialog shifts the instant against it
  DisplayedInstant instant;
  ClockSettings clock;
  Preferences prefs;
  std::array<PlaceView, 2> views{};
  SkyPaneGeometry panes;
  MouseDragState drag;
  SearchParamTable searchParams, fileSearchParams;
  SearchProgress searchProgress;
  RecordedState recorded;
  ScriptState script;
  std::array<std::int16_t, 51> toolbarStates{};  // element i for toolbar button i; 1 = pressed
  WindowFlags windows;
  EngineTables tables;
  ConstellationCatalogue constellations;
  BodyTable bodies;
  ShellState shell;
  GpsConnectionState gps;
  std::array<HudPlaceSegments, 2> hudLinePoints{};  // element 0 the first place
  MenuChecks menuChecks;
  OrreryState orrery;
  // Per place, element 0 the first: place1PathDate is dailyPaths[0].pathDate, place2PathDate
  // dailyPaths[1].pathDate; place1Sunrise is dailyEvents[0].sunrise, and so on.
  std::array<DailyPaths, 2> dailyPaths{};
  std::array<DailyEvents, 2> dailyEvents{};

  PlaceRecord& place(int index) { return index == 0 ? place1 : place2; }
};

// The one instance. Tests reset it with `programState() = ProgramState{}`.
ProgramState& programState();

}  // namespace bq
