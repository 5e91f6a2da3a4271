// Material properties, soil parameter sets, the concrete cover and report section 3.
#include "calc/materials.h"

#include "geotechnics_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// MaterialProps and RhoMin are checked on one input whose class index changes on the way; m keeps
// the values of the first class because it is filled before in.cls is touched.
TEST(Materials, PropertiesOfTheChosenClasses) {
  TWallInput in = DefaultWall(); // C30/37, gamma_c 1.5, gamma_s 1.15
  TMaterial m = MaterialProps(in);
  EXPECT_EQ(m.fck, 30);
  EXPECT_DOUBLE_EQ(m.fctm, 2.9);
  EXPECT_EQ(m.Ecm, 33);
  EXPECT_DOUBLE_EQ(m.fcd, 20);
  EXPECT_DOUBLE_EQ(m.fyd, 500 / 1.15);
  EXPECT_EQ(m.fyk, 500);
  EXPECT_EQ(m.Es, 200000);
  EXPECT_DOUBLE_EQ(m.fctk05, 2.0);
  // 0.26 * 2.9 / 500 = 0.001508 lies above the floor of 0.0013, so here the formula governs.
  EXPECT_DOUBLE_EQ(RhoMin(m), 0.26 * 2.9 / 500);
  in.cls = 0; // C20/25: 0.26 * 2.2 / 500 = 0.001144 < 0.0013
  EXPECT_DOUBLE_EQ(RhoMin(MaterialProps(in)), 0.0013);
  in.cls = 6;
  EXPECT_EQ(MaterialProps(in).fck, 50);
  EXPECT_EQ(ConcreteName(6), "C50/60");
  EXPECT_EQ(SteelName(2), "B500C");
  EXPECT_EQ(ExposureName(10), "XS3");
  EXPECT_EQ(ExposureClass(7).cMinDur, 45);
  EXPECT_EQ(ExposureClass(1).wMaxRec, 0.4);
}

// The cohesion and c_u factors differ from each other, so a set that picks up the wrong one gives
// a visibly different quotient.
TEST(Materials, SoilSetsReduceWithTheirOwnFactors) {
  TWallInput in = DefaultWall();
  in.cB = 10;
  in.cF = 8;
  in.cuF = 70;
  in.Ephi = 1.1;
  in.M2c = 1.6;
  in.M2cu = 1.4;
  in.EMcu = 1.75;
  // The factor divides the tangent and not the angle, which would give 30 / 1.25 = 24. GEO and
  // seismic share this value as both use 1.25 on the angle.
  const double phiD = 24.79128089714489; // arctan(tan 30° / 1.25)
  TSoilParams k = CharacteristicSoil(in);
  EXPECT_EQ(k.phiB, 30);
  EXPECT_EQ(k.cB, 10);
  EXPECT_EQ(k.cuF, 70);
  TSoilParams e = EquSoil(in);
  EXPECT_NEAR(e.phiB, std::atan(std::tan(30 * 0.017453292519943295) / 1.1) / 0.017453292519943295,
              1e-12);
  EXPECT_DOUBLE_EQ(e.cB, 10 / 1.1); // the EQU factor on the angle also divides the cohesion
  // EQU leaves phiF and cF at their characteristic values; of the strengths checked here only phiB
  // and cB are reduced.
  EXPECT_EQ(e.phiF, 30);
  EXPECT_EQ(e.cF, 8);
  TSoilParams g = GeoSoil(in);
  EXPECT_NEAR(g.phiB, phiD, 1e-12);
  EXPECT_NEAR(g.phiF, phiD, 1e-12);
  EXPECT_DOUBLE_EQ(g.cB, 10 / 1.6);
  EXPECT_DOUBLE_EQ(g.cF, 8 / 1.6);
  EXPECT_DOUBLE_EQ(g.cuF, 50);
  EXPECT_EQ(g.gB, 19);
  TSoilParams s = SeismicSoil(in);
  EXPECT_NEAR(s.phiB, phiD, 1e-12); // EMphi = 1.25
  // The seismic set drops cB altogether, although 10 was entered, while cF is still divided by
  // 1.6.
  EXPECT_EQ(s.cB, 0);
  EXPECT_DOUBLE_EQ(s.cF, 8 / 1.6);
  // 70 / 1.75 = 40 comes from EMcu; the GEO set gets 70 / 1.4 = 50 from M2cu.
  EXPECT_DOUBLE_EQ(s.cuF, 40);
}

