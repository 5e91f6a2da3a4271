// Figures 3, 4 and 8 from hand-set results over the default wall's geometry (B = 3.6, key
// 0.5 m deep at x = 1.0, Hv = 4.5, df = 0.5), each drawn at 100 px per metre so that
// 1 px = 0.01 m; then the branches they take for computed walls.
#include "draw/pressure_figures.h"
#include "recording_painter.h"

#include "doc/format.h"
#include "report/compute.h"

#include "../param_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TResults ValidFor(const TParamValues &p) {
  TResults r;
  r.geo = BuildGeo(BuildWallInput(p));
  r.valid = true;
  return r;
}

const TColor Grey = Rgb(0x333333);
const TColor Brown = Rgb(0x8D6D41);
const TColor Blue = Rgb(0x1F5FA8);
const TColor Green = Rgb(0x2E7D32);
const TColor Red = Rgb(0xB3261E);
const TColor Dark = Rgb(0x7F0000);

struct TExpectedText {
  const char *text;
  double x, y;
  int align;
  TColor font;
};

void ExpectTexts(const std::vector<TCall> &got, const std::vector<TExpectedText> &want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const TCall &c = got[i];
    const TExpectedText &w = want[i];
    EXPECT_EQ(c.op, "Text") << w.text;
    EXPECT_EQ(c.text, w.text);
    EXPECT_EQ(c.key, "") << w.text;
    EXPECT_NEAR(c.v[0], w.x, 1e-9) << w.text;
    EXPECT_NEAR(c.v[1], w.y, 1e-9) << w.text;
    EXPECT_EQ(c.align, w.align) << w.text;
    EXPECT_EQ(c.v[2], 0) << w.text;
    EXPECT_EQ(c.font, w.font) << w.text;
  }
}

