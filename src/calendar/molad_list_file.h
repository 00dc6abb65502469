#pragma once
// The moladim list file "Moladim.txt" in the program folder: the months of the Hebrew year
// shown in the time and date window, one record per month, read back by its go-to-molad
// command. Each record is a line of two quoted, comma-separated fields, the civil date and
// the clock time of the molad: "Sep-15-2023","05:49:00". The file holds no zone: it is the
// one after "UT" in the first line of the moladim list.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace bq {

inline constexpr const char* kMoladListFileName = "Moladim.txt";

struct MoladListRecord {
  std::string date;  // civil form, "Sep-15-2023"
  std::string time;  // "HH:MM:SS"
};

// Replaces the file in one step with the records, lines ending in CR LF. Raises
// ProgramError 75 (path/file access error) when it cannot be written; the old file stays.
void WriteMoladListFile(const std::vector<MoladListRecord>& records);

// Record `index` (from 0) of the file. When the file is missing, holds fewer records, or a
// line that is not a record of a civil date and a clock time, shows a message saying so and
// returns nothing. Lines may end in LF or CR LF.
std::optional<MoladListRecord> ReadMoladListRecord(std::size_t index);

}  // namespace bq
