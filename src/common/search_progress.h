#pragma once
// What the recompute cycle reads of a running moon search besides its flags and criteria:
// whether drawing is suppressed, and which place the crescent candidate under test belongs to.
// The search writes them.
#include <cstdint>
#include <vector>

namespace bq {

struct SearchProgress {
  // -1 while the crescent search runs with drawing during searches off; the cycle then
  // draws nothing.
  std::int16_t displaySuppressed = 0;
  // For each crescent candidate its place: 0 the first place, 1 the second.
  std::vector<std::int16_t> candidatePlaces;
  // The candidate being tested, an index into candidatePlaces.
  std::int32_t candidateIndex = 0;
};

}  // namespace bq
