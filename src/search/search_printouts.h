#pragma once
// The search window's two printouts as lines and page rules: the moladim list under its head
// (lines a to h), and the old/new moons list from its printed head and table.
#include <string>
#include <vector>

#include "common/program_state.h"
#include "dialogs/list_printout.h"
#include "search/result_rows.h"

namespace bq {

// The moladim printout's size and page length: rows on a page before the titles again.
inline constexpr double kMoladimPoints = 9;
inline constexpr int kMoladimColumns = 150;
inline constexpr int kMoladimRowsPerPage = 60;
// The moons printout's: lines on a page, the headings of every later page included.
inline constexpr double kMoonsPoints = 7;
inline constexpr int kMoonsColumns = 185;
inline constexpr int kMoonsLinesPerPage = 71;

// What the moladim printout's head names.
struct MoladimPrintHead {
  std::string now;          // the current date and time in the general date form
  SearchParamTable params;  // the criteria in force: which place step 1 used, its method
  PlaceRecord place1, place2;
};

// Lines a to h: the title with the time stamp, the place used and its method (when step 1
// used a place), both places, the column titles and 150 dashes.
std::vector<std::string> MoladimPrintHeading(const MoladimPrintHead& head);
// A row of the moladim list (label, date, time, zone text, difference) at columns 1, 20, 35,
// 48 and 58; a field whose column is taken starts a new line at its column.
void PrintMoladimRow(const std::vector<std::string>& texts, const LineSink& sink);

// The moladim printout: portrait, the titles and dashes again after every 60th row (also
// after the last one).
Listing MoladimListing(std::vector<std::string> heading, std::vector<std::string> rows);
// The moons printout from the lines of its head and table: landscape, 71 lines on the first
// page, and on every later page an empty line, the titles at their tab stops and 185 dashes
// before up to 68 lines.
Listing MoonsListing(std::vector<std::string> lines);

}  // namespace bq
