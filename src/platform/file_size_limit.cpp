/*
 * Ignores SIGXFSZ for the whole process through sigaction with an empty signal mask.
 */
#include "platform/file_size_limit.h"

#include <signal.h>

namespace bq {

void IgnoreFileSizeLimitSignal() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace bq
