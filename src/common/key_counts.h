#pragma once
// How often each key occurs among many: each distinct key once, and 8 bytes more for one that
// occurs again, so that millions of keys, most of them once, stay small.
#include <algorithm>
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

  struct Counted {
    Key key;
    std::uint32_t copies = 0;  // how many times it occurs
  };
  // Each distinct key with how many times it occurs, in key order.
  std::vector<Counted> counted() const {
    std::vector<Counted> counted;
    counted.reserve(keys_.size());
    for (const Key& key : keys_) counted.push_back({key, 1});
    for (const auto& [index, more] : repeats_) counted[index].copies += more;
    return counted;
  }

 private:
  std::vector<Key> keys_;  // each once, sorted
  // (the index in keys_ of a key that occurs again, its occurrences after the first), sorted
  std::vector<std::pair<std::uint32_t, std::uint32_t>> repeats_;
};

}  // namespace bq
