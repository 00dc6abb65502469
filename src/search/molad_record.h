#pragma once
// The texts of a molad amiti: the difference from the molad emsoyee, the zone label, and the
// line of the molad work file "\Search.txt" with its reading back.
#include <optional>
#include <string>

namespace bq {

// ", D day(s) HH:MM:SS" and the suffix for a signed difference of `days`, rounded to the
// whole second (half to even). Step 2's suffix is " hms earlier"/" hms later"; step 1's
// names the molad emsoyee (its "earlier" form ends in a blank).
std::string FormatDayDifference(double days, bool stepTwo);

// "UT+2", "UT-5", "UT", "UT+.5": the zone's shortest single-precision text after the sign.
std::string MoladZoneLabel(float zone);

// The difference in days of a molad amiti (day value `amitiDays`) from the mean molad
// (`emsoyeeDays`, counted at zone +2), both in universal time: under the fixed synodic
// period the mean molad is local mean time of the calendar meridian (degrees; 0 counts as
// the 2.35 hours the moladim list uses), under the changing one it is zone +2.
double MoladDifferenceDays(double amitiDays, double emsoyeeDays, double meridian,
                           bool fixedSynodicPeriod);

// The hours to add to a difference from the mean molad's day count (taken at zone +2) to have
// it in universal time: the calendar meridian (degrees; 0 counts as 2.35 hours) over 15, less
// 2, under the fixed synodic period; 0 under the changing one.
double CalendarMeridianHours(double meridian, bool fixedSynodicPeriod);

// One record of the work file, as written and read back.
struct MoladRecord {
  std::string label, date, time;
  double instant = 0;          // day value of the molad amiti
  std::string zoneAndDifference;  // zone label, one blank, difference text
  double emsoyeeInstant = 0;   // day count of the mean molad
};

// The record's line without its CR LF.
std::string MoladRecordLine(const MoladRecord& record);
// A line back into its record; none when it has not the six fields.
std::optional<MoladRecord> ParseMoladRecord(const std::string& line);

// The zone that field 5 names, as the label gives it; none without "UT".
std::optional<float> RecordZone(const MoladRecord& record);

// How many days the record's day values run ahead of those of the method in force: 0 when
// both count alike, +1.5 for a record of method 1 read under another method, -1.5 the other
// way round; none for a record whose day value fits neither (a bad record). `dayCountNow` is
// the day count of the record's date and time in its zone under the method in force.
std::optional<double> RecordMethodShift(const MoladRecord& record, double dayCountNow);

}  // namespace bq
