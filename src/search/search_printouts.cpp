/*
 * Builds the lines and page rules of the search window's two printouts. MoladimPrintHeading
 * assembles the moladim head from the parameter table and both places, and PrintMoladimRow puts a
 * row at five fixed columns. The two Listing builders pair the rows with a PageRule, an
 * orientation, a point size and a column count. MoladimTitles produces the moladim titles for the
 * head and again for the page rule's repeat, while the moons page heading reuses the results-file
 * titles at their tab stops.
 */
#include "search/search_printouts.h"

#include <array>

#include "search/search_header.h"
#include "search/search_numbers.h"

namespace bq {
namespace {

// Start columns of the label, date, time, zone and difference fields.
constexpr std::array<int, 5> kMoladimStops{1, 20, 35, 48, 58};

// The method line of step 1's method `method`; method 0 has none.
void MethodLine(double method, std::vector<std::string>& lines) {
  // Any other method value, 0 included, adds no line.
  if (method == 1)
    lines.push_back("Molad based on max. allignment of solar and lunar geocentric ecliptic long.");
  else if (method == 2)
    lines.push_back("Molad based on minimum local elongation (moon-sun amg. separation.)");
}

std::string PlaceLine(const char* which, const PlaceRecord& place) {
  return std::string(which) + place.name + ", lon: " + SignedNumberText(place.longitude) +
         ", lat: " + SignedNumberText(place.latitude) + ", hgt: " +
         SignedNumberText(place.height) + ", TZ(td): " + SignedSingleText(place.timeZone);
}

// Lines g and h.
std::vector<std::string> MoladimTitles() {
  std::vector<std::string> lines;
  // The titles go through the same row printer as the data rows, so they fall on the same columns.
  PrintMoladimRow({"Molad", "Date", "Time", "Tz", "Separation from molad emsoyee"},
                  [&](const std::string& line) { lines.push_back(line); });
  lines.push_back(std::string(kMoladimColumns, '-'));
  return lines;
}

}  // namespace

std::vector<std::string> MoladimPrintHeading(const MoladimPrintHead& head) {
  const auto& p = head.params.cells;
  std::vector<std::string> lines{"Moladim; results, " + head.now, ""};
  // Only the first place whose enable cell is exactly 1.0 is named, with its method read from that
  // place's block, cell 10 or cell 21; when neither is set, no place or method line appears.
  if (p[0] == 1.0) {
    lines.push_back("Used 1st place to search for moladim");
    MethodLine(p[10], lines);
  } else if (p[11] == 1.0) {
    lines.push_back("Used 2nd place to search for moladim");
    MethodLine(p[21], lines);
  }
  lines.push_back(PlaceLine("First place: ", head.place1));
  lines.push_back(PlaceLine("Second place: ", head.place2));
  lines.push_back("");
  for (std::string& line : MoladimTitles()) lines.push_back(std::move(line));
  return lines;
}

void PrintMoladimRow(const std::vector<std::string>& texts, const LineSink& sink) {
  PrintAtColumns(texts, kMoladimStops, RowBreak::NewLine, sink);
}

Listing MoladimListing(std::vector<std::string> heading, std::vector<std::string> rows) {
  // The page rule carries its own copy of the titles and dashes, which come from the same builder
  // as the head's last lines.
  return {std::move(heading),
          std::move(rows),
          PageRule{kMoladimRowsPerPage, true, 0, MoladimTitles()},
          QPageLayout::Portrait,
          kMoladimPoints,
          kMoladimColumns};
}

Listing MoonsListing(std::vector<std::string> lines) {
  // The later-page heading starts with an empty line, then the titles at their tab stops and the
  // dashes.
  std::vector<std::string> pageHeading{""};
  PrintAtTabStops(ResultTitleFields(), RowBreak::NewLine,
                  [&](const std::string& line) { pageHeading.push_back(line); });
  pageHeading.push_back(std::string(kMoonsColumns, '-'));
  // The moons printout has no separate head: its head lines arrive inside `lines`.
  return {{},
          std::move(lines),
          PageRule{0, false, kMoonsLinesPerPage, std::move(pageHeading)},
          QPageLayout::Landscape,
          kMoonsPoints,
          kMoonsColumns};
}

}  // namespace bq
