// Bearing resistance (Annex D) and the position of the resultant (subsection 7.3).
#include "calc/bearing.h"

#include "geotechnics_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// With c = q = 0 and a centred vertical load, only the width term survives, so the expected
// resistance comes from N_gamma alone.
TEST(Bearing, DrainedFactorsAgreeWithTheTextbook) {
  // phi = 30°: N_q = 18.40, N_c = 30.14, N_gamma = 20.09 (HRN EN 1997-1, D.4).
  TBearing b = BearingCapacity(false, 18, 0, 0, 0, 30, 0, 0, 100, 2);
  EXPECT_NEAR(b.Nq, 18.401122218708668, 1e-12);
  EXPECT_NEAR(b.Nc, 30.139627791519086, 1e-12);
  EXPECT_NEAR(b.Ngamma, 20.093085194346052, 1e-12);
  // H = 0: every inclination factor is 1.
  EXPECT_EQ(b.iq, 1);
  EXPECT_EQ(b.igamma, 1);
  EXPECT_EQ(b.ic, 1);
  // 0.5·18·2·20.093 = 361.68 kPa, and times the full width of 2 m this gives R = 723.35 kN/m.
  EXPECT_NEAR(b.qult, 0.5 * 18 * 2 * b.Ngamma, 1e-12);
  EXPECT_NEAR(b.R, b.qult * 2, 1e-12);
  EXPECT_FALSE(b.undrained);
  EXPECT_EQ(b.Bp, 2);
}

// The eccentricity goes in as -0.2 to show that only its magnitude shortens the base: B' = 3 -
// 2·0.2 = 2.6.
TEST(Bearing, DrainedWithCohesionInclinationAndEccentricity) {
  const double c = 5, q = 10, phi = 30, e = 0.2, H = 40, V = 200, B = 3;
  TBearing b = BearingCapacity(false, 19, q, 0, c, phi, -e, H, V, B);
  const double t = std::tan(30 * std::numbers::pi / 180);
  const double Bp = 2.6;
  // Cohesion enlarges the denominator: 2.6·5/tan 30° = 22.52, so m = 1 - 40/222.52 = 0.820, which
  // gives i_q = 0.673 and i_gamma = 0.552.
  const double m = 1 - H / (V + Bp * c / t);
  EXPECT_DOUBLE_EQ(b.Bp, Bp);
  EXPECT_NEAR(b.iq, m * m, 1e-15);
  EXPECT_NEAR(b.igamma, m * m * m, 1e-15);
  EXPECT_NEAR(b.ic, m * m - (1 - m * m) / (b.Nc * t), 1e-15);
  EXPECT_NEAR(b.qult, c * b.Nc * b.ic + q * b.Nq * b.iq + 0.5 * 19 * Bp * b.Ngamma * b.igamma,
              1e-11);
  // A negative H acts with its magnitude.
  EXPECT_EQ(BearingCapacity(false, 19, q, 0, c, phi, -e, -H, V, B).R, b.R);
  // Horizontal force above the friction limit: m = 0, only the cohesion term with i_c < 0 left.
  TBearing z = BearingCapacity(false, 19, q, 0, 0, phi, 0, 300, 200, B);
  // Here 1 - 300/200 = -0.5. Without the cut at zero the square would turn this into a plausible
  // i_q of 0.25, while the cube would stay negative.
  EXPECT_EQ(z.iq, 0);
  EXPECT_EQ(z.igamma, 0);
}

TEST(Bearing, Undrained) {
  // H = 0: i_c = 1, R/A' = (pi + 2) c_u + q.
  TBearing b = BearingCapacity(true, 19, 12, 30, 0, 0, 0.1, 0, 200, 3);
  EXPECT_TRUE(b.undrained);
  EXPECT_DOUBLE_EQ(b.Bp, 2.8);
  EXPECT_EQ(b.ic, 1);
  // The bearing pressure is 5.1416·30 + 12 = 166.25 kPa. Soil weight does not enter the undrained
  // formula, although gamma = 19 is passed in.
  EXPECT_NEAR(b.qult, (std::numbers::pi + 2) * 30 + 12, 1e-12);
  EXPECT_NEAR(b.R, b.qult * 2.8, 1e-12);
  // The drained factors stay at zero on the undrained path, so a caller must look at the undrained
  // flag before using them.
  EXPECT_EQ(b.Nq, 0);
  // H = A' c_u / 2: i_c = (1 + sqrt(1/2)) / 2.
  b = BearingCapacity(true, 19, 0, 30, 0, 0, 0.1, 42, 200, 3);
  // A'c_u = 2.8·30 = 84, so H = 42 leaves 1 - 0.5 under the root and i_c = 0.854.
  EXPECT_NEAR(b.ic, 0.5 * (1 + std::sqrt(0.5)), 1e-15);
  // |H| > A' c_u: no resistance.
  b = BearingCapacity(true, 19, 12, 30, 0, 0, 0.1, -85, 200, 3);
  // A force of 85 exceeds 84 by only one unit, yet the root argument is already negative. The
  // result must be a plain zero, not NaN, and the minus sign of H must not hide the excess.
  EXPECT_EQ(b.R, 0);
  EXPECT_EQ(b.qult, 0);
  EXPECT_EQ(b.ic, 0);
  // Resultant outside the base.
  b = BearingCapacity(false, 19, 12, 0, 0, 30, 1.6, 10, 200, 3);
  // B' keeps its negative value, 3 - 2·1.6, so the caller can see why R is zero. N_q = 0 shows
  // that the bearing factors are not filled in for this case.
  EXPECT_NEAR(b.Bp, -0.2, 1e-15);
  EXPECT_EQ(b.R, 0);
  EXPECT_EQ(b.Nq, 0);
}

