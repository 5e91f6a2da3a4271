// Stem pressure forces, footing forces under a known contact stress, the key's passive load.
#include "calc/bar_selection.h"
#include "calc/calc_pass.h"
#include "calc/earth_pressure.h"
#include "calc/geometry.h"
#include "calc/internal_forces.h"
#include "calc/materials.h"
#include "calc/results.h"
#include "calc/seismic.h"
#include "calc/stability.h"
#include "doc/document.h"
#include "input/parameters.h"
#include "input/wall_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

// b1 = 1, tTop = 0,3, tBot = 0,5, b3 = 2, h = 4, footing 0,5 m thick: B = 3,5, H = 4,5.
struct SimpleWall : ::testing::Test {
  TWallInput in;
  TGeo geo;
  void SetUp() override {
    in.h = 4;
    in.tTop = 0.3;
    in.tBot = 0.5;
    in.b1 = 1;
    in.b3 = 2;
    in.df = in.d1 = in.d3 = 0.5;
    in.gc = 25;
    in.qG = 10;
    in.A1G = 1.35;
    geo.xF = geo.xFT = 1;
    geo.xB = 1.5;
    geo.xBT = 1.3;
    geo.B = 3.5;
    geo.H = 4.5;
    geo.Hv = 4.5;
    geo.xTop = 1.15;
  }
};

// Actions whose only vertical load is a soil weight W at mid-width: uniform contact W/B.
TWallActions UniformBase(double W, double B, double gB, double gF) {
  TWallActions a;
  a.Ws = W;
  a.xs = B / 2;
  a.gBs = gB;
  a.gFs = gF;
  return a;
}

TLoadFactors Unit() {
  TLoadFactors f;
  f.fWc = f.fWs = f.fQG = f.fEvG = 1;
  return f;
}

} // namespace

TEST_F(SimpleWall, FootingTopSurface) {
  in.d1 = 0.3;
  in.d3 = 0.4;
  EXPECT_DOUBLE_EQ(FootingTopY(in, geo, 0), 0.3);
  EXPECT_DOUBLE_EQ(FootingTopY(in, geo, 0.5), 0.4);
  EXPECT_DOUBLE_EQ(FootingTopY(in, geo, 1.2), 0.5);
  EXPECT_DOUBLE_EQ(FootingTopY(in, geo, 2.5), 0.45);
  EXPECT_DOUBLE_EQ(FootingTopY(in, geo, 3.5), 0.4);
}

TEST_F(SimpleWall, ToeAndHeelUnderUniformContactStress) {
  // E_v = 20 at x = B and W = 330 placed so that V = 350 acts at x_R = B/2:
  // σ = 350/3,5 = 100 kPa; concrete 25·0,5 = 12,5 kPa.
  TWallActions a = UniformBase(330, geo.B, 18, 19);
  a.EvG = 20;
  a.xs = (350 * 1.75 - 20 * 3.5) / 330;
  // Toe, 1 m: M = (100 − 12,5)·1²/2, V = 87,5.
  const TSectionForces toe = FootingForces(in, geo, a, Unit(), geo.xF, true);
  EXPECT_NEAR(toe.M, 43.75, 1e-9);
  EXPECT_NEAR(toe.V, 87.5, 1e-9);
  // Heel, 2 m: load 12,5 + 18·(4,5 − 0,5) + q_G 10 = 94,5, net −5,5 kPa; E_v = 20 at the end.
  const TSectionForces heel = FootingForces(in, geo, a, Unit(), geo.xB, false);
  EXPECT_NEAR(heel.M, -5.5 * 2 * 2 / 2 + 20 * 2, 1e-9);
  EXPECT_NEAR(heel.V, -5.5 * 2 + 20, 1e-9);
  // At the heel end only E_v remains; at the toe edge nothing.
  const TSectionForces end = FootingForces(in, geo, a, Unit(), geo.B, false);
  EXPECT_NEAR(end.M, 0, 1e-12);
  EXPECT_NEAR(end.V, 20, 1e-12);
  const TSectionForces edge = FootingForces(in, geo, a, Unit(), 0, true);
  EXPECT_EQ(edge.M, 0);
  EXPECT_EQ(edge.V, 0);
}

