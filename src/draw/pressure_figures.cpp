// Figures 3, 4 and 8: earth pressure and passive resistance, contact stress, sliding model.
// They read the characteristic pressure diagrams and resultants, the characteristic contact
// stress and the key variant's sliding forces of the results.
#include "draw/pressure_figures.h"

#include "doc/format.h"

#include <algorithm>
#include <string>

namespace {

constexpr TColor Grey = Rgb(0x333333);
constexpr TColor Plane = Rgb(0x222222);   // the fictitious plane
constexpr TColor Soil = Rgb(0x8D6D41);    // permanent earth pressure
constexpr TColor Load = Rgb(0x1F5FA8);    // pressure from the variable surface load
constexpr TColor Passive = Rgb(0x2E7D32); // passive resistance
constexpr TColor Red = Rgb(0xB3261E);     // contact stress, sliding plane, driving force

} // namespace

void DrawPressureFigure(TPainter &p, const TParamValues &params, const TResults &r, double width,
                        double height, bool) {
  const TGeo &g = r.geo;
  auto px = [&](double v) { return p.PxToW(v); };

  // The largest ordinate is drawn w metres wide, the largest passive one pw.
  double pmax = 1e-6;
  for (double v : r.pGQ)
    pmax = std::max(pmax, v);
  const double w = std::max(1.3, 0.45 * g.B);
  const double k = w / pmax; // metres per kPa
  const double pw = 1.0;

  TBox box = FigureBounds(g);
  box.xmax = g.B + w + 0.5;
  if (r.hasPassive) box.xmin = -(0.8 + pw);
  p.SetView(box.xmin, box.ymin, box.xmax, box.ymax, 70, 50, width - 270, height - 110);
  p.SetFont(Grey, false, 12);
  DrawWallSection(p, g, params, true, false);

  // Ordinate i at depth i·Hv/n below the top of the plane; diagrams of any other length are
  // left out rather than read past their end.
  const int n = r.nDiag;
  const size_t count = static_cast<size_t>(std::max(n, 0)) + 1;
  const bool diagram = n >= 1 && r.pG.size() == count && r.pGQ.size() == count;
  const bool withQ = r.EhQ > 1e-6;
  auto level = [&](int i) { return g.Hv - i * r.Hv / n; };
  if (diagram) {
    TPtArray permanent = {MakePt(g.B, g.Hv)};
    for (int i = 0; i <= n; ++i)
      AddPt(permanent, g.B + r.pG[i] * k, level(i));
    AddPt(permanent, g.B, g.Hv - r.Hv);
    p.SetPen(Soil, lsSolid, 1.2);
    p.SetFill(Rgb(0xE6D7C8));
    p.Poly(permanent, true);
    // The variable surface load's share: the band between the two curves.
    if (withQ) {
      TPtArray band;
      for (int i = 0; i <= n; ++i)
        AddPt(band, g.B + r.pG[i] * k, level(i));
      for (int i = n; i >= 0; --i)
        AddPt(band, g.B + r.pGQ[i] * k, level(i));
      p.SetPen(Load, lsSolid, 1.2);
      p.SetFill(Rgb(0xC8DCF0));
      p.Poly(band, true);
    }
    p.SetFill(clNone);
  }

  p.SetPen(Plane, lsDashed, 1.6);
  p.Line(g.B, g.yKey, g.B, g.Hv + px(10));

  // Ordinates at the footing base, and the surface load's pressure at the top.
  if (diagram) {
    p.FontColor = Soil;
    p.Text(F1(r.pG[n]) + " kPa", haRight, g.B + r.pG[n] * k - px(4), px(6), 0);
    if (withQ) {
      p.FontColor = Load;
      p.Text(F1(r.pGQ[n]) + " kPa", haLeft, g.B + r.pGQ[n] * k + px(4), px(6), 0);
      // Above the top of the band: below it the band's outer edge runs down through the text.
      p.Text("\\sigma_Q(0) = " + F1(r.pGQ[0] - r.pG[0]) + " kPa", haLeft,
             g.B + r.pGQ[0] * k + px(4), g.Hv + px(16), 0);
    }
  }

  // Resultants at their levels, pointing at the plane.
  const double xr = g.B + w;
  auto resultant = [&](TColor color, const char *name, double E, double y) {
    p.SetPen(color, lsSolid, 2.4);
    p.Arrow(xr + 0.35, y, g.B, y, 12);
    p.FontColor = color;
    p.Text(std::string(name) + F1(E) + " kN/m", haLeft, xr + 0.4, y + px(2), 0);
    p.Text("y = " + F2(y) + " m", haLeft, xr + 0.4, y - px(13), 0);
  };
  resultant(Soil, "E_{h,G} = ", r.EhG, r.yG);
  if (withQ) resultant(Load, "E_{h,Q} = ", r.EhQ, r.yQ);

  // Passive pressure in front of the wall from the top of the passive soil (after the
  // unforeseen excavation) down to the footing base, drawn to the left.
  if (r.hasPassive && r.sigPBot > 0 && r.hp > 0) {
    TPtArray passive = {MakePt(0, r.hp)};
    for (int i = 0; i <= 40; ++i) {
      const double z = i * r.hp / 40;
      const double s = r.sigPTop + (r.sigPBot - r.sigPTop) * z / r.hp;
      AddPt(passive, -s * pw / r.sigPBot, r.hp - z);
    }
    AddPt(passive, 0, 0);
    p.SetPen(Passive, lsSolid, 1.2);
    p.SetFill(Rgb(0xD2EBD2));
    p.Poly(passive, true);
    p.SetFill(clNone);
    p.FontColor = Passive;
    p.Text(F1(r.sigPBot) + " kPa", haCenter, -pw, -px(15), 0);
    p.SetPen(Passive, lsSolid, 2.4);
    p.Arrow(-pw - 0.5, r.yP, 0, r.yP, 12);
    p.Text("\\eta_p\\cdot E_p = " + F1(r.EpMob) + " kN/m", haLeft, -pw - 0.5, r.yP + px(7), 0);
  }

  // The legend starts at the left edge of the device box, also when the view is centred with
  // room to spare left and right.
  const double left = (70 * p.DevScale - p.OffsetX) / p.Scale;
  p.FontColor = Grey;
  p.Text("Tlak tla (G) – smeđe ; od promjenjivog opterećenja (Q) – plavo ; horizontalne "
         "komponente, karakteristične vrijednosti (M1)",
         haLeft, left, g.yKey - px(30), 0);
}

