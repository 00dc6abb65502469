#pragma once
// Splitting a loop of independent steps over the processor's cores.
#include <functional>

namespace bq {

// Calls work(begin, end) for `ranges` contiguous ranges that together cover [0, count)
// exactly once. The calling thread takes ranges one after another, and so does each free
// helper thread of the program (one fewer than the processor's hardware threads, at most 3,
// started at the first call and kept); returns when every call has returned. On a busy
// machine a helper that is slow to wake only takes what is left, so the caller never waits
// for more than the ranges already taken. `work` must be safe to run on several threads at
// once over different ranges and must not report to the user. A call made while another is
// under way (from another thread, or from inside `work`) runs all its ranges on its own
// thread. An exception that a call lets out is raised again here after all calls ended (that
// of the lowest range). count <= 0 calls nothing; ranges is taken between 1 and count.
void ForEachChunk(int count, int ranges, const std::function<void(int begin, int end)>& work);

}  // namespace bq
