// Step 2's candidates without the program: the work file's checks, the day offsets and the
// build's progress maximum, and the order, zones and drops of the build under a fake sky.
#include "search/moon_candidates.h"

#include <gtest/gtest.h>

#include "common/day_counts.h"
#include "common/errors.h"
#include "common/program_state.h"
#include "search/molad_record.h"

namespace bq {
namespace {

// A sound record of a molad amiti at `date` `time` in `zone`, its mean molad `hoursAfter`
// hours later.
std::string RecordLine(const std::string& date, const std::string& time, float zone,
                       double hoursAfter = 1, const std::string& zoneLabel = "UT+2") {
  std::string d = date, t = time;
  double days = 0;
  std::int16_t dayOfYear = 0;
  DaysSinceJ2000Text(d, t, zone, days, dayOfYear);
  return MoladRecordLine({"Tishrey, 5784", date, time, days,
                          zoneLabel + " , 0 days 01:00:00 hms earlier", days + hoursAfter / 24});
}

class MoonCandidatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programState() = ProgramState{};
    programState().prefs.calcMethod = 4;
  }
};

TEST_F(MoonCandidatesTest, SoundWorkFileGivesItsMoladim) {
  const std::vector<std::string> dates{"09/15/2023", "10/14/2023"}, times{"03:40:58", "19:55:00"};
  std::vector<std::string> lines{RecordLine(dates[0], times[0], 2),
                                 RecordLine(dates[1], times[1], 2)};
  lines[1] += "\r";
  const MoladWorkFileReading r = ReadMoladWorkFile(lines, dates, times);
  ASSERT_EQ(r.refusal, "");
  ASSERT_EQ(r.entries.size(), 2u);
  EXPECT_EQ(r.zone, 2.0f);
  EXPECT_EQ(r.entries[1].amitiDate, "10/14/2023");
  EXPECT_NEAR((r.entries[0].emsoyeeDay - r.entries[0].amitiDay) * 24, 1, 1e-6);
}

TEST_F(MoonCandidatesTest, ARecordOfTheOtherMethodFamilyIsBroughtToTheMethodInForce) {
  const std::vector<std::string> dates{"09/15/2023"}, times{"03:40:58"};
  programState().prefs.calcMethod = 1;  // written under method 1: 1.5 days more
  const std::string line = RecordLine(dates[0], times[0], 2);
  const MoladRecord written = *ParseMoladRecord(line);
  programState().prefs.calcMethod = 4;
  const MoladWorkFileReading r = ReadMoladWorkFile({line}, dates, times);
  ASSERT_EQ(r.refusal, "");
  EXPECT_DOUBLE_EQ(r.entries[0].amitiDay, written.instant - 1.5);
  EXPECT_DOUBLE_EQ(r.entries[0].emsoyeeDay, written.emsoyeeInstant - 1.5);
}

TEST_F(MoonCandidatesTest, ABadRecordIsNamed) {
  const std::vector<std::string> dates{"09/15/2023", "10/14/2023"}, times{"03:40:58", "19:55:00"};
  const std::string good = RecordLine(dates[0], times[0], 2);
  std::string hourOff = RecordLine(dates[1], times[1], 2);
  const MoladRecord r = *ParseMoladRecord(hourOff);
  hourOff = MoladRecordLine(
      {r.label, r.date, r.time, r.instant + 1.0 / 24, r.zoneAndDifference, r.emsoyeeInstant});
  std::string noSuchDay = RecordLine(dates[1], times[1], 2);
  noSuchDay.replace(noSuchDay.find(dates[1]), 10, "02/30/2023");
  const std::string bad[] = {
      "\"Cheshvan, 5784\",\"10/14/2023\",\"19:55:00\",8687.2",  // five fields
      noSuchDay,
      "\"Cheshvan, 5784\",\"10/14/2023\",\"19:55:00\",x,\"UT+2 , 0\",8687.2",  // no number
      RecordLine(dates[1], times[1], 2, 1, "GMT"),                             // no zone
      RecordLine(dates[1], times[1], 3, 1, "UT+3"),                            // another zone
      hourOff,                                                                 // day count
  };
  for (const std::string& line : bad) {
    const MoladWorkFileReading reading = ReadMoladWorkFile({good, line}, dates, times);
    EXPECT_TRUE(reading.entries.empty()) << line;
    EXPECT_EQ(reading.refusal.rfind("Record 2 of \"Search.txt\"", 0), 0u) << reading.refusal;
  }
  const MoladWorkFileReading short_ = ReadMoladWorkFile({good}, dates, times);
  EXPECT_TRUE(short_.entries.empty());
  EXPECT_NE(short_.refusal.find("Record 2"), std::string::npos);
}

TEST_F(MoonCandidatesTest, DayOffsetsAndTheBuildsProgressMaximum) {
  struct Case {
    double moonDays;
    int lastOffset;
    float one, both;  // two moladim, one or both places searched
  };
  const Case cases[] = {{0, 0, 4, 8}, {3, 3, 16, 32}, {2.5, 2, 14, 28}, {3.5, 4, 18, 36}};
  for (const Case& c : cases) {
    EXPECT_EQ(LastDayOffset(c.moonDays), c.lastOffset) << c.moonDays;
    EXPECT_EQ(BuildProgressMaximum(2, c.moonDays, {true, false}, 0), c.one) << c.moonDays;
    EXPECT_EQ(BuildProgressMaximum(2, c.moonDays, {false, true}, 0), c.one) << c.moonDays;
    EXPECT_EQ(BuildProgressMaximum(2, c.moonDays, {true, true}, 0), c.both) << c.moonDays;
  }
  EXPECT_EQ(BuildProgressMaximum(2, 3, {false, false}, 7), 7);  // left as it was
  EXPECT_EQ(LastDayOffset(-1), -1);
  EXPECT_THROW(LastDayOffset(1e9), ProgramError);
}