// Index 0 is the max V combination and index 1 the min V one. The larger vertical force is not the
// critical one here, because the smaller force is more eccentric and meets a lower resistance.
TEST(Bearing, DefaultWall) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  TBearingCheck b = BearingCheck(cap.pass, in, BuildGeo(in));
  // Independent evaluation of both combinations.
  EXPECT_NEAR(b.combinations[0].etaE, 0.21543760491386399, 1e-13);
  EXPECT_NEAR(b.combinations[1].etaE, 0.29576179611310205, 1e-13);
  // The governing ratio is 263.94/296.83 = 0.889, against 321.965/432.95 = 0.744 for max V. Vd and
  // Rd must come from that same combination.
  EXPECT_NEAR(b.eta, 0.88920126672420818, 1e-13); // min V governs
  EXPECT_NEAR(b.Vd, 263.94, 1e-10);
  EXPECT_NEAR(b.Rd, 296.82818713512103, 1e-10);

  // V_d = 321.965 is held as 321.96499999999997 and printed as 321,96.
  const std::vector<std::string> t = cap.Texts();
  // One section heading, eight entries for each of the two combinations (a title and seven lines),
  // and a closing note at index 17.
  ASSERT_EQ(t.size(), 2 + 2 * 8u);
  EXPECT_EQ(t[0], "7.3 Nosivost temeljnog tla i položaj rezultante (HRN EN 1997-1, 6.5.2, 6.5.4 "
                  "i Dodatak D)");
  EXPECT_EQ(t[1], R"(\bf Kombinacija: max V (sva djelovanja nepovoljna)\bf )");
  EXPECT_EQ(
      t[2],
      R"(V_d = 321,96 kN/m ; H_d = 102,64 kN/m ; \Sigma M_{stb} = 668,21 ; \Sigma M_{dst} = 171,91 kNm/m)");
  EXPECT_EQ(
      t[3],
      R"(x_R = (\Sigma M_{stb} – \Sigma M_{dst})/V_d = 1,541 m ; e = B/2 – x_R = 0,259 m ; |e| \le B/3 = 1,200 m (HRN EN 1997-1, 6.5.4(1)P) \to \eta = 0,215 \cg\bf ZADOVOLJAVA\bf\ck)");
  EXPECT_EQ(
      t[4],
      R"(B` = B – 2|e| = 3,083 m ; q` = \gamma(h_f – \Delta a) = 12,35 kPa ; traka (L` \to \inf))");
  // These factors belong to tan phi = 0.4619, which is tan 30°/1.25, so the report shows design
  // strength. The characteristic 30° would give N_q = 18.40.
  EXPECT_EQ(
      t[5],
      R"(N_q = e^{\pi tan\phi`}tan^2(45° + \phi`/2) = 10,431 ; N_c = (N_q – 1)cot\phi` = 20,418 ; N_\gamma = 2(N_q – 1)tan\phi` = 8,712 (HRN EN 1997-1, D.4))");
  EXPECT_EQ(
      t[6],
      R"(i_q = [1 – H/(V + A`c`cot\phi`)]^2 = 0,4640 ; i_\gamma = [·]^3 = 0,3161 ; i_c = 0,4072)");
  EXPECT_EQ(
      t[7],
      R"(R/A` = c`N_c i_c + q`N_q i_q + 0,5\gamma B`N_\gamma i_\gamma = 140,43 kPa [HRN EN 1997-1, (D.2)])");
  EXPECT_EQ(
      t[8],
      R"(R_d = (R/A`)\cdot A`/\gamma_{R;v} = 432,95 kN/m ; V_d \le R_d [HRN EN 1997-1, (6.1)] \to \eta = \bf 0,744\bf  \cg\bf ZADOVOLJAVA\bf\ck)");
  EXPECT_EQ(t[9], R"(\bf Kombinacija: min V (vertikalna djelovanja povoljna)\bf )");
  EXPECT_EQ(cap.doc.Item(17).kind, dkNote);

  // The row order is fixed: eccentricity for max V, eccentricity for min V, then one bearing row
  // for the governing combination. Other tests here rely on these indices.
  ASSERT_EQ(cap.res.checks.size(), 3u);
  const TCheck &e1 = cap.res.checks[0], &e2 = cap.res.checks[1], &n = cap.res.checks[2];
  EXPECT_EQ(e1.name, R"(Ekscentricitet |e| \le B/3)");
  EXPECT_EQ(e1.combo, "PP3 – max V (sva djelovanja nepovoljna)");
  EXPECT_EQ(e2.combo, "PP3 – min V (vertikalna djelovanja povoljna)");
  EXPECT_EQ(e1.unit, "m");
  EXPECT_EQ(e1.decimals, 3);
  EXPECT_EQ(e1.clause, "HRN EN 1997-1, 6.5.4");
  EXPECT_NEAR(e1.Ed, 0.25852512589663679, 1e-13);
  EXPECT_DOUBLE_EQ(e1.Rd, 1.2);
  EXPECT_EQ(e2.eta, b.combinations[1].etaE);
  EXPECT_EQ(n.name, "Nosivost tla (GEO)");
  EXPECT_EQ(n.combo, "PP3");
  EXPECT_EQ(n.unit, "kN/m");
  EXPECT_EQ(n.decimals, 2);
  EXPECT_EQ(n.clause, "HRN EN 1997-1, (6.1), (D.2)");
  EXPECT_EQ(n.Ed, b.Vd);
  EXPECT_EQ(n.Rd, b.Rd);
  EXPECT_EQ(n.eta, b.eta);
}

