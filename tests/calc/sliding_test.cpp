// Sliding on the footing base and through the bottom of the shear key (subsection 7.2).
#include "calc/sliding.h"

#include "calc/earth_pressure.h"
#include "calc/stability.h"
#include "geotechnics_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// With a key, sliding is checked on a horizontal plane through the key bottom instead of on the
// footing base. The expected values follow the order of the calculation: geometry of the moving
// soil block, driving force, vertical force, resistances and utilisation. The results record, the
// report texts and the recorded check are then compared with the returned struct.
TEST(Sliding, KeyVariantOfTheDefaultWall) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  TGeo geo = BuildGeo(in);
  TSliding s = SlidingCheck(cap.pass, in, geo);
  ASSERT_TRUE(s.withKey);
  // The plane lies one key depth below the base, so the height taking earth pressure grows from
  // 4.5 m to H_s = 4.5 + 0.5 = 5.0 m.
  EXPECT_EQ(s.ys, -0.5);
  EXPECT_EQ(s.Hs, 5.0);
  EXPECT_NEAR(s.Akey, 0.2, 1e-15);
  // The soil between base and plane moves with the wall: 3.6 * 0.5 - 0.2 = 1.6 m², which at 19
  // kN/m³ weighs 30.4 kN/m.
  EXPECT_NEAR(s.Ablock, 1.6, 1e-14);
  EXPECT_NEAR(s.Wblock, 30.4, 1e-12);
  EXPECT_NEAR(s.hp0, 0.65, 1e-15);
  // The passive height is the front soil left after the excavation allowance plus the key depth:
  // 0.65 + 0.5 = 1.15 m.
  EXPECT_NEAR(s.Hp, 1.15, 1e-15);
  // Independent evaluation of the same steps (plane 5.0 m, M2 angle 24.79°, min V).
  EXPECT_NEAR(s.EhG, 97.168735641040456, 1e-10);
  EXPECT_NEAR(s.EhQ, 20.456575924429572, 1e-10);
  // The permanent pressure takes factor 1.00 and the variable one 1.30: 97.17 + 1.30 * 20.46 =
  // 123.76 kN/m. The applied horizontal loads are zero here.
  EXPECT_NEAR(s.Hd, 123.76228434279889, 1e-10);
  EXPECT_NEAR(s.VdEff, 294.34, 1e-10);
  EXPECT_NEAR(s.Ep, 30.708340551255624, 1e-10);
  // Soil slides on soil, so the full design angle counts: 294.34 * tan 24.79° = 135.95. Half of
  // E_p is added (eta_p = 0.5), giving 123.76 / (135.95 + 15.35) = 0.818.
  EXPECT_NEAR(s.Rd, 135.94982258661952, 1e-10);
  EXPECT_NEAR(s.Rpd, 15.354170275627812, 1e-10);
  EXPECT_NEAR(s.eta, 0.81797103963724604, 1e-13);
  EXPECT_EQ(cap.res.slideHd, s.Hd);
  EXPECT_EQ(cap.res.slideRpd, s.Rpd);
  EXPECT_EQ(cap.res.slideRd, s.Rd);
  // The extended plane carries more pressure than the plane of section 7.
  TWallActions a7 = ComputeWallActions(in, geo, GeoSoil(in), 0, 0.5, 0);
  EXPECT_GT(s.EhG, a7.EhG);

  const std::vector<std::string> t = cap.Texts();
  // A fatal assertion, because the indexed reads below would run past the end of a shorter list.
  ASSERT_EQ(t.size(), 11u);
  EXPECT_EQ(t[0], "7.2 Klizanje – posmični zub: klizna ploha kroz dno zuba (HRN EN 1997-1, "
                  "6.5.3 i 9.7.3)");
  EXPECT_EQ(cap.doc.Item(1).figure, 8);
  EXPECT_EQ(t[1], "Slika 5. Model klizanja uz posmični zub");
  EXPECT_EQ(cap.doc.Item(1).width, 14.0);
  EXPECT_EQ(cap.doc.Item(1).height, 9.0);
  EXPECT_EQ(t[2], "Klizna ploha horizontalna na razini y_s = –h_z = -0,500 m; tlo između temeljne "
                  "plohe i klizne plohe giba se zajedno sa zidom.");
  EXPECT_EQ(
      t[3],
      R"(Tlak tla na fiktivnu ravninu produženu do klizne plohe: H_s = H_v – y_s = 5,000 m \to E_{h,G} = 97,17 kN/m, E_{h,Q} = 20,46 kN/m [HRN EN 1997-1, (C.1)])");
  EXPECT_EQ(
      t[4],
      R"(H_d = \gamma_G E_{h,G} + \gamma_Q E_{h,Q} + \gamma_G H_G + \gamma_Q H_Q = 1,00\cdot 97,17 + 1,30\cdot 20,46 + 1,35\cdot 0,00 + 1,50\cdot 0,00 = 123,76 kN/m)");
  EXPECT_EQ(
      t[5],
      R"(Tlo u kliznom bloku: A = B\cdot h_z – A_{zub} = 3,60\cdot 0,500 – 0,200 = 1,600 m^2 \to W_s = 30,40 kN/m)");
  // The 263.94 kN/m is 5.00 more than the 258.94 of the wall without a key. That is the key
  // itself, 0.2 m² at 25 kN/m³, so its area must stay out of the soil block or it would be weighed
  // twice.
  EXPECT_EQ(
      t[6],
      R"(V`_d = 263,94 + 1,00\cdot 30,40 = 294,34 kN/m (težine povoljno, G_1 uključuje težinu zuba))");
  EXPECT_EQ(
      t[7],
      R"(Klizanje tlo po tlu: R_d = V`_d tan\phi`_d/\gamma_{R;h} = 294,34\cdot tan24,79°/1,00 = 135,95 kN/m [HRN EN 1997-1, (6.3a)])");
  EXPECT_EQ(
      t[8],
      R"(Pasivni otpor ispred kliznog bloka (h_f – \Delta a = 0,650 m, H_p = 1,150 m): E_p = 30,71 kN/m ; R_{p;d} = \eta_p E_p/\gamma_{R;e} = 15,35 kN/m (HRN EN 1997-1, 6.5.3(2), 9.5.3))");
  EXPECT_EQ(
      t[9],
      R"(H_d \le R_d + R_{p;d} [HRN EN 1997-1, (6.2)] \to \eta = 123,76/151,30 = \bf 0,818\bf  \cg\bf ZADOVOLJAVA\bf\ck)");
  EXPECT_EQ(cap.doc.Item(10).kind, dkNote);
  ASSERT_EQ(cap.res.checks.size(), 1u);
  const TCheck &c = cap.res.checks[0];
  EXPECT_EQ(c.name, "Klizanje (GEO, zub)");
  EXPECT_EQ(c.combo, "PP3");
  EXPECT_EQ(c.unit, "kN/m");
  EXPECT_EQ(c.clause, "HRN EN 1997-1, (6.2)");
  EXPECT_EQ(c.decimals, 2);
  EXPECT_EQ(c.Ed, s.Hd);
  // The check stores base friction and passive resistance as one sum, so that Ed / Rd reproduces
  // eta.
  EXPECT_EQ(c.Rd, s.Rd + s.Rpd);
  EXPECT_EQ(c.eta, s.eta);
}

