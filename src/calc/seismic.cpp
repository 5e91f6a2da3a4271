// Seismic design situation: pseudo-static earth pressure (Mononobe-Okabe), sliding, position of
// the resultant and Annex F bearing for both spectrum types and both signs of k_v; report
// section 8 and its three check rows; the stem's seismic moment and shear at a depth.
#include "calc/seismic.h"

#include "calc/computation_cache.h"
#include "calc/earth_pressure.h"
#include "calc/materials.h"
#include "calc/results.h"
#include "calc/seismic_bearing.h"
#include "doc/format.h"
#include "doc/utilisation.h"
#include "input/parameters.h"

#include <algorithm>
#include <cmath>

namespace {

// Passive resistance of the soil in front of the wall or the sliding block, with the seismic
// coefficient K_pE (HRN EN 1998-5, (E.4)); undrained: gamma z vf + 2 c_u.
void PassiveCase(const TWallInput &in, const TSeismic &s, TSeismicCase &c) {
  if (!s.passive || s.hpE <= 0) return;
  const double h = s.hpE;
  if (in.drn) {
    c.EpE = 0.5 * in.gF * c.vf * h * h + 2 * s.cu * h;
  } else if (c.theta <= s.phiF * DegToRad) {
    c.KpE = PassiveCoeff(c.theta, 90, 0, s.phiF);
    c.EpE = 2 * s.cF * std::sqrt(c.KpE) * h + 0.5 * in.gF * c.vf * c.KpE * h * h;
  }
  // With theta above the friction angle the level soil in front cannot hold itself under the
  // inertia and (E.4) has no solution: no passive resistance is counted.
  c.Rp = in.etaP * c.EpE;
}

// One case of spectrum type and vertical sign; s holds the common values.
TSeismicCase EvaluateCase(const TWallInput &in, const TGeo &geo, const TSeismic &s, int type,
                          double S, double kh, double kv, bool down) {
  TSeismicCase c;
  c.type = type;
  c.down = down;
  c.S = S;
  c.kh = kh;
  c.kv = kv;
  c.vf = down ? 1 + kv : 1 - kv;
  // HRN EN 1998-5, (E.6), (E.7): tan theta = k_h/(1 +- k_v); atan2 stays defined at vf = 0.
  c.theta = std::atan2(kh, c.vf);
  // With vf <= 0 the soil is weightless or lifted and no active wedge exists.
  c.KAE = c.vf > 0 ? ActiveCoeff(c.theta, 90, in.beta, s.delta, s.phiB) : 0.0;

  // Total thrust (E.1); the seismic increment acts at mid-height (7.3.2.3(4)).
  const double H = s.H;
  c.EAE = 0.5 * in.gB * c.vf * c.KAE * H * H + c.vf * c.KAE * s.q * H;
  c.dE = c.EAE - s.Est;
  const double MAE = H * c.dE / 2 + s.Mst;
  c.zAE = std::abs(c.EAE) > 1e-12 ? MAE / c.EAE : H / 3;
  c.EAEh = c.EAE * std::cos(s.delta * DegToRad);
  c.EAEv = c.EAE * std::sin(s.delta * DegToRad);

  // Resultant on the footing base: inertia on the wall and the soil bodies, none on the
  // surface load and the forces at the stem top.
  const double B = geo.B;
  const double Wbody = s.Wc + s.Ws + s.Wf;
  c.Vd = s.W * c.vf + c.EAEv;
  c.Hd = c.EAEh + kh * Wbody + s.Htop;
  c.MStb = c.vf * (s.Wc * s.xc + s.Ws * s.xs + s.Wf * s.xf + s.QG * s.xq + s.Vtop * geo.xTop) +
           c.EAEv * B;
  c.MDst = c.EAEh * c.zAE + kh * (s.Wc * s.yc + s.Ws * s.ys + s.Wf * s.yf) + s.Htop * geo.H;
  // A base lifted off the soil leaves the resultant's position undefined.
  c.lifted = !(c.Vd > 0);
  if (!c.lifted) {
    c.xR = (c.MStb - c.MDst) / c.Vd;
    c.e = B / 2 - c.xR;
  }

  PassiveCase(in, s, c);

  const double tanPhiF = std::tan(s.phiF * DegToRad);
  if (geo.hasKey) {
    // Sliding plane through the key bottom: thrust down to H_s, block weight with its inertia.
    const double Hs = s.Hs;
    const double Es = 0.5 * in.gB * c.vf * c.KAE * Hs * Hs + c.vf * c.KAE * s.q * Hs;
    c.HdS = (Wbody + s.Wblock) * kh + Es * std::cos(s.delta * DegToRad) + s.Htop;
    const double Vs = (s.Wblock + s.W) * c.vf + Es * std::sin(s.delta * DegToRad);
    c.Rd = in.drn ? B * s.cu : tanPhiF * Vs;
  } else {
    c.HdS = c.Hd;
    c.Rd =
        in.drn ? std::min(0.4 * c.Vd, std::max(B - 2 * std::abs(c.e), 0.0) * s.cu) : tanPhiF * c.Vd;
  }
  c.etaSlide = c.Rd + c.Rp > 0 ? c.HdS / (c.Rd + c.Rp) : NotEstablished;
  c.etaE = std::abs(c.e) / (B / 3);

  // Annex F with the horizontal force left after the passive resistance.
  const double Hn = std::max(c.Hd - c.Rp, 0.0);
  const TSeismicBearing b =
      SeismicBearing(in, S, s.ag, s.cu, s.phiF, c.vf, c.Vd * c.e, Hn, c.Vd, B);
  c.Phi = b.ok ? b.Phi : NotEstablished;

  if (c.lifted) {
    // No contact with the soil: none of the three checks can be established.
    c.etaSlide = c.etaE = c.Phi = NotEstablished;
  }

  c.text = type == 1 ? "spektar tipa 1" : "spektar tipa 2";
  if (kv > 0) c.text += down ? ", k_v dolje" : ", k_v gore";
  return c;
}

// Seismic moment and shear of the stem at depth z for one spectrum type: static active pressure
// with the wall friction, its seismic increment at mid-depth, the stem's own inertia and the
// forces at the top.
TSeismicStem StemForces(const TWallInput &in, double q, double Htop, double kh, double kv,
                        double z) {
  const double deltaW = std::min(in.dWr, 2.0 / 3.0) * in.phiB;
  const double cosW = std::cos(deltaW * DegToRad);
  const double KaW = ActiveCoeff(0, 90, in.beta, deltaW, in.phiB);
  const double thetaW = std::atan(kh / (1 + kv));
  const double KAEw = ActiveCoeff(thetaW, 90, in.beta, deltaW, in.phiB);
  const double Mst = cosW * (z * z * z * in.gB * KaW / 6 + z * z * KaW * q / 2);
  const double Esth = cosW * (z * z * in.gB * KaW / 2 + z * KaW * q);
  const double EAEw = 0.5 * in.gB * (1 + kv) * KAEw * z * z + KAEw * q * (1 + kv) * z;
  const double Estw = 0.5 * in.gB * KaW * z * z + KaW * q * z;
  const double dEh = std::max(EAEw - Estw, 0.0) * cosW;
  const double tz = in.tTop + (in.tBot - in.tTop) * z / in.h;
  const double Iw = kh * in.gc * (in.tTop + tz) / 2;
  TSeismicStem f;
  f.ME = z * dEh / 2 + Mst + z * z * Iw / 2 + z * Htop;
  f.VE = dEh + Esth + z * Iw + Htop;
  return f;
}

std::string Combo(const std::string &caseText) {
  return "G + A_{Ed} + \\psi_2 Q – " + caseText;
}

void WriteSection(TDoc &doc, const TWallInput &in, const TGeo &geo, const TSeismic &s) {
  doc.AddHeading("8. Potresna proračunska situacija" + Paren("HRN EN 1998-5, 7.3 i Dodaci E i F"));
  doc.AddEq("a_g = \\gamma_I\\cdot a_{gR} = " + F2(in.gI) + "\\cdot " + F3(in.agR) +
            "g = " + F3(s.ag) + "g" + Paren("HRN EN 1998-1, 3.2.1(3)") + " ; tip temeljnog tla " +
            ChoiceText(pnGt, in.gt) + " ; r = " + F1(in.r) + Paren("HRN EN 1998-5, Tablica 7.1"));
  doc.AddPara(
      "Prema HRN EN 1998-1/NA:2011/A1:2021 proračun se provodi za elastične spektre tipa 1 i "
      "tipa 2. Kombinacija G + A_{Ed} + \\psi_2\\cdot Q" +
      Ref("HRN EN 1990, (6.12b)") + "; \\gamma_G = \\gamma_Q = 1,0; \\gamma_{\\phi`} = " +
      F2(in.EMphi) + ", \\gamma_{cu} = " + F2(in.EMcu) + Paren("HRN EN 1998-5, 3.1(3)") +
      "; suhi zasip, c` = 0 u tlaku tla (na strani sigurnosti).");
  doc.AddEq("\\phi`_d = " + F2(s.phiB) + "° (zasip), " + F2(s.phiF) +
            "° (temeljno tlo) ; \\delta_d = min(\\delta_v; 2/3\\cdot \\phi`_d) = " + F2(s.delta) +
            "° ; statički K_a = " + F4(s.Ka) +
            " ; E_{st} = \\half \\gamma K_a H^2 + q\\cdot K_a\\cdot H = " + F2(s.Est) + " kN/m");
  if (geo.hasKey) {
    doc.AddPara(
        "Klizanje se dokazuje kao u stalnoj situaciji: klizna ploha kroz dno posmičnog zuba "
        "(y_s = " +
        F3(-geo.kh) + " m), tlak tla do dubine H_s = H_v + h_z = " + F3(s.Hs) +
        " m, tlo u kliznom bloku W_s = " + F2(s.Wblock) +
        " kN/m (s inercijskom silom k_h\\cdot W_s), pasivni otpor ispred bloka visine " +
        F3(s.hpE) + " m s potresnim koeficijentom K_{pE}" + Ref("HRN EN 1998-5, (E.4)") +
        " i faktorom mobilizacije \\eta_p = " + F2(in.etaP) + ".");
  } else if (in.usePas) {
    doc.AddPara("Pasivni otpor ispred zida (visina " + F3(s.hpE) +
                " m) uzima se s potresnim koeficijentom K_{pE}" + Ref("HRN EN 1998-5, (E.4)") +
                " i faktorom \\eta_p = " + F2(in.etaP) + ".");
  }

  doc.BeginTable("Slučaj\tk_h\tk_v\t\\theta [°]\tK_{AE}\tE_{AE} [kN/m]\tV_d [kN/m]\tH_d [kN/m]\t"
                 "R_{p,d} [kN/m]\te [m]\t\\eta klizanje\t\\Phi nosivost");
  for (const TSeismicCase &c : s.cases) {
    // A lifted base has no resultant position: the row says so and shows no eccentricity.
    const std::string text = c.lifted ? c.text + " (V_d \\le 0: gubitak kontakta s tlom)" : c.text;
    doc.AddRow(text + "\t" + F4(c.kh) + "\t" + (c.down ? "+" : "–") + F4(c.kv) + "\t" +
               F3(c.theta / DegToRad) + "\t" + F4(c.KAE) + "\t" + F2(c.EAE) + "\t" + F2(c.Vd) +
               "\t" + F2(c.HdS) + "\t" + F2(c.Rp) + "\t" + (c.lifted ? std::string("–") : F3(c.e)) +
               "\t" + F3(c.etaSlide) + "\t" + F3(c.Phi));
  }
  doc.EndTable();

  doc.AddEq("k_h = \\alpha\\cdot S/r" + Ref("HRN EN 1998-5, (7.1)") +
            " ; k_v = ±0,5\\cdot k_h (tip 1) ili ±0,33\\cdot k_h (tip 2)" +
            Ref("HRN EN 1998-5, (7.2), (7.3)") + " ; tan\\theta = k_h/(1 ± k_v)" +
            Ref("HRN EN 1998-5, (E.6), (E.7)") + " ; K_{AE}" + Ref("HRN EN 1998-5, (E.2)") +
            " ; E_{AE} = \\half \\gamma(1 ± k_v)K\\cdot H^2 + q(1 ± k_v)K\\cdot H" +
            Ref("HRN EN 1998-5, (E.1)") + "; prirast \\Delta E djeluje na H/2" +
            Paren("HRN EN 1998-5, 7.3.2.3(4)"));

  const TSeismicCase &cs = s.cases[static_cast<size_t>(s.slideCase)];
  if (geo.hasKey) {
    doc.AddEq("Klizanje: H_d = E_{h,s} + k_h(G_1 + G_2 + G_3 + W_s) + H_G + \\psi_2 H_Q \\le R_d = "
              "[(\\Sigma G)(1 ± k_v) + E_{v,s}]tan\\phi`_d + \\eta_p E_{pE} ; mjerodavno (" +
              cs.text + "): \\eta = " + F3(cs.etaSlide) + " " + StatusText(cs.etaSlide));
  } else {
    doc.AddEq("Klizanje: H_d = E_h + k_h(G_1 + G_2 + G_3) + H_G + \\psi_2 H_Q \\le R_d = V_d\\cdot "
              "tan\\phi`_d + R_{p,d} ; mjerodavno (" +
              cs.text + "): \\eta = " + F3(cs.etaSlide) + " " + StatusText(cs.etaSlide));
  }
  const TSeismicCase &ce = s.cases[static_cast<size_t>(s.eccCase)];
  doc.AddEq("Ekscentricitet |e| \\le B/3 ; mjerodavno (" + ce.text + "): \\eta = " + F3(ce.etaE) +
            " " + StatusText(ce.etaE));
  if (in.drn) {
    doc.AddEq("Nosivost (koherentno tlo): N_{max} = (\\pi + 2)c_{u,d}B ; F_r = \\gamma a_g S B/(g "
              "c_{u,d})" +
              Ref("HRN EN 1998-5, (F.1)–(F.4)"));
  } else {
    doc.AddEq(
        "Nosivost (nekoherentno tlo): N_{max} = \\half \\gamma(1 ± k_v)B^2 N_\\gamma(\\phi`_d) ; "
        "F_r = a_g/(g\\cdot tan\\phi`_d)" +
        Ref("HRN EN 1998-5, (F.1)–(F.5)"));
  }
  doc.AddEq(
      "N_r = \\gamma_{Rd}N/N_{max}, V_r = \\gamma_{Rd}V/N_{max}, M_r = \\gamma_{Rd}M/(B N_{max}), "
      "\\gamma_{Rd} = 1,0 ; V = max(0; H_d – R_{p,d}), M = V_d\\cdot e ; \\Phi = "
      "(1–eF_r)^{c_T}(\\beta V_r)^{c_T}/[N_r^a((1–mF_r^k)^{k`}–N_r)^b] + "
      "(1–fF_r)^{c`_M}(\\gamma M_r)^{c_M}/[N_r^c((1–mF_r^k)^{k`}–N_r)^d] \\le 1" +
      Ref("HRN EN 1998-5, (F.2)"));
  const TSeismicCase &cb = s.cases[static_cast<size_t>(s.bearCase)];
  doc.AddEq("Mjerodavno (" + cb.text + "): \\Phi = " + F3(cb.Phi) + " " + StatusText(cb.Phi));
  doc.AddNote("Parametri a…\\gamma prema HRN EN 1998-5, Tablica F.1; \\gamma_{Rd} = 1,0 (srednje "
              "zbijeni do zbijeni pijesak, neosjetljiva glina – Tablica F.2). Za tlo s c` > 0 u "
              "dreniranim uvjetima kohezija se u (F.2) zanemaruje (na strani sigurnosti).");
}

// The three check rows of the governing cases.
void AddSeismicChecks(TResults &res, const TGeo &geo, const TSeismic &s) {
  const TSeismicCase &cs = s.cases[static_cast<size_t>(s.slideCase)];
  const TSeismicCase &ce = s.cases[static_cast<size_t>(s.eccCase)];
  const TSeismicCase &cb = s.cases[static_cast<size_t>(s.bearCase)];
  AddCheck(res, "Klizanje (potres)", Combo(cs.text), "kN/m", cs.HdS, cs.Rd + cs.Rp, cs.etaSlide,
           "HRN EN 1998-5, 7.3", 2);
  AddCheck(res, "Ekscentricitet (potres)", Combo(ce.text), "m", std::abs(ce.e), geo.B / 3, ce.etaE,
           "HRN EN 1997-1, 6.5.4", 3);
  AddCheck(res, "Nosivost tla (potres)", Combo(cb.text), "", cb.Phi, 1.0, cb.Phi,
           "HRN EN 1998-5, (F.2)", 3);
}

} // namespace