void DrawContactFigure(TPainter &p, const TParamValues &params, const TResults &r, double width,
                       double height, bool) {
  const TGeo &g = r.geo;
  auto px = [&](double v) { return p.PxToW(v); };

  // The largest stress is drawn d metres deep under the base.
  const double d = std::max(0.8, 0.2 * g.Hv);
  TBox box = FigureBounds(g);
  box.ymin = std::min(g.yKey, 0.0) - d - 0.3;
  p.SetView(box.xmin, box.ymin, box.xmax, box.ymax, 60, 40, width - 120, height - 110);
  p.SetFont(Grey, false, 12);
  DrawWallSection(p, g, params, true, false);

  // Under the key, when there is one, rather than across it.
  if (!r.stressOk) {
    p.FontColor = Red;
    p.Text("Rezultanta izvan temeljne plohe", haCenter, g.B / 2, std::min(g.yKey, 0.0) - px(30), 0);
    return;
  }

  const double smax = std::max({r.sigL, r.sigR, 1e-6});
  const double k = d / smax; // metres per kPa
  // Linear over the whole base, or a triangle from the compressed edge over Lc.
  auto sigma = [&](double x) {
    if (!r.triangular) return r.sigL + x * (r.sigR - r.sigL) / g.B;
    if (r.sigL > 0) return x < r.Lc ? r.sigL * (1 - x / r.Lc) : 0.0;
    return x > g.B - r.Lc ? r.sigR * (1 - (g.B - x) / r.Lc) : 0.0;
  };

  TPtArray stress = {MakePt(0, 0)};
  for (int i = 0; i <= 120; ++i) {
    const double x = i * g.B / 120;
    AddPt(stress, x, -sigma(x) * k);
  }
  AddPt(stress, g.B, 0);
  p.SetPen(Red, lsSolid, 1.3);
  p.SetFill(Rgb(0xF8DCDC));
  p.Poly(stress, true);
  p.SetFill(clNone);

  // Hatching; none over a lifted part of the base.
  p.SetPen(Red, lsSolid, 0.6);
  for (int i = 1; i <= 11; ++i) {
    const double x = i * g.B / 12;
    if (sigma(x) * k > 0.0001) p.Line(x, 0, x, -sigma(x) * k);
  }
  // The stress acts on the base; the shear key below it stays in sight over the diagram.
  if (g.hasKey) {
    ConcreteStyle(p, false);
    p.Poly(g.footing, true);
    p.SetFill(clNone);
  }

  p.FontColor = Red;
  p.Text("\\sigma_{lijevo} = " + F1(r.sigL) + " kPa", haLeft, 0, -r.sigL * k - px(16), 0);
  p.Text("\\sigma_{desno} = " + F1(r.sigR) + " kPa", haRight, g.B, -r.sigR * k - px(16), 0);

  // The resultant's text one line under the lower edge-stress label (16 px under the deepest
  // ordinate), so that the two never share a line.
  const TColor dark = Rgb(0x7F0000);
  p.SetPen(dark, lsSolid, 2.4);
  p.Arrow(r.xRk, -d - 0.2, r.xRk, 0, 12);
  p.FontColor = dark;
  p.Text("R_k = " + F1(r.Vk) + " kN/m ; x_R = " + F3(r.xRk) + " m ; e = " + F3(g.B / 2 - r.xRk) +
             " m",
         haLeft, r.xRk + px(8), -d - px(32), 0);

  // The footing centre, against which the eccentricity is measured.
  const double df = ParamByKey(params, "df");
  p.SetPen(Grey, lsDashed, 1.0);
  p.Line(g.B / 2, 0.6 * df, g.B / 2, -d - 0.25);
  p.FontColor = Grey;
  p.Text("T", haCenter, g.B / 2, 0.6 * df + px(4), 0);

  // At the bottom of the view, and at least one line under the resultant's text.
  if (r.triangular) {
    p.FontColor = Red;
    p.Text("L_c = " + F2(r.Lc) + " m (|e| > B/6)", haCenter, g.B / 2,
           std::min(box.ymin + px(4), -d - px(50)), 0);
  }
}

