#pragma once
// The list of named places: its file "brellworl.sav" in the program folder, one record a
// line ("name",longitude,latitude,height,zone with CR LF), and its copy in memory.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/errors.h"

namespace bq {

struct PlaceRecord;  // program_state.h, which holds the list

inline constexpr const char* kPlaceListFile = "brellworl.sav";
inline constexpr const char* kPlaceListTempFile = "brellworl.tmp";

// 1-based position of the default place (Jerusalem: 35.21667 E, 31.78333 N, 762 m, zone 2)
// in the shipped place list; the list position both places start with.
inline constexpr std::int32_t kDefaultPlaceListIndex = 173;

// One record of the file.
struct PlaceListRecord {
  std::string name;
  double longitude = 0;  // degrees, east positive
  double latitude = 0;   // degrees, north positive
  double height = 0;     // metres
  double zone = 0;       // hours east of Greenwich, fraction included
};

// The saved places in memory, one entry for each line of the file that is not blank, in file
// order from index 0. A line the loader cannot read keeps its position as an entry that names
// no place (empty name, zero coordinates) and cannot be chosen, so that every later entry keeps
// the position a place recorded with it. Zones keep their fraction (5.5, 5.75 and 9.5 are real
// zones).
struct PlaceList {
  std::vector<std::string> placeListNames;
  std::vector<std::array<double, 3>> placeListCoords;  // longitude, latitude, height
  std::vector<float> placeListZones;                   // hours east of Greenwich
  std::vector<bool> placeListDamaged;                  // the entry's line could not be read
  std::int32_t placeListLast = -1;                     // index of the last entry

  void clear();
  // Adds a record; a zone beyond single precision raises ProgramError 6 and adds nothing.
  void append(const PlaceListRecord& record);
  // Adds the entry of a line that could not be read.
  void appendDamaged();
  // Whether entry `index` exists and names a place: one the places window offers.
  bool holdsPlace(int index) const;
};

// One line of the file (line end already removed; blanks around fields allowed, numbers
// such as ".5" accepted) as a record. A line that is not five such fields raises
// ProgramError 13 (type mismatch), a name with a PlaceNameFault ProgramError 380 (invalid
// property value).
PlaceListRecord ParsePlaceListRecord(const std::string& line);
// The line of a record, without its line end. A name with a PlaceNameFault cannot be written
// (the form has no escape for a quote, and the loader refuses the others): ProgramError 5.
std::string FormatPlaceListRecord(const PlaceListRecord& record);

// A line of the place list file and what the loader makes of it: its record, or the error
// for which the loader leaves it out of the list: a line that is not five fields, a name with
// a PlaceNameFault, or a zone beyond single precision.
struct PlaceListLine {
  int number = 0;    // in the file, from 1
  std::string text;  // as it stands, without its line end
  std::optional<PlaceListRecord> record;
  std::optional<ProgramError> fault;  // set when record is not
};
// Every line of the file that is not blank, in file order. A missing file gives none, an
// unreadable one ProgramError 53.
std::vector<PlaceListLine> ReadPlaceListFile(const std::filesystem::path& file);

// programState().placeList from the lines, in their order: a line without a record keeps its
// position as a damaged entry.
void FillPlaceList(const std::vector<PlaceListLine>& lines);

// Fills programState().placeList from the program folder's place list file, in file order; a
// missing file gives an empty list. The lines that cannot be read and are new since the last
// reading wait for TellPlaceListDamage (place_list_damage.h); a reload of the same lines adds
// nothing.
void LoadPlaceList();

// Whether two places stand at the same longitude and latitude (degrees) to five decimals, about
// a metre: the same place, whatever its name.
bool SameCoordinates(double longitude1, double latitude1, double longitude2, double latitude2);

// The position (from 1) of the entry of `list` that stands for a place recorded at position
// `position` (from 1) with `longitude`, `latitude` and `name`: among the entries that name a
// place at those coordinates (SameCoordinates), the one bearing `name` nearest `position`, or,
// none bearing it or `name` empty, the one nearest `position` (the earlier of two as near), as after lines
// were added, removed, split or renamed before it; 0 where none stands there or `position` is
// 0 (a place not from the list). Costs at most two passes over the list.
std::int32_t PlaceListPosition(const PlaceList& list, std::int32_t position, double longitude,
                               double latitude, const std::string& name);

// The position of the entry that stands for `place` now: PlaceListPosition from its own list
// position, coordinates and name. Every reader of a place's list entry goes through it, so that
// a place bears a record's name only where that record stands at its coordinates.
std::int32_t PlaceListPosition(const PlaceList& list, const PlaceRecord& place);

}  // namespace bq
