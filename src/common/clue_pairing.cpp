#include "common/clue_pairing.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <utility>

namespace bq {
namespace {

// A pairing seen as a flow: each class sends its paired items to a hub per clue value (one hub
// for each first clue, one for each second), and each hub passes on to classes of `before`
// bearing its clue as many items as it gets. More pairs are found along paths of hubs where
// classes already paired shift their items from one of their hubs to the other.
class PairingFlow {
 public:
  // Starts from the pairs of alike classes: `nowPairs` of each class of `now` (through its
  // second clue), `beforePaired` of each of `before`.
  PairingFlow(const std::vector<ClueClass>& now, const std::vector<ClueClass>& before,
              const std::vector<ClassPairs>& nowPairs,
              const std::vector<std::uint32_t>& beforePaired)
      : nowCount_(now.size()) {
    const auto all = [&](auto clue) {
      std::vector<std::uint64_t> values;
      values.reserve(now.size() + before.size());
      for (const auto* classes : {&now, &before})
        for (const ClueClass& c : *classes) values.push_back(c.*clue);
      std::sort(values.begin(), values.end());
      values.erase(std::unique(values.begin(), values.end()), values.end());
      return values;
    };
    const std::vector<std::uint64_t> firsts = all(&ClueClass::first);
    const std::vector<std::uint64_t> seconds = all(&ClueClass::second);
    const auto hub = [](const std::vector<std::uint64_t>& values, std::uint64_t value) {
      return std::uint32_t(std::lower_bound(values.begin(), values.end(), value) - values.begin());
    };
    hubCount_ = firsts.size() + seconds.size();
    classes_.reserve(now.size() + before.size());
    const auto add = [&](const ClueClass& c, std::uint32_t paired) {
      classes_.push_back(
          {{hub(firsts, c.first), std::uint32_t(firsts.size() + hub(seconds, c.second))},
           c.count,
           {0, paired}});
    };
    for (std::size_t k = 0; k < now.size(); ++k) add(now[k], nowPairs[k].bySecond);
    for (std::size_t k = 0; k < before.size(); ++k) add(before[k], beforePaired[k]);
  }

  // Adds pairs while any can be added: each round finds the hubs' distances from the unpaired
  // items of `now`, then adds pairs along paths that go one hub further at each step, from the
  // classes of `now` in order, each through its second clue before its first, and at each hub
  // to the classes in order.
  void pairTheMost() {
    linkHubs();
    while (levelHubs()) {
      next_.assign(hubStart_.begin(), hubStart_.end() - 1);
      for (std::size_t c = 0; c < nowCount_; ++c)
        for (const int side : {1, 0})
          while (spare(c) > 0 && level_[classes_[c].hubs[side]] == 0 &&
                 addPairsFrom(std::uint32_t(c), side)) {
          }
    }
  }

  std::vector<ClassPairs> pairs() const {
    std::vector<ClassPairs> pairs(nowCount_);
    for (std::size_t c = 0; c < nowCount_; ++c) pairs[c] = {classes_[c].sent[0], classes_[c].sent[1]};
    return pairs;
  }

 private:
  struct Class {
    std::array<std::uint32_t, 2> hubs;  // of its first clue and of its second
    std::uint32_t count;
    // Of `now`: items paired through each hub. Of `before`: items paired from each hub.
    std::array<std::uint32_t, 2> sent;
  };

  bool isBefore(std::size_t k) const { return k >= nowCount_; }
  std::uint32_t spare(std::size_t k) const {
    return classes_[k].count - classes_[k].sent[0] - classes_[k].sent[1];
  }
  int sideAt(std::uint32_t k, std::uint32_t hub) const { return classes_[k].hubs[0] == hub ? 0 : 1; }

