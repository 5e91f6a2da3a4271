// A seeded sweep of random plausible walls through the whole calculation, on several threads,
// every wall checked as the fuzz targets check theirs.
#pragma once

#include "input/parameters.h"

#include <cstdint>
#include <string>
#include <vector>

// Wall n of the sweep with this seed: dimensions, soils, loads and options around the default
// wall, each parameter changed with some chance. The same for any thread count or order.
TParamValues PlausibleWall(uint64_t seed, uint64_t n);

struct TSweepCounts {
  long satisfied = 0, failing = 0, invalid = 0, faulted = 0; // failing: valid, allOk false
  double slowest = 0;                                        // s, of one wall
  std::vector<std::string> problems;                         // wall number and what went wrong
};

// Computes walls 0..count-1 on `threads` threads, each with its report. A wall that takes longer
// than limitSeconds ends the process with a message (it cannot be stopped otherwise).
TSweepCounts SweepWalls(uint64_t seed, long count, int threads, double limitSeconds);
