#pragma once
// Integer division rounding down and the remainder that goes with it, for counts that can be
// negative (days before an epoch, parts moved back by a zone).
namespace bq {

// Floor of a / b for b > 0.
constexpr long long FloorDiv(long long a, long long b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
// a - b * FloorDiv(a, b): 0..b-1 for b > 0.
constexpr long long FloorMod(long long a, long long b) { return a - b * FloorDiv(a, b); }

}  // namespace bq