// A sky whose sunrise is at 06:00 and sunset at 18:00 of every date, with day values
// counted by date, and the moon up except where a test puts it.
struct FakeSky {
  std::vector<std::string> asked;  // "place date angle"
  std::string noEventDate;
  std::string horizonDate;  // the moon's altitude exactly 0 there
  CandidateSky sky() {
    return {[this](ZmanQuery& q) {
              asked.push_back(std::to_string(q.placeIndex) + " " + q.dateText + " " +
                              std::to_string(int(q.angle)));
              if (q.dateText == noEventDate) {
                q.noEvent = -1;
                return;
              }
              q.timeText = q.angle < 0 ? "06:00:00" : "18:00:00";
              q.clockHours = q.angle < 0 ? 6 : 18;
              q.dayCount = 1000 + double(asked.size());
              lastDate = q.dateText;
            },
            [this](int, double, double, float) { return lastDate == horizonDate ? 0.0 : 1.0; }};
  }
  std::string lastDate;
};

TEST_F(MoonCandidatesTest, CandidateOrderAndZones) {
  // The work file in UT; the first place at zone 2, the second at zone 3. A molad amiti at
  // 01/10/2000 23:00:00 UT falls on 01/11/2000 at both places.
  programState().place1.timeZone = 2;
  programState().place2.timeZone = 3;
  FakeSky fake;
  CandidateBuilder builder({{"01/10/2000", "23:00:00", 10.5, 10.6}}, 0, 1, {true, true},
                           fake.sky());
  std::vector<MoonCandidate> built;
  while (!builder.done()) EXPECT_EQ(builder.addNext(built), 0);
  EXPECT_EQ(fake.asked,
            (std::vector<std::string>{"0 01/11/2000 -90", "0 01/11/2000 90", "1 01/11/2000 -90",
                                      "1 01/11/2000 90", "0 01/10/2000 -90", "0 01/12/2000 90",
                                      "1 01/10/2000 -90", "1 01/12/2000 90"}));
  ASSERT_EQ(built.size(), 8u);
  struct Expected {
    const char *date, *time;
    int place, molad;
  };
  const Expected expected[] = {
      {"01/11/2000", "06:00:00", 0, 1}, {"01/11/2000", "18:00:00", 0, -1},
      {"01/11/2000", "05:00:00", 1, 1}, {"01/11/2000", "17:00:00", 1, -1},
      {"01/10/2000", "06:00:00", 0, 1}, {"01/12/2000", "18:00:00", 0, -1},
      {"01/10/2000", "05:00:00", 1, 1}, {"01/12/2000", "17:00:00", 1, -1},
  };
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_EQ(built[i].date, expected[i].date) << i;
    EXPECT_EQ(built[i].time, expected[i].time) << i;
    EXPECT_EQ(built[i].place, expected[i].place) << i;
    EXPECT_EQ(built[i].moladNumber, expected[i].molad) << i;
    EXPECT_EQ(built[i].amitiDay, 10.5);
    EXPECT_EQ(built[i].emsoyeeDay, 10.6);
    EXPECT_EQ(built[i].eventDay, 1001.0 + double(i));
  }
}

TEST_F(MoonCandidatesTest, DaylightSavingTimesAreBroughtToStandardTime) {
  programState().daylightSaving = -1;  // the event times come one hour later on the clock
  FakeSky fake;
  CandidateBuilder builder({{"01/10/2000", "12:00:00", 10.5, 10.6}}, 2, 0, {true, false},
                           fake.sky());
  std::vector<MoonCandidate> built;
  builder.addNext(built);
  ASSERT_EQ(built.size(), 2u);
  EXPECT_EQ(built[0].time, "05:00:00");
  EXPECT_EQ(built[1].time, "17:00:00");
}

TEST_F(MoonCandidatesTest, OnlyAMoonAtTheHorizonLowersTheMaximum) {
  FakeSky fake;
  fake.noEventDate = "01/09/2000";  // no sunrise two days before: omitted, not counted
  fake.horizonDate = "01/12/2000";  // the moon on the horizon at the sunset after: counted
  CandidateBuilder builder({{"01/10/2000", "12:00:00", 10.5, 10.6}}, 2, 2, {true, false},
                           fake.sky());
  std::vector<MoonCandidate> built;
  int dropped = 0;
  while (!builder.done()) dropped += builder.addNext(built);
  EXPECT_EQ(dropped, 1);
  EXPECT_EQ(built.size(), 4u);  // 6 events less the two
  // At 0 days: one old and one new candidate per molad and place.
  FakeSky plain;
  CandidateBuilder sameDay({{"01/10/2000", "12:00:00", 10.5, 10.6}}, 2, 0, {true, false},
                           plain.sky());
  built.clear();
  while (!sameDay.done()) sameDay.addNext(built);
  EXPECT_EQ(built.size(), 2u);
}

}  // namespace
}  // namespace bq
