// Anchorage lengths, bar shapes and distribution bars, checked against hand sketches of small
// walls (C30/37, B500, gamma_C = 1,5, gamma_S = 1,15, c_nom = 50 mm).
#include "calc/bar_shapes.h"

#include "doc/document.h"
#include "input/fault.h"

#include "material_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct TWallCase {
  double h, tTop, tBot, b1, b3, df, d1, d3;
};

TWallInput MakeInput(const TWallCase &w) {
  TWallInput in;
  in.h = w.h;
  in.tTop = w.tTop;
  in.tBot = w.tBot;
  in.L = 10;
  in.b1 = w.b1;
  in.b3 = w.b3;
  in.df = w.df;
  in.d1 = w.d1;
  in.d3 = w.d3;
  in.cls = 2;
  in.stl = 1;
  in.gc = 25;
  in.gmc = 1.5;
  in.gms = 1.15;
  in.cnom = 50;
  return in;
}

void WithKey(TWallInput &in, double kx, double kh, double kbt, double kbb) {
  in.useKey = true;
  in.kx = kx;
  in.kh = kh;
  in.kbt = kbt;
  in.kbb = kbb;
}

// Bars in use: Poz 1 and 2, 3 Ø12, Poz 4, 7 and distribution Ø10, all at 20 cm.
TResults Bars(int phS = 12, int phK = 12, int phD = 10, double sW = 200, double sF = 200) {
  TResults r;
  r.phS = phS;
  r.phF = 10;
  r.phU = 10;
  r.phT = 12;
  r.phH = 12;
  r.phK = phK;
  r.phD = phD;
  r.sW = sW;
  r.sF = sF;
  r.sK = 200;
  return r;
}

const TBar &Mark(const TResults &r, int mark) {
  for (const TBar &b : r.bars)
    if (b.mark == mark) return b;
  throw std::runtime_error("no bar mark " + std::to_string(mark));
}

void ExpectShape(const TBar &bar, const std::vector<TPt> &pts) {
  ASSERT_EQ(bar.shape.size(), pts.size()) << "Poz " << bar.mark;
  for (size_t i = 0; i < pts.size(); ++i) {
    EXPECT_NEAR(bar.shape[i].x, pts[i].x, 1e-6) << "Poz " << bar.mark << " point " << i;
    EXPECT_NEAR(bar.shape[i].y, pts[i].y, 1e-6) << "Poz " << bar.mark << " point " << i;
  }
}

// h = 3, wall 0,30 thick with a vertical back face, toe 0,80, heel 1,60, flat footing 0,50.
const TWallCase SimpleWall{3.0, 0.3, 0.3, 0.8, 1.6, 0.5, 0.5, 0.5};

} // namespace

TEST(AnchorageLength, BondOfGoodAndPoorConditions) {
  // f_ctd = 2,0/1,5, f_bd = 2,25·f_ctd = 3,0 MPa; l_b,rqd = Ø/4 · 434,78/3,0.
  EXPECT_NEAR(AnchorageLength(12, C30(), 1.0, 1.5), 434.7826, 1e-3);
  EXPECT_NEAR(AnchorageLength(12, C30(), 0.7, 1.5), 621.1180, 1e-3);
  EXPECT_NEAR(AnchorageLength(16, C30(), 1.0, 1.5), 579.7101, 1e-3);
}

TEST(DistSpacing, LargestMultipleOf25Within100To200) {
  struct {
    int dia;
    double AsReq, s;
  } cases[] = {
      {10, 350, 200},  // 78,54/350 m = 224 mm
      {10, 420, 175},  // 187 mm
      {10, 450, 150},  // 175 mm -> just under, 150
      {10, 600, 125},  // 131 mm
      {10, 700, 100},  // 112 mm
      {10, 1000, 100}, // 79 mm, raised to the minimum
      {12, 0, 200},    // nothing required: at most 200
      {8, 268.08, 175},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DistSpacing(c.dia, c.AsReq), c.s) << c.dia << " / " << c.AsReq;
}

TEST(DistSpacing, DiameterSquaredOutsideTheIntegerRange) {
  // 50 000² leaves the range of int; the area is taken in double (a spacing of 200 mm).
  EXPECT_EQ(DistSpacing(50000, 1000), 200);
  EXPECT_EQ(DistSpacing(1 << 30, 1e300), 100);
}

