/*
 * Checks SunCoo, which fills a SunPlace for a Julian day with its angles in radians and the radius
 * vector in AU. For a NaN day it returns false and shows exactly one error message.
 */
#include "engine/sun_coordinates.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/angles.h"
#include "support/collecting_message_boxes.h"

namespace bq {
namespace {

constexpr double kDeg = 0.017453292519943278;
constexpr double kJ2000 = 2451545.0;
// Julian days begin at noon, so 0h falls on a half day.
constexpr double kOctober13th1992 = 2448908.5;  // 0h

// Half a unit of the last printed digit.
constexpr double kSixDecimals = 0.5e-6;
constexpr double kEightDecimals = 0.5e-8;

TEST(SunCoo, WorkedValuesOfOctober13th1992) {
  SunPlace sun;
  // ASSERT stops the test after a failed call, before any unset field is read.
  ASSERT_TRUE(SunCoo(kOctober13th1992, sun));
  EXPECT_NEAR(sun.apparentLongitude / kDeg, 199.901177, kSixDecimals);
  EXPECT_NEAR(sun.rightAscension / kDeg, 198.373279, kSixDecimals);
  EXPECT_NEAR(sun.declination / kDeg, -7.782843, kSixDecimals);
  EXPECT_NEAR(sun.radiusVector, 0.99766104, kEightDecimals);
  EXPECT_NEAR(sun.meanObliquity / kDeg, 23.440230, kSixDecimals);
  EXPECT_NEAR(sun.meanLongitude / kDeg, 201.807187, kSixDecimals);
}

TEST(SunCoo, AtJ2000) {
  SunPlace sun;
  ASSERT_TRUE(SunCoo(kJ2000, sun));
  EXPECT_NEAR(sun.meanObliquity / kDeg, 23.43929111111111, 1e-12);
  EXPECT_NEAR(sun.meanLongitude / kDeg, 280.46645, 1e-12);
  EXPECT_NEAR(sun.radiusVector, 0.98330755, kEightDecimals);
}

// Meeus, "Astronomical Algorithms", example 25.b: the accurate apparent right ascension
// of the sun on 1992 October 13, 0h TD is 13h13m30.749s.
TEST(SunCoo, RightAscensionAgreesWithTheAccurateTheory) {
  SunPlace sun;
  ASSERT_TRUE(SunCoo(kOctober13th1992, sun));
  // The bound is a coarse 0.01 degree because SunCoo's theory is less precise than the accurate
  // one.
  EXPECT_NEAR(sun.rightAscension / kDeg, (13 + 13 / 60.0 + 30.749 / 3600) * 15, 0.01);
}

TEST(SunCoo, AnAbsurdDayIsReported) {
  // Collects message boxes for this scope instead of showing them, so that their texts can be
  // checked.
  test::ScopedMessageCollector messages;
  SunPlace sun;
  EXPECT_FALSE(SunCoo(std::numeric_limits<double>::quiet_NaN(), sun));
  ASSERT_EQ(messages->texts.size(), 1u);
  EXPECT_EQ(messages->texts[0], "Error 6 (Overflow) in procedure SunCoo of Module Module1");
}

}  // namespace
}  // namespace bq
