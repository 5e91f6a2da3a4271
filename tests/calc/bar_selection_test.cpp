// Automatic bar selection: spacing search, move to larger diameters, common spacings.
#include "calc/bar_selection.h"
#include "calc/internal_forces.h"
#include "calc/materials.h"
#include "calc/results.h"
#include "calc/section_design.h"
#include "input/wall_input.h"

#include <gtest/gtest.h>

namespace {

TWallInput Input() {
  TWallInput in;
  in.cls = 1; // C25/30
  in.gmc = 1.5;
  in.gms = 1.15;
  in.cnom = 40;
  in.wmax = 0.3;
  in.crp = 2;
  in.tBot = 0.5;
  in.phS = 16;
  in.phF = 10;
  in.phU = 10;
  in.phT = 12;
  in.phH = 12;
  in.phK = 8;
  in.phD = 8;
  in.sW = in.sF = in.sK = 0.2;
  return in;
}

// A section whose demand is set by AsFloor alone (no moment, shear or crack width).
TSectionData Floor(double AsFloor, double h = 0.35, double d = 0.3) {
  TSectionData s;
  s.h = h;
  s.d = d;
  s.AsFloor = AsFloor;
  return s;
}

struct Selection : ::testing::Test {
  TWallInput in = Input();
  TMaterial mat = MaterialProps(Input());
  void TearDown() override { ResetSectionRecords(); }
};

} // namespace

TEST_F(Selection, LargestSatisfyingSpacingAndLargerDiameter) {
  // Ø12: 565, 646, 754, 905, 1131 mm²/m; Ø14/10 = 1539; Ø16/12,5 = 1608.
  struct Case {
    double floor;
    int start, dia;
    double s;
  } cases[] = {
      {500, 12, 12, 200},  {700, 12, 12, 150},  {1100, 12, 12, 100},
      {1500, 12, 14, 100}, {1500, 10, 14, 100}, {1500, 16, 16, 125}, // never smaller than start
  };
  for (const Case &c : cases) {
    const TBarChoice b = SelectDiameter(c.start, Floor(c.floor), mat, in);
    EXPECT_TRUE(b.found) << c.floor;
    EXPECT_EQ(b.dia, c.dia) << c.floor << " from " << c.start;
    EXPECT_EQ(b.s, c.s) << c.floor << " from " << c.start;
  }
}

TEST_F(Selection, CrackWidthCanForceCloserSpacing) {
  // h = 0,5, d = 0,452, M_qp = 100: w_k = 0,332 mm at 20 cm, 0,267 mm at 17,5 cm (by hand).
  TSectionData s = Floor(0, 0.5, 0.452);
  s.Mqp = 100;
  std::vector<std::string> rows;
  const TSpacingChoice c = EvalSpacings(s, 16, mat, in, &rows);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_TRUE(c.found);
  EXPECT_EQ(c.s, 175);
  EXPECT_EQ(rows[0], "20,0\t1005\t611\t170,0\t0,332\t\\cr nisu ispunjeni\\ck");
  EXPECT_EQ(rows[1], "17,5\t1149\t611\t170,0\t0,267\t\\cg ispunjeni\\ck");
}

TEST_F(Selection, NoDiameterSufficesForShear) {
  // V_Ed = 1000 kN/m exceeds V_Rd,c = 240,9 kN/m even at ρ_l = 0,02 (d = 0,3 m).
  TSectionData s = Floor(0);
  s.V = 1000;
  const TBarChoice b = SelectDiameter(12, s, mat, in);
  EXPECT_FALSE(b.found);
  EXPECT_EQ(b.dia, 28);
  EXPECT_EQ(b.s, 100);
  std::vector<std::string> rows;
  EvalSpacings(s, 28, mat, in, &rows);
  ASSERT_EQ(rows.size(), 5u);
  for (const std::string &r : rows)
    EXPECT_NE(r.find("nisu ispunjeni"), std::string::npos);
  EXPECT_NEAR(ShearResistance(mat, 1.5, 0.3, BarArea(28, 0.1)).VRdc, 240.913, 1e-3);
  // A diameter beyond the table finds nothing either.
  EXPECT_FALSE(SelectDiameter(32, Floor(100), mat, in).found);
}

TEST_F(Selection, CommonFootingAndWallSpacings) {
  TResults res;
  // Wall: Ø16, d = 0,5 − 0,048 = 0,452; 1100 mm²/m → Ø16/17,5 (1149).
  wallSec = Floor(1100, 0.5, 0.452);
  // Footing: toe needs Ø12/15, heel Ø12/20; entered Ø8 and Ø10 are raised to Ø12.
  toeSec = Floor(700);
  heelSec = Floor(500);
  in.phT = 8;
  in.phH = 10;
  SelectReinforcement(in, res);
  EXPECT_EQ(res.phS, 16);
  EXPECT_EQ(res.phT, 12);
  EXPECT_EQ(res.phH, 12);
  EXPECT_EQ(res.sF, 150);
  // Poz 4: d = 0,455, need max(0,001352·0,455; 0,001·0,5)·10⁶ = 615 → Ø10/12,5 (628).
  EXPECT_EQ(res.phF, 10);
  EXPECT_EQ(res.sW, 125);
  EXPECT_EQ(res.phU, 10);
  EXPECT_EQ(res.phD, 8);
  // No key: the entered key bars stay.
  EXPECT_EQ(res.phK, 8);
  EXPECT_EQ(res.sK, 200);
  // With a key a small demand keeps Ø8 (no lower bound of 12 there).
  keySec = Floor(200, 0.2, 0.15);
  SelectReinforcement(in, res);
  EXPECT_EQ(res.phK, 8);
  EXPECT_EQ(res.sK, 200);
}
