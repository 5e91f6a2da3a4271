// Factor sets, the resultant on the footing base, contact stress, overturning (EQU) and
// report sections 6, 7 (head) and 7.1.
#include "calc/stability.h"

#include "geotechnics_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The seven values differ from one another and from 0 and 1, so a factor taken from the wrong set
// or the wrong action shows up as a wrong number in the table below.
TWallInput DistinctFactors() {
  TWallInput in = DefaultWall();
  in.A1G = 1.1;
  in.A1Gf = 1.2;
  in.A1Q = 1.3;
  in.A2G = 1.4;
  in.A2Gf = 1.5;
  in.A2Q = 1.6;
  in.psi2 = 0.3;
  return in;
}

TEST(Stability, FactorSets) {
  const TWallInput in = DistinctFactors();
  // The columns of v follow the order of the got array further down, so a reordering must be made
  // in both. In the MinV row the variable vertical actions drop to 0, but EvG keeps 1.4, the
  // factor of EhG, because both parts come from one earth pressure. The horizontal actions keep
  // their unfavourable factors. The quasi-permanent row puts psi2 on the variable actions and 1 on
  // the permanent ones.
  struct TRow {
    TLoadFactors f;
    double v[13];
  } rows[] = {
      {MaxVFactors(in), {1.1, 1.4, 1.4, 1.4, 1.6, 1.4, 1.6, 1.3, 1.1, 1.4, 1.6, 1.3, 1.1}},
      {MinVFactors(in), {1.2, 1.5, 1.5, 1.5, 0, 1.4, 0, 0, 1.2, 1.4, 1.6, 1.3, 1.1}},
      {CharacteristicFactors(), {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {QuasiPermanentFactors(in), {1, 1, 1, 1, 0.3, 1, 0.3, 0.3, 1, 1, 0.3, 0.3, 1}},
  };
  for (const TRow &r : rows) {
    const TLoadFactors &f = r.f;
    const double got[13] = {f.fWc, f.fWs, f.fWf,  f.fQG,  f.fQQ, f.fEvG, f.fEvQ,
                            f.fVq, f.fVg, f.fEhG, f.fEhQ, f.fHq, f.fHg};
    for (int i = 0; i < 13; ++i)
      EXPECT_EQ(got[i], r.v[i]) << i;
  }
}

// The actions are set by hand with different forces and lever arms, so that leaving out or
// misplacing a term changes a sum. Moments are taken about the toe.
TEST(Stability, ResultantCombinesEveryAction) {
  TWallInput in = DefaultWall();
  in.Vg = 20;
  in.Vq = 10;
  in.Hg = 5;
  in.Hq = 3;
  TGeo geo = BuildGeo(in);
  TWallActions a;
  a.Wc = 10, a.xc = 1, a.Ws = 20, a.xs = 2, a.Wf = 3, a.xf = 0.5, a.QG = 4, a.QQ = 6, a.xq = 2.5;
  a.EvG = 7, a.EvQ = 2, a.EhG = 30, a.yG = 1.5, a.EhQ = 8, a.yQ = 2.25;
  TResultant r = Resultant(a, MaxVFactors(in), geo, in);
  // A1G 1.35, A2G 1, A2Q 1.3, A1Q 1.5; B = 3.6, xTop = 1.125, H = 4.5
  const double V = 1.35 * 10 + 20 + 3 + 4 + 1.3 * 6 + 7 + 1.3 * 2 + 1.5 * 10 + 1.35 * 20;
  const double H = 30 + 1.3 * 8 + 1.5 * 3 + 1.35 * 5;
  // The vertical part of the earth pressure acts at the heel end, arm B = 3.6, and the applied
  // vertical loads at xTop = 1.125. The applied horizontal loads below act at the full height 4.5.
  // This gives xR = (166.31 - 119.025) / 99.9 = 0.473 and e = 1.327.
  const double Ms = 13.5 + 40 + 1.5 + (4 + 7.8) * 2.5 + (7 + 2.6) * 3.6 + (15 + 27) * 1.125;
  const double Md = 30 * 1.5 + 10.4 * 2.25 + (4.5 + 6.75) * 4.5;
  EXPECT_NEAR(r.V, V, 1e-12);
  EXPECT_NEAR(r.H, H, 1e-12);
  EXPECT_NEAR(r.MStb, Ms, 1e-12);
  EXPECT_NEAR(r.MDst, Md, 1e-12);
  EXPECT_NEAR(r.xR, (Ms - Md) / V, 1e-12);
  EXPECT_NEAR(r.e, 1.8 - r.xR, 1e-12);
  // No vertical force: xR = 0 and e = B/2.
  r = Resultant(TWallActions{}, CharacteristicFactors(), geo, TWallInput{});
  EXPECT_EQ(r.xR, 0);
  EXPECT_DOUBLE_EQ(r.e, 1.8);
}

// The arguments are vertical force, distance of the resultant from the toe, and base width. The
// cases walk from full contact over the B/6 limit to a triangle at either edge.
TEST(Stability, ContactStress) {
  // Full contact.
  TContact c = ContactStress(300, 1.5, 3.6);
  EXPECT_FALSE(c.triangular);
  EXPECT_NEAR(c.sigL, 300 / 3.6 * (1 + 6 * 0.3 / 3.6), 1e-12);
  EXPECT_NEAR(c.sigR, 300 / 3.6 * (1 - 6 * 0.3 / 3.6), 1e-12);
  EXPECT_EQ(c.Lc, 3.6);
  // In full contact the stress is linear, so the middle of the base carries the mean V/B.
  EXPECT_NEAR(StressAt(c, 1.8), 300 / 3.6, 1e-12);
  // |e| = B/6 exactly is still full contact.
  c = ContactStress(120, 1, 3);
  // Here e = 0.5 = B/6, so the stresses are 40 * (1 ± 1), that is 80 and 0. The limit itself
  // belongs to the full contact branch.
  EXPECT_FALSE(c.triangular);
  EXPECT_DOUBLE_EQ(c.sigL, 80);
  EXPECT_DOUBLE_EQ(c.sigR, 0);
  c = ContactStress(120, 2, 3);
  EXPECT_FALSE(c.triangular);
  EXPECT_DOUBLE_EQ(c.sigL, 0);
  EXPECT_DOUBLE_EQ(c.sigR, 80);
  // Resultant towards the toe: triangle of 3 xR.
  c = ContactStress(120, 0.5, 3);
  EXPECT_TRUE(c.triangular);
  // The resultant passes through the centroid of the triangle, so the contact length is 3 * 0.5 =
  // 1.5 m and the edge stress 2 * 120 / 1.5 = 160. From 1.5 m onwards the base is open and the
  // stress is zero.
  EXPECT_DOUBLE_EQ(c.Lc, 1.5);
  EXPECT_DOUBLE_EQ(c.sigL, 160);
  EXPECT_EQ(c.sigR, 0);
  EXPECT_DOUBLE_EQ(StressAt(c, 0.75), 80);
  EXPECT_EQ(StressAt(c, 1.5), 0);
  EXPECT_EQ(StressAt(c, 2.5), 0);
  EXPECT_EQ(c.xR, 0.5);
  EXPECT_EQ(c.V, 120);
  EXPECT_EQ(c.B, 3);
  // Towards the heel.
  c = ContactStress(120, 2.5, 3);
  EXPECT_TRUE(c.triangular);
  // Mirrored case: the distance to the heel is 3 - 2.5 = 0.5, so contact runs from 1.5 to 3.0 m
  // and the stress rises towards the heel. StressAt still measures x from the toe.
  EXPECT_DOUBLE_EQ(c.Lc, 1.5);
  EXPECT_EQ(c.sigL, 0);
  EXPECT_DOUBLE_EQ(c.sigR, 160);
  EXPECT_EQ(StressAt(c, 1.0), 0);
  EXPECT_EQ(StressAt(c, 1.5), 0);
  EXPECT_DOUBLE_EQ(StressAt(c, 2.25), 80);
  EXPECT_DOUBLE_EQ(StressAt(c, 3), 160);
}

TEST(Stability, OverturningOfTheDefaultWall) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  TGeo geo = BuildGeo(in);
  TOverturning o = OverturningSection(cap.pass, in, geo);
  // The design angle comes from reducing the tangent, not the angle: arctan(tan 30° / 1.25) =
  // 24.79°. The utilisation is the ratio of the moments, 192.00 / 498.00 = 0.386.
  EXPECT_NEAR(o.phiD, 24.79128089714489, 1e-12);
  EXPECT_EQ(o.cD, 0);
  // Independent evaluation of the same steps.
  EXPECT_NEAR(o.Edst, 192.00296601252978, 1e-10);
  EXPECT_NEAR(o.Estb, 497.9952, 1e-10);
  EXPECT_NEAR(o.eta, 0.38555184068547199, 1e-14);
  const std::vector<std::string> t = cap.Texts();
  ASSERT_EQ(t.size(), 7u);
  EXPECT_EQ(t[0], "6. Prevrtanje oko prednjeg ruba – EQU (HRN EN 1997-1, 2.4.7.2; HRN EN "
                  "1997-1/NA:2016, Tablice A.1(HR) i A.2(HR))");
  EXPECT_EQ(
      t[1],
      R"(\phi`_d = arctan(tan\phi`_k/\gamma_{\phi`}) = arctan(tan30,0°/1,25) = 24,79° ; c`_d = 0,00 kPa (HRN EN 1997-1, 2.4.6.2, (2.2)))");
  EXPECT_EQ(
      t[5],
      R"(E_{dst;d} \le E_{stb;d} [HRN EN 1997-1, (2.4)] \to \eta = 192,00/498,00 = \bf 0,386\bf  \cg\bf ZADOVOLJAVA\bf\ck)");
  EXPECT_EQ(cap.doc.Item(6).kind, dkNote);
  ASSERT_EQ(cap.res.checks.size(), 1u);
  const TCheck &c = cap.res.checks[0];
  EXPECT_EQ(c.name, "Prevrtanje (EQU)");
  EXPECT_EQ(c.combo, "—");
  EXPECT_EQ(c.unit, "kNm/m");
  EXPECT_EQ(c.clause, "HRN EN 1997-1, (2.4)");
  EXPECT_EQ(c.decimals, 2);
  EXPECT_EQ(c.Ed, o.Edst);
  EXPECT_EQ(c.Rd, o.Estb);
  EXPECT_EQ(c.eta, o.eta);
}

// The input is changed step by step and keeps the earlier changes, so the order of the steps
// matters. Vq must move neither moment, since a variable load that helps stability may not be
// counted.
TEST(Stability, OverturningLeavesVariableVerticalActionsOut) {
  TSilentPass silent;
  TWallInput in = DefaultWall();
  TGeo geo = BuildGeo(in);
  const TOverturning base = OverturningSection(silent.pass, in, geo);
  in.Vq = 50;
  TOverturning o = OverturningSection(silent.pass, in, geo);
  EXPECT_EQ(o.Estb, base.Estb);
  EXPECT_EQ(o.Edst, base.Edst);
  in.Hq = 4;
  o = OverturningSection(silent.pass, in, geo);
  // The variable horizontal load acts at the wall top with factor 1.5: 1.5 * 4 * 4.5 = 27 kNm/m.
  EXPECT_NEAR(o.Edst - base.Edst, 1.5 * 4 * 4.5, 1e-10);
  in.qQ = 20; // a larger surcharge acts only through E_h,Q
  const TOverturning q = OverturningSection(silent.pass, in, geo);
  EXPECT_EQ(q.Estb, base.Estb);
  // Compared with o rather than base, because Hq is still set and would by itself make the moment
  // larger.
  EXPECT_GT(q.Edst, o.Edst);
}

TEST(Stability, CohesiveBackfillInEquIsReducedWithTheAngleFactor) {
  TSilentPass silent;
  TWallInput in = DefaultWall();
  in.cB = 10;
  // Ephi and M2c are set apart on purpose: the expected cohesion is 10 / 1.1 = 9.09, whereas the
  // M2 factor would give 5.
  in.Ephi = 1.1;
  in.M2c = 2.0;
  TOverturning o = OverturningSection(silent.pass, in, BuildGeo(in));
  EXPECT_DOUBLE_EQ(o.cD, 10 / 1.1);
}

TEST(Stability, NoStabilisingMomentCannotBeVerified) {
  TSilentPass silent;
  TWallInput in = DefaultWall();
  in.EGs = 0; // not validated; a zero stabilising moment gives eta = 99, no division by zero
  EXPECT_EQ(OverturningSection(silent.pass, in, BuildGeo(in)).eta, 99);
}

TEST(Stability, CharacteristicContactStressOfTheDefaultWall) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  TGeo geo = BuildGeo(in);
  TWallActions a = ComputeWallActions(in, geo, CharacteristicSoil(in), 0, 0.5, 0);
  // The section gets actions computed with characteristic soil values. With e = 1.8 - 1.671 =
  // 0.129 m and V/B = 79.84 kPa, the edge stresses are 79.84 * (1 ± 0.215), that is 96.98 and
  // 62.71.
  ContactStressSection(cap.pass, in, geo, a);
  EXPECT_NEAR(cap.res.Vk, 287.44, 1e-11);
  EXPECT_NEAR(cap.res.xRk, 1.671228516746158, 1e-12);
  EXPECT_TRUE(cap.res.stressOk);
  EXPECT_FALSE(cap.res.triangular);
  EXPECT_NEAR(cap.res.sigL, 96.98059034559458, 1e-10);
  EXPECT_NEAR(cap.res.sigR, 62.70829854329426, 1e-10);
  EXPECT_EQ(cap.res.Lc, 3.6);
  const std::vector<std::string> t = cap.Texts();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0], "7.1 Naprezanja na temeljno tlo (karakteristične vrijednosti)");
  EXPECT_EQ(cap.doc.Item(1).figure, 4);
  EXPECT_EQ(cap.doc.Item(1).height, 10.0);
  EXPECT_EQ(t[1], "Slika 4. Kontaktno naprezanje na donjoj plohi temeljne ploče (G + Q, M1)");
  EXPECT_EQ(
      t[3],
      R"(|e| \le B/6 = 0,600 m \to \sigma = V/B(1 ± 6e/B): \sigma_{lijevo} = \bf 97,0 kPa\bf  ; \sigma_{desno} = \bf 62,7 kPa\bf )");
  // This section reports stresses without comparing them with a resistance, so it must add nothing
  // to the list of checks.
  EXPECT_TRUE(cap.res.checks.empty());
}

