#pragma once
// Closed-form times of the sun's transit, rise, set and twilight at one of the two places.
#include <cstdint>
#include <string>

namespace bq {

// The question and its answer. Angles in degrees; times in the place's zone plus one hour
// while daylight saving is on.
struct ZmanQuery {
  std::string dateText;          // in: civil date "mm/dd/yyyy" at the place
  std::int16_t dayOfYear = 1;    // in: of that date; picks the season's horizon model
  float angle = 0;               // in: 0 transit, -90 sunrise, +90 sunset; below -90 the
                                 // morning, above +90 the evening instant at which the sun's
                                 // centre is abs(angle) degrees from the zenith
  std::int16_t roundStep = 0;    // in: seconds, a divisor of 60
  std::int16_t roundDirection = 0;  // in: 1 round the seconds up, -1 down, else not at all
  std::string timeText;          // out: "hh:mm:ss"
  double clockHours = 0;         // out: the same time in decimal hours
  double dayCount = 0;           // out: the day count of that time (see each routine)
  std::int16_t placeIndex = 0;   // in: 0 first place, 1 second place
  std::int16_t noEvent = 0;      // out: -1 when the event does not happen that day, else 0
};

// The event by the sun of the series theory (SunCoo), its declination taken at 12:00 clock
// time and at 12:00 plus or minus the hour angle, three evaluations at most. The horizon is
// that of HorizonZenithDistance plus the sun's semidiameter (0.2667 degree at 1 AU). The
// time is reduced to 0..24 hours; dayCount is days from J2000.0 of that clock time on the
// day it falls on (the next day for a time past midnight or rounded up to 00:00).
// No event (the sun above or below the horizon all day, or not reaching the depression):
// noEvent -1 and the other outputs untouched. A failure (an unreadable date, a place index
// other than 0 or 1) is reported as procedure NewerZman in a box titled "VortaKlimsen Pro".
void NewerZman(ZmanQuery& query);

// The same event by the Astronomical Almanac's low-precision sun (sun element set 0), the
// year of the date stored into displayedYear. Times past midnight keep their hours
// (24:30:00); a time before midnight is shown on the previous day. dayCount is the count of
// that clock time on the day it falls on, from J2000.0 with calculation method 0 and from
// 1.5 days earlier otherwise. Failures are reported as procedure Zemanim.
void Zemanim(ZmanQuery& query);

// The routine the calculation method asks for: Zemanim for methods 0 and 1, else NewerZman.
void SunEventTime(ZmanQuery& query);

// The sun at clock time dayFraction x 24 hours (0.5 is 12:00) of `date` in `zone` (hours
// east, taken as single precision), by SunCoo's apparent place. Returns the declination and
// outputs the mean longitude, the obliquity, the right ascension (radians) and the radius
// vector (AU). An unreadable date raises ProgramError 13, an incomplete place 6.
double SunAtClockTime(double dayFraction, const std::string& date, double zone,
                      double& meanLongitude, double& obliquity, double& rightAscension,
                      double& radius);

}  // namespace bq
