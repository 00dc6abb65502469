// SunMoon for methods 4 (short lunar series) and 5 (full lunar series): the series theory
// of the sun and moon with nutation, sidereal time and the topocentric corrections.
#include <cmath>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "engine/moon_apparent_place.h"
#include "engine/multiple_angles.h"
#include "engine/nutation.h"
#include "engine/place_terms.h"
#include "engine/refraction.h"
#include "engine/sidereal_time.h"
#include "engine/sun_coordinates.h"
#include "engine/sun_moon.h"
#include "engine/sun_moon_methods.h"
#include "engine/topocentric_place.h"

namespace bq {

void SeriesMethodsSunMoon(const ObserverInstant& in, SunMoonResult& r, std::int16_t& calcMethod) {
  const PlaceTerms& place = TermsOfPlace(in.latitude, in.height);
  const double rhoSinPhi = place.rhoSinPhi, rhoCosPhi = place.rhoCosPhi;
  const double jd = in.dayNumber + 2451545;

  SunPlace sun;
  SunCoo(jd, sun);
  r.sunLongitude = sun.apparentLongitude;
  r.obliquity = sun.meanObliquity;
  r.sunDistance = sun.radiusVector;
  const Nutation nut = nutation(jd);
  r.sunDiameter = kSunDiameterAt1Au / r.sunDistance;
  r.sunX = r.sunDistance * std::cos(r.sunLongitude);
  r.sunY = r.sunDistance * std::sin(r.sunLongitude);

  const std::int16_t siderealMode = calcMethod == 5 ? kApparentSiderealTime : kMeanSiderealTime;
  r.siderealTime =
      24 * LocalSiderealTime(jd, in.longitude, r.obliquity, nut.deltaPsi, siderealMode);
  const double theta = (r.siderealTime < 0 ? r.siderealTime + 24 : r.siderealTime) * 15 * kDeg;

  // The sun seen from the place: the parallax of its distance, 8.794" at 1 AU.
  const double hourAngle = theta - sun.rightAscension;
  double ra = sun.rightAscension, dec = sun.declination;
  if (dec != kHalfPiInverse) {
    const SinCos h = SinCosOf(hourAngle), d = SinCosOf(dec);
    const double parallax = 8.794 / (3600 * r.sunDistance) * kDeg;
    ra = sun.rightAscension - rhoCosPhi * parallax * h.sin / d.cos;
    dec = sun.declination - parallax * (rhoSinPhi * d.cos - rhoCosPhi * h.cos * d.sin);
  }
  r.sunHourAngle = hourAngle / kDeg;
  r.sunRightAscension = ra / kDeg;
  r.sunDeclination = dec / kDeg;
  HorizontalCoordinates(r.sunHourAngle, r.sunDeclination, place.latitude, r.sunAzimuth,
                        r.sunAltitude);

  const MoonApparentPlace moon =
      mooncool(jd, r.obliquity, nut.deltaPsi, nut.deltaEpsilon, calcMethod);
  r.moonDistance = moon.distance;
  r.moonLongitude = moon.longitude;
  r.moonLatitude = moon.latitude;
  const double alpha = moon.rightAscension < 0 ? moon.rightAscension + kTwoPi : moon.rightAscension;
  double moonHourAngle = theta - alpha;
  if (moonHourAngle < 0) moonHourAngle += kTwoPi;

  double alphaTopo = 0, deltaTopo = 0;
  TopocentricPlace(alpha, moon.declination, moonHourAngle, std::sin(moon.parallax), rhoSinPhi,
                   rhoCosPhi, alphaTopo, deltaTopo);
  r.moonRightAscension = alphaTopo / kDeg;
  r.moonDeclination = deltaTopo / kDeg;
  // The horizon takes the hour angle of the topocentric right ascension, as the observer
  // sees the moon; the geocentric one above only serves the parallax.
  HorizontalCoordinates(Normalize2Pi(theta - alphaTopo) / kDeg, r.moonDeclination,
                        place.latitude, r.moonAzimuth, r.moonAltitude);
}

}  // namespace bq