// The one view of the figure: world box, then device box.
void ExpectView(const TRecordingPainter &p, const std::vector<double> &want) {
  const std::vector<TCall> views = p.Of("SetView");
  ASSERT_EQ(views.size(), 1u);
  ASSERT_EQ(views[0].v.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(views[0].v[i], want[i], 1e-12) << i;
}

void ExpectPt(const TPt &p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

// The closed polygons drawn with this fill, in drawing order.
std::vector<TCall> Filled(const TRecordingPainter &p, TColor fill) {
  std::vector<TCall> r;
  for (const TCall &c : p.Of("Poly"))
    if (c.closed && c.fill == fill) r.push_back(c);
  return r;
}

// The lines drawn with this pen colour, in drawing order.
std::vector<TCall> LinesIn(const TRecordingPainter &p, TColor pen) {
  std::vector<TCall> r;
  for (const TCall &c : p.Of("Line"))
    if (c.pen == pen) r.push_back(c);
  return r;
}

void ExpectLine(const TCall &c, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(c.v[0], x1, 1e-9);
  EXPECT_NEAR(c.v[1], y1, 1e-9);
  EXPECT_NEAR(c.v[2], x2, 1e-9);
  EXPECT_NEAR(c.v[3], y2, 1e-9);
}

// Pressure rising linearly from pTop to pBase over the 60 intervals.
std::vector<double> Linear(double pTop, double pBase) {
  std::vector<double> v(61);
  for (int i = 0; i <= 60; ++i)
    v[static_cast<size_t>(i)] = pTop + (pBase - pTop) * i / 60;
  return v;
}

const char *const Legend = "Tlak tla (G) – smeđe ; od promjenjivog opterećenja (Q) – plavo ; "
                           "horizontalne komponente, karakteristične vrijednosti (M1)";

} // namespace

// Permanent pressure 0 to 27 kPa, variable band 5.4 kPa wide: pmax = 32.4 kPa drawn
// w = max(1.3, 0.45·3.6) = 1.62 m wide, k = 0.05 m/kPa. View (-0.6, -0.5)..(5.72, 4.5) in
// 902 - 270 by 610 - 110 px.
TEST(PressureFigure, PermanentDiagramVariableBandResultantsAndLegend) {
  const TParamValues params = Defaults();
  TResults r = ValidFor(params);
  r.Hv = 4.5;
  r.pG = Linear(0, 27);
  r.pGQ = Linear(5.4, 32.4);
  r.EhG = 60.75;
  r.yG = 1.5;
  r.EhQ = 24.3;
  r.yQ = 2.25;
  TRecordingPainter p;
  DrawPressureFigure(p, params, r, 902, 610, true);

  ExpectView(p, {-0.6, -0.5, 5.72, 4.5, 70, 50, 632, 500});
  EXPECT_NEAR(p.Scale, 100, 1e-9);

  // Permanent part from the top of the plane down its ordinates and back to its foot.
  const std::vector<TCall> perm = Filled(p, Rgb(0xE6D7C8));
  ASSERT_EQ(perm.size(), 1u);
  ASSERT_EQ(perm[0].pts.size(), 63u);
  EXPECT_EQ(perm[0].pen, Brown);
  EXPECT_EQ(perm[0].width, 1.2);
  ExpectPt(perm[0].pts[0], 3.6, 4.5);
  ExpectPt(perm[0].pts[1], 3.6, 4.5);
  ExpectPt(perm[0].pts[31], 3.6 + 13.5 * 0.05, 2.25);
  ExpectPt(perm[0].pts[61], 4.95, 0);
  ExpectPt(perm[0].pts[62], 3.6, 0);
  // The band: down the permanent curve, back up the total one.
  const std::vector<TCall> band = Filled(p, Rgb(0xC8DCF0));
  ASSERT_EQ(band.size(), 1u);
  ASSERT_EQ(band[0].pts.size(), 122u);
  EXPECT_EQ(band[0].pen, Blue);
  ExpectPt(band[0].pts[0], 3.6, 4.5);
  ExpectPt(band[0].pts[60], 4.95, 0);
  ExpectPt(band[0].pts[61], 5.22, 0);
  ExpectPt(band[0].pts[121], 3.87, 4.5);

  // The plane from the key bottom to 10 px over the ground.
  const std::vector<TCall> plane = LinesIn(p, Rgb(0x222222));
  ASSERT_EQ(plane.size(), 1u);
  ExpectLine(plane[0], 3.6, -0.5, 3.6, 4.6);
  EXPECT_EQ(plane[0].style, lsDashed);
  EXPECT_EQ(plane[0].width, 1.6);

  // Resultants from w + 0.35 right of the plane, heads 12 px with their tips on it.
  const std::vector<TCall> shaftsG = LinesIn(p, Brown);
  ASSERT_EQ(shaftsG.size(), 1u);
  ExpectLine(shaftsG[0], 5.57, 1.5, 3.696, 1.5);
  EXPECT_EQ(shaftsG[0].width, 2.4);
  const std::vector<TCall> headsQ = Filled(p, Blue);
  ASSERT_EQ(headsQ.size(), 1u);
  ExpectPt(headsQ[0].pts[0], 3.6, 2.25);

  ExpectTexts(p.Texts(),
              {
                  {"27,0 kPa", 4.91, 0.06, haRight, Brown},
                  {"32,4 kPa", 5.26, 0.06, haLeft, Blue},
                  {"\\sigma_Q(0) = 5,4 kPa", 3.91, 4.66, haLeft, Blue}, // 16 px above the top
                  {"E_{h,G} = 60,8 kN/m", 5.62, 1.52, haLeft, Brown},
                  {"y = 1,50 m", 5.62, 1.37, haLeft, Brown},
                  {"E_{h,Q} = 24,3 kN/m", 5.62, 2.27, haLeft, Blue},
                  {"y = 2,25 m", 5.62, 2.12, haLeft, Blue},
                  {Legend, -0.6, -0.8, haLeft, Grey},
              });

  // In a wider box the view is centred; the legend still starts at the box's left edge,
  // 200 px further left.
  TRecordingPainter wide;
  DrawPressureFigure(wide, params, r, 1302, 610, true);
  EXPECT_NEAR(wide.Scale, 100, 1e-9);
  EXPECT_EQ(wide.Texts().back().text, Legend);
  EXPECT_NEAR(wide.Texts().back().v[0], -2.6, 1e-9);
}

// Undrained foundation soil: the passive pressure is 2c_u = 20 kPa at the top of the passive
// soil (hp = 0.5) and 40 kPa at the base, drawn 1 m wide at 40 kPa. No variable load: no band
// and no Q labels. View from x = -1.8: 7.52 m in 1022 - 270 px.
TEST(PressureFigure, PassiveTrapezoidInFrontAndNoVariableLoad) {
  const TParamValues params = Defaults();
  TResults r = ValidFor(params);
  r.Hv = 4.5;
  r.pG = Linear(0, 27);
  r.pGQ = r.pG;
  r.EhG = 60.75;
  r.yG = 1.5;
  r.yQ = 2.25;
  r.hasPassive = true;
  r.hp = 0.5;
  r.sigPTop = 20;
  r.sigPBot = 40;
  r.EpMob = 7.5;
  r.yP = 0.2;
  TRecordingPainter p;
  DrawPressureFigure(p, params, r, 1022, 610, false);
  ExpectView(p, {-1.8, -0.5, 5.72, 4.5, 70, 50, 752, 500});
  EXPECT_NEAR(p.Scale, 100, 1e-9);

  EXPECT_TRUE(Filled(p, Rgb(0xC8DCF0)).empty());
  const std::vector<TCall> passive = Filled(p, Rgb(0xD2EBD2));
  ASSERT_EQ(passive.size(), 1u);
  ASSERT_EQ(passive[0].pts.size(), 43u);
  EXPECT_EQ(passive[0].pen, Green);
  ExpectPt(passive[0].pts[0], 0, 0.5);
  ExpectPt(passive[0].pts[1], -0.5, 0.5);
  ExpectPt(passive[0].pts[21], -0.75, 0.25);
  ExpectPt(passive[0].pts[41], -1, 0);
  ExpectPt(passive[0].pts[42], 0, 0);
  const std::vector<TCall> shafts = LinesIn(p, Green);
  ASSERT_EQ(shafts.size(), 1u);
  ExpectLine(shafts[0], -1.5, 0.2, -0.096, 0.2);
  EXPECT_EQ(shafts[0].width, 2.4);

  // k = 1.62 / 27 = 0.06 m/kPa.
  ExpectTexts(p.Texts(), {
                             {"27,0 kPa", 3.6 + 1.62 - 0.04, 0.06, haRight, Brown},
                             {"E_{h,G} = 60,8 kN/m", 5.62, 1.52, haLeft, Brown},
                             {"y = 1,50 m", 5.62, 1.37, haLeft, Brown},
                             {"40,0 kPa", -1, -0.15, haCenter, Green},
                             {"\\eta_p\\cdot E_p = 7,5 kN/m", -1.5, 0.27, haLeft, Green},
                             {Legend, -1.8, -0.8, haLeft, Grey},
                         });
}

TEST(PressureFigure, ZeroPressuresAndPassiveWithoutPressureCollapse) {
  // All pressures zero: every ordinate on the plane, labels 0,0. Passive resistance taken
  // but no pressure at the base: the view still reaches x = -1.8, nothing is drawn there.
  const TParamValues params = Defaults();
  TResults r = ValidFor(params);
  r.Hv = 4.5;
  r.pG = Linear(0, 0);
  r.pGQ = r.pG;
  r.hasPassive = true;
  r.hp = 0.5;
  TRecordingPainter p;
  DrawPressureFigure(p, params, r, 1022, 610, false);
  EXPECT_EQ(p.Of("SetView")[0].v[0], -1.8);
  const std::vector<TCall> perm = Filled(p, Rgb(0xE6D7C8));
  ASSERT_EQ(perm.size(), 1u);
  for (const TPt &pt : perm[0].pts)
    EXPECT_NEAR(pt.x, 3.6, 1e-12);
  EXPECT_TRUE(Filled(p, Rgb(0xD2EBD2)).empty());
  const std::vector<TCall> texts = p.Texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "0,0 kPa");
  EXPECT_NEAR(texts[0].v[0], 3.56, 1e-9);
  EXPECT_EQ(texts[1].text, "E_{h,G} = 0,0 kN/m");
  EXPECT_EQ(texts[3].text, Legend);

  // Diagrams that do not hold nDiag + 1 ordinates are left out, not read past their end.
  r.pGQ.resize(30);
  TRecordingPainter q;
  DrawPressureFigure(q, params, r, 1022, 610, false);
  EXPECT_TRUE(Filled(q, Rgb(0xE6D7C8)).empty());
  EXPECT_EQ(q.Texts().size(), 3u);
}

