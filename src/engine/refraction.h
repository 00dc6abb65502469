#pragma once
// Atmospheric refraction of a true (airless) altitude, in degrees, and the horizontal
// coordinates of a body from its hour angle.
#include "engine/multiple_angles.h"

namespace bq {

// Refraction to add to a true altitude h (degrees), valid near the horizon:
// (0.1594 + 0.0196 h + 0.00002 h^2) / (1 + 0.505 h + 0.0845 h^2).
double LowAltitudeRefraction(double h);
// Refraction to add to a true altitude h (degrees) by the standard bands (below -0.575,
// -0.575 to 5, 5 to 85, 85 and above, where it is 0).
double BandedRefraction(double h);
// The apparent altitude for the refraction method in force (programState().prefs.refractionMethod):
// 0 uses a tangent formula from 15 degrees up and the low-altitude formula applied twice
// below; any other value the banded formula.
double RefractAltitude(double h);

// Azimuth (from north through east, above 0 up to 360) and refracted altitude in degrees
// from hour angle H and declination dec (degrees) at latitude (degrees).
void HorizontalCoordinates(double hourAngleDeg, double declinationDeg, double latitudeDeg,
                           double& azimuthDeg, double& altitudeDeg);
// The same from the sine and cosine of the latitude.
void HorizontalCoordinates(double hourAngleDeg, double declinationDeg, SinCos latitude,
                           double& azimuthDeg, double& altitudeDeg);

}  // namespace bq
