// Bar shapes of the main marks, anchorage and lap lengths, distribution bars; subsections 11.1
// and 11.2 of the report.
#include "calc/bar_shapes.h"

#include "calc/internal_forces.h"
#include "calc/section_design.h"
#include "doc/format.h"
#include "input/fault.h"
#include "numeric/elementary_functions.h"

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
    len += Hypot(shape[i].x - shape[i - 1].x, shape[i].y - shape[i - 1].y);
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
  const double L = Hypot(x1 - x0, y1 - y0);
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

void ReportAnchorage(TDoc &doc, const TWallInput &in, const TMaterial &mat, const TResults &res,
                     const TBarDetails &d, bool key) {
  doc.AddHeading("11.1 Duljine sidrenja i preklopa" + Paren("HRN EN 1992-1-1, 8.4 i 8.7"));
  doc.AddEq(R"(f_{ctd} = \alpha_{ct}\cdot f_{ctk,0,05}/\gamma_c = 1,0\cdot )" + F1(mat.fctk05) +
            "/" + F2(in.gmc) + " = " + F3(mat.fctk05 / in.gmc) + " MPa" +
            Ref("HRN EN 1992-1-1, (3.16)") + R"( ; f_{bd} = 2,25\eta_1\eta_2 f_{ctd})" +
            Ref("HRN EN 1992-1-1, (8.2)"));
  doc.AddEq(R"(l_{b,rqd} = (\O/4)(\sigma_{sd}/f_{bd}), \sigma_{sd} = f_{yd})" +
            Ref("HRN EN 1992-1-1, (8.3)") + R"( \to Poz 1 (\O)" + Int(res.phS) + "): " + F0(d.lb1) +
            R"( mm ; Poz 3 (\O)" + Int(res.phH) + R"(, \eta_1 = 0,7): )" + F0(d.lb3) +
            R"( mm ; Poz 4 (\O)" + Int(res.phF) + "): " + F0(d.lb4) + " mm");
  doc.AddEq(
      R"(Preklop U vilice Poz 7 s Poz 1 i Poz 4 (100 % nastavljenih šipki, \alpha_6 = 1,5): )"
      R"(l_0 = \alpha_6\cdot l_{b,rqd} \ge l_{0,min} = max(0,3\alpha_6 l_{b,rqd}; 15\O; 200 mm))" +
      Ref("HRN EN 1992-1-1, (8.10), (8.11)") + R"( \to stražnje lice )" + F0(d.l0Back) +
      " mm, prednje lice " + F0(d.l0Front) + R"( mm \to krak U vilice = \bf )" +
      F0(100.0 * d.legU) + R"( cm\bf )");
  doc.AddNote(R"(Konzervativno je uzeto l_{bd} = l_{b,rqd} (\alpha_1…\alpha_5 = 1,0) \ge )"
              R"(l_{b,min} = max(0,3l_{b,rqd}; 10\O; 100 mm) [HRN EN 1992-1-1, (8.4), (8.6)]. )"
              R"(Najmanji promjer trna \O_{m,min} = 4\O za \O \le 16 mm, 7\O za \O > 16 mm )"
              R"((HRN EN 1992-1-1, Tablica 8.1N).)");
  if (key)
    doc.AddEq(R"(Poz 8 (zub): l_{b,rqd} = (\O/4)(f_{yd}/f_{bd}) = )" + F0(1000.0 * d.lb8) +
              " mm ; krakovi ulaze u ploču " + F0(100.0 * d.legIn) + " cm" +
              " (ograničeno debljinom ploče)" + " ; horizontalna kuka " + F0(100.0 * d.hook) +
              " cm");
}

void ReportDistribution(TDoc &doc, const TResults &res, const TBarDetails &d) {
  doc.AddHeading("11.2 Razdjelna (uzdužna) armatura" +
                 Paren("HRN EN 1992-1-1, 9.3.1.1(2) i 9.6.3(1)"));
  doc.AddEq(R"(Temelj: A_{s,req} = 0,2\cdot max(A_{s,Poz2}; A_{s,Poz3}) = 0,2\cdot )" +
            F0(std::max(d.As3, d.As2)) + " = " + F0(d.AsReqF) + R"( mm^2/m \to Poz 6: \O)" +
            Int(res.phD) + "/" + F1(res.sDF / 10.0) +
            " cm (A_s = " + F0(BarArea(res.phD, res.sDF / 1000.0)) + " mm^2/m)");
  doc.AddEq(
      R"(Zid (po licu): A_{s,req} = max{0,2 A_{s,Poz1}; \half  max(0,25 A_{s,v}; 0,001 A_c)} )"
      "= max{" +
      F0(0.2 * d.As1) + "; " + F0(0.5 * std::max(0.001 * d.Ac, 0.25 * d.Asv)) +
      "} = " + F0(d.AsReqW) + R"( mm^2/m \to Poz 5: \O)" + Int(res.phD) + "/" + F1(res.sDW / 10.0) +
      " cm (A_s = " + F0(BarArea(res.phD, res.sDW / 1000.0)) + " mm^2/m)");
}

