#include "sky/recompute_cycle.h"

#include <QString>

#include "calendar/shift_date_time.h"
#include "calendar/sun_event_times.h"
#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/civil_days.h"
#include "common/date_texts.h"
#include "common/day_counts.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "engine/orbit_coord.h"
#include "engine/planet_apparent.h"
#include "engine/sun_moon.h"
#include "platform/panel_status_bar.h"
#include "sky/sky_panel.h"
#include "sky/status_texts.h"

namespace bq {
namespace {

CycleSurface* installedSurface = nullptr;

// How a place's part of a run ended.
enum class Outcome { Continue, CalledBack };

// What one run derives from the displayed instant.
struct RunValues {
  double t = 0;       // day value of the instant for the engine
  double tLater = 0;  // the same 15 minutes later
  double dayOfYear = 1;
  std::int16_t yearLength = 365;
};

// Rewrites displayedTime as "HH:mm:ss" and derives displayedHours, then the day count, the
// year and its length, the engine's day values and the displayed date's day of year.
RunValues DeriveInstant() {
  ProgramState& s = programState();
  DisplayedInstant& in = s.instant;
  const ClockTime clock = ReadTimeText(in.displayedTime);
  in.displayedTime = TimeText(clock);
  in.displayedHours = clock.decimalHours();
  DaysSinceJ2000(in.displayedHours, s.place1.timeZone, in.displayedDate, in.displayedYearDays,
                 in.displayedDayNumber, in.displayedYear);
  RunValues v;
  const double methodShift = s.prefs.calcMethod == 1 ? 1.5 : 0;
  v.t = in.displayedDayNumber + methodShift;
  v.tLater = in.displayedDayNumber + 0.25 / 24 + methodShift;
  const CivilDate date = ReadDateText(in.displayedDate);
  v.yearLength = DaysInYear(static_cast<std::int16_t>(date.year));
  v.dayOfYear = DayOfYear(v.yearLength, static_cast<std::int16_t>(date.month),
                          static_cast<std::int16_t>(date.day));
  return v;
}

// Whether painting and status texts are allowed: not while suppressed, nor while a search
// runs with drawing during searches off.
bool SearchRunning(const ProgramState& s) {
  return s.windows.moladSearchRunning != 0 || s.windows.moonSearchRunning != 0;
}

bool DrawingAllowed() {
  const ProgramState& s = programState();
  if (s.searchProgress.displaySuppressed != 0) return false;
  return !(SearchRunning(s) && s.prefs.moladDisplay == 0);
}

// Whether the daily paths may be sampled now: shown or needed by the time and date window,
// the main window not minimized, and no search running with drawing off. Such a search
// moves the date on nearly every tick and shows nothing, so the paths are put off (their
// path date stays behind) to the first run that draws.
bool DailyPathsWanted(const CycleSurface& surface) {
  const ProgramState& s = programState();
  return (s.menuChecks.ephemerels != 0 || s.windows.timeDateWindowOpen != 0) &&
         !surface.minimized() && !(SearchRunning(s) && !DrawingAllowed());
}

// The first place's sun transit alone on `date` (clock hours rounded up to a whole minute),
// kNoEvent when there is none or it could not be computed.
double SunTransitAlone(const std::string& date, double dayOfYear) {
  ZmanQuery q;
  q.dateText = date;
  q.dayOfYear = static_cast<std::int16_t>(dayOfYear);
  q.angle = 0;
  q.roundStep = 60;
  q.roundDirection = 1;
  q.placeIndex = 0;
  q.clockHours = kNoEvent;  // a failure reported inside leaves no transit
  SunEventTime(q);
  return q.noEvent == -1 ? kNoEvent : q.clockHours;
}

// SunMoon for `place` at clock hours and day value given in the first place's zone; a result
// that is not complete raises error 6.
void ComputeSunMoon(const PlaceRecord& place, double hours, double day, SunMoonResult& result,
                    std::int16_t detailMode) {
  const ObserverInstant in{hours, day, programState().place1.timeZone, place.longitude,
                           place.latitude, place.height};
  if (!SunMoon(in, result, detailMode)) {
    throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow));
  }
}

