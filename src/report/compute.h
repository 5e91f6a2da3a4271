// The compute driver: one full recomputation of the wall, and the main calculation.
#pragma once

#include "calc/results.h"
#include "input/parameters.h"
#include "input/wall_input.h"
#include "doc/document.h"

// Converts, validates, runs both calculation passes, condenses the checks and assembles the
// report into doc (when not null). Throws TFault on an arithmetic fault; the results then
// stay invalid and doc empty.
void ComputeAll(const TParamValues &params, TDoc *doc, TResults &results);

// The main calculation in report order; writes sections 1-14 and records the check rows
// only when report is true.
void CalculateWall(const TParamValues &params, const TWallInput &in, TResults &results,
                   bool report);
