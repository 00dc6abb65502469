#pragma once
// The head and the table of the old/new moons list as a search results file (format 2.0)
// or the print copy holds them.
#include <cstdint>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "search/result_rows.h"
#include "search/search_header.h"

namespace bq {

// The head of the moons list from the state: both places, the daylight-saving flag, the
// table the list was found with (resultsSearchParams), the "Search started: " line while
// step 2 runs, and `now` (the general date form) as time stamp.
SearchHeaderInputs MoonInfoHead(const ProgramState& state, const std::string& now);

// Writes the head (entries 1 to 9), one table row per row of `rows` in their order and, for
// `pmode` 0, the closing empty line, into `sink`. `pmode` 0: a results file, every field
// after the first written as "," and its text, rows never broken, so that each reads back
// as one line; 1: print lines, fields without commas, a field that cannot start at its
// column going on at that column on a new line. Texts are written as they stand (the list's
// own texts). Returns ier: 0, or -1 when the sink failed (threw); the lines already given
// to the sink stay with it.
std::int16_t RecordMoonInfo(const SearchHeaderInputs& head, const std::vector<MoonListRow>& rows,
                            int pmode, const LineSink& sink);

}  // namespace bq
