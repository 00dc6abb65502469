#pragma once
// How often each key occurs among many: each distinct key once, and 8 bytes more for one that
// occurs again, so that millions of keys, most of them once, stay small.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace bq {

template <class Key>  // ordered and equality-comparable
class KeyCounts {
 public:
  KeyCounts() = default;
  // The keys in any order, each occurrence counted.
  explicit KeyCounts(std::vector<Key> keys) {
    std::sort(keys.begin(), keys.end());
    std::uint32_t distinct = 0;
    for (auto at = keys.begin(); at != keys.end(); ++distinct) {
      const auto next = std::find_if(at, keys.end(), [&](const Key& key) { return key != *at; });
      if (next - at > 1) repeats_.emplace_back(distinct, std::uint32_t(next - at - 1));
      at = next;
    }
    repeats_.shrink_to_fit();
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    keys.shrink_to_fit();
    keys_ = std::move(keys);
  }

  // Calls `visit(key, copies)` for each distinct key, in key order, with how many times it
  // occurs.
  template <class Visit>
  void forEachCounted(Visit visit) const {
    auto repeat = repeats_.begin();
    for (std::uint32_t index = 0; index < keys_.size(); ++index) {
      std::uint32_t copies = 1;
      if (repeat != repeats_.end() && repeat->first == index) copies += (repeat++)->second;
      visit(keys_[index], copies);
    }
  }
  // How many distinct keys there are.
  std::size_t distinctCount() const { return keys_.size(); }

 private:
  std::vector<Key> keys_;  // each once, sorted
  // (the index in keys_ of a key that occurs again, its occurrences after the first), sorted
  std::vector<std::pair<std::uint32_t, std::uint32_t>> repeats_;
};

}  // namespace bq
