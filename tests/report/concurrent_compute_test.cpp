// Recomputations of different walls at the same time in different threads: each gives exactly
// the result it gives alone, and a fault in one thread stays in that thread. Run this under
// ThreadSanitizer with scripts/tsan.sh.
#include "report/compute.h"

#include "input/fault.h"
#include "results_snapshot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int Rounds = 5;

TParamValues Wall(std::initializer_list<std::pair<const char *, double>> set) {
  TParamValues p{};
  LoadDefaults(p);
  for (const auto &[key, value] : set)
    p[FindParam(key)] = value;
  return p;
}

// One recomputation into a document and a results record of its own; a fault as its message.
std::vector<std::string> Recompute(const TParamValues &params) {
  TDoc doc;
  TResults res;
  try {
    ComputeAll(params, &doc, res);
  } catch (const TFault &f) {
    return {std::string("fault ") + f.what()};
  }
  return Snapshot(doc, res);
}

// Both walls recomputed Rounds times in two threads that start together.
std::pair<std::vector<std::vector<std::string>>, std::vector<std::vector<std::string>>>
SideBySide(const TParamValues &a, const TParamValues &b) {
  std::vector<std::vector<std::string>> gotA(Rounds), gotB(Rounds);
  // A start gate of our own: std::latch of MinGW's GCC 12 (no futex on Windows) can lose its
  // wake-up and leave both threads waiting.
  std::atomic<int> arrived{0};
  const auto start = [&arrived] {
    arrived.fetch_add(1);
    while (arrived.load() < 2)
      std::this_thread::yield();
  };
  std::thread ta([&] {
    start();
    for (auto &got : gotA)
      got = Recompute(a);
  });
  std::thread tb([&] {
    start();
    for (auto &got : gotB)
      got = Recompute(b);
  });
  ta.join();
  tb.join();
  return {gotA, gotB};
}

TEST(ConcurrentCompute, TwoWallsInTwoThreadsGiveTheirSerialResults) {
  // The default wall (key, seismic situation, automatic bars) and a wall without key or
  // seismic situation, with passive resistance, a sloping backfill and entered bars.
  const TParamValues a = Wall({});
  const TParamValues b = Wall({{"useKey", 0},
                               {"eq", 0},
                               {"usePas", 1},
                               {"beta", 10},
                               {"auto", 0},
                               {"phS", 20},
                               {"sW", 12.5}});
  const std::vector<std::string> serialA = Recompute(a), serialB = Recompute(b);
  ASSERT_EQ(serialA[0], "valid 1 ");
  ASSERT_EQ(serialB[0], "valid 1 ");
  ASSERT_NE(serialA, serialB);
  const auto [gotA, gotB] = SideBySide(a, b);
  for (int r = 0; r < Rounds; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(gotA[r], serialA);
    EXPECT_EQ(gotB[r], serialB);
  }
}

TEST(ConcurrentCompute, AFaultStaysInItsThread) {
  // A unit weight of concrete that overflows the wall's weight in one thread; the
  // floating-point flags of the other thread stay clear and its wall computes as it does alone.
  const TParamValues faulty = Wall({{"gc", 1e308}});
  const TParamValues good = Wall({{"useKey", 0}});
  const std::vector<std::string> serial = Recompute(good);
  ASSERT_EQ(serial[0], "valid 1 ");
  const std::vector<std::string> fault = {
      "fault Proračun je prekinut zbog računske pogreške (prekoračenje brojčanog opsega). "
      "Provjerite ulazne podatke."};
  ASSERT_EQ(Recompute(faulty), fault);
  const auto [gotFaulty, gotGood] = SideBySide(faulty, good);
  for (int r = 0; r < Rounds; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(gotFaulty[r], fault);
    EXPECT_EQ(gotGood[r], serial);
  }
}

} // namespace
