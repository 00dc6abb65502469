#pragma once
// The moladim file (".sea"): the signature line, the place whose test step 1 ran with its
// molad method, and the records of the molad work file "\Search.txt" unchanged.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/program_state.h"
#include "search/molad_record.h"

namespace bq {

inline constexpr const char* kMoladimSignature = "BrellQuarnet moladim file";

// The place record: place number 1 or 2, molad method 0, 1 or 2, the place and the flag.
struct MoladimPlace {
  std::int16_t number = 1;
  std::int16_t method = 0;
  PlaceRecord place;
  std::int16_t daylightSaving = 0;
};

struct MoladimFileContent {
  MoladimPlace place;
  std::vector<std::string> lines;    // the work-file records as they stand
  std::vector<MoladRecord> records;  // the same, read
  // The failure of the first record that did not read (or, with none read, of the file that
  // holds none); the records before it stay.
  std::optional<ProgramError> error;
};

// The file's text, lines ended by CR LF.
std::string MoladimFileText(const MoladimPlace& place, const std::vector<std::string>& lines);

// Reads and checks a file. Raises NotThisKindOfFile when line 1 is not exactly the signature
// or the place record's zone field is not a number; ProgramError naming the line for an
// empty file or a missing, bad or out-of-range field of the place record. The records are
// read up to the first that does not read (kept as `error`, naming its line): six fields, a
// label "Month, year" of the years 5362 to 6000, a real date of 1601 to 2240 and time, a zone
// label, and a day count that agrees with its date, time and zone under the calculation
// method in force or under method 1 (`dayCountNow` gives the count of a date, time and zone
// under the method in force). A file without records has error 62 in line 3.
MoladimFileContent ReadMoladimFile(
    const std::string& content,
    double (*dayCountNow)(const std::string& date, const std::string& time, float zone));

// The day count of a date and time in a zone under the calculation method in force.
double DayCountInForce(const std::string& date, const std::string& time, float zone);

}  // namespace bq
