/*
 * Counts the old and new moons of a moons list by place and formats the summary box. CountMoons
 * reads only the moon and place columns of each row and adds it to the per-place and total
 * counters. SearchReportText turns those counters into twelve lines under a star banner.
 */
#include "search/search_report.h"

#include <algorithm>
#include <cctype>

namespace bq {
namespace {

// Whether `text` holds `part`: a part is never found in an empty text, an empty part in
// every other text.
bool Holds(const std::string& text, const std::string& part) {
  // The empty-text test means an empty place column counts for neither place, even when a name is
  // empty.
  return !text.empty() && text.find(part) != std::string::npos;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// A count with its leading blank.
std::string Count(std::int32_t count) { return " " + std::to_string(count); }

}  // namespace

MoonCounts CountMoons(const std::vector<ReportRow>& rows, const std::string& place1Name,
                      const std::string& place2Name) {
  MoonCounts counts;
  for (const ReportRow& row : rows) {
    if (row.moon.empty()) continue;
    // The first place wins when a column holds both names: with names "A" and "AB", a column "AB"
    // counts for the first place.
    const int place = Holds(row.place, place1Name) ? 0 : Holds(row.place, place2Name) ? 1 : -1;
    const std::string kind = Lower(row.moon);
    // New is tested first, so a moon text holding both "new" and "old" counts as new.
    const bool isNew = Holds(kind, "new");
    // Rows at neither place, or of neither kind, change no counter, the total included.
    if (place < 0 || (!isNew && !Holds(kind, "old"))) continue;
    ++(isNew ? counts.newAt : counts.oldAt)[place];
    ++(isNew ? counts.totalNew : counts.totalOld);
    ++counts.total;
  }
  return counts;
}

std::string SearchReportText(const MoonCounts& counts, const std::string& place1Name,
                             const std::string& place2Name) {
  // The banner is 38 stars above and below the title line.
  const std::string stars(38, '*');
  const std::string lines[] = {
      stars,
      "              SUMMARY OF SEARCH RESULTS",
      stars,
      "Number of New Moons at " + place1Name + ": " + Count(counts.newAt[0]),
      "Number of Old Moons at " + place1Name + ": " + Count(counts.oldAt[0]),
      "",
      "Number of New Moons at " + place2Name + ": " + Count(counts.newAt[1]),
      "Number of Old Moons at " + place2Name + ": " + Count(counts.oldAt[1]),
      "",
      "Number of total new moons found: " + Count(counts.totalNew),
      "Number of total old moons found: " + Count(counts.totalOld),
      "Number of total moons found: " + Count(counts.total),
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace bq
