#pragma once
// How often each 64-bit key occurs among many: 8 bytes a distinct key, and 16 more for one that
// occurs again, so that millions of keys, most of them once, stay small.
#include <cstdint>
#include <utility>
#include <vector>

namespace bq {

class KeyCounts {
 public:
  KeyCounts() = default;
  // The keys in any order, each occurrence counted.
  explicit KeyCounts(std::vector<std::uint64_t> keys);

  // How many times `key` occurs; 0 where it does not.
  std::uint32_t count(std::uint64_t key) const;

 private:
  std::vector<std::uint64_t> keys_;  // each once, sorted
  // (key, its occurrences after the first) for the keys that occur again, sorted
  std::vector<std::pair<std::uint64_t, std::uint32_t>> repeats_;
};

}  // namespace bq
