/*
 * Tests RiseSetTimes, which fills a list with sun and moon rise, set and transit lines for one or
 * two places. The lines come from the shared daily events and path dates. Tests also cover
 * ReadRiseSetLine, which reads a line's date and time back into the first place's zone. The
 * fixture sets path dates a day apart and event hours for both places, and build runs RiseSetTimes
 * into a fake list and returns its lines. A message collector catches the error that an unreadable
 * path date raises.
 */
#include "calendar/rise_set_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/fake_text_list.h"
#include "common/date_texts.h"
#include "common/day_counts.h"
#include "common/program_state.h"
#include "support/collecting_message_boxes.h"

namespace bq {
namespace {

// One second as a fraction of a day, the tolerance when comparing day counts.
constexpr double kSecondInDays = 1.0 / 86400;

// Hours with their fraction: Hms(4, 41, 12) is 4 + 41/60 + 12/3600, about 4.6867.
double Hms(int h, int m, int s) { return h + m / 60.0 + s / 3600.0; }

class RiseSetListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programState() = ProgramState{};
    programState().dailyPaths[0].pathDate = "05/14/2008";
    programState().dailyPaths[1].pathDate = "05/15/2008";
    // The field order is sunrise, sunset, the sun's stored transit, moonrise, moonset and lunar
    // transit. The listed noon, 11:35:36, is the middle of 04:41:12 and 18:30:00, not the stored
    // 11:36.
    first() = {Hms(4, 41, 12), Hms(18, 30, 0), Hms(11, 36, 0),
               Hms(10, 15, 0), Hms(23, 45, 0), Hms(17, 0, 0)};
    // With no stored sun transit, the second place's noon of 13:00:15 is the middle of 06:10:00
    // and 19:50:30.
    second() = {Hms(6, 10, 0), Hms(19, 50, 30), kNoEvent, Hms(20, 0, 0), Hms(8, 0, 0),
                Hms(21, 30, 0)};
  }
  static DailyEvents& first() { return programState().dailyEvents[0]; }
  static DailyEvents& second() { return programState().dailyEvents[1]; }
  // Called several times on the same list_, whose lines are compared whole, so each run must start
  // from an empty list.
  std::vector<std::string> build(bool split) {
    RiseSetTimes(list_, split);
    return list_.items;
  }

  test::FakeTextList list_;
  test::ScopedMessageCollector messages_;
};

TEST_F(RiseSetListTest, ListsBothPlacesWhenTheScreenIsSplit) {
  const std::vector<std::string> expected = {
      "Sunrise of 1st place at: 05/14/2008, 04:41:12",
      "Sunset at 1st place at: 05/14/2008, 18:30:00",
      "Noon (transit) of 1st place at: 05/14/2008, 11:35:36",
      "Sunrise of 2nd place at: 05/15/2008, 06:10:00",
      "Sunset at 2nd place at: 05/15/2008, 19:50:30",
      "Noon (transit) of 2nd place at: 05/15/2008, 13:00:15",
      "",
      "Moonrise at 1st place at: 05/14/2008, 10:15:00",
      "Moonset at 1st place at: 05/14/2008, 23:45:00",
      "Lunar transit of 1st place at: 05/14/2008, 17:00:00",
      "Moonrise at 2nd place at: 05/15/2008, 20:00:00",
      "Moonset at 2nd place at: 05/15/2008, 08:00:00",
      "Lunar transit of 2nd place at: 05/15/2008, 21:30:00",
  };
  EXPECT_EQ(build(true), expected);
  // Without the split, only the first place's three sun lines, the blank line and its three moon
  // lines remain.
  const std::vector<std::string> single = {expected[0], expected[1], expected[2], "",
                                           expected[7], expected[8], expected[9]};
  EXPECT_EQ(build(false), single);
}

// The list shows every time in the place's standard time, with or without daylight saving,
// and leaves the path dates as they were.
TEST_F(RiseSetListTest, DaylightSavingChangesNothing) {
  // With sunrise at 00:20, any one-hour shift would move the line into the previous day, so the
  // equal lists show that no shift is made.
  first().sunrise = Hms(0, 20, 0);
  const std::vector<std::string> standard = build(true);
  // -1 is the flag's on value.
  programState().daylightSaving = -1;
  EXPECT_EQ(build(true), standard);
  EXPECT_EQ(list_.items[0], "Sunrise of 1st place at: 05/14/2008, 00:20:00");
  EXPECT_EQ(list_.items[12], "Lunar transit of 2nd place at: 05/15/2008, 21:30:00");
  EXPECT_EQ(programState().dailyPaths[0].pathDate, "05/14/2008");
  EXPECT_EQ(programState().dailyPaths[1].pathDate, "05/15/2008");
}

