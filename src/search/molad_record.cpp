/*
 * Builds and reads back the texts of a molad amiti record: the difference text, the zone label,
 * the calendar-meridian correction and the six-field work-file line. MoladRecordLine writes the
 * fields with QuotedField and NumberText, and ParseMoladRecord splits them back with SplitFields
 * and ParseStrictNumber. RecordZone and RecordMethodShift recover from a read record its zone and
 * the day-count method it was written under.
 */
#include "search/molad_record.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "common/record_fields.h"
#include "common/text_numbers.h"
#include "search/search_numbers.h"

namespace bq {

namespace {
constexpr double kSecondsPerDay = 86400;
constexpr double kMethodOneShift = 1.5;
// One second in days; this is the tolerance RecordMethodShift allows.
constexpr double kOneSecond = 1 / kSecondsPerDay;

std::string TwoDigits(long long value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02lld", value);
  return text;
}

}  // namespace

std::string FormatDayDifference(double days, bool stepTwo) {
  const char* suffix = days < 0 ? (stepTwo ? " hms earlier" : " hms earlier than the molad emsoyee ")
                                : (stepTwo ? " hms later" : " hms later than the molad emsoyee");
  // Rounded to whole seconds, with nearbyint using the current rounding mode. For example, -1.25
  // days gives 108000 s, so d=1, h=30%24=6, m=0 and s=0, producing ", 1 day 06:00:00 hms earlier".
  const long long seconds = std::llrint(std::nearbyint(std::fabs(days) * kSecondsPerDay));
  const long long d = seconds / 86400;
  const long long h = seconds / 3600 % 24;
  const long long m = seconds / 60 % 60;
  const long long s = seconds % 60;
  return ", " + std::to_string(d) + (d == 1 ? " day " : " days ") + TwoDigits(h) + ":" +
         TwoDigits(m) + ":" + TwoDigits(s) + suffix;
}

std::string MoladZoneLabel(float zone) {
  if (zone == 0) return "UT";
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, std::fabs(zone)).ptr;
  std::string number(text, end);
  // The leading zero is dropped, so a zone of -0.5 reads "UT-.5".
  if (number.rfind("0.", 0) == 0) number.erase(0, 1);
  return (zone > 0 ? "UT+" : "UT-") + number;
}

double CalendarMeridianHours(double meridian, bool fixedSynodicPeriod) {
  // For example, meridian 45° gives 3 hours, and under the fixed period 3-2=1 hour. Under the
  // changing period the result is 0 whatever the meridian.
  const double meridianHours = meridian == 0 ? 2.35 : meridian / 15;
  return fixedSynodicPeriod ? meridianHours - 2 : 0;
}

double MoladDifferenceDays(double amitiDays, double emsoyeeDays, double meridian,
                           bool fixedSynodicPeriod) {
  return (amitiDays - emsoyeeDays) + CalendarMeridianHours(meridian, fixedSynodicPeriod) / 24;
}

std::string MoladRecordLine(const MoladRecord& r) {
  return QuotedField(r.label) + "," + QuotedField(r.date) + "," + QuotedField(r.time) + "," +
         NumberText(r.instant) + "," + QuotedField(r.zoneAndDifference) + "," +
         NumberText(r.emsoyeeInstant);
}

std::optional<MoladRecord> ParseMoladRecord(const std::string& line) {
  // A line read with its line end (CR LF or LF) reads alike.
  const std::size_t end = line.find_last_not_of("\r\n");
  const std::vector<std::string> f =
      SplitFields(end == std::string::npos ? std::string() : line.substr(0, end + 1));
  if (f.size() != 6) return std::nullopt;
  try {
    return MoladRecord{f[0], f[1], f[2], ParseStrictNumber(f[3]), f[4], ParseStrictNumber(f[5])};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<float> RecordZone(const MoladRecord& record) {
  const std::string& text = record.zoneAndDifference;
  const std::size_t ut = text.find("UT");
  if (ut == std::string::npos) return std::nullopt;
  // The number is read right after "UT": "UT+2 , 1 day…" gives 2, and "UT-.5 …" gives -0.5.
  return float(LeadingNumber(text.substr(ut + 2)));
}

std::optional<double> RecordMethodShift(const MoladRecord& record, double dayCountNow) {
  const double shift = record.instant - dayCountNow;
  // The values are tried in the order 0, +1.5, -1.5. The first one within a second of the shift
  // wins.
  for (double known : {0.0, kMethodOneShift, -kMethodOneShift})
    if (std::fabs(shift - known) <= kOneSecond) return known;
  return std::nullopt;
}

}  // namespace bq
