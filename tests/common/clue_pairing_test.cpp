#include "common/clue_pairing.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <unordered_map>
#include <utility>

namespace bq {
namespace {

// Each class's pairs through its first clue and through its second.
std::vector<std::pair<std::uint32_t, std::uint32_t>> Split(const std::vector<ClassPairs>& pairs) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> split;
  for (const ClassPairs& p : pairs) split.emplace_back(p.byFirst, p.bySecond);
  return split;
}

std::uint32_t Paired(const std::vector<ClassPairs>& pairs) {
  std::uint32_t paired = 0;
  for (const ClassPairs& p : pairs) paired += p.byFirst + p.bySecond;
  return paired;
}

// The most pairs, found item by item along alternating paths (Kuhn's way).
std::uint32_t MostPairsByAlternatingPaths(const std::vector<ClueClass>& now,
                                          const std::vector<ClueClass>& before) {
  std::vector<const ClueClass*> left, right;
  for (const ClueClass& c : now) left.insert(left.end(), c.count, &c);
  for (const ClueClass& c : before) right.insert(right.end(), c.count, &c);
  std::vector<int> partner(right.size(), -1);
  std::vector<bool> seen;
  const std::function<bool(std::size_t)> place = [&](std::size_t l) {
    for (std::size_t r = 0; r < right.size(); ++r) {
      if (seen[r] || (left[l]->first != right[r]->first && left[l]->second != right[r]->second))
        continue;
      seen[r] = true;
      if (partner[r] < 0 || place(std::size_t(partner[r]))) {
        partner[r] = int(l);
        return true;
      }
    }
    return false;
  };
  std::uint32_t paired = 0;
  for (std::size_t l = 0; l < left.size(); ++l) {
    seen.assign(right.size(), false);
    paired += place(l);
  }
  return paired;
}

// Pairing alike classes first can block two pairs: (1,1) with (1,1) leaves (2,1) and (1,2)
// apart, while (1,1) with (1,2) and (2,1) with (1,1) pairs both.
TEST(PairMostByClues, FindsTheMostPairsWherePairingAlikeFirstFallsShort) {
  const struct {
    const char* what;
    std::vector<ClueClass> now, before;
    std::uint32_t most;
  } cases[] = {
      {"alike first blocks", {{1, 1, 1}, {2, 1, 1}}, {{1, 1, 1}, {1, 2, 1}}, 2},
      {"a chain of three shifts", {{1, 1, 1}, {2, 2, 1}, {3, 3, 1}},
       {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}}, 3},
      {"counts", {{1, 1, 5}, {2, 1, 3}}, {{1, 1, 4}, {1, 2, 2}, {9, 9, 7}}, 6},
      {"a first clue never meets a second", {{1, 2, 1}}, {{2, 1, 1}}, 0},
      {"nothing before", {{1, 1, 2}}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<ClassPairs> pairs = PairMostByClues(c.now, c.before);
    ASSERT_EQ(pairs.size(), c.now.size());
    EXPECT_EQ(Paired(pairs), c.most);
  }
}

// A small random reading: fewer than `most` classes, of clues 0 to 3 and 1 to 3 items.
template <class Random>
std::vector<ClueClass> RandomReading(Random& random, std::size_t most) {
  std::vector<ClueClass> classes(random() % most);
  for (ClueClass& c : classes) c = {random() % 4, random() % 4, 1 + std::uint32_t(random() % 3)};
  return classes;
}

// Against pairing item by item, on many small random readings: as many pairs, and no class
// paired beyond its count.
TEST(PairMostByClues, PairsAsManyAsAlternatingPathsOnRandomReadings) {
  std::mt19937 random(67);
  for (int trial = 0; trial < 2000; ++trial) {
    const std::vector<ClueClass> now = RandomReading(random, 6), before = RandomReading(random, 6);
    const std::vector<ClassPairs> pairs = PairMostByClues(now, before);
    ASSERT_EQ(Paired(pairs), MostPairsByAlternatingPaths(now, before)) << "trial " << trial;
    for (std::size_t c = 0; c < now.size(); ++c)
      ASSERT_LE(pairs[c].byFirst + pairs[c].bySecond, now[c].count);
  }
}

// The place list's lines X G1 G2 X X read again as X X G2 X X (a record replaced by a copy of
// the damaged line X), as classes in file order: a first clue of the text and the line after,
// a second of the text and the count of records before. Three pairs either way: line 1 with
// old line 1 (through the count) or with old line 4 (through X after X). Line 1 keeps its own,
// of its stretch between records, so the copy at line 2 is the one left.
TEST(PairMostByClues, WhereAsManyPairEitherWayALineKeepsTheOldLineOfItsStretch) {
  enum : std::uint64_t { kBeforeG1 = 1, kBeforeX, kAtTheEnd, kBeforeG2 };
  enum : std::uint64_t { kNoRecordBefore = 10, kOneRecordBefore, kTwoRecordsBefore };
  const std::vector<ClueClass> now{{kBeforeX, kNoRecordBefore, 1},
                                   {kBeforeG2, kNoRecordBefore, 1},
                                   {kBeforeX, kOneRecordBefore, 1},
                                   {kAtTheEnd, kOneRecordBefore, 1}};
  const std::vector<ClueClass> before{{kBeforeG1, kNoRecordBefore, 1},
                                      {kBeforeX, kTwoRecordsBefore, 1},
                                      {kAtTheEnd, kTwoRecordsBefore, 1}};
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> lineOneKeepsItsOwn{
      {0, 1}, {0, 0}, {1, 0}, {1, 0}};
  EXPECT_EQ(Split(PairMostByClues(now, before)), lineOneKeepsItsOwn);
}

// Clues are hashes under a key each run draws: another key gives other values, equal where the
// texts are equal. The pairs must not change with them, on many small random readings where
// as many pairs can be made in several ways.
TEST(PairMostByClues, PairsAlikeWhateverValuesTheCluesTake) {
  std::mt19937_64 random(70);
  for (int trial = 0; trial < 2000; ++trial) {
    const std::vector<ClueClass> now = RandomReading(random, 7), before = RandomReading(random, 7);
    const auto pairs = Split(PairMostByClues(now, before));
    for (int key = 0; key < 16; ++key) {
      std::unordered_map<std::uint64_t, std::uint64_t> firsts, seconds;
      const auto relabel = [&](std::vector<ClueClass> classes) {
        for (ClueClass& c : classes) {
          c.first = firsts.try_emplace(c.first, random()).first->second;
          c.second = seconds.try_emplace(c.second, random()).first->second;
        }
        return classes;
      };
      const std::vector<ClueClass> nowRelabelled = relabel(now);
      const std::vector<ClueClass> beforeRelabelled = relabel(before);
      ASSERT_EQ(Split(PairMostByClues(nowRelabelled, beforeRelabelled)), pairs)
          << "trial " << trial << ", key " << key;
    }
  }
}

// Copies apart from each other in a reading are classes of their own bearing the same clues:
// hundreds of thousands of them pair at a cost that grows with their number, not its square.
TEST(PairMostByClues, ManyClassesBearingTheSameCluesAllPair) {
  // Their cost per class is measured in bench/clue_pairing_bench.cpp.
  constexpr std::size_t kClasses = 30'000;
  const struct {
    const char* what;
    ClueClass now, before;
  } cases[] = {
      {"alike", {1, 1, 1}, {1, 1, 1}},
      {"through the first clue", {1, 1, 1}, {1, 2, 1}},
      {"through the second clue", {1, 1, 1}, {2, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Paired(PairMostByClues(std::vector<ClueClass>(kClasses, c.now),
                                     std::vector<ClueClass>(kClasses, c.before))),
              kClasses);
  }
}

}  // namespace
}  // namespace bq
