#include "common/place_list.h"

#include <algorithm>
#include <fstream>

#include "common/errors.h"
#include "common/file_checks.h"
#include "common/place_name_check.h"
#include "common/program_state.h"
#include "common/program_folder.h"
#include "common/text_numbers.h"

namespace bq {

void PlaceList::clear() {
  placeListNames.clear();
  placeListCoords.clear();
  placeListZones.clear();
  placeListLast = -1;
}

void PlaceList::append(const PlaceListRecord& r) {
  const float zone = ToSingle(r.zone);  // first, so that a refused record leaves no trace
  placeListNames.push_back(r.name);
  placeListCoords.push_back({r.longitude, r.latitude, r.height});
  placeListZones.push_back(zone);
  placeListLast = static_cast<std::int32_t>(placeListNames.size()) - 1;
}

PlaceListRecord ParsePlaceListRecord(const std::string& line) {
  const auto mismatch = [] { return ProgramError(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch)); };
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '"') throw mismatch();
  const std::size_t close = line.find('"', i + 1);
  if (close == std::string::npos) throw mismatch();
  PlaceListRecord r;
  r.name = line.substr(i + 1, close - i - 1);
  // A name no place could bear (a control character, or longer than the places window takes)
  // is refused here, so that it never reaches a label or the settings store.
  if (FindPlaceNameFault(r.name) != PlaceNameFault::None)
    throw ProgramError(kErrInvalidPropertyValue, ErrorDescription(kErrInvalidPropertyValue));
  i = line.find_first_not_of(" \t", close + 1);
  double* numbers[] = {&r.longitude, &r.latitude, &r.height, &r.zone};
  for (double* number : numbers) {
    if (i == std::string::npos || line[i] != ',') throw mismatch();
    const std::size_t end = line.find(',', i + 1);
    *number = ParseStrictNumber(line.substr(i + 1, end == std::string::npos ? end : end - i - 1));
    i = end;
  }
  if (i != std::string::npos) throw mismatch();
  return r;
}

std::string FormatPlaceListRecord(const PlaceListRecord& r) {
  if (FindPlaceNameFault(r.name) != PlaceNameFault::None)
    throw ProgramError(kErrInvalidCall, ErrorDescription(kErrInvalidCall));
  return '"' + r.name + "\"," + PlainNumber(r.longitude) + ',' + PlainNumber(r.latitude) + ',' +
         PlainNumber(r.height) + ',' + PlainNumber(r.zone);
}

namespace {

// A line that is not blank, with its number in the file (from 1).
struct NumberedLine {
  int number;
  std::string text;
};

std::vector<NumberedLine> ReadNumberedLines(const std::filesystem::path& file) {
  std::vector<NumberedLine> lines;
  if (CheckFile(file) == FileCheck::Missing) return lines;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ProgramError(kErrFileNotFound, ErrorDescription(kErrFileNotFound));
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back({number, line});
  }
  return lines;
}

// The record of a numbered line of `file`, its zone within single precision (else
// ProgramError 6); a bad line's error names the line and the file.
PlaceListRecord ParseNumberedLine(const NumberedLine& line, const std::filesystem::path& file) {
  try {
    const PlaceListRecord record = ParsePlaceListRecord(line.text);
    ToSingle(record.zone);
    return record;
  } catch (const ProgramError& e) {
    throw ProgramError(e.number(), e.description() + " at line " + std::to_string(line.number) +
                                       " of " + file.filename().string());
  }
}

}  // namespace

std::vector<PlaceListLine> ReadPlaceListFile(const std::filesystem::path& file) {
  std::vector<PlaceListLine> lines;
  for (const NumberedLine& line : ReadNumberedLines(file)) {
    PlaceListLine read{line.text, std::nullopt, std::nullopt};
    try {
      read.record = ParseNumberedLine(line, file);
    } catch (const ProgramError& e) {
      read.fault = e;
    }
    lines.push_back(std::move(read));
  }
  return lines;
}

void FillPlaceList(const std::vector<PlaceListLine>& lines) {
  PlaceList& list = programState().placeList;
  list.clear();
  for (const PlaceListLine& line : lines)
    if (line.record) list.append(*line.record);
}

void LoadPlaceList() {
  std::vector<PlaceListLine> lines;
  try {
    lines = ReadPlaceListFile(ProgramFile(kPlaceListFile));
  } catch (const ProgramError& e) {
    programState().placeList.clear();
    ReportError(e, "LoadPlaceList", Owner::Module, "Module1");
    return;
  }
  FillPlaceList(lines);
  const auto bad = std::find_if(lines.begin(), lines.end(),
                                [](const PlaceListLine& line) { return !line.record; });
  if (bad != lines.end()) ReportError(*bad->fault, "LoadPlaceList", Owner::Module, "Module1");
}

}  // namespace bq
