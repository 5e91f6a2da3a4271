// Figures 1 and 2 of the default wall at 100 px per metre (1 px = 0.01 m): every value label
// with its position, alignment, colour and key, the extension lines and the load arrows.
#include "draw/geometry_figures.h"
#include "recording_painter.h"

#include "../param_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TResults GeoOnly(const TParamValues &p) {
  TResults r;
  r.geo = BuildGeo(BuildWallInput(p));
  return r;
}

struct TExpectedText {
  const char *op;
  const char *text;
  const char *key;
  double x, y;
  int align;
  double angle;
  TColor font;
};

void ExpectTexts(const std::vector<TCall> &got, const std::vector<TExpectedText> &want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const TCall &c = got[i];
    const TExpectedText &w = want[i];
    EXPECT_EQ(c.op, w.op) << w.text;
    EXPECT_EQ(c.text, w.text);
    EXPECT_EQ(c.key, w.key) << w.text;
    EXPECT_NEAR(c.v[0], w.x, 1e-9) << w.text;
    EXPECT_NEAR(c.v[1], w.y, 1e-9) << w.text;
    EXPECT_EQ(c.align, w.align) << w.text;
    EXPECT_EQ(c.v[2], w.angle) << w.text;
    EXPECT_EQ(c.font, w.font) << w.text;
  }
}

const TColor Blue = Rgb(0x1F5F8B);
const TColor Grey = Rgb(0x333333);

} // namespace

// Box (-0.6, -0.5)..(4.2, 4.5) in W - 240 = 500 by H0 - 190 = 500 px: 100 px per metre.
// Rows at yA = -0.5 - 0.50 and yB = -0.5 - 0.82; columns at -0.28, -0.66, -1.04 and
// 4.2 + 0.18, 4.2 + 0.56. Font 12: "B = 3,60" needs 0.52 m, "b_1 = 1,00" 0.5656 m.
TEST(GeometryFigure, DefaultWallDimensionsWithTheirKeys) {
  const TParamValues params = Defaults();
  TRecordingPainter p;
  DrawGeometryFigure(p, params, GeoOnly(params), 740, 690, true);
  ASSERT_EQ(p.Of("SetView").size(), 1u);
  EXPECT_DOUBLE_EQ(p.Scale, 100);

  ExpectTexts(p.Texts(),
              {
                  // Over their lines, the lowest point 2 px above: 5.52 px under the baseline
                  // with a subscript, 2.64 px without.
                  {"HotText", "b_1 = 1,00", "b1", 0.5, -0.9248, haCenter, 0, Blue},
                  // 52.56 px do not fit 40 px: beside the line, centred on it, with its symbol.
                  {"HotText", "b_u = 0,40", "tBot", 1.46, -1.0276, haLeft, 0, Blue},
                  {"HotText", "b_3 = 2,20", "b3", 2.5, -0.9248, haCenter, 0, Blue},
                  {"HotText", "B = 3,60", "B", 1.8, -1.2736, haCenter, 0, Blue},
                  {"HotText", "b_o = 0,25", "tTop", 1.31, 4.6324, haLeft, 0, Blue},
                  // d_1 and d stand left of their short lines, whole; h and h_f fit upright.
                  {"HotText", "d_1 = 0,40", "d1", -0.34, 0.1724, haRight, 0, Blue},
                  {"HotText", "d = 0,50", "df", -0.72, 0.208, haRight, 0, Blue},
                  {"HotText", "h = 4,00", "h", -0.7064, 2.5, haCenter, 90, Blue},
                  {"HotText", "h_f = 1,00", "hf", -1.1152, 0.5, haCenter, 90, Blue},
                  {"HotText", "d_3 = 0,40", "d3", 4.32, 0.1724, haRight, 0, Blue},
                  {"HotText", "H_v = 4,50", "", 4.6848, 2.25, haCenter, 90, Grey},
                  // Under the backfill surface, s = min(0.45 * 2.35, 1) = 1 m behind the top.
                  {"HotText", "\\beta = 0,0°", "beta", 2.25, 4.32, haLeft, 0, Blue},
                  {"HotText", "L = 10,00 m", "L", 1.04, 4.94, haLeft, 0, Blue},
                  // Key: bottom width at yK = -0.5 - 0.2, top width 14 px under the base,
                  // height right of the key, distance from the toe.
                  {"HotText", "b_{z,d} = 0,40", "kbb", 1.46, -0.7276, haLeft, 0, Blue},
                  {"HotText", "b_{z,g} = 0,40", "kbt", 1.46, -0.1676, haLeft, 0, Blue},
                  {"HotText", "h_z = 0,50", "kh", 1.94, -0.2776, haRight, 0, Blue},
                  {"HotText", "x_z = 1,00", "kx", 0.5, -0.6248, haCenter, 0, Blue},
                  {"Text", "O", "", -0.06, -0.14, haRight, 0, Grey},
              });

  // Dimension lines of the rows: b_1 at yA, B at yB, t_top 16 px over the top.
  const std::vector<TCall> lines = p.Of("Line");
  auto hasLine = [&](double x1, double y1, double x2, double y2, TColor pen, int style) {
    for (const TCall &c : lines)
      if (std::fabs(c.v[0] - x1) < 1e-9 && std::fabs(c.v[1] - y1) < 1e-9 &&
          std::fabs(c.v[2] - x2) < 1e-9 && std::fabs(c.v[3] - y2) < 1e-9 && c.pen == pen &&
          c.style == style && c.layer == "KOTE")
        return true;
    return false;
  };
  EXPECT_TRUE(hasLine(0, -1.0, 1, -1.0, Grey, lsSolid));
  EXPECT_TRUE(hasLine(0, -1.32, 3.6, -1.32, Grey, lsSolid));
  EXPECT_TRUE(hasLine(1, 4.66, 1.25, 4.66, Grey, lsSolid));
  EXPECT_TRUE(hasLine(2.0, -0.5, 2.0, 0, Grey, lsSolid)); // h_z at 1.4 + 0.6
  // Extension lines: toe and heel ends down past row B, stem faces past row A, d_1 and H_v
  // across to their columns, the key's front face below its row.
  const TColor ext = Rgb(0x888888);
  EXPECT_TRUE(hasLine(0, 0, 0, -1.37, ext, lsDotted));
  EXPECT_TRUE(hasLine(1, 0, 1, -1.05, ext, lsDotted));
  EXPECT_TRUE(hasLine(1.4, 0, 1.4, -1.05, ext, lsDotted));
  EXPECT_TRUE(hasLine(3.6, 0, 3.6, -1.37, ext, lsDotted));
  EXPECT_TRUE(hasLine(0, 0.4, -0.33, 0.4, ext, lsDotted));
  EXPECT_TRUE(hasLine(-0.6, 1, -1.09, 1, ext, lsDotted));
  EXPECT_TRUE(hasLine(3.6, 4.5, 4.81, 4.5, ext, lsDotted));
  EXPECT_TRUE(hasLine(1, -0.5, 1, -0.74, ext, lsDotted));
  EXPECT_TRUE(hasLine(1.4, -0.5, 2.06, -0.5, ext, lsDotted));
  int dotted = 0;
  for (const TCall &c : lines)
    dotted += c.style == lsDotted;
  EXPECT_EQ(dotted, 17);

  // The origin: a filled dot of 3 px on the concrete's layer.
  const std::vector<TCall> dots = p.Of("Circle");
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_TRUE(dots[0].filled);
  EXPECT_EQ(dots[0].v, (std::vector<double>{0, 0, 3}));
  EXPECT_EQ(dots[0].pen, Grey);
  EXPECT_EQ(dots[0].layer, "BETON");
}