TSeismic ComputeSeismic(const TWallInput &in, const TGeo &geo, double z, TComputationCache *cache) {
  TSeismic s;
  s.ag = in.gI * in.agR;
  const TSoilParams soil = SeismicSoil(in);
  s.phiB = soil.phiB;
  s.phiF = soil.phiF;
  s.cF = soil.cF;
  s.cu = soil.cuF;

  // Gravity block of the seismic evaluation (active pressure, no increase).
  const TWallActions st = WallActions(cache, in, geo, soil, 0, 0, 0);
  s.Wc = st.Wc;
  s.xc = st.xc;
  s.yc = st.yc;
  s.Ws = st.Ws;
  s.xs = st.xs;
  s.ys = st.ys;
  s.Wf = st.Wf;
  s.xf = st.xf;
  s.yf = st.yf;
  s.QG = st.QG;
  s.xq = st.xq;

  // Static active thrust of the dry backfill on the fictitious plane (HRN EN 1998-5, (E.2)).
  s.delta = std::min(2.0 / 3.0 * s.phiB, in.dV);
  s.Ka = ActiveCoeff(0, 90, in.beta, s.delta, s.phiB);
  s.q = in.qG + in.psi2 * in.qQ;
  s.H = geo.Hv;
  s.Est = 0.5 * in.gB * s.Ka * s.H * s.H + s.Ka * s.q * s.H;
  s.Mst = 0.5 * in.gB * s.Ka * s.H * s.H * s.H / 3 + s.Ka * s.q * s.H * s.H / 2;

  // With a key the sliding plane runs through the key bottom and the soil above it slides along.
  if (geo.hasKey) {
    s.Wblock = in.gF * (geo.B * geo.kh - PolyArea(geo.key).area);
    s.Hs = s.H + geo.kh;
  } else {
    s.Hs = s.H;
  }
  s.hpE = std::max(in.hf - ExcavationAllowance(in, geo), 0.0) + (geo.hasKey ? geo.kh : 0.0);
  s.passive = geo.hasKey || in.usePas;

  s.Vtop = in.Vg + in.psi2 * in.Vq;
  s.Htop = in.Hg + in.psi2 * in.Hq;
  s.W = s.Wc + s.Ws + s.Wf + s.QG + s.Vtop;

  double bestSlide = -1, bestEcc = -1, bestBear = -1;
  const int gt = std::clamp(in.gt, 0, ChoiceCount(pnGt) - 1);
  for (int type = 1; type <= 2; ++type) {
    const TSpectrumParams &sp = SpectrumParams[static_cast<size_t>(type - 1)];
    const double S = sp.S[static_cast<size_t>(gt)];
    // HRN EN 1998-5, (7.1) to (7.3).
    const double kh = s.ag * S / in.r;
    const double kv = in.kvUse ? (sp.avgRatio <= 0.6 ? 0.33 : 0.5) * kh : 0.0;
    const int nVert = kv > 0 ? 2 : 1;
    for (int j = 0; j < nVert; ++j) {
      s.cases.push_back(EvaluateCase(in, geo, s, type, S, kh, kv, j == 0));
      const TSeismicCase &c = s.cases.back();
      const int index = static_cast<int>(s.cases.size()) - 1;
      // The first case with the largest utilisation governs.
      if (c.etaSlide > bestSlide) {
        bestSlide = c.etaSlide;
        s.slideCase = index;
      }
      if (c.etaE > bestEcc) {
        bestEcc = c.etaE;
        s.eccCase = index;
      }
      if (c.Phi > bestBear) {
        bestBear = c.Phi;
        s.bearCase = index;
      }
    }
    if (z > 0) {
      const TSeismicStem f = StemForces(in, s.q, s.Htop, kh, kv, z);
      s.ME = std::max(s.ME, f.ME);
      s.VE = std::max(s.VE, f.VE);
    }
  }
  return s;
}

TSeismicStem SeismicSituation(TCalcPass &pass, const TWallInput &in, const TGeo &geo, double z) {
  if (!in.eq) return {};
  const TSeismic s = ComputeSeismic(in, geo, z, pass.cache);
  AddSeismicChecks(pass.res, geo, s);
  if (pass.doc) WriteSection(*pass.doc, in, geo, s);
  return {s.ME, s.VE};
}

TSeismicStem SeismicStemForces(const TWallInput &in, const TGeo &geo, double z,
                               TComputationCache *cache) {
  if (!in.eq) return {};
  const TSeismic s = ComputeSeismic(in, geo, z, cache);
  return {s.ME, s.VE};
}