  // How many items class `k` can shift to take a surplus off hub `from` onto its other hub: a
  // class of `now` sends fewer through `from`, one of `before` takes more from it.
  std::uint32_t shiftable(std::uint32_t k, std::uint32_t from) const {
    const int side = sideAt(k, from);
    return classes_[k].sent[isBefore(k) ? 1 - side : side];
  }
  void shift(std::uint32_t k, std::uint32_t from, std::uint32_t amount) {
    const int side = sideAt(k, from);
    const int less = isBefore(k) ? 1 - side : side;
    classes_[k].sent[less] -= amount;
    classes_[k].sent[1 - less] += amount;
  }

  // The classes at each hub, hub by hub.
  void linkHubs() {
    hubStart_.assign(hubCount_ + 1, 0);
    for (const Class& c : classes_)
      for (const std::uint32_t hub : c.hubs) ++hubStart_[hub + 1];
    for (std::size_t h = 0; h < hubCount_; ++h) hubStart_[h + 1] += hubStart_[h];
    atHub_.resize(hubStart_.back());
    std::vector<std::uint32_t> fill(hubStart_.begin(), hubStart_.end() - 1);
    for (std::uint32_t k = 0; k < classes_.size(); ++k)
      for (const std::uint32_t hub : classes_[k].hubs) atHub_[fill[hub]++] = k;
  }

  // Each hub's distance from the hubs of unpaired items of `now`; whether an unpaired item
  // of `before` can be reached.
  bool levelHubs() {
    level_.assign(hubCount_, kUnreached);
    std::deque<std::uint32_t> queue;
    for (std::size_t c = 0; c < nowCount_; ++c)
      if (spare(c) > 0)
        for (const std::uint32_t hub : classes_[c].hubs)
          if (level_[hub] != 0) {
            level_[hub] = 0;
            queue.push_back(hub);
          }
    bool reached = false;
    for (; !queue.empty(); queue.pop_front()) {
      const std::uint32_t hub = queue.front();
      for (std::uint32_t i = hubStart_[hub]; i < hubStart_[hub + 1]; ++i) {
        const std::uint32_t k = atHub_[i];
        if (isBefore(k) && spare(k) > 0) reached = true;
        const std::uint32_t other = classes_[k].hubs[1 - sideAt(k, hub)];
        if (shiftable(k, hub) > 0 && level_[other] == kUnreached) {
          level_[other] = level_[hub] + 1;
          queue.push_back(other);
        }
      }
    }
    return reached;
  }

  // Adds pairs for unpaired items of class `c` of `now` through its hub on `side`, along one
  // path of hubs each a level further; whether it found one. Hubs found to lead nowhere are
  // left out of the round.
  bool addPairsFrom(std::uint32_t c, int side) {
    std::vector<std::uint32_t>& hubs = path_;
    std::vector<std::uint32_t>& via = via_;
    hubs.assign(1, classes_[c].hubs[side]);
    via.clear();
    while (!hubs.empty()) {
      const std::uint32_t hub = hubs.back();
      bool deeper = false;
      for (; next_[hub] < hubStart_[hub + 1]; ++next_[hub]) {
        const std::uint32_t k = atHub_[next_[hub]];
        if (isBefore(k) && spare(k) > 0) {
          addPairs(c, side, hubs, via, k);
          return true;
        }
        const std::uint32_t other = classes_[k].hubs[1 - sideAt(k, hub)];
        if (shiftable(k, hub) > 0 && level_[other] == level_[hub] + 1) {
          hubs.push_back(other);
          via.push_back(k);
          deeper = true;
          break;
        }
      }
      if (deeper) continue;
      level_[hub] = kUnreached;
      hubs.pop_back();
      if (!via.empty()) via.pop_back();
    }
    return false;
  }

