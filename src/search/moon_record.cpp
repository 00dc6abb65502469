#include "search/moon_record.h"

#include <vector>

#include "common/record_fields.h"
#include "common/text_numbers.h"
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
  return QuotedField(Front(m) + " date/time" + MoonZoneLabel(m.zone)) + "," + QuotedField(m.date) +
         "," + QuotedField(m.time) + "," + NumberText(m.t) + "," + NumberText(m.amitiDay) + "," +
         QuotedField(m.emsoyeeText) + "," + QuotedField(m.amitiText);
}

std::optional<MoonRecord> ParseMoonRecord(const std::string& line) {
  // A line read with its line end (a CR LF file read by lines keeps its CR) reads alike.
  const std::vector<std::string> f = SplitFields(line.substr(0, line.find_last_not_of("\r\n") + 1));
  if (f.size() != 7) return std::nullopt;
  try {
    return MoonRecord{f[0], f[1], f[2], ParseStrictNumber(f[3]), ParseStrictNumber(f[4]),
                      f[5], f[6]};
  } catch (const std::exception&) {
    return std::nullopt;
  }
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
  return {front + (m.old ? " last visible at " : " first visible at ") + m.date + " " + m.time +
              MoonZoneLabel(m.zone),
          front + m.emsoyeeText + " than the molad emsoyee",
          front + m.amitiText + " than the molad amiti"};
}

}  // namespace bq
