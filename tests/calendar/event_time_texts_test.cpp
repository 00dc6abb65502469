/*
 * Tests the time-text helpers. FormatHms reduces an hour count into one day in place and formats
 * it, while HmsText formats without reducing. RoundTimeText rounds a time text's seconds to a
 * step, reports whether it passed midnight, and throws on a zero step.
 */
#include "calendar/event_time_texts.h"

#include <gtest/gtest.h>

#include "common/errors.h"

namespace bq {
namespace {

TEST(FormatHms, ReducesToADayAndRoundsHalfSecondsUp) {
  struct Case {
    double hours;
    const char* text;
    double reduced;
  };
  // The reduction lands in the range above 0 up to 24: -24 gives 24, not 0, while 24.5 gives 0.5.
  const Case cases[] = {
      {5.5, "05:30:00", 5.5},
      {24.5, "00:30:00", 0.5},
      {-1, "23:00:00", 23},
      {-24, "24:00:00", 24},
      {1.0 / 32, "00:01:53", 1.0 / 32},  // 112.5 seconds: the half goes up
      {23.99999, "24:00:00", 23.99999},  // the seconds carry the hours to 24
  };
  for (const Case& c : cases) {
    double hours = c.hours;
    EXPECT_EQ(FormatHms(hours), c.text) << c.hours;
    EXPECT_EQ(hours, c.reduced) << c.hours;
  }
  EXPECT_EQ(HmsText(24.5), "24:30:00");
}

TEST(RoundTimeText, RoundsTheSecondsToTheStep) {
  struct Case {
    const char* text;
    int step, direction;
    const char* rounded;
    bool nextDay;
  };
  // Direction 1 rounds up to a multiple of the step, -1 down, and 0 keeps the text. For 10:20:50
  // with step 15, the 50 seconds lie between 45 and 60, so up gives 10:21:00 and down gives
  // 10:20:45. The result is true only when rounding passes midnight, and 24:00:00 itself wraps to
  // 00:00:00.
  const Case cases[] = {
      {"11:59:31", 60, 1, "12:00:00", false},
      {"11:59:00", 60, 1, "11:59:00", false},
      {"23:59:31", 60, 1, "00:00:00", true},
      {"11:59:31", 60, -1, "11:59:00", false},
      {"09:59:59", 60, 1, "10:00:00", false},
      {"10:20:50", 15, 1, "10:21:00", false},
      {"10:20:50", 15, -1, "10:20:45", false},
      {"10:20:45", 15, 1, "10:20:45", false},
      {"10:20:50", 60, 0, "10:20:50", false},
      {"24:00:00", 60, 1, "00:00:00", true},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(RoundTimeText(text, static_cast<std::int16_t>(c.step),
                            static_cast<std::int16_t>(c.direction)),
              c.nextDay)
        << c.text << " " << c.step << " " << c.direction;
    EXPECT_EQ(text, c.rounded) << c.text << " " << c.step << " " << c.direction;
  }
}

TEST(RoundTimeText, RefusesAStepOfNoSeconds) {
  std::string text = "10:20:50";
  try {
    RoundTimeText(text, 0, 1);
    FAIL();
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.number(), kErrDivisionByZero);
  }
  // The throw comes before the text is touched.
  EXPECT_EQ(text, "10:20:50");
}

}  // namespace
}  // namespace bq
