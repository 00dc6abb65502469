/*
 * Runs the sun and moon computation for one instant and place. It dispatches on the calculation
 * method, derives the moon's diameter, and optionally fills phase and elongation detail.
 * AngularHaversine supplies the sky distance that both SunMoonDetail and PlaceElongationHaversine
 * use.
 */
#include "engine/sun_moon.h"

#include <cmath>
#include <cstdlib>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "common/upper_vector_state.h"
#include "engine/sun_moon_methods.h"

namespace bq {
namespace {

bool IsComplete(const SunMoonResult& r) {
  const double fields[] = {
      r.sunRightAscension, r.sunDeclination, r.sunAltitude, r.sunAzimuth, r.siderealTime,
      r.sunHourAngle, r.moonRightAscension, r.moonDeclination, r.moonAzimuth, r.moonAltitude,
      r.elongationRadians, r.moonDiameter, r.illuminatedFraction, r.elongation,
      r.geocentricElongation, r.longitudeChord, r.moonMagnitude, r.moonDistance, r.sunDistance,
      r.sunMeanLongitude, r.sunDiameter, r.sunLongitude, r.moonLongitude, r.moonLatitude,
      r.obliquity, r.sunX, r.sunY};
  // If a double field is added to SunMoonResult without being listed here, the sizes differ and
  // compilation stops.
  static_assert(sizeof(fields) == sizeof(SunMoonResult), "every field is checked");
  for (double f : fields)
    if (!std::isfinite(f)) return false;
  return true;
}

}  // namespace

bool SunMoon(const ObserverInstant& in, SunMoonResult& result, std::int16_t detailMode) {
  ClearUpperVectorState();
  try {
    std::int16_t& method = programState().prefs.calcMethod;
    // The reuse flag takes the absolute value of detailMode, so -2 reuses the stored values and
    // still skips the detail step.
    if (method == 0 || method == 1)
      ElementMethodsSunMoon(in, result, method, std::abs(detailMode) >= 2);
    else if (method == 4 || method == 5)
      SeriesMethodsSunMoon(in, result, method);
    else
      throw ProgramError(kErrInvalidCall, ErrorDescription(kErrInvalidCall));

    // Done after either method branch so that every method yields it. For example, moonDistance 60
    // gives 1873.7 / 3600 ≈ 0.520.
    result.moonDiameter = 1873.7 / (60 * result.moonDistance);
    if (detailMode >= 0) SunMoonDetail(result);
  } catch (const ProgramError& e) {
    // Errors thrown by either method branch end here. Fields written before the throw keep their
    // values.
    ReportError(e, "SunMoon", Owner::Module, "Module1");
    return false;
  }
  // Without an exception, the result is still false if any field is NaN or infinite.
  return IsComplete(result);
}

void SunMoonDetail(SunMoonResult& r) {
  const double sunLongitude = r.sunLongitude, moonLongitude = r.moonLongitude;
  // Spherical distance by cos d = cos(Δλ) cos β, with the sun's latitude taken as zero.
  r.geocentricElongation =
      ArcCos(std::cos(sunLongitude - moonLongitude) * std::cos(r.moonLatitude)) / kDeg;
  const double dc = std::cos(sunLongitude) - std::cos(moonLongitude);
  const double ds = std::sin(sunLongitude) - std::sin(moonLongitude);
  // Length of the chord between the two longitudes on the unit circle, ranging from 0 (same
  // longitude) to 2 (opposite).
  r.longitudeChord = std::sqrt(dc * dc + ds * ds);

  // The angular distance on the observer's sky, from the refracted altitudes.
  const double e = 2 * ArcSin(std::sqrt(AngularHaversine(r.sunAltitude, r.sunAzimuth,
                                                         r.moonAltitude, r.moonAzimuth)));
  r.elongationRadians = e;
  // For example, an elongation of 90 degrees gives 0.5, and 180 degrees gives 1.
  r.illuminatedFraction = (1 - std::cos(e)) / 2;
  r.elongation = e / kDeg;
  // The phase angle is approximated as 180 degrees minus the elongation seen on the sky.
  const double phaseAngle = 180 - r.elongation;
  const double i2 = phaseAngle * phaseAngle;
  // i2 * i2 is the phase angle to the fourth power.
  r.moonMagnitude = 5 * std::log10(r.moonDistance * r.sunDistance) - 21.62 + 0.026 * phaseAngle +
                    0.000000004 * i2 * i2;
}

double AngularHaversine(double latitude1, double longitude1, double latitude2, double longitude2) {
  const double halfLatitude = std::sin((latitude1 - latitude2) * kDeg / 2);
  const double halfLongitude = std::sin((longitude1 - longitude2) * kDeg / 2);
  const double cosines = std::cos(latitude1 * kDeg) * std::cos(latitude2 * kDeg);
  // hav d = hav(Δlat) + cos lat1 cos lat2 hav(Δlon). It returns the haversine, not the angle;
  // callers take 2 asin sqrt to get the angle.
  return halfLatitude * halfLatitude + cosines * halfLongitude * halfLongitude;
}

double PlaceElongationHaversine(const SunMoonResult& r) {
  // Declinations are passed as the latitudes and right ascensions as the longitudes, both in
  // degrees.
  return AngularHaversine(r.sunDeclination, r.sunRightAscension, r.moonDeclination,
                          r.moonRightAscension);
}

}  // namespace bq
