#pragma once
// The arguments and results of SunMoon: one instant at one place.
#include <cstdint>

namespace bq {

struct ObserverInstant {
  double clockHours = 0;  // decimal hours in `timeZone` (read by methods 0 and 1 only)
  double dayNumber = 0;   // days from J2000.0; method 1 callers add 1.5
  float timeZone = 0;     // hours east of Greenwich
  double longitude = 0;   // degrees, east positive
  double latitude = 0;    // degrees, north positive (geodetic)
  double height = 0;      // metres
};

// Degrees unless noted; azimuths from north through east, above 0 up to 360.
struct SunMoonResult {
  double sunRightAscension = 0;
  double sunDeclination = 0;
  double sunAltitude = 0;  // refracted
  double sunAzimuth = 0;
  double siderealTime = 0;  // hours
  double sunHourAngle = 0;
  double moonRightAscension = 0;  // topocentric
  double moonDeclination = 0;     // topocentric
  double moonAzimuth = 0;
  double moonAltitude = 0;       // topocentric, refracted
  double elongationRadians = 0;  // detail step
  double moonDiameter = 0;
  double illuminatedFraction = 0;   // detail step
  double elongation = 0;            // detail step
  double geocentricElongation = 0;  // detail step
  double longitudeChord = 0;        // detail step
  double moonMagnitude = 0;         // detail step
  double moonDistance = 0;          // Earth radii
  double sunDistance = 0;           // AU
  double sunMeanLongitude = 0;      // radians (methods 0 and 1)
  double sunDiameter = 0;
  double sunLongitude = 0;   // radians
  double moonLongitude = 0;  // radians, not reduced
  double moonLatitude = 0;   // radians
  double obliquity = 0;      // radians
  double sunX = 0;           // AU
  double sunY = 0;           // AU
};

}  // namespace bq