HudInputs HudArguments(const SunMoonResult& now, const SunMoonResult& later,
                       const RunValues& v, std::int16_t place) {
  HudInputs in;
  in.sunAzimuth = now.sunAzimuth;
  in.sunAltitude = now.sunAltitude;
  in.moonAzimuth = now.moonAzimuth;
  in.moonAltitude = now.moonAltitude;
  in.laterMoonAzimuth = later.moonAzimuth;
  in.laterMoonAltitude = later.moonAltitude;
  in.elongationRadians = now.elongationRadians;
  in.moonDiameter = now.moonDiameter;
  in.elongation = now.elongation;
  in.siderealTime = now.siderealTime;
  in.sunDiameter = now.sunDiameter;
  in.dayOfYear = v.dayOfYear;
  in.daysInYear = v.yearLength;
  in.place = place;
  return in;
}

// Panels 1 to 7 of a place's sun bar and moon bar.
void WriteStatusBars(PanelStatusBar& sunBar, PanelStatusBar& moonBar, const StatusBarTexts& t) {
  for (int i = 0; i < 7; ++i) {
    sunBar.setPanelText(i + 1, QString::fromStdString(t.sunBar[i]));
    moonBar.setPanelText(i + 1, QString::fromStdString(t.moonBar[i]));
  }
}

// The place (0 first, 1 second) of the crescent candidate under test; an index outside the
// candidates raises error 9.
int CandidatePlace() {
  const SearchProgress& p = programState().searchProgress;
  if (p.candidateIndex < 0 || p.candidateIndex >= std::int32_t(p.candidates.size())) {
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  }
  return p.candidates[std::size_t(p.candidateIndex)].place;
}

// The search tests for place 1 or 2 after it was drawn.
Outcome SearchSteps(std::int16_t place, const PlaceTest& test, const CycleHooks& hooks) {
  const ProgramState& s = programState();
  const int index = place - 1;
  const bool firstPlaceSearched = s.searchParams.cells[0] == 1.0;
  if (s.windows.moladSearchRunning != 0 && (place == 1 || !firstPlaceSearched) &&
      hooks.moladSearchStep && hooks.moladSearchStep(place, test)) {
    return Outcome::CalledBack;
  }
  const bool placeSearched = s.searchParams.cells[index == 0 ? 0 : 11] == 1.0;
  if (programState().windows.moonSearchRunning != 0 && placeSearched && CandidatePlace() == index &&
      hooks.moonSearchStep && hooks.moonSearchStep(place, test)) {
    return Outcome::CalledBack;
  }
  return Outcome::Continue;
}

