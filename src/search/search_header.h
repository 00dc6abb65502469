#pragma once
// The head of a search result text (results file, its print copy, the crescent search's
// log): signature and time stamp, both places, the criteria in force, the time constant and
// the column titles at the fixed tab columns.
#include <cstdint>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "search/result_rows.h"

namespace bq {

struct SearchHeaderInputs {
  PlaceRecord place1, place2;
  std::int16_t daylightSaving = 0;  // -1 or 0
  SearchParamTable params;
  bool searchRunning = false;  // step 2 runs: the "Search started: " line
  std::string now;             // the current date and time in the general form
};

// The nine column titles of a result table, one per tab stop.
std::vector<std::string> ResultTitleFields();

// Writes the head line by line into `sink`; the column titles follow `rowBreak`.
void WriteSearchHeader(const SearchHeaderInputs& in, RowBreak rowBreak, const LineSink& sink);

}  // namespace bq
