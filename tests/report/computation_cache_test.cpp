// The strip sums that the two passes of a recomputation share: a pass that takes them from the
// cache records exactly what a pass computing them afresh records, whatever bars the selection
// put in between, and the recomputation without a document gives the same results as the one
// with it.
#include "calc/computation_cache.h"

#include "calc/bar_selection.h"
#include "report/compute.h"
#include "results_snapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using TChanges = std::vector<std::pair<const char *, double>>;

TParamValues Wall(const TChanges &changes) {
  TParamValues p{};
  LoadDefaults(p);
  for (const auto &[key, value] : changes)
    p[FindParam(key)] = value;
  return p;
}

// The default wall (key and seismic situation), a tall one, one without key with passive
// resistance and entered bars, undrained foundation soil with increased active pressure and
// cohesion, a sloping backfill with loads at the stem top and no seismic situation.
const TChanges Walls[] = {
    {},
    {{"h", 8},
     {"tTop", 0.3},
     {"tBot", 0.8},
     {"b1", 1.6},
     {"b3", 4.6},
     {"df", 0.9},
     {"d1", 0.7},
     {"d3", 0.7},
     {"kx", 1.6},
     {"kh", 0.8},
     {"kbt", 0.6},
     {"kbb", 0.6}},
    {{"useKey", 0}, {"usePas", 1}, {"auto", 0}, {"sW", 10}},
    {{"drn", 1}, {"cuF", 60}, {"kType", 2}, {"kTypeS", 2}, {"cB", 5}},
    {{"beta", 15}, {"Vg", 20}, {"Hg", 5}, {"Hq", 3}, {"eq", 0}, {"qG", 5}, {"psi2", 0.3}},
};

std::vector<std::string> Results(const TResults &r) {
  return Snapshot(TDoc{}, r);
}

TEST(ComputationCache, PassFromTheCacheEqualsPassComputedAfresh) {
  for (const TChanges &changes : Walls) {
    SCOPED_TRACE(changes.size());
    const TParamValues p = Wall(changes);
    const TWallInput in = BuildWallInput(p);
    TResults first;
    first.geo = BuildGeo(in);
    UseEnteredBars(in, first);
    TComputationCache cache;
    CalculateWall(in, first, nullptr, &cache);
    const size_t actions = cache.actions.size();
    ASSERT_TRUE(cache.stem && cache.footing);

    // Other bars than those of the first pass: every section record changes with them.
    TResults chosen = first;
    chosen.checks.clear();
    chosen.phS = 25, chosen.phT = 20, chosen.phH = 20, chosen.phK = 16;
    chosen.sW = chosen.sF = chosen.sK = 100;
    TResults cached = chosen, fresh = chosen;
    TDoc cachedDoc, freshDoc;
    CalculateWall(in, cached, &cachedDoc, &cache);
    CalculateWall(in, fresh, &freshDoc, nullptr);
    EXPECT_EQ(Snapshot(cachedDoc, cached), Snapshot(freshDoc, fresh));
    // The bars did make a difference.
    EXPECT_NE(cached.wallSec.d, first.wallSec.d);
    EXPECT_NE(cached.heelSec.AsFloor, first.heelSec.AsFloor);
    // The report pass evaluated no wall actions of its own.
    EXPECT_EQ(cache.actions.size(), actions);
  }
}

TEST(ComputationCache, RecomputationWithoutDocumentGivesTheSameResults) {
  for (const TChanges &changes : Walls) {
    SCOPED_TRACE(changes.size());
    const TParamValues p = Wall(changes);
    TDoc doc;
    TResults withDoc, withoutDoc;
    ComputeAll(p, &doc, withDoc);
    ComputeAll(p, nullptr, withoutDoc);
    ASSERT_TRUE(withDoc.valid);
    EXPECT_GT(doc.Count(), 100);
    EXPECT_EQ(Results(withoutDoc), Results(withDoc));
  }
}

// Arguments that differ in one bit give their own evaluation; equal ones share it.
TEST(ComputationCache, WallActionsPerExactArguments) {
  const TParamValues p = Wall({});
  const TWallInput in = BuildWallInput(p);
  const TGeo geo = BuildGeo(in);
  const TSoilParams soil = CharacteristicSoil(in);
  TComputationCache cache;
  const TWallActions a = WallActions(&cache, in, geo, soil, 0, in.kappa, in.kType);
  EXPECT_EQ(WallActions(&cache, in, geo, soil, 0, in.kappa, in.kType).EG, a.EG);
  EXPECT_EQ(cache.actions.size(), 1u);
  const double y0 = std::nextafter(0.0, 1.0);
  const TWallActions b = WallActions(&cache, in, geo, soil, y0, in.kappa, in.kType);
  EXPECT_EQ(cache.actions.size(), 2u);
  EXPECT_EQ(b.y0, y0);
  TSoilParams other = soil;
  other.gB = std::nextafter(soil.gB, 100.0);
  EXPECT_EQ(WallActions(&cache, in, geo, other, 0, in.kappa, in.kType).Ws,
            ComputeWallActions(in, geo, other, 0, in.kappa, in.kType).Ws);
  EXPECT_EQ(cache.actions.size(), 3u);
  EXPECT_NE(WallActions(&cache, in, geo, soil, 0, in.kappa, 1).K, a.K); // at rest, not active
  EXPECT_EQ(cache.actions.size(), 4u);
}

} // namespace
