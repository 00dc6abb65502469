#pragma once
// Keys in their order, each run of equal keys side by side kept once with its length (8 bytes
// more for a run of two or more), so that millions of keys, most of them alone, stay small.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace bq {

template <class Key>  // equality-comparable
class KeyRuns {
 public:
  KeyRuns() = default;
  explicit KeyRuns(std::vector<Key> keys) {
    std::size_t runs = 0;  // the runs' keys are gathered at the front, in place
    for (std::size_t at = 0; at < keys.size(); ++runs) {
      std::size_t end = at + 1;
      while (end < keys.size() && keys[end] == keys[at]) ++end;
      if (end - at > 1) repeats_.emplace_back(std::uint32_t(runs), std::uint32_t(end - at - 1));
      if (runs != at) keys[runs] = std::move(keys[at]);
      at = end;
    }
    keys.resize(runs);
    keys.shrink_to_fit();
    repeats_.shrink_to_fit();
    keys_ = std::move(keys);
  }

  // Calls `visit(key, length)` for each run, in order.
  template <class Visit>
  void forEachRun(Visit visit) const {
    auto repeat = repeats_.begin();
    for (std::uint32_t index = 0; index < keys_.size(); ++index) {
      std::uint32_t length = 1;
      if (repeat != repeats_.end() && repeat->first == index) length += (repeat++)->second;
      visit(keys_[index], length);
    }
  }
  std::size_t runCount() const { return keys_.size(); }

 private:
  std::vector<Key> keys_;  // each run's key, in order
  // (the index in keys_ of a run of two or more, its length less one), in order
  std::vector<std::pair<std::uint32_t, std::uint32_t>> repeats_;
};

}  // namespace bq
