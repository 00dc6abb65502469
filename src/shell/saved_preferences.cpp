#include "shell/saved_preferences.h"

#include <filesystem>
#include <string>
#include <vector>

#include "common/clock_step.h"
#include "common/errors.h"
#include "common/file_checks.h"
#include "common/place_list.h"
#include "common/place_list_damage.h"
#include "common/program_folder.h"
#include "common/program_state.h"
#include "engine/constants.h"
#include "platform/kept_place_names.h"
#include "platform/orientation_file.h"
#include "platform/preferences_store.h"
#include "shell/display_preferences.h"
#include "shell/settings_hooks.h"

namespace bq {
namespace {

void ReportReadError(int number, const std::string& description) {
  ReportError(number, description, "ReadSavedPreferences", Owner::Form, "BrellQuarnetfm");
}

// The recorded state of the orientation file becomes the live instant, views and clock.
void TakeRecordedState() {
  ProgramState& m = programState();
  const RecordedState& r = m.recorded;
  m.views[0].viewAzimuth = r.recordedPlace1ViewAzimuth;
  m.views[1].viewAzimuth = r.recordedPlace2ViewAzimuth;
  m.views[0].viewMode = r.recordedPlace1ViewMode;
  m.views[1].viewMode = r.recordedPlace2ViewMode;
  for (PlaceView& view : m.views)
    if (view.viewMode == 2) view.dragAllowed = -1;
  m.clock.clockInterval = r.recordedClockInterval;
  m.instant.displayedDate = r.recordedDate;
  m.instant.displayedTime = r.recordedTime;
  for (int i = 1; i <= 5; ++i) m.clock.timeLapseFields[i] = r.recordedTimeLapseFields[i];
}

// The state without an orientation file: both places at the default place, views on the
// moon facing west and east, 12/30/2000 23:00:00, a one-hour step every second.
void TakeBuiltInState() {
  ProgramState& m = programState();
  m.instant.displayedTime = "23:00:00";
  m.instant.displayedDate = "12/30/2000";
  m.views[0].viewAzimuth = 270;
  m.views[1].viewAzimuth = 90;
  m.clock.clockInterval = 1000;
  m.clock.timeLapseFields = {0, 0, 1, 0, 0, 0};
  m.recorded.recordedTime = m.instant.displayedTime;
  m.recorded.recordedDate = m.instant.displayedDate;
  for (PlaceRecord* place : {&m.place1, &m.place2}) {
    const PlaceRecord builtIn;
    place->listIndex = kDefaultPlaceListIndex;
    place->longitude = builtIn.longitude;
    place->latitude = builtIn.latitude;
    place->height = builtIn.height;
    place->timeZone = builtIn.timeZone;
  }
  for (PlaceView& view : m.views) {
    view.fixedOnMoon = -1;
    view.fixedOnSun = 0;
    view.followsBody = 0;
    view.viewMode = 0;
  }
}

// Section "Options" and "Automatic Updates", with the messages and write-backs of a damaged
// section.
void ReadPreferences(DisplayApplier& window) {
  ProgramState& m = programState();
  const OptionsReading reading = ReadOptionValues(m.prefs);
  if (!reading.firstRun) {
    ReadAutomaticUpdates(m.prefs);
    if (reading.badValueError != 0)
      ReportReadError(reading.badValueError,
                      ErrorDescription(reading.badValueError) + ": " + reading.badValue);
    if (reading.missingValues && !m.windows.startingUp) {
      messageBoxes().inform(
          "Warning...missing program preferences detected!\n\n"
          "(This may be indicative of running an older format scipt)",
          kProgramName);
      SaveTheSettings(m.prefs);
    }
  }
  window.showUpdatesCheck(m.prefs.automaticUpdates != 0);
}

// Rebuilds the place list and shows the places' names. A place from the list bears the name of
// the entry that stands at its own coordinates (PlaceListPosition, the one bearing the name kept
// with it first), whose position it then takes; none standing there, the place is no longer
// taken as from the list. A place not from the list
// bears the name kept with its coordinates at the last recording, or none (never a name that a
// played script left). A list position beyond the list that no entry replaces is reported; an
// empty list (no file) reports nothing more: the places keep their coordinates. Lines of the
// list that cannot be read are told of here, but at start-up only once its busy pointer is gone.
void RenewPlaceNames(DisplayApplier& window) {
  if (!settingsHooks().loadPlaceList) return;
  settingsHooks().loadPlaceList();
  const PlaceList& list = programState().placeList;
  bool reported = false;
  for (int index = 0; index < 2; ++index) {
    PlaceRecord& place = programState().place(index);
    const bool beyond = place.listIndex > list.placeListLast + 1;
    const std::string kept = KeptPlaceName(index, place);
    place.listIndex =
        PlaceListPosition(list, place.listIndex, place.longitude, place.latitude, kept);
    if (beyond && place.listIndex == 0 && !reported && list.placeListLast >= 0) {
      ReportReadError(kErrSubscript, ErrorDescription(kErrSubscript));
      reported = true;
    }
    place.name =
        place.listIndex > 0 ? list.placeListNames[std::size_t(place.listIndex - 1)] : kept;
  }
  window.showPlaceNames();
  if (!programState().windows.startingUp) TellPlaceListDamage();
}

}  // namespace

void ReadSavedPreferences(std::int16_t mode, DisplayApplier& window) {
  ProgramState& m = programState();
  const bool recorded = FileExists(ProgramFile(kOrientationFile));
  // At start-up, what a damaged file does not give comes from the built-in state, as without
  // the file; after a script it stays as it is.
  if (mode == 0 || !recorded) TakeBuiltInState();
  if (recorded) {
    SaveOrient(1);
    TakeRecordedState();
  }
  // A played script may have moved a place and ended on the same date: the next recompute
  // samples both places' daily paths anew, whichever state came back.
  for (DailyPaths& paths : m.dailyPaths) paths.pathDate.clear();
  ReadPreferences(window);
  // After the preferences, so that a followed zodiac sign is named in the stored language.
  if (recorded) RenewOrient(window);
  if (mode == 0) window.raiseSplash();
  m.previousPlace1TimeZone = m.place1.timeZone;
  m.clock.clockStep = ClockStepHours(m.clock.timeLapseFields);
  m.clock.userClockStep = m.clock.clockStep;
  m.searchParams = m.recorded.recordedSearchParams;
  window.setClockInterval(m.clock.clockInterval);
  RenewPlaceNames(window);
  // At start-up the world zones are read after this, and start-up renews the season days then.
  if (mode != 0) InitializeWeatherRegions();
}

}  // namespace bq