// c_min is the largest of 10 mm, the class value and phiMax; adding 10 mm gives the requirement,
// never below 40 mm. A 32 mm bar in XC2 gives 32 + 10 = 42.
TEST(Materials, RequiredCover) {
  struct TCase {
    int exp, phiAll, phK;
    bool key;
    double phiMax, cMin, cNomReq;
  } cases[] = {
      {0, 8, 8, true, 8, 10, 40},     // X0 with thin bars: c_min = 10, footing rule 40 mm
      {4, 16, 12, true, 16, 30, 40},  // XC4: c_min = 30 still gives 40 mm
      {7, 16, 12, true, 16, 45, 55},  // XD3: 45 + 10
      {2, 32, 12, false, 32, 32, 42}, // the bar diameter governs
      {2, 16, 36, true, 36, 36, 46},  // with a key phK counts
      {2, 16, 36, false, 16, 25, 40}, // without a key it does not
  };
  for (const TCase &c : cases) {
    TWallInput in = DefaultWall();
    in.exp = c.exp;
    in.useKey = c.key;
    TResults res;
    // These five diameters count with or without a key, so they share one value and only phK is
    // varied apart.
    res.phS = res.phF = res.phU = res.phT = res.phH = c.phiAll;
    res.phK = c.phK;
    // 40 exceeds the largest expected phiMax of 36, so counting phD would fail every row.
    res.phD = 40; // distribution bars never count
    TCover cv = CoverCheck(in, BuildGeo(in), res);
    EXPECT_EQ(cv.phiMax, c.phiMax) << c.exp;
    EXPECT_EQ(cv.cMin, c.cMin) << c.exp;
    EXPECT_EQ(cv.cNomReq, c.cNomReq) << c.exp;
    // eta is required over entered cover, 50 mm by default: 55 / 50 = 1.1 for XD3 means not
    // satisfied.
    EXPECT_DOUBLE_EQ(cv.eta, c.cNomReq / 50) << c.exp;
  }
}