TEST(Sliding, WithoutKeyPassiveResistanceOnlyWhenChosen) {
  TWallInput in = DefaultWall();
  in.useKey = false;
  TResults res;
  TCalcPass pass{res};
  // The passive option has not been switched on yet, so eta is 102.64 / 119.60 = 0.858 from base
  // friction alone.
  TSliding s = SlidingCheck(pass, in, BuildGeo(in));
  EXPECT_FALSE(s.withKey);
  EXPECT_NEAR(s.Hd, 102.64086970082535, 1e-10);
  EXPECT_NEAR(s.Vd, 258.94, 1e-10);
  EXPECT_NEAR(s.Rd, 119.59926296316935, 1e-10);
  EXPECT_EQ(s.Rpd, 0);
  EXPECT_NEAR(s.eta, 0.85820654039008293, 1e-13);
  EXPECT_EQ(res.slideHd, 0); // key values are written only with a key

  TReportCapture cap;
  // Turning the option on leaves H_d and R_d as they were and adds 4.91 kN/m of resistance, so eta
  // drops to 102.64 / 124.50 = 0.824.
  in.usePas = true;
  s = SlidingCheck(cap.pass, in, BuildGeo(in));
  // M2 passive: Kp(24.79°) over h_p = 0.65 m, mobilised with eta_p = 0.5.
  EXPECT_NEAR(s.Rpd, 4.9052075171665415, 1e-12);
  EXPECT_NEAR(s.eta, 0.82439505428872406, 1e-13);
  const std::vector<std::string> t = cap.Texts();
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0], "7.2 Klizanje po temeljnoj plohi (HRN EN 1997-1, 6.5.3)");
  EXPECT_EQ(
      t[1],
      R"(H_d = \gamma_G E_{h,G} + \gamma_Q E_{h,Q} + \gamma_G H_G + \gamma_Q H_Q = 102,64 kN/m)");
  EXPECT_EQ(
      t[2],
      R"(V`_d = \gamma_{G,fav}(G_1 + G_5) + \gamma_{G,fav}(G_2 + G_3 + G_4) + \gamma_G E_{v,G} = 258,94 kN/m (načelo jednog izvora za E_v i E_h))");
  EXPECT_EQ(
      t[3],
      R"(\delta_d = k\cdot \phi`_d = 1,0\cdot 24,79° (beton lijevan na licu mjesta) (HRN EN 1997-1, 6.5.3(10)) ; R_d = V`_d tan\delta_d/\gamma_{R;h} = 119,60 kN/m [HRN EN 1997-1, (6.3a)])");
  EXPECT_EQ(t[4], R"(Pasivni otpor: R_{p;d} = E_{p,mob;d}/\gamma_{R;e} = 4,91/1,00 = 4,91 kN/m)");
  // rfind with start position 0 succeeds only at the beginning of the string, so this compares the
  // prefix and leaves the verdict text after it open.
  EXPECT_EQ(
      t[5].rfind(
          R"(H_d \le R_d + R_{p;d} [HRN EN 1997-1, (6.2)] \to \eta = 102,64/124,50 = \bf 0,824\bf  )",
          0),
      0u);
  ASSERT_EQ(cap.res.checks.size(), 1u);
  EXPECT_EQ(cap.res.checks[0].name, "Klizanje (GEO)");
  EXPECT_NEAR(cap.res.checks[0].Rd, s.Rd + s.Rpd, 1e-12);
}