TEST_F(SimpleWall, TaperedToeWithSoilAbove) {
  // Toe top from 0,3 to 0,5 m; soil up to h_f = 1,0 m with γ = 19 (factor 1,0 always).
  in.d1 = 0.3;
  in.hf = 1.0;
  const TWallActions a = UniformBase(350, geo.B, 18, 19);
  // Downward load about x = 1: ∫(25 t + 19 (1 − t))(1 − ξ) dξ with t = 0,3 + 0,2ξ
  // = ∫(19 + 6 t)(1 − ξ) dξ = 19/2 + 6·(0,3/2 + 0,2/6) = 10,6.
  const TSectionForces toe = FootingForces(in, geo, a, Unit(), geo.xF, true);
  EXPECT_NEAR(toe.M, 50 - 10.6, 1e-5);
  // ∫(19 + 6t) dξ = 19 + 6·0,4 = 21,4.
  EXPECT_NEAR(toe.V, 100 - 21.4, 1e-9);
}

TEST_F(SimpleWall, PartialContactLiftsTheFarEdge) {
  // V = 350 at x_R = 0,9 < B/3: triangle over L_c = 2,7 m from the toe, σ_0 = 700/2,7. Toe at
  // x = 1 (concrete 12,5 kPa): M = σ_0[1/2 − (1/6 + h²/12)/2,7] − 6,25 with the midpoint rule of
  // 300 strips (h = 1/300), V = σ_0(1 − 0,5/2,7) − 12,5.
  TWallActions a = UniformBase(350, geo.B, 18, 19);
  a.xs = 0.9;
  const TSectionForces toe = FootingForces(in, geo, a, Unit(), geo.xF, true);
  EXPECT_NEAR(toe.M, 107.375882741452, 1e-9);
  EXPECT_NEAR(toe.V, 198.7482853223594, 1e-9);
  // x_R = 2,6: the triangle rises from x = 0,8 to σ = 700/2,7 at the heel end; the heel
  // (load 94,5 kPa over 2 m) is lifted: M = 189 − (700/2,7²)(8/3 − h²/6 + 1,4), h = 2/300.
  a.xs = 2.6;
  const TSectionForces heel = FootingForces(in, geo, a, Unit(), geo.xB, false);
  EXPECT_NEAR(heel.M, -201.48854341309755, 1e-9);
  EXPECT_NEAR(heel.V, -137.47462277091904, 1e-9);
}

TEST_F(SimpleWall, KeyLoadedByFullPassiveResistance) {
  geo.hasKey = true;
  geo.kh = 0.6;
  in.gF = 20;
  in.hf = 1.0;
  // Drained, φ = 30°: K_p = 3, no cohesion; q(z) = 1,35·3·20·(1 + z) = 81(1 + z).
  in.phiF = 30;
  const TKeyForces k = KeyForces(in, geo, 40);
  ASSERT_EQ(k.z.size(), 41u);
  EXPECT_DOUBLE_EQ(k.z[40], 0.6);
  EXPECT_EQ(k.V[40], 0);
  EXPECT_EQ(k.M[40], 0);
  EXPECT_NEAR(k.VEd, 81 * (0.6 + 0.18), 1e-9);   // 63,18
  EXPECT_NEAR(k.MEd, 81 * (0.18 + 0.072), 1e-3); // ∫q z dz = 20,412
  EXPECT_NEAR(k.Ep, 46.8, 1e-9);
  EXPECT_NEAR(k.Mk, 20.412 / 1.35, 1e-3);
  // Undrained with the whole front soil lost to the excavation allowance (Δa = 0,42 > h_f):
  // q = 1,35(20 z + 2·20).
  in.drn = true;
  in.cuF = 20;
  in.useDa = true;
  in.hf = 0.3;
  const TKeyForces u = KeyForces(in, geo, 40);
  EXPECT_NEAR(u.VEd, 1.35 * (10 * 0.36 + 40 * 0.6), 1e-9);
}

