// Bar shapes of the main marks, anchorage and lap lengths, distribution bars; subsections 11.1
// and 11.3 of the report.
#include "calc/bar_shapes.h"

#include "calc/internal_forces.h"
#include "calc/section_design.h"
#include "doc/document.h"
#include "doc/format.h"
#include "input/fault.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

int BarInt(double v) {
  if (!(v >= 0 && v <= INT_MAX))
    throw TFault("Iskaz armature: broj ili duljina šipki izvan dopuštenog raspona.");
  return static_cast<int>(v);
}

double AnchorageLength(int dia, const TMaterial &mat, double eta1, double gammaC) {
  // f_bd = 2,25 eta1 eta2 f_ctd (8.2) with f_ctd = alpha_ct f_ctk,0,05 / gamma_C (3.16);
  // l_b,rqd = (dia/4) sigma_sd / f_bd (8.3) with sigma_sd = f_yd.
  const double fctd = 1.0 * mat.fctk05 / gammaC;
  const double fbd = 2.25 * eta1 * 1.0 * fctd;
  return (dia / 4.0) * mat.fyd / fbd;
}

double DistSpacing(int dia, double AsReq) {
  // In double: the square of a diameter outside the bar table may leave the integer range.
  const double area = static_cast<double>(dia) * dia * std::numbers::pi / 4.0;
  const double s = 25.0 * std::trunc(area / std::max(1.0, AsReq) * 1000.0 / 25.0);
  return std::max(std::min(s, 200.0), 100.0);
}

void AddBar(TResults &res, int mark, int dia, const TPtArray &shape, const std::string &shapeName,
            const std::string &desc, int color, double spacing) {
  double len = 0;
  for (size_t i = 1; i < shape.size(); ++i)
    len += std::hypot(shape[i].x - shape[i - 1].x, shape[i].y - shape[i - 1].y);
  TBar bar;
  bar.mark = mark;
  bar.dia = dia;
  bar.spacing = spacing;
  bar.shape = shape;
  bar.lenCm = BarInt(std::nearbyint(len * 100.0)); // halves to even
  bar.color = color;
  bar.desc = desc;
  bar.shapeName = shapeName;
  res.bars.push_back(std::move(bar));
}

void AddDistRow(TResults &res, double x0, double y0, double x1, double y1, double s) {
  const double L = std::hypot(x1 - x0, y1 - y0);
  if (L < 1e-6) return;
  // A validated wall needs a few thousand bars a row at most; more means a degenerate section
  // (a stem far thinner than its batter), which is refused before the points are stored.
  const double bars = std::trunc(L / s) + 1;
  if (!(bars <= MaxDistBarsPerRow))
    throw TFault("Razdjelna armatura: broj šipki izvan dopuštenog raspona.");
  const int n = std::max(2, static_cast<int>(bars));
  const double ux = (x1 - x0) / L, uy = (y1 - y0) / L;
  for (int i = 0; i < n; ++i) {
    const double t = i * L / (n - 1);
    AddPt(res.distPts, x0 + t * ux, y0 + t * uy);
  }
}

