// Earth-pressure coefficients, strip-integrated resultants, the wall action record and
// report sections 4 and 5.
#include "calc/earth_pressure.h"

#include "geotechnics_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Degrees to radians, pi/180, for the hand-written expectations; the coefficient functions take
// their soil and wall angles in degrees.
constexpr double Deg = 0.017453292519943295;

// The argument order matters: ActiveCoeff takes theta, psi, beta, delta, phi, PassiveCoeff drops
// delta, and AtRestCoeff takes the overconsolidation ratio, beta, phi. Swapping beta and delta
// still compiles, and the two unequal cases below would catch it.
TEST(EarthPressure, StaticCoefficientsAgreeWithTextbookValues) {
  // Rankine / Coulomb for a vertical back, Jaky for at rest.
  EXPECT_NEAR(ActiveCoeff(0, 90, 0, 0, 30), 1.0 / 3, 1e-15);
  EXPECT_NEAR(ActiveCoeff(0, 90, 0, 20, 30), 0.29731385720545095, 1e-14);
  EXPECT_NEAR(ActiveCoeff(0, 90, 10, 0, 30), 0.3736789578194454, 1e-14);
  EXPECT_NEAR(AtRestCoeff(1, 0, 30), 0.5, 1e-15);
  // The overconsolidation ratio acts through its square root: (1 - sin 30°)·sqrt(4) = 1.
  EXPECT_NEAR(AtRestCoeff(4, 0, 30), 1.0, 1e-15);
  EXPECT_NEAR(AtRestCoeff(1, 10, 30), 0.5 * (1 + std::sin(10 * Deg)), 1e-15);
  EXPECT_NEAR(PassiveCoeff(0, 90, 0, 30), 3.0, 1e-14);
  EXPECT_NEAR(PassiveCoeff(0, 90, 0, 20), (1 + std::sin(20 * Deg)) / (1 - std::sin(20 * Deg)),
              1e-14);
}

// For beta above phi, sin(phi - beta) is negative and the usual root would yield NaN, so a second
// expression takes over. At beta = phi both give 0.8830, so the coefficient does not jump at the
// switch.
TEST(EarthPressure, SteepSlopeUsesTheExpressionWithoutRoot) {
  // beta = 25° > phi = 20°: sin²(psi + phi) / sin(psi - delta) = sin²(110°).
  EXPECT_NEAR(ActiveCoeff(0, 90, 25, 0, 20), 0.8830222215594891, 1e-14);
  // At the limit beta = phi the root term vanishes in the first expression: cos²(phi).
  EXPECT_NEAR(ActiveCoeff(0, 90, 20, 0, 20), std::pow(std::cos(20 * Deg), 2), 1e-14);
}

// Unlike the other angles, theta is passed in radians. The value atan(0.2) is about 11.3°; reading
// it as degrees would leave nearly static coefficients.
TEST(EarthPressure, SeismicAngleAgreesWithMononobeOkabe) {
  // Vertical back, delta = beta = 0: cos²(phi - theta) / (cos² theta (1 ± root)²) with
  // root = sqrt(sin phi sin(phi - theta) / cos theta).
  const double theta = std::atan(0.2);
  // The seismic angle works against the wall on both sides: the active coefficient rises from
  // 0.333 to 0.473, and the passive one falls from 3 to 2.629.
  EXPECT_NEAR(ActiveCoeff(theta, 90, 0, 0, 30), 0.4732645692183029, 1e-14);
  EXPECT_NEAR(PassiveCoeff(theta, 90, 0, 30), 2.629128656439179, 1e-13);
}