TEST(WallPressure, ForcesOfTriangularAndSurchargePressure) {
  // Active pressure without wall friction and cohesion, K = 1/3 for φ = 30°.
  TWallInput in;
  in.kTypeS = 0;
  in.dWr = 0;
  in.gB = 18;
  in.OCR = 1;
  const TWallPressure p = StrPressure(in, 0, 30);
  EXPECT_NEAR(p.K, 1.0 / 3, 1e-9);
  EXPECT_NEAR(p.K0, 0.5, 1e-12);
  // z = 3 m, q = 10 kPa: V = K(γz²/2 + qz) = 37, M = K(γz³/6 + qz²/2) = 42.
  const TSectionForces f = WallPressureForces(p, 10, 3);
  EXPECT_NEAR(f.V, 37, 1e-9);
  EXPECT_NEAR(f.M, 42, 1e-3);
  // At rest: δ_w = 0 and no cohesion; increased active with κ = 0,5 lies halfway.
  in.kTypeS = 1;
  in.dWr = 0.5;
  const TWallPressure p0 = StrPressure(in, 5, 30);
  EXPECT_EQ(p0.deltaW, 0);
  EXPECT_EQ(p0.c, 0);
  EXPECT_DOUBLE_EQ(p0.K, 0.5);
  in.kTypeS = 2;
  in.kappaS = 0.5;
  in.dWr = 0;
  EXPECT_NEAR(StrPressure(in, 5, 30).K, (1.0 / 3 + 0.5) / 2, 1e-9);
  EXPECT_EQ(StrPressure(in, 5, 30).c, 0);
}

TEST(WallPressure, DesignMomentAndQuasiPermanentMoment) {
  TWallInput in;
  in.gB = 18;
  in.OCR = 1;
  in.qG = 0;
  in.qQ = 10;
  in.Hg = 2;
  in.Hq = 4;
  in.psi2 = 0.5;
  const TWallPressure p = StrPressure(in, 0, 30);
  // z = 3: M_G = 18·27/18 = 27, M_GQ − M_G = 15 (from q_Q).
  const TSectionForces f = WallForces(in, p, 3, 1.35, 1.5, 1.35, 1.5);
  EXPECT_NEAR(f.M, 1.35 * 27 + 1.5 * 15 + 3 * 1.35 * 2 + 3 * 1.5 * 4, 2e-3);
  EXPECT_NEAR(f.V, 1.35 * 27 + 1.5 * 10 + 1.35 * 2 + 1.5 * 4, 1e-9);
  EXPECT_NEAR(WallMqp(in, p, 3), 3 * 2 + 27 + 0.5 * (15 + 3 * 4), 2e-3);
}

namespace {

// The default wall with a few parameters changed, bars as entered.
struct DefaultWall : ::testing::Test {
  TParamValues params;
  TResults res;
  void SetUp() override { LoadDefaults(params); }
  void Set(const char *key, double value) { params[FindParam(key)] = value; }
  TWallInput Run(TDoc *doc = nullptr) {
    const TWallInput in = BuildWallInput(params);
    UseEnteredBars(in, res);
    TCalcPass pass{res, doc};
    DesignMembers(pass, in, BuildGeo(in));
    return in;
  }
};

} // namespace

TEST_F(DefaultWall, DiagramsAndSectionRecords) {
  Set("useKey", 0);
  Set("eq", 0);
  Set("dV", 10); // a vertical earth-pressure component at the heel end
  const TWallInput in = Run();
  const TGeo geo = BuildGeo(in);
  ASSERT_EQ(res.stemZ.size(), 41u);
  ASSERT_EQ(res.toeX.size(), 21u);
  ASSERT_EQ(res.heelX.size(), 31u);
  EXPECT_TRUE(res.keyZ.empty());
  EXPECT_DOUBLE_EQ(res.stemZ[40], in.h);
  EXPECT_EQ(res.stemM[0], 0);
  EXPECT_DOUBLE_EQ(res.stemM[40], res.wallSec.M); // no seismic situation
  EXPECT_DOUBLE_EQ(res.MEdWall, res.wallSec.M);
  EXPECT_DOUBLE_EQ(res.wallSec.h, in.tBot);
  EXPECT_DOUBLE_EQ(res.wallSec.d, in.tBot - (in.phS / 2.0 + in.cnom) / 1000);
  // Toe diagram from 0 at the front edge to the governing value at the front face.
  EXPECT_EQ(res.toeM[0], 0);
  EXPECT_EQ(res.toeV[0], 0);
  EXPECT_DOUBLE_EQ(res.toeX[20], geo.xF);
  EXPECT_DOUBLE_EQ(res.toeM[20], res.MEdToe);
  EXPECT_DOUBLE_EQ(res.toeSec.M, std::max(res.MEdToe, 0.0));
  // Heel: zero moment at the heel end, the shear there is the factored E_v alone.
  const TWallActions act = ComputeWallActions(in, geo, GeoSoil(in), 0, in.kappaS, in.kTypeS);
  EXPECT_GT(act.EvG, 0);
  EXPECT_NEAR(res.heelM[30], 0, 1e-9);
  const double Ev1 = in.A2G * act.EvG + in.A2Q * act.EvQ, Ev2 = in.A2G * act.EvG;
  EXPECT_TRUE(std::fabs(res.heelV[30] - Ev1) < 1e-9 || std::fabs(res.heelV[30] - Ev2) < 1e-9);
  EXPECT_DOUBLE_EQ(res.heelM[0], res.MEdHeel);
  EXPECT_EQ(res.keySec.h, 0);
}