namespace {

// Lap length l_0 in mm of two bars of which the thicker has dia mm, 100 % lapped in one section
// (alpha_6 = 1,5): l_0 = alpha_6 l_b,rqd >= l_0,min (HRN EN 1992-1-1, (8.10), (8.11)).
double LapLength(int dia, const TMaterial &mat, double gammaC) {
  const double lb = AnchorageLength(dia, mat, 1.0, gammaC);
  const double l0 = 1.5 * lb;
  const double l0min = std::max(200.0, std::max(15.0 * dia, 0.3 * l0));
  return std::max(l0min, l0);
}

std::string Int(int v) {
  return std::to_string(v);
}

void ReportAnchorage(const TWallInput &in, const TMaterial &mat, const TResults &res,
                     const TBarDetails &d, bool key) {
  AddHeading("11.1 Duljine sidrenja i preklopa" + Paren("HRN EN 1992-1-1, 8.4 i 8.7"));
  AddEq(R"(f_{ctd} = \alpha_{ct}\cdot f_{ctk,0,05}/\gamma_c = 1,0\cdot )" + F1(mat.fctk05) + "/" +
        F2(in.gmc) + " = " + F3(mat.fctk05 / in.gmc) + " MPa" + Ref("HRN EN 1992-1-1, (3.16)") +
        R"( ; f_{bd} = 2,25\eta_1\eta_2 f_{ctd})" + Ref("HRN EN 1992-1-1, (8.2)"));
  AddEq(R"(l_{b,rqd} = (\O/4)(\sigma_{sd}/f_{bd}), \sigma_{sd} = f_{yd})" +
        Ref("HRN EN 1992-1-1, (8.3)") + R"( \to Poz 1 (\O)" + Int(res.phS) + "): " + F0(d.lb1) +
        R"( mm ; Poz 3 (\O)" + Int(res.phH) + R"(, \eta_1 = 0,7): )" + F0(d.lb3) +
        R"( mm ; Poz 4 (\O)" + Int(res.phF) + "): " + F0(d.lb4) + " mm");
  AddEq(
      R"(Preklop U vilice Poz 7 s Poz 1 i Poz 4 (100 % nastavljenih šipki, \alpha_6 = 1,5): )"
      R"(l_0 = \alpha_6\cdot l_{b,rqd} \ge l_{0,min} = max(0,3\alpha_6 l_{b,rqd}; 15\O; 200 mm))" +
      Ref("HRN EN 1992-1-1, (8.10), (8.11)") + R"( \to stražnje lice )" + F0(d.l0Back) +
      " mm, prednje lice " + F0(d.l0Front) + R"( mm \to krak U vilice = \bf )" +
      F0(100.0 * d.legU) + R"( cm\bf )");
  AddNote(R"(Konzervativno je uzeto l_{bd} = l_{b,rqd} (\alpha_1…\alpha_5 = 1,0) \ge )"
          R"(l_{b,min} = max(0,3l_{b,rqd}; 10\O; 100 mm) [HRN EN 1992-1-1, (8.4), (8.6)]. )"
          R"(Najmanji promjer trna \O_{m,min} = 4\O za \O \le 16 mm, 7\O za \O > 16 mm )"
          R"((HRN EN 1992-1-1, Tablica 8.1N).)");
  if (key)
    AddEq(R"(Poz 8 (zub): l_{b,rqd} = (\O/4)(f_{yd}/f_{bd}) = )" + F0(1000.0 * d.lb8) +
          " mm ; krakovi ulaze u ploču " + F0(100.0 * d.legIn) + " cm" +
          " (ograničeno debljinom ploče)" + " ; horizontalna kuka " + F0(100.0 * d.hook) + " cm");
}

void ReportDistribution(const TResults &res, const TBarDetails &d) {
  AddHeading("11.3 Razdjelna (uzdužna) armatura" + Paren("HRN EN 1992-1-1, 9.3.1.1(2) i 9.6.3(1)"));
  AddEq(R"(Temelj: A_{s,req} = 0,2\cdot max(A_{s,Poz2}; A_{s,Poz3}) = 0,2\cdot )" +
        F0(std::max(d.As3, d.As2)) + " = " + F0(d.AsReqF) + R"( mm^2/m \to Poz 6: \O)" +
        Int(res.phD) + "/" + F1(res.sDF / 10.0) +
        " cm (A_s = " + F0(BarArea(res.phD, res.sDF / 1000.0)) + " mm^2/m)");
  AddEq(R"(Zid (po licu): A_{s,req} = max{0,2 A_{s,Poz1}; \half  max(0,25 A_{s,v}; 0,001 A_c)} )"
        "= max{" +
        F0(0.2 * d.As1) + "; " + F0(0.5 * std::max(0.001 * d.Ac, 0.25 * d.Asv)) +
        "} = " + F0(d.AsReqW) + R"( mm^2/m \to Poz 5: \O)" + Int(res.phD) + "/" +
        F1(res.sDW / 10.0) + " cm (A_s = " + F0(BarArea(res.phD, res.sDW / 1000.0)) + " mm^2/m)");
}

} // namespace

