#pragma once
// The lines of the place list file that cannot be read: told to the user once a run, each line
// counted, however often the list is read again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bq {

struct PlaceListLine;

// A damaged line still to be told: its number in the file (from 1) and why it cannot be read.
struct DamagedPlaceListLine {
  int number = 0;
  std::string reason;
};

// What a run keeps of the damaged lines. A line is known by its text and by which copy of that
// text it is in the file, so that identical lines are each told once; only a 64-bit hash of
// each text is kept, never the text.
struct PlaceListDamage {
  // (hash of a damaged line's text, most copies of it seen in one reading), sorted by hash.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> seenCopies;
  std::size_t untoldCount = 0;
  std::vector<DamagedPlaceListLine> untoldFirst;  // the first of them by line number, at most 10
};

// Adds the damaged lines of one reading of the file (in file order) that this run has not yet
// seen to programState().placeListDamage, to be told by TellPlaceListDamage.
void NoteDamagedLines(const std::vector<PlaceListLine>& lines);

// Tells the user, in one message, of the place list's lines that LoadPlaceList could not read
// and that were not yet told of this run (their count, and the first of them by line number
// with the reason); nothing when there are none. Called once the busy pointer is gone.
void TellPlaceListDamage();

}  // namespace bq
