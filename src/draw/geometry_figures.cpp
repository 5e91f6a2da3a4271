// Figures 1 and 2: the cross-section with every input dimension, and the characteristic
// actions on it. Drawn whether or not the results are valid: they read the parameter set and
// the geometry, and figure 2 the characteristic earth-pressure resultants.
#include "draw/geometry_figures.h"

#include "doc/format.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr TColor InputBlue = Rgb(0x1F5F8B); // colour of input dimensions
constexpr TColor Grey = Rgb(0x333333);
constexpr int MaxLoadArrows = 200; // surface-load arrows: far more than any figure box holds

} // namespace

void DrawGeometryFigure(TPainter &p, const TParamValues &params, const TResults &results,
                        double width, double height, bool interactive) {
  const TGeo &g = results.geo;
  auto par = [&](const char *key) { return ParamByKey(params, key); };
  auto key = [&](const char *k) { return KeyIf(interactive, k); };
  auto px = [&](double v) { return p.PxToW(v); };

  // Room below for two dimension rows, left for three columns, right for two.
  const TBox box = FigureBounds(g);
  p.SetView(box.xmin, box.ymin, box.xmax, box.ymax, 135, 70, width - 240, height - 190);
  p.SetFont(Grey, false, 12);
  DrawWallSection(p, g, params, true, false);

  const double yA = g.yKey - px(50), yB = g.yKey - px(82);
  const double xD1 = -px(28), xD2 = -px(66), xD3 = -px(104);
  const double xR1 = g.B + 0.6 + px(18), xR2 = g.B + 0.6 + px(56);

  p.ExtLine(0, 0, 0, yB - px(5));
  p.ExtLine(g.xF, 0, g.xF, yA - px(5));
  p.ExtLine(g.xB, 0, g.xB, yA - px(5));
  p.ExtLine(g.B, 0, g.B, yB - px(5));

  p.FontColor = InputBlue;
  // Footing widths below the base. Every value keeps its symbol, so that equal values stay
  // apart; one that does not fit its dimension stands beside it.
  p.DimH("b_1 = " + F2(par("b1")), key("b1"), 0, g.xF, yA);
  p.DimH("b_u = " + F2(par("tBot")), key("tBot"), g.xF, g.xB, yA);
  p.DimH("b_3 = " + F2(par("b3")), key("b3"), g.xB, g.B, yA);
  // "B" is no parameter: the editor turns an edited total width into b3.
  p.DimH("B = " + F2(g.B), key("B"), 0, g.B, yB);

  // Stem width at the top.
  p.ExtLine(g.xFT, g.H, g.xFT, g.H + px(20));
  p.ExtLine(g.xBT, g.H, g.xBT, g.H + px(20));
  p.DimH("b_o = " + F2(par("tTop")), key("tTop"), g.xFT, g.xBT, g.H + px(16));

  // Thicknesses and heights in the columns left of the toe.
  const double d1 = par("d1"), df = par("df"), hf = par("hf");
  p.ExtLine(0, 0, xD3 - px(5), 0);
  p.ExtLine(0, d1, xD1 - px(5), d1);
  p.ExtLine(g.xF, df, xD2 - px(5), df);
  p.ExtLine(g.xFT, g.H, xD2 - px(5), g.H);
  p.DimV("d_1 = " + F2(d1), key("d1"), xD1, 0, d1);
  p.DimV("d = " + F2(df), key("df"), xD2, 0, df);
  p.DimV("h = " + F2(par("h")), key("h"), xD2, df, g.H);
  if (hf > 0) {
    p.ExtLine(-0.6, hf, xD3 - px(5), hf);
    p.DimV("h_f = " + F2(hf), key("hf"), xD3, 0, hf);
  } else {
    // No dimension to draw, but the value stays clickable in its column.
    p.HotText("h_f = 0,00", key("hf"), xD3, px(6), haCenter, 0);
  }

  // Heel end thickness and the height of the fictitious plane (derived, not clickable).
  const double d3 = par("d3");
  p.ExtLine(g.B, d3, xR1 + px(5), d3);
  p.DimV("d_3 = " + F2(d3), key("d3"), xR1, 0, d3);
  p.ExtLine(g.B, g.Hv, xR2 + px(5), g.Hv);
  p.FontColor = Grey;
  p.DimV("H_v = " + F2(g.Hv), "", xR2, 0, g.Hv);
  p.FontColor = InputBlue;

  // The slope just under the backfill surface, the wall length above the wall top.
  const double s = std::min(0.45 * (g.B - g.xBT), 1.0);
  p.HotText("\\beta = " + F1(par("beta")) + "°", key("beta"), g.xBT + s,
            g.H + s * g.tanBeta - px(18), haLeft, 0);
  p.HotText("L = " + F2(par("L")) + " m", key("L"), g.xFT + px(4), g.H + px(44), haLeft, 0);

  if (g.hasKey) {
    const double yK = -g.kh - px(20);
    const double xK = g.kx + std::max(g.kbt, g.kbb);
    p.ExtLine(g.kx, -g.kh, g.kx, yK - px(4));
    p.ExtLine(g.kx + g.kbb, -g.kh, g.kx + g.kbb, yK - px(4));
    p.DimH("b_{z,d} = " + F2(g.kbb), key("kbb"), g.kx, g.kx + g.kbb, yK);
    p.DimH("b_{z,g} = " + F2(g.kbt), key("kbt"), g.kx, g.kx + g.kbt, -px(14));
    p.ExtLine(xK, -g.kh, xK + px(66), -g.kh);
    p.DimV("h_z = " + F2(g.kh), key("kh"), xK + px(60), -g.kh, 0);
    if (g.kx > 0.01) {
      p.ExtLine(0, 0, 0, yK - px(4));
      p.DimH("x_z = " + F2(g.kx), key("kx"), 0, g.kx, yK);
    } else {
      // A key at the toe: its distance stays clickable left of the toe.
      p.HotText("x_z = 0,00", key("kx"), -px(6), yK, haRight, 0);
    }
  }

  // The origin of all coordinates.
  p.FontColor = Grey;
  p.SetPen(Grey, lsSolid, 1.0);
  p.Circle(true, 0, 0, 3);
  p.Text("O", haRight, -px(6), -px(14), 0);
}

