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

// Stands for the line before the first and after the last.
constexpr std::uint64_t kNoLine = 0;

std::uint64_t HashOfWords(const HashKey& key, std::initializer_list<std::uint64_t> words) {
  return KeyedHash(key, std::string_view(reinterpret_cast<const char*>(words.begin()),
                                         words.size() * sizeof(std::uint64_t)));
}

// For each key of `keys` (in file order), whether it is one of the copies of that key beyond
// those `seen` counts, the later ones in the file.
std::vector<bool> BeyondSeen(const std::vector<std::uint64_t>& keys, const KeyCounts& seen) {
  std::vector<std::pair<std::uint64_t, std::size_t>> sorted;  // (key, its place in `keys`)
  sorted.reserve(keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k) sorted.emplace_back(keys[k], k);
  std::sort(sorted.begin(), sorted.end());
  std::vector<bool> beyond(keys.size());
  for (auto at = sorted.begin(); at != sorted.end();) {
    const std::uint64_t key = at->first;
    const auto next =
        std::find_if(at, sorted.end(), [key](const auto& k) { return k.first != key; });
    for (at += std::min<std::ptrdiff_t>(seen.count(key), next - at); at != next; ++at)
      beyond[at->second] = true;
  }
  return beyond;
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
  const auto damaged = [&lines](std::size_t i) { return i < lines.size() && !lines[i].record; };
  // The texts' hashes, of the damaged lines and the lines beside them only.
  std::vector<std::uint64_t> texts(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (damaged(i - 1) || damaged(i) || damaged(i + 1))  // i - 1 wraps past the end for i = 0
      texts[i] = KeyedHash(damage.hashKey, lines[i].text);
  // Each damaged line's clues, in file order.
  std::vector<std::size_t> at;
  std::vector<std::uint64_t> beside, after;
  std::uint64_t records = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!damaged(i)) {
      ++records;
      continue;
    }
    at.push_back(i);
    beside.push_back(HashOfWords(
        damage.hashKey,
        {i > 0 ? texts[i - 1] : kNoLine, texts[i], i + 1 < lines.size() ? texts[i + 1] : kNoLine}));
    after.push_back(HashOfWords(damage.hashKey, {texts[i], records}));
  }
  const std::vector<bool> newBeside = BeyondSeen(beside, damage.besideLines);
  const std::vector<bool> newAfter = BeyondSeen(after, damage.afterRecords);
  for (std::size_t k = 0; k < at.size(); ++k) {
    if (!newBeside[k] || !newAfter[k]) continue;
    const PlaceListLine& line = lines[at[k]];
    ++damage.untoldCount;
    KeepAmongFirst(damage.untoldFirst, {line.number, line.fault->description()});
  }
  damage.besideLines = KeyCounts(std::move(beside));
  damage.afterRecords = KeyCounts(std::move(after));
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
