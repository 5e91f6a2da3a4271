// The sweep of random plausible walls.
#include "fuzz/checks/wall_sweep.h"

#include "calc/results.h"
#include "fuzz/checks/fuzz_checks.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The range of a number parameter in the sweep; with perH the bounds are fractions of the
// wall height h.
struct TSweepRange {
  int param;
  double lo, hi;
  bool perH;
};
// The loop in PlausibleWall skips the entry of pnH, because the height is drawn before it. With h
// = 5 the pnB3 bounds 0.2 and 1.0 become 1 and 5.
constexpr std::array<TSweepRange, 60> Ranges{{
    {pnH, 1, 10, false},        {pnTTop, 0.2, 0.5, false}, {pnTBot, 0.25, 1.0, false},
    {pnL, 1, 60, false},        {pnB1, 0, 0.5, true},      {pnB3, 0.2, 1.0, true},
    {pnDf, 0.3, 1.2, false},    {pnD1, 0.25, 1.0, false},  {pnD3, 0.25, 1.0, false},
    {pnKx, 0, 4, false},        {pnKh, 0.2, 1.2, false},   {pnKbt, 0.2, 0.8, false},
    {pnKbb, 0.2, 0.8, false},   {pnHf, 0, 2, false},       {pnBeta, 0, 25, false},
    {pnGc, 24, 26, false},      {pnGmc, 1.2, 1.6, false},  {pnGms, 1.0, 1.2, false},
    {pnCnom, 25, 75, false},    {pnWmax, 0.2, 0.4, false}, {pnCrp, 1, 3, false},
    {pnGF, 16, 22, false},      {pnPhiF, 20, 40, false},   {pnCF, 0, 25, false},
    {pnCuF, 20, 250, false},    {pnEtaP, 0.2, 1, false},   {pnGB, 16, 22, false},
    {pnPhiB, 24, 40, false},    {pnCB, 0, 10, false},      {pnDV, 0, 20, false},
    {pnDWr, 0.5, 1, false},     {pnOCR, 1, 4, false},      {pnKappa, 0, 1, false},
    {pnKappaS, 0, 1, false},    {pnQG, 0, 30, false},      {pnQQ, 0, 40, false},
    {pnVg, 0, 150, false},      {pnHg, 0, 30, false},      {pnVq, 0, 80, false},
    {pnHq, 0, 30, false},       {pnPsi2, 0, 0.8, false},   {pnAgR, 0.02, 0.45, false},
    {pnGI, 0.8, 1.4, false},    {pnR, 1, 2, false},        {pnEMphi, 1, 1.3, false},
    {pnEMcu, 1, 1.5, false},    {pnA1G, 1.2, 1.5, false},  {pnA1Gf, 0.9, 1, false},
    {pnA1Q, 1.3, 1.6, false},   {pnA2G, 1, 1.1, false},    {pnA2Q, 1.1, 1.4, false},
    {pnM2phi, 1.1, 1.4, false}, {pnM2c, 1.1, 1.4, false},  {pnM2cu, 1.2, 1.6, false},
    {pnR3, 1, 1.4, false},      {pnEGd, 1, 1.2, false},    {pnEGs, 0.8, 1, false},
    {pnEQd, 1.3, 1.6, false},   {pnEphi, 1.1, 1.4, false}, {pnSW, 10, 25, false},
}};
static_assert(Ranges.size() == 60);

// The bar parameters given as table diameters, and the other spacings.
constexpr std::array<int, 7> DiameterParams{pnPhS, pnPhF, pnPhU, pnPhT, pnPhH, pnPhK, pnPhD};
static_assert(DiameterParams.size() == 7);
constexpr std::array<int, 2> SpacingParams{pnSF, pnSK};
static_assert(SpacingParams.size() == 2);

// Chance that a parameter leaves its default value.
constexpr double ChangeChance = 0.2;

} // namespace