TEST_F(DefaultWall, SeismicMomentReplacesOnlyTheTableAndTheBaseSection) {
  Set("eq", 1);
  Set("agR", 0.4);
  TDoc doc;
  const TWallInput in = Run(&doc);
  // The diagram keeps the persistent moment; the base section takes the seismic one.
  EXPECT_GT(res.wallSec.M, res.stemM[40] + 1);
  int seismicRows = 0;
  for (int i = 0; i < doc.Count(); ++i)
    if (doc.Item(i).kind == dkTable && doc.Item(i).rows)
      for (const std::string &row : *doc.Item(i).rows)
        if (row.find(" (potres)\t") != std::string::npos) ++seismicRows;
  EXPECT_GE(seismicRows, 1);
  // The key is designed for the full passive resistance in front of it.
  EXPECT_GT(res.keySec.h, 0);
  EXPECT_DOUBLE_EQ(res.keySec.M, res.keyM[0]);
  EXPECT_DOUBLE_EQ(res.MEdKey, res.keySec.M);
  EXPECT_EQ(res.keyZ.size(), 41u);
  (void)in;
}

TEST_F(DefaultWall, SectionRecordsOfALoadedTaperedWall) {
  // Values of an independent calculation of the stem, footing and key with the entered bars
  // (top forces, surface loads, ψ_2 = 0,5, δ_v = 10°, tapered toe and heel, soil over the toe).
  const std::pair<const char *, double> changes[] = {
      {"d1", 0.3}, {"d3", 0.35}, {"hf", 1.2}, {"Hg", 5},     {"Hq", 8},
      {"Vg", 20},  {"Vq", 15},   {"qG", 5},   {"psi2", 0.5}, {"dV", 10}};
  for (const auto &[key, value] : changes)
    Set(key, value);
  Run();
  const auto near = [](double a, double b) { EXPECT_NEAR(a, b, 1e-9 * std::fabs(b)); };
  near(res.wallSec.M, 276.305156450723);
  near(res.wallSec.V, 148.8236786297161);
  near(res.wallSec.Mqp, 177.33389629629627);
  near(res.wallSec.AsFloor, 1983.1944920648834);
  // The footing records are those of the seismic situation (spectrum type 2, k_v downwards),
  // which governs both faces here: by a separate strip integration 96,08, 177,40, 262,55 and
  // 163,81 from the case's rounded V_d = 352,35 kN/m, e = 0,853 m, E_AE = 139,11 kN/m.
  near(res.toeSec.M, 96.042252152172068);
  near(res.toeSec.V, 177.33076183909111);
  near(res.toeSec.Mqp, 58.27937241293314);
  near(res.toeSec.AsFloor, 668.044);
  near(res.heelSec.M, 262.47415610570022);
  near(res.heelSec.V, 163.73586965813655);
  near(res.heelSec.Mqp, 138.111492624505);
  near(res.heelSec.AsFloor, 1415.0580545365679);
  near(res.keySec.M, 11.574061523437503);
  near(res.keySec.V, 43.09200000000002);
  near(res.keySec.Mqp, 8.573378906250001);
  near(res.stemM[20], 73.11549373194256);
  near(res.stemV[20], 61.72076883303122);
  near(res.toeM[10], 23.80073356975896);
  near(res.toeV[10], 92.44251066744386);
  near(res.heelM[15], 77.70437529505969);
  near(res.heelV[30], 21.66693717851353); // the factored E_v alone
}