TEST(Stability, PartialContactAndResultantOutsideTheBase) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  in.Hg = 70; // xR = 1.671 - 70 * 4.5 / 287.44 = 0.575 < B/6
  TGeo geo = BuildGeo(in);
  TWallActions a = ComputeWallActions(in, geo, CharacteristicSoil(in), 0, 0.5, 0);
  ContactStressSection(cap.pass, in, geo, a);
  ASSERT_TRUE(cap.res.stressOk);
  EXPECT_TRUE(cap.res.triangular);
  // Numerically, L_c = 3 * 0.575 = 1.73 m and the toe stress is 2 * 287.44 / 1.73, about 333 kPa.
  EXPECT_NEAR(cap.res.Lc, 3 * cap.res.xRk, 1e-12);
  EXPECT_NEAR(cap.res.sigL, 2 * cap.res.Vk / cap.res.Lc, 1e-10);
  EXPECT_EQ(cap.res.sigR, 0);
  EXPECT_EQ(cap.Texts()[3].rfind(R"(|e| > B/6 \to trokutni dijagram, L_c = )", 0), 0u);

  // Pushed beyond the toe: only the heading and the figure; the stress fields keep their values.
  cap.doc.Clear();
  // Clearing the document does not reset the results, so the stress from the first run is kept
  // here for comparison with what the second run leaves behind.
  const double sigL = cap.res.sigL;
  in.Hg = 200;
  // The actions can be reused because the applied load Hg enters through the input when the
  // resultant is formed. Now xR = 1.671 - 200 * 4.5 / 287.44 = -1.46, which lies in front of the
  // toe, where no contact stress can balance it.
  ContactStressSection(cap.pass, in, geo, a);
  EXPECT_FALSE(cap.res.stressOk);
  EXPECT_LT(cap.res.xRk, 0);
  EXPECT_EQ(cap.res.sigL, sigL);
  EXPECT_EQ(cap.doc.Count(), 2);
}

