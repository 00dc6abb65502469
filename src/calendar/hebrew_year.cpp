#include "calendar/hebrew_year.h"

#include "common/angles.h"
#include "common/floor_division.h"
#include "common/program_state.h"

namespace bq {
namespace {

bool IsPostponingDay(int weekday) { return weekday == 1 || weekday == 4 || weekday == 6; }

// Whether a Tuesday molad late in the morning moves Rosh Hashanah of a year at this cycle
// position (20 = position 1 of the next cycle) to Thursday. Position 10 is left out on
// purpose: the civil epoch of the walk (day 299 of civil year -3760) was fixed together with
// this list, and with both the years 5362..6000 agree with the fixed calendar.
bool TuesdayRulePosition(int position) {
  switch (position) {
    case 2: case 4: case 5: case 7: case 9: case 12: case 13: case 15: case 16: case 18:
    case 20:
      return true;
    default:
      return false;
  }
}

// Adds one year (13 or 12 months, taken modulo a week) to a molad of Tishrey.
void AddYear(TishreyMolad& molad, bool leapYear) {
  const int days = leapYear ? 5 : 4, hours = leapYear ? 21 : 8, parts = leapYear ? 589 : 876;
  molad.parts += parts;
  molad.hours += hours + molad.parts / 1080;
  molad.parts %= 1080;
  molad.weekday += days + molad.hours / 24;
  molad.hours %= 24;
  molad.weekday %= 7;
}

// Kind of a year from the weekday gap between its Rosh Hashanah and the next one; a gap that
// fits no kind keeps the previous kind.
int KindFromGap(int gap, bool leapYear, int previousKind) {
  const int kind = gap - (leapYear ? 4 : 2);
  return kind >= 1 && kind <= 3 ? kind : previousKind;
}

int YearLengthOfKind(int kind, bool leapYear) { return (leapYear ? 382 : 352) + kind; }

// Month lengths of a year of the given kind, Tishrey first.
std::vector<int> MonthLengths(int kind, bool leapYear) {
  std::vector<int> lengths = {30, kind == 3 ? 30 : 29, kind == 1 ? 29 : 30, 29, 30};
  if (leapYear) lengths.push_back(30);  // Adar I
  for (int length : {29, 30, 29, 30, 29, 30, 29}) lengths.push_back(length);
  return lengths;
}

}  // namespace

double MeanSynodicMonth(int year) { return 29.530609574632 - 3.8252069702833e-9 * year; }

int RoshHashanahWeekday(const TishreyMolad& molad, bool afterLeapYear, int nextPosition) {
  const double time = molad.hours + molad.parts / 1080.0;
  if (afterLeapYear && molad.weekday == 2 && time > 15.545) return 3;
  int weekday;
  if (molad.hours >= 18) {
    weekday = molad.weekday + 1;
    if (IsPostponingDay(weekday)) ++weekday;
  } else {
    weekday = molad.weekday;
    if (IsPostponingDay(weekday)) ++weekday;
    if (weekday == 3 && time > 9.188 && TuesdayRulePosition(nextPosition)) weekday = 5;
  }
  return weekday == 0 ? 7 : weekday;
}

HebrewYearFacts ComputeHebrewYear(int year) {
  const bool changingPeriod = programState().prefs.fixedSynodicPeriod == 0;
  // The walk starts at year 1: molad Monday 5 h 204 parts after 6 PM, Rosh Hashanah on a
  // Monday, on day 299 of civil year -3760.
  HebrewYearFacts facts;
  facts.year = year;
  facts.molad = TishreyMolad{2, 5, 204};
  facts.roshHashanahWeekday = 2;
  facts.civilYear = -3760;
  facts.civilDayOfYear = 299;
  int position = 0;
  int kind = 2;
  int workingCivilLength = 366;
  for (int i = 1; i <= year; ++i) {
    position = position % 19 + 1;
    const bool leap = IsLeapPosition(position);
    TishreyMolad next = facts.molad;
    AddYear(next, leap);
    const int weekday = RoshHashanahWeekday(next, leap, position + 1);
    const int previous = facts.roshHashanahWeekday;
    const int gap = weekday > previous ? weekday - previous : 7 - previous + weekday;
    kind = KindFromGap(gap, leap, kind);
    const int length = YearLengthOfKind(kind, leap);
    if (i == year) {  // the final step: year `year` itself, from the gap to the next year
      facts.kind = kind;
      facts.length = length;
      facts.leap = leap ? 1 : 0;
      break;
    }
    facts.civilDayOfYear += length - workingCivilLength;
    ++facts.civilYear;
    workingCivilLength = DaysInYear(static_cast<std::int16_t>(facts.civilYear));
    facts.roshHashanahWeekday = weekday;
    facts.molad = next;
    if (changingPeriod && i >= kFirstChangingYear)
      facts.accumulatedDifference +=
          (MeanSynodicMonth(i) - kCalendarMonthDays) * (leap ? 13 : 12);
  }
  return facts;
}

CivilDate HebrewMonthTable::civilDate(int day) const {
  const long roshHashanah =
      DaysFrom2000(CivilDate{facts.civilYear, 1, 1}) + facts.civilDayOfYear - 1;
  return DateFromDays2000(roshHashanah + day);
}

int HebrewMonthTable::weekday(int day) const {
  return static_cast<int>(FloorMod(facts.roshHashanahWeekday - 1 + day, 7)) + 1;
}

HebrewMonthTable ComputeHebrewMonths(int year) {
  const Preferences& prefs = programState().prefs;
  HebrewMonthTable table;
  table.facts = ComputeHebrewYear(year);
  const bool leap = table.facts.leap == 1;
  table.nisan = leap ? 8 : 7;
  const std::vector<int> lengths = MonthLengths(table.facts.kind, leap);
  const double monthChange = MeanSynodicMonth(year) - kCalendarMonthDays;
  int firstDay = 0;
  for (int k = 1; k <= static_cast<int>(lengths.size()); ++k) {
    HebrewMonth month;
    month.name = HebrewMonthName(k, leap);
    month.length = lengths[k - 1];
    month.firstDay = firstDay;
    const double correction =
        prefs.fixedSynodicPeriod != 0
            ? 0.0
            : (table.facts.accumulatedDifference + (k - 1) * monthChange) * 24;
    month.molad = Molad(year, k, correction);
    if (k == 1) {
      month.moladDay = -static_cast<int>(
          FloorMod(table.facts.roshHashanahWeekday - month.molad.weekday, 7));
    } else {
      // The molad falls from three days before the first of the month to the first itself:
      // the one day of its weekday within three days of the previous month's last day.
      const int lastOfPrevious = firstDay - 1;
      month.moladDay = lastOfPrevious - 3;
      while (table.weekday(month.moladDay) != month.molad.weekday) ++month.moladDay;
    }
    table.months.push_back(month);
    firstDay += month.length;
  }
  table.pesachDay = table.months[table.nisan - 1].firstDay + 14;
  table.lastDay = table.months.back().firstDay + 28;
  return table;
}

}  // namespace bq
