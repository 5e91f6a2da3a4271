// A fixed number of iterations for every benchmark when TALVOREN_BENCH_ITERATIONS is set, so that
// scripts/callgrind.sh can count the instructions of exactly N iterations (this Google Benchmark
// has no command-line option for it). Without the variable the library chooses as usual.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

inline void FixedIterationsFromEnvironment(benchmark::internal::Benchmark *b) {
  const char *text = std::getenv("TALVOREN_BENCH_ITERATIONS");
  if (!text) return;
  const long n = std::strtol(text, nullptr, 10);
  if (n > 0) b->Iterations(n);
}

// BENCHMARK with the iteration count above.
#define TALVOREN_BENCHMARK(fn) BENCHMARK(fn)->Apply(FixedIterationsFromEnvironment)
