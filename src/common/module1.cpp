/*
 * A single Module1State, built on first use, shared by all callers.
 */
#include "common/module1.h"

namespace bq {
Module1State& module1() {
  static Module1State state;
  return state;
}
}  // namespace bq
