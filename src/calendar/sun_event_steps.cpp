/*
 * Provides the helpers the two sun-event routines share. EventPlaceOf turns the stored place into
 * latitude in radians, the zone in use and the day's horizon zenith distance. SunNeverCrosses and
 * HourAngleCosine decide whether and at what hour angle the sun reaches a zenith distance, and
 * TransitHours turns the equation of time into a clock hour. WriteRoundedTime stores the final
 * text into the query, and SunEventTime picks the routine by the calculation method preference.
 */
#include "calendar/sun_event_steps.h"

#include <cmath>

#include "calendar/event_time_texts.h"
#include "calendar/horizon_model.h"
#include "common/astro_constants.h"
#include "common/date_texts.h"
#include "common/errors.h"
#include "common/program_state.h"

namespace bq {

EventPlace EventPlaceOf(const ZmanQuery& query) {
  // The index is checked here so that only 0 or 1 ever reaches programState().place.
  if (query.placeIndex != 0 && query.placeIndex != 1)
    throw ProgramError(kErrSubscript, ErrorDescription(kErrSubscript));
  ProgramState& m = programState();
  const PlaceRecord& where = m.place(query.placeIndex);
  EventPlace place;
  place.latitude = where.latitude * kDeg;
  place.longitude = where.longitude;
  place.zone = where.timeZone - static_cast<float>(m.daylightSaving);
  place.horizon = HorizonZenithDistance(query.placeIndex, query.dayOfYear);
  return place;
}

double Sgn(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

bool SunNeverCrosses(const EventPlace& place, double delta) {
  const double phi = place.latitude;
  return place.horizon + 0.002 >= kPi - Sgn(phi) * (phi + delta) ||
         std::fabs(phi - delta) >= kHalfPiInverse - 0.02;
}

double TransitHours(const EventPlace& place, double e) {
  while (std::fabs(e) > kHalfPiInverse) e -= Sgn(e) * kPi;
  // In minutes this is 720 for noon, plus 60 per zone hour, minus 4 per degree of longitude and 4
  // per degree of e. Zone 2, longitude 30 and e 0 give (120 - 120 + 720) / 60 = 12 hours.
  return (60.0 * place.zone - 4 * place.longitude + 720 - 4 * e / kDeg) / 60;
}

double HourAngleCosine(double z, double phi, double delta) {
  return std::cos(z) / (std::cos(phi) * std::cos(delta)) - std::tan(phi) * std::tan(delta);
}

int WriteRoundedTime(ZmanQuery& query, std::string text) {
  bool nextDay = false;
  if (query.roundDirection == 1 || query.roundDirection == -1)
    nextDay = RoundTimeText(text, query.roundStep, query.roundDirection);
  query.clockHours = ReadTimeText(text).decimalHours();
  query.timeText = text;
  return nextDay ? 1 : 0;
}

void ReportEventFailure(int number, const std::string& description,
                        const std::string& procedure, const std::string& title) {
  messageBoxes().inform(
      FormatErrorMessage(number, description, procedure, Owner::Module, "Module1"), title);
}

void SunEventTime(ZmanQuery& query) {
  const std::int16_t method = programState().prefs.calcMethod;
  if (method == 0 || method == 1)
    Zemanim(query);
  else
    NewerZman(query);
}

}  // namespace bq
