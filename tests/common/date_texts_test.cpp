/*
 * Checks the date and time texts: ReadDateText takes numeric month/day/year or a three-letter
 * month with dashes and refuses other text with kErrTypeMismatch, ReadTimeText reads clock times,
 * and weekdays run from 1 for Sunday to 7 for Saturday.
 */
#include "common/date_texts.h"

#include <gtest/gtest.h>

#include "common/errors.h"

namespace bq {
namespace {

struct DateCase {
  const char* text;
  int year, month, day;
};

TEST(DateTexts, ReadsBothWrittenFormsWhateverTheLocale) {
  // Leading zeros and surrounding spaces are optional, the month name matches in any case, and a
  // three-digit year still reads.
  const DateCase cases[] = {
      {"09/16/2023", 2023, 9, 16}, {"9/6/2023", 2023, 9, 6},   {" 01/02/2001 ", 2001, 1, 2},
      {"Sep-16-2023", 2023, 9, 16}, {"sep-6-2023", 2023, 9, 6}, {"Feb-29-2000", 2000, 2, 29},
      {"Dec-31-999", 999, 12, 31},
  };
  for (const DateCase& c : cases) {
    const CivilDate d = ReadDateText(c.text);
    EXPECT_EQ(d.year, c.year) << c.text;
    EXPECT_EQ(d.month, c.month) << c.text;
    EXPECT_EQ(d.day, c.day) << c.text;
  }
}

TEST(DateTexts, RefusesAnythingElseAsTypeMismatch) {
  // Each text breaks one rule: wrong order or separator, month 13 or 0, no day, a day the month
  // lacks (1900 is no leap year, unlike 2000), four-letter month, five-digit year or trailing
  // text.
  for (const char* text : {"", "2023-09-16", "16.09.2023", "13/01/2023", "02/29/1900",
                           "Sep-31-2023", "Sept-16-2023", "09/16/12345", "09/16/2023x",
                           "09//2023", "00/10/2023"}) {
    try {
      ReadDateText(text);
      ADD_FAILURE() << "accepted " << text;
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.number(), kErrTypeMismatch) << text;
    }
  }
}

TEST(DateTexts, ReadsClockTimesUpToTheMidnightThatEventTimesWrite) {
  EXPECT_DOUBLE_EQ(ReadTimeText("9:05").decimalHours(), 9 + 5 / 60.0);
  // Hour 24 is accepted even with minutes past it: 24:30:00 gives 24 + 30/60 = 24.5.
  EXPECT_DOUBLE_EQ(ReadTimeText("24:30:00").decimalHours(), 24.5);
  // Written back, each field is padded to two digits and the spaces are dropped.
  EXPECT_EQ(TimeText(ReadTimeText(" 7:5:3 ")), "07:05:03");
  for (const char* text : {"", "25:00:00", "12:60:00", "12:00:60", "noon", "12-00-00", "12:"})
    EXPECT_THROW(ReadTimeText(text), ProgramError) << text;
}

TEST(DateTexts, WritesTheThreeDateForms) {
  const CivilDate date{2023, 9, 6};
  EXPECT_EQ(DateText(date), "09/06/2023");
  EXPECT_EQ(CivilDateText(date), "Sep-6-2023");
  EXPECT_EQ(PaddedCivilDateText(date), "Sep-06-2023");
}

TEST(DateTexts, WeekdayNamesFromSundayOnly1To7) {
  const char* names[] = {"", "Sunday", "Monday", "Tuesday", "Wednesday",
                         "Thursday", "Friday", "Saturday", ""};
  // The numbers 0 and 8 lie outside 1 to 7 and give empty text.
  for (int n = 0; n <= 8; ++n) EXPECT_EQ(WeekdayName(static_cast<std::int16_t>(n)), names[n]);
}

TEST(CivilDays, WeekdaysOfKnownDates) {
  EXPECT_EQ(WeekdayOf({2000, 1, 1}), 7);   // Saturday
  EXPECT_EQ(WeekdayOf({2023, 9, 16}), 7);  // Saturday
  EXPECT_EQ(WeekdayOf({1969, 7, 20}), 1);  // Sunday
  EXPECT_EQ(WeekdayOf({1601, 1, 1}), 2);   // Monday (proleptic Gregorian)
}

}  // namespace
}  // namespace bq