TEST(AddDistRow, EndsIncludedAndCoincidentPointsAddNothing) {
  TResults r;
  AddDistRow(r, 0.3, 0.4, 0.3, 0.4, 0.2);
  EXPECT_TRUE(r.distPts.empty());
  // 1,0 m at 0,2 m: six bars 0,2 m apart.
  AddDistRow(r, 0, 1, 1, 1, 0.2);
  ASSERT_EQ(r.distPts.size(), 6u);
  EXPECT_NEAR(r.distPts[1].x, 0.2, 1e-12);
  EXPECT_NEAR(r.distPts[5].x, 1.0, 1e-12);
  // 0,45 m at 0,2 m: three bars, spread evenly 0,225 apart.
  r.distPts.clear();
  AddDistRow(r, 0, 0, 0, 0.45, 0.2);
  ASSERT_EQ(r.distPts.size(), 3u);
  EXPECT_NEAR(r.distPts[1].y, 0.225, 1e-12);
  // A row shorter than the spacing still has its two end bars.
  r.distPts.clear();
  AddDistRow(r, 0, 0, 0.03, 0.04, 0.2);
  ASSERT_EQ(r.distPts.size(), 2u);
  EXPECT_NEAR(r.distPts[1].x, 0.03, 1e-12);
  EXPECT_NEAR(r.distPts[1].y, 0.04, 1e-12);
}

// A degenerate section: a row of more distribution bars than any validated wall needs, or a bar
// length in cm beyond the integer range, aborts as a fault before anything is stored (a row of
// a million kilometres used to fill the memory for minutes).
TEST(AddDistRow, CountBeyondTheIntegerRangeIsAFault) {
  TResults r;
  EXPECT_THROW(AddDistRow(r, 0, 0, 0, 5e8, 0.2), TFault);            // 2,5·10⁹ bars
  EXPECT_THROW(AddDistRow(r, 0, 0, 2000, 0, 0.1), TFault);           // 20 001 bars
  EXPECT_THROW(AddDistRow(r, -1.7e308, 0, 1.7e308, 0, 0.1), TFault); // length not finite
  EXPECT_TRUE(r.distPts.empty());
  AddDistRow(r, 0, 0, 1999.95, 0, 0.1); // 20 000 bars: still placed
  EXPECT_EQ(r.distPts.size(), static_cast<size_t>(MaxDistBarsPerRow));
  r.distPts.clear();
  EXPECT_THROW(AddBar(r, 1, 12, {{0, 0}, {0, 3e7}}, "L", "x", ColorPoz1, 150), TFault);
  EXPECT_TRUE(r.bars.empty());
}

TEST(AddBar, LengthInCentimetresRoundsHalvesToEven) {
  TResults r;
  AddBar(r, 2, 12, {{0, 0}, {0, 0.125}, {1.0, 0.125}}, "U", "x", ColorPoz2, 150);
  AddBar(r, 3, 12, {{0, 0}, {0, 0.135}, {1.0, 0.135}}, "U", "x", ColorPoz3, 150);
  AddBar(r, 1, 12, {{0, 0}, {0.3, 0.4}}, "L", "x", ColorPoz1, 150);
  ASSERT_EQ(r.bars.size(), 3u);
  EXPECT_EQ(r.bars[0].lenCm, 112); // 112,5 -> 112
  EXPECT_EQ(r.bars[1].lenCm, 114); // 113,5 -> 114
  EXPECT_EQ(r.bars[2].lenCm, 50);
  EXPECT_EQ(r.bars[0].spacing, 150);
  EXPECT_EQ(r.bars[0].color, 12608789);
}

