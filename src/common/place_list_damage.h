#pragma once
// The lines of the place list file that cannot be read: each told to the user once while it stays
// in the file, however often the list is read again, and a new one by its own line number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/key_runs.h"
#include "common/keyed_hash.h"

namespace bq {

struct PlaceListLine;

// A damaged line still to be told: its number in the file (from 1) and why it cannot be read.
struct DamagedPlaceListLine {
  int number = 0;
  std::string reason;
};

// What a damaged line of one reading is known by at the next: hashes of its text with the line
// just after it (kept as lines are added or removed before it), and of its text with the count
// of records before it (kept as lines change after it, and as the places window re-sorts
// records around it).
struct DamagedLineClues {
  std::uint64_t withNextLine = 0;
  std::uint64_t withRecordsBefore = 0;
  bool operator==(const DamagedLineClues&) const = default;
};

// What a run keeps of the last reading's damaged lines, to tell which lines of the next are new.
// The damaged lines of a reading are paired, one to one, with lines of the last that share
// their clues, else either of them, as many as can be (common/clue_pairing.h); the lines left
// unpaired are new (of identical lines side by side, the later ones where the pairs allow). So of
// each text, at least as many lines are told as were added, and a line the last reading had is
// told again only where both the line after it and the count of records before it changed (as
// where it was moved by hand past a record), or where it is a copy beside a new copy. Where as
// many lines pair one way as another, the lines are paired in file order, each first with a
// line of the last reading that stood after as many records (near it), else with one that
// stood before the same line, the earliest such line first, whatever the key: so a line whose
// neighbour below was replaced by a copy of it keeps its own line, and the copy is told. Limit: a copy added beside
// copies of its text may be named by the number of one of them, and one added where it shares
// a clue with a copy that was mended or removed passes for that one. Only hashes under a key
// drawn once a run are kept, in file order: 16 bytes a damaged line, less for copies side by
// side.
struct PlaceListDamage {
  HashKey hashKey = RandomHashKey();
  KeyRuns<DamagedLineClues> lastReading;
  std::size_t untoldCount = 0;
  std::vector<DamagedPlaceListLine> untoldFirst;  // the first of them by line number, at most 10
};

// Adds the damaged lines of one reading of the file (in file order) that are new since the last
// reading to programState().placeListDamage, to be told by TellPlaceListDamage, and keeps this
// reading's clues in their place.
void NoteDamagedLines(const std::vector<PlaceListLine>& lines);

// Tells the user, in one message, of the place list's lines that LoadPlaceList could not read
// and that were not yet told of (their count, and the first of them by line number
// with the reason); nothing when there are none. Called once the busy pointer is gone.
void TellPlaceListDamage();

}  // namespace bq