// ActiveResultant takes height, cohesion, surcharge, unit weight and K, and returns the force E
// with its height z above the lower end of the plane.
TEST(EarthPressure, ActiveResultantByStrips) {
  // Linear pressure: midpoint strips give E exactly and z = H/3 + dz²/(6H) from the soil part.
  TPressureResultant r = ActiveResultant(4.5, 0, 0, 19, 1.0 / 3);
  EXPECT_NEAR(r.E, 64.125, 1e-11);
  // The 800 must equal the strip count in the calculation. The lever-arm error is 0.005625²/27 =
  // 1.17e-6 m, far above the 1e-12 tolerance, so another count would fail here.
  const double dz = 4.5 / 800;
  EXPECT_NEAR(r.z, 1.5 + dz * dz / (6 * 4.5), 1e-12);
  // Uniform surcharge only: centre of a rectangle.
  r = ActiveResultant(4.5, 0, 10, 0, 1.0 / 3);
  // 10/3·4.5 = 15. A constant pressure has a linear moment, which midpoint strips integrate
  // without error, so no dz term is needed.
  EXPECT_NEAR(r.E, 15, 1e-12);
  EXPECT_NEAR(r.z, 2.25, 1e-12);
}

TEST(EarthPressure, CohesionLeavesATensionFreeZone) {
  // gamma 19, K 1/3, c 10: no pressure above z_c = 2c/(gamma sqrt K); a triangle below it.
  const double K = 1.0 / 3, H = 5, zc = 20 / (19 * std::sqrt(K));
  // Pressure at the foot is 31.67 - 11.55 = 20.12 kPa and z_c = 1.823 m, so E is about 31.96
  // acting 1.059 m above the foot.
  const double pBot = 19 * H * K - 20 * std::sqrt(K);
  TPressureResultant r = ActiveResultant(H, 10, 0, 19, K);
  // The tolerance is wider than elsewhere because z_c falls inside a strip, and that strip is
  // either counted or cut to zero according to its midpoint pressure.
  EXPECT_NEAR(r.E, 0.5 * pBot * (H - zc), 1e-4);
  EXPECT_NEAR(r.z, (H - zc) / 3, 1e-4);
  // All in tension: no resultant, line of action at H/3.
  r = ActiveResultant(2, 50, 0, 19, K);
  EXPECT_EQ(r.E, 0);
  // With E = 0 the quotient M/E is undefined, so z falls back to H/3. Here cohesion takes off 57.7
  // kPa while the soil gives only 12.7 kPa at the foot.
  EXPECT_DOUBLE_EQ(r.z, 2.0 / 3);
  r = ActiveResultant(0, 0, 10, 19, K);
  EXPECT_EQ(r.E, 0);
  // A plane without height returns zero for both values, even though a surcharge is given.
  EXPECT_EQ(r.z, 0);
}

TEST(EarthPressure, PassiveResultantByStrips) {
  const double h = 0.65, c = 5, K = 3, g = 19;
  TPressureResultant r = PassiveResultant(h, c, g, K);
  const double E = 2 * c * std::sqrt(K) * h + 0.5 * K * g * h * h;
  // Midpoint strips integrate the linear part of the moment exactly and add h dz²/12 to the
  // quadratic part.
  const double dz = h / 200;
  // The 200 strips behind dz must match the calculation, as in the active case; the correction
  // applies only to the triangular part.
  const double M = 2 * c * std::sqrt(K) * h * h / 2 + K * g * (h * h * h / 6 + h * dz * dz / 12);
  EXPECT_NEAR(r.E, E, 1e-12);
  EXPECT_NEAR(r.z, M / E, 1e-12);
  // A negative depth is treated as no soil in front, giving zeros instead of a positive force from
  // the squared depth.
  r = PassiveResultant(-0.1, c, g, K);
  EXPECT_EQ(r.E, 0);
  EXPECT_EQ(r.z, 0);
}

TEST(EarthPressure, ExcavationAllowance) {
  TWallInput in = DefaultWall(); // H = 4.5, hf = 1
  TGeo geo = BuildGeo(in);
  // The allowance is a tenth of the retained height, H less the front cover: 0.1·(4.5 - 1) = 0.35
  // m.
  EXPECT_DOUBLE_EQ(ExcavationAllowance(in, geo), 0.35);
  in.hf = 0;
  // The geometry built for hf = 1 is reused on purpose: 0.45 shows that the cover is read from the
  // input, not from geo.
  EXPECT_DOUBLE_EQ(ExcavationAllowance(in, geo), 0.45);
  in.h = 9;
  // A tenth of 9 m would be 0.9 m, so the upper limit of 0.5 m governs.
  EXPECT_DOUBLE_EQ(ExcavationAllowance(in, BuildGeo(in)), 0.5);
  in.useDa = false;
  EXPECT_EQ(ExcavationAllowance(in, BuildGeo(in)), 0);
}

