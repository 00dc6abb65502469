#include "common/day_counts.h"

#include <cmath>

#include "common/angles.h"
#include "common/date_texts.h"
#include "common/program_state.h"

namespace bq {
namespace {

// Whether the date lies in the span of the short formula, 1900 March 1 .. 2099 December 31.
bool InShortFormulaSpan(const CivilDate& d) {
  const int key = d.year * 10000 + d.month * 100 + d.day;
  return key >= 19000301 && key <= 20991231;
}

// Julian day number at 0h UT of the date (Meeus ch. 7); Julian calendar before 1582-10-15.
double JulianDayAt0h(const CivilDate& d) {
  int y = d.year;
  int m = d.month;
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const int key = d.year * 10000 + d.month * 100 + d.day;
  int b = 0;
  if (key >= 15821015) {
    const int a = y / 100;
    b = 2 - a + a / 4;
  }
  return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d.day + b - 1524.5;
}

}  // namespace

void DaysSinceJ2000(double hours, float zone, const std::string& date,
                    std::int16_t& yearLength, double& dayCount, std::int16_t& year) {
  if (date.empty()) return;
  const CivilDate d = ReadDateText(date);
  const double dayFraction = (hours - zone) / 24;
  double count;
  if (InShortFormulaSpan(d)) {
    const int y = d.year, m = d.month;
    count = 367 * y - (7 * (y + (m + 9) / 12)) / 4 + (275 * m) / 9 + d.day - 730531.5 +
            dayFraction;
  } else {
    count = JulianDayAt0h(d) + dayFraction - 2451545;
  }
  year = static_cast<std::int16_t>(d.year);
  yearLength = DaysInYear(year);
  dayCount = count;
}

void DaysSinceJ2000Text(std::string& date, std::string& time, float zone, double& dayCount,
                        std::int16_t& dayOfYear) {
  const CivilDate d = ReadDateText(date);
  const ClockTime t = ReadTimeText(time);
  date = DateText(d);
  time = TimeText(t);
  // Days from 1996 January 1 to January 1 of the year, every year by the Gregorian rule.
  const long yearsBefore = DaysFrom2000(CivilDate{d.year, 1, 1}) - DaysFrom2000({1996, 1, 1});
  dayOfYear = static_cast<std::int16_t>(DayOfYearOf(d));
  dayCount = dayOfYear + (yearsBefore - 1462.5) + (t.decimalHours() - zone) / 24;
  if (programState().prefs.calcMethod == 1) dayCount += 1.5;
}

}  // namespace bq
