// Step 1's record and stage rules fed with made-up quantities, and the texts of a molad
// amiti: its difference from the molad emsoyee, the zone label and the work-file record.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/sun_moon_types.h"
#include "search/molad_record.h"
#include "search/molad_scan.h"

namespace bq {
namespace {

// The finest step of the scan, used as the tolerance wherever a minimum must be pinned to the time
// the program records.
constexpr double kFiveSeconds = 5.0 / 3600;  // hours

// Keeps whatever step and direction MoladScanTest sets, so Scan can move the time just as the
// program's clock would; it starts at one hour, forward.
class FakeClock : public ScanClock {
 public:
  void setStep(double hours) override { step = hours; }
  std::int16_t direction() const override { return dir; }
  void setDirection(std::int16_t d) override { dir = d; }
  double step = 1;
  std::int16_t dir = 1;
};

struct ScanOutcome {
  bool recorded = false;
  double minimumHours = 0;  // hours from the start
  int tests = 0;
};

// Runs one month of the first place from hour 0 as the clock would: test, then step.
ScanOutcome Scan(MoladSearchState& state, const std::function<double(double)>& quantity,
                 double endLimit, FakeClock& clock, int testCap = 2000) {
  // Each pass builds one sample at the current hour, hands it to MoladScanTest, then moves by the
  // step and direction the test left on the clock; testCap ends a scan that never records.
  ScanOutcome out;
  double hours = 0;
  for (; out.tests < testCap; ++out.tests) {
    ScanTest in;
    in.on = true;
    in.endLimit = endLimit;
    in.running = true;
    // ScanTest takes its time in days, so hour 30 is passed as 1.25.
    in.t = hours / 24;
    in.quantity = quantity(hours);
    if (MoladScanTest(state, 0, in, clock)) {
      out.recorded = true;
      // The recorded minimum comes back as a day number, turned into hours here to compare with
      // t0.
      out.minimumHours = state.places[0].minimumDayNumber * 24;
      return out;
    }
    hours += clock.step * clock.dir;
  }
  return out;
}

// Both quantities have one minimum at t0. The lit fraction never falls below (1 - cos 5°) / 2,
// about 0.0019, which is above the 0.0001 end limit, so the month ends through the fine stages
// rather than at the far step.
TEST(MoladScan, PinsAMinimumToTheFiveSecondStep) {
  constexpr double kDegree = M_PI / 180;
  const double t0 = 30.1234;  // hours after the start
  struct Case {
    const char* name;
    std::function<double(double)> quantity;
    double endLimit;
  };
  // The elongation at t0 is e0, growing by w per hour on either side: e = sqrt(e0² + (w·(h −
  // t0))²).
  const double e0 = 5 * kDegree, w = 0.508 * kDegree;  // elongation at minimum, per hour
  const Case cases[] = {
      {"V-shaped", [&](double h) { return std::fabs(h - t0); }, 0},
      {"lit fraction, no eclipse",
       [&](double h) {
         const double e = std::sqrt(e0 * e0 + std::pow(w * (h - t0), 2));
         return (1 - std::cos(e)) / 2;
       },
       0.0001},
  };
  for (const Case& c : cases) {
    MoladSearchState state;
    FakeClock clock;
    const ScanOutcome out = Scan(state, c.quantity, c.endLimit, clock);
    ASSERT_TRUE(out.recorded) << c.name;
    EXPECT_NEAR(out.minimumHours, t0, kFiveSeconds) << c.name;
    EXPECT_EQ(state.places[0].found, -1) << c.name;
    EXPECT_EQ(state.finalStage, 0) << c.name;
    // Stepping at five seconds alone would need thousands of tests over 30 hours, so a count under
    // 200 shows the steps shrinking.
    EXPECT_LT(out.tests, 200) << c.name << ": coarse to fine takes tens of tests";
  }
}

// A first sample of 0.2 sets a forward step of 2.5 hours. The next sample, 0.3 at 03:30, is
// higher, so the scan turns back with a 30-minute step and enters stage 1.
TEST(MoladScan, ARiseAtTheStartTurnsBackAtOnceWithTheMediumStep) {
  MoladSearchState state;
  FakeClock clock;
  ScanTest in;
  in.on = in.running = true;
  in.endLimit = 0.0001;
  in.date = "09/14/2023";
  in.time = "01:00:00";
  in.quantity = 0.2;
  EXPECT_FALSE(MoladScanTest(state, 0, in, clock));
  EXPECT_DOUBLE_EQ(clock.step, 150.0 / 60);
  EXPECT_EQ(clock.dir, 1);
  in.time = "03:30:00";
  in.quantity = 0.3;
  EXPECT_FALSE(MoladScanTest(state, 0, in, clock));
  EXPECT_DOUBLE_EQ(clock.step, 30.0 / 60);
  EXPECT_EQ(clock.dir, -1);
  EXPECT_EQ(state.stage, 1);
  EXPECT_EQ(state.places[0].minimumTime, "01:00:00") << "the rise is no new minimum";
}

// With either limit, the 0 at hour 10 is at or below it, so the month is recorded at the next
// sample (2.5 at hour 12.5) while still at stage 0.
TEST(MoladScan, AMinimumAtOrBelowTheEndLimitEndsTheMonthAtTheNextRise) {
  // Samples every 2.5 hours: 10, 7.5, 5, 2.5, 0 (hour 10), then 2.5.
  const auto v = [](double h) { return std::fabs(h - 10); };
  for (double limit : {0.0, 1.0}) {
    MoladSearchState state;
    FakeClock clock;
    const ScanOutcome out = Scan(state, v, limit, clock);
    ASSERT_TRUE(out.recorded) << limit;
    EXPECT_DOUBLE_EQ(out.minimumHours, 10) << limit;
    EXPECT_EQ(state.stage, 0) << "recorded at the far step, limit " << limit;
  }
}

// Forty tests leave the scan part way. ResetMoladMonth must clear the finalStage of -1, or the
// second scan from hour 0 would not pin t0.
TEST(MoladScan, AMonthStartForgetsAFinalStageLeftByAStop) {
  const double t0 = 30.1234;
  const auto v = [&](double h) { return std::fabs(h - t0); };
  MoladSearchState state;
  FakeClock clock;
  Scan(state, v, 0, clock, 40);  // stopped part way
  state.finalStage = -1;          // as a stop in the 5-second stage leaves it
  ResetMoladMonth(state);
  const ScanOutcome out = Scan(state, v, 0, clock);
  ASSERT_TRUE(out.recorded);
  EXPECT_NEAR(out.minimumHours, t0, kFiveSeconds);
}

// With `on` not set, place 1 ignores the 0.5 sample and its minimum stays 400. Switched on but
// with found at -1, it is still skipped, and its criterion value also stays 400.
TEST(MoladScan, APlaceSwitchedOffOrFoundIsLeftAlone) {
  MoladSearchState state;
  FakeClock clock;
  ScanTest in;
  in.running = true;
  in.quantity = 0.5;
  EXPECT_FALSE(MoladScanTest(state, 1, in, clock));
  EXPECT_EQ(state.places[1].minimumValue, 400);
  in.on = true;
  state.places[1].found = -1;
  EXPECT_FALSE(MoladScanTest(state, 1, in, clock));
  EXPECT_EQ(state.places[1].criterionValue, 400);
}

// The first argument of MoladQuantity picks the quantity: 2 gives the elongation in degrees, 0 the
// lit fraction (1 - cos e) / 2, 1 the longitude chord as given, and 3 nothing. The altitudes,
// azimuths, elongation and fraction are set to values that disagree, so reading any of them would
// fail.
TEST(MoladScan, LitFractionAndElongationComeFromTheEquatorialPlacesWithoutRefraction) {
  struct Case {
    double sunRa, sunDec, moonRa, moonDec, elongation;  // degrees
  };
  const Case cases[] = {
      {10, 0, 13, 0, 3},        // along the equator: the difference in right ascension
      {200, -4, 200, 1, 5},     // along an hour circle: the difference in declination
      {359.5, 0, 360.5, 0, 1},  // across 0h, the moon's right ascension not reduced
      {0, 90, 123, 89, 1},      // at the pole every hour circle meets
  };
  for (const Case& c : cases) {
    SunMoonResult r;
    r.sunRightAscension = c.sunRa;
    r.sunDeclination = c.sunDec;
    r.moonRightAscension = c.moonRa;
    r.moonDeclination = c.moonDec;
    // The refracted horizontal places and the detail step's values say otherwise.
    r.sunAltitude = 0.5, r.moonAltitude = 10, r.sunAzimuth = 250, r.moonAzimuth = 260;
    r.elongation = 14, r.illuminatedFraction = 0.01;
    r.longitudeChord = 0.25;
    const double e = c.elongation * M_PI / 180;
    EXPECT_NEAR(*MoladQuantity(2.0, r), c.elongation, 1e-9) << c.sunRa;
    EXPECT_NEAR(*MoladQuantity(0.0, r), (1 - std::cos(e)) / 2, 1e-14) << c.sunRa;
    EXPECT_EQ(*MoladQuantity(1.0, r), 0.25);
    EXPECT_FALSE(MoladQuantity(3.0, r));
  }
}

// Earlier-than texts end in a space, and step-two texts drop "than the molad emsoyee". Seconds are
// rounded: 0.999999 days gives 1 day, -59.6 s gives 00:01:00, and -58.4 s gives 00:00:58.
TEST(MoladTexts, DayDifferences) {
  struct Case {
    double days;
    bool stepTwo;
    const char* text;
  };
  const Case cases[] = {
      {1 + 3.0 / 24, false, ", 1 day 03:00:00 hms later than the molad emsoyee"},
      {-(2 + 0.5 / 24), false, ", 2 days 00:30:00 hms earlier than the molad emsoyee "},
      {0, false, ", 0 days 00:00:00 hms later than the molad emsoyee"},
      {0.999999, false, ", 1 day 00:00:00 hms later than the molad emsoyee"},
      {-59.6 / 86400, false, ", 0 days 00:01:00 hms earlier than the molad emsoyee "},
      {-58.4 / 86400, false, ", 0 days 00:00:58 hms earlier than the molad emsoyee "},
      {-1.5, true, ", 1 day 12:00:00 hms earlier"},
      {0.25, true, ", 0 days 06:00:00 hms later"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDayDifference(c.days, c.stepTwo), c.text) << c.days;
}

// Zone 0 is shown as "UT" alone, and a fraction below one loses its leading zero, as in "UT+.5".
TEST(MoladTexts, ZoneLabels) {
  EXPECT_EQ(MoladZoneLabel(2), "UT+2");
  EXPECT_EQ(MoladZoneLabel(-5), "UT-5");
  EXPECT_EQ(MoladZoneLabel(0), "UT");
  EXPECT_EQ(MoladZoneLabel(0.5f), "UT+.5");
  EXPECT_EQ(MoladZoneLabel(5.75f), "UT+5.75");
  EXPECT_EQ(MoladZoneLabel(-3.5f), "UT-3.5");
}

TEST(MoladTexts, DifferenceIsInUniversalTimeWhateverTheZone) {
  // A molad amiti at the mean molad's own instant: the fixed period's mean molad is local
  // mean time of the meridian, so UT is meridian / 15 hours before its clock time.
  const double emsoyee = 8657.5;  // counted at zone +2
  // A meridian of 30 is 30 / 15 = 2 hours, the same as zone +2, so the difference is 0. At 45 the
  // offset is 3 hours, less 2, which leaves 1 hour.
  EXPECT_NEAR(MoladDifferenceDays(emsoyee, emsoyee, 30, true), 0, 1e-12);
  EXPECT_NEAR(MoladDifferenceDays(emsoyee, emsoyee, 45, true), 1.0 / 24, 1e-12);
  EXPECT_NEAR(MoladDifferenceDays(emsoyee, emsoyee, 0, true), 0.35 / 24, 1e-12);
  // With the last argument false, the meridian of 45 changes nothing, and the 0.5 days are the
  // plain difference between the two instants.
  EXPECT_NEAR(MoladDifferenceDays(emsoyee + 0.5, emsoyee, 45, false), 0.5, 1e-12);
}

TEST(MoladTexts, RecordReadsBackFieldForField) {
  const MoladRecord r{"Tishrey, 5784", "09/15/2023", "03:40:55", 8658.5700810185,
                      "UT+2 , 0 days 12:00:00 hms later than the molad emsoyee", 8658.07};
  const std::string line = MoladRecordLine(r);
  // Texts are quoted and numbers are bare. The parser accepts a trailing CRLF and refuses a record
  // of three fields.
  EXPECT_EQ(line,
            "\"Tishrey, 5784\",\"09/15/2023\",\"03:40:55\",8658.5700810185,"
            "\"UT+2 , 0 days 12:00:00 hms later than the molad emsoyee\",8658.07");
  const std::optional<MoladRecord> back = ParseMoladRecord(line + "\r\n");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->label, r.label);
  EXPECT_EQ(back->date, r.date);
  EXPECT_EQ(back->time, r.time);
  EXPECT_DOUBLE_EQ(back->instant, r.instant);
  EXPECT_EQ(back->zoneAndDifference, r.zoneAndDifference);
  EXPECT_DOUBLE_EQ(back->emsoyeeInstant, r.emsoyeeInstant);
  EXPECT_FALSE(ParseMoladRecord("\"a\",\"b\",1"));

  // RecordZone reads the zone from the label before " , ": "UT" alone is 0 and "UT+.5" is 0.5.
  const std::pair<const char*, float> zones[] = {{"UT+2 , x", 2.f}, {"UT-5 , x", -5.f},
                                                 {"UT , x", 0.f}, {"UT+.5 , x", 0.5f}};
  for (const auto& [text, zone] : zones) {
    MoladRecord z = r;
    z.zoneAndDifference = text;
    EXPECT_EQ(RecordZone(z), zone) << text;
  }
}

// RecordMethodShift returns r.instant less the given instant when that is 0 or ±1.5 days, the gap
// between the method families, and nothing for 0.25.
TEST(MoladTexts, MethodShiftOfARecord) {
  MoladRecord r;
  r.instant = 100.25;
  EXPECT_EQ(RecordMethodShift(r, 100.25), 0.0);
  EXPECT_EQ(RecordMethodShift(r, 98.75), 1.5);
  EXPECT_EQ(RecordMethodShift(r, 101.75), -1.5);
  EXPECT_FALSE(RecordMethodShift(r, 100.5));
}

}  // namespace
}  // namespace bq