TEST(EarthPressure, ActionsOfTheDefaultWall) {
  TWallInput in = DefaultWall();
  TGeo geo = BuildGeo(in);
  // The arguments after the soil set are the level of the plane's lower end, kappa and the
  // pressure type: 0 active, 1 at rest, 2 increased active. They are passed separately from the
  // input, so a caller can evaluate other cases on the same wall.
  TWallActions a = ComputeWallActions(in, geo, CharacteristicSoil(in), 0, in.kappa, in.kType);
  // Footing 1.64 + key 0.20 + stem 1.30 m².
  EXPECT_NEAR(a.Ac, 3.14, 1e-12);
  EXPECT_NEAR(a.Wc, 78.5, 1e-11);
  EXPECT_NEAR(a.xc, 1.485031847133758, 1e-12);
  EXPECT_NEAR(a.yc, 1.0749469214437368, 1e-12);
  EXPECT_NEAR(a.Ws, 174.99, 1e-11);
  EXPECT_NEAR(a.xs, 2.4669200144770183, 1e-12);
  EXPECT_NEAR(a.ys, 2.4974303293521536, 1e-12);
  EXPECT_NEAR(a.Wf, 10.45, 1e-12);
  EXPECT_NEAR(a.xf, 0.48484848484848486, 1e-12);
  EXPECT_EQ(a.QG, 0);
  EXPECT_NEAR(a.QQ, 23.5, 1e-12);
  // The surcharge covers the 2.35 m heel, so Q = 10·2.35 = 23.5 and its centre lies at 3.6 -
  // 2.35/2 = 2.425 m from the front edge.
  EXPECT_NEAR(a.xq, 2.425, 1e-12);
  EXPECT_EQ(a.delta, 0);
  EXPECT_NEAR(a.K, 1.0 / 3, 1e-15);
  EXPECT_NEAR(a.K0, 0.5, 1e-15);
  EXPECT_EQ(a.Hpl, 4.5);
  EXPECT_NEAR(a.EG, 64.125, 1e-11);
  // The excess over 1.5 m is the strip error dz²/(6H), not an eccentricity of the load.
  EXPECT_NEAR(a.yG, 1.500001171875, 1e-12);
  EXPECT_NEAR(a.EQ, 15, 1e-11);
  EXPECT_NEAR(a.yQ, 2.25, 1e-11);
  EXPECT_EQ(a.EhG, a.EG);
  EXPECT_EQ(a.EvG, 0);
  EXPECT_NEAR(a.deltaA, 0.35, 1e-15);
  EXPECT_NEAR(a.hp, 0.65, 1e-15);
  EXPECT_EQ(a.Ep, 0); // passive resistance not taken into account
  EXPECT_EQ(a.gBs, 19);
}