// What each line says when an event is missing, and where the noon and the lunar transit
// come from.
TEST_F(RiseSetListTest, MissingEventsAndDerivedTimes) {
  struct Case {
    DailyEvents events;
    std::vector<std::string> lines;
  };
  const double none = kNoEvent;
  // No sunset with a stored transit gives the stored noon, and neither gives no noon. A missing
  // lunar transit is the middle of moonrise and a moonset before it taken on the next day: 20:00
  // and 32:00 give 02:00 next day, and 10:00 and 33:00 give 21:30. The value 13.999999 hours is
  // 0.0036 seconds short of 14:00, so it rounds up.
  const Case cases[] = {
      {{Hms(5, 0, 0), none, Hms(11, 40, 0), none, none, none},
       {"Sunrise of 1st place at: 05/14/2008, 05:00:00",
        "No sunset was detected for the 1st place",
        "Noon (transit) of 1st place at: 05/14/2008, 11:40:00", "",
        "No moonrise was detected for the 1st place", "No moonset was detected for the 1st place",
        "No lunar transit was detected for the 1st place"}},
      {{none, Hms(19, 0, 0), none, none, Hms(3, 0, 0), Hms(22, 10, 0)},
       {"No sunrise was detected for the 1st place",
        "Sunset at 1st place at: 05/14/2008, 19:00:00",
        "No noon was detected for the 1st place", "",
        "No moonrise was detected for the 1st place",
        "Moonset at 1st place at: 05/14/2008, 03:00:00",
        "Lunar transit of 1st place at: 05/14/2008, 22:10:00"}},
      // The moon set before it rose: its transit falls after midnight, on the next day.
      // The sun set before it rose: the middle of that is no noon, the stored transit is.
      {{Hms(2, 30, 0), Hms(0, 30, 0), Hms(12, 5, 0), Hms(20, 0, 0), Hms(8, 0, 0), none},
       {"Sunrise of 1st place at: 05/14/2008, 02:30:00",
        "Sunset at 1st place at: 05/14/2008, 00:30:00",
        "Noon (transit) of 1st place at: 05/14/2008, 12:05:00", "",
        "Moonrise at 1st place at: 05/14/2008, 20:00:00",
        "Moonset at 1st place at: 05/14/2008, 08:00:00",
        "Lunar transit of 1st place at: 05/15/2008, 02:00:00"}},
      {{13.999999, none, none, Hms(10, 0, 0), Hms(9, 0, 0), none},
       {"Sunrise of 1st place at: 05/14/2008, 14:00:00",
        "No sunset was detected for the 1st place", "No noon was detected for the 1st place",
        "", "Moonrise at 1st place at: 05/14/2008, 10:00:00",
        "Moonset at 1st place at: 05/14/2008, 09:00:00",
        "Lunar transit of 1st place at: 05/14/2008, 21:30:00"}},
      // Seconds that round up to midnight show the next day's 00:00:00.
      {{23.99999999, none, none, none, none, none},
       {"Sunrise of 1st place at: 05/15/2008, 00:00:00",
        "No sunset was detected for the 1st place", "No noon was detected for the 1st place",
        "", "No moonrise was detected for the 1st place",
        "No moonset was detected for the 1st place",
        "No lunar transit was detected for the 1st place"}},
  };
  for (const Case& c : cases) {
    first() = c.events;
    // Only the first place changes, and the unsplit list shows just that place.
    EXPECT_EQ(build(false), c.lines);
  }
}