TEST(GeometryFigure, NoSoilInFrontKeyAtTheToeAndNoKey) {
  // hf = 0 and a key at x = 0: both values stay clickable where their dimensions would be.
  TParamValues p1 = Defaults();
  Set(p1, "hf", 0);
  Set(p1, "kx", 0);
  TRecordingPainter a;
  DrawGeometryFigure(a, p1, GeoOnly(p1), 740, 690, true);
  const std::vector<TCall> ta = a.Texts();
  const TCall &hf = ta[static_cast<size_t>(8)];
  EXPECT_EQ(hf.text, "h_f = 0,00");
  EXPECT_EQ(hf.key, "hf");
  EXPECT_NEAR(hf.v[0], -1.04, 1e-9);
  EXPECT_NEAR(hf.v[1], 0.06, 1e-9);
  EXPECT_EQ(hf.align, haCenter);
  const TCall &kx = ta[ta.size() - 2];
  EXPECT_EQ(kx.text, "x_z = 0,00");
  EXPECT_EQ(kx.key, "kx");
  EXPECT_NEAR(kx.v[0], -0.06, 1e-9);
  EXPECT_NEAR(kx.v[1], -0.7, 1e-9);
  EXPECT_EQ(kx.align, haRight);

  // Without a key: no key items, rows 50 and 82 px under the base. Box 4.8 x 4.5 m in
  // 480 x 450 px.
  TParamValues p2 = Defaults();
  Set(p2, "useKey", 0);
  TRecordingPainter b;
  DrawGeometryFigure(b, p2, GeoOnly(p2), 720, 640, true);
  EXPECT_DOUBLE_EQ(b.Scale, 100);
  const std::vector<TCall> tb = b.Texts();
  ASSERT_EQ(tb.size(), 14u); // 13 values and the origin
  EXPECT_EQ(tb[0].text, "b_1 = 1,00");
  EXPECT_NEAR(tb[0].v[1], -0.4248, 1e-9);
  EXPECT_EQ(tb[3].text, "B = 3,60");
  EXPECT_NEAR(tb[3].v[1], -0.7736, 1e-9);
  for (const TCall &c : tb)
    EXPECT_TRUE(c.key != "kbb" && c.key != "kbt" && c.key != "kh" && c.key != "kx") << c.key;
}

