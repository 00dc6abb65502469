#pragma once
// Splitting a loop of independent steps over the processor's cores.
#include <functional>

namespace bq {

// How many parts ForEachChunk splits work into: the processor's hardware threads, at most
// 4 (a few parts already take most of the gain, and the program shares the machine), at
// least 1.
int ChunkCount();

// Calls work(begin, end) for `chunks` contiguous ranges that together cover [0, count)
// exactly once, the first range on the calling thread and each other one on a thread of its
// own, and returns when every call has returned. `work` must be safe to run on several
// threads at once over different ranges and must not report to the user. An exception that
// a call lets out is raised again here after all calls ended (the first range's first).
// count <= 0 calls nothing; chunks is taken between 1 and count.
void ForEachChunk(int count, int chunks, const std::function<void(int begin, int end)>& work);

}  // namespace bq
