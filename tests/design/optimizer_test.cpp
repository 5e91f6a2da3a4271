// The descent against every design of small grids; designs that fail, input that is invalid,
// cancelling, and the order the searches pick by.
#include "design/optimizer.h"

#include "calc/geometry.h"
#include "calc/seismic.h"
#include "design_fixture.h"
#include "input/wall_input.h"
#include "report/compute.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>

namespace {

// The descent finds the optimum of the whole grid with far fewer walls, and the exhaustive
// search that stops at the concrete and formwork cost of the best design finds it too.
void ExpectSameOptimumAsEveryDesign(const TDesignSpace &space, int threads) {
  TSearchSettings s;
  s.threads = threads;
  const TSearchResult all = ExhaustiveSearch(space, s, false);
  const TSearchResult pruned = ExhaustiveSearch(space, s, true);
  const TSearchResult fast = OptimizeWall(space, s);
  EXPECT_EQ(all.evaluations, DistinctDesignCount(space));
  ASSERT_TRUE(all.found);
  ASSERT_TRUE(fast.found);
  EXPECT_EQ(fast.best.point, all.best.point);
  EXPECT_EQ(fast.best.eval.cost, all.best.eval.cost);
  EXPECT_EQ(pruned.best.point, all.best.point);
  EXPECT_LT(fast.evaluations, all.evaluations / 2);

  // One thread or several: the same designs in the same order.
  TSearchSettings other = s;
  other.threads = threads == 1 ? 3 : 1;
  const TSearchResult again = OptimizeWall(space, other);
  EXPECT_EQ(again.best.point, fast.best.point);
  ASSERT_EQ(again.next.size(), fast.next.size());
  for (size_t i = 0; i < fast.next.size(); ++i)
    EXPECT_EQ(again.next[i].point, fast.next[i].point);

  // The best design is what it says when computed again on its own; the next ones follow in
  // cost order and satisfy every check too.
  TResults r;
  ComputeAll(fast.best.params, nullptr, r);
  EXPECT_TRUE(r.allOk);
  EXPECT_EQ(r.etaMax, fast.best.eval.etaMax);
  EXPECT_EQ(CostPerMetre(QuantitiesOf(r, fast.best.params[Par("L")]), TPrices{}),
            fast.best.eval.cost);
  ASSERT_EQ(all.next.size(), 5u);
  double previous = all.best.eval.cost;
  for (const TDesignPoint &d : all.next) {
    EXPECT_TRUE(d.eval.allOk);
    EXPECT_GE(d.eval.cost, previous);
    previous = d.eval.cost;
  }
}

TEST(Optimizer, SameOptimumAsEveryDesignOfTheDefaultWallsGrid) {
  // The seismic checks govern; the key on or off with three heights.
  const TDesignSpace space = MakeDesignSpace(
      Defaults(), {Free("b1", 1, 3, 0.25), Free("b3", 2.5, 5.5, 0.25), Free("tBot", 0.3, 0.5, 0.1),
                   Free("useKey", 0, 1, 1), Free("kh", 0.3, 0.9, 0.3)});
  EXPECT_EQ(DistinctDesignCount(space), 9 * 13 * 3 * (1 + 3));
  ExpectSameOptimumAsEveryDesign(space, DefaultThreadCount());
}

TEST(Optimizer, DefaultSearchDesignsTheFootingForTheSeismicSituation) {
  // Long heels help the seismic stability checks but load the heel far more in those cases than
  // in the persistent ones: the design found must hold the seismic toe and heel forces.
  const TSearchResult r =
      OptimizeWall(MakeDesignSpace(Defaults(), DefaultFreeParams(Defaults())), TSearchSettings{});
  ASSERT_TRUE(r.found);
  EXPECT_NEAR(r.best.eval.cost, 1392.63, 0.005);
  TResults res;
  ComputeAll(r.best.params, nullptr, res);
  ASSERT_TRUE(res.allOk);
  const TWallInput in = BuildWallInput(r.best.params);
  const TSeismicMembers e = SeismicMembers(in, BuildGeo(in), nullptr);
  ASSERT_TRUE(e.inContact);
  EXPECT_GT(e.heel.M, 2 * res.heelM[0]); // the persistent moment at the back face
  EXPECT_DOUBLE_EQ(res.heelSec.M, e.heel.M);
  EXPECT_DOUBLE_EQ(res.toeSec.M, e.toe.M);
  for (const TCheck &c : res.checks) {
    if (c.combo == "Prednja peta" || c.combo == "Stražnja peta") {
      EXPECT_LE(c.eta, 1.0001) << c.name;
    }
  }
}

TEST(Optimizer, SameOptimumAsEveryDesignWithoutSeismicSituation) {
  // Sliding and bearing of a wall on weaker ground without key; the footing's thicknesses free.
  TParamValues p = Defaults();
  Set(p, "eq", 0);
  Set(p, "useKey", 0);
  Set(p, "phiF", 26);
  Set(p, "qQ", 20);
  const TDesignSpace space =
      MakeDesignSpace(p, {Free("b1", 0, 2, 0.2), Free("b3", 0.5, 3.5, 0.2),
                          Free("df", 0.3, 0.6, 0.1), Free("d3", 0.3, 0.6, 0.1)});
  ExpectSameOptimumAsEveryDesign(space, DefaultThreadCount());
}

// A wall from "key=value ..." changes of the defaults, its free parameters from
// "key=min:max:step ...".
TDesignSpace WallSpace(const std::string &sets, const std::string &vary) {
  TParamValues p = Defaults();
  std::istringstream in(sets);
  for (std::string item; in >> item;) {
    const size_t eq = item.find('=');
    Set(p, item.substr(0, eq).c_str(), std::stod(item.substr(eq + 1)));
  }
  std::vector<TFreeParam> free;
  std::istringstream ranges(vary);
  for (std::string item; ranges >> item;) {
    const size_t eq = item.find('='), c1 = item.find(':', eq), c2 = item.find(':', c1 + 1);
    free.push_back(Free(item.substr(0, eq).c_str(), std::stod(item.substr(eq + 1, c1 - eq - 1)),
                        std::stod(item.substr(c1 + 1, c2 - c1 - 1)),
                        std::stod(item.substr(c2 + 1))));
  }
  return MakeDesignSpace(p, free);
}

TEST(Optimizer, DefaultSearchFindsTheLeastCostOfRandomWalls) {
  // Walls of scripts/search-check.sh where a plain descent stops above the grid's least cost,
  // with that cost from the exhaustive search (--exhaustive): the key at the top of its range
  // under the stem, where the toe and the key must move together; a footing whose cost rises
  // and falls again along its thickness; a toe, heel and thickness that must all change at once;
  // a key switched on behind the stem with a shorter heel and a thinner footing.
  const std::string common = "tTop=0.25 useKey=0 kx=0 kh=0.4 kbt=0.4 kbb=0.4 d1=0.3 d3=0.3 ";
  const struct {
    const char *sets;
    const char *vary;
    double cost; // €/m
  } walls[] = {
      {"h=5.5 tBot=0.5 phiF=26 cF=5 phiB=30 qQ=5 qG=0 hf=1.0 eq=0 agR=0.1 r=2.0 df=0.45 b1=1.75 "
       "b3=2.75",
       "b1=0:4.5:0.5 b3=0.5:6.5:0.5 df=0.3:0.8:0.1 useKey=0:1:1 kx=0:2:1 kh=0.2:0.8:0.3", 1700.91},
      {"h=7.0 tBot=0.95 phiF=35 cF=0 phiB=35 qQ=0 qG=0 hf=1.0 eq=0 agR=0.22 r=1.5 df=0.55 b1=2.0 "
       "b3=3.5",
       "b1=0:5.5:0.5 b3=0.5:8.5:0.5 df=0.3:1.0:0.1 useKey=0:1:1 kx=0:2:1", 2347.91},
      {"h=7.5 tBot=1.0 phiF=30 cF=0 phiB=35 qQ=10 qG=0 hf=0.8 eq=0 agR=0.22 r=1.0 df=0.6 b1=2.25 "
       "b3=3.75",
       "b1=0:6.0:0.5 b3=0.5:9.0:0.5 df=0.3:1.1:0.1 useKey=0:1:1 kx=0:2:1 kh=0.2:0.8:0.3", 2983.45},
      {"h=3.0 tBot=0.55 phiF=35 cF=0 phiB=32 qQ=10 qG=5 hf=1.2 eq=1 agR=0.16 r=1.5 df=0.3 b1=1.0 "
       "b3=1.5",
       "b1=0:2.5:0.25 b3=0.25:3.5:0.25 df=0.3:0.5:0.1 useKey=0:1:1 kx=0:2:1", 896.12},
      {"h=8.0 tBot=1.05 phiF=32 cF=10 phiB=32 qQ=10 qG=0 hf=1.0 eq=0 agR=0.16 r=1.0 df=0.65 "
       "b1=2.5 b3=4.0",
       "b1=0:6.5:0.5 b3=0.5:9.5:0.5 df=0.3:1.2:0.1 useKey=0:1:1 kx=0:2:1 kh=0.2:0.8:0.3", 3427.09},
  };
  for (const auto &w : walls) {
    const TSearchResult r = OptimizeWall(WallSpace(common + w.sets, w.vary), TSearchSettings{});
    ASSERT_TRUE(r.found) << w.sets;
    EXPECT_NEAR(r.best.eval.cost, w.cost, 0.005) << w.sets;
  }
}

TEST(Optimizer, PrunedExhaustiveSearchSkipsDesignsWhoseConcreteAloneCostsMore) {
  // Without the seismic situation a short footing suffices; long toes and heels cost more in
  // concrete and formwork alone than the best design in all.
  TParamValues p = Defaults();
  Set(p, "eq", 0);
  const TDesignSpace space =
      MakeDesignSpace(p, {Free("b1", 0, 4, 0.5), Free("b3", 1, 6, 0.5), Free("useKey", 0, 1, 1)});
  TSearchSettings s;
  const TSearchResult all = ExhaustiveSearch(space, s, false);
  const TSearchResult pruned = ExhaustiveSearch(space, s, true);
  ASSERT_TRUE(all.found);
  EXPECT_EQ(all.evaluations, 9 * 11 * 2);
  EXPECT_EQ(pruned.best.point, all.best.point);
  EXPECT_EQ(pruned.best.eval.cost, all.best.eval.cost);
  EXPECT_LT(pruned.evaluations, all.evaluations * 4 / 5);
  ASSERT_EQ(pruned.next.size(), all.next.size());
  for (size_t i = 0; i < all.next.size(); ++i)
    EXPECT_EQ(pruned.next[i].point, all.next[i].point);
}

TEST(Optimizer, WithoutASatisfyingDesignTheLeastEtaMaxIsReported) {
  const TDesignSpace space =
      MakeDesignSpace(Defaults(), {Free("b1", 0.5, 1.5, 0.25), Free("b3", 1.5, 2.5, 0.25)});
  TSearchSettings s;
  const TSearchResult all = ExhaustiveSearch(space, s, true);
  const TSearchResult fast = OptimizeWall(space, s);
  EXPECT_FALSE(fast.found);
  EXPECT_TRUE(fast.anyValid);
  EXPECT_TRUE(fast.next.empty());
  EXPECT_EQ(fast.best.point, all.best.point);
  // The longest toe and heel bear best: b1 = 1.5, b3 = 2.5.
  EXPECT_EQ(fast.best.point, (TGridPoint{4, 4}));
  EXPECT_GT(fast.best.eval.etaMax, 1.0001);
  EXPECT_EQ(fast.best.eval.governing.rfind("Nosivost tla (potres)", 0), 0u);
  // Nothing can be skipped by its cost while no design satisfies: every one is computed.
  EXPECT_EQ(all.evaluations, 25);
}

TEST(Optimizer, InvalidInputThatNoFreeParameterMendsIsTheStartsMessage) {
  TParamValues p = Defaults();
  Set(p, "psi2", 2);
  const TDesignSpace space = MakeDesignSpace(p, {Free("b1", 0.5, 1.5, 0.25)});
  for (const bool exhaustive : {false, true}) {
    TSearchSettings s;
    const TSearchResult r = exhaustive ? ExhaustiveSearch(space, s, true) : OptimizeWall(space, s);
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(r.anyValid);
    EXPECT_EQ(r.best.point, (TGridPoint{2}));
    EXPECT_EQ(r.best.eval.error, "psi2 mora biti u granicama 0 - 1.");
  }
}

TEST(Optimizer, CancelStopsAtTheEndOfTheRound) {
  std::atomic<bool> cancel{false};
  int reports = 0;
  TSearchSettings s;
  s.cancel = &cancel;
  s.progress = [&](const TSearchProgress &p) {
    ++reports;
    EXPECT_GT(p.evaluations, 0);
    cancel = true;
  };
  const TSearchResult r =
      OptimizeWall(MakeDesignSpace(Defaults(), DefaultFreeParams(Defaults())), s);
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(r.evaluations, 1); // only the start
}

TEST(Optimizer, OrderOfDesigns) {
  TEvaluation cheap, dear, nearly, far, invalid;
  cheap.valid = dear.valid = nearly.valid = far.valid = true;
  cheap.allOk = dear.allOk = true;
  cheap.cost = 900;
  dear.cost = 1000;
  nearly.etaMax = 1.01;
  nearly.cost = 2000;
  far.etaMax = 1.5;
  far.cost = 500;
  const TGridPoint a{1}, b{2};
  const TEvaluation *order[] = {&cheap, &dear, &nearly, &far, &invalid};
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j)
      EXPECT_EQ(BetterDesign(a, *order[i], a, *order[j]), i < j) << i << " " << j;
  // Equal outcomes: the lower grid point, so the pick never depends on the order of computing.
  EXPECT_TRUE(BetterDesign(a, dear, b, dear));
  EXPECT_FALSE(BetterDesign(b, dear, a, dear));
  EXPECT_FALSE(BetterDesign(a, dear, a, dear));
}

} // namespace
