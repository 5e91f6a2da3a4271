// Sliding in design approach 3 with the "min V" factors and the M2 soil parameters (subsection
// 7.2): on the footing base, or on a horizontal plane through the bottom of the shear key.
#include "calc/sliding.h"

#include "calc/computation_cache.h"
#include "calc/earth_pressure.h"
#include "calc/materials.h"
#include "calc/stability.h"
#include "doc/format.h"
#include "doc/utilisation.h"
#include "numeric/elementary_functions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The soil between the footing base and the plane through the key bottom moves with the wall;
// the earth pressure acts on the fictitious plane extended down to the sliding plane.
TSliding SlidingWithKey(const TWallInput &in, const TGeo &geo, TComputationCache *cache) {
  TSliding s;
  s.withKey = true;
  const TSoilParams soil = GeoSoil(in);
  s.phiD = soil.phiF;
  s.ys = -in.kh;
  const TWallActions act = WallActions(cache, in, geo, soil, s.ys, in.kappa, in.kType);
  s.Hs = geo.Hv - s.ys;
  s.EhG = act.EhG;
  s.EhQ = act.EhQ;
  const TResultant r = Resultant(act, MinVFactors(in), geo, in);
  s.Hd = r.H;
  s.Vd = r.V;
  s.e = r.e;
  s.Akey = PolyArea(geo.key).area;
  s.Ablock = -s.ys * geo.B - s.Akey;
  s.Wblock = in.gF * s.Ablock;
  // Passive resistance in front of the block, from the sliding plane up to the reduced front
  // ground level; always taken into account with a key.
  const double da = ExcavationAllowance(in, geo);
  s.hp0 = std::max(in.hf - da, 0.0);
  s.Hp = s.hp0 - s.ys;
  if (in.drn) {
    s.Ep = 0.5 * in.gF * s.Hp * s.Hp + 2 * soil.cuF * s.Hp;
  } else {
    const double Kp = PassiveCoeff(0, 90, 0, soil.phiF);
    s.Ep = 2 * soil.cF * std::sqrt(Kp) * s.Hp + 0.5 * in.gF * Kp * s.Hp * s.Hp;
  }
  s.VdEff = in.A2Gf * s.Wblock + s.Vd;
  // Soil-on-soil sliding: HRN EN 1997-1, (6.4a) undrained, (6.3a) drained.
  s.Rd = in.drn ? geo.B * soil.cuF / in.R3 : s.VdEff * Tan(soil.phiF * DegToRad) / in.R3;
  s.Rpd = in.etaP * s.Ep / in.R3;
  s.eta = s.Rd + s.Rpd > 0 ? s.Hd / (s.Rd + s.Rpd) : NotEstablished;
  s.Ed = s.Hd;
  return s;
}

// Sliding on the footing base: the passive resistance in front only when chosen.
TSliding SlidingOnBase(const TWallInput &in, const TGeo &geo, TComputationCache *cache) {
  TSliding s;
  const TSoilParams soil = GeoSoil(in);
  s.phiD = soil.phiF;
  const TWallActions act = WallActions(cache, in, geo, soil, 0, in.kappa, in.kType);
  const TResultant r = Resultant(act, MinVFactors(in), geo, in);
  s.Hd = r.H;
  s.Vd = r.V;
  s.e = r.e;
  s.Ed = std::max(s.Hd, 0.0);
  if (in.drn) {
    // HRN EN 1997-1, (6.4a) on the effective area, limited by (6.5).
    const double Bp = std::max(geo.B - 2 * std::fabs(s.e), 0.0);
    s.Rd = std::min(0.4 * s.Vd, Bp * soil.cuF / in.R3);
  } else {
    // (6.3a) with delta_d = k phi'_d, k = 1 for concrete cast in place (6.5.3(10)).
    const double deltaD = 1.0 * soil.phiF;
    s.Rd = Tan(deltaD * DegToRad) * s.Vd / in.R3;
  }
  s.Rpd = in.usePas && act.EpMob > 0 ? act.EpMob / in.R3 : 0;
  s.eta = s.Rd + s.Rpd > 0 ? s.Ed / (s.Rd + s.Rpd) : NotEstablished;
  s.EpMob = act.EpMob;
  return s;
}