TEST(EarthPressure, PressureTypeCohesionAndInclination) {
  TWallInput in = DefaultWall();
  in.cB = 10;
  // The wall friction angle may not exceed phi of the soil set in use, so 40° becomes 30°. Because
  // the limit follows the set, a reduced phi would also lower delta.
  in.dV = 40; // cut to phi of the set
  in.beta = 15;
  in.qG = 5;
  TGeo geo = BuildGeo(in);
  TSoilParams soil = CharacteristicSoil(in);
  TWallActions a = ComputeWallActions(in, geo, soil, 0, 0.5, 0);
  EXPECT_EQ(a.delta, 30);
  EXPECT_EQ(a.cAct, 10);
  EXPECT_NEAR(a.Ka, ActiveCoeff(0, 90, 15, 30, 30), 1e-15);
  EXPECT_NEAR(a.Hpl, geo.Hv, 1e-15);
  // The resultant E is inclined at delta to the horizontal; the cosine part pushes the wall and
  // the sine part loads it vertically.
  EXPECT_NEAR(a.EhG, a.EG * std::cos(30 * Deg), 1e-12);
  EXPECT_NEAR(a.EvQ, a.EQ * std::sin(30 * Deg), 1e-12);
  TWallActions a0 = ComputeWallActions(in, geo, soil, 0, 0.5, 1);
  EXPECT_EQ(a0.cAct, 0); // cohesion only reduces the active pressure
  EXPECT_EQ(a0.K, a0.K0);
  EXPECT_NEAR(a0.K0, 0.5 * (1 + std::sin(15 * Deg)), 1e-15);
  TWallActions a2 = ComputeWallActions(in, geo, soil, 0, 0.25, 2);
  EXPECT_EQ(a2.cAct, 0);
  // Kappa interpolates between the active value at 0 and the at-rest value at 1, and cohesion is
  // dropped here as in the at-rest case.
  EXPECT_NEAR(a2.K, a2.Ka + 0.25 * (a2.K0 - a2.Ka), 1e-15);
  // The plane extended to y0 below the base.
  TWallActions ak = ComputeWallActions(in, geo, soil, -0.5, 0.5, 0);
  // The level is negative below the base, so the plane grows by 0.5 m.
  EXPECT_NEAR(ak.Hpl, geo.Hv + 0.5, 1e-15);
  EXPECT_GT(ak.EG, a.EG);
  // Heights of resultants are measured from the base and not from the lower end of the plane, so
  // -0.5 is the lowest conceivable value.
  EXPECT_GT(ak.yG, -0.5);
}

TEST(EarthPressure, NoResultantInTensionAndNoVariableLoad) {
  TWallInput in = DefaultWall();
  in.cB = 60; // 2c sqrt(K) exceeds gamma H K over the whole plane
  in.qQ = 0;
  TWallActions a = ComputeWallActions(in, BuildGeo(in), CharacteristicSoil(in), -0.3, 0, 0);
  EXPECT_EQ(a.EG, 0);
  // The fallback levels include the offset of the plane: -0.3 + 4.8/3 = 1.3 m for the permanent
  // part and -0.3 + 4.8/2 = 2.1 m for the absent surcharge part. They stay finite although both
  // forces are zero.
  EXPECT_NEAR(a.yG, -0.3 + 4.8 / 3, 1e-12);
  EXPECT_EQ(a.EQ, 0);
  EXPECT_NEAR(a.yQ, -0.3 + 2.4, 1e-12);
}

TEST(EarthPressure, PassiveBlock) {
  TWallInput in = DefaultWall();
  in.usePas = true;
  in.cF = 5;
  TGeo geo = BuildGeo(in);
  TWallActions a = ComputeWallActions(in, geo, CharacteristicSoil(in), 0, 0.5, 0);
  EXPECT_NEAR(a.Kp, 3, 1e-14);
  EXPECT_NEAR(a.twoSqrtKp, 2 * std::sqrt(3.0), 1e-14);
  EXPECT_EQ(a.cPas, 5);
  const double h = 0.65;
  EXPECT_NEAR(a.Ep, 2 * 5 * std::sqrt(3.0) * h + 0.5 * 3 * 19 * h * h, 1e-12);
  // Only the mobilised share, here half of 23.30 kN/m, is stored as EpMob; the full value stays in
  // Ep.
  EXPECT_NEAR(a.EpMob, 0.5 * a.Ep, 1e-12);
  // A pure triangle acts at h/3 = 0.217 m and a pure rectangle at h/2 = 0.325 m, so their sum must
  // lie between them.
  EXPECT_GT(a.yP, h / 3);
  EXPECT_LT(a.yP, h / 2);
  // Undrained: K = 1, pressure gamma z + 2 c_u.
  in.drn = true;
  in.cuF = 30;
  a = ComputeWallActions(in, geo, CharacteristicSoil(in), 0, 0.5, 0);
  // The undrained case reuses the drained formula by setting the coefficient to 1 and c_u in place
  // of c', giving 39 + 4.01 = 43.01 kN/m.
  EXPECT_EQ(a.Kp, 1);
  EXPECT_EQ(a.twoSqrtKp, 2);
  EXPECT_EQ(a.cPas, 30);
  EXPECT_NEAR(a.Ep, 2 * 30 * h + 0.5 * 19 * h * h, 1e-12);
  // Front soil entirely taken by the unforeseen excavation.
  in.hf = 0.3;
  a = ComputeWallActions(in, BuildGeo(in), CharacteristicSoil(in), 0, 0.5, 0);
  EXPECT_NEAR(a.deltaA, 0.42, 1e-15);
  // The allowance of 0.42 m exceeds the cover of 0.3 m. The depth is cut to zero and Kp is left at
  // zero too.
  EXPECT_EQ(a.hp, 0);
  EXPECT_EQ(a.Ep, 0);
  EXPECT_EQ(a.Kp, 0);
}