// Depends on seed and n alone, so any thread can compute wall n and a reported number can be
// rebuilt by itself. Every draw comes from one generator in sequence: a changed table entry, order
// or chance shifts the draws after it and gives other walls for the same seed.
TParamValues PlausibleWall(uint64_t seed, uint64_t n) {
  std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32),
                    static_cast<uint32_t>(n), static_cast<uint32_t>(n >> 32)};
  std::mt19937_64 rng(seq);
  std::uniform_real_distribution<double> unit(0, 1);
  TParamValues p;
  LoadDefaults(p);
  // The height first, the ranges of the footing scale with it.
  if (unit(rng) < 0.7) p[pnH] = 1 + 9 * unit(rng);
  for (const TSweepRange &r : Ranges) {
    // The chance is drawn for every entry but the height, the value below only when the entry
    // changes.
    if (r.param == pnH || unit(rng) >= ChangeChance) continue;
    // Rounding follows the scaling, so the product has two decimals too: pnB3 at h = 5 with a draw
    // of 0.5 gives (0.2 + 0.8 * 0.5) * 5 = 3.
    const double scale = r.perH ? p[pnH] : 1;
    // Values in centimetres or tenths of a degree, as an engineer types them.
    p[r.param] = std::round((r.lo + (r.hi - r.lo) * unit(rng)) * scale * 100) / 100;
  }
  // The option drawn may be the default again, so fewer than one choice in five really changes.
  for (int i = 0; i < ParamCount; ++i)
    if (ParDefs[i].kind == pkChoice && unit(rng) < ChangeChance)
      p[i] = std::uniform_int_distribution<int>(0, ChoiceCount(i) - 1)(rng);
  for (const int i : DiameterParams)
    if (unit(rng) < ChangeChance) p[i] = BarDiameters[rng() % BarDiameters.size()];
  for (const int i : SpacingParams)
    if (unit(rng) < ChangeChance) p[i] = std::round(10 + 15 * unit(rng));
  return p;
}

// Workers take wall numbers from one shared counter and add up their own counts, merged at the
// end, while a watchdog looks for a wall that takes too long. The walls computed are the same for
// any number of threads.
TSweepCounts SweepWalls(uint64_t seed, long count, int threads, double limitSeconds) {
  // The calling thread is worker 0 and needs its slot, so zero or a negative number becomes 1.
  threads = std::max(1, threads);
  TSweepCounts total;
  std::mutex mutex;
  std::atomic<long> next{0};
  std::atomic<bool> done{false};
  // Start of the wall each thread computes (nanoseconds of the steady clock, 0 when idle) and
  // its number, for the watchdog.
  std::vector<std::atomic<int64_t>> started(static_cast<size_t>(threads));
  std::vector<std::atomic<long>> current(static_cast<size_t>(threads));
  const auto now = [] { return Clock::now().time_since_epoch().count(); };

  const auto work = [&](size_t t) {
    TSweepCounts own;
    // fetch_add returns the old value, so no number is given out twice; each worker stops at its
    // first number not below count.
    for (long n; (n = next.fetch_add(1)) < count;) {
      // Stored before the start time, so that a watchdog seeing the start does not print the
      // number of an earlier wall.
      current[t] = n;
      const int64_t begin = now();
      started[t] = begin;
      const TParamValues params = PlausibleWall(seed, static_cast<uint64_t>(n));
      const TComputeCheck check = CheckCompute(params, TDocUse::Both);
      started[t] = 0;
      own.slowest = std::max(own.slowest, static_cast<double>(now() - begin) * Clock::period::num /
                                              Clock::period::den);
      // A wall with a problem is counted under its outcome as well.
      switch (check.outcome) {
      case TOutcome::Satisfied:
        ++own.satisfied;
        break;
      case TOutcome::Failing:
        ++own.failing;
        break;
      case TOutcome::Invalid:
        ++own.invalid;
        break;
      case TOutcome::Faulted:
        ++own.faulted;
        break;
      }
      if (!check.problem.empty())
        own.problems.push_back("wall " + std::to_string(n) + ": " + check.problem);
    }
    const std::lock_guard lock(mutex);
    total.satisfied += own.satisfied;
    total.failing += own.failing;
    total.invalid += own.invalid;
    total.faulted += own.faulted;
    total.slowest = std::max(total.slowest, own.slowest);
    total.problems.insert(total.problems.end(), own.problems.begin(), own.problems.end());
  };

  std::thread watchdog([&] {
    // Seconds to clock ticks: with nanosecond ticks, 2 s become 2,000,000,000.
    const auto limit = static_cast<int64_t>(limitSeconds * Clock::period::den / Clock::period::num);
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      for (size_t t = 0; t < started.size(); ++t) {
        // Read once into a copy: if the worker went idle between the two tests, a second read
        // would give 0 and a huge elapsed time.
        const int64_t begin = started[t];
        if (begin != 0 && now() - begin > limit) {
          std::fprintf(stderr, "wall %ld of seed %llu takes longer than %g s: stopped\n",
                       current[t].load(), static_cast<unsigned long long>(seed), limitSeconds);
          // A running computation cannot be stopped from outside its thread, so the whole process
          // ends.
          std::abort();
        }
      }
    }
  });
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t)
    pool.emplace_back(work, static_cast<size_t>(t));
  work(0);
  for (std::thread &th : pool)
    th.join();
  // Set only after the workers have joined, so the last walls are still watched; the watchdog
  // notices it after its sleep of 50 ms.
  done = true;
  watchdog.join();
  // Workers append in the order they finish; sorting makes the list independent of that. The order
  // is that of text: wall 10 comes before wall 2.
  std::sort(total.problems.begin(), total.problems.end());
  return total;
}