// Positions in the cross-section that the shapes and the distribution bars share, metres.
struct TBarFrame {
  const TWallInput &in;
  const TGeo &geo;
  double c = 0;                                                  // cover
  double o1 = 0, o2 = 0, o3 = 0, o4 = 0, o7 = 0, o8 = 0, oD = 0; // diameters in use
  double dX = 0, dY = 0, cosT = 0;   // run, rise and cosine of the back face of the wall
  double xa = 0, xb = 0, y2 = 0;     // Poz 2: legs and bottom
  double xa3 = 0, xb3 = 0, ylow = 0; // Poz 3: legs and hook ends on Poz 2
  double ytop1 = 0, ytop4 = 0;       // tops of Poz 1 and Poz 4 under the U-bar
  double a8 = 0, xk1 = 0, yk = 0;    // Poz 8: axis offset, front leg and bottom
};

TBarFrame BarFrame(const TWallInput &in, const TGeo &geo, const TResults &res) {
  TBarFrame f{in, geo};
  f.c = in.cnom / 1000.0;
  f.o1 = res.phS / 1000.0;
  f.o2 = res.phT / 1000.0;
  f.o3 = res.phH / 1000.0;
  f.o4 = res.phF / 1000.0;
  f.o7 = res.phU / 1000.0;
  f.o8 = res.phK / 1000.0;
  f.oD = res.phD / 1000.0;
  f.dX = geo.xBT - geo.xB;
  f.dY = geo.H - in.df;
  f.cosT = f.dY / std::sqrt(f.dX * f.dX + f.dY * f.dY);
  f.xa = f.c + f.o2 / 2.0;
  f.xb = geo.B - f.c - f.o2 / 2.0;
  f.y2 = f.c + f.o2 / 2.0;
  f.xa3 = f.c + f.o2 + f.o3 / 2.0;
  f.xb3 = geo.B - f.c - f.o2 - f.o3 / 2.0;
  f.ylow = f.c + f.o2 + f.o3 / 2.0;
  f.ytop1 = geo.H - f.c - f.o7 - f.o1 / 2.0;
  f.ytop4 = geo.H - f.c - f.o7 - f.o4 / 2.0;
  f.a8 = f.c + f.o8 / 2.0;
  f.xk1 = geo.kx + f.a8;
  f.yk = -geo.kh + f.a8;
  return f;
}

double Top(const TBarFrame &f, double x) {
  return FootingTopY(f.in, f.geo, x);
}

// Line parallel to the (sloping) back face of the wall at the distance off inside the concrete.
double BackX(const TBarFrame &f, double y, double off) {
  return f.geo.xB + (y - f.in.df) * f.dX / f.dY - off / f.cosT;
}

// Back face of the key, shifted horizontally by off towards the front.
double KeyX(const TBarFrame &f, double y, double off) {
  const TGeo &geo = f.geo;
  return geo.kx + geo.kbb + (y + geo.kh) * (geo.kbt - geo.kbb) / geo.kh - off;
}

// Axis of the footing's top layer (Poz 3).
double Top3(const TBarFrame &f, double x) {
  return Top(f, x) - f.c - f.o3 / 2.0;
}

// Anchorage lengths of Poz 1, 3 and 4, the laps of the U-bar and its leg.
void AnchorageAndLaps(TBarDetails &d, const TWallInput &in, const TMaterial &mat,
                      const TResults &res) {
  d.lb1 = AnchorageLength(res.phS, mat, 1.0, in.gmc);
  d.lb4 = AnchorageLength(res.phF, mat, 1.0, in.gmc);
  d.lb3 = AnchorageLength(res.phH, mat, 0.7, in.gmc);
  d.l0Back = LapLength(std::max(res.phU, res.phS), mat, in.gmc);
  d.l0Front = LapLength(std::max(res.phU, res.phF), mat, in.gmc);
  d.legU = 50.0 * std::ceil(std::max(d.l0Back, d.l0Front) / 50.0) / 1000.0;
}

// Poz 2: bottom layer of the footing, hooks up to just below the top layer.
TPtArray ShapePoz2(const TBarFrame &f) {
  TPtArray s;
  AddPt(s, f.xa, Top(f, f.xa) - f.c - f.o3);
  AddPt(s, f.xa, f.y2);
  AddPt(s, f.xb, f.y2);
  AddPt(s, f.xb, Top(f, f.xb) - f.c - f.o3);
  return s;
}