// Linear contact stress 90 kPa at the toe, 60 kPa at the heel: V = 270 kN/m, e = 0.12 m,
// x_R = 1.68 m. d = max(0.8, 0.2·4.5) = 0.9 m at 90 kPa: k = 0.01 m/kPa. View
// (-0.6, -1.7)..(4.2, 4.5) in 600 - 120 by 730 - 110 px.
TEST(ContactFigure, FullContactPolygonHatchingEdgeValuesResultantAndCentre) {
  const TParamValues params = Defaults();
  TResults r = ValidFor(params);
  r.stressOk = true;
  r.Vk = 270;
  r.xRk = 1.68;
  r.sigL = 90;
  r.sigR = 60;
  r.Lc = 3.6;
  TRecordingPainter p;
  DrawContactFigure(p, params, r, 600, 730, true);
  ExpectView(p, {-0.6, -1.7, 4.2, 4.5, 60, 40, 480, 620});
  EXPECT_NEAR(p.Scale, 100, 1e-9);

  const std::vector<TCall> stress = Filled(p, Rgb(0xF8DCDC));
  ASSERT_EQ(stress.size(), 1u);
  ASSERT_EQ(stress[0].pts.size(), 123u);
  EXPECT_EQ(stress[0].pen, Red);
  EXPECT_EQ(stress[0].width, 1.3);
  ExpectPt(stress[0].pts[0], 0, 0);
  ExpectPt(stress[0].pts[1], 0, -0.9);
  ExpectPt(stress[0].pts[61], 1.8, -0.75);
  ExpectPt(stress[0].pts[121], 3.6, -0.6);
  ExpectPt(stress[0].pts[122], 3.6, 0);

  // Eleven hatch lines every B/12 = 0.3 m, 0.6 px wide.
  const std::vector<TCall> red = LinesIn(p, Red);
  ASSERT_EQ(red.size(), 11u);
  ExpectLine(red[0], 0.3, 0, 0.3, -0.875);
  ExpectLine(red[10], 3.3, 0, 3.3, -0.625);
  EXPECT_EQ(red[0].width, 0.6);

  // The resultant from 0.2 m under the deepest ordinate up to the base; the centre line from
  // 0.6·df in the footing down past it.
  const std::vector<TCall> shaft = LinesIn(p, Dark);
  ASSERT_EQ(shaft.size(), 1u);
  ExpectLine(shaft[0], 1.68, -1.1, 1.68, -0.096);
  EXPECT_EQ(shaft[0].width, 2.4);
  const std::vector<TCall> centre = LinesIn(p, Grey);
  ASSERT_EQ(centre.size(), 1u);
  ExpectLine(centre[0], 1.8, 0.3, 1.8, -1.15);
  EXPECT_EQ(centre[0].style, lsDashed);

  // The resultant's text one line (16 px) under the deeper edge label; no L_c line.
  ExpectTexts(p.Texts(),
              {
                  {"\\sigma_{lijevo} = 90,0 kPa", 0, -1.06, haLeft, Red},
                  {"\\sigma_{desno} = 60,0 kPa", 3.6, -0.76, haRight, Red},
                  {"R_k = 270,0 kN/m ; x_R = 1,680 m ; e = 0,120 m", 1.76, -1.22, haLeft, Dark},
                  {"T", 1.8, 0.34, haCenter, Grey},
              });
}

