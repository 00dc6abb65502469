#include "common/place_list_damage.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "common/errors.h"
#include "common/place_list.h"
#include "common/program_state.h"

namespace bq {
namespace {

// How many of the lines still to be told the message names one by one.
constexpr std::size_t kDamagedLinesNamed = 10;

// Stands for the line after the last.
constexpr std::uint64_t kNoLine = 0;

std::uint64_t HashOfWords(const HashKey& key, std::initializer_list<std::uint64_t> words) {
  return KeyedHash(key, std::string_view(reinterpret_cast<const char*>(words.begin()),
                                         words.size() * sizeof(std::uint64_t)));
}

// A damaged line of this reading not yet paired: its clues and its index among the lines.
struct UnpairedLine {
  DamagedLineClues clues;
  std::size_t index = 0;
};

bool Damaged(const std::vector<PlaceListLine>& lines, std::size_t i) {
  return i < lines.size() && !lines[i].record;
}

// Each damaged line of `lines` with its clues, hashed under `key`, in file order.
std::vector<UnpairedLine> DamagedLines(const std::vector<PlaceListLine>& lines,
                                       const HashKey& key) {
  // The texts' hashes, of the damaged lines and the lines after them only.
  std::vector<std::uint64_t> texts(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (Damaged(lines, i - 1) || Damaged(lines, i))  // i - 1 wraps past the end for i = 0
      texts[i] = KeyedHash(key, lines[i].text);
  std::vector<UnpairedLine> damaged;
  std::uint64_t records = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!Damaged(lines, i)) {
      ++records;
      continue;
    }
    const std::uint64_t next = i + 1 < lines.size() ? texts[i + 1] : kNoLine;
    damaged.push_back(
        {{HashOfWords(key, {texts[i], next}), HashOfWords(key, {texts[i], records})}, i});
  }
  return damaged;
}

// Lines of the last reading not yet paired: their clues and how many bear them.
using UnpairedLast = KeyCounts<DamagedLineClues>::Counted;

// Pairs each of `lines`, the earlier in the file first, with a line of `last` that has the
// same clue (as `clueOf` takes it from the clues), one to one, and drops the paired lines
// from both.
template <class ClueOf>
void PairOff(std::vector<UnpairedLine>& lines, std::vector<UnpairedLast>& last, ClueOf clueOf) {
  std::sort(lines.begin(), lines.end(), [&](const UnpairedLine& a, const UnpairedLine& b) {
    return std::pair(clueOf(a.clues), a.index) < std::pair(clueOf(b.clues), b.index);
  });
  std::sort(last.begin(), last.end(), [&](const UnpairedLast& a, const UnpairedLast& b) {
    return clueOf(a.key) < clueOf(b.key);
  });
  auto from = last.begin();
  std::vector<UnpairedLine> unpaired;
  for (const UnpairedLine& line : lines) {
    const auto clue = clueOf(line.clues);
    while (from != last.end() && (from->copies == 0 || clueOf(from->key) < clue)) ++from;
    if (from != last.end() && clueOf(from->key) == clue)
      --from->copies;
    else
      unpaired.push_back(line);
  }
  lines = std::move(unpaired);
  std::erase_if(last, [](const UnpairedLast& l) { return l.copies == 0; });
}

// The lines of `lines` that no line of the last reading pairs with: first those with both
// clues alike, then either.
std::vector<UnpairedLine> Unpaired(std::vector<UnpairedLine> lines,
                                   const KeyCounts<DamagedLineClues>& lastReading) {
  std::vector<UnpairedLast> last = lastReading.counted();
  if (last.empty()) return lines;
  PairOff(lines, last, [](const DamagedLineClues& c) { return c; });
  PairOff(lines, last, [](const DamagedLineClues& c) { return c.withNextLine; });
  PairOff(lines, last, [](const DamagedLineClues& c) { return c.withRecordsBefore; });
  return lines;
}

// Identical lines side by side cannot be told apart: of each run of them, the later ones are
// taken for the new ones, as many as `isNew` marks in the run.
void TakeTheLaterCopiesForNew(const std::vector<PlaceListLine>& lines, std::vector<bool>& isNew) {
  for (std::size_t first = 0; first < lines.size();) {
    std::size_t end = first, newInRun = 0;
    while (Damaged(lines, end) && lines[end].text == lines[first].text) {
      newInRun += isNew[end];
      isNew[end++] = false;
    }
    for (std::size_t k = end - newInRun; k < end; ++k) isNew[k] = true;
    first = std::max(end, first + 1);
  }
}

// Keeps `line` among the first kDamagedLinesNamed untold lines by number.
void KeepAmongFirst(std::vector<DamagedPlaceListLine>& first, DamagedPlaceListLine line) {
  const auto at = std::upper_bound(
      first.begin(), first.end(), line.number,
      [](int number, const DamagedPlaceListLine& kept) { return number < kept.number; });
  if (at == first.end() && first.size() >= kDamagedLinesNamed) return;
  first.insert(at, std::move(line));
  if (first.size() > kDamagedLinesNamed) first.pop_back();
}

}  // namespace

void NoteDamagedLines(const std::vector<PlaceListLine>& lines) {
  PlaceListDamage& damage = programState().placeListDamage;
  std::vector<UnpairedLine> reading = DamagedLines(lines, damage.hashKey);
  std::vector<DamagedLineClues> clues;
  clues.reserve(reading.size());
  for (const UnpairedLine& line : reading) clues.push_back(line.clues);
  std::vector<bool> isNew(lines.size());
  for (const UnpairedLine& unpaired : Unpaired(std::move(reading), damage.lastReading))
    isNew[unpaired.index] = true;
  TakeTheLaterCopiesForNew(lines, isNew);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!isNew[i]) continue;
    ++damage.untoldCount;
    KeepAmongFirst(damage.untoldFirst, {lines[i].number, lines[i].fault->description()});
  }
  damage.lastReading = KeyCounts(std::move(clues));
}

void TellPlaceListDamage() {
  PlaceListDamage& damage = programState().placeListDamage;
  const std::size_t count = std::exchange(damage.untoldCount, 0);
  const std::vector<DamagedPlaceListLine> first = std::exchange(damage.untoldFirst, {});
  if (count == 0) return;
  const std::string file = kPlaceListFile;
  std::string text = count == 1
      ? "A line of " + file + " cannot be read. It is left out of the place list and kept in "
        "the file as it stands:"
      : std::to_string(count) + " lines of " + file + " cannot be read. They are left out of "
        "the place list and kept in the file as they stand:";
  for (const DamagedPlaceListLine& line : first)
    text += "\nline " + std::to_string(line.number) + ": " + line.reason;
  if (count > first.size()) text += "\nand " + std::to_string(count - first.size()) + " more.";
  messageBoxes().inform(text, kProgramName, MessageBoxes::Icon::Exclamation);
}

}  // namespace bq