// Box as figure 1 in W - 320 = 500 by H0 - 170 = 500 px: 100 px per metre.
TEST(ActionsFigure, DefaultLoadsAndTheEarthPressureResultant) {
  const TParamValues params = Defaults();
  TResults r = GeoOnly(params);
  r.EhG = 60;
  r.yG = 1.5;
  r.EhQ = 20;
  r.yQ = 2.25; // resultant at (90 + 45) / 80 = 1.6875
  TRecordingPainter p;
  DrawActionsFigure(p, params, r, 820, 670, true);
  EXPECT_DOUBLE_EQ(p.Scale, 100);

  const TColor load = Rgb(0x1F5FA8), perm = Rgb(0x37474F), var = Rgb(0x6A1B9A);
  ExpectTexts(p.Texts(),
              {
                  // At the load line's right end, 30 px over the ground at x = 4.2.
                  {"HotText", "q_{Q,k} = 10,0 kPa", "qQ", 4.2, 4.88, haRight, 0, load},
                  {"HotText", "q_{G,k} = 0,0 kPa", "qG", 4.2, 5.05, haRight, 0, load},
                  // Over the stem axis x = 1.125 and left of the front top corner.
                  {"HotText", "V_{G,k} = 0,0 kN/m", "Vg", 1.125, 5.44, haCenter, 0, perm},
                  {"HotText", "H_{G,k} = 0,0 kN/m", "Hg", 0.32, 4.6, haRight, 0, perm},
                  {"HotText", "V_{Q,k} = 0,0 kN/m", "Vq", 1.125, 5.28, haCenter, 0, var},
                  {"HotText", "H_{Q,k} = 0,0 kN/m", "Hq", 0.32, 4.34, haRight, 0, var},
                  {"HotText", "fiktivna ravnina, \\delta_v = 0,0°", "dV", 3.52, 2.7, haCenter, 90,
                   Rgb(0x222222)},
                  {"Text", "E_h = 80,0 kN/m", "", 4.46, 1.6475, haLeft, 0, Rgb(0xB3261E)},
              });

  // Surface load from x0 = 1.25 + 0.14 over span 2.81 m: n = round(281 / 48) = 6 intervals,
  // seven arrows 0.3 m long onto the ground, head 9 px (shaft ends 0.072 m over the tip).
  const std::vector<TCall> lines = p.Of("Line");
  const std::vector<TCall> polys = p.Of("Poly");
  int arrows = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const TCall &c = lines[i];
    if (c.pen != load) continue;
    if (c.v[1] == c.v[3]) {
      EXPECT_NEAR(c.v[0], 1.39, 1e-9);
      EXPECT_NEAR(c.v[2], 4.2, 1e-9);
      EXPECT_NEAR(c.v[1], 4.8, 1e-9);
      EXPECT_EQ(c.width, 1.3);
      continue;
    }
    EXPECT_NEAR(c.v[0], 1.39 + arrows * 2.81 / 6, 1e-9);
    EXPECT_NEAR(c.v[1], 4.8, 1e-9);
    EXPECT_NEAR(c.v[3], 4.572, 1e-9);
    ++arrows;
  }
  EXPECT_EQ(arrows, 7);
  // Seven load heads and the resultant's head; no arrows for the zero top forces.
  ASSERT_EQ(polys.size(), 4u + 8u);
  const TCall &eh = polys.back();
  EXPECT_EQ(eh.fill, Rgb(0xB3261E));
  EXPECT_NEAR(eh.pts[0].x, 3.6, 1e-9);
  EXPECT_NEAR(eh.pts[0].y, 1.6875, 1e-9);
  EXPECT_NEAR(eh.pts[1].x, 3.72, 1e-9);
  // The fictitious plane from the key bottom to the ground.
  bool plane = false;
  for (const TCall &c : lines)
    if (c.pen == Rgb(0x222222) && c.style == lsDashed && c.width == 1.6 && c.v[0] == 3.6 &&
        c.v[1] == -0.5 && c.v[3] == 4.5)
      plane = true;
  EXPECT_TRUE(plane);
}

