#pragma once
// The search results file (".ser", format 2.0, the older layout still read): the head and
// table that RecordMoonInfo writes, the crescent work file's lines under "[Moons.txt]" and
// the criteria table as numbers under "[Search Parameters]".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/program_state.h"
#include "search/result_rows.h"

namespace bq {

// The sections after the head and table, each line without its CR LF: entry 12 (an empty
// line, "[Moons.txt]", the work file's lines) and entry 13 (an empty line, "[Search
// Parameters]", the stored cells of `params` in four record lines).
std::vector<std::string> ResultsFileTail(const std::vector<std::string>& moonsLines,
                                         const SearchParamTable& params);

// Whether the 34 cells a results file stores agree in both tables.
bool StoredCellsEqual(const SearchParamTable& a, const SearchParamTable& b);

// A table row that did not read: its 1-based line and the error.
struct SkippedRow {
  int line = 0;
  int number = 0;
  std::string description;
};

// A stored parameter that the search window would not let into its table
// (SearchCellAccepted): its cell and its 1-based line.
struct RefusedCell {
  int cell = 0;
  int line = 0;
};

struct ResultsFileContent {
  PlaceRecord place1, place2;
  std::int16_t daylightSaving = 0;
  bool version2 = false;
  bool hasResults = false;      // "[Search results]" found
  // In file order, each in the form a save writes and reads back unchanged (a comma where
  // the table has no room for one, as in an older layout's time, becomes ";").
  std::vector<MoonListRow> rows;
  std::vector<SkippedRow> skippedRows;
  std::vector<std::string> moonsLines;  // the "[Moons.txt]" section
  bool hasParameters = false;   // "[Search Parameters]" found
  SearchParamTable params;      // its stored cells, the others 0
  std::vector<RefusedCell> refusedCells;  // among params, in file order
  // The failure of a parameter line; what was read before it stays, params are not whole.
  std::optional<ProgramError> error;
};

// Reads and checks a file. Raises NotThisKindOfFile when line 1 does not hold
// "BrellQuarnet search results file" or the first place's zone field is not a number;
// ProgramError naming the line for an empty file, one that ends before its place records, or
// a bad or out-of-range place value (a name with a PlaceNameFault among them). A parameter
// line that is missing, short, not a number or not finite ends the reading as `error`,
// naming its line. A stored parameter that the search window would refuse stays in params
// and is listed in refusedCells. A table row that does not read is left out and listed in
// skippedRows; a format 2.0 row that the writer broke over lines (the next line is blanks
// and a comma past column 10) is joined first.
ResultsFileContent ReadResultsFile(const std::string& content);

}  // namespace bq
