// One pass of the main calculation: the results it fills and the document it writes the report
// into. It is handed down by reference and is all the state a pass has, so two passes on
// different results run side by side (each computation with its own cache).
#pragma once

#include "calc/results.h"
#include "doc/document.h"

struct TComputationCache;

struct TCalcPass {
  TResults &res;
  TDoc *doc = nullptr; // null in the pass without report
  // The strip sums shared by the passes of one computation; null: each pass computes its own.
  TComputationCache *cache = nullptr;
};
