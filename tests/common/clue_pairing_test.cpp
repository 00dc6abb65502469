#include "common/clue_pairing.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace bq {
namespace {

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

// Against pairing item by item, on many small random readings: as many pairs, and no class
// paired beyond its count.
TEST(PairMostByClues, PairsAsManyAsAlternatingPathsOnRandomReadings) {
  std::mt19937 random(67);
  const auto classes = [&] {
    std::vector<ClueClass> classes(random() % 6);
    for (ClueClass& c : classes) c = {random() % 4, random() % 4, 1 + std::uint32_t(random() % 3)};
    return classes;
  };
  for (int trial = 0; trial < 2000; ++trial) {
    const std::vector<ClueClass> now = classes(), before = classes();
    const std::vector<ClassPairs> pairs = PairMostByClues(now, before);
    ASSERT_EQ(Paired(pairs), MostPairsByAlternatingPaths(now, before)) << "trial " << trial;
    for (std::size_t c = 0; c < now.size(); ++c)
      ASSERT_LE(pairs[c].byFirst + pairs[c].bySecond, now[c].count);
  }
}

}  // namespace
}  // namespace bq
