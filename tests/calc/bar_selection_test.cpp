// Automatic bar selection: spacing search, move to larger diameters, common spacings.
#include "calc/bar_selection.h"
#include "calc/internal_forces.h"
#include "calc/materials.h"
#include "calc/results.h"
#include "calc/section_design.h"
#include "doc/document.h"
#include "doc/format.h"
#include "input/parameters.h"
#include "input/wall_input.h"
#include "report/compute.h"

#include <gtest/gtest.h>

#include <algorithm>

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
  res.wallSec = Floor(1100, 0.5, 0.452);
  // Footing: toe needs Ø12/15, heel Ø12/20; entered Ø8 and Ø10 are raised to Ø12.
  res.toeSec = Floor(700);
  res.heelSec = Floor(500);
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
  res.keySec = Floor(200, 0.2, 0.15);
  SelectReinforcement(in, res);
  EXPECT_EQ(res.phK, 8);
  EXPECT_EQ(res.sK, 200);
}

namespace {

// Index of the first item of the given kind whose text starts with prefix; -1 when missing.
int FindItem(const TDoc &doc, TDocKind kind, const std::string &prefix, int from = 0) {
  for (int i = from; i < doc.Count(); ++i)
    if (doc.Item(i).kind == kind && doc.Item(i).text.rfind(prefix, 0) == 0) return i;
  return -1;
}

// First spacing (cm text) marked as satisfied in the table following item i.
std::string FirstSatisfied(const TDoc &doc, int i) {
  const TDocItem &t = doc.Item(i + 1);
  EXPECT_EQ(t.kind, dkTable);
  EXPECT_EQ(t.rows->size(), 6u); // header and five spacings
  for (size_t r = 1; r < t.rows->size(); ++r)
    if ((*t.rows)[r].find("\\cg ispunjeni") != std::string::npos)
      return (*t.rows)[r].substr(0, (*t.rows)[r].find('\t'));
  return "";
}

} // namespace