TEST(EarthPressure, CharacteristicDiagramsAndPassiveValues) {
  TWallInput in = DefaultWall();
  in.cB = 5;
  in.qG = 20;
  in.dV = 10;
  in.usePas = true;
  TWallActions a = ComputeWallActions(in, BuildGeo(in), CharacteristicSoil(in), 0, 0.5, 0);
  TResults res;
  StoreEarthPressure(in, a, res);
  ASSERT_EQ(res.nDiag, 60);
  // Sixty intervals need 61 points, running from the top of the plane at index 0 to its foot at
  // index 60.
  ASSERT_EQ(res.pG.size(), 61u);
  ASSERT_EQ(res.pGQ.size(), 61u);
  const double c10 = std::cos(10 * Deg), sK = std::sqrt(a.K);
  EXPECT_NEAR(res.pG[0], std::max(20 * a.K - 10 * sK, 0.0) * c10, 1e-12);
  EXPECT_NEAR(res.pG[60], ((19 * 4.5 + 20) * a.K - 10 * sK) * c10, 1e-12);
  // Index 30 is mid-height, 2.25 m deep, and the load is 20 + 10 = 30 because this curve includes
  // the variable surcharge. The cosine makes it the horizontal component.
  EXPECT_NEAR(res.pGQ[30], ((19 * 2.25 + 30) * a.K - 10 * sK) * c10, 1e-12);
  EXPECT_EQ(res.Hv, 4.5);
  EXPECT_EQ(res.EhG, a.EhG);
  EXPECT_EQ(res.yQ, a.yQ);
  EXPECT_EQ(res.EvG, a.EvG);
  EXPECT_TRUE(res.hasPassive);
  EXPECT_EQ(res.EpMob, a.EpMob);
  EXPECT_NEAR(res.Kp, 3, 1e-14);
  EXPECT_NEAR(res.sigPTop, 0, 1e-15);
  // The drained diagram runs from 0 to 37.05 kPa over the depth left after the allowance; the
  // front soil has no cohesion in this case.
  EXPECT_NEAR(res.sigPBot, 3 * 19 * 0.65, 1e-12);
  in.drn = true;
  in.cuF = 25;
  a = ComputeWallActions(in, BuildGeo(in), CharacteristicSoil(in), 0, 0.5, 0);
  StoreEarthPressure(in, a, res);
  EXPECT_EQ(res.Kp, 1);
  // The undrained pressure already starts at 2·25 = 50 kPa at the top, then grows with gamma z to
  // 62.35 kPa.
  EXPECT_EQ(res.sigPTop, 50);
  EXPECT_NEAR(res.sigPBot, 19 * 0.65 + 50, 1e-12);
  in.usePas = false;
  a = ComputeWallActions(in, BuildGeo(in), CharacteristicSoil(in), 0, 0.5, 0);
  StoreEarthPressure(in, a, res);
  // The same result record is stored into three times, so the flag must be reset explicitly or the
  // earlier passive values would still count.
  EXPECT_FALSE(res.hasPassive);
}

