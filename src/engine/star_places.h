#pragma once
// Places of fixed stars: precession of a J2000 catalogue place to a date, and azimuth and
// altitude above a place.
#include "engine/multiple_angles.h"

namespace bq {

// Precesses a J2000 place (right ascension in hours, declination in degrees) by `years`
// after J2000 with the annual rates of the low-accuracy formula of Meeus, "Astronomical
// Algorithms", ch. 21 (m = 3.07496 + 0.00186 T s, n = 1.33621 - 0.00057 T s,
// n' = 20.0431 - 0.0085 T arc seconds, T = years / 100), taken linearly: good to a second
// of time or so over a few decades, drifting near the poles over centuries.
void PrecessStar(double raHours, double decDeg, double years, double& raOutHours,
                 double& decOutDeg);

// Azimuth (from north through east, above 0 up to 360) and true, unrefracted altitude in
// degrees of a direction given by its hour angle (radians) and the cosine and sine of its
// declination, seen from latitude `latitudeRad` (radians).
void TrueHorizontal(double hourAngleRad, double cosDec, double sinDec, double latitudeRad,
                    double& azimuthDeg, double& altitudeDeg);
// The same from the sine and cosine of the latitude.
void TrueHorizontal(double hourAngleRad, double cosDec, double sinDec, SinCos latitude,
                    double& azimuthDeg, double& altitudeDeg);

// Azimuth and true altitude (degrees) of a star at right ascension `raHours` and
// declination `decDeg` for the local sidereal time `siderealHours` and `latitudeDeg`.
void StarHorizontal(double raHours, double decDeg, double siderealHours, double latitudeDeg,
                    double& azimuthDeg, double& altitudeDeg);

}  // namespace bq