// One place's part of a run: daily paths when its date changed, sun, moon and planets,
// painting, status bars, the first place's neighbours, and the search tests. `date` and
// `time` are the instant in the place's own standard time. `now` and `later` are the run's
// two records; the second place's calls reuse what the first place's left in them.
Outcome RunPlace(std::int16_t place, const std::string& date, const std::string& time,
                 const RunValues& v, SunMoonResult& now, SunMoonResult& later,
                 CycleSurface& surface, const CycleHooks& hooks) {
  ProgramState& s = programState();
  const int index = place - 1;
  const bool first = place == 1;
  const PlaceRecord& where = s.place(index);

  if (date != s.dailyPaths[index].pathDate) {
    if (DailyPathsWanted(surface)) {
      s.dailyPaths[index].pathDate = date;
      OrbitCoord(place);
    } else if (first && s.windows.orreryWindowOpen != 0) {
      // pathDate stays: the transit is looked up again until the paths are sampled.
      s.dailyEvents[0].sunTransit = SunTransitAlone(date, v.dayOfYear);
    }
  }

  const double hours = s.instant.displayedHours;
  ComputeSunMoon(where, hours, v.t, now, first ? 0 : 2);
  if (s.prefs.showMazzolos != 0) ephemPlanets(now, v.t, where.latitude);
  ComputeSunMoon(where, hours + 0.25, v.tLater, later, first ? -1 : -2);

  if (DrawingAllowed()) {
    DrawSunMoonHUD(HudArguments(now, later, v, place), surface.hudControls(), Grids);
    surface.canvasPainted();
    if (first && s.windows.mapLoaded != 0 && s.windows.terminatorOn != 0 && hooks.drawTerminator) {
      hooks.drawTerminator(now.sunHourAngle, now.sunDeclination);
    }
    if (first && s.windows.orreryWindowOpen != 0 && hooks.drawOrrery) {
      hooks.drawOrrery(now.moonDistance, now.sunDistance, now.sunLongitude, now.moonLongitude,
                       now.moonLatitude, now.obliquity);
    }
    WriteStatusBars(surface.statusBar(first ? 1 : 4), surface.statusBar(first ? 2 : 3),
                    PlaceStatusTexts(now, s.views[index], s.bodies, date, time,
                                     s.prefs.dstFlag));
    if (first && s.windows.timeDateWindowOpen != 0 && hooks.setPickers) {
      hooks.setPickers(s.instant.displayedDate, s.instant.displayedTime);
    }
  }
  return SearchSteps(place, PlaceTest{now, v.t, date, time}, hooks);
}

// The run's work between raising and clearing the busy flag.
Outcome RunBothPlaces(CycleSurface& surface, const CycleHooks& hooks) {
  ProgramState& s = programState();
  const RunValues v = DeriveInstant();
  SunMoonResult now, later;
  if (RunPlace(1, s.instant.displayedDate, s.instant.displayedTime, v, now, later, surface,
               hooks) == Outcome::CalledBack) {
    return Outcome::CalledBack;
  }
  if (s.menuChecks.splitScreen == 0) return Outcome::Continue;

  std::string date = s.instant.displayedDate, time = s.instant.displayedTime;
  std::int16_t dayOfYear = 0;
  double clockHours = 0;
  ShiftDateTime(double(s.place2.timeZone - s.place1.timeZone), date, time, dayOfYear,
                clockHours);
  return RunPlace(2, date, time, v, now, later, surface, hooks);
}

// The run's error handler: the message; while a search runs the search is stopped (which
// redraws through a nested run) and its window brought up.
void HandleRunError(const ProgramError& error, const CycleHooks& hooks) {
  ReportError(error, "ephemerals", Owner::Module, "Module1");
  const WindowFlags& w = programState().windows;
  if (w.moladSearchRunning == 0 && w.moonSearchRunning == 0) return;
  if (hooks.stopAndTidy) hooks.stopAndTidy();
  if (hooks.bringSearchWindowToFront) hooks.bringSearchWindowToFront();
}

}  // namespace

CycleHooks& cycleHooks() {
  static CycleHooks hooks;
  return hooks;
}

void SetCycleSurface(CycleSurface* surface) { installedSurface = surface; }

void ephemerals() {
  if (installedSurface == nullptr) return;
  CycleSurface& surface = *installedSurface;
  const CycleHooks& hooks = cycleHooks();
  ClockSettings& clock = programState().clock;

  clock.redrawBusy = -1;
  const bool timerWasEnabled = surface.clockTimerEnabled();
  if (timerWasEnabled) surface.setClockTimerEnabled(false);
  try {
    if (RunBothPlaces(surface, hooks) == Outcome::CalledBack) return;
  } catch (const ProgramError& error) {
    HandleRunError(error, hooks);
    return;
  }
  if (timerWasEnabled) surface.setClockTimerEnabled(true);
  clock.redrawBusy = 0;
}

}  // namespace bq
