#include "common/place_list_damage.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "common/errors.h"
#include "common/place_list.h"
#include "common/program_state.h"

namespace bq {
namespace {

// How many of the lines still to be told the message names one by one.
constexpr std::size_t kDamagedLinesNamed = 10;

std::uint32_t SeenCopies(const PlaceListDamage& damage, std::uint64_t hash) {
  const auto found = std::lower_bound(damage.seenCopies.begin(), damage.seenCopies.end(),
                                      std::pair<std::uint64_t, std::uint32_t>{hash, 0});
  return found != damage.seenCopies.end() && found->first == hash ? found->second : 0;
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
  std::unordered_map<std::uint64_t, std::uint32_t> copies;  // in this reading, by text hash
  for (const PlaceListLine& line : lines) {
    if (line.record) continue;
    const std::uint64_t hash = std::hash<std::string_view>{}(line.text);
    if (++copies[hash] <= SeenCopies(damage, hash)) continue;
    ++damage.untoldCount;
    KeepAmongFirst(damage.untoldFirst, {line.number, line.fault->description()});
  }
  for (auto& seen : damage.seenCopies)
    if (const auto now = copies.find(seen.first); now != copies.end()) {
      seen.second = std::max(seen.second, now->second);
      copies.erase(now);
    }
  damage.seenCopies.insert(damage.seenCopies.end(), copies.begin(), copies.end());
  std::sort(damage.seenCopies.begin(), damage.seenCopies.end());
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
