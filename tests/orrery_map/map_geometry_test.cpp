// The world map's geometry: the equirectangular mapping, the pointer read-out, the zone of a
// picked longitude, and the terminator with its fill seeds and the sub-solar point.
#include "orrery_map/map_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "common/astro_constants.h"

namespace bq {
namespace {

constexpr double kW = kMapWindowWidth;

TEST(MapGeometryTest, CornersAndMiddleOfTheMap) {
  const struct {
    double longitude, latitude, x, y;
  } cases[] = {{-180, 90, 0, 0}, {180, -90, 11670, 5850}, {0, 0, 5835, 2925}, {90, 45, 8752.5, 1462.5}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(MapX(c.longitude), c.x);
    EXPECT_DOUBLE_EQ(MapY(c.latitude), c.y);
  }
}

TEST(MapGeometryTest, ThePointerShowsLongitudeAndLatitude) {
  const struct {
    double x, y;
    const char *longitude, *latitude;
  } cases[] = {
      {0, 0, "-180.0", "90.0"},
      {5835, 2925, "0.0", "0.0"},
      {11670, 5850, "180.0", "-90.0"},
      {6000, 3000, "5.08997", "-2.30769"},  // 165 · 360 / 11670, -75 · 180 / 5850
  };
  for (const auto& c : cases) {
    MapReadout readout;
    ASSERT_TRUE(PointerReadout(c.x, c.y, readout)) << c.x;
    EXPECT_EQ(readout.longitude, c.longitude);
    EXPECT_EQ(readout.latitude, c.latitude);
  }
  MapReadout unchanged{"a", "b"};
  EXPECT_FALSE(PointerReadout(100, 5851, unchanged)) << "below the map";
  EXPECT_EQ(unchanged.longitude, "a");
}

TEST(MapGeometryTest, ThePickedZoneIsTheWholeHourBelowTheLongitude) {
  const std::pair<double, int> cases[] = {{-44.3234, -3}, {35.2, 2}, {-0.1, -1}, {0, 0},
                                          {15, 1},        {-15, -1}, {179.9, 11}};
  for (const auto& [longitude, zone] : cases) EXPECT_EQ(WholeHourZone(longitude), zone) << longitude;
}

// Every point of the boundary has the Sun on the horizon: sin φ sin δ + cos φ cos δ cos h = 0
// with the Sun's hour angle h = H + λ - λ1 at longitude λ.
TEST(MapGeometryTest, TheBoundaryIsWhereTheSunIsOnTheHorizon) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> angle(-180, 180), declination(-23.44, 23.44);
  for (int trial = 0; trial < 20; ++trial) {
    const double h = angle(random), d = declination(random), place = angle(random);
    const TerminatorBoundary boundary = TerminatorLine(h, d, place);
    ASSERT_EQ(boundary.curveY.size(), std::size_t(std::nearbyint(kW + 30)) + 1);
    EXPECT_TRUE(boundary.lines.empty());
    for (std::size_t x = 0; x < boundary.curveY.size(); x += 97) {
      const double longitude = double(x) * 360 / kW - 180;
      const double latitude = (2925 - boundary.curveY[x]) * 180 / 5850;
      const double altitude = std::sin(latitude * kDeg) * std::sin(d * kDeg) +
                              std::cos(latitude * kDeg) * std::cos(d * kDeg) *
                                  std::cos((h + longitude - place) * kDeg);
      EXPECT_NEAR(altitude, 0, 1e-12) << h << " " << d << " " << place << " x " << x;
    }
  }
}

// At the June solstice the boundary touches the polar circles on the sub-solar meridian
// (south) and on the anti-solar one (north).
TEST(MapGeometryTest, AtTheSolsticeTheBoundaryTouchesThePolarCircles) {
  const TerminatorBoundary boundary = TerminatorLine(0, 23.44, 0);
  EXPECT_NEAR(boundary.curveY[0], 2925 - 66.56 * 5850 / 180, 0.01);  // 180° W
  const std::size_t middle = std::size_t(std::nearbyint(kW / 2));  // about 0°
  EXPECT_NEAR(boundary.curveY[middle], 2925 + 66.56 * 5850 / 180, 0.1);
}

TEST(MapGeometryTest, AtTheEquinoxTheBoundaryIsTwoMeridians) {
  // The Sun 20° west of a place at 35° E stands over 15° E; night begins 90° either side.
  const TerminatorBoundary boundary = TerminatorLine(20, 0, 35);
  EXPECT_TRUE(boundary.curveY.empty());
  ASSERT_EQ(boundary.lines.size(), 2u);
  EXPECT_EQ(boundary.lines[0].x1, std::nearbyint(kW / 2 + kW * 105 / 360));
  EXPECT_EQ(boundary.lines[1].x1, std::nearbyint(kW / 2 - kW * 75 / 360));
  for (const MapLine& line : boundary.lines) {
    EXPECT_EQ(line.x2, line.x1);
    EXPECT_EQ(line.y1, 0);
    EXPECT_EQ(line.y2, 5850);
  }
}

TEST(MapGeometryTest, SeedsAndSubSolarPoint) {
  const struct {
    double hourAngle, declination, place;
    int ySun, xSun, xAnti, xWest, xEast;
  } cases[] = {
      // Sub-solar at 15° E, 20° N: anti-solar at 165° W.
      {20, 20, 35, 2275, 6329, 487, 9718, 2941},
      // Anti-solar on the left edge: the western seed wraps to the right.
      {0, 0, 0, 2925, 5842, 0, 9231, 2454},
      // Anti-solar on the right edge (179° E): the eastern seed wraps to the left.
      {1, -10, 0, 3250, 5810, 11653, 9199, 2422},
  };
  for (const auto& c : cases) {
    const TerminatorPoints p = TerminatorSeeds(c.hourAngle, c.declination, c.place);
    EXPECT_EQ(p.ySun, c.ySun) << c.hourAngle;
    EXPECT_EQ(p.xSun, c.xSun) << c.hourAngle;
    EXPECT_EQ(p.xAnti, c.xAnti) << c.hourAngle;
    EXPECT_EQ(p.xWest, c.xWest) << c.hourAngle;
    EXPECT_EQ(p.xEast, c.xEast) << c.hourAngle;
  }
}

}  // namespace
}  // namespace bq
