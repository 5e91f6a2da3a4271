// Quantities and cost per metre: the geometry's own figures agree with the schedule's.
#include "design/cost.h"
#include "design/evaluation.h"

#include "design_fixture.h"
#include "report/compute.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks that the concrete and formwork found from the parameters alone match both a hand
// calculation and the quantities of a full ComputeAll run, and that EvaluateParams prices a wall
// from those same figures. The tests start from Defaults(), and variants change single parameters
// through Set before anything is computed. Steel stays 0 in the geometric figures and comes in
// only with the computed results.
TEST(Cost, DefaultWallByHand) {
  // Stem (0.25 + 0.40)/2 x 4 = 1.30; footing 0.45 + 0.20 + 0.99 = 1.64; key 0.4 x 0.5 = 0.20.
  // Formwork per metre: h + sqrt(h^2 + 0.15^2) + d1 + d3 + 2 Ac / L + key faces 2 x 0.5.
  const TQuantities q = GeometricQuantities(Defaults());
  EXPECT_NEAR(q.concrete, 3.14, 1e-12);
  EXPECT_NEAR(q.formwork, 4 + std::sqrt(16 + 0.0225) + 0.8 + 0.628 + 1.0, 1e-12);
  EXPECT_EQ(q.steel, 0);
  // Both lists run concrete, steel, formwork: 300 + 150 + 350 = 800 at the default prices.
  EXPECT_DOUBLE_EQ(CostPerMetre({2, 100, 10}, TPrices{}), 2 * 150 + 100 * 1.5 + 10 * 35);
  EXPECT_DOUBLE_EQ(CostPerMetre({2, 100, 10}, TPrices{100, 2, 0}), 400);
}

TEST(Cost, GeometryAloneGivesTheScheduleConcreteAndFormwork) {
  // The search skips a design by these figures, so they must be the schedule's own.
  const struct {
    const char *what;
    std::vector<std::pair<const char *, double>> sets;
  } walls[] = {
      {"default", {}},
      {"no key", {{"useKey", 0}}},
      {"tapered key, long wall", {{"kbt", 0.6}, {"kbb", 0.3}, {"L", 23.5}}},
      {"thick stem, thin toe", {{"tBot", 0.8}, {"d1", 0.3}, {"d3", 0.6}, {"b1", 0}}},
  };
  for (const auto &w : walls) {
    SCOPED_TRACE(w.what);
    TParamValues p = Defaults();
    for (const auto &[key, value] : w.sets)
      Set(p, key, value);
    TResults r;
    ComputeAll(p, nullptr, r);
    // An invalid wall has no schedule to compare with, so the test ends here.
    ASSERT_TRUE(r.valid);
    const TQuantities g = GeometricQuantities(p);
    const TQuantities s = QuantitiesOf(r, p[Par("L")]);
    EXPECT_NEAR(g.concrete, s.concrete, 1e-12);
    EXPECT_NEAR(g.formwork, s.formwork, 1e-12);
    // Steel is compared with the results, as the geometry alone gives none.
    EXPECT_EQ(s.steel, r.steelPerM);
  }
}

TEST(Evaluation, DefaultWallFailsTheSeismicBearing) {
  const TEvaluation e = EvaluateParams(Defaults(), TPrices{});
  ASSERT_TRUE(e.valid);
  EXPECT_EQ(e.error, "");
  EXPECT_EQ(e.fault, "");
  EXPECT_FALSE(e.allOk);
  EXPECT_NEAR(e.etaMax, 3.428, 0.0005);
  EXPECT_EQ(e.governing, "Nosivost tla (potres), G + AEd + psi2 Q – spektar tipa 2, kv gore");
  // barsShown writes spacings with a decimal comma, bars with a point: 17,5 against 17.5.
  EXPECT_EQ(e.barsShown, "Poz1 fi16/15, Poz2 fi14/17,5, Poz3 fi16/17,5, Poz4 fi10/15, "
                         "Poz7 fi12/15, Poz8 fi12/20, Poz5/6/9 fi10");
  EXPECT_EQ(e.bars, "Poz1 fi16/15, Poz2 fi14/17.5, Poz3 fi16/17.5, Poz4 fi10/15, Poz7 fi12/15, "
                    "Poz8 fi12/20, Poz5/6/9 fi10");
  EXPECT_NEAR(e.quantities.concrete, 3.14, 1e-12);
  EXPECT_NEAR(e.quantities.steel, 206.1, 0.05);
  // A failing wall is still priced: about 471 + 309 + 365 = 1145 per metre.
  EXPECT_DOUBLE_EQ(e.cost, 150 * e.quantities.concrete + 1.5 * e.quantities.steel +
                               35 * e.quantities.formwork);
}

TEST(Evaluation, InvalidInputCarriesTheValidationText) {
  TParamValues p = Defaults();
  Set(p, "psi2", 2);
  const TEvaluation e = EvaluateParams(p, TPrices{});
  EXPECT_FALSE(e.valid);
  EXPECT_FALSE(e.allOk);
  EXPECT_EQ(e.error, "psi2 mora biti u granicama 0 - 1.");
  EXPECT_EQ(e.fault, "");
  // Cost stays 0 for invalid input, so check valid before comparing costs.
  EXPECT_EQ(e.cost, 0);
}

} // namespace
