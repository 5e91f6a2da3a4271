// talvoren_sweep [WALLS] [SEED] [THREADS]: computes WALLS random plausible walls (default
// 100000, seed 20241216, every core) with their reports and prints the counts of satisfied,
// failing, invalid and faulted designs. Exits with 1 when a wall ended unsoundly (an exception
// that is no fault, a number that is not finite, ...), after listing the first of them; a wall
// that takes over 5 s stops the sweep.
#include "fuzz/checks/wall_sweep.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

int main(int argc, char **argv) {
  const auto arg = [&](int i, unsigned long long fallback) {
    return argc > i ? std::strtoull(argv[i], nullptr, 10) : fallback;
  };
  const long walls = static_cast<long>(arg(1, 100000));
  const uint64_t seed = arg(2, 20241216);
  const int threads = static_cast<int>(arg(3, std::max(1u, std::thread::hardware_concurrency())));
  const auto start = std::chrono::steady_clock::now();
  const TSweepCounts c = SweepWalls(seed, walls, threads, 5.0);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%ld walls, seed %llu, %d threads, %.1f s (slowest wall %.3f s)\n", walls,
              static_cast<unsigned long long>(seed), threads, seconds, c.slowest);
  std::printf("valid %ld (all checks satisfied %ld, failing %ld), invalid %ld, faulted %ld\n",
              c.satisfied + c.failing, c.satisfied, c.failing, c.invalid, c.faulted);
  std::printf("unsound %zu\n", c.problems.size());
  for (size_t i = 0; i < c.problems.size() && i < 20; ++i)
    std::printf("  %s\n", c.problems[i].c_str());
  return c.problems.empty() ? 0 : 1;
}
