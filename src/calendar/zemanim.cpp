// Zemanim: the closed-form event times by the Astronomical Almanac's low-precision sun.
#include <cmath>
#include <optional>

#include "calendar/event_time_texts.h"
#include "calendar/sun_event_steps.h"
#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/civil_days.h"
#include "common/date_texts.h"
#include "common/errors.h"
#include "common/program_state.h"

namespace bq {
namespace {

struct AlmanacSun {
  double declination = 0;
  double meanLongitude = 0;  // radians
  double meanAnomaly = 0;    // radians
  double longitude = 0;      // ecliptic, radians
};

// The sun of element set 0 at day count n from J2000.0, obliquity epsilon (radians).
AlmanacSun SunAt(double n, double epsilon) {
  const SunElementSets& e = programState().tables.sun;
  AlmanacSun s;
  s.meanLongitude = Normalize2Pi(e.sunMeanLongitudes[0] + e.sunMeanLongitudeRates[0] * n);
  s.meanAnomaly = Normalize2Pi(e.sunMeanAnomalies[0] + e.sunMeanAnomalyRates[0] * n);
  s.longitude = s.meanLongitude + e.sunCentreTerms1[0] * std::sin(s.meanAnomaly) +
                e.sunCentreTerms2[0] * std::sin(2 * s.meanAnomaly);
  s.declination = ArcSin(std::sin(epsilon) * std::sin(s.longitude));
  return s;
}

// The event's clock hours, not reduced; nothing when it does not happen that day. noonDay
// is the day count from J2000.0 of 12:00 clock time on the asked date.
std::optional<double> EventHours(const ZmanQuery& q, const EventPlace& place, double noonDay) {
  const SunElementSets& elements = programState().tables.sun;
  const double epsilon = elements.obliquities[0] + elements.obliquityRates[0] * noonDay;
  const auto sunAt = [&](double u) { return SunAt(noonDay + u, epsilon); };
  const double phi = place.latitude;

  const AlmanacSun noon = sunAt(0);
  if (SunNeverCrosses(place, noon.declination)) return std::nullopt;
  double rightAscension = std::atan(std::tan(noon.longitude) * std::cos(epsilon));
  if (rightAscension < 0) rightAscension += kPi;
  const double transit = TransitHours(place, noon.meanLongitude - rightAscension);

  // The sunrise, worked out whatever the angle: its tests hold for every event.
  if (std::fabs(std::tan(phi) * std::tan(noon.declination)) > 1) return std::nullopt;
  const float halfDayArc = static_cast<float>(
      ArcCos(-std::tan(noon.declination) * std::tan(phi)) * kTwelveOverPi / 24);  // days
  const AlmanacSun morning = sunAt(-halfDayArc);
  const double horizon =
      place.horizon + 0.2667 * (1 - 0.017 * std::cos(morning.meanAnomaly)) * kDeg;
  const double morningCosine = HourAngleCosine(horizon, phi, morning.declination);
  if (std::fabs(morningCosine) > 1) return std::nullopt;
  const double sunrise = transit - ArcCos(morningCosine) * kTwelveOverPi;

  const double angle = q.angle;
  if (angle == 0) return transit;
  if (angle == -90) return sunrise;
  if (std::fabs(angle) < 90) return 0.0;

  const double s = angle < 0 ? -1 : 1;
  const double z = angle == 90 ? horizon : std::fabs(angle) * kDeg;
  const AlmanacSun first = sunAt(s * halfDayArc);
  if (kPi - Sgn(phi) * (phi + first.declination) < z || std::fabs(phi - first.declination) > z)
    return std::nullopt;
  const double c1 = HourAngleCosine(z, phi, first.declination);
  if (std::fabs(c1) > 1) return std::nullopt;
  const AlmanacSun second = sunAt(s * ArcCos(c1) * kTwelveOverPi / 24);
  const double c2 = HourAngleCosine(z, phi, second.declination);
  if (std::fabs(c2) > 1) return std::nullopt;
  return transit + s * ArcCos(c2) * kTwelveOverPi;
}

}  // namespace

void Zemanim(ZmanQuery& q) {
  ProgramState& m = programState();
  try {
    q.noEvent = 0;
    const int year = ReadDateText(q.dateText).year;
    m.instant.displayedYear = static_cast<std::int16_t>(year);
    const EventPlace place = EventPlaceOf(q);
    // Days from 2000 January 1 to the date, the year's days by the Gregorian rule.
    const double dateDays = DaysFrom2000(CivilDate{year, 1, 1}) - 1 + q.dayOfYear;
    const std::optional<double> event =
        EventHours(q, place, dateDays - static_cast<double>(place.zone) / 24);
    if (!event) {
      q.noEvent = -1;
      return;
    }
    // Times past midnight keep their hours; one before midnight goes to the previous day.
    double hours = *event, days = 0;
    if (hours < 0) {
      hours = Normalize24(hours);
      days = std::nearbyint((*event - hours) / 24);
    }
    days += WriteRoundedTime(q, HmsText(hours));
    const double epochShift = m.prefs.calcMethod == 0 ? -0.5 : 1;  // method 0 from J2000.0
    q.dayCount = dateDays + days + (q.clockHours - place.zone) / 24 + epochShift;
  } catch (const ProgramError& e) {
    ReportEventFailure(e.number(), e.description(), "Zemanim", kProgramName);
  }
}

}  // namespace bq