// With a key the passive resistance belongs to the mechanism, so usePas must not change it. Both
// runs do the same arithmetic, which is why exact equality can be asked for.
TEST(Sliding, KeyCountsPassiveResistanceEvenWhenIgnored) {
  TWallInput in = DefaultWall();
  TResults res;
  TCalcPass pass{res};
  in.usePas = false;
  const TSliding off = SlidingCheck(pass, in, BuildGeo(in));
  in.usePas = true;
  const TSliding on = SlidingCheck(pass, in, BuildGeo(in));
  EXPECT_GT(off.Rpd, 0);
  EXPECT_EQ(off.Rpd, on.Rpd);
}

TEST(Sliding, UndrainedWithAndWithoutKey) {
  TWallInput in = DefaultWall();
  in.drn = true;
  in.cuF = 40; // c_u,d = 40 / 1.4
  TResults res;
  TCalcPass pass{res};
  // With the key the whole width B carries c_u,d. The driving force stays at 123.76, so eta =
  // 123.76 / (102.86 + 0.5 * 78.28) = 0.872.
  TSliding s = SlidingCheck(pass, in, BuildGeo(in));
  EXPECT_NEAR(s.Rd, 3.6 * 40 / 1.4, 1e-12); // no 0.4 V_d limit
  // E_p = 0.5 gamma H_p² + 2 c_u,d H_p with H_p = 1.15 m.
  EXPECT_NEAR(s.Ep, 0.5 * 19 * 1.15 * 1.15 + 2 * 40 / 1.4 * 1.15, 1e-12);
  EXPECT_NEAR(s.eta, 0.87158894804081577, 1e-13);

  in.useKey = false;
  s = SlidingCheck(pass, in, BuildGeo(in));
  // B' = B - 2|e| governs over 0.4 V_d = 103.58.
  EXPECT_NEAR(s.Rd, (3.6 - 2 * std::fabs(s.e)) * 40 / 1.4, 1e-12);
  EXPECT_NEAR(s.Rd, 82.846761597433357, 1e-10);
  EXPECT_NEAR(s.eta, 1.2389243432299135, 1e-13);
  // The higher strength lifts the cohesive term to about 207 kN/m, so the 0.4 V_d limit of 103.58
  // now governs.
  in.cuF = 100;
  s = SlidingCheck(pass, in, BuildGeo(in));
  EXPECT_NEAR(s.Rd, 0.4 * s.Vd, 1e-12); // not divided by gamma_R
  // With gamma_R = 1.2 the cohesive term is still about 173 and the limit still governs. An
  // unchanged R_d therefore shows that the factor does not touch the limit.
  in.R3 = 1.2;
  s = SlidingCheck(pass, in, BuildGeo(in));
  EXPECT_NEAR(s.Rd, 0.4 * s.Vd, 1e-12);

  TReportCapture cap;
  // cuF = 100 and R3 = 1.2 are still set, so the text expects 3.6 * (100 / 1.4) / 1.2 = 214.29.
  // The keyed resistance is divided by gamma_R.
  in.useKey = true;
  SlidingCheck(cap.pass, in, BuildGeo(in));
  EXPECT_TRUE(cap.Has(
      R"(Klizanje tlo po tlu (nedrenirano): R_d = B\cdot c_{u;d}/\gamma_{R;h} = 214,29 kN/m [HRN EN 1997-1, (6.4a)])"));
  // The document is emptied so that the text indices start again at zero for the next run.
  cap.doc.Clear();
  in.useKey = false;
  SlidingCheck(cap.pass, in, BuildGeo(in));
  EXPECT_EQ(cap.Texts()[3].rfind(R"(R_d = min(A`c_{u;d}; 0,4V_d) = )", 0), 0u);
}

