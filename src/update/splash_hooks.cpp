/*
 * Holds the one program-wide SplashHooks, created on first use.
 */
#include "update/splash_hooks.h"

namespace bq {

SplashHooks& splashHooks() {
  static SplashHooks hooks;
  return hooks;
}

}  // namespace bq
