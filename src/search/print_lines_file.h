#pragma once
// The print lines of a printout that a writer records into a file: kept in a temporary file
// of the system's temporary folder for as long as they are read back, never in the program
// folder.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "search/result_rows.h"

namespace bq {

// Writes print lines into the sink; sets `ier` to -1 when it failed.
using PrintLinesWriter = std::function<void(const LineSink& sink, std::int16_t& ier)>;

// The lines `write` records, read back from a temporary file (CR LF endings dropped); the
// file is removed on every path. None when the file cannot be made or written, or `write`
// reports a failure.
std::optional<std::vector<std::string>> RecordPrintLines(const PrintLinesWriter& write);

}  // namespace bq
