/*
 * Counts how often each 64-bit key occurs. The keys are sorted, each key seen more than once is
 * recorded once with its extra occurrences, and the distinct keys are kept once; count then
 * answers by binary search in both tables.
 */
#include "common/key_counts.h"

#include <algorithm>

namespace bq {

KeyCounts::KeyCounts(std::vector<std::uint64_t> keys) {
  std::sort(keys.begin(), keys.end());
  for (auto at = keys.begin(); at != keys.end();) {
    const auto next = std::find_if(at, keys.end(), [&](std::uint64_t key) { return key != *at; });
    // Example: keys 7,5,5,5 sort to 5,5,5,7, giving repeats_ {(5,2)} and keys_ {5,7}, so count(5)
    // is 1 + 2 = 3, count(7) is 1 and count(6) is 0.
    if (next - at > 1) repeats_.emplace_back(*at, std::uint32_t(next - at - 1));
    at = next;
  }
  repeats_.shrink_to_fit();
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  keys.shrink_to_fit();
  keys_ = std::move(keys);
}

std::uint32_t KeyCounts::count(std::uint64_t key) const {
  if (!std::binary_search(keys_.begin(), keys_.end(), key)) return 0;
  const auto repeat = std::lower_bound(repeats_.begin(), repeats_.end(),
                                       std::pair<std::uint64_t, std::uint32_t>{key, 0});
  return 1 + (repeat != repeats_.end() && repeat->first == key ? repeat->second : 0);
}

}  // namespace bq