// Sketch: footing 0..2,70 × 0..0,50, wall 0,80..1,10 up to 3,50; c = 0,05 m.
TEST(GenerateBars, SimpleWallPointByPoint) {
  const TWallInput in = MakeInput(SimpleWall);
  const TGeo geo = BuildGeo(in);
  TResults r = Bars();
  const TBarDetails d = GenerateBars(in, geo, C30(), r);

  ASSERT_EQ(r.bars.size(), 5u);
  const int order[] = {2, 3, 1, 4, 7};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(r.bars[i].mark, order[i]);

  // Laps of Poz 7: with Ø12 1,5·434,8 = 652 mm, with Ø10 1,5·362,3 = 543 mm -> leg 70 cm.
  EXPECT_NEAR(d.lb1, 434.7826, 1e-3);
  EXPECT_NEAR(d.lb3, 621.1180, 1e-3);
  EXPECT_NEAR(d.lb4, 362.3188, 1e-3);
  EXPECT_NEAR(d.l0Back, 652.1739, 1e-3);
  EXPECT_NEAR(d.l0Front, 543.4783, 1e-3);
  EXPECT_NEAR(d.legU, 0.70, 1e-12);

  // Poz 2: bottom layer at 0,056, hooks up to 0,50 - 0,05 - 0,012.
  ExpectShape(Mark(r, 2), {{0.056, 0.438}, {0.056, 0.056}, {2.644, 0.056}, {2.644, 0.438}});
  // Poz 3: flat top layer at 0,444 standing on Poz 2: four points, no kinks.
  ExpectShape(Mark(r, 3), {{0.068, 0.068}, {0.068, 0.444}, {2.632, 0.444}, {2.632, 0.068}});
  // Poz 1: vertical at 1,10 - 0,056, from under Poz 7 down onto Poz 2, foot l_b,rqd to the toe.
  ExpectShape(Mark(r, 1), {{1.044, 3.434}, {1.044, 0.068}, {1.044 - 0.4347826, 0.068}});
  // Poz 4: front face at 0,855, foot 0,362 towards the heel.
  ExpectShape(Mark(r, 4), {{0.855, 3.435}, {0.855, 0.067}, {0.855 + 0.3623188, 0.067}});
  // Poz 7: inside Poz 4 and Poz 1, legs of 0,70.
  ExpectShape(Mark(r, 7), {{0.865, 2.745}, {0.865, 3.445}, {1.033, 3.445}, {1.033, 2.745}});

  const int lens[] = {335, 332, 380, 373, 157};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(r.bars[i].lenCm, lens[i]) << "Poz " << r.bars[i].mark;

  const TBar &p1 = Mark(r, 1);
  EXPECT_EQ(p1.dia, 12);
  EXPECT_EQ(p1.spacing, 200);
  EXPECT_EQ(p1.color, 2633414);
  EXPECT_EQ(p1.shapeName, "L");
  EXPECT_EQ(p1.desc, "zid – stražnje (vlačno) lice");
  EXPECT_EQ(Mark(r, 2).color, 12608789);
  EXPECT_EQ(Mark(r, 3).color, 3308846);
  EXPECT_EQ(Mark(r, 4).color, 10099562);
  EXPECT_EQ(Mark(r, 7).color, 20966);
  EXPECT_EQ(Mark(r, 7).shapeName, "U (vilica)");
  EXPECT_EQ(Mark(r, 2).desc, "temelj – donja zona");
  EXPECT_EQ(Mark(r, 3).shapeName, "U (kuke prema dolje)");
}

TEST(GenerateBars, SimpleWallDistributionBars) {
  const TWallInput in = MakeInput(SimpleWall);
  const TGeo geo = BuildGeo(in);
  TResults r = Bars();
  const TBarDetails d = GenerateBars(in, geo, C30(), r);
  // Wall: max(0,2·565; 0,5·max(300; 0,25·958)) = 150 mm²/m; footing 0,2·565 = 113 mm²/m.
  EXPECT_NEAR(d.AsReqW, 150.0, 1e-9);
  EXPECT_NEAR(d.AsReqF, 113.0973, 1e-3);
  EXPECT_EQ(r.sDW, 200);
  EXPECT_EQ(r.sDF, 200);
  // Rows: back face 15, front face 15, footing bottom 13, heel top 8, toe top 4.
  ASSERT_EQ(r.distPts.size(), 55u);
  EXPECT_NEAR(r.distPts[0].x, 1.023, 1e-9); // 1,10 - (0,05 + 0,012 + 0,010 + 0,005)
  EXPECT_NEAR(r.distPts[0].y, 0.55, 1e-9);
  EXPECT_NEAR(r.distPts[14].y, 3.384, 1e-9);
  EXPECT_NEAR(r.distPts[15].x, 0.875, 1e-9);
  EXPECT_NEAR(r.distPts[29].y, 3.385, 1e-9);
  EXPECT_NEAR(r.distPts[30].x, 0.106, 1e-9);
  EXPECT_NEAR(r.distPts[30].y, 0.067, 1e-9);
  EXPECT_NEAR(r.distPts[42].x, 2.594, 1e-9);
  EXPECT_NEAR(r.distPts[43].x, 1.10, 1e-9); // heel row starts at the back face
  EXPECT_NEAR(r.distPts[43].y, 0.433, 1e-9);
  EXPECT_NEAR(r.distPts[50].x, 2.582, 1e-9);
  EXPECT_NEAR(r.distPts[51].x, 0.118, 1e-9);
  EXPECT_NEAR(r.distPts[54].x, 0.80, 1e-9); // toe row ends at the front face
}