TEST(EarthPressure, SectionsFourAndFive) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  TGeo geo = BuildGeo(in);
  TWallActions a = ComputeWallActions(in, geo, CharacteristicSoil(in), 0, 0.5, 0);
  ActionsSection(cap.doc, in, geo, a);
  ASSERT_EQ(cap.doc.Count(), 4);
  EXPECT_EQ(cap.doc.Item(0).text, "4. Karakteristična djelovanja (po 1 m zida)");
  // This reference points into item 1 of the document, so it must not be used after the Clear
  // below. Cells in a row are separated by tabs.
  const std::vector<std::string> &rows = *cap.doc.Item(1).rows;
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0], "Djelovanje\tVrijednost [kN/m]\tx [m]\ty [m]\tMoment oko O [kNm/m]");
  EXPECT_EQ(rows[1], "G_1 – vlastita težina AB (\\gamma_c\\cdot A_c = 25,0\\cdot 3,140)\t78,50\t"
                     "1,485\t1,075\t116,57");
  EXPECT_EQ(rows[3], "G_3 – tlo iznad prednje pete\t10,45\t0,485\t0,724\t5,07");
  // A dash marks a coordinate that plays no part in the moment: y for a vertical load and x for a
  // horizontal one.
  EXPECT_EQ(rows[4], "G_4 – stalno opterećenje q_G na stražnjoj peti\t0,00\t2,425\t–\t0,00");
  EXPECT_EQ(rows[6], "G_6 – stalna horizontalna sila na vrhu H_G\t0,00\t–\t4,500\t0,00");
  EXPECT_EQ(rows[7], "Q_1 – promjenjivo opterećenje q_Q na stražnjoj peti\t23,50\t2,425\t–\t56,99");
  EXPECT_EQ(cap.doc.Item(2).kind, dkNote);
  EXPECT_EQ(cap.doc.Item(3).kind, dkFigure);
  EXPECT_EQ(cap.doc.Item(3).figure, 2);
  EXPECT_EQ(cap.doc.Item(3).text, "Slika 2. Karakteristična djelovanja na zid");
  EXPECT_EQ(cap.doc.Item(3).width, 16.0);
  EXPECT_EQ(cap.doc.Item(3).height, 11.0);

  cap.doc.Clear();
  EarthPressureSection(cap.doc, in, a, TSeismicPassive::NotComputed);
  std::vector<std::string> t = cap.Texts();
  // Active pressure without passive resistance is the shortest form of the section; other pressure
  // types insert a K_0 line, which shifts all later indices by one.
  ASSERT_EQ(t.size(), 7u); // heading, five block lines (active), figure 3
  EXPECT_EQ(t[0], "5. Tlak tla na fiktivnu ravninu (karakteristične vrijednosti, M1)");
  EXPECT_EQ(
      t[1],
      R"(Vrsta tlaka: aktivni; \psi = 90° (vertikalna fiktivna ravnina), \delta_v = 0,00°, \beta = 0,0°, \phi` = 30,00°)");
  EXPECT_EQ(
      t[2],
      R"(K_a = sin^2(\psi+\phi`)/{sin^2\psi\cdot sin(\psi–\delta)\cdot [1 + \sqrt(sin(\phi`+\delta)sin(\phi`–\beta)/(sin(\psi–\delta)sin(\psi+\beta)))]^2} = 0,3333 [HRN EN 1998-5, (E.2), \theta = 0])");
  EXPECT_EQ(
      t[3],
      R"(\sigma(z) = K\cdot (\gamma z + q) – 2c`\sqrt K \ge 0 [HRN EN 1997-1, (C.1)] ; c` = 0,00 kPa ; H_p = 4,500 m)");
  // The strip sum gives 64.124999999999986, printed with two decimals as 64,12.
  EXPECT_EQ(t[4], "E_G = 64,12 kN/m (y = 1,500 m) ; E_Q = 15,00 kN/m (y = 2,250 m)");
  EXPECT_EQ(
      t[5],
      R"(E_h = E\cdot cos\delta_v ; E_v = E\cdot sin\delta_v \to E_{h,G} = 64,12, E_{v,G} = 0,00, E_{h,Q} = 15,00, E_{v,Q} = 0,00 kN/m (E_v djeluje na x = B))");
  EXPECT_EQ(cap.doc.Item(6).figure, 3);
  EXPECT_EQ(t[6],
            "Slika 3. Tlak tla na fiktivnu ravninu i pasivni otpor (karakteristične vrijednosti)");
}

