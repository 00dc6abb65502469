/*
 * Turns a true altitude into an apparent one and produces refracted horizontal coordinates,
 * choosing the refraction formula from the program preferences. Both HorizontalCoordinates
 * overloads route through TrueHorizontal for the geometry, and only the altitude is then
 * refracted.
 */
#include "engine/refraction.h"

#include <cmath>

#include "common/astro_constants.h"
#include "common/program_state.h"
#include "engine/star_places.h"

namespace bq {

double LowAltitudeRefraction(double h) {
  return (0.1594 + 0.0196 * h + 0.00002 * h * h) / (1 + 0.505 * h + 0.0845 * h * h);
}

double BandedRefraction(double h) {
  // Below -0.575 degrees the term -20.774 / tan h is read as arc seconds and turned into degrees.
  if (h < -0.575) return -20.774 / std::tan(h * kDeg) / 3600;
  if (h < 5) return (1735 - 518.2 * h + 103.4 * h * h - 12.79 * h * h * h +
                     0.711 * h * h * h * h) / 3600;
  if (h < 85) {
    const double t = std::tan(h * kDeg);
    return (58.1 / t - 0.07 / (t * t * t) + 0.000086 / std::pow(t, 5)) / 3600;
  }
  return 0;
}

double RefractAltitude(double h) {
  if (programState().prefs.refractionMethod != 0) return h + BandedRefraction(h);
  // This branch also takes true altitudes of -15 degrees and lower.
  if (std::fabs(h) >= 15) return h + 0.0167 / std::tan((h + 8.6 / (h + 4.4)) * kDeg);
  // The first pass estimates the apparent altitude, and the second evaluates the formula there.
  // For example, at h = 0 the first pass gives 0.1594 and the second gives about 0.150.
  const double once = h + LowAltitudeRefraction(h);
  return h + LowAltitudeRefraction(once);
}

void HorizontalCoordinates(double hourAngleDeg, double declinationDeg, double latitudeDeg,
                           double& azimuthDeg, double& altitudeDeg) {
  HorizontalCoordinates(hourAngleDeg, declinationDeg, SinCosOf(latitudeDeg * kDeg), azimuthDeg,
                        altitudeDeg);
}

void HorizontalCoordinates(double hourAngleDeg, double declinationDeg, SinCos latitude,
                           double& azimuthDeg, double& altitudeDeg) {
  const double d = declinationDeg * kDeg;
  double trueAltitude = 0;
  TrueHorizontal(hourAngleDeg * kDeg, std::cos(d), std::sin(d), latitude, azimuthDeg,
                 trueAltitude);
  // The azimuth comes from TrueHorizontal unchanged; refraction lifts only the altitude.
  altitudeDeg = RefractAltitude(trueAltitude);
}

}  // namespace bq