TEST(Sliding, FrontSoilBelowTheExcavationAllowance) {
  TWallInput in = DefaultWall();
  in.hf = 0.3; // below Delta a = 0.42
  TResults res;
  TCalcPass pass{res};
  // The front soil is thinner than the allowance, so its remaining height is cut off at zero
  // instead of shortening the key depth. The 0.25 in the expected E_p is 0.5 squared.
  TSliding s = SlidingCheck(pass, in, BuildGeo(in));
  EXPECT_EQ(s.hp0, 0);
  EXPECT_EQ(s.Hp, 0.5); // the key depth alone
  const double Kp = PassiveCoeff(0, 90, 0, GeoSoil(in).phiF);
  EXPECT_NEAR(s.Ep, 0.5 * 19 * Kp * 0.25, 1e-12);
}

TEST(Sliding, WallPushedTowardsTheBackfill) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  in.useKey = false;
  in.Hg = -200;
  // The load towards the backfill outweighs the earth pressure: 102.64 - 1.35 * 200 = -167.36. The
  // struct and the report keep the negative force, while the utilisation and the Ed of the check
  // are set to 0.
  TSliding s = SlidingCheck(cap.pass, in, BuildGeo(in));
  EXPECT_LT(s.Hd, 0);
  EXPECT_EQ(s.eta, 0);
  EXPECT_EQ(cap.res.checks[0].Ed, 0);
  EXPECT_EQ(
      cap.Texts()[1],
      R"(H_d = \gamma_G E_{h,G} + \gamma_Q E_{h,Q} + \gamma_G H_G + \gamma_Q H_Q = -167,36 kN/m)");
}

TEST(Sliding, NoResistanceCannotBeVerified) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  in.useKey = false;
  in.phiF = 0;
  // A zero friction angle without key or passive resistance leaves nothing to divide by, so eta
  // takes the value 99, which reads as failed.
  TSliding s = SlidingCheck(cap.pass, in, BuildGeo(in));
  EXPECT_EQ(s.Rd, 0);
  EXPECT_EQ(s.eta, 99);
  EXPECT_EQ(cap.res.checks[0].eta, 99);
}

} // namespace
