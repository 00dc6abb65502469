/*
 * Holds the single program-wide hook set, built on first call and shared by all callers.
 */
#include "dialogs/display_dialog_hooks.h"

namespace bq {
DisplayDialogHooks& displayDialogHooks() {
  static DisplayDialogHooks hooks;
  return hooks;
}
}  // namespace bq
