// NewerZman: the closed-form event times by the series theory's sun.
#include <cmath>
#include <optional>

#include "calendar/event_time_texts.h"
#include "calendar/sun_event_steps.h"
#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/day_counts.h"
#include "common/errors.h"
#include "engine/sun_coordinates.h"

namespace bq {
namespace {

// This is divided by the radius vector in AU, so a farther sun adds a smaller disc to the
// horizon's zenith distance.
constexpr double kSemidiameterAtUnitDistance = 0.004654793115068872;  // radians, 0.2667 deg

// What SunAtClockTime gives of the sun at one clock time.
struct SunAtTime {
  double declination = 0, meanLongitude = 0, obliquity = 0, rightAscension = 0, radius = 0;
};

// SunAtClockTime at a fraction of the day of `date` in `zone`.
SunAtTime SunAt(double dayFraction, const std::string& date, double zone) {
  SunAtTime s;
  s.declination = SunAtClockTime(dayFraction, date, zone, s.meanLongitude, s.obliquity,
                                 s.rightAscension, s.radius);
  return s;
}

// The event's clock hours, not reduced; nothing when it does not happen that day.
std::optional<double> EventHours(const ZmanQuery& q, const EventPlace& place) {
  const double phi = place.latitude;
  const SunAtTime noon = SunAt(0.5, q.dateText, place.zone);
  // Half the day arc of the sun's centre at the geometric horizon, from the noon declination. The
  // radians of hour angle are turned into hours and then into days: declination 0 gives pi/2,
  // which is 6 hours or 0.25 day.
  const double halfDayArc =
      ArcCos(-std::tan(noon.declination) * std::tan(phi)) * kTwelveOverPi / 24;  // days
  if (SunNeverCrosses(place, noon.declination)) return std::nullopt;
  const double transit =
      TransitHours(place, Normalize2Pi(noon.meanLongitude) - noon.rightAscension);
  const double angle = q.angle;
  if (angle == 0) return transit;
  if (std::fabs(angle) < 90) return 0.0;

  // s is -1 for morning events, which lie before noon, and +1 for evening events.
  const double s = angle < 0 ? -1 : 1;
  // The first declination is taken near the event, at noon plus or minus the half day arc, instead
  // of at noon.
  const SunAtTime first = SunAt(0.5 + s * halfDayArc, q.dateText, place.zone);
  if (std::fabs(std::tan(phi) * std::tan(first.declination)) > 1) return std::nullopt;
  double z, c1;
  // Exactly 90 means rise or set at the horizon model plus the semidiameter. Larger angles are the
  // zenith distance itself: 106 gives z = 106 degrees in radians.
  if (std::fabs(angle) == 90) {
    z = place.horizon + kSemidiameterAtUnitDistance / first.radius;
    c1 = HourAngleCosine(z, phi, first.declination);
    if (std::fabs(c1) > 1) return std::nullopt;
  } else {
    z = std::fabs(angle) * kDeg;
    // The first bound is the zenith distance at lower culmination, which the sun can never pass.
    // The second is the zenith distance at upper culmination, which the sun never climbs above.
    // Outside these the depression is never reached.
    if (kPi - Sgn(phi) * (phi + first.declination) < z ||
        std::fabs(phi - first.declination) > z)
      return std::nullopt;
    c1 = HourAngleCosine(z, phi, first.declination);
  }
  const double h1 = ArcCos(c1) * kTwelveOverPi;
  // The second evaluation at the first estimate refines the declination, so the routine uses at
  // most three SunAt calls.
  const SunAtTime second = SunAt(0.5 + s * h1 / 24, q.dateText, place.zone);
  const double c2 = HourAngleCosine(z, phi, second.declination);
  if (std::fabs(c2) > 1) return std::nullopt;
  // The result is transit plus or minus the hour angle in hours, not reduced, so it can lie
  // outside 0..24.
  return transit + s * ArcCos(c2) * kTwelveOverPi;
}

}  // namespace

double SunAtClockTime(double dayFraction, const std::string& date, double zone,
                      double& meanLongitude, double& obliquity, double& rightAscension,
                      double& radius) {
  std::int16_t yearLength = 0, year = 0;
  double dayCount = 0;
  DaysSinceJ2000(dayFraction * 24, static_cast<float>(zone), date, yearLength, dayCount, year);
  SunPlace sun;
  // Adding 2451545 turns the day count from J2000.0 into the Julian day that SunCoo takes.
  if (!SunCoo(dayCount + 2451545, sun))
    throw ProgramError(kErrOverflow, ErrorDescription(kErrOverflow));
  meanLongitude = sun.meanLongitude;
  obliquity = sun.meanObliquity;
  rightAscension = sun.rightAscension;
  radius = sun.radiusVector;
  return sun.declination;
}

void NewerZman(ZmanQuery& q) {
  try {
    // This is reset first so that a -1 left from an earlier query does not survive a successful
    // one.
    q.noEvent = 0;
    const EventPlace place = EventPlaceOf(q);
    const std::optional<double> event = EventHours(q, place);
    if (!event) {
      q.noEvent = -1;
      return;
    }
    double hours = *event;
    const std::string text = FormatHms(hours);
    // The days the reduction to 0..24 hours and the rounding moved the time.
    const double days = std::nearbyint((*event - hours) / 24) + WriteRoundedTime(q, text);
    std::int16_t yearLength = 0, year = 0;
    double dayCount = 0;
    // This must follow WriteRoundedTime, which sets q.clockHours. The count is taken on the asked
    // date and then moved by those days.
    DaysSinceJ2000(q.clockHours, place.zone, q.dateText, yearLength, dayCount, year);
    q.dayCount = dayCount + days;
  } catch (const ProgramError& e) {
    ReportEventFailure(e.number(), e.description(), "NewerZman", "VortaKlimsen Pro");
  }
}

}  // namespace bq
