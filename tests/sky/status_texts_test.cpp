/*
 * Tests the texts shown in the status bars: times and angles written as truncated sexagesimal
 * fields, numbers written with a minimum and maximum of decimals in the C locale, and the seven
 * sun-bar and seven moon-bar panels that PlaceStatusTexts builds from a SunMoonResult, a PlaceView
 * and a BodyTable. The fixture fills the result with fixed values. Each test then changes the
 * view, the bodies or the date and time, and reads single panels. Failures come out as
 * ProgramError carrying an error number.
 */
#include "sky/status_texts.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <string>

#include "common/astro_constants.h"
#include "common/errors.h"
#include "common/text_numbers.h"

namespace bq {
namespace {

TEST(SexagesimalText, TruncatesEveryField) {
  const struct {
    double x;
    const char* text;
  } cases[] = {
      {23.999333, "23:59:57"}, {-0.5, "-00:30:00"}, {123.456, "123:27:21"},
      {7.1, "07:05:59"},  // 7.1 - 7 is a hair below 0.1 in double arithmetic
      {0, "00:00:00"},         {-12.25, "-12:15:00"}, {9.999999, "09:59:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(SexagesimalText(c.x), c.text) << c.x;
}

// ADD_FAILURE only runs when no exception is thrown, so each value must be refused with
// kErrOverflow.
TEST(SexagesimalText, RefusesValuesItCannotWrite) {
  for (double x : {1e300, -1e16}) {
    try {
      SexagesimalText(x);
      ADD_FAILURE() << x;
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.number(), kErrOverflow);
    }
  }
}

// The three display patterns, with "." whatever the user's locale says.
TEST(DecimalText, WritesTheDisplayPatternsInTheCLocale) {
  // A default-constructed QLocale copies the current default, so it can be put back once the cases
  // are done.
  const QLocale savedLocale;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // where installed; the texts must not follow it
  const struct {
    double x;
    int minDecimals, maxDecimals;
    const char* text;
  } cases[] = {
      {12.3, 1, 2, "12.3"},      {12.345678, 1, 2, "12.35"}, {5, 1, 2, "5.0"},
      {-0.5, 1, 2, "-0.5"},      {359.996, 1, 2, "360.0"},   {0.123456, 1, 4, "0.1235"},
      {0.5, 1, 4, "0.5"},        {0.99999, 1, 4, "1.0"},     {-3, 2, 2, "-3.00"},
      {-12.3456, 2, 2, "-12.35"}, {7.25, 0, 1, "7.2"},       {7.0, 0, 2, "7"},
  };
  // Rounding goes to maxDecimals and trailing zeros are kept down to minDecimals: 359.996 carries
  // to 360.0, 0.99999 gives 1.0 rather than 1.0000, and the exact tie 7.25 gives 7.2.
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalText(c.x, c.minDecimals, c.maxDecimals), c.text) << c.x;
  }
  // Both locales are restored after the EXPECTs, which do not abort, so later tests run in the C
  // locale.
  std::setlocale(LC_ALL, "C");
  QLocale::setDefault(savedLocale);
}

class PlaceStatusTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Right ascension is given in degrees and divided by 15 for hours: 352.5 gives 23:30:00, and
    // the moon's 15 gives 01:00:00.
    r.sunRightAscension = 352.5;  // 23.5 h
    r.sunDeclination = -1.75;
    r.sunAltitude = 45.678;
    r.sunAzimuth = 180.0;
    r.moonRightAscension = 15;
    r.moonDeclination = 5.5;
    r.moonAltitude = -3.21;
    r.moonAzimuth = 270.004;
    // At four decimals this tie is written as 0.0312.
    r.illuminatedFraction = 0.03125;
    r.moonMagnitude = -4.5;
    r.elongation = 20.5;
    // Above 24 h, so the panel shows 00:30:00.
    r.siderealTime = 24.5;
  }
  StatusBarTexts Texts(const std::string& date = "03/15/2024",
                       const std::string& time = "12:00:00", bool dst = false) {
    return PlaceStatusTexts(r, view, bodies, date, time, dst);
  }

  SunMoonResult r;
  PlaceView view;
  BodyTable bodies;
};

TEST_F(PlaceStatusTextsTest, SunAndMoon) {
  const StatusBarTexts t = Texts();
  // Altitudes get two decimals and azimuths one, so 45.678 becomes 45.68 and 270.004 becomes
  // 270.0. The weekday is followed by three spaces before the date.
  const char* sun[] = {"Azi. sun = 180.0 deg.",    "Alt. sun = 45.68 deg.",
                       "R.A. sun = 23:30:00 hms.", "Decl. sun = -01:45:00 dms.",
                       "Lunar phase = 0.0312",     "Lunar mag. = -4.50",
                       "local topoc. elong. = 20.5"};
  const char* moon[] = {"Azi. moon = 270.0 deg.",    "Alt moon = -3.21 deg.",
                        "R.A. moon = 01:00:00 hms.", "Decl. moon = 05:30:00 dms.",
                        "Friday   03/15/2024",       "time: 12:00:00",
                        "ST: 00:30:00"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(t.sunBar[i], sun[i]) << "sun panel " << i + 1;
    EXPECT_EQ(t.moonBar[i], moon[i]) << "moon panel " << i + 1;
  }
}

