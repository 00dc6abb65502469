#include "common/parallel_chunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace bq {
namespace {

// Every step is done exactly once, in ranges that follow each other, whatever the split.
TEST(ParallelChunksTest, EveryStepOnceInContiguousRanges) {
  const struct {
    int count, chunks, calls;
  } cases[] = {{2880, 1, 1}, {2880, 2, 2}, {2880, 3, 3}, {2880, 4, 4}, {7, 4, 4},
               {3, 8, 3},    {1, 4, 1},    {5, 0, 1},    {5, -2, 1},   {0, 4, 0}};
  for (const auto& c : cases) {
    std::vector<std::atomic<int>> done(static_cast<std::size_t>(c.count));
    std::atomic<int> calls = 0, emptyRanges = 0;
    ForEachChunk(c.count, c.chunks, [&](int begin, int end) {
      ++calls;
      if (begin >= end) ++emptyRanges;
      for (int i = begin; i < end; ++i) ++done[static_cast<std::size_t>(i)];
    });
    EXPECT_EQ(calls, c.calls) << c.count << " " << c.chunks;
    EXPECT_EQ(emptyRanges, 0) << c.count << " " << c.chunks;
    for (int i = 0; i < c.count; ++i)
      EXPECT_EQ(done[static_cast<std::size_t>(i)], 1) << c.count << " " << c.chunks << " " << i;
  }
}

// A range that fails does not stop the others; its exception comes out after all ended.
TEST(ParallelChunksTest, AFailureIsRaisedAfterEveryRangeEnded) {
  std::atomic<int> finished = 0;
  EXPECT_THROW(ForEachChunk(400, 4,
                            [&](int begin, int) {
                              if (begin == 100) throw std::runtime_error("second range");
                              ++finished;
                            }),
               std::runtime_error);
  EXPECT_EQ(finished, 3);
}

// A loop inside a loop's step runs on its own thread instead of waiting for the helpers.
TEST(ParallelChunksTest, ALoopInsideALoopDoesNotWait) {
  std::atomic<int> steps = 0;
  ForEachChunk(4, 4, [&](int begin, int end) {
    for (int i = begin; i < end; ++i) ForEachChunk(10, 3, [&](int b, int e) { steps += e - b; });
  });
  EXPECT_EQ(steps, 40);
}

}  // namespace
}  // namespace bq
