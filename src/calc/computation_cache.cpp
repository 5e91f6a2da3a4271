// Reuse of the wall actions within one computation.
#include "calc/computation_cache.h"

#include <bit>
#include <cstdint>

namespace {

// Every field of the soil set takes part in the comparison below.
static_assert(sizeof(TSoilParams) == 7 * sizeof(double));

// Equal bit patterns only: the cached value is the one these very arguments give.
bool Same(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameSoil(const TSoilParams &a, const TSoilParams &b) {
  return Same(a.phiB, b.phiB) && Same(a.cB, b.cB) && Same(a.phiF, b.phiF) && Same(a.cF, b.cF) &&
         Same(a.cuF, b.cuF) && Same(a.gB, b.gB) && Same(a.gF, b.gF);
}

} // namespace

TWallActions WallActions(TComputationCache *cache, const TWallInput &in, const TGeo &geo,
                         const TSoilParams &soil, double y0, double kappa, int kType) {
  if (!cache) return ComputeWallActions(in, geo, soil, y0, kappa, kType);
  for (const TCachedActions &c : cache->actions)
    if (SameSoil(c.soil, soil) && Same(c.y0, y0) && Same(c.kappa, kappa) && c.kType == kType)
      return c.actions;
  cache->actions.push_back(
      {soil, y0, kappa, kType, ComputeWallActions(in, geo, soil, y0, kappa, kType)});
  return cache->actions.back().actions;
}
