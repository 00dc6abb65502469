/*
 * Holds the one program-wide set of dialog hooks, created on first use.
 */
#include "dialogs/dialog_services.h"

namespace bq {
DialogServices& dialogServices() {
  static DialogServices services;
  return services;
}
}  // namespace bq
