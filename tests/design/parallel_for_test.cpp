// Work spread over threads: every item once, the first failure passed on.
#include "design/parallel_for.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(ParallelFor, EveryItemOnceOnAnyNumberOfThreads) {
  for (const int threads : {1, 2, 7, 64}) {
    std::vector<std::atomic<int>> hits(1000);
    ParallelFor(hits.size(), threads, [&](size_t i) { hits[i] += 1 + static_cast<int>(i % 3); });
    long sum = 0;
    for (size_t i = 0; i < hits.size(); ++i) {
      EXPECT_EQ(hits[i], 1 + static_cast<int>(i % 3)) << i;
      sum += hits[i];
    }
    EXPECT_EQ(sum, 1999); // 334 x 1 + 333 x 2 + 333 x 3
  }
  ParallelFor(0, 4, [](size_t) { FAIL(); });
  EXPECT_GE(DefaultThreadCount(), 1);
}

TEST(ParallelFor, AFailureStopsTheRestAndReachesTheCaller) {
  // On one thread nothing after the failing item starts; on several the failure still comes
  // through (how many others started depends on the threads' timing).
  for (const int threads : {1, 2, 5}) {
    std::atomic<int> started{0};
    EXPECT_THROW(ParallelFor(10000, threads,
                             [&](size_t i) {
                               ++started;
                               if (i == 5) throw std::runtime_error("item 5");
                             }),
                 std::runtime_error);
    if (threads == 1) {
      EXPECT_EQ(started.load(), 6);
    }
  }
}

} // namespace
