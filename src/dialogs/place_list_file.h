#pragma once
// Writing the place list file: every change replaces the whole file at once, so that a
// failure half-way never leaves the user without a place list.
#include <filesystem>
#include <string>
#include <vector>

namespace bq {

// The list's order: names alphabetically without regard to case.
bool PlaceNameLess(const std::string& a, const std::string& b);

// Writes the lines (each given without its end) as `file`, CR LF after each, replacing the
// file atomically. A failure raises ProgramError and leaves the former file as it was.
void WritePlaceListLines(const std::vector<std::string>& lines, const std::filesystem::path& file);

// Sorts the program folder's place list file by name: the sorted copy is written as
// "brellworl.tmp" and then takes the place of "brellworl.sav" in one step. Each line is
// copied unchanged and exactly once (equal names keep their file order); a line that the
// loader cannot read (LoadPlaceList) stays where it stands, and the others are sorted around
// it. Returns, for each position in the list, the entry's former position there. A file that
// cannot be read or written (RequireWritable) raises ProgramError and stays as it was; the
// sorted file keeps the former one's mode.
std::vector<int> ResortPlaceListFile();

}  // namespace bq