TEST(StructuralDesignReport, DefaultWallSectionsAndCheckRows) {
  TParamValues params;
  LoadDefaults(params);
  TDoc doc;
  TResults res;
  ComputeAll(params, &doc, res);
  ASSERT_TRUE(res.valid) << res.error;

  // Sections 9 to 11 in order, figures 5 and 6 in 9.2.
  const int s9 = FindItem(doc, dkHeading, "9. Dimenzioniranje armiranobetonskih elemenata – STR");
  const int s91 = FindItem(doc, dkSubheading, "9.1 Zid (konzola upeta u temeljnu ploču)", s9);
  const int s92 = FindItem(doc, dkSubheading, "9.2 Unutarnje sile u temeljnoj ploči", s91);
  const int f5 = FindItem(doc, dkFigure, "Slika 6. Dijagram momenata savijanja M_{Ed}", s92);
  const int f6 = FindItem(doc, dkFigure, "Slika 7. Dijagram poprečnih sila V_{Ed}", f5);
  const int s93 = FindItem(doc, dkSubheading, "9.3 Prednja peta – donja armatura (Poz 2)", f6);
  const int s94 = FindItem(doc, dkSubheading, "9.4 Stražnja peta – gornja armatura (Poz 3)", s93);
  const int s95 = FindItem(doc, dkSubheading, "9.5 Posmični zub", s94);
  const int s10 = FindItem(doc, dkHeading, "10. Granično stanje uporabljivosti", s95);
  const int s101 = FindItem(doc, dkSubheading, "10.1 Položaj rezultante", s10);
  const int s102 = FindItem(doc, dkSubheading, "10.2 Ograničenje širine pukotina", s101);
  const int s11 = FindItem(doc, dkHeading, "11. Armatura", s102);
  const int s111 = FindItem(doc, dkHeading, "11.1 Duljine sidrenja i preklopa", s11);
  for (int i : {s9, s91, s92, f5, f6, s93, s94, s95, s10, s101, s102, s11, s111})
    EXPECT_GE(i, 0);
  EXPECT_EQ(doc.Item(f5).figure, 5);
  EXPECT_EQ(doc.Item(f6).figure, 6);
  EXPECT_EQ(doc.Item(f6).width, 16);
  EXPECT_EQ(doc.Item(f6).height, 11);

  // The structural and serviceability rows follow the seismic rows, in this order.
  const char *expected[][2] = {
      {"Savijanje (STR)", "Zid – dno"},
      {"Poprečna sila (STR)", "Zid – dno"},
      {"Min./maks. vertikalna armatura zida", "Zid – dno (9.6.2)"},
      {"Savijanje (STR)", "Prednja peta"},
      {"Poprečna sila (STR)", "Prednja peta"},
      {"Savijanje (STR)", "Stražnja peta"},
      {"Poprečna sila (STR)", "Stražnja peta"},
      {"Savijanje (STR)", "Posmični zub"},
      {"Poprečna sila (STR)", "Posmični zub"},
      {"Ekscentricitet |e| \\le B/6 (GSU)", "nazovistalna G + \\psi_2 Q"},
      {"Širina pukotina (GSU)", "Zid – dno"},
      {"Širina pukotina (GSU)", "Prednja peta"},
      {"Širina pukotina (GSU)", "Stražnja peta"},
      {"Širina pukotina (GSU)", "Posmični zub"},
  };
  size_t first = 0;
  while (first < res.checks.size() && res.checks[first].name != "Savijanje (STR)")
    ++first;
  ASSERT_GE(first, 1u);
  EXPECT_EQ(res.checks[first - 1].name, "Nosivost tla (potres)");
  ASSERT_EQ(res.checks.size(), first + 14);
  for (size_t i = 0; i < 14; ++i) {
    const TCheck &c = res.checks[first + i];
    EXPECT_EQ(c.name, expected[i][0]) << i;
    EXPECT_EQ(c.combo, expected[i][1]) << i;
    // Automatic selection: every structural and crack row is satisfied.
    EXPECT_TRUE(CheckOk(c.eta)) << c.name << " " << c.combo;
  }

  // The chosen bars are those reported: the footing spacing is the smaller of the first
  // satisfying spacings of Poz 2 and Poz 3, and the reported choice names the bars in use.
  const int poz2 = FindItem(doc, dkPara, "\\bf Poz 2 – temelj, donja zona, \\O", s11);
  const int poz3 = FindItem(doc, dkPara, "\\bf Poz 3 – temelj, gornja zona, \\O", s11);
  ASSERT_GE(poz2, 0);
  ASSERT_GE(poz3, 0);
  EXPECT_EQ(doc.Item(poz2).text,
            "\\bf Poz 2 – temelj, donja zona, \\O" + std::to_string(res.phT) + "\\bf");
  const std::string s2 = FirstSatisfied(doc, poz2), s3 = FirstSatisfied(doc, poz3);
  const auto cm = [](std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return std::stod(text);
  };
  EXPECT_DOUBLE_EQ(res.sF, 10 * std::min(cm(s2), cm(s3)));
  const int chosen =
      FindItem(doc, dkEq,
               "Usvojeno: temelj s = " + F1(res.sF / 10) + " cm (Poz 2 \\O" +
                   std::to_string(res.phT) + ", Poz 3 \\O" + std::to_string(res.phH) + ")",
               s11);
  EXPECT_GT(chosen, poz3);
  EXPECT_LT(chosen, s111);
}

TEST(StructuralDesignReport, ManualBarsAreUsedAsEntered) {
  TParamValues params;
  LoadDefaults(params);
  params[FindParam("auto")] = 0;
  params[FindParam("phT")] = 12;
  params[FindParam("sF")] = 12.5;
  TDoc doc;
  TResults res;
  ComputeAll(params, &doc, res);
  ASSERT_TRUE(res.valid) << res.error;
  EXPECT_EQ(res.phT, 12);
  EXPECT_EQ(res.sF, 125);
  const int s11 = FindItem(doc, dkHeading, "11. Armatura");
  ASSERT_GE(s11, 0);
  EXPECT_EQ(doc.Item(s11 + 1).text, "Ručni unos armature (automatski izbor isključen).");
  EXPECT_EQ(doc.Item(s11 + 2).text.rfind("Usvojeno: temelj s = 12,5 cm (Poz 2 \\O12, ", 0), 0u);
  EXPECT_GE(FindItem(doc, dkEq, "Odabrano \\O12/12,5 cm"), 0);
}