TEST(Bearing, UndrainedHorizontalForceTooLarge) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  in.drn = true;
  // With the undivided c_u, A'c_u = 3.083·40 = 123.3 would still exceed H_d = 102.64. The failure
  // therefore also depends on c_u being reduced to its design value first.
  in.cuF = 40;
  TBearingCheck b = BearingCheck(cap.pass, in, BuildGeo(in));
  EXPECT_EQ(b.eta, 99);
  EXPECT_NEAR(b.Vd, 321.965, 1e-10); // the first combination with eta = 99 governs
  EXPECT_EQ(b.Rd, 0);
  EXPECT_TRUE(cap.Has(
      R"(\cr H_d > A`\cdot c_{u,d} ili rezultanta izvan temelja – nosivost nije moguće dokazati (\eta = 99).\ck)"));
  EXPECT_EQ(cap.res.checks.back().eta, 99);

  // A large c_u: the (D.1) line.
  cap.doc.Clear();
  // Clearing the document restarts the line indices for the second run; the result rows from the
  // first run stay in cap.res.
  in.cuF = 300;
  b = BearingCheck(cap.pass, in, BuildGeo(in));
  EXPECT_LT(b.eta, 1);
  EXPECT_EQ(cap.Texts()[5].rfind(R"(i_c = \half (1 + \sqrt(1 – H/(A`c_u))) = )", 0), 0u);
}

TEST(Bearing, ResultantOutsideTheBase) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  in.Hg = 150;
  TBearingCheck b = BearingCheck(cap.pass, in, BuildGeo(in));
  // etaE is |e|/(B/3), so a value of 1.5 means |e| = B/2. Beyond it the resultant leaves the base
  // and B' turns negative.
  EXPECT_GT(b.combinations[0].etaE, 1.5);
  EXPECT_EQ(b.eta, 99);
  EXPECT_EQ(b.Rd, 0);
  // The eccentricity row keeps its true ratio; only the bearing utilisation is replaced by 99.
  EXPECT_EQ(cap.res.checks[0].eta, b.combinations[0].etaE);
  EXPECT_EQ(cap.res.checks[2].Ed, b.Vd);
}

TEST(Bearing, EqualUtilisationKeepsTheFirstCombination) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  in.qQ = 0; // no variable vertical action: both combinations coincide
  // Setting the favourable and unfavourable permanent factors to 1 removes the last difference
  // between the combinations, which forces a tie.
  in.A1G = in.A1Gf = 1;
  in.A2G = in.A2Gf = 1;
  TBearingCheck b = BearingCheck(cap.pass, in, BuildGeo(in));
  EXPECT_EQ(cap.res.checks[0].Ed, cap.res.checks[1].Ed);
  EXPECT_EQ(b.eta, cap.res.checks[2].eta);
  EXPECT_GT(b.Vd, 0);
}

TEST(Bearing, NoOverburdenBelowTheExcavationAllowance) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  // The allowance is 0.1·(4.5 - 0.4) = 0.41 m, more than the 0.4 m of cover. Without the cut at
  // zero the overburden would be -0.19 kPa.
  in.hf = 0.4;
  BearingCheck(cap.pass, in, BuildGeo(in));
  EXPECT_NE(cap.Texts()[4].find(R"(q` = \gamma(h_f – \Delta a) = 0,00 kPa)"), std::string::npos);
}

} // namespace
