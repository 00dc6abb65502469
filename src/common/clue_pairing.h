#pragma once
// Pairs, one to one, as many items of one reading as can be with items of the reading before,
// where an item may pair with one that bears either of its two clues.
#include <cstdint>
#include <vector>

namespace bq {

// Alike items: the two clues they bear and how many of them there are.
struct ClueClass {
  std::uint64_t first = 0;
  std::uint64_t second = 0;
  std::uint32_t count = 0;
};

// How many items of a class are paired, through their first clue and through their second.
struct ClassPairs {
  std::uint32_t byFirst = 0;
  std::uint32_t bySecond = 0;
};

// A pairing of items of `now` with items of `before`, each item in one pair at most, an item
// pairing only with one whose first clue equals its first or whose second equals its second,
// and of such pairings one with the most pairs: for each class of `now`, its pairs. Classes
// alike in both clues are paired first, and a class of `now` keeps at least as many pairs as it
// got so; the others are found around them, along chains of pairs that shift, round by round,
// each round costing about linear time in the classes. Where the most pairs can be made in
// several ways, the one made hangs on the order of the classes and on which clues are equal,
// never on the clues' values: classes of `now` are paired in order, each through its second
// clue before its first, each with the first class of `before` that bears the clue.
std::vector<ClassPairs> PairMostByClues(const std::vector<ClueClass>& now,
                                        const std::vector<ClueClass>& before);

}  // namespace bq
