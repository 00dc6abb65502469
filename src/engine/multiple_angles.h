#pragma once
// Sines and cosines of sums and whole multiples of angles, built from those of the angles
// themselves by the addition theorems, so that a series of many terms needs only one
// library sine and cosine per fundamental argument.
#include <array>
#include <cmath>

namespace bq {

struct SinCos {
  double sin = 0;
  double cos = 1;
};

// sin x and cos x of x in radians.
inline SinCos SinCosOf(double x) { return {std::sin(x), std::cos(x)}; }

// sin and cos of a + b.
inline SinCos AngleSum(SinCos a, SinCos b) {
  return {a.sin * b.cos + a.cos * b.sin, a.cos * b.cos - a.sin * b.sin};
}

// sin and cos of a - b.
inline SinCos AngleDifference(SinCos a, SinCos b) {
  return {a.sin * b.cos - a.cos * b.sin, a.cos * b.cos + a.sin * b.sin};
}

// sin and cos of k·x for every whole k from -kMax to kMax, from those of x. The error
// grows by about one rounding per step, below 1e-15 for the small multiples of a series.
template <int kMax>
class MultipleAngles {
 public:
  explicit MultipleAngles(SinCos x) {
    at(0) = SinCos{};
    for (int k = 1; k <= kMax; ++k) {
      at(k) = AngleSum(at(k - 1), x);
      at(-k) = {-at(k).sin, at(k).cos};
    }
  }
  // k must lie within -kMax..kMax.
  SinCos operator()(int k) const { return values_[k + kMax]; }

 private:
  SinCos& at(int k) { return values_[k + kMax]; }
  std::array<SinCos, 2 * kMax + 1> values_{};
};

}  // namespace bq
