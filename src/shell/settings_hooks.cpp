/*
 * Keeps one SettingsHooks for the program, made on first use and shared.
 */
#include "shell/settings_hooks.h"

namespace bq {
SettingsHooks& settingsHooks() {
  static SettingsHooks hooks;
  return hooks;
}
}  // namespace bq