// Partial and centric contact: the hatch lines over the compressed zone, the L_c line at the
// bottom of the view (at least 50 px under the deepest ordinate).
TEST(ContactFigure, PartialContactFromEitherEdgeAndCentricLoad) {
  TParamValues noKey = Defaults();
  Set(noKey, "useKey", 0);
  struct {
    const char *what;
    bool key;
    double sigL, sigR, Lc, xRk;
    bool triangular;
    double firstHatchX, firstHatchY; // first hatch line's x and depth
    size_t hatches;
    const char *resultant, *lc;
    double lcY;
  } cases[] = {
      // Toe side: sigma = 200 (1 - x/2.4), k = 0.0045; lines at 0.3 .. 2.1.
      {"toe", true, 200, 0, 2.4, 0.8, true, 0.3, -0.7875, 7,
       "R_k = 240,0 kN/m ; x_R = 0,800 m ; e = 1,000 m", "L_c = 2,40 m (|e| > B/6)", -1.66},
      // Heel side over Lc = 1.2: lines at 2.7, 3.0, 3.3 (none at the lifted end 2.4); without
      // a key the view ends at -1.2 and the L_c line drops to -0.9 - 0.5.
      {"heel", false, 0, 180, 1.2, 3.2, true, 2.7, -0.225, 3,
       "R_k = 240,0 kN/m ; x_R = 3,200 m ; e = -1,400 m", "L_c = 1,20 m (|e| > B/6)", -1.4},
      // Centric: a rectangle of depth d, eleven lines, e = 0,000.
      {"centric", true, 75, 75, 3.6, 1.8, false, 0.3, -0.9, 11,
       "R_k = 240,0 kN/m ; x_R = 1,800 m ; e = 0,000 m", nullptr, 0},
  };
  for (const auto &c : cases) {
    const TParamValues params = c.key ? Defaults() : noKey;
    TResults r = ValidFor(params);
    r.stressOk = true;
    r.Vk = 240;
    r.xRk = c.xRk;
    r.sigL = c.sigL;
    r.sigR = c.sigR;
    r.Lc = c.Lc;
    r.triangular = c.triangular;
    TRecordingPainter p;
    DrawContactFigure(p, params, r, 600, c.key ? 730 : 680, false);
    EXPECT_NEAR(p.Scale, 100, 1e-9) << c.what;
    const std::vector<TCall> hatch = LinesIn(p, Red);
    ASSERT_EQ(hatch.size(), c.hatches) << c.what;
    ExpectLine(hatch[0], c.firstHatchX, 0, c.firstHatchX, c.firstHatchY);
    const std::vector<TCall> texts = p.Texts();
    ASSERT_EQ(texts.size(), c.lc ? 5u : 4u) << c.what;
    EXPECT_EQ(texts[2].text, c.resultant);
    EXPECT_NEAR(texts[2].v[1], -1.22, 1e-9) << c.what;
    if (c.lc) {
      EXPECT_EQ(texts[4].text, c.lc);
      EXPECT_NEAR(texts[4].v[0], 1.8, 1e-9) << c.what;
      EXPECT_NEAR(texts[4].v[1], c.lcY, 1e-9) << c.what;
      EXPECT_EQ(texts[4].align, haCenter);
      EXPECT_EQ(texts[4].font, Red);
    }
    if (!c.triangular) {
      // Depth d along the whole base.
      const std::vector<TCall> depth = Filled(p, Rgb(0xF8DCDC)); // kept while its points are read
      for (const TPt &pt : depth[0].pts)
        EXPECT_TRUE(pt.y == 0 || std::fabs(pt.y + 0.9) < 1e-12) << pt.y;
    }
  }
}