TEST(EarthPressure, SectionFiveWithAtRestPressureAndPassiveResistance) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  in.kType = 1;
  in.cB = 7;
  in.usePas = true;
  // The calculation takes the pressure type as an argument and the report receives the input as
  // well, so the two are set alike here.
  TWallActions a = ComputeWallActions(in, BuildGeo(in), CharacteristicSoil(in), 0, 0.5, 1);
  EarthPressureSection(cap.doc, in, a, TSeismicPassive::NotComputed);
  std::vector<std::string> t = cap.Texts();
  ASSERT_EQ(t.size(), 13u);
  EXPECT_EQ(t[1].rfind("Vrsta tlaka: mirovanje;", 0), 0u);
  EXPECT_EQ(
      t[3],
      R"(K_0 = (1 – sin\phi`)\cdot \sqrt OCR\cdot (1 + sin\beta) = 0,5000 [HRN EN 1997-1, (9.1), (9.2)])");
  // The backfill cohesion of 7 is printed as zero because at-rest pressure ignores it.
  EXPECT_NE(t[4].find("c` = 0,00 kPa"), std::string::npos);
  EXPECT_EQ(t[8], "5.1 Pasivni otpor tla ispred zida");
  EXPECT_EQ(
      t[9],
      R"(Nepredviđeni iskop \Delta a = min(0,1\cdot H_r; 0,5 m) = 0,350 m (HRN EN 1997-1, 9.3.2.2(2)) ; h_p = h_f – \Delta a = 0,650 m)");
  EXPECT_EQ(
      t[10],
      R"(K_p = 3,0000 [HRN EN 1998-5, (E.4), \theta = 0] ; E_p = \half K_p\gamma h_p^2 + 2c`\sqrt K_p h_p = 12,04 kN/m (y = 0,217 m))");
  // The force is 0.5·3·19·0.65² = 12.04 kN/m, and half of it is mobilised.
  EXPECT_EQ(t[11], R"(E_{p,mob} = \eta_p\cdot E_p = 0,50\cdot 12,04 = 6,02 kN/m)");
  EXPECT_EQ(cap.doc.Item(12).kind, dkNote);

  // Increased active pressure; front soil below the excavation allowance: only the Delta a line.
  cap.doc.Clear();
  in.kType = 2;
  in.hf = 0.2;
  a = ComputeWallActions(in, BuildGeo(in), CharacteristicSoil(in), 0, 0.5, 2);
  EarthPressureSection(cap.doc, in, a, TSeismicPassive::NotComputed);
  t = cap.Texts();
  // The K_p and mobilised lines are left out when no depth remains, so two fewer entries than
  // before; the heading, the allowance line and the note stay.
  ASSERT_EQ(t.size(), 11u);
  EXPECT_EQ(t[1].rfind("Vrsta tlaka: povećani aktivni;", 0), 0u);
  // 0.3333 + 0.5·(0.5 - 0.3333) = 0.4167.
  EXPECT_EQ(t[3], "K_0 = 0,5000 ; K = K_a + \\kappa(K_0 – K_a) = 0,4167");
  EXPECT_EQ(t[8], "5.1 Pasivni otpor tla ispred zida");
  EXPECT_NE(t[9].find("h_p = h_f – \\Delta a = 0,000 m"), std::string::npos);
  EXPECT_EQ(cap.doc.Item(10).kind, dkNote);
}

TEST(EarthPressure, UndrainedPassiveLine) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  in.usePas = true;
  in.drn = true;
  in.cuF = 20;
  TWallActions a = ComputeWallActions(in, BuildGeo(in), CharacteristicSoil(in), 0, 0.5, 0);
  EarthPressureSection(cap.doc, in, a, TSeismicPassive::NotComputed);
  // 0.65 m: 2*20*0.65 + 0.5*19*0.65² = 26 + 4.01375
  EXPECT_TRUE(
      cap.Has(R"(\sigma_p(z) = \gamma z + 2c_u ; E_p = 30,01 kN/m [HRN EN 1997-1, (C.2)])"));
  // Half of 30.01375 is 15.006875, printed as 15,01.
  EXPECT_TRUE(cap.Has(R"(E_{p,mob} = \eta_p\cdot E_p = 0,50\cdot 30,01 = 15,01 kN/m)"));
}

} // namespace