TEST(ActionsFigure, TopForcesZeroSurfaceLoadAndNoPressure) {
  TParamValues params = Defaults();
  Set(params, "qQ", 0);
  Set(params, "Vg", 50);
  Set(params, "Hg", -10);
  Set(params, "Vq", 0);
  TRecordingPainter p;
  DrawActionsFigure(p, params, GeoOnly(params), 820, 670, false);
  // No load line, no surface arrows, no resultant: two top-force arrows only.
  const std::vector<TCall> lines = p.Of("Line");
  std::vector<TCall> shafts;
  for (const TCall &c : lines)
    if (c.pen == Rgb(0x37474F)) shafts.push_back(c);
  ASSERT_EQ(shafts.size(), 2u);
  // V_G 6 px left of the axis, 66 px long, head 11 px: shaft ends 0.088 m over the top.
  EXPECT_NEAR(shafts[0].v[0], 1.065, 1e-9);
  EXPECT_NEAR(shafts[0].v[1], 5.16, 1e-9);
  EXPECT_NEAR(shafts[0].v[3], 4.588, 1e-9);
  EXPECT_EQ(shafts[0].width, 2.2);
  // A negative H_G still points to the front; only the label shows the sign.
  EXPECT_NEAR(shafts[1].v[0], 1, 1e-9);
  EXPECT_NEAR(shafts[1].v[1], 4.45, 1e-9);
  EXPECT_NEAR(shafts[1].v[2], 0.488, 1e-9);
  for (const TCall &c : lines)
    EXPECT_NE(c.pen, Rgb(0x1F5FA8));
  for (const TCall &c : lines)
    EXPECT_NE(c.pen, Rgb(0xB3261E));
  // All six load labels remain; not interactive, so none carries a key.
  const std::vector<TCall> texts = p.Texts();
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts[1].text, "q_{G,k} = 0,0 kPa");
  EXPECT_EQ(texts[2].text, "V_{G,k} = 50,0 kN/m");
  EXPECT_EQ(texts[3].text, "H_{G,k} = -10,0 kN/m");
  for (const TCall &c : texts)
    EXPECT_EQ(c.key, "") << c.text;
}

TEST(ActionsFigure, NarrowHeelStillHasFourLoadArrows) {
  // b3 = 0: the load spans 2.0 - 1.39 = 0.61 m, 61 / 48 rounds to 1, at least 3 intervals.
  TParamValues params = Defaults();
  Set(params, "b3", 0);
  TRecordingPainter p;
  DrawActionsFigure(p, params, GeoOnly(params), 820, 670, true);
  EXPECT_DOUBLE_EQ(p.Scale, 100);
  std::vector<double> xs;
  for (const TCall &c : p.Of("Line"))
    if (c.pen == Rgb(0x1F5FA8) && c.v[1] != c.v[3]) xs.push_back(c.v[0]);
  ASSERT_EQ(xs.size(), 4u);
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(xs[i], 1.39 + i * 0.61 / 3, 1e-9);
}

TEST(ActionsFigure, LoadArrowsAreBoundedAtAnyScale) {
  // A box of 10⁸ px: one arrow every 48 px would be some hundred thousand; 200 intervals at
  // most, spread evenly over the load.
  TParamValues params = Defaults();
  TRecordingPainter p;
  DrawActionsFigure(p, params, GeoOnly(params), 1e8, 1e8, true);
  EXPECT_GT(p.PxPerM() * 2.2 / 48, 1e5);
  int arrows = 0;
  for (const TCall &c : p.Of("Line"))
    arrows += c.pen == Rgb(0x1F5FA8) && c.v[1] != c.v[3];
  EXPECT_EQ(arrows, 201);
}

TEST(Figures, NonInteractiveDrawingKeepsTheTextsAndDropsTheKeys) {
  TParamValues params = Defaults();
  Set(params, "hf", 0);
  const TResults r = GeoOnly(params);
  for (int index : {1, 2}) {
    TRecordingPainter on, off;
    DrawFigure(on, index, params, r, 900, 600, true);
    DrawFigure(off, index, params, r, 900, 600, false);
    const std::vector<TCall> a = on.Texts(), b = off.Texts();
    ASSERT_EQ(a.size(), b.size());
    int keyed = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].text, b[i].text);
      EXPECT_EQ(a[i].v, b[i].v);
      EXPECT_EQ(b[i].key, "");
      keyed += !a[i].key.empty();
    }
    EXPECT_EQ(keyed, index == 1 ? 16 : 7) << "figure " << index;
  }
}