TBarDetails GenerateBars(const TWallInput &in, const TGeo &geo, const TMaterial &mat, TResults &res,
                         bool report) {
  TBarDetails d;
  res.bars.clear();
  res.distPts.clear();

  const double c = in.cnom / 1000.0;
  const double o1 = res.phS / 1000.0, o2 = res.phT / 1000.0, o3 = res.phH / 1000.0;
  const double o4 = res.phF / 1000.0, o7 = res.phU / 1000.0, o8 = res.phK / 1000.0;
  const double oD = res.phD / 1000.0;
  const double xF = geo.xF, xB = geo.xB, B = geo.B, H = geo.H, df = in.df;

  auto top = [&](double x) { return FootingTopY(in, geo, x); };
  // Line parallel to the (sloping) back face of the wall at the distance off inside the concrete.
  const double dX = geo.xBT - xB, dY = H - df;
  const double cosT = dY / std::sqrt(dX * dX + dY * dY);
  auto backX = [&](double y, double off) { return xB + (y - df) * dX / dY - off / cosT; };
  // Back face of the key, shifted horizontally by off towards the front.
  auto keyX = [&](double y, double off) {
    return geo.kx + geo.kbb + (y + geo.kh) * (geo.kbt - geo.kbb) / geo.kh - off;
  };
  // Axis of the footing's top layer (Poz 3).
  auto top3 = [&](double x) { return top(x) - c - o3 / 2.0; };

  // Anchorage and laps.
  d.lb1 = AnchorageLength(res.phS, mat, 1.0, in.gmc);
  d.lb4 = AnchorageLength(res.phF, mat, 1.0, in.gmc);
  d.lb3 = AnchorageLength(res.phH, mat, 0.7, in.gmc);
  d.l0Back = LapLength(std::max(res.phU, res.phS), mat, in.gmc);
  d.l0Front = LapLength(std::max(res.phU, res.phF), mat, in.gmc);
  d.legU = 50.0 * std::ceil(std::max(d.l0Back, d.l0Front) / 50.0) / 1000.0;

  // Poz 2: bottom layer of the footing, hooks up to just below the top layer.
  const double xa = c + o2 / 2.0, xb = B - c - o2 / 2.0, y2 = c + o2 / 2.0;
  TPtArray s2;
  AddPt(s2, xa, top(xa) - c - o3);
  AddPt(s2, xa, y2);
  AddPt(s2, xb, y2);
  AddPt(s2, xb, top(xb) - c - o3);

  // Poz 3: top layer, following the sloping toe and heel with kinks at the wall faces; the
  // hooks stand on the bottom layer.
  const double xa3 = c + o2 + o3 / 2.0, xb3 = B - c - o2 - o3 / 2.0, ylow = c + o2 + o3 / 2.0;
  TPtArray s3;
  AddPt(s3, xa3, ylow);
  AddPt(s3, xa3, top3(xa3));
  if (std::fabs(top3(xF) - top3(xa3)) > 0.0001) AddPt(s3, xF, top3(xF));
  if (std::fabs(top3(xB) - top3(xb3)) > 0.0001) AddPt(s3, xB, top3(xB));
  AddPt(s3, xb3, top3(xb3));
  AddPt(s3, xb3, ylow);

  // Poz 1: back face, stops under the U-bar; the foot lies on Poz 2 towards the toe.
  const double ytop1 = H - c - o7 - o1 / 2.0, yfoot1 = c + o2 + o1 / 2.0, off1 = c + o1 / 2.0;
  const double xc = backX(yfoot1, off1);
  const double foot1 = std::min(d.lb1 / 1000.0, xc - c);
  TPtArray s1;
  AddPt(s1, backX(ytop1, off1), ytop1);
  AddPt(s1, xc, yfoot1);
  AddPt(s1, xc - foot1, yfoot1);

  // Poz 4: front face, foot towards the heel.
  const double x4 = xF + c + o4 / 2.0;
  const double ytop4 = H - c - o7 - o4 / 2.0, yfoot4 = c + o2 + o4 / 2.0;
  const double foot4 = std::min(d.lb4 / 1000.0, B - c - x4);
  TPtArray s4;
  AddPt(s4, x4, ytop4);
  AddPt(s4, x4, yfoot4);
  AddPt(s4, x4 + foot4, yfoot4);

  // Poz 7: U-bar over the wall top inside Poz 4 and Poz 1; the back leg runs along the face.
  const double y7 = H - c - o7 / 2.0, x7 = xF + c + o4 + o7 / 2.0, off7 = c + o1 + o7 / 2.0;
  const double leg = std::min(d.legU, 0.95 * (y7 - df));
  TPtArray s7;
  AddPt(s7, x7, y7 - leg);
  AddPt(s7, x7, y7);
  AddPt(s7, backX(y7, off7), y7);
  AddPt(s7, backX(y7 - leg * cosT, off7), y7 - leg * cosT);

  AddBar(res, 2, res.phT, s2, "U (kuke prema gore)", "temelj – donja zona", ColorPoz2, res.sF);
  AddBar(res, 3, res.phH, s3, "U (kuke prema dolje)", "temelj – gornja zona", ColorPoz3, res.sF);
  AddBar(res, 1, res.phS, s1, "L", "zid – stražnje (vlačno) lice", ColorPoz1, res.sW);
  AddBar(res, 4, res.phF, s4, "L", "zid – prednje lice (konstruktivno)", ColorPoz4, res.sW);
  AddBar(res, 7, res.phU, s7, "U (vilica)", "U vilica na vrhu zida (konstruktivno)", ColorPoz7,
         res.sW);

  // Poz 8: U-link of the shear key; its legs go into the footing as far as the bottom and top
  // layers leave room, the rest of the anchorage as horizontal hooks cut at the footing's ends.
  const double a8 = c + o8 / 2.0;
  const double xk1 = geo.kx + a8, yk = -geo.kh + a8;
  double xk2b = 0;
  if (geo.hasKey) {
    d.lb8 = AnchorageLength(res.phK, mat, 1.0, in.gmc) / 1000.0;
    xk2b = keyX(yk, a8);
    const double xk2t = keyX(0.0, a8);
    const double room = std::max(std::min(top(xk1), top(xk2t)) - c - o2 - o3, 0.05);
    d.legIn = std::min(room, d.lb8);
    d.hook = d.lb8 - d.legIn <= 0.0001 ? 0.0 : std::max(10.0 * o8, d.lb8 - d.legIn);
    const double hookF = std::min(xk1 - c, d.hook), hookB = std::min(B - c - xk2t, d.hook);
    TPtArray s8;
    if (hookF > 0.0001) AddPt(s8, xk1 - hookF, d.legIn);
    AddPt(s8, xk1, d.legIn);
    AddPt(s8, xk1, yk);
    AddPt(s8, xk2b, yk);
    if (std::fabs(xk2t - xk2b) > 0.0001) AddPt(s8, xk2t, 0.0);
    AddPt(s8, xk2t, d.legIn);
    if (hookB > 0.0001) AddPt(s8, xk2t + hookB, d.legIn);
    AddBar(res, 8, res.phK, s8, "U spona s kukama", "posmični zub – U spona", ColorPoz8, res.sK);
  }

  // Distribution bars (HRN EN 1992-1-1, 9.3.1.1(2) for the footing, 9.6.3(1) for the wall).
  d.As1 = BarArea(res.phS, res.sW / 1000.0);
  d.As2 = BarArea(res.phT, res.sF / 1000.0);
  d.As3 = BarArea(res.phH, res.sF / 1000.0);
  d.As4 = BarArea(res.phF, res.sW / 1000.0);
  d.Asv = d.As1 + d.As4;
  d.Ac = in.tBot * 1e6;
  d.AsReqW = std::max(0.5 * std::max(0.001 * d.Ac, 0.25 * d.Asv), 0.2 * d.As1);
  res.sDW = DistSpacing(res.phD, d.AsReqW);
  d.AsReqF = 0.2 * std::max(d.As3, d.As2);
  res.sDF = DistSpacing(res.phD, d.AsReqF);

  const double sW = res.sDW / 1000.0, sF = res.sDF / 1000.0;
  const double offD = c + o1 + o7 + oD / 2.0;
  AddDistRow(res, backX(df + 0.05, offD), df + 0.05, backX(ytop1 - 0.05, offD), ytop1 - 0.05, sW);
  const double xw = xF + c + o4 + o7 + oD / 2.0;
  AddDistRow(res, xw, df + 0.05, xw, ytop4 - 0.05, sW);
  const double yb = c + o2 + oD / 2.0;
  AddDistRow(res, xa + 0.05, yb, xb - 0.05, yb, sF);
  const double dt = (o3 + oD) / 2.0;
  AddDistRow(res, xB, top3(xB) - dt, xb3 - 0.05, top3(xb3 - 0.05) - dt, sF);
  if (xF > 0.1) AddDistRow(res, xa3 + 0.05, top3(xa3 + 0.05) - dt, xF, top3(xF) - dt, sF);
  if (geo.hasKey) {
    const double dk = (o8 + oD) / 2.0;
    AddDistRow(res, xk1 + dk, yk + dk + 0.03, xk1 + dk, -0.03, sF);
    AddDistRow(res, xk2b - dk, yk + dk + 0.03, keyX(-0.03, a8) - dk, -0.03, sF);
  }

  if (report) {
    ReportAnchorage(in, mat, res, d, geo.hasKey);
    ReportDistribution(res, d);
  }
  return d;
}
