#pragma once
// The world map's geometry, without drawing: the equirectangular mapping between longitude
// and latitude and the map's twips, the pointer read-out, the whole-hour zone of a picked
// longitude, and the day/night terminator with its fill seeds and the sub-solar point.
//
// The map spans 11670 twips of longitude (x = 0 at 180° W) and 5850 twips of latitude
// (y = 0 at 90° N). The terminator is laid out on W, the map window's width (11685 twips),
// as x = W/2 + λ·W/360, with the same latitude mapping.
#include <string>
#include <vector>

namespace bq {

inline constexpr double kMapWidth = 11670;   // twips for 360 degrees of longitude
inline constexpr double kMapHeight = 5850;   // twips for 180 degrees of latitude
inline constexpr double kMapMiddleX = 5835;  // longitude 0
inline constexpr double kMapMiddleY = 2925;  // latitude 0
inline constexpr double kMapWindowWidth = 11685;  // W of the terminator

// Longitude (degrees east) and latitude (degrees north) to map twips.
double MapX(double longitude);
double MapY(double latitude);

// The pointer read-out at map twips (x, y): the longitude and latitude texts in single
// precision with the pattern "###0.0####"; nothing below the map (y beyond 5850).
struct MapReadout {
  std::string longitude, latitude;
};
bool PointerReadout(double x, double y, MapReadout& out);

// The whole-hour zone of a longitude: Int(longitude / 15), rounded down ("-3" for -44.3234).
int WholeHourZone(double longitude);

// The day/night boundary for the Sun's hour angle `hourAngle` at the first place, the Sun's
// declination and the first place's longitude (degrees): for a declination other than 0 one
// polyline over the columns x = 0, 1, ... round(W + 30) twips; for 0 two vertical lines from
// y = 0 to y = 5850, 90 degrees either side of the sub-solar longitude. Twips.
struct MapLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct TerminatorBoundary {
  std::vector<double> curveY;   // y of column x (declination other than 0)
  std::vector<MapLine> lines;   // the two meridians (declination 0)
};
TerminatorBoundary TerminatorLine(double hourAngle, double declination, double placeLongitude);

// The points the night fill starts from, all at the sub-solar latitude's y: the anti-solar
// longitude and 0.21·W west and east of it, wrapped onto the map; and the sub-solar point.
struct TerminatorPoints {
  int ySun = 0;
  int xAnti = 0, xWest = 0, xEast = 0;
  int xSun = 0;
};
TerminatorPoints TerminatorSeeds(double hourAngle, double declination, double placeLongitude);

}  // namespace bq
