/*
 * Keeps one ShellHooks for the program, made on first use and shared.
 */
#include "shell/shell_hooks.h"

namespace bq {
ShellHooks& shellHooks() {
  static ShellHooks hooks;
  return hooks;
}
}  // namespace bq