TEST(ContactFigure, ResultantOutsideTheBaseShowsTheSectionAndTheMessageOnly) {
  // The message stands 30 px under the key bottom, or under the base without a key.
  TParamValues noKey = Defaults();
  Set(noKey, "useKey", 0);
  for (const TParamValues &params : {Defaults(), noKey}) {
    TResults r = ValidFor(params);
    r.stressOk = false;
    r.sigL = 500; // left over from an earlier computation, not drawn
    TRecordingPainter p;
    DrawContactFigure(p, params, r, 600, 730, false);
    EXPECT_TRUE(Filled(p, Rgb(0xF8DCDC)).empty());
    EXPECT_TRUE(p.Of("Circle").empty());
    for (const TCall &c : p.Of("Line"))
      EXPECT_NE(c.pen, Red);
    for (const TCall &c : p.Of("Poly"))
      EXPECT_TRUE(c.layer == "TLO" || c.layer == "BETON");
    const std::vector<TCall> texts = p.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Rezultanta izvan temeljne plohe");
    EXPECT_EQ(texts[0].align, haCenter);
    EXPECT_EQ(texts[0].font, Red);
    EXPECT_NEAR(texts[0].v[0], 1.8, 1e-9);
    EXPECT_NEAR(texts[0].v[1], r.geo.yKey - p.PxToW(30), 1e-9);
  }
}

