/*
 * Reads and writes the fields of the search files' record lines: FieldText and FieldNumber are the
 * base on which FieldChoice and ReadPlaceFields build, and every failure passes through FailInLine
 * so that its error names the 1-based line. PlaceFieldsText writes the same five place fields that
 * ReadPlaceFields reads back.
 */
#include "search/search_file_fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/errors.h"
#include "common/place_name_check.h"
#include "common/record_fields.h"
#include "common/text_numbers.h"
#include "common/utf8_texts.h"
#include "search/search_numbers.h"

namespace bq {

void FailInLine(int number, int line) {
  throw ProgramError(number, ErrorDescription(number) + " in line " + std::to_string(line));
}

const std::string& FieldText(const std::vector<std::string>& fields, std::size_t index,
                             int line) {
  if (index >= fields.size()) FailInLine(kErrPastEndOfFile, line);
  return fields[index];
}

double FieldNumber(const std::vector<std::string>& fields, std::size_t index, int line,
                   ValueRange range) {
  double value = 0;
  try {
    value = ParseStrictNumber(FieldText(fields, index, line));
  } catch (const ProgramError& error) {
    // A missing field is rethrown as it stands, because FieldText already named the line; any
    // other parse error is raised again with the line added.
    if (error.number() == kErrPastEndOfFile) throw;
    FailInLine(error.number(), line);
  }
  if (!range.holds(value)) FailInLine(kErrInvalidPropertyValue, line);
  return value;
}

std::int16_t FieldChoice(const std::vector<std::string>& fields, std::size_t index, int line,
                         const std::vector<int>& allowed) {
  // The whole double range leaves only the parse checks, then equality picks the choice: "2.0"
  // matches 2, while "2.5" matches none and fails with 380.
  const double value = FieldNumber(fields, index, line,
                                   {-std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::max()});
  for (int choice : allowed)
    if (value == choice) return std::int16_t(choice);
  FailInLine(kErrInvalidPropertyValue, line);
}

std::string QuotedNameText(const std::string& name) {
  constexpr int kShownCharacters = 60;
  return ShortenedText(name, kShownCharacters);
}

PlaceRecord ReadPlaceFields(const std::vector<std::string>& fields, std::size_t first,
                            int line) {
  PlaceRecord place;
  place.name = FieldText(fields, first, line);
  // The name is checked before any number, so a faulty name gives 380 even when later fields are
  // also bad.
  if (FindPlaceNameFault(place.name) != PlaceNameFault::None)
    FailInLine(kErrInvalidPropertyValue, line);
  place.longitude = FieldNumber(fields, first + 1, line, kLongitudeRange);
  place.latitude = FieldNumber(fields, first + 2, line, kLatitudeRange);
  place.height = FieldNumber(fields, first + 3, line, kHeightRange);
  // The zone is kept as a float, matching SingleText in PlaceFieldsText and the float comparison
  // in SamePlace.
  place.timeZone = float(FieldNumber(fields, first + 4, line, kZoneRange));
  return place;
}

std::string PlaceFieldsText(const PlaceRecord& place) {
  return QuotedField(place.name) + "," + NumberText(place.longitude) + "," +
         NumberText(place.latitude) + "," + NumberText(place.height) + "," +
         SingleText(place.timeZone);
}

bool SamePlace(const PlaceRecord& a, const PlaceRecord& b) {
  return a.name == b.name && a.timeZone == b.timeZone;
}

}  // namespace bq
