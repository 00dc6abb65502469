/*
 * Keeps the in-memory place list in step with its file. Lines are parsed one by one, and a line
 * that fails becomes a damaged entry at the same index instead of being dropped, so later entries
 * keep their positions. The loader reports an unreadable file and empties the list, while a bad
 * line never stops the load. PlaceListPosition then finds a recorded place again in the filled
 * list by coordinates and name. PlaceList's four vectors grow together, and placeListLast stays
 * their size less one.
 */
#include "common/place_list.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

#include "common/errors.h"
#include "common/file_checks.h"
#include "common/place_list_damage.h"
#include "common/place_name_check.h"
#include "common/program_state.h"
#include "common/program_folder.h"
#include "common/text_numbers.h"
#include "common/utf8_texts.h"

namespace bq {

void PlaceList::clear() {
  placeListNames.clear();
  placeListCoords.clear();
  placeListZones.clear();
  placeListDamaged.clear();
  // -1 marks the empty list, so a loop up to placeListLast runs no times.
  placeListLast = -1;
}

void PlaceList::append(const PlaceListRecord& r) {
  const float zone = ToSingle(r.zone);  // first, so that a refused record leaves no trace
  placeListNames.push_back(r.name);
  placeListCoords.push_back({r.longitude, r.latitude, r.height});
  placeListZones.push_back(zone);
  placeListDamaged.push_back(false);
  placeListLast = static_cast<std::int32_t>(placeListNames.size()) - 1;
}

void PlaceList::appendDamaged() {
  // A default record gives the empty name and zero coordinates; its zone 0 passes the
  // single-precision check.
  append(PlaceListRecord{});
  placeListDamaged.back() = true;
}

bool PlaceList::holdsPlace(int index) const {
  // A damaged entry is refused even though its index lies in range.
  return index >= 0 && index <= placeListLast && !placeListDamaged[std::size_t(index)];
}

PlaceListRecord ParsePlaceListRecord(const std::string& line) {
  const auto mismatch = [] { return ProgramError(kErrTypeMismatch, ErrorDescription(kErrTypeMismatch)); };
  std::size_t i = line.find_first_not_of(" \t");
  // Leading blanks are skipped, and the record must open with a quote. The name runs to the next
  // quote, so it may hold commas but never a quote.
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
  // Each number must follow a comma and runs to the next comma or the line's end. With fewer than
  // four numbers, i reaches npos too early and the line is refused.
  double* numbers[] = {&r.longitude, &r.latitude, &r.height, &r.zone};
  for (double* number : numbers) {
    if (i == std::string::npos || line[i] != ',') throw mismatch();
    const std::size_t end = line.find(',', i + 1);
    *number = ParseStrictNumber(line.substr(i + 1, end == std::string::npos ? end : end - i - 1));
    i = end;
  }
  // After the zone, i is npos only where no comma followed; a sixth field leaves i at its comma
  // and is refused.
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

// The record of a line, its zone within single precision (else ProgramError 6).
PlaceListRecord ParseListedLine(const std::string& line) {
  const PlaceListRecord record = ParsePlaceListRecord(line);
  // The same zone check that append makes, run here so that an out-of-range zone becomes this
  // line's fault instead of an error while filling.
  ToSingle(record.zone);
  return record;
}

}  // namespace

std::vector<PlaceListLine> ReadPlaceListFile(const std::filesystem::path& file) {
  std::vector<PlaceListLine> lines;
  if (CheckFile(file) == FileCheck::Missing) return lines;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ProgramError(kErrFileNotFound, ErrorDescription(kErrFileNotFound));
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    // getline splits on LF; a CR before it is dropped, so CR LF and LF files read alike.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (number == 1) text = std::string(WithoutByteOrderMark(text));  // as some editors save it
    // Blank lines get no entry, yet the line number still counts them.
    if (text.find_first_not_of(" \t") == std::string::npos) continue;
    PlaceListLine line{number, text, std::nullopt, std::nullopt};
    try {
      line.record = ParseListedLine(text);
    } catch (const ProgramError& e) {
      line.fault = e;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void FillPlaceList(const std::vector<PlaceListLine>& lines) {
  PlaceList& list = programState().placeList;
  list.clear();
  for (const PlaceListLine& line : lines) {
    // Entries follow line order, so a damaged line still holds the index that the places after it
    // were recorded with.
    if (line.record)
      list.append(*line.record);
    else
      list.appendDamaged();
  }
}

void LoadPlaceList() {
  std::vector<PlaceListLine> lines;
  try {
    lines = ReadPlaceListFile(ProgramFile(kPlaceListFile));
  } catch (const ProgramError& e) {
    // The list is emptied rather than left holding an earlier load.
    programState().placeList.clear();
    ReportError(e, "LoadPlaceList", Owner::Module, "Module1");
    return;
  }
  FillPlaceList(lines);
  NoteDamagedLines(lines);
}

bool SameCoordinates(double longitude1, double latitude1, double longitude2, double latitude2) {
  // Example: 35.216674 and 35.216668 scale to 3521667.4 and 3521666.8, both round to 3521667, and
  // so match.
  return std::nearbyint(longitude1 * 1e5) == std::nearbyint(longitude2 * 1e5) &&
         std::nearbyint(latitude1 * 1e5) == std::nearbyint(latitude2 * 1e5);
}

std::int32_t PlaceListPosition(const PlaceList& list, std::int32_t position, double longitude,
                               double latitude, const std::string& name) {
  // A position of 0 or less marks a place not taken from the list.
  if (position <= 0) return 0;
  const auto standsThere = [&](std::int64_t index) {
    return index >= 0 && index <= list.placeListLast && list.holdsPlace(int(index)) &&
           SameCoordinates(list.placeListCoords[std::size_t(index)][0],
                           list.placeListCoords[std::size_t(index)][1], longitude, latitude);
  };
  // No name is no name to look for: a record left without one is no nearer than any other.
  const auto bearsName = [&](std::int64_t index) {
    return !name.empty() && list.placeListNames[std::size_t(index)] == name;
  };
  // Outwards from the kept position, over the list's entries only: first for the entry that
  // bears the place's own name, then for any.
  const std::int64_t kept = std::int64_t(position) - 1, last = list.placeListLast;
  // The first pass accepts only entries bearing the name; the second accepts any entry at the
  // coordinates.
  for (const bool named : {true, false}) {
    // The distance starts at kept - last when kept lies past the end, so the first indices tried
    // reach the list, and it stops once both sides have left it. Example: position 5 in a list of
    // three entries gives kept 4 and distances 2 to 4, trying indices 2, 6, 1, 7, 0, 8.
    for (std::int64_t distance = std::max<std::int64_t>(0, kept - last);
         distance <= std::max(kept, last - kept); ++distance) {
      // The lower index is tried first, so of two entries as near the earlier wins; standsThere
      // refuses indices outside the list, and the result is 1-based.
      for (const std::int64_t index : {kept - distance, kept + distance})
        if (standsThere(index) && (!named || bearsName(index))) return std::int32_t(index + 1);
    }
  }
  return 0;
}

std::int32_t PlaceListPosition(const PlaceList& list, const PlaceRecord& place) {
  return PlaceListPosition(list, place.listIndex, place.longitude, place.latitude, place.name);
}

}  // namespace bq