TEST(Materials, SectionThreeOfTheDefaultWall) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  // The bar diameters must be in the results before MaterialsSection runs, because the cover check
  // reads them.
  UseEnteredBars(in, cap.res);
  MaterialsSection(in, BuildGeo(in), cap.res);
  const std::vector<std::string> t = cap.Texts();
  // A wrong count ends the test here, before t is indexed up to 8.
  ASSERT_EQ(t.size(), 9u);
  EXPECT_EQ(cap.doc.Item(0).kind, dkHeading);
  EXPECT_EQ(t[0], "3. Gradiva");
  EXPECT_EQ(t[1], "Beton C30/37: f_{ck} = 30 MPa, f_{ctm} = 2,9 MPa, E_{cm} = 33 GPa (HRN EN "
                  "1992-1-1, 3.1.2, Tablica 3.1)");
  EXPECT_EQ(
      t[2],
      R"(f_{cd} = \alpha_{cc}\cdot f_{ck}/\gamma_c = 1,0\cdot 30/1,50 = 20,00 MPa [HRN EN 1992-1-1, (3.15)] (HRN EN 1992-1-1/NA:2015, 2.12))");
  EXPECT_EQ(t[3], "Armaturni čelik B500B: f_{yk} = 500 MPa, E_s = 200 GPa (HRN EN 1992-1-1, "
                  "3.2.2 i Prilog C)");
  EXPECT_EQ(t[4], R"(f_{yd} = f_{yk}/\gamma_s = 500/1,15 = 434,8 MPa (HRN EN 1992-1-1, 3.2.7))");
  EXPECT_EQ(
      t[5],
      R"(Zaštitni sloj: razred izloženosti XC4, razred konstrukcije S4 \to c_{min,dur} = 30 mm (HRN EN 1992-1-1, Tablica 4.4N; NA:2015, 2.19) ; c_{min,b} = \O_{max} = 16 mm ; c_{min} = 30 mm [HRN EN 1992-1-1, (4.2)])");
  EXPECT_EQ(
      t[6],
      R"(c_{nom} = c_{min} + \Delta c_{dev} = 30 + 10 = 40 mm ; temelj na podložnom betonu c_{nom} \ge 40 mm \to c_{nom,req} = 40 mm \le c_{nom} = 50 mm \to \eta = 0,800 \cg\bf ZADOVOLJAVA\bf\ck)");
  EXPECT_EQ(
      t[7],
      R"(w_{max} = 0,30 mm \le 0,30 mm za razred XC4 (HRN EN 1992-1-1, 7.3.1, Tablica 7.1N) \ok)");
  EXPECT_EQ(
      t[8],
      R"(Zasip: \gamma = 19,0 kN/m^3, \phi`_k = 30,0°, c`_k = 0,0 kPa. Temeljno tlo: \gamma = 19,0 kN/m^3, \phi`_k = 30,0°, c`_k = 0,0 kPa, c_{u,k} = 0,0 kPa; uvjeti: drenirani.)");
  // Only the cover leaves a check record; the crack width limit appears in the text alone.
  ASSERT_EQ(cap.res.checks.size(), 1u);
  const TCheck &c = cap.res.checks[0];
  EXPECT_EQ(c.name, "Zaštitni sloj");
  EXPECT_EQ(c.combo, "XC4, S4");
  EXPECT_EQ(c.unit, "mm");
  EXPECT_EQ(c.clause, "HRN EN 1992-1-1, (4.1), (4.2)");
  // For this check Ed holds the required cover and Rd the entered one.
  EXPECT_EQ(c.Ed, 40);
  EXPECT_EQ(c.Rd, 50);
  EXPECT_DOUBLE_EQ(c.eta, 0.8);
  EXPECT_EQ(c.decimals, 0);
}

TEST(Materials, CrackWidthAboveTheRecommendedValueWritesARedNote) {
  TReportCapture cap;
  TWallInput in = DefaultWall();
  in.exp = 2;
  in.wmax = 0.31;
  // True means undrained, as the last report line confirms.
  in.drn = true;
  UseEnteredBars(in, cap.res);
  MaterialsSection(in, BuildGeo(in), cap.res);
  // The note takes the place of the usual crack width line, so the count stays at nine.
  ASSERT_EQ(cap.doc.Count(), 9);
  EXPECT_EQ(cap.doc.Item(7).kind, dkNote);
  EXPECT_EQ(
      cap.doc.Item(7).text,
      R"(\cr Unesena w_{max} = 0,31 mm veća je od preporučene vrijednosti 0,30 mm za razred XC2 (HRN EN 1992-1-1, Tablica 7.1N).\ck)");
  EXPECT_NE(cap.doc.Item(8).text.find("uvjeti: nedrenirani."), std::string::npos);
  ASSERT_EQ(cap.res.checks.size(), 1u);
  EXPECT_EQ(cap.res.checks[0].combo, "XC2, S4");
  // The entered value is reported but not cut back to 0.30.
  EXPECT_EQ(in.wmax, 0.31);
}

TEST(Materials, NothingIsWrittenOutsideTheReportPass) {
  TWallInput in = DefaultWall();
  TResults res;
  UseEnteredBars(in, res);
  // Results are set by hand without a document, so a check added regardless of the report would
  // show up in res.
  CurrentResults = &res;
  MaterialsSection(in, BuildGeo(in), res);
  // The pointer is shared beyond this test and must not outlive the local res.
  CurrentResults = nullptr;
  EXPECT_TRUE(res.checks.empty());
}

} // namespace