// View (-1.6, -0.9)..(5.2, 4.5) in 760 - 80 by 600 - 60 px.
TEST(SlidingFigure, BlockSlidingPlaneDrivingForceAndResistances) {
  const TParamValues params = Defaults();
  TResults r = ValidFor(params);
  r.slideHd = 123.75;
  r.slideRpd = 15.4;
  r.slideRd = 136;
  TRecordingPainter p;
  DrawSlidingFigure(p, params, r, 760, 600, true);
  ExpectView(p, {-1.6, -0.9, 5.2, 4.5, 40, 30, 680, 540});
  EXPECT_NEAR(p.Scale, 100, 1e-9);

  // The block first, under the wall section.
  const std::vector<TCall> polys = p.Of("Poly");
  ASSERT_FALSE(polys.empty());
  EXPECT_EQ(polys[0].fill, Rgb(0xEEE4D6));
  EXPECT_EQ(polys[0].pen, Rgb(0xC8B4A0));
  ASSERT_EQ(polys[0].pts.size(), 4u);
  ExpectPt(polys[0].pts[2], 3.6, -0.5);
  ExpectPt(polys[0].pts[3], 0, -0.5);

  const std::vector<TCall> red = LinesIn(p, Red);
  ASSERT_EQ(red.size(), 2u);
  ExpectLine(red[0], -0.4, -0.5, 4.0, -0.5);
  EXPECT_EQ(red[0].style, lsDashed);
  EXPECT_EQ(red[0].width, 2.0);
  ExpectLine(red[1], 4.8, 1.5, 3.696, 1.5);
  EXPECT_EQ(red[1].style, lsSolid);
  const std::vector<TCall> plane = LinesIn(p, Rgb(0x222222));
  ASSERT_EQ(plane.size(), 1u);
  ExpectLine(plane[0], 3.6, -0.5, 3.6, 4.5);
  EXPECT_EQ(plane[0].width, 1.4);
  const std::vector<TCall> green = LinesIn(p, Green);
  ASSERT_EQ(green.size(), 1u);
  ExpectLine(green[0], -1.4, -0.25, -0.096, -0.25);

  ExpectTexts(p.Texts(), {
                             {"klizna ploha y_s = -0,50 m", 1.08, -0.66, haCenter, Red},
                             // 16 px above their arrows at 1.5 and -0.25
                             {"H_d = 123,8 kN/m", 3.7, 1.66, haLeft, Red},
                             {"R_{p;d} = 15,4 kN/m", -1.4, -0.09, haLeft, Green},
                             {"R_d = 136,0 kN/m", 2.52, -0.29, haCenter, Grey},
                         });
}

