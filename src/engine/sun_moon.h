#pragma once
// Sun and moon for an instant and a place: the one computation that the display cycle,
// the daily paths and the searches share.
#include <cstdint>

#include "engine/sun_moon_types.h"

namespace bq {

// The sun's apparent diameter in degrees at 1 AU.
inline constexpr double kSunDiameterAt1Au = 0.5331277777777778;

// Fills `result` for the instant and place of `in` by programState().prefs.calcMethod (0, 1, 4
// or 5; see NormalizeCalcMethod) with altitudes refracted by programState().prefs.refractionMethod.
// detailMode >= 0 also fills the six detail fields (elongations, lit fraction, magnitude,
// longitude chord); below 0 they keep what the record held. With methods 0 and 1,
// |detailMode| >= 2 is reuse mode: the sun's and moon's distances, longitudes, the moon's
// latitude, the sun's mean longitude and the obliquity are taken from `result` as a call for
// the same instant (at any place) left them, and sunDiameter is kept.
// Returns whether every field of `result` is finite. A run-time failure (bad series tables,
// a method outside 0, 1, 4, 5) is reported as "procedure SunMoon of Module Module1" and
// returns false, the fields written before it keeping their new values.
bool SunMoon(const ObserverInstant& in, SunMoonResult& result, std::int16_t detailMode);

// The detail step of SunMoon from the record's sun and moon longitudes, the moon's latitude,
// the refracted altitudes, the azimuths and both distances: fills elongationRadians,
// elongation (degrees, on the observer's sky), illuminatedFraction, geocentricElongation
// (degrees), longitudeChord and moonMagnitude.
void SunMoonDetail(SunMoonResult& result);

// The haversine (1 - cos d) / 2 of the angle d between two points of the sky, each given by
// its latitude and longitude in degrees: altitude and azimuth, or declination and right
// ascension.
double AngularHaversine(double latitude1, double longitude1, double latitude2, double longitude2);

// The haversine of the moon's elongation from the sun at the place, from the topocentric
// right ascensions and declinations of `result` (unrefracted): the moon's lit fraction.
// Methods 0 and 1 give the sun's place geocentric; its parallax is below 9 arc seconds.
double PlaceElongationHaversine(const SunMoonResult& result);

}  // namespace bq