// Only values outside 0..24 are shifted by 24: 24.5 becomes 00:30 and -0.25 becomes 23:45, while
// exactly 24 stays 24:00:00.
TEST_F(PlaceStatusTextsTest, SiderealTimeIsFoldedOnce) {
  const struct {
    double hours;
    const char* text;
  } cases[] = {{24.5, "ST: 00:30:00"}, {-0.25, "ST: 23:45:00"}, {24, "ST: 24:00:00"},
               {0, "ST: 00:00:00"},    {13.5, "ST: 13:30:00"}};
  for (const auto& c : cases) {
    r.siderealTime = c.hours;
    EXPECT_EQ(Texts().moonBar[6], c.text) << c.hours;
  }
}

// The added hour may roll the date forward, across a year too: 12/31/2023 23:00 becomes Monday
// 01/01/2024 00:00.
TEST_F(PlaceStatusTextsTest, DaylightSavingShowsTheDateAndTimeOneHourLater) {
  const struct {
    const char *date, *time;
    bool dst;
    const char *dateText, *timeText;
  } cases[] = {
      {"03/15/2024", "23:30:00", true, "Saturday   03/16/2024", "time: 00:30:00"},
      {"12/31/2023", "23:00:00", true, "Monday   01/01/2024", "time: 00:00:00"},
      {"03/15/2024", "23:30:00", false, "Friday   03/15/2024", "time: 23:30:00"},
  };
  for (const auto& c : cases) {
    const StatusBarTexts t = Texts(c.date, c.time, c.dst);
    EXPECT_EQ(t.moonBar[4], c.dateText) << c.date << " " << c.time;
    EXPECT_EQ(t.moonBar[5], c.timeText) << c.date << " " << c.time;
  }
}

// With followsBody set, the moon bar's first four panels and the sun bar's panels 5 to 7 describe
// the body at bodyIndex. Its right ascension and declination are in radians, and its name is
// trimmed.
TEST_F(PlaceStatusTextsTest, FollowedPlanet) {
  view.followsBody = -1;
  view.bodyIndex = 2;
  bodies.bodyNames[2] = "  Mars ";
  bodies.bodyRightAscensions[2] = 1.0;  // 57.29578 degrees = 3h49m10.99s
  bodies.bodyDeclinations[2] = -0.1;    // -5.729578 degrees = -5d43m46.48s
  bodies.bodyAltitudes[2] = 30.25;
  bodies.bodyAzimuths[2] = 100.5;
  bodies.planetPhases[2] = 0.98765;
  bodies.planetMagnitudes[2] = -1.5;
  bodies.planetDistances[2] = 1.524;
  bodies.planetRowValid[2] = -1;
  const StatusBarTexts t = Texts();
  EXPECT_EQ(t.moonBar[0], "Azi. Mars = 100.5 deg.");
  EXPECT_EQ(t.moonBar[1], "Alt Mars = 30.25 deg.");
  EXPECT_EQ(t.moonBar[2], "R.A. Mars = 03:49:10 hms.");
  EXPECT_EQ(t.moonBar[3], "Decl. Mars = -05:43:46 dms.");
  EXPECT_EQ(t.sunBar[4], "Mars phase = 0.9877");
  EXPECT_EQ(t.sunBar[5], "Mars mag. = -1.50");
  EXPECT_EQ(t.sunBar[6], "dist. to planet (AU) = 1.52");
  EXPECT_EQ(t.sunBar[1], "Alt. sun = 45.68 deg.") << "the sun bar's first panels stay the sun's";

  // An invalid row empties those seven panels, but the sidereal time panel is still written.
  bodies.planetRowValid[2] = 0;  // the last computation failed: nothing of it is shown
  const StatusBarTexts stale = Texts();
  for (int i : {0, 1, 2, 3}) EXPECT_EQ(stale.moonBar[i], "") << "moon panel " << i + 1;
  for (int i : {4, 5, 6}) EXPECT_EQ(stale.sunBar[i], "") << "sun panel " << i + 1;
  EXPECT_EQ(stale.moonBar[6], "ST: 00:30:00");
}

// A zodiac row gets its position panels, but the phase, magnitude and distance panels stay empty.
TEST_F(PlaceStatusTextsTest, FollowedZodiacSignEmptiesThePlanetPanels) {
  view.followsBody = -1;
  view.bodyIndex = kFirstZodiacRow + 1;
  bodies.bodyNames[view.bodyIndex] = "Aries";
  bodies.bodyRightAscensions[view.bodyIndex] = 30 * kDeg;
  bodies.bodyDeclinations[view.bodyIndex] = 12 * kDeg;
  const StatusBarTexts t = Texts();
  EXPECT_EQ(t.moonBar[2], "R.A. Aries = 02:00:00 hms.");
  EXPECT_EQ(t.moonBar[3], "Decl. Aries = 12:00:00 dms.");
  for (int i : {4, 5, 6}) EXPECT_EQ(t.sunBar[i], "") << "sun panel " << i + 1;
}

TEST_F(PlaceStatusTextsTest, FollowedBodyOutsideTheTableIsASubscriptError) {
  view.followsBody = -1;
  // kBodyRows is one past the last row of the table.
  view.bodyIndex = kBodyRows;
  try {
    Texts();
    ADD_FAILURE();
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.number(), kErrSubscript);
  }
}

}  // namespace
}  // namespace bq
