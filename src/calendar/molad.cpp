/*
 * Computes a Hebrew month's molad by counting months from the first molad. Parts, hours and days
 * are advanced and carried with floor division, and the result is written as a weekday, a parts
 * text and a clock text.
 */
#include "calendar/molad.h"

#include <array>
#include <cmath>

#include "common/date_texts.h"
#include "common/floor_division.h"
#include "common/program_state.h"

namespace bq {
namespace {

// Position 1..19 of a Hebrew year in the 19-year cycle.
int CyclePosition(int year) { return year - 19 * static_cast<int>(FloorDiv(year - 1, 19)); }

}  // namespace

bool IsLeapPosition(int position) {
  switch (position) {
    case 3: case 6: case 8: case 11: case 14: case 17: case 19: return true;
    default: return false;
  }
}

std::string HebrewMonthName(int month, bool leapYear) {
  static constexpr std::array<const char*, 12> kCommon = {
      "Tishrey", "Cheshvan", "Kislev", "Teves", "Shevat", "Adar",
      "Nisan",   "Iyar",     "Sivan",  "Tamuz", "Av",     "Elul"};
  static constexpr std::array<const char*, 13> kLeap = {
      "Tishrey", "Cheshvan", "Kislev", "Teves", "Shevat", "Adar I", "Adar II",
      "Nisan",   "Iyar",     "Sivan",  "Tamuz", "Av",     "Elul"};
  return leapYear ? kLeap.at(month - 1) : kCommon.at(month - 1);
}

MoladResult Molad(int year, int month, double correctionHours) {
  const Preferences& prefs = programState().prefs;
  const int position = CyclePosition(year);
  // A full 19-year cycle has 235 months, from 12 years of 12 and 7 of 13. The loop adds the months
  // of the earlier years of this cycle.
  long long monthsBefore = 235 * FloorDiv(year - 1, 19);
  for (int p = 1; p < position; ++p) monthsBefore += IsLeapPosition(p) ? 13 : 12;

  const long long f = monthsBefore + month - 1;  // months since the first molad
  long long parts = 793 * f + 204;
  long long hours = 12 * f + 23;
  long long days = 29 * f + 1;
  // With a changing synodic period, the correction plus 2 hours minus the meridian in hours (15
  // degrees an hour) becomes parts, at 1080 an hour, floored.
  if (prefs.fixedSynodicPeriod == 0)
    parts += static_cast<long long>(
        std::floor((correctionHours + 2 - prefs.meridian / 15) * 1080));
  // Floor division keeps parts and hours in range even when a negative correction makes parts
  // negative.
  hours += FloorDiv(parts, 1080);
  parts = FloorMod(parts, 1080);
  days += FloorDiv(hours, 24);
  hours = FloorMod(hours, 24);

  MoladResult result;
  result.weekday = static_cast<int>(FloorMod(days, 7));
  if (result.weekday == 0) result.weekday = 7;
  // A minute is 18 parts and a part is 10/3 s. For example, 500 parts give 27 minutes, remainder
  // 14, and 10*14/3 = 46 seconds.
  const long long minutes = parts * 60 / 1080;
  const long long remainder = parts - 18 * minutes;
  const long long seconds = 10 * remainder / 3;
  result.partsText = TwoDigitText(hours) + ":" + TwoDigitText(minutes) + " and " +
                     std::to_string(remainder) + " chalokim";
  result.clockText = TimeText(ClockTime{static_cast<int>(hours), static_cast<int>(minutes),
                                        static_cast<int>(seconds)});
  result.leapFlag = IsLeapPosition(position) ? 1 : 0;
  return result;
}

}  // namespace bq
