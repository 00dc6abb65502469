#pragma once
// The lines of the place list file that cannot be read: each told to the user once while it stays
// in the file, however often the list is read again, and a new one by its own line number.
#include <cstddef>
#include <string>
#include <vector>

#include "common/key_counts.h"
#include "common/keyed_hash.h"

namespace bq {

struct PlaceListLine;

// A damaged line still to be told: its number in the file (from 1) and why it cannot be read.
struct DamagedPlaceListLine {
  int number = 0;
  std::string reason;
};

// What a run keeps of the last reading's damaged lines, to tell which lines of the next are new.
// A damaged line is known by its text and two clues to where it stands: the lines just before
// and after it (kept as lines are added or removed elsewhere), and the count of records before it
// (kept as the places window re-sorts records around it). A line was told where a copy of its
// text in the last reading matches it on either clue; where more copies match a clue than
// before, the later ones are new. Limits: a line moved by hand past a record to other
// neighbours is told again; a new copy that takes over a mended one's neighbours or count of
// records passes for it. Only hashes under a key drawn once a run are kept: 16 bytes a damaged
// line, less for copies side by side.
struct PlaceListDamage {
  HashKey hashKey = RandomHashKey();
  KeyCounts besideLines;   // hashes of (the line before, the text, the line after)
  KeyCounts afterRecords;  // hashes of (the text, the records before it)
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
