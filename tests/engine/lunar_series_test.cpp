/*
 * Checks the moon's position from the full and the short lunar series at a fixed Julian day, and
 * checks mooncool, which gives the apparent right ascension, declination, distance and longitude
 * for a given obliquity and nutation. The fixture loads the built-in tables with no constants
 * file. The full series follows edits to its tables only once they carry a new version, so a test
 * that edits them calls NewTablesVersion.
 */
#include "engine/lunar_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/angles.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "engine/constants.h"
#include "engine/moon_apparent_place.h"
#include "engine/nutation.h"
#include "support/temp_program_folder.h"

namespace bq {
namespace {

constexpr double kDeg = 0.017453292519943278;
constexpr double kApril12th1992 = 2448724.5;  // 0h TD
constexpr double kSixDecimals = 0.5e-6;       // half a unit of the last printed digit

class LunarSeriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programState() = ProgramState{};
    InitializeConstants();
  }
  test::TempProgramFolder folder_;  // no constants file: the built-in tables
};

TEST_F(LunarSeriesTest, FullSeriesOnApril12th1992) {
  const MoonSeriesPosition p = MoonPositionFullSeries(kApril12th1992);
  EXPECT_NEAR(p.longitude / kDeg, 133.162660, kSixDecimals);
  EXPECT_NEAR(p.latitude / kDeg, -3.229127, kSixDecimals);
  EXPECT_NEAR(p.parallax / kDeg, 0.991990, kSixDecimals);
}

// Meeus, "Astronomical Algorithms", example 47.a (second-edition mean arguments, hence the
// looser tolerance on the angles): lambda 133.162655, beta -3.229126, Delta 368409.7 km.
TEST_F(LunarSeriesTest, FullSeriesAgreesWithTheBooksWorkedExample) {
  const MoonSeriesPosition p = MoonPositionFullSeries(kApril12th1992);
  EXPECT_NEAR(p.longitude / kDeg, 133.162655, 0.00001);
  EXPECT_NEAR(p.latitude / kDeg, -3.229126, 0.00001);
  EXPECT_NEAR(p.distance, 368409.7, 0.1);
}

TEST_F(LunarSeriesTest, ShortSeriesOnApril12th1992) {
  const MoonSeriesPosition full = MoonPositionFullSeries(kApril12th1992);
  const MoonSeriesPosition p = MoonPositionShortSeries(kApril12th1992);
  EXPECT_NEAR(p.longitude / kDeg, 133.161231, kSixDecimals);
  EXPECT_NEAR(p.latitude / kDeg, -3.230936, kSixDecimals);
  // The short series puts the moon 17.55 km farther away than the full series does on this day.
  EXPECT_NEAR(p.distance - full.distance, 17.55, 0.005);
  EXPECT_NEAR(p.parallax / kDeg, 0.991943, kSixDecimals);
}

TEST_F(LunarSeriesTest, ShortSeriesNeedsNoTables) {
  const MoonSeriesPosition before = MoonPositionShortSeries(kApril12th1992);
  // Clearing the series tables leaves the short series' result bit for bit the same, so it reads
  // no loaded terms.
  programState().tables.moonSeries = MoonSeriesTables{};
  const MoonSeriesPosition after = MoonPositionShortSeries(kApril12th1992);
  EXPECT_EQ(after.longitude, before.longitude);
  EXPECT_EQ(after.distance, before.distance);
}

TEST_F(LunarSeriesTest, MooncoolWithTheFullSeries) {
  const Nutation n = nutation(kApril12th1992);
  // mooncool can rewrite its method argument, so it is passed as a variable; 5, the method this
  // full-series test uses, comes back unchanged.
  std::int16_t method = 5;
  // The obliquity is converted to radians here, while the nutation terms are passed as nutation
  // returns them.
  const MoonApparentPlace m = mooncool(kApril12th1992, MeanObliquity(kApril12th1992) * kDeg,
                                       n.deltaPsi, n.deltaEpsilon, method);
  EXPECT_NEAR(m.rightAscension / kDeg, 134.688443, kSixDecimals);
  EXPECT_NEAR(m.declination / kDeg, 13.768374, kSixDecimals);
  EXPECT_NEAR(m.distance, 57.761304, kSixDecimals);
  EXPECT_NEAR(m.longitude / kDeg, 133.167238, kSixDecimals);
  EXPECT_EQ(method, 5);
}

