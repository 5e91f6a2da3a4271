// Seismic design situation: pseudo-static earth pressure (Mononobe-Okabe), sliding, position of
// the resultant and Annex F bearing for both spectrum types and both signs of k_v; report
// section 8 and its three check rows; the stem's seismic moment and shear at a depth.
#include "calc/seismic.h"

#include "calc/computation_cache.h"
#include "calc/earth_pressure.h"
#include "calc/internal_forces.h"
#include "calc/materials.h"
#include "calc/results.h"
#include "calc/seismic_bearing.h"
#include "doc/format.h"
#include "doc/utilisation.h"
#include "input/parameters.h"
#include "numeric/elementary_functions.h"

#include <algorithm>
#include <cmath>

namespace {

// Passive thrust of the soil in front over the height h, with the seismic coefficient K_pE
// (HRN EN 1998-5, (E.4)); undrained: gamma z vf + 2 c_u.
double PassiveThrust(const TWallInput &in, const TSeismic &s, const TSeismicCase &c, double h) {
  if (h <= 0) return 0;
  if (in.drn) return 0.5 * in.gF * c.vf * h * h + 2 * s.cu * h;
  return 2 * s.cF * std::sqrt(c.KpE) * h + 0.5 * in.gF * c.vf * c.KpE * h * h;
}

// Passive resistance in front of the wall or the sliding block, and its part above the footing
// base, which alone acts on the base.
void PassiveCase(const TWallInput &in, const TSeismic &s, TSeismicCase &c) {
  if (!s.passive || s.hpE <= 0) return;
  // With theta above the friction angle the level soil in front cannot hold itself under the
  // inertia and (E.4) has no solution: no passive resistance is counted.
  if (!in.drn && c.theta > s.phiF * DegToRad) return;
  if (!in.drn) c.KpE = PassiveCoeff(c.theta, 90, 0, s.phiF);
  c.EpE = PassiveThrust(in, s, c, s.hpE);
  c.Rp = in.etaP * c.EpE;
  c.RpBase = in.etaP * PassiveThrust(in, s, c, s.hp0);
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
  c.theta = Atan2(kh, c.vf);
  // With vf <= 0 the soil is weightless or lifted and no active wedge exists.
  c.KAE = c.vf > 0 ? ActiveCoeff(c.theta, 90, in.beta, s.delta, s.phiB) : 0.0;

  // Total thrust (E.1); the seismic increment acts at mid-height (7.3.2.3(4)).
  const double H = s.H;
  c.EAE = 0.5 * in.gB * c.vf * c.KAE * H * H + c.vf * c.KAE * s.q * H;
  c.dE = c.EAE - s.Est;
  const double MAE = H * c.dE / 2 + s.Mst;
  c.zAE = std::abs(c.EAE) > 1e-12 ? MAE / c.EAE : H / 3;
  c.EAEh = c.EAE * Cos(s.delta * DegToRad);
  c.EAEv = c.EAE * Sin(s.delta * DegToRad);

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

  const double tanPhiF = Tan(s.phiF * DegToRad);
  if (geo.hasKey) {
    // Sliding plane through the key bottom: thrust down to H_s, block weight with its inertia.
    const double Hs = s.Hs;
    const double Es = 0.5 * in.gB * c.vf * c.KAE * Hs * Hs + c.vf * c.KAE * s.q * Hs;
    c.HdS = (Wbody + s.Wblock) * kh + Es * Cos(s.delta * DegToRad) + s.Htop;
    const double Vs = (s.Wblock + s.W) * c.vf + Es * Sin(s.delta * DegToRad);
    c.Rd = in.drn ? B * s.cu : tanPhiF * Vs;
  } else {
    c.HdS = c.Hd;
    c.Rd =
        in.drn ? std::min(0.4 * c.Vd, std::max(B - 2 * std::abs(c.e), 0.0) * s.cu) : tanPhiF * c.Vd;
  }
  c.etaSlide = c.Rd + c.Rp > 0 ? c.HdS / (c.Rd + c.Rp) : NotEstablished;
  c.etaE = std::abs(c.e) / (B / 3);

  // Annex F with the forces on the footing base: the horizontal force at the base less the
  // passive resistance in front of the footing above the base (the key's part below the base
  // does not act on it), the moment about the base centre.
  c.Hn = std::max(c.Hd - c.RpBase, 0.0);
  c.bearing = SeismicBearing(in, S, s.ag, s.cu, s.phiF, c.vf, c.Vd * c.e, c.Hn, c.Vd, B);
  c.Phi = c.bearing.ok ? c.bearing.Phi : NotEstablished;

  if (c.lifted) {
    // No contact with the soil: none of the three checks can be established.
    c.etaSlide = c.etaE = c.Phi = NotEstablished;
  }
  SeismicMemberForces(in, geo, c);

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
  const double cosW = Cos(deltaW * DegToRad);
  const double KaW = ActiveCoeff(0, 90, in.beta, deltaW, in.phiB);
  const double thetaW = Atan(kh / (1 + kv));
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

// The footing's (and the key's) forces of every case, which section 9 compares with the
// persistent ones.
void WriteMemberForces(TDoc &doc, const TGeo &geo, const TSeismic &s) {
  doc.AddPara("Unutarnje sile temeljne ploče na licima zida u potresnoj situaciji" +
              Paren("HRN EN 1998-5, 7.4.3") +
              ": kruta ploča, kontaktno naprezanje iz V_d i e slučaja; beton, tlo iznad peta i "
              "q_G s faktorom (1 ± k_v); \\psi_2 q_Q; E_{AE,v} na kraju stražnje pete; "
              "parcijalni faktori 1,0." +
              (geo.hasKey ? std::string(" Zub: puni pasivni otpor ispred zuba s K_{pE} i (1 ± "
                                        "k_v), karakteristični parametri, \\eta_p = 1.")
                          : std::string()));
  std::string head = "Slučaj\tPrednja peta M_{Ed} [kNm/m]\tPrednja peta V_{Ed} [kN/m]\t"
                     "Stražnja peta M_{Ed} [kNm/m]\tStražnja peta V_{Ed} [kN/m]";
  if (geo.hasKey) head += "\tZub M_{Ed} [kNm/m]\tZub V_{Ed} [kN/m]";
  doc.BeginTable(head);
  for (const TSeismicCase &c : s.cases) {
    std::string row = c.text;
    const auto cell = [&row, &c](double x) { row += "\t" + (c.lifted ? std::string("–") : F2(x)); };
    cell(c.toeM);
    cell(c.toeV);
    cell(c.heelM);
    cell(c.heelV);
    if (geo.hasKey) {
      cell(c.keyM);
      cell(c.keyV);
    }
    doc.AddRow(row);
  }
  doc.EndTable();
}

void WriteSection(TDoc &doc, const TWallInput &in, const TGeo &geo, const TSeismic &s) {
  doc.AddHeading(SeismicSectionTitle + Paren("HRN EN 1998-5, 7.3 i Dodaci E i F"));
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
  const double gRd = ModelFactor(in);
  doc.AddEq(
      "N_r = \\gamma_{Rd}N/N_{max}, V_r = \\gamma_{Rd}V/N_{max}, M_r = \\gamma_{Rd}M/(B N_{max}), "
      "\\gamma_{Rd} = " +
      F2(gRd) +
      " ; N = V_d ; V = max(0; H_{d,0} – R_{p,d,0}), M = V_d\\cdot e ; \\Phi = "
      "(1–eF_r)^{c_T}(\\beta V_r)^{c_T}/[N_r^a((1–mF_r^k)^{k`}–N_r)^b] + "
      "(1–fF_r)^{c`_M}(\\gamma M_r)^{c_M}/[N_r^c((1–mF_r^k)^{k`}–N_r)^d] \\le 1" +
      Ref("HRN EN 1998-5, (F.2)"));
  const TSeismicCase &cb = s.cases[static_cast<size_t>(s.bearCase)];
  if (!cb.lifted) {
    // The forces on the footing base of the governing case, with their numbers.
    doc.AddEq("Mjerodavno (" + cb.text + "): N = V_d = " + F2(cb.Vd) + " kN/m ; V = max(0; " +
              F2(cb.Hd) + " – " + F2(cb.RpBase) + ") = " + F2(cb.Hn) + " kN/m ; M = " + F2(cb.Vd) +
              "\\cdot " + F3(cb.e) + " = " + F2(std::abs(cb.Vd * cb.e)) +
              " kNm/m ; N_{max} = " + F2(cb.bearing.Nmax) + " kN/m ; F_r = " + F3(cb.bearing.F));
  }
  doc.AddEq("Mjerodavno (" + cb.text + "): \\Phi = " + F3(cb.Phi) + " " + StatusText(cb.Phi));
  doc.AddNote("H_{d,0} – horizontalna sila u razini temeljne plohe; R_{p,d,0} – pasivni otpor "
              "ispred temelja iznad temeljne plohe (dio ispred zuba ispod nje ne djeluje na "
              "temeljnu plohu). Parametri a…\\gamma prema HRN EN 1998-5, Tablica F.1; model. "
              "faktor prema Tablici F.2 za tlo " +
              ChoiceText(pnGRd, in.gRd) + ": \\gamma_{Rd} = " + F2(gRd) +
              ". Za tlo s c` > 0 u dreniranim uvjetima kohezija se u (F.2) "
              "zanemaruje (na strani sigurnosti).");
  WriteMemberForces(doc, geo, s);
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

namespace {

// Seismic coefficients of one spectrum type (HRN EN 1998-5, (7.1) to (7.3)).
struct TSpectrumCoefficients {
  double S = 0, kh = 0, kv = 0;
};
TSpectrumCoefficients Coefficients(const TWallInput &in, double ag, int type) {
  const TSpectrumParams &sp = SpectrumParams[static_cast<size_t>(type - 1)];
  const int gt = std::clamp(in.gt, 0, ChoiceCount(pnGt) - 1);
  TSpectrumCoefficients k;
  k.S = sp.S[static_cast<size_t>(gt)];
  k.kh = ag * k.S / in.r;
  k.kv = in.kvUse ? (sp.avgRatio <= 0.6 ? 0.33 : 0.5) * k.kh : 0.0;
  return k;
}

// The larger stem moment and shear of both spectrum types at depth z > 0.
TSeismicStem StemForcesAt(const TWallInput &in, double z) {
  TSeismicStem out;
  if (z <= 0) return out;
  const double ag = in.gI * in.agR;
  const double q = in.qG + in.psi2 * in.qQ;
  const double Htop = in.Hg + in.psi2 * in.Hq;
  for (int type = 1; type <= 2; ++type) {
    const TSpectrumCoefficients k = Coefficients(in, ag, type);
    const TSeismicStem f = StemForces(in, q, Htop, k.kh, k.kv, z);
    out.ME = std::max(out.ME, f.ME);
    out.VE = std::max(out.VE, f.VE);
  }
  return out;
}

// Every case of the situation, the governing ones and the member forces per case.
TSeismic ComputeCases(const TWallInput &in, const TGeo &geo, TComputationCache *cache) {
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
  s.hp0 = std::max(in.hf - ExcavationAllowance(in, geo), 0.0);
  s.hpE = s.hp0 + (geo.hasKey ? geo.kh : 0.0);
  s.passive = geo.hasKey || in.usePas;

  s.Vtop = in.Vg + in.psi2 * in.Vq;
  s.Htop = in.Hg + in.psi2 * in.Hq;
  s.W = s.Wc + s.Ws + s.Wf + s.QG + s.Vtop;

  double bestSlide = -1, bestEcc = -1, bestBear = -1;
  for (int type = 1; type <= 2; ++type) {
    const TSpectrumCoefficients k = Coefficients(in, s.ag, type);
    const int nVert = k.kv > 0 ? 2 : 1;
    for (int j = 0; j < nVert; ++j) {
      s.cases.push_back(EvaluateCase(in, geo, s, type, k.S, k.kh, k.kv, j == 0));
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
  }
  return s;
}

} // namespace

TSeismic ComputeSeismic(const TWallInput &in, const TGeo &geo, double z, TComputationCache *cache) {
  TSeismic s = ComputeCases(in, geo, cache);
  const TSeismicStem f = StemForcesAt(in, z);
  s.ME = f.ME;
  s.VE = f.VE;
  return s;
}

const TSeismic &SeismicCases(const TWallInput &in, const TGeo &geo, TComputationCache *cache,
                             std::optional<TSeismic> &own) {
  std::optional<TSeismic> &slot = cache ? cache->seismic : own;
  if (!slot) slot.emplace(ComputeCases(in, geo, cache));
  return *slot;
}

TSeismicMembers SeismicMembers(const TWallInput &in, const TGeo &geo, TComputationCache *cache) {
  TSeismicMembers m;
  if (!in.eq) return m;
  std::optional<TSeismic> own;
  for (const TSeismicCase &c : SeismicCases(in, geo, cache, own).cases) {
    if (c.lifted) continue;
    const auto take = [first = !m.inContact](TSeismicSectionForces &f, double M, double V) {
      f.M = first ? M : std::max(f.M, M);
      f.V = first ? std::abs(V) : std::max(f.V, std::abs(V));
    };
    take(m.toe, c.toeM, c.toeV);
    take(m.heel, c.heelM, c.heelV);
    take(m.key, c.keyM, c.keyV);
    m.inContact = true;
  }
  return m;
}

TSeismicStem SeismicSituation(TCalcPass &pass, const TWallInput &in, const TGeo &geo, double z) {
  if (!in.eq) return {};
  std::optional<TSeismic> own;
  const TSeismic &s = SeismicCases(in, geo, pass.cache, own);
  AddSeismicChecks(pass.res, geo, s);
  if (pass.doc) WriteSection(*pass.doc, in, geo, s);
  return StemForcesAt(in, z);
}

TSeismicStem SeismicStemForces(const TWallInput &in, double z) {
  if (!in.eq) return {};
  return StemForcesAt(in, z);
}
