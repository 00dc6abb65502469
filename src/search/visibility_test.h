#pragma once
// The crescent test of the search's second step: whether the moon counts as seen at an
// instant by a place's minimum criteria, whether a candidate's search window is spent, and
// the additional criterion of a moon's distance in time from the molad. Pure functions.
#include <array>

#include "common/search_progress.h"
#include "engine/sun_moon_types.h"

namespace bq {

// A place's four minimum criteria, in this order: solar depression, altitude separation,
// azimuth separation, elongation (degrees). A criterion applies when `required`.
struct VisibilityCriteria {
  std::array<bool, 4> required{};
  std::array<double, 4> minimum{};
};

// The criteria of `place` (0 first, 1 second) from the table: switches on only at 1.0.
VisibilityCriteria PlaceCriteria(const SearchParamTable& table, int place);

// The angle between two azimuths (degrees), folded into 0..180: 350 and 10 give 20.
double AzimuthSeparation(double sunAzimuth, double moonAzimuth);

// Whether every required criterion holds for the refracted altitudes, azimuths and
// elongation of `r`: the sun at least its minimum below the horizon, the altitudes and the
// azimuths at least their minima apart, the elongation at least its minimum.
bool MoonVisible(const SunMoonResult& r, const VisibilityCriteria& criteria);

// What one instant does to a candidate.
enum class CandidateOutcome {
  Visible,    // seen: record it and go on to the next candidate
  Exhausted,  // outside the window around its sunrise or sunset, or the moon set: go on
  CarryOn,    // neither: the clock steps on (also a moon exactly on the horizon)
};

// The test at day value `t` of a candidate whose sunrise or sunset is at day value
// `eventDay`: the window is `searchMaxHours` on either side of the event.
CandidateOutcome TestCandidate(const SunMoonResult& r, double t, double eventDay,
                               double searchMaxHours, const VisibilityCriteria& criteria);

// Whether a moon at day value `t` lies within `limitHours` of its molad: of the molad emsoyee
// (`emsoyeeDay`, with the calendar's offset `calendarHours` from universal time) when the
// reference is 0 or 2, of the molad amiti (`amitiDay`) when it is 0 or 1.
bool WithinSeparation(double t, double amitiDay, double emsoyeeDay, double calendarHours,
                      double limitHours, double reference);

}  // namespace bq
