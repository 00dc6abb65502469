/*
 * Tests for one candidate in the search's second step. PlaceCriteria unpacks a place's switches
 * and minima from the parameter table, and MoonVisible and TestCandidate judge a single instant.
 * WithinSeparation checks the moon's distance in time from the molad.
 */
#include "search/visibility_test.h"

#include <cmath>

#include "common/angles.h"
#include "common/astro_constants.h"

namespace bq {

VisibilityCriteria PlaceCriteria(const SearchParamTable& table, int place) {
  // Place 0's block starts at cell 0 and any other place's at cell 11. Switches sit at offsets
  // 2..5 and minima at 6..9, so place 1's elongation minimum is cell 20.
  const double* p = &table.cells[std::size_t(place == 0 ? 0 : 11)];
  VisibilityCriteria c;
  for (std::size_t i = 0; i < 4; ++i) {
    c.required[i] = p[2 + i] == 1.0;
    c.minimum[i] = p[6 + i];
  }
  return c;
}

double AzimuthSeparation(double sunAzimuth, double moonAzimuth) {
  const double as = sunAzimuth * kDeg, am = moonAzimuth * kDeg;
  // cos a cos b + sin a sin b equals cos(a−b), and the arccosine returns 0..180: 350 and 10 give
  // cos 340 = cos 20, so 20.
  return ArcCos(std::cos(as) * std::cos(am) + std::sin(as) * std::sin(am)) / kDeg;
}

bool MoonVisible(const SunMoonResult& r, const VisibilityCriteria& c) {
  bool visible = true;
  // The sun's altitude must be at or below minus the minimum: with a minimum of 6, −5 fails and −6
  // passes.
  if (c.required[0] && r.sunAltitude > -c.minimum[0]) visible = false;
  if (c.required[1] && std::fabs(r.sunAltitude - r.moonAltitude) < c.minimum[1]) visible = false;
  if (c.required[2] && AzimuthSeparation(r.sunAzimuth, r.moonAzimuth) < c.minimum[2])
    visible = false;
  if (c.required[3] && r.elongation < c.minimum[3]) visible = false;
  return visible;
}

CandidateOutcome TestCandidate(const SunMoonResult& r, double t, double eventDay,
                               double searchMaxHours, const VisibilityCriteria& criteria) {
  // A difference of 0.25 day gives 6 hours, whichever side of the event.
  const double hoursFromEvent = std::fabs((t - eventDay) * 24);
  const bool inWindow = hoursFromEvent <= searchMaxHours;
  // Inside the window, a moon at exactly altitude 0 passes neither test and carries on.
  if (inWindow && r.moonAltitude > 0)
    return MoonVisible(r, criteria) ? CandidateOutcome::Visible : CandidateOutcome::CarryOn;
  if (!inWindow || r.moonAltitude < 0) return CandidateOutcome::Exhausted;
  return CandidateOutcome::CarryOn;
}

bool WithinSeparation(double t, double amitiDay, double emsoyeeDay, double calendarHours,
                      double limitHours, double reference) {
  // With reference 0 either molad within the limit suffices. The emsoyee distance is shifted by
  // the calendar's offset first.
  const bool emsoyee = (reference == 0 || reference == 2) &&
                       std::fabs((t - emsoyeeDay) * 24 + calendarHours) <= limitHours;
  const bool amiti =
      (reference == 0 || reference == 1) && std::fabs((t - amitiDay) * 24) <= limitHours;
  return emsoyee || amiti;
}

}  // namespace bq
