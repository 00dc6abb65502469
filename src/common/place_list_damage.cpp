#include "common/place_list_damage.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "common/clue_pairing.h"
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

// A damaged line of this reading: its clues and its index among the lines.
struct DamagedLine {
  DamagedLineClues clues;
  std::size_t index = 0;
};

bool Damaged(const std::vector<PlaceListLine>& lines, std::size_t i) {
  return i < lines.size() && !lines[i].record;
}

// Each damaged line of `lines` with its clues, hashed under `key`, in file order.
std::vector<DamagedLine> DamagedLines(const std::vector<PlaceListLine>& lines,
                                      const HashKey& key) {
  // The texts' hashes, of the damaged lines and the lines after them only.
  std::vector<std::uint64_t> texts(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (Damaged(lines, i - 1) || Damaged(lines, i))  // i - 1 wraps past the end for i = 0
      texts[i] = KeyedHash(key, lines[i].text);
  std::vector<DamagedLine> damaged;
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

// Marks in `isNew` the damaged lines of this reading (`damaged`, in file order, whose clues
// make `reading`) that the most pairs with the last reading's lines leave unpaired: of
// identical lines side by side, the later ones. Returns each line's class (by index among the
// lines; a class is a run of `reading`) and each class's pairs.
std::pair<std::vector<std::uint32_t>, std::vector<ClassPairs>> MarkUnpaired(
    const std::vector<DamagedLine>& damaged, const KeyRuns<DamagedLineClues>& reading,
    const KeyRuns<DamagedLineClues>& lastReading, std::vector<bool>& isNew) {
  const auto classes = [](const KeyRuns<DamagedLineClues>& runs) {
    std::vector<ClueClass> classes;
    classes.reserve(runs.runCount());
    runs.forEachRun([&](const DamagedLineClues& clues, std::uint32_t length) {
      classes.push_back({clues.withNextLine, clues.withRecordsBefore, length});
    });
    return classes;
  };
  const std::vector<ClueClass> now = classes(reading);
  std::vector<ClassPairs> pairs = PairMostByClues(now, classes(lastReading));
  std::vector<std::uint32_t> classOf(isNew.size());
  for (std::size_t c = 0, first = 0; c < now.size(); first += now[c++].count) {
    const std::uint32_t paired = pairs[c].byFirst + pairs[c].bySecond;
    for (std::size_t i = first; i < first + now[c].count; ++i) {
      classOf[damaged[i].index] = std::uint32_t(c);
      isNew[damaged[i].index] = i - first >= paired;
    }
  }
  return {std::move(classOf), std::move(pairs)};
}

// Identical lines side by side cannot be told apart: in each run of them where a new one is
// marked before the last, the last is taken for it, where its pair can pass to that one (the
// pair shares the clue of the records before, which the whole run shares).
void TakeTheLastCopyForNew(const std::vector<PlaceListLine>& lines,
                           const std::vector<std::uint32_t>& classOf,
                           std::vector<ClassPairs>& pairs, std::vector<bool>& isNew) {
  for (std::size_t first = 0; first < lines.size();) {
    std::size_t end = first + 1;
    while (Damaged(lines, first) && Damaged(lines, end) && lines[end].text == lines[first].text)
      ++end;
    const std::size_t last = end - 1;
    const auto marked = std::find(isNew.begin() + std::ptrdiff_t(first),
                                  isNew.begin() + std::ptrdiff_t(last), true);
    if (marked != isNew.begin() + std::ptrdiff_t(last) && !isNew[last] &&
        pairs[classOf[last]].bySecond > 0) {
      const std::size_t earlier = std::size_t(marked - isNew.begin());
      --pairs[classOf[last]].bySecond;
      ++pairs[classOf[earlier]].bySecond;
      isNew[earlier] = false;
      isNew[last] = true;
    }
    first = end;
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
  std::vector<DamagedLine> damaged = DamagedLines(lines, damage.hashKey);
  std::vector<DamagedLineClues> clues;
  clues.reserve(damaged.size());
  for (const DamagedLine& line : damaged) clues.push_back(line.clues);
  KeyRuns<DamagedLineClues> reading(std::move(clues));
  std::vector<bool> isNew(lines.size());
  auto [classOf, pairs] = MarkUnpaired(damaged, reading, damage.lastReading, isNew);
  damaged = {};
  TakeTheLastCopyForNew(lines, classOf, pairs, isNew);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!isNew[i]) continue;
    ++damage.untoldCount;
    KeepAmongFirst(damage.untoldFirst, {lines[i].number, lines[i].fault->description()});
  }
  damage.lastReading = std::move(reading);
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