void DrawSlidingFigure(TPainter &p, const TParamValues &params, const TResults &r, double width,
                       double height, bool) {
  const TGeo &g = r.geo;
  auto px = [&](double v) { return p.PxToW(v); };

  const TBox box = FigureBounds(g);
  p.SetView(-1.6, g.yKey - 0.4, g.B + 1.6, box.ymax, 40, 30, width - 80, height - 60);
  p.SetFont(Grey, false, 12);

  // The soil between the footing base and the key bottom moves with the wall.
  const TPtArray block = {MakePt(0, 0), MakePt(g.B, 0), MakePt(g.B, -g.kh), MakePt(0, -g.kh)};
  p.SetPen(Rgb(0xC8B4A0), lsSolid, 0.6);
  p.SetFill(Rgb(0xEEE4D6));
  p.Poly(block, true);
  DrawWallSection(p, g, params, true, false);

  p.SetPen(Red, lsDashed, 2.0);
  p.Line(-0.4, -g.kh, g.B + 0.4, -g.kh);
  p.FontColor = Red;
  p.Text("klizna ploha y_s = " + F2(-g.kh) + " m", haCenter, 0.3 * g.B, -g.kh - px(16), 0);

  // The earth pressure acts on the fictitious plane extended down to the sliding plane.
  p.SetPen(Plane, lsDashed, 1.4);
  p.Line(g.B, -g.kh, g.B, g.Hv);

  p.SetPen(Red, lsSolid, 2.4);
  p.Arrow(g.B + 1.2, g.Hv / 3, g.B, g.Hv / 3, 12);
  // Both force texts stand clear above their arrows: the text's top 16 px up, so that 12-point
  // type ends above the 2.4 px shaft.
  p.Text("H_d = " + F1(r.slideHd) + " kN/m", haLeft, g.B + 0.1, g.Hv / 3 + px(16), 0);

  p.SetPen(Passive, lsSolid, 2.4);
  p.Arrow(-1.4, -g.kh / 2, 0, -g.kh / 2, 12);
  p.FontColor = Passive;
  p.Text("R_{p;d} = " + F1(r.slideRpd) + " kN/m", haLeft, -1.4, -g.kh / 2 + px(16), 0);

  p.FontColor = Grey;
  p.Text("R_d = " + F1(r.slideRd) + " kN/m", haCenter, 0.7 * g.B, -g.kh / 2 - px(4), 0);
}