// Subsection 7.2 with a key.
void WriteSlidingWithKey(TDoc &doc, const TWallInput &in, const TGeo &geo, const TSliding &s) {
  doc.AddSubheading("7.2 Klizanje – posmični zub: klizna ploha kroz dno zuba" +
                    Paren("HRN EN 1997-1, 6.5.3 i 9.7.3"));
  doc.AddFigure(fgSliding, "Slika 5. Model klizanja uz posmični zub", 14.0, 9.0);
  doc.AddEq("Klizna ploha horizontalna na razini y_s = –h_z = " + F3(s.ys) +
            " m; tlo između temeljne plohe i klizne plohe giba se zajedno sa zidom.");
  doc.AddEq("Tlak tla na fiktivnu ravninu produženu do klizne plohe: H_s = H_v – y_s = " +
            F3(s.Hs) + " m \\to E_{h,G} = " + F2(s.EhG) + " kN/m, E_{h,Q} = " + F2(s.EhQ) +
            " kN/m" + Ref("HRN EN 1997-1, (C.1)"));
  doc.AddEq("H_d = \\gamma_G E_{h,G} + \\gamma_Q E_{h,Q} + \\gamma_G H_G + \\gamma_Q H_Q = " +
            F2(in.A2G) + "\\cdot " + F2(s.EhG) + " + " + F2(in.A2Q) + "\\cdot " + F2(s.EhQ) +
            " + " + F2(in.A1G) + "\\cdot " + F2(in.Hg) + " + " + F2(in.A1Q) + "\\cdot " +
            F2(in.Hq) + " = " + F2(s.Hd) + " kN/m");
  doc.AddEq("Tlo u kliznom bloku: A = B\\cdot h_z – A_{zub} = " + F2(geo.B) + "\\cdot " +
            F3(in.kh) + " – " + F3(s.Akey) + " = " + F3(s.Ablock) +
            " m^2 \\to W_s = " + F2(s.Wblock) + " kN/m");
  doc.AddEq("V`_d = " + F2(s.Vd) + " + " + F2(in.A2Gf) + "\\cdot " + F2(s.Wblock) + " = " +
            F2(s.VdEff) + " kN/m (težine povoljno, G_1 uključuje težinu zuba)");
  if (in.drn)
    doc.AddEq("Klizanje tlo po tlu (nedrenirano): R_d = B\\cdot c_{u;d}/\\gamma_{R;h} = " +
              F2(s.Rd) + " kN/m" + Ref("HRN EN 1997-1, (6.4a)"));
  else
    doc.AddEq("Klizanje tlo po tlu: R_d = V`_d tan\\phi`_d/\\gamma_{R;h} = " + F2(s.VdEff) +
              "\\cdot tan" + F2(s.phiD) + "°/" + F2(in.R3) + " = " + F2(s.Rd) + " kN/m" +
              Ref("HRN EN 1997-1, (6.3a)"));
  doc.AddEq("Pasivni otpor ispred kliznog bloka (h_f – \\Delta a = " + F3(s.hp0) +
            " m, H_p = " + F3(s.Hp) + " m): E_p = " + F2(s.Ep) +
            " kN/m ; R_{p;d} = \\eta_p E_p/\\gamma_{R;e} = " + F2(s.Rpd) + " kN/m" +
            Paren("HRN EN 1997-1, 6.5.3(2), 9.5.3"));
  doc.AddEq("H_d \\le R_d + R_{p;d}" + Ref("HRN EN 1997-1, (6.2)") + " \\to \\eta = " + F2(s.Hd) +
            "/" + F2(s.Rd + s.Rpd) + " = \\bf " + F3(s.eta) + "\\bf  " + StatusText(s.eta));
  doc.AddNote(
      "Uz posmični zub pasivni otpor uz zub uzima se uvijek u obzir, s faktorom mobilizacije "
      "\\eta_p. Nosivost zuba dokazuje se u t. 9.5.");
}

// Subsection 7.2 without a key.
void WriteSlidingOnBase(TDoc &doc, const TWallInput &in, const TSliding &s) {
  doc.AddSubheading("7.2 Klizanje po temeljnoj plohi" + Paren("HRN EN 1997-1, 6.5.3"));
  doc.AddEq("H_d = \\gamma_G E_{h,G} + \\gamma_Q E_{h,Q} + \\gamma_G H_G + \\gamma_Q H_Q = " +
            F2(s.Hd) + " kN/m");
  doc.AddEq(
      "V`_d = \\gamma_{G,fav}(G_1 + G_5) + \\gamma_{G,fav}(G_2 + G_3 + G_4) + \\gamma_G E_{v,G} "
      "= " +
      F2(s.Vd) + " kN/m (načelo jednog izvora za E_v i E_h)");
  if (in.drn)
    doc.AddEq("R_d = min(A`c_{u;d}; 0,4V_d) = " + F2(s.Rd) + " kN/m" +
              Ref("HRN EN 1997-1, (6.4a), (6.5)"));
  else
    doc.AddEq("\\delta_d = k\\cdot \\phi`_d = 1,0\\cdot " + F2(s.phiD) +
              "° (beton lijevan na licu mjesta)" + Paren("HRN EN 1997-1, 6.5.3(10)") +
              " ; R_d = V`_d tan\\delta_d/\\gamma_{R;h} = " + F2(s.Rd) + " kN/m" +
              Ref("HRN EN 1997-1, (6.3a)"));
  if (s.Rpd > 0)
    // The design value (M2 parameters) has its own symbol: E_{p,mob} in 5.1 is characteristic.
    doc.AddEq("Pasivni otpor: R_{p;d} = E_{p,mob;d}/\\gamma_{R;e} = " + F2(s.EpMob) + "/" +
              F2(in.R3) + " = " + F2(s.Rpd) + " kN/m");
  doc.AddEq("H_d \\le R_d + R_{p;d}" + Ref("HRN EN 1997-1, (6.2)") + " \\to \\eta = " + F2(s.Ed) +
            "/" + F2(s.Rd + s.Rpd) + " = \\bf " + F3(s.eta) + "\\bf  " + StatusText(s.eta));
}

} // namespace

TSliding ComputeSliding(const TWallInput &in, const TGeo &geo, TComputationCache *cache) {
  return geo.hasKey ? SlidingWithKey(in, geo, cache) : SlidingOnBase(in, geo, cache);
}

TSliding SlidingCheck(TCalcPass &pass, const TWallInput &in, const TGeo &geo) {
  const TSliding s = ComputeSliding(in, geo, pass.cache);
  if (s.withKey) {
    pass.res.slideHd = s.Hd;
    pass.res.slideRpd = s.Rpd;
    pass.res.slideRd = s.Rd;
  }
  AddCheck(pass.res, s.withKey ? "Klizanje (GEO, zub)" : "Klizanje (GEO)", "PP3", "kN/m", s.Ed,
           s.Rd + s.Rpd, s.eta, "HRN EN 1997-1, (6.2)", 2);
  if (pass.doc) {
    if (s.withKey)
      WriteSlidingWithKey(*pass.doc, in, geo, s);
    else
      WriteSlidingOnBase(*pass.doc, in, s);
  }
  return s;
}
