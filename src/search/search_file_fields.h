#pragma once
// Reading and writing the fields of the search files' record lines (moladim files and
// search results files): every value checked, a failure naming its line.
#include <cstdint>
#include <string>
#include <vector>

#include "common/place_ranges.h"
#include "common/program_state.h"

namespace bq {

// Raised when a file is not of the kind being opened: its signature line or the zone field
// of its (first) place record does not read. The opener asks whether to try again.
struct NotThisKindOfFile {};

// Raises ProgramError `number` whose description names the 1-based `line`.
[[noreturn]] void FailInLine(int number, int line);

// Field `index` of `fields` from `line`: error 62 when there is none.
const std::string& FieldText(const std::vector<std::string>& fields, std::size_t index, int line);
// Field `index` as a finite number in `range`: 62 missing, 13 not a number, 6 too large,
// 380 outside the range.
double FieldNumber(const std::vector<std::string>& fields, std::size_t index, int line,
                   ValueRange range);
// Field `index` as one of the whole numbers `allowed` (written as doubles or integers): 380
// for any other value.
std::int16_t FieldChoice(const std::vector<std::string>& fields, std::size_t index, int line,
                         const std::vector<int>& allowed);

// A name from a file as a message quotes it: at most 60 characters, a longer one cut and
// ended by "…".
std::string QuotedNameText(const std::string& name);

// Name, longitude, latitude, height and zone from fields `first` to `first + 4`, each in its
// range; a name with a PlaceNameFault does not read (380).
PlaceRecord ReadPlaceFields(const std::vector<std::string>& fields, std::size_t first, int line);
// The same five fields in record-line form: the quoted name, three doubles, a single.
std::string PlaceFieldsText(const PlaceRecord& place);

// Whether the two places agree as the openers compare them: name, and zone in single
// precision (coordinates and heights are not compared).
bool SamePlace(const PlaceRecord& a, const PlaceRecord& b);

}  // namespace bq
