/*
 * Checks how SkyColour chooses a sky colour: by bands of the sun's altitude while the moon is far
 * away, and by the moon's distance from the sun once the sun is at -1 degree or higher.
 */
#include "sky/sky_colour.h"

#include <gtest/gtest.h>

namespace bq {
namespace {

const QColor kNavy(0, 0, 128), kBlue(0, 0, 255), kLavender(128, 128, 255);
const QColor kPink(255, 192, 255), kCyan(64, 255, 255), kPale(160, 255, 255);
const QColor kDay(187, 255, 255), kHighDay(224, 255, 255), kEclipse(0, 192, 192);

// Each boundary is tried 0.0001 below and at its value, which pins which band owns the value
// itself: -6 gives blue, while 1 stays cyan and 1.0001 turns pale.
TEST(SkyColourTest, BandsOfTheSunsAltitudeIncludingTheirBoundaries) {
  const struct {
    double sun;
    // An empty optional is expected below -16.1 degrees: the function gives no colour there.
    std::optional<QColor> sky;
  } cases[] = {
      {-16.1001, std::nullopt}, {-16.1, kNavy}, {-6.0001, kNavy}, {-6, kBlue},
      {-4.0001, kBlue},         {-4, kLavender}, {-2, kPink},     {-1.0001, kPink},
      {-1, kCyan},              {1, kCyan},      {1.0001, kPale}, {3, kPale},
      {3.0001, kDay},           {20, kDay},      {20.0001, kHighDay},
  };
  // The moon far from the sun.
  for (const auto& c : cases) EXPECT_EQ(SkyColour(c.sun, 40, 200, 100), c.sky) << c.sun;
}

TEST(SkyColourTest, EclipseDarkensTheSkyFromMinusOneDegreeUp) {
  const struct {
    double sunAlt, moonAlt, sunAz, moonAz;
    QColor sky;
  } cases[] = {
      {-1, -0.95, 250, 250.05, kEclipse},       // 0.05 degree apart
      {-1, -0.99, 250, 250.01, kBlue},          // 0.01 degree apart
      {-1.0001, -1.0001, 250, 250, kPink},      // below -1 no eclipse sky
      {30, 30.09, 120, 119.91, kEclipse},       // 0.09 degree is near
      {30, 30.11, 120, 120, kHighDay},          // just beyond in altitude
      {10, 10.01, 359.995, 0.005, kBlue},       // 0.01 degree across north
      {10, 10.05, 0.03, 359.98, kEclipse},      // 0.05 degree across north
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SkyColour(c.sunAlt, c.moonAlt, c.sunAz, c.moonAz), c.sky)
        << c.sunAlt << " " << c.sunAz << " " << c.moonAz;
  }
}

}  // namespace
}  // namespace bq
