#include "common/parallel_chunks.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace bq {

int ChunkCount() {
  const unsigned threads = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(threads, 1u, 4u));
}

void ForEachChunk(int count, int chunks, const std::function<void(int begin, int end)>& work) {
  if (count <= 0) return;
  chunks = std::clamp(chunks, 1, count);
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(chunks));
  const auto run = [&](int k) {
    try {
      work(count * k / chunks, count * (k + 1) / chunks);
    } catch (...) {
      failures[static_cast<std::size_t>(k)] = std::current_exception();
    }
  };
  std::vector<std::thread> helpers;
  helpers.reserve(static_cast<std::size_t>(chunks - 1));
  int started = 1;
  try {
    for (; started < chunks; ++started) helpers.emplace_back(run, started);
  } catch (const std::system_error&) {
    // No more threads to be had: the calling thread does the rest.
  }
  run(0);
  for (int k = started; k < chunks; ++k) run(k);
  for (std::thread& helper : helpers) helper.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bq