TEST(Stability, HeadOfSectionSeven) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  in.cB = 5;
  // The two inputs give round design values that are easy to find in the texts: c'_d = 5 / 1.25 =
  // 4.00 and c_u,d = 14 / 1.4 = 10.00 kPa.
  in.cuF = 14;
  TGeo geo = BuildGeo(in);
  GeoHeadSection(cap.doc, in, ComputeWallActions(in, geo, GeoSoil(in), 0, 0.5, 0));
  const std::vector<std::string> t = cap.Texts();
  ASSERT_EQ(t.size(), 8u); // heading, factors, design parameters, five lines of the block
  EXPECT_EQ(t[0], "7. Vanjska stabilnost – GEO (PP3: A1*/A2† + M2 + R3)");
  EXPECT_EQ(
      t[1],
      R"(Parcijalni faktori: \gamma_G = 1,35 (konstr.) / 1,00 (geot.), \gamma_{G,fav} = 1,00 / 1,00, \gamma_Q = 1,50 / 1,30, \gamma_{\phi`} = 1,25, \gamma_{c`} = 1,25, \gamma_{cu} = 1,40, \gamma_R = 1,00 (HRN EN 1997-1/NA:2016, Tablice A.3(HR), A.4(HR), A.13(HR)))");
  EXPECT_EQ(
      t[2],
      R"(Zasip: \phi`_d = 24,79°, c`_d = 4,00 kPa; temeljno tlo: \phi`_d = 24,79°, c`_d = 0,00 kPa, c_{u,d} = 10,00 kPa [HRN EN 1997-1, (2.2)])");
  // Looks for a fragment, so the rest of the line may change without breaking this test.
  EXPECT_NE(t[3].find(R"(\phi` = 24,79°)"), std::string::npos);
  EXPECT_NE(t[5].find("c` = 4,00 kPa"), std::string::npos);
}

} // namespace
