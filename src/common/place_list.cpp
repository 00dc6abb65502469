#include "common/place_list.h"

#include <fstream>

#include "common/errors.h"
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
  placeListNames.push_back(r.name);
  placeListCoords.push_back({r.longitude, r.latitude, r.height});
  placeListZones.push_back(ToSingle(r.zone));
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
  if (r.name.find('"') != std::string::npos)
    throw ProgramError(kErrInvalidCall, ErrorDescription(kErrInvalidCall));
  return '"' + r.name + "\"," + PlainNumber(r.longitude) + ',' + PlainNumber(r.latitude) + ',' +
         PlainNumber(r.height) + ',' + PlainNumber(r.zone);
}

std::vector<std::string> ReadPlaceListLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  if (!std::filesystem::exists(file)) return lines;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ProgramError(kErrFileNotFound, ErrorDescription(kErrFileNotFound));
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

std::vector<PlaceListRecord> ReadPlaceListRecords(const std::filesystem::path& file) {
  std::vector<PlaceListRecord> records;
  for (const std::string& line : ReadPlaceListLines(file))
    records.push_back(ParsePlaceListRecord(line));
  return records;
}

void LoadPlaceList() {
  PlaceList& list = programState().placeList;
  list.clear();
  for (const PlaceListRecord& record : ReadPlaceListRecords(ProgramFile(kPlaceListFile)))
    list.append(record);
}

}  // namespace bq