// h = 4, wall 0,25 on 0,40 (back face leaning towards the front), toe 1,00 tapering 0,50 -> 0,40,
// heel 2,20 tapering 0,50 -> 0,40; Poz 1 Ø16.
TEST(GenerateBars, SlopingBackFaceAndTaperedFooting) {
  const TWallInput in = MakeInput({4.0, 0.25, 0.4, 1.0, 2.2, 0.5, 0.4, 0.4});
  const TGeo geo = BuildGeo(in);
  TResults r = Bars(16, 12, 8, 150, 150);
  r.phH = 16;
  GenerateBars(in, geo, C30(), r);
  // cosθ = 4/√(4² + 0,15²); the axis of Poz 1 lies 0,058/cosθ inside the back face.
  ExpectShape(Mark(r, 1), {{1.194509, 4.432}, {1.358084, 0.070}, {0.778374, 0.070}});
  ExpectShape(Mark(r, 4), {{1.055, 4.435}, {1.055, 0.067}, {1.417319, 0.067}});
  // Back leg of Poz 7: 0,90 along the face, so 0,90·cosθ lower.
  ExpectShape(Mark(r, 7),
              {{1.065, 3.545}, {1.065, 4.445}, {1.181013, 4.445}, {1.214739, 3.545632}});
  // Poz 2 hooks end under the sloping top layer; Poz 3 kinks at both wall faces.
  ExpectShape(Mark(r, 2), {{0.056, 0.339600}, {0.056, 0.056}, {3.544, 0.056}, {3.544, 0.336545}});
  ExpectShape(Mark(r, 3), {{0.070, 0.070},
                           {0.070, 0.349000},
                           {1.0, 0.442},
                           {1.4, 0.442},
                           {3.530, 0.345182},
                           {3.530, 0.070}});
  // Distribution bars Ø8: 0,2·1340 = 268 mm²/m needs 50,3/268 = 0,188 m -> 175 mm.
  EXPECT_EQ(r.sDW, 175);
  EXPECT_EQ(r.sDF, 175);
  // The back-face row is parallel to the face, 0,080/cosθ inside it.
  ASSERT_EQ(r.distPts.size(), 82u);
  EXPECT_NEAR(r.distPts[0].x, 1.318069, 1e-6);
  EXPECT_NEAR(r.distPts[1].x, 1.311226, 1e-6);
  EXPECT_NEAR(r.distPts[1].y, 0.732476, 1e-6);
}

// h = 0,60 on a 0,50 footing, toe only 0,20: both U legs shortened, Poz 1 foot cut at x = c.
TEST(GenerateBars, LowWallShortLegsAndFootCutAtCover) {
  const TWallInput in = MakeInput({0.6, 0.3, 0.3, 0.2, 1.0, 0.5, 0.5, 0.5});
  const TGeo geo = BuildGeo(in);
  TResults r = Bars(16);
  const TBarDetails d = GenerateBars(in, geo, C30(), r);
  EXPECT_NEAR(d.legU, 0.90, 1e-12);
  // leg = 0,95·(1,045 - 0,50) = 0,51775 < 0,90.
  ExpectShape(Mark(r, 7), {{0.265, 0.52725}, {0.265, 1.045}, {0.429, 1.045}, {0.429, 0.52725}});
  // l_b,rqd = 0,580 > 0,442 - 0,05: the foot ends at the cover.
  ExpectShape(Mark(r, 1), {{0.442, 1.032}, {0.442, 0.070}, {0.05, 0.070}});
  EXPECT_EQ(Mark(r, 1).lenCm, 135);
}

