// The strip-integrated actions and member forces of one computation. None of them depends on the
// bars, so the pass before the bar selection computes them and the report pass takes them as they
// are. The record lives with the computation (the driver's frame), never at namespace scope, so
// computations running side by side share nothing.
#pragma once

#include "calc/earth_pressure.h"
#include "calc/internal_forces.h"
#include "calc/materials.h"

#include <optional>
#include <vector>

// One evaluation of ComputeWallActions and the arguments it was made with.
struct TCachedActions {
  TSoilParams soil;
  double y0 = 0, kappa = 0;
  int kType = 0;
  TWallActions actions;
};

struct TComputationCache {
  std::vector<TCachedActions> actions;
  std::optional<TStemLoads> stem;
  std::optional<TFootingLoads> footing;
  std::optional<TSeismic> seismic; // the cases of the seismic situation
};

// ComputeWallActions, evaluated once per computation for each set of arguments (bit for bit the
// same); without a cache it is simply evaluated.
TWallActions WallActions(TComputationCache *cache, const TWallInput &in, const TGeo &geo,
                         const TSoilParams &soil, double y0, double kappa, int kType);