TEST_F(DefaultWall, SeismicFootingForcesGovernAShortWall) {
  // A 2,5 m wall on a uniform 0,4 m footing without key, no surface loads, no k_v, δ_v = 0: the
  // seismic cases load the heel with 25·0,4 + 19·2,5 = 57,5 kPa over b_3 = 1,8 m, and the
  // resultant V_d = 18,75 + 26 + 85,5 = 130,25 kN/m stands outside the core, so the contact
  // stress is a triangle σ_L(1 - x/L_c), L_c = 3·x_R, σ_L = 2·V_d/L_c.
  const std::pair<const char *, double> changes[] = {
      {"h", 2.5},  {"tTop", 0.3}, {"tBot", 0.3}, {"b1", 0.5}, {"b3", 1.8}, {"df", 0.4},
      {"d1", 0.4}, {"d3", 0.4},   {"useKey", 0}, {"hf", 0.4}, {"qQ", 0},   {"kvUse", 0}};
  for (const auto &[key, value] : changes)
    Set(key, value);
  TDoc doc;
  const TWallInput in = Run(&doc);
  const TGeo geo = BuildGeo(in);
  const TSeismic s = ComputeSeismic(in, geo, 0);
  ASSERT_EQ(s.cases.size(), 2u);
  const double xB = 0.8, b3 = 1.8, xF = 0.5, w = 57.5;
  for (const TSeismicCase &c : s.cases) {
    SCOPED_TRACE(c.text);
    EXPECT_NEAR(c.Vd, 130.25, 1e-9);
    const double Lc = 3 * (geo.B / 2 - c.e), sigL = 2 * c.Vd / Lc;
    ASSERT_GT(c.e, geo.B / 6);
    ASSERT_GT(Lc, xB);
    // Heel: ∫ w·u du - ∫ σ·u du over the heel; toe: ∫ (σ - 25·0,4)(x_F - x) dx.
    const double heel = w * b3 * b3 / 2 - sigL / Lc * std::pow(Lc - xB, 3) / 6;
    const double toe = sigL * (xF * xF / 2 - xF * xF * xF / (6 * Lc)) - 10 * xF * xF / 2;
    EXPECT_NEAR(c.heelM, heel, 0.01);
    EXPECT_NEAR(c.toeM, toe, 0.01);
  }
  // Type 2 (S = 1,35) governs: e = 0,523 m, heel 64,5 kNm/m against 29,67 of STR-2.
  const TSeismicCase &c2 = s.cases[1];
  EXPECT_NEAR(c2.heelM, 64.52, 0.01);
  EXPECT_NEAR(c2.toeM, 11.73, 0.01);
  EXPECT_DOUBLE_EQ(res.heelSec.M, c2.heelM);
  EXPECT_DOUBLE_EQ(res.MEdHeel, c2.heelM);
  EXPECT_DOUBLE_EQ(res.toeSec.M, c2.toeM);
  EXPECT_DOUBLE_EQ(res.heelSec.V, std::fabs(c2.heelV));
  EXPECT_NEAR(res.heelM[0], 29.67, 0.01); // the diagram stays the persistent one
  // The 9.2 table names the seismic design forces.
  bool marked = false;
  for (int i = 0; i < doc.Count(); ++i)
    if (doc.Item(i).kind == dkTable && doc.Item(i).rows)
      for (const std::string &row : *doc.Item(i).rows)
        if (row == "mjerodavno (GSN)\t–\t–\t11,73 (potres)\t44,91 (potres)\t64,52 (potres)\t"
                   "47,35 (potres)")
          marked = true;
  EXPECT_TRUE(marked);

  // Without the seismic situation the persistent forces stay.
  Set("eq", 0);
  Run();
  EXPECT_NEAR(res.heelSec.M, 29.67, 0.01);
  EXPECT_NEAR(res.toeSec.M, 7.95, 0.01);
}