  // Adds as many pairs as the path allows: `c` sends more to the first hub, each class of
  // `via` shifts items from one hub of the path to the next, and class `last` of `before`
  // takes them from the last hub.
  void addPairs(std::uint32_t c, int side, const std::vector<std::uint32_t>& hubs,
                const std::vector<std::uint32_t>& via, std::uint32_t last) {
    std::uint32_t amount = std::min(spare(c), spare(last));
    for (std::size_t i = 0; i < via.size(); ++i)
      amount = std::min(amount, shiftable(via[i], hubs[i]));
    classes_[c].sent[side] += amount;
    for (std::size_t i = 0; i < via.size(); ++i) shift(via[i], hubs[i], amount);
    classes_[last].sent[sideAt(last, hubs.back())] += amount;
  }

  static constexpr std::uint32_t kUnreached = UINT32_MAX;
  std::size_t nowCount_;
  std::size_t hubCount_ = 0;
  std::vector<Class> classes_;  // those of `now`, then those of `before`
  std::vector<std::uint32_t> hubStart_, atHub_, next_, level_;
  std::vector<std::uint32_t> path_, via_;  // the hubs of the path being searched, the classes between
};

// Pairs each class of `now` with classes of `before` bearing both its clues, as far as their
// counts go, through the second clue: into `nowPairs` and `beforePaired`. The classes of
// `before` are found through a table of chains, by a mix of their clues' bits, and a class all
// paired leaves its chain, so that many classes bearing the same clues cost no more than others.
void PairAlikeClasses(const std::vector<ClueClass>& now, const std::vector<ClueClass>& before,
                      std::vector<ClassPairs>& nowPairs, std::vector<std::uint32_t>& beforePaired) {
  constexpr std::uint32_t kNone = UINT32_MAX;
  int bits = 1;
  while (bits < 32 && (std::size_t(1) << bits) < before.size()) ++bits;
  const auto slot = [bits](const ClueClass& c) {
    const std::uint64_t mixed = (c.first * 0x9e3779b97f4a7c15) ^ (c.second * 0xc2b2ae3d27d4eb4f);
    return std::size_t(mixed >> (64 - bits));
  };
  std::vector<std::uint32_t> chainStart(std::size_t(1) << bits, kNone), chainNext(before.size());
  for (std::uint32_t k = std::uint32_t(before.size()); k-- > 0;)  // each chain in order
    chainNext[k] = std::exchange(chainStart[slot(before[k])], k);
  for (std::size_t c = 0; c < now.size(); ++c) {
    std::uint32_t* link = &chainStart[slot(now[c])];
    while (*link != kNone && nowPairs[c].bySecond < now[c].count) {
      const std::uint32_t k = *link;
      if (before[k].first != now[c].first || before[k].second != now[c].second) {
        link = &chainNext[k];
        continue;
      }
      const std::uint32_t amount =
          std::min(now[c].count - nowPairs[c].bySecond, before[k].count - beforePaired[k]);
      nowPairs[c].bySecond += amount;
      beforePaired[k] += amount;
      if (beforePaired[k] == before[k].count)
        *link = chainNext[k];
      else
        link = &chainNext[k];
    }
  }
}

// Whether a class of `classes` has an item left unpaired, `pairedOf(k)` items of class k paired.
template <class PairedOf>
bool AnyUnpaired(const std::vector<ClueClass>& classes, PairedOf pairedOf) {
  for (std::size_t k = 0; k < classes.size(); ++k)
    if (pairedOf(k) < classes[k].count) return true;
  return false;
}

}  // namespace

std::vector<ClassPairs> PairMostByClues(const std::vector<ClueClass>& now,
                                        const std::vector<ClueClass>& before) {
  std::vector<ClassPairs> nowPairs(now.size());
  std::vector<std::uint32_t> beforePaired(before.size());
  PairAlikeClasses(now, before, nowPairs, beforePaired);
  // Most readings end here: every line of one of them paired with its like.
  if (!AnyUnpaired(now, [&](std::size_t k) { return nowPairs[k].bySecond; }) ||
      !AnyUnpaired(before, [&](std::size_t k) { return beforePaired[k]; }))
    return nowPairs;
  PairingFlow flow(now, before, nowPairs, beforePaired);
  flow.pairTheMost();
  return flow.pairs();
}

}  // namespace bq
