#pragma once
// The arguments of one place's heads-up display and discs, from the SunMoon results at the
// instant and 15 minutes later.
#include <cstdint>

namespace bq {

struct HudInputs {
  double sunAzimuth = 0;         // degrees from north through east
  double sunAltitude = 0;        // degrees, refraction included
  double moonAzimuth = 0;        // topocentric, degrees
  double moonAltitude = 0;       // topocentric, degrees, refraction included
  double laterMoonAzimuth = 0;   // 15 minutes after the instant
  double laterMoonAltitude = 0;  // 15 minutes after the instant
  double elongationRadians = 0;  // topocentric elongation of the moon from the sun
  double moonDiameter = 0;       // apparent, degrees
  double elongation = 0;         // the same elongation in degrees
  double siderealTime = 0;       // local, hours
  double sunDiameter = 0;        // apparent, degrees
  double dayOfYear = 1;          // of the displayed civil date
  std::int16_t daysInYear = 365;
  std::int16_t place = 1;  // 1 first place, 2 second place; any other value: nothing happens
};

}  // namespace bq
