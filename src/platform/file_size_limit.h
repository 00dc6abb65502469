#pragma once
// Saves under a file size limit (ulimit -f). By default the system ends a process whose write
// reaches the limit (SIGXFSZ), and the user's other work with it; with the signal ignored the
// write fails with EFBIG instead, and the save reports its error as for any failed write,
// leaving the old file whole.

namespace bq {

// From now on, for the whole process, a write past the file size limit fails instead of
// ending the program.
void IgnoreFileSizeLimitSignal();

}  // namespace bq