// Poz 3: top layer, following the sloping toe and heel with kinks at the wall faces; the hooks
// stand on the bottom layer.
TPtArray ShapePoz3(const TBarFrame &f) {
  const double xF = f.geo.xF, xB = f.geo.xB;
  TPtArray s;
  AddPt(s, f.xa3, f.ylow);
  AddPt(s, f.xa3, Top3(f, f.xa3));
  if (std::fabs(Top3(f, xF) - Top3(f, f.xa3)) > 0.0001) AddPt(s, xF, Top3(f, xF));
  if (std::fabs(Top3(f, xB) - Top3(f, f.xb3)) > 0.0001) AddPt(s, xB, Top3(f, xB));
  AddPt(s, f.xb3, Top3(f, f.xb3));
  AddPt(s, f.xb3, f.ylow);
  return s;
}

// Poz 1: back face, stops under the U-bar; the foot of length up to lb1 (mm) lies on Poz 2
// towards the toe.
TPtArray ShapePoz1(const TBarFrame &f, double lb1) {
  const double yfoot1 = f.c + f.o2 + f.o1 / 2.0, off1 = f.c + f.o1 / 2.0;
  const double xc = BackX(f, yfoot1, off1);
  const double foot1 = std::min(lb1 / 1000.0, xc - f.c);
  TPtArray s;
  AddPt(s, BackX(f, f.ytop1, off1), f.ytop1);
  AddPt(s, xc, yfoot1);
  AddPt(s, xc - foot1, yfoot1);
  return s;
}

// Poz 4: front face, the foot of length up to lb4 (mm) towards the heel.
TPtArray ShapePoz4(const TBarFrame &f, double lb4) {
  const double x4 = f.geo.xF + f.c + f.o4 / 2.0;
  const double yfoot4 = f.c + f.o2 + f.o4 / 2.0;
  const double foot4 = std::min(lb4 / 1000.0, f.geo.B - f.c - x4);
  TPtArray s;
  AddPt(s, x4, f.ytop4);
  AddPt(s, x4, yfoot4);
  AddPt(s, x4 + foot4, yfoot4);
  return s;
}

// Poz 7: U-bar over the wall top inside Poz 4 and Poz 1 with legs of legU (m); the back leg runs
// along the face.
TPtArray ShapePoz7(const TBarFrame &f, double legU) {
  const double y7 = f.geo.H - f.c - f.o7 / 2.0, x7 = f.geo.xF + f.c + f.o4 + f.o7 / 2.0;
  const double off7 = f.c + f.o1 + f.o7 / 2.0;
  const double leg = std::min(legU, 0.95 * (y7 - f.in.df));
  TPtArray s;
  AddPt(s, x7, y7 - leg);
  AddPt(s, x7, y7);
  AddPt(s, BackX(f, y7, off7), y7);
  AddPt(s, BackX(f, y7 - leg * f.cosT, off7), y7 - leg * f.cosT);
  return s;
}

// Poz 8: U-link of the shear key; its legs go into the footing as far as the bottom and top
// layers leave room, the rest of the anchorage as horizontal hooks cut at the footing's ends.
// Sets lb8, legIn and hook of d.
TPtArray ShapePoz8(const TBarFrame &f, const TMaterial &mat, const TResults &res, TBarDetails &d) {
  const double c = f.c, xk1 = f.xk1, yk = f.yk;
  d.lb8 = AnchorageLength(res.phK, mat, 1.0, f.in.gmc) / 1000.0;
  const double xk2b = KeyX(f, yk, f.a8);
  const double xk2t = KeyX(f, 0.0, f.a8);
  const double room = std::max(std::min(Top(f, xk1), Top(f, xk2t)) - c - f.o2 - f.o3, 0.05);
  d.legIn = std::min(room, d.lb8);
  d.hook = d.lb8 - d.legIn <= 0.0001 ? 0.0 : std::max(10.0 * f.o8, d.lb8 - d.legIn);
  const double hookF = std::min(xk1 - c, d.hook), hookB = std::min(f.geo.B - c - xk2t, d.hook);
  TPtArray s;
  if (hookF > 0.0001) AddPt(s, xk1 - hookF, d.legIn);
  AddPt(s, xk1, d.legIn);
  AddPt(s, xk1, yk);
  AddPt(s, xk2b, yk);
  if (std::fabs(xk2t - xk2b) > 0.0001) AddPt(s, xk2t, 0.0);
  AddPt(s, xk2t, d.legIn);
  if (hookB > 0.0001) AddPt(s, xk2t + hookB, d.legIn);
  return s;
}

