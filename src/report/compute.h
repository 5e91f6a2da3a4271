// The compute driver: one full recomputation of the wall, and the main calculation.
#pragma once

#include "calc/results.h"
#include "doc/document.h"
#include "input/parameters.h"
#include "input/project_info.h"
#include "input/wall_input.h"

struct TComputationCache;

// Converts, validates, runs both calculation passes, condenses the checks and assembles the
// report into doc (when not null), the project's data under its title. Throws TFault on an
// arithmetic fault; the results then stay invalid and doc empty. Keeps no state of its own:
// recomputations on different results and documents may run at the same time in different threads.
void ComputeAll(const TParamValues &params, TDoc *doc, TResults &results,
                const TProjectInfo &info = {});

// The main calculation in report order: fills results and records the same check rows with or
// without a document; writes sections 1-14 into doc when it is not null. The passes of one
// computation may share a cache of the strip sums (null: computed afresh).
void CalculateWall(const TWallInput &in, TResults &results, TDoc *doc,
                   TComputationCache *cache = nullptr);