// Computed walls: the branch each figure takes, with values worked out by hand. Backfill
// phi = 30°, delta = 0: K = 1/3; Hv = 4.5; qQ = 10 kPa. In front: hf = 1, Delta a = 0.35,
// hp = 0.65, gamma = 19.
TEST(ResultFigures, ComputedWallsTakeTheirBranches) {
  struct {
    const char *what;
    std::vector<std::pair<const char *, double>> set;
    bool passive, partial, key;
    double passiveTop; // passive ordinate at the top of the passive soil, m
    const char *passiveText;
  } cases[] = {
      {"default", {}, false, false, true, 0, nullptr},
      {"no key", {{"useKey", 0}}, false, false, false, 0, nullptr},
      // Drained: Kp = 3, a triangle; E_p,mob = 0.5 · 0.5 · 3 · 19 · 0.65^2 = 6.02 kN/m.
      {"passive", {{"usePas", 1}}, true, false, true, 0, "\\eta_p\\cdot E_p = 6,0 kN/m"},
      // Undrained, c_u = 40: from 80 kPa to 19 · 0.65 + 80 = 92.35 kPa;
      // E_p,mob = 0.5 · (0.5 · 19 · 0.65^2 + 80 · 0.65) = 28.01 kN/m.
      {"undrained",
       {{"drn", 1}, {"cuF", 40}, {"usePas", 1}},
       true,
       false,
       true,
       -80 / 92.35,
       "\\eta_p\\cdot E_p = 28,0 kN/m"},
      {"partial contact", {{"b1", 0.3}, {"b3", 1.0}}, false, true, true, 0, nullptr},
  };
  for (const auto &c : cases) {
    TParamValues params = Defaults();
    for (const auto &[key, value] : c.set)
      Set(params, key, value);
    TResults r;
    ComputeAll(params, nullptr, r);
    ASSERT_TRUE(r.valid) << c.what << ": " << r.error;

    TRecordingPainter f3;
    DrawFigure(f3, 3, params, r, 900, 620, false);
    // E_h,Q = 10 · 4.5 / 3 = 15; E_h,G = 19 · 4.5^2 / 6 = 64.125; 28.5 and 31.8 kPa at the base.
    EXPECT_NE(f3.IndexOfText("E_{h,Q} = 15,0 kN/m"), -1) << c.what;
    EXPECT_NE(f3.IndexOfText("E_{h,G} = 64,1 kN/m"), -1) << c.what;
    EXPECT_NE(f3.IndexOfText("28,5 kPa"), -1) << c.what;
    EXPECT_NE(f3.IndexOfText("31,8 kPa"), -1) << c.what;
    const std::vector<TCall> passive = Filled(f3, Rgb(0xD2EBD2));
    ASSERT_EQ(passive.size(), c.passive ? 1u : 0u) << c.what;
    if (c.passive) {
      ExpectPt(passive[0].pts[1], c.passiveTop, 0.65);
      ExpectPt(passive[0].pts[41], -1, 0);
      EXPECT_NE(f3.IndexOfText(c.passiveText), -1) << c.what;
    }

    TRecordingPainter f4;
    DrawFigure(f4, 4, params, r, 900, 620, false);
    EXPECT_EQ(r.triangular, c.partial) << c.what;
    const int lc = f4.IndexOfText("L_c = " + F2(r.Lc) + " m (|e| > B/6)");
    EXPECT_EQ(lc != -1, c.partial) << c.what;
    EXPECT_EQ(LinesIn(f4, Red).size() < 11, c.partial) << c.what;

    // Figure 8 only with a key; every figure of a valid wall draws something.
    for (int index = 1; index <= 8; ++index) {
      TRecordingPainter p;
      DrawFigure(p, index, params, r, 900, 620, false);
      EXPECT_EQ(p.calls.empty(), index == 8 && !c.key) << c.what << ", figure " << index;
    }
  }
}
