// The crescent test of step 2 as pure functions: the default criteria at their equalities,
// the azimuth fold, the window around the event, a moon on the horizon, and the additional
// criterion of the distance from the molad.
#include <gtest/gtest.h>

#include "common/program_state.h"
#include "search/visibility_test.h"

namespace bq {
namespace {

SunMoonResult Sky(double sunAltitude, double moonAltitude, double sunAzimuth = 270,
                  double moonAzimuth = 260, double elongation = 12) {
  SunMoonResult r;
  r.sunAltitude = sunAltitude;
  r.moonAltitude = moonAltitude;
  r.sunAzimuth = sunAzimuth;
  r.moonAzimuth = moonAzimuth;
  r.elongation = elongation;
  return r;
}

TEST(CrescentVisibility, DefaultCriteriaAtTheirEqualities) {
  // Defaults: solar depression 5 and altitude separation 8 required.
  const VisibilityCriteria c = PlaceCriteria(InitialSearchCriteria(), 0);
  struct Case {
    double sun, moon;
    bool visible;
  };
  const Case cases[] = {
      {-5.0, 3.0, true},   // depression 5, separation 8: both at their minimum
      {-4.9, 3.1, false},  // the sun 0.1 too high
      {-5.0, 2.5, false},  // separation 7.5
      {-12, 10, true},
  };
  for (const Case& k : cases)
    EXPECT_EQ(MoonVisible(Sky(k.sun, k.moon), c), k.visible) << k.sun << " " << k.moon;
}

TEST(CrescentVisibility, EachCriterionOfEitherPlace) {
  SearchParamTable table{};
  table.cells[11 + 4] = 1;  // the second place's azimuth separation, 15 degrees
  table.cells[11 + 8] = 15;
  table.cells[11 + 5] = 1;  // and its elongation, 10 degrees
  table.cells[11 + 9] = 10;
  const VisibilityCriteria second = PlaceCriteria(table, 1);
  EXPECT_TRUE(MoonVisible(Sky(10, 1, 350, 6, 10), second));   // 16 apart, elongation 10
  EXPECT_FALSE(MoonVisible(Sky(10, 1, 350, 4, 10), second));  // 14 degrees apart
  EXPECT_FALSE(MoonVisible(Sky(10, 1, 350, 6, 9.9), second));
  // The first place has none ticked: anything above the horizon counts.
  EXPECT_TRUE(MoonVisible(Sky(30, 0.1, 0, 0, 0), PlaceCriteria(table, 0)));
  table.cells[2] = 0.5;  // a switch not exactly 1 is off
  EXPECT_FALSE(PlaceCriteria(table, 0).required[0]);
}

TEST(CrescentVisibility, AzimuthsFoldIntoHalfATurn) {
  EXPECT_NEAR(AzimuthSeparation(350, 10), 20, 1e-9);
  EXPECT_NEAR(AzimuthSeparation(10, 350), 20, 1e-9);
  EXPECT_NEAR(AzimuthSeparation(90, 270), 180, 1e-6);
  EXPECT_NEAR(AzimuthSeparation(200, 200), 0, 1e-6);
}

TEST(CrescentVisibility, WindowAroundTheEventAndTheHorizon) {
  const VisibilityCriteria none{};
  const double event = 8000.25, hour = 1.0 / 24;
  struct Case {
    double hoursFromEvent, moonAltitude;
    CandidateOutcome outcome;
  };
  const Case cases[] = {
      {-3, 1, CandidateOutcome::Visible},  // the window is symmetric
      {3, 1, CandidateOutcome::Visible},
      {3.01, 1, CandidateOutcome::Exhausted},  // past it
      {-3.01, -1, CandidateOutcome::Exhausted},
      {1, -0.01, CandidateOutcome::Exhausted},  // the moon set
      {1, 0, CandidateOutcome::CarryOn},        // on the horizon: neither
      {3.5, 0, CandidateOutcome::Exhausted},
  };
  for (const Case& k : cases)
    EXPECT_EQ(
        TestCandidate(Sky(-10, k.moonAltitude), event + k.hoursFromEvent * hour, event, 3, none),
        k.outcome)
        << k.hoursFromEvent << " " << k.moonAltitude;
  // Inside the window with the criteria failing: carry on.
  EXPECT_EQ(TestCandidate(Sky(-1, 5), event, event, 3, PlaceCriteria(InitialSearchCriteria(), 0)),
            CandidateOutcome::CarryOn);
}

TEST(CrescentVisibility, DistanceFromTheMolad) {
  const double hour = 1.0 / 24, amiti = 9000, emsoyee = 9000 + 10 * hour, c = 0.5;
  // A moon 5 h after the molad amiti: 4.5 h from the emsoyee (10 h later, less c).
  const double t = amiti + 5 * hour;
  struct Case {
    double limit, reference;
    bool within;
  };
  const Case cases[] = {
      {5.001, 1, true}, {4.999, 1, false},  // the amiti alone
      {4.501, 2, true}, {4.499, 2, false},  // the emsoyee alone, with c
      {4.501, 0, true}, {4.499, 0, false},  // either
      {6, 3, false},                        // no such reference
  };
  for (const Case& k : cases)
    EXPECT_EQ(WithinSeparation(t, amiti, emsoyee, c, k.limit, k.reference), k.within)
        << k.limit << " " << k.reference;
}

}  // namespace
}  // namespace bq
