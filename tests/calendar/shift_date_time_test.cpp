/*
 * Tests ShiftDateTime, which moves a date text and a time text by a signed number of hours in
 * place and also reports the day of year and hour of day of the result. One table checks carries
 * across day, month, year and leap-day bounds, and inputs that are unpadded, use a month name or
 * run past 24 hours. A second test checks that a shift followed by its negative gives the pair
 * back. A third checks that a result beyond four-digit years throws the overflow error.
 */
#include "calendar/shift_date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/errors.h"

namespace bq {
namespace {

constexpr double kHourTolerance = 1e-9;  // hours

struct ShiftCase {
  double shift;
  const char* date;
  const char* time;
  const char* newDate;
  const char* newTime;
  int dayOfYear;
  double hourOfDay;
};

TEST(ShiftDateTime, CarriesIntoDaysMonthsAndYears) {
  const double second = 1.0 / 3600;
  // Half of that month length in days, written in hours (12 = 24 / 2), about 354.37 hours. So
  // 05:49 on Sep 15, plus this, less 15 days of 360 hours, gives about hour 0.184, which is
  // 00:11:01 on Sep 30, day 273.
  const double halfMonth = 12 * (29.5 + 793 * 0.00003858);
  // 2000 has a Feb 29 and the century year 1900 has none, so the same -1 hour shift lands on
  // different days. The -24 * 366 case crosses all of the leap year 2000.
  const ShiftCase cases[] = {
      {1, "12/31/1999", "23:00:00", "01/01/2000", "00:00:00", 1, 0},
      {-1, "03/01/2000", "00:30:00", "02/29/2000", "23:30:00", 60, 23.5},
      {-1, "03/01/1900", "00:30:00", "02/28/1900", "23:30:00", 59, 23.5},
      {-24, "01/01/2001", "00:00:00", "12/31/2000", "00:00:00", 366, 0},
      {second, "01/01/2000", "10:59:59", "01/01/2000", "11:00:00", 1, 11},
      {0, "1/2/2001", "9:05:00", "01/02/2001", "09:05:00", 2, 9 + 5 / 60.0},
      {48.5, "12/31/2023", "23:00:00", "01/02/2024", "23:30:00", 2, 23.5},
      {-49, "03/01/2024", "00:00:00", "02/27/2024", "23:00:00", 58, 23},
      {-24 * 366, "01/01/2001", "06:00:00", "01/01/2000", "06:00:00", 1, 6},
      {0.5, "12/31/2023", "24:30:00", "01/01/2024", "01:00:00", 1, 1},
      // Half the calendar month after the molad of Tishrey 5784, read in the civil form.
      {halfMonth, "Sep-15-2023", "05:49:00", "09/30/2023", "00:11:01", 273,
       5 + 49 / 60.0 + halfMonth - 15 * 24},
  };
  for (const ShiftCase& c : cases) {
    std::string date = c.date, time = c.time;
    std::int16_t dayOfYear = 0;
    // Start values that no case expects, so each output must be written by the call.
    double hourOfDay = -1;
    ShiftDateTime(c.shift, date, time, dayOfYear, hourOfDay);
    EXPECT_EQ(date, c.newDate) << c.shift << " " << c.date;
    EXPECT_EQ(time, c.newTime) << c.shift << " " << c.date;
    EXPECT_EQ(dayOfYear, c.dayOfYear) << c.shift << " " << c.date;
    EXPECT_NEAR(hourOfDay, c.hourOfDay, kHourTolerance) << c.shift << " " << c.date;
  }
}

TEST(ShiftDateTime, ForwardAndBackAgainGivesThePairBack) {
  // The last shift spans about 120 years, so the leap-day start must survive many leap-year
  // carries in each direction.
  for (double shift : {0.75, 23 + 59 / 60.0, 1000.25, 24.0 * 365 * 120}) {
    std::string date = "02/29/2000", time = "13:14:15";
    std::int16_t dayOfYear = 0;
    double hourOfDay = 0;
    ShiftDateTime(shift, date, time, dayOfYear, hourOfDay);
    ShiftDateTime(-shift, date, time, dayOfYear, hourOfDay);
    EXPECT_EQ(date, "02/29/2000") << shift;
    EXPECT_EQ(time, "13:14:15") << shift;
  }
}

TEST(ShiftDateTime, AResultBeyondTheYearsOfADateTextIsAnOverflow) {
  // One hour past 23:30 on 12/31/9999 already reaches year 10000; a NaN shift is reported as the
  // same overflow rather than passed through.
  const double cases[] = {1.0, 1e12, std::numeric_limits<double>::quiet_NaN()};
  for (double shift : cases) {
    std::string date = "12/31/9999", time = "23:30:00";
    std::int16_t dayOfYear = 0;
    double hourOfDay = 0;
    try {
      ShiftDateTime(shift, date, time, dayOfYear, hourOfDay);
      // Reached only when the call threw nothing.
      ADD_FAILURE() << shift;
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.number(), kErrOverflow) << shift;
    }
  }
}

}  // namespace
}  // namespace bq
