/*
 * Converts longitude and latitude to map twips and back for the pointer read-out, and computes the
 * day/night terminator, its fill seeds and the sub-solar point. The terminator and its seeds use
 * TerminatorX on the window width W, not MapX on the map width. The seeds and the boundary must
 * share that layout for the seeds to fall inside the area the boundary encloses.
 */
#include "orrery_map/map_geometry.h"

#include <cmath>

#include "common/angles.h"
#include "common/astro_constants.h"
#include "common/text_numbers.h"

namespace bq {
namespace {

// Fifteen twips wider than kMapWidth.
constexpr double kW = kMapWindowWidth;
// Seeds of the night fill lie this share of the map's width either side of the anti-solar
// point: still night at the sub-solar latitude for any declination of the Sun.
constexpr double kSeedSpread = 0.21;

// The x of a longitude on the terminator's layout, rounded half to even.
int TerminatorX(double longitude) { return ToInt32(kW / 2 + kW * longitude / 360); }

}  // namespace

// For example, longitude 0 gives 5835 and 180 gives 11670.
double MapX(double longitude) { return longitude * kMapWidth / 360 + kMapMiddleX; }

// For example, latitude 90 gives 0 and -90 gives 5850.
double MapY(double latitude) { return kMapMiddleY - latitude * kMapHeight / 180; }

bool PointerReadout(double x, double y, MapReadout& out) {
  // This leaves out untouched. x is not checked, so pointers past the map's side edges read
  // longitudes beyond ±180.
  if (y > kMapHeight) return false;
  const float longitude = float(x - kMapMiddleX) * 360.0f / float(kMapWidth);
  const float latitude = float(kMapMiddleY - y) * 180.0f / float(kMapHeight);
  out.longitude = DecimalText(longitude, 1, 5);
  out.latitude = DecimalText(latitude, 1, 5);
  return true;
}

// floor rounds toward minus infinity: -44.3234/15 = -2.95 gives -3, while 44.3/15 = 2.95 gives 2.
int WholeHourZone(double longitude) { return int(std::floor(longitude / 15)); }

TerminatorBoundary TerminatorLine(double hourAngle, double declination, double placeLongitude) {
  TerminatorBoundary boundary;
  const double h = Wrap180Once(hourAngle);
  // Only an exact 0 takes this case; the curve below would divide by tan 0.
  if (declination == 0) {
    for (const double side : {90.0, -90.0}) {
      // With place 0, h 0 and side 90: 5842.5 + 2921.25 = 8763.75, which rounds to 8764.
      const double x = TerminatorX(Wrap180(placeLongitude - Wrap180(h) + side));
      boundary.lines.push_back({x, 0, x, kMapHeight});
    }
    return boundary;
  }
  // round(11715) = 11715, so 11716 columns reach the frame's right edge at W + 30.
  const int last = ToInt32(kW + 30);
  boundary.curveY.reserve(std::size_t(last) + 1);
  const double tanDeclination = std::tan(declination * kDeg);
  for (int x = 0; x <= last; ++x) {
    // Column 0 is -180 and column W is 180. Later columns run past 180, which the cosine takes
    // periodically.
    const double longitude = x * 360 / kW - 180;
    const double latitude =
        std::atan(-std::cos((placeLongitude - longitude - h) * kDeg) / tanDeclination) / kDeg;
    boundary.curveY.push_back(kMapMiddleY - latitude * kMapHeight / 180);
  }
  return boundary;
}

TerminatorPoints TerminatorSeeds(double hourAngle, double declination, double placeLongitude) {
  TerminatorPoints p;
  // Declination 23.44 gives 2925 - 761.8, which rounds to 2163.
  p.ySun = ToInt32(kMapMiddleY - declination * kMapHeight / 180);
  p.xAnti = TerminatorX(Wrap180(placeLongitude - Wrap180(hourAngle + 180)));
  // 0.21·W = 2453.85; with xAnti 1000, xWest rounds to -1454, which wraps to 10231.
  p.xWest = ToInt32(p.xAnti - kSeedSpread * kW);
  if (p.xWest < 0) p.xWest = ToInt32(p.xWest + kW);
  p.xEast = ToInt32(p.xAnti + kSeedSpread * kW);
  if (p.xEast > kW) p.xEast = ToInt32(p.xEast - kW);
  p.xSun = TerminatorX(Wrap180(placeLongitude - Wrap180(hourAngle)));
  return p;
}

}  // namespace bq