void DrawActionsFigure(TPainter &p, const TParamValues &params, const TResults &results,
                       double width, double height, bool interactive) {
  const TGeo &g = results.geo;
  auto par = [&](const char *key) { return ParamByKey(params, key); };
  auto key = [&](const char *k) { return KeyIf(interactive, k); };
  auto px = [&](double v) { return p.PxToW(v); };

  const TBox box = FigureBounds(g);
  p.SetView(box.xmin, box.ymin, box.xmax, box.ymax, 150, 120, width - 320, height - 170);
  p.SetFont(Grey, false, 12);
  DrawWallSection(p, g, params, true, false);

  // Surface load: a line parallel to the ground with arrows down onto it, about one per
  // 48 logical pixels.
  const double lift = px(30);
  const double x0 = g.xBT + px(14);
  const double span = (g.B + 0.6) - x0;
  auto ground = [&](double x) { return g.H + (x - g.xBT) * g.tanBeta; };
  const double qG = par("qG"), qQ = par("qQ");
  if (qG + qQ > 0) {
    // One arrow about every 48 px; the count is bounded before it becomes an integer, so no
    // scale (or a span that is not a number) can make the loop run away.
    const double every48 = std::nearbyint(p.PxPerM() * span / 48);
    const int n = every48 > MaxLoadArrows ? MaxLoadArrows
                  : every48 > 3           ? static_cast<int>(every48)
                                          : 3;
    p.SetPen(Rgb(0x1F5FA8), lsSolid, 1.3);
    p.Line(x0, ground(x0) + lift, x0 + span, ground(x0 + span) + lift);
    for (int i = 0; i <= n; ++i) {
      const double x = x0 + i * span / n;
      p.Arrow(x, ground(x) + lift, x, ground(x), 9);
    }
  }
  // The labels stay when the loads are zero, so that they can be clicked and set.
  p.FontColor = Rgb(0x1F5FA8);
  const double xe = g.B + 0.6, ye = ground(xe) + lift;
  p.HotText("q_{Q,k} = " + F1(qQ) + " kPa", key("qQ"), xe, ye + px(8), haRight, 0);
  p.HotText("q_{G,k} = " + F1(qG) + " kPa", key("qG"), xe, ye + px(25), haRight, 0);

  // Forces at the wall top, permanent left of the axis, variable right of it. A negative force
  // keeps the arrow's direction; only its label shows the sign.
  const double Vg = par("Vg"), Hg = par("Hg"), Vq = par("Vq"), Hq = par("Hq");
  const TColor permanent = Rgb(0x37474F);
  p.SetPen(permanent, lsSolid, 2.2);
  p.FontColor = permanent;
  if (std::fabs(Vg) > 1e-9) p.Arrow(g.xTop - px(6), g.H + px(66), g.xTop - px(6), g.H, 11);
  p.HotText("V_{G,k} = " + F1(Vg) + " kN/m", key("Vg"), g.xTop, g.H + px(94), haCenter, 0);
  if (std::fabs(Hg) > 1e-9) p.Arrow(g.xFT, g.H - px(5), g.xFT - px(60), g.H - px(5), 11);
  p.HotText("H_{G,k} = " + F1(Hg) + " kN/m", key("Hg"), g.xFT - px(68), g.H + px(10), haRight, 0);

  const TColor variable = Rgb(0x6A1B9A);
  p.SetPen(variable, lsSolid, 2.2);
  p.FontColor = variable;
  if (std::fabs(Vq) > 1e-9) p.Arrow(g.xTop + px(6), g.H + px(66), g.xTop + px(6), g.H, 11);
  p.HotText("V_{Q,k} = " + F1(Vq) + " kN/m", key("Vq"), g.xTop, g.H + px(78), haCenter, 0);
  if (std::fabs(Hq) > 1e-9) p.Arrow(g.xFT, g.H + px(5), g.xFT - px(60), g.H + px(5), 11);
  p.HotText("H_{Q,k} = " + F1(Hq) + " kN/m", key("Hq"), g.xFT - px(68), g.H - px(16), haRight, 0);

  // The fictitious plane through the heel end, its friction angle reading upwards along it.
  p.SetPen(Grey, lsSolid, 1.0);
  p.FontColor = Grey;
  p.SetPen(Rgb(0x222222), lsDashed, 1.6);
  p.Line(g.B, g.yKey, g.B, g.Hv);
  p.FontColor = Rgb(0x222222);
  p.HotText("fiktivna ravnina, \\delta_v = " + F1(par("dV")) + "°", key("dV"), g.B - px(8),
            0.6 * g.Hv, haCenter, 90);

  // Resultant of the characteristic horizontal earth pressure at its combined level.
  const double Eh = results.EhG + results.EhQ;
  if (Eh > 0) {
    const double yE = (results.EhG * results.yG + results.EhQ * results.yQ) / Eh;
    p.SetPen(Rgb(0xB3261E), lsSolid, 2.4);
    p.Arrow(g.B + px(80), yE, g.B, yE, 12);
    p.FontColor = Rgb(0xB3261E);
    p.Text("E_h = " + F1(Eh) + " kN/m", haLeft, g.B + px(80) + px(6), yE - px(4), 0);
  }
}