// Footing 0,80 wide (toe 0,20, wall 0,30, heel 0,30) with a key 0,40/0,30 wide, 0,50 deep at
// x = 0,20; the footing thickness decides how far the legs of Poz 8 go in and whether they need
// hooks.
TEST(GenerateBars, KeyLinkLegsAndHooks) {
  struct {
    double df;
    int phK;
    double legIn, hook;
    std::vector<TPt> shape;
    int lenCm;
  } cases[] = {
      // Thin footing: room at least 0,05; hook 0,580 - 0,05, cut at x = c and x = B - c.
      {0.12,
       16,
       0.05,
       0.5297101,
       {{0.05, 0.05},
        {0.258, 0.05},
        {0.258, -0.442},
        {0.4536, -0.442},
        {0.542, 0.0},
        {0.542, 0.05},
        {0.75, 0.05}},
       160},
      // Room 0,46 - 0,05 - 0,024 = 0,386 leaves 0,049 of 0,435: the hook is 10Ø = 0,12.
      {0.46,
       12,
       0.386,
       0.12,
       {{0.136, 0.386},
        {0.256, 0.386},
        {0.256, -0.444},
        {0.4552, -0.444},
        {0.544, 0.0},
        {0.544, 0.386},
        {0.664, 0.386}},
       211},
      // Thick footing: the legs anchor fully, no hooks.
      {0.60,
       12,
       0.4347826,
       0.0,
       {{0.256, 0.4347826}, {0.256, -0.444}, {0.4552, -0.444}, {0.544, 0.0}, {0.544, 0.4347826}},
       197},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.df);
    TWallInput in = MakeInput({1.0, 0.3, 0.3, 0.2, 0.3, c.df, c.df, c.df});
    WithKey(in, 0.2, 0.5, 0.4, 0.3);
    const TGeo geo = BuildGeo(in);
    ASSERT_TRUE(geo.hasKey);
    TResults r = Bars(12, c.phK);
    const TBarDetails d = GenerateBars(in, geo, C30(), r);
    ASSERT_EQ(r.bars.size(), 6u);
    EXPECT_EQ(r.bars.back().mark, 8);
    EXPECT_NEAR(d.legIn, c.legIn, 1e-6);
    EXPECT_NEAR(d.hook, c.hook, 1e-6);
    ExpectShape(r.bars.back(), c.shape);
    EXPECT_EQ(r.bars.back().lenCm, c.lenCm);
    EXPECT_EQ(r.bars.back().color, 9405184);
    EXPECT_EQ(r.bars.back().spacing, 200);
    EXPECT_EQ(r.bars.back().desc, "posmični zub – U spona");
  }
}

TEST(GenerateBars, KeyDistributionBarsLieBelowTheBase) {
  TWallInput in = MakeInput({1.0, 0.3, 0.3, 0.2, 0.3, 0.46, 0.46, 0.46});
  WithKey(in, 0.2, 0.5, 0.4, 0.3);
  const TGeo geo = BuildGeo(in);
  TResults r = Bars();
  GenerateBars(in, geo, C30(), r);
  // Wall 5 + 5, footing 3 + 2 + 2, key front 2 and back 2.
  ASSERT_EQ(r.distPts.size(), 21u);
  const TPt kf = r.distPts[17], kb = r.distPts[19];
  EXPECT_NEAR(kf.x, 0.267, 1e-9); // 0,256 + (0,012 + 0,010)/2
  EXPECT_NEAR(kf.y, -0.403, 1e-9);
  EXPECT_NEAR(r.distPts[18].y, -0.03, 1e-9);
  EXPECT_NEAR(kb.x, 0.4442, 1e-9); // back leg at the key bottom, less (0,012 + 0,010)/2
  EXPECT_NEAR(r.distPts[20].x, 0.527, 1e-9);
  EXPECT_NEAR(r.distPts[20].y, -0.03, 1e-9);
}

