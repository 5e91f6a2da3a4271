// Crack width of a section by hand, including the switch between (7.11) and (7.14).
#include "calc/crack_width.h"
#include "calc/materials.h"
#include "calc/results.h"
#include "calc/section_design.h"
#include "doc/document.h"
#include "input/wall_input.h"

#include "material_fixture.h"
#include "report_capture.h"

#include <gtest/gtest.h>

#include <cfenv>

namespace {

// One section as the serviceability check does it: the crack width, its row and its block.
void Crack(TReportCapture &cap, const std::string &title, int dia, const TMaterial &mat,
           const TWallInput &in, double s, double As, double d, double h, double Mqp) {
  const TCrackCheck c = CheckCrack(title, dia, mat, in, s, As, d, h, Mqp);
  AddCrackCheck(cap.res, in, c);
  WriteCrack(cap.doc, in, c);
}

} // namespace

// h = 0,5 m, d = 0,452 m (c = 40, Ø16), φ = 2: α_e,eff = 200000/(31000/3) = 19,355.
TEST(CrackWidth, CloseSpacingWithTensionStiffeningGoverning) {
  // Ø16/15 (s = 150 <= 5(40 + 8) = 240): (7.11); σ_s large enough that ε_A > 0,6σ_s/E_s.
  const TCrackResult r = CrackWidth(16, C25(), 2, 40, 0.15, BarArea(16, 0.15), 0.452, 0.5, 150);
  EXPECT_NEAR(r.alphaEff, 19.354839, 1e-6);
  EXPECT_NEAR(r.x, 129.3819, 1e-4);
  EXPECT_DOUBLE_EQ(r.hcEff, 120); // 2,5(h − d) governs
  EXPECT_NEAR(r.sigmaS, 273.6935, 1e-4);
  EXPECT_NEAR(r.rhoPEff, 0.0111701, 1e-7);
  EXPECT_NEAR(r.epsA, 0.000869391, 1e-9);
  EXPECT_NEAR(r.epsB, 0.000821081, 1e-9);
  EXPECT_DOUBLE_EQ(r.eps, r.epsA);
  EXPECT_DOUBLE_EQ(r.sLimit, 240);
  EXPECT_NEAR(r.srMax, 379.5071, 1e-4); // 3,4·40 + 0,17·16/ρ_p,eff
  EXPECT_NEAR(r.wk, 0.329940, 1e-6);
}

TEST(CrackWidth, WideSpacingUsesHeightOfTensionZone) {
  // Ø16/25 (s = 250 > 240): (7.14); a small moment makes 0,6σ_s/E_s govern.
  const TCrackResult r = CrackWidth(16, C25(), 2, 40, 0.25, BarArea(16, 0.25), 0.452, 0.5, 30);
  EXPECT_NEAR(r.x, 104.0752, 1e-4);
  EXPECT_NEAR(r.srMax, 1.3 * (500 - r.x), 1e-9);
  EXPECT_NEAR(r.srMax, 514.7022, 1e-4);
  EXPECT_LT(r.epsA, 0);
  EXPECT_DOUBLE_EQ(r.eps, r.epsB);
  EXPECT_NEAR(r.wk, 0.138023, 1e-6);
}

TEST(CrackWidth, SpacingExactlyAtLimitTakesCloseSpacingFormula) {
  // s = 240 = 5(c + Ø/2); with φ = 0 the long-term ratio equals the short-term one.
  const TCrackResult r = CrackWidth(16, C25(), 0, 40, 0.24, BarArea(16, 0.24), 0.452, 0.5, 100);
  EXPECT_DOUBLE_EQ(r.alphaEff, r.alphaE);
  EXPECT_NEAR(r.srMax, 3.4 * 40 + 0.17 * 16 / r.rhoPEff, 1e-9);
  EXPECT_NEAR(r.srMax, 525.6113, 1e-4);
  EXPECT_NEAR(r.wk, 0.437283, 1e-6);
}

TEST(CrackWidth, NegligibleMomentSkipsTheCheck) {
  TWallInput in;
  in.cnom = 40;
  in.crp = 2;
  in.wmax = 0.3;
  TReportCapture cap;
  TDoc &doc = cap.doc;
  TResults &res = cap.res;
  Crack(cap, "Prednja peta", 16, C25(), in, 0.15, BarArea(16, 0.15), 0.452, 0.5, -0.009);
  EXPECT_EQ(doc.Count(), 2);
  EXPECT_EQ(doc.Item(0).text, "Prednja peta (M_{qp} = -0,01 kNm/m)");
  EXPECT_EQ(doc.Item(1).text, "Moment je zanemariv – pukotine nisu mjerodavne.");
  EXPECT_TRUE(res.checks.empty());
  Crack(cap, "Prednja peta", 16, C25(), in, 0.15, BarArea(16, 0.15), 0.452, 0.5, 150);
  EXPECT_EQ(doc.Count(), 2 + 6);
  EXPECT_EQ(doc.Item(5).text, "\\epsilon_{sm} – \\epsilon_{cm} = max{[\\sigma_s – k_t "
                              "f_{ct,eff}/\\rho_{p,eff}(1+\\alpha_e\\rho_{p,eff})]/E_s; "
                              "0,6\\sigma_s/E_s} = 0,8694 ‰ [HRN EN 1992-1-1, (7.9)]");
  EXPECT_EQ(doc.Item(6).text.rfind("s = 150 mm \\le 5(c + \\O/2) = 240 mm", 0), 0u);
  ASSERT_EQ(res.checks.size(), 1u);
  EXPECT_EQ(res.checks[0].name, "Širina pukotina (GSU)");
  EXPECT_EQ(res.checks[0].combo, "Prednja peta");
  EXPECT_NEAR(res.checks[0].Ed, 0.329940, 1e-6);
  EXPECT_NEAR(res.checks[0].eta, 0.329940 / 0.3, 1e-6);
  EXPECT_FALSE(CheckOk(res.checks[0].eta));
}

TEST(CrackWidth, UnlimitableCrackWidthFailsWithoutAnArithmeticFault) {
  TWallInput in;
  in.cnom = 40;
  in.crp = 2;
  in.wmax = 0; // not validated: a zero limit must not divide by zero
  TReportCapture cap;
  const TResults &res = cap.res;
  std::feclearexcept(FE_ALL_EXCEPT);
  Crack(cap, "Zid – dno", 16, C25(), in, 0.15, BarArea(16, 0.15), 0.452, 0.5, 150);
  // No effective depth: the crack width cannot be limited.
  in.wmax = 0.3;
  Crack(cap, "Posmični zub", 16, C25(), in, 0.15, BarArea(16, 0.15), -0.01, 0.5, 150);
  EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
  ASSERT_EQ(res.checks.size(), 2u);
  EXPECT_NEAR(res.checks[0].Ed, 0.329940, 1e-6);
  EXPECT_DOUBLE_EQ(res.checks[0].eta, 99);
  EXPECT_DOUBLE_EQ(res.checks[1].Ed, 99);
  EXPECT_DOUBLE_EQ(res.checks[1].eta, 99 / 0.3);
}