// Every line read back names the instant of its event, in the first place's standard time.
TEST_F(RiseSetListTest, ALineReadBackGivesTheInstantOfItsEvent) {
  PlaceRecord& p1 = programState().place1;
  PlaceRecord& p2 = programState().place2;
  // Zones 2 and -5 lie 7 hours apart, so second-place lines must be moved into the first place's
  // zone before they agree.
  p1.timeZone = 2;
  p2.timeZone = -5;
  second().sunset = Hms(23, 10, 0);  // the next day at the first place
  // Each listed line's place and its hours after the start of that place's path date.
  struct Expected {
    int line, place;
    double hours;
  };
  // The second place's noon is now 14:40, the middle of 06:10:00 and the changed 23:10:00.
  const Expected expected[] = {
      {0, 0, first().sunrise},      {1, 0, first().sunset},
      {2, 0, Hms(11, 35, 36)},      {3, 1, second().sunrise},
      {4, 1, second().sunset},      {5, 1, Hms(14, 40, 0)},
      {7, 0, first().moonrise},     {8, 0, first().moonset},
      {9, 0, first().moonTransit},  {10, 1, second().moonrise},
      {11, 1, second().moonset},    {12, 1, second().moonTransit},
  };
  // Both daylight-saving settings must give the same instants.
  for (Flag saving : {Flag{0}, Flag{-1}}) {
    programState().daylightSaving = saving;
    const std::vector<std::string> lines = build(true);
    for (const Expected& e : expected) {
      std::string date, time;
      ASSERT_TRUE(ReadRiseSetLine(lines[e.line], p1.timeZone, p2.timeZone, date, time))
          << lines[e.line];
      const PlaceRecord& place = programState().place(e.place);
      std::int16_t length = 0, year = 0;
      double read = 0, event = 0;
      // Midnight of the read date in the first zone, plus the read time, must equal the event's
      // instant counted from its own place's path date and zone.
      DaysSinceJ2000(0, p1.timeZone, date, length, read, year);
      DaysSinceJ2000(e.hours, place.timeZone, programState().dailyPaths[e.place].pathDate, length,
                     event, year);
      read += ReadTimeText(time).decimalHours() / 24;
      // The tolerance is one second, the resolution of the listed times.
      EXPECT_NEAR(read, event, kSecondInDays) << lines[e.line] << " " << saving;
    }
  }
}

TEST(ReadRiseSetLine, MovesASecondPlaceLineIntoTheFirstPlacesZone) {
  struct Case {
    const char* line;
    float zone1, zone2;
    const char* date;
    const char* time;
  };
  // 23:00 at zone -5 is 04:00 UT next day, so 06:00 at zone 2. 03:15 at zone 5.5 is 21:45 UT the
  // day before, so 23:45 at zone 2. A first-place line passes unchanged.
  const Case cases[] = {
      {"Sunrise of 1st place at: 05/14/2008, 04:41:12", 2, -5, "05/14/2008", "04:41:12"},
      {"Sunset at 2nd place at: 05/14/2008, 23:00:00", 2, -5, "05/15/2008", "06:00:00"},
      {"Lunar transit of 2nd place at: 01/01/2008, 03:15:00", 2, 5.5f, "12/31/2007",
       "23:45:00"},
  };
  for (const Case& c : cases) {
    std::string date, time;
    ASSERT_TRUE(ReadRiseSetLine(c.line, c.zone1, c.zone2, date, time)) << c.line;
    EXPECT_EQ(date, c.date) << c.line;
    EXPECT_EQ(time, c.time) << c.line;
  }
}

TEST(ReadRiseSetLine, ALineWithoutATimeReadsNothing) {
  for (const char* line : {"", "No sunset was detected for the 1st place",
                           "No lunar transit was detected for the 2nd place"}) {
    // Outputs are filled beforehand to show that a line without a time leaves them untouched.
    std::string date = "kept", time = "kept";
    EXPECT_FALSE(ReadRiseSetLine(line, 2, 2, date, time)) << line;
    EXPECT_EQ(date, "kept");
    EXPECT_EQ(time, "kept");
  }
}

TEST_F(RiseSetListTest, AnUnreadablePathDateIsReportedAndKeepsTheLinesBeforeIt) {
  // Month 99 cannot be read as a date.
  programState().dailyPaths[0].pathDate = "99/99/2008";
  // The lunar transit of moonrise 20:00 and moonset 08:00 falls on the next day, which an
  // unreadable date does not give.
  first().moonTransit = kNoEvent;
  first().moonrise = Hms(20, 0, 0);
  first().moonset = Hms(8, 0, 0);
  const std::vector<std::string> lines = build(false);
  ASSERT_EQ(messages_->texts.size(), 1u);
  // The failure shows one error message, naming RiseSetTimes and error 13.
  EXPECT_EQ(messages_->texts[0],
            "Error 13 (Type mismatch) in procedure RiseSetTimes of Module Module1");
  // Three sun lines, the blank line, moonrise and moonset come first. The transit line that needs
  // the next day's date is not added, and the list stops there.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[5], "Moonset at 1st place at: 99/99/2008, 08:00:00");
}

}  // namespace
}  // namespace bq