TEST(GenerateBars, ReportWritesSubsections111And112) {
  TWallInput in = MakeInput({1.0, 0.3, 0.3, 0.2, 0.3, 0.12, 0.12, 0.12});
  WithKey(in, 0.2, 0.5, 0.4, 0.3);
  const TGeo geo = BuildGeo(in);
  TResults r = Bars(12, 16);
  TDoc doc;
  const TBarDetails d = GenerateBars(in, geo, C30(), r);
  WriteBarDetails(doc, in, C30(), r, d, geo.hasKey);
  ASSERT_EQ(doc.Count(), 9);
  EXPECT_EQ(doc.Item(0).kind, dkHeading);
  EXPECT_EQ(doc.Item(0).text, "11.1 Duljine sidrenja i preklopa (HRN EN 1992-1-1, 8.4 i 8.7)");
  EXPECT_EQ(
      doc.Item(1).text,
      R"(f_{ctd} = \alpha_{ct}\cdot f_{ctk,0,05}/\gamma_c = 1,0\cdot 2,0/1,50 = 1,333 MPa )"
      R"([HRN EN 1992-1-1, (3.16)] ; f_{bd} = 2,25\eta_1\eta_2 f_{ctd} [HRN EN 1992-1-1, (8.2)])");
  EXPECT_EQ(doc.Item(2).text,
            R"(l_{b,rqd} = (\O/4)(\sigma_{sd}/f_{bd}), \sigma_{sd} = f_{yd} [HRN EN 1992-1-1, )"
            R"((8.3)] \to Poz 1 (\O12): 435 mm ; Poz 3 (\O12, \eta_1 = 0,7): 621 mm ; Poz 4 )"
            R"((\O10): 362 mm)");
  EXPECT_EQ(doc.Item(3).kind, dkEq);
  EXPECT_EQ(doc.Item(3).text,
            R"(Preklop U vilice Poz 7 s Poz 1 i Poz 4 (100 % nastavljenih šipki, \alpha_6 = 1,5): )"
            R"(l_0 = \alpha_6\cdot l_{b,rqd} \ge l_{0,min} = max(0,3\alpha_6 l_{b,rqd}; 15\O; 200 )"
            R"(mm) [HRN EN 1992-1-1, (8.10), (8.11)] \to stražnje lice 652 mm, prednje lice 543 )"
            R"(mm \to krak U vilice = \bf 70 cm\bf )");
  EXPECT_EQ(doc.Item(4).kind, dkNote);
  EXPECT_EQ(
      doc.Item(4).text,
      R"(Konzervativno je uzeto l_{bd} = l_{b,rqd} (\alpha_1…\alpha_5 = 1,0) \ge l_{b,min} = )"
      R"(max(0,3l_{b,rqd}; 10\O; 100 mm) [HRN EN 1992-1-1, (8.4), (8.6)]. Najmanji promjer )"
      R"(trna \O_{m,min} = 4\O za \O \le 16 mm, 7\O za \O > 16 mm (HRN EN 1992-1-1, )"
      R"(Tablica 8.1N).)");
  EXPECT_EQ(doc.Item(5).text, R"(Poz 8 (zub): l_{b,rqd} = (\O/4)(f_{yd}/f_{bd}) = 580 mm ; )"
                              R"(krakovi ulaze u ploču 5 cm (ograničeno debljinom ploče) ; )"
                              R"(horizontalna kuka 53 cm)");
  EXPECT_EQ(doc.Item(6).kind, dkHeading);
  EXPECT_EQ(doc.Item(6).text,
            "11.2 Razdjelna (uzdužna) armatura (HRN EN 1992-1-1, 9.3.1.1(2) i 9.6.3(1))");
  EXPECT_EQ(doc.Item(7).text,
            R"(Temelj: A_{s,req} = 0,2\cdot max(A_{s,Poz2}; A_{s,Poz3}) = 0,2\cdot 565 = 113 )"
            R"(mm^2/m \to Poz 6: \O10/20,0 cm (A_s = 393 mm^2/m))");
  EXPECT_EQ(doc.Item(8).text,
            R"(Zid (po licu): A_{s,req} = max{0,2 A_{s,Poz1}; \half  max(0,25 A_{s,v}; 0,001 )"
            R"(A_c)} = max{113; 150} = 150 mm^2/m \to Poz 5: \O10/20,0 cm (A_s = 393 mm^2/m))");
}