TEST_F(LunarSeriesTest, MooncoolRightAscensionComesBackWithinHalfATurn) {
  // Over a month the moon's right ascension takes every value; it is returned in -pi..pi.
  std::int16_t method = 4;
  // Starting bounds lie outside plus or minus pi, so the first sample replaces both.
  double lowest = 10, highest = -10;
  for (double day = 0; day < 28; day += 0.5) {
    // Half-day steps over 28 days, with zero nutation, sweep the whole circle; extremes beyond
    // plus or minus 2.9 show the wrap falls at plus or minus pi rather than at 0 and 2 pi.
    const double ra = mooncool(kApril12th1992 + day, 0.409, 0, 0, method).rightAscension;
    lowest = std::min(lowest, ra);
    highest = std::max(highest, ra);
  }
  EXPECT_GE(lowest, -3.14159265358979);
  EXPECT_LT(lowest, -2.9);
  EXPECT_LE(highest, 3.14159265358979);
  EXPECT_GT(highest, 2.9);
}

TEST_F(LunarSeriesTest, MooncoolFallsBackToTheShortSeriesForUnknownMethods) {
  const double eps = 0.409;
  std::int16_t shortMethod = 4, unknown = 7;
  const MoonApparentPlace expected = mooncool(kApril12th1992, eps, 0, 0, shortMethod);
  const MoonApparentPlace m = mooncool(kApril12th1992, eps, 0, 0, unknown);
  // An unknown method, 7, is rewritten to 4 and gives exactly the short series' place.
  EXPECT_EQ(unknown, 4);
  EXPECT_EQ(m.longitude, expected.longitude);
  EXPECT_EQ(m.rightAscension, expected.rightAscension);
}

// The series follows the tables in force once they have a new version. Without its first term, 6.288774 sin M',
// the longitude loses that much (M' = 5.150833 degrees in example 47.a).
TEST_F(LunarSeriesTest, FullSeriesFollowsTheTablesInForce) {
  const double before = MoonPositionFullSeries(kApril12th1992).longitude;
  // Each edit is followed by a new version; the loss in longitude should equal the first term's
  // share at M' = 5.150833 degrees.
  programState().tables.moonSeries.moonLTerms[0] = 0;
  programState().tables.moonSeries.version = NewTablesVersion();
  const double without = MoonPositionFullSeries(kApril12th1992).longitude;
  EXPECT_NEAR((before - without) / kDeg, 6.288774 * std::sin(5.150833 * kDeg), 0.000001);
  // Restoring the term and bumping the version again gives back exactly the first longitude.
  programState().tables.moonSeries.moonLTerms[0] = 6288774;
  programState().tables.moonSeries.version = NewTablesVersion();
  EXPECT_EQ(MoonPositionFullSeries(kApril12th1992).longitude, before);
}

TEST_F(LunarSeriesTest, FullSeriesRefusesTablesItCannotIndex) {
  auto expectSubscriptError = [] {
    try {
      MoonPositionFullSeries(kApril12th1992);
      ADD_FAILURE() << "no error";
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.number(), kErrSubscript);
    }
  };
  MoonSeriesTables& t = programState().tables.moonSeries;
  // 61 terms against 60 rows would read past the tables, so the series throws a subscript error.
  t.moonTermCount = 61;  // one more than the rows
  t.version = NewTablesVersion();
  expectSubscriptError();
  t.moonTermCount = 60;
  // Each bad table gets a new version, so the check runs on the edited tables and not on the
  // earlier ones.
  t.moonLRMultipliers[5][1] = 3;  // no factor E^3
  t.version = NewTablesVersion();
  expectSubscriptError();
}

}  // namespace
}  // namespace bq