// Distribution bars (HRN EN 1992-1-1, 9.3.1.1(2) for the footing, 9.6.3(1) for the wall): their
// areas and spacings into d and res, their positions into res.distPts.
void DistributionBars(const TBarFrame &f, TResults &res, TBarDetails &d) {
  d.As1 = BarArea(res.phS, res.sW / 1000.0);
  d.As2 = BarArea(res.phT, res.sF / 1000.0);
  d.As3 = BarArea(res.phH, res.sF / 1000.0);
  d.As4 = BarArea(res.phF, res.sW / 1000.0);
  d.Asv = d.As1 + d.As4;
  d.Ac = f.in.tBot * 1e6;
  d.AsReqW = std::max(0.5 * std::max(0.001 * d.Ac, 0.25 * d.Asv), 0.2 * d.As1);
  res.sDW = DistSpacing(res.phD, d.AsReqW);
  d.AsReqF = 0.2 * std::max(d.As3, d.As2);
  res.sDF = DistSpacing(res.phD, d.AsReqF);

  const double c = f.c, o1 = f.o1, o3 = f.o3, o4 = f.o4, o7 = f.o7, o8 = f.o8, oD = f.oD;
  const double xF = f.geo.xF, xB = f.geo.xB, df = f.in.df;
  const double sW = res.sDW / 1000.0, sF = res.sDF / 1000.0;
  const double offD = c + o1 + o7 + oD / 2.0;
  AddDistRow(res, BackX(f, df + 0.05, offD), df + 0.05, BackX(f, f.ytop1 - 0.05, offD),
             f.ytop1 - 0.05, sW);
  const double xw = xF + c + o4 + o7 + oD / 2.0;
  AddDistRow(res, xw, df + 0.05, xw, f.ytop4 - 0.05, sW);
  const double yb = c + f.o2 + oD / 2.0;
  AddDistRow(res, f.xa + 0.05, yb, f.xb - 0.05, yb, sF);
  const double dt = (o3 + oD) / 2.0;
  AddDistRow(res, xB, Top3(f, xB) - dt, f.xb3 - 0.05, Top3(f, f.xb3 - 0.05) - dt, sF);
  if (xF > 0.1) AddDistRow(res, f.xa3 + 0.05, Top3(f, f.xa3 + 0.05) - dt, xF, Top3(f, xF) - dt, sF);
  if (f.geo.hasKey) {
    const double dk = (o8 + oD) / 2.0;
    const double xk2b = KeyX(f, f.yk, f.a8);
    AddDistRow(res, f.xk1 + dk, f.yk + dk + 0.03, f.xk1 + dk, -0.03, sF);
    AddDistRow(res, xk2b - dk, f.yk + dk + 0.03, KeyX(f, -0.03, f.a8) - dk, -0.03, sF);
  }
}

} // namespace

TBarDetails GenerateBars(const TWallInput &in, const TGeo &geo, const TMaterial &mat,
                         TResults &res) {
  TBarDetails d;
  res.bars.clear();
  res.distPts.clear();
  const TBarFrame f = BarFrame(in, geo, res);
  AnchorageAndLaps(d, in, mat, res);
  AddBar(res, 2, res.phT, ShapePoz2(f), "U (kuke prema gore)", "temelj – donja zona", ColorPoz2,
         res.sF);
  AddBar(res, 3, res.phH, ShapePoz3(f), "U (kuke prema dolje)", "temelj – gornja zona", ColorPoz3,
         res.sF);
  AddBar(res, 1, res.phS, ShapePoz1(f, d.lb1), "L", "zid – stražnje (vlačno) lice", ColorPoz1,
         res.sW);
  AddBar(res, 4, res.phF, ShapePoz4(f, d.lb4), "L", "zid – prednje lice (konstruktivno)", ColorPoz4,
         res.sW);
  AddBar(res, 7, res.phU, ShapePoz7(f, d.legU), "U (vilica)",
         "U vilica na vrhu zida (konstruktivno)", ColorPoz7, res.sW);
  if (geo.hasKey)
    AddBar(res, 8, res.phK, ShapePoz8(f, mat, res, d), "U spona s kukama", "posmični zub – U spona",
           ColorPoz8, res.sK);
  DistributionBars(f, res, d);
  return d;
}

void WriteBarDetails(TDoc &doc, const TWallInput &in, const TMaterial &mat, const TResults &res,
                     const TBarDetails &d, bool key) {
  ReportAnchorage(doc, in, mat, res, d, key);
  ReportDistribution(doc, res, d);
}
