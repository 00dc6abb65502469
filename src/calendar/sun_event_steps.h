#pragma once
// The steps that NewerZman and Zemanim share.
#include <string>

#include "calendar/sun_event_times.h"

namespace bq {

inline constexpr double kTwelveOverPi = 3.819718634205492;  // radians of hour angle to hours

// The asked place as the event routines use it.
struct EventPlace {
  double latitude = 0;   // phi, radians
  double longitude = 0;  // degrees, east positive
  float zone = 0;        // the zone in use: one hour more while daylight saving is on
  double horizon = 0;    // zenith distance of the horizon on the asked day, radians
};

// The place of query.placeIndex; an index other than 0 or 1 raises ProgramError 9.
EventPlace EventPlaceOf(const ZmanQuery& query);

// -1, 0 or +1.
double Sgn(double x);

// Whether the sun, at declination delta (radians), stays above (the horizon's zenith
// distance plus a margin of 0.002) or below (within 0.02 of the pole) the horizon all day.
bool SunNeverCrosses(const EventPlace& place, double delta);

// The transit in clock hours from the equation of time e (radians; brought within
// +-pi/2 by half turns first).
double TransitHours(const EventPlace& place, double e);

// cos H of the hour angle H at which the sun, at declination delta, stands at zenith
// distance z (radians) at latitude phi; beyond +-1 it never does.
double HourAngleCosine(double z, double phi, double delta);

// Writes `text` into the query, rounded as it asks, and its clock hours; returns the days
// the rounding carried it into (0 or 1).
int WriteRoundedTime(ZmanQuery& query, std::string text);

// Reports a failure of `procedure` with the standard message in a box titled `title`.
void ReportEventFailure(int number, const std::string& description,
                        const std::string& procedure, const std::string& title);

}  // namespace bq
