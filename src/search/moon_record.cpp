/*
 * Formats a crescent found into its work-file record, its list row and three held-back lines.
 * Front builds the "place Old/New moon of month" prefix that the record label and the pending
 * lines share. MoonZoneLabel puts a blank before MoladZoneLabel's text, so every zone text starts
 * with a space.
 */
#include "search/moon_record.h"

#include "common/record_fields.h"
#include "search/molad_record.h"
#include "search/search_numbers.h"

namespace bq {
namespace {

// "Jerusalem Old moon of Elul, 5783": the front every text of the crescent shares.
std::string Front(const MoonFound& m) {
  return m.placeName + " " + (m.old ? "Old " : "New ") + "moon of " + m.monthLabel;
}

}  // namespace

std::string MoonZoneLabel(float zone) { return " " + MoladZoneLabel(zone); }

std::string MoonRecordLine(const MoonFound& m) {
  // Seven comma-separated fields: texts quoted, the day value t and the amiti day value written as
  // numbers.
  return QuotedField(Front(m) + " date/time" + MoonZoneLabel(m.zone)) + "," + QuotedField(m.date) +
         "," + QuotedField(m.time) + "," + NumberText(m.t) + "," + NumberText(m.amitiDay) + "," +
         QuotedField(m.emsoyeeText) + "," + QuotedField(m.amitiText);
}

MoonListRow MoonRow(const MoonFound& m) {
  MoonListRow row;
  row.moon = m.old ? "Old " : "New ";
  row.place = m.placeName + " ";
  row.month = m.monthLabel;
  row.date = m.date;
  row.time = m.time;
  row.zone = MoonZoneLabel(m.zone);
  row.diffEmsoyee = m.emsoyeeText;
  row.diffAmiti = m.amitiText;
  return row;
}

std::array<std::string, 3> PendingMoonLines(const MoonFound& m) {
  const std::string front = Front(m);
  // The difference texts are appended directly to the front, so they carry their own leading
  // separator.
  return {front + (m.old ? " last visible at " : " first visible at ") + m.date + " " + m.time +
              MoonZoneLabel(m.zone),
          front + m.emsoyeeText + " than the molad emsoyee",
          front + m.amitiText + " than the molad amiti"};
}

}  // namespace bq
