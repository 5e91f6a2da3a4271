// Resultant on the footing base, contact stress, overturning (EQU) and report sections 6, the
// head of 7 and 7.1.
#include "calc/stability.h"

#include "calc/computation_cache.h"
#include "doc/format.h"
#include "doc/utilisation.h"

#include <algorithm>
#include <cmath>
#include <string>

// Weighs the wall actions with a set of factors, combines them into one resultant on the footing
// base and turns that into contact stress. The four factor functions differ only in their
// multipliers, so Resultant serves the characteristic, design and quasi-permanent combinations
// alike, including the sliding check. Overturning bypasses these sets and applies its own EQU
// factors directly to the moments. The two section functions that take a pass store their results
// in every pass and write text only when it carries a document.
TLoadFactors CharacteristicFactors() {
  return {.fWc = 1,
          .fWs = 1,
          .fWf = 1,
          .fQG = 1,
          .fQQ = 1,
          .fEvG = 1,
          .fEvQ = 1,
          .fVq = 1,
          .fVg = 1,
          .fEhG = 1,
          .fEhQ = 1,
          .fHq = 1,
          .fHg = 1};
}

// The horizontal factors and fEvG equal those of MinVFactors, so for the same actions both sets
// give the same H and MDst; they differ only in the remaining vertical terms. A change to a
// horizontal factor here belongs in both.
TLoadFactors MaxVFactors(const TWallInput &in) {
  return {.fWc = in.A1G,
          .fWs = in.A2G,
          .fWf = in.A2G,
          .fQG = in.A2G,
          .fQQ = in.A2Q,
          .fEvG = in.A2G,
          .fEvQ = in.A2Q,
          .fVq = in.A1Q,
          .fVg = in.A1G,
          .fEhG = in.A2G,
          .fEhQ = in.A2Q,
          .fHq = in.A1Q,
          .fHg = in.A1G};
}

// The zeros drop variable loads from V and MStb, while fEhQ and fHq keep the same loads in H and
// MDst. The surcharge thus pushes the wall without holding it down, which governs sliding.
TLoadFactors MinVFactors(const TWallInput &in) {
  return {.fWc = in.A1Gf,
          .fWs = in.A2Gf,
          .fWf = in.A2Gf,
          .fQG = in.A2Gf,
          .fQQ = 0,
          .fEvG = in.A2G,
          .fEvQ = 0,
          .fVq = 0,
          .fVg = in.A1Gf,
          .fEhG = in.A2G,
          .fEhQ = in.A2Q,
          .fHq = in.A1Q,
          .fHg = in.A1G};
}

// Validation keeps psi2 within 0 to 1: at 0 only the permanent actions remain, at 1 the set equals
// the characteristic one.
TLoadFactors QuasiPermanentFactors(const TWallInput &in) {
  return {.fWc = 1,
          .fWs = 1,
          .fWf = 1,
          .fQG = 1,
          .fQQ = in.psi2,
          .fEvG = 1,
          .fEvQ = in.psi2,
          .fVq = in.psi2,
          .fVg = 1,
          .fEhG = 1,
          .fEhQ = in.psi2,
          .fHq = in.psi2,
          .fHg = 1};
}

// Moments are taken about x = 0. With MStb = 300, MDst = 100 and V = 200, xR = 200 / 200 = 1.0 m;
// for B = 2.4 m this gives e = 1.2 - 1.0 = 0.2 m.
TResultant Resultant(const TWallActions &a, const TLoadFactors &f, const TGeo &geo,
                     const TWallInput &in) {
  TResultant r;
  r.V = f.fWc * a.Wc + f.fWs * a.Ws + f.fWf * a.Wf + f.fQG * a.QG + f.fQQ * a.QQ + f.fEvG * a.EvG +
        f.fEvQ * a.EvQ + f.fVq * in.Vq + f.fVg * in.Vg;
  r.H = f.fEhG * a.EhG + f.fEhQ * a.EhQ + f.fHq * in.Hq + f.fHg * in.Hg;
  // Vertical components of the earth pressure act on the fictitious plane at x = B.
  r.MStb = f.fWc * a.Wc * a.xc + f.fWs * a.Ws * a.xs + f.fWf * a.Wf * a.xf +
           (f.fQG * a.QG + f.fQQ * a.QQ) * a.xq + (f.fEvG * a.EvG + f.fEvQ * a.EvQ) * geo.B +
           (f.fVq * in.Vq + f.fVg * in.Vg) * geo.xTop;
  r.MDst = f.fEhG * a.EhG * a.yG + f.fEhQ * a.EhQ * a.yQ + (f.fHq * in.Hq + f.fHg * in.Hg) * geo.H;
  // A vanishing V has no line of action. The guard avoids the division and puts the resultant at
  // the toe, so e becomes B/2. A negative V still passes through, so callers that need compression
  // must test V themselves.
  r.xR = std::fabs(r.V) <= 1e-9 ? 0 : (r.MStb - r.MDst) / r.V;
  r.e = geo.B / 2 - r.xR;
  return r;
}

// Needs B > 0 and a resultant strictly inside the footing, which ContactStressSection tests first.
// For V = 240, B = 2.4 and xR = 1.0, e = 0.2 lies within B/6 = 0.4, giving 100 * (1 + 0.5) = 150
// at the toe and 50 at the heel.
TContact ContactStress(double V, double xR, double B) {
  TContact c;
  c.xR = xR;
  c.V = V;
  c.B = B;
  const double e = B / 2 - xR;
  // At |e| = B/6 both branches agree: the unloaded edge has zero stress, the other 2V/B, and Lc
  // equals B.
  if (std::fabs(e) <= B / 6) {
    c.sigL = V / B * (1 + 6 * e / B);
    c.sigR = V / B * (1 - 6 * e / B);
    c.Lc = B;
    c.triangular = false;
    return c;
  }
  // Partial contact: a triangle of length 3 times the distance to the loaded edge.
  c.triangular = true;
  // Loaded toe: with V = 240, B = 2.4 and xR = 0.5, e = 0.7 exceeds 0.4, so Lc = 1.5 and sigL =
  // 320; the triangle 320 * 1.5 / 2 returns V.
  if (e > 0) {
    c.Lc = 3 * xR;
    c.sigL = 2 * V / std::max(c.Lc, 1e-9);
    c.sigR = 0;
  } else {
    c.Lc = 3 * (B - xR);
    // Must be exactly 0: StressAt tests sigL > 0 to tell which edge carries the triangle.
    c.sigL = 0;
    c.sigR = 2 * V / std::max(c.Lc, 1e-9);
  }
  return c;
}

// The actions must come from EquSoil(in), because phiD and cD are read from there again for the
// report.
TOverturning OverturningCheck(const TWallInput &in, const TWallActions &a, const TGeo &geo) {
  TOverturning o;
  const TSoilParams soil = EquSoil(in);
  o.phiD = soil.phiB;
  o.cD = soil.cB;
  // HRN EN 1997-1, (2.4); variable vertical actions, passive resistance and key left out.
  o.Edst = (a.EhG * a.yG + in.Hg * geo.H) * in.EGd + (a.EhQ * a.yQ + geo.H * in.Hq) * in.EQd;
  o.Estb =
      (a.Wc * a.xc + a.Ws * a.xs + a.Wf * a.xf + a.QG * a.xq + in.Vg * geo.xTop + a.EvG * geo.B) *
      in.EGs;
  // No stabilising moment: the verification cannot be established.
  o.eta = o.Estb > 0 ? o.Edst / o.Estb : NotEstablished;
  return o;
}

namespace {

// Section 6 from the EQU actions and their verification.
void WriteOverturning(TDoc &doc, const TWallInput &in, const TGeo &geo, const TWallActions &a,
                      const TOverturning &o) {
  doc.AddHeading("6. Prevrtanje oko prednjeg ruba – EQU" +
                 Paren("HRN EN 1997-1, 2.4.7.2; HRN EN 1997-1/NA:2016, Tablice A.1(HR) i A.2(HR)"));
  doc.AddEq("\\phi`_d = arctan(tan\\phi`_k/\\gamma_{\\phi`}) = arctan(tan" + F1(in.phiB) + "°/" +
            F2(in.Ephi) + ") = " + F2(o.phiD) + "° ; c`_d = " + F2(o.cD) + " kPa" +
            Paren("HRN EN 1997-1, 2.4.6.2, (2.2)"));
  doc.AddEq("K = " + F4(a.K) + " \\to E_{h,G} = " + F2(a.EhG) + " kN/m (y = " + F3(a.yG) +
            " m), E_{h,Q} = " + F2(a.EhQ) + " kN/m (y = " + F3(a.yQ) +
            " m), E_{v,G} = " + F2(a.EvG) + " kN/m");
  doc.AddEq(
      "E_{dst;d} = \\gamma_{G,dst}(E_{h,G} y_G + H_G H) + \\gamma_{Q,dst}(E_{h,Q} y_Q + H_Q H) "
      "= " +
      F2(in.EGd) + "\\cdot (" + F2(a.EhG) + "\\cdot " + F3(a.yG) + " + " + F2(in.Hg) + "\\cdot " +
      F2(geo.H) + ") + " + F2(in.EQd) + "\\cdot (" + F2(a.EhQ) + "\\cdot " + F3(a.yQ) + " + " +
      F2(in.Hq) + "\\cdot " + F2(geo.H) + ") = " + F2(o.Edst) + " kNm/m");
  // The terms follow the order of Estb, so G_1 to G_5 stand for Wc, Ws, Wf, QG and Vg. The
  // products are formed again here and must change together with Estb.
  doc.AddEq(
      "E_{stb;d} = \\gamma_{G,stb}(G_1 x_1 + G_2 x_2 + G_3 x_3 + G_4 x_4 + G_5 x_5 + E_{v,G} B) "
      "= " +
      F2(in.EGs) + "\\cdot (" + F2(a.Wc * a.xc) + " + " + F2(a.Ws * a.xs) + " + " +
      F2(a.Wf * a.xf) + " + " + F2(a.QG * a.xq) + " + " + F2(in.Vg * geo.xTop) + " + " +
      F2(a.EvG * geo.B) + ") = " + F2(o.Estb) + " kNm/m");
  doc.AddEq("E_{dst;d} \\le E_{stb;d}" + Ref("HRN EN 1997-1, (2.4)") + " \\to \\eta = " +
            F2(o.Edst) + "/" + F2(o.Estb) + " = \\bf " + F3(o.eta) + "\\bf  " + StatusText(o.eta));
  doc.AddNote(
      "Promjenjiva vertikalna djelovanja su povoljna i ne uzimaju se u obzir. Pasivni otpor i "
      "posmični zub se u dokazu prevrtanja ne uzimaju u obzir.");
}

// Subsection 7.1 from the characteristic resultant and its contact stress.
void WriteContactStress(TDoc &doc, const TGeo &geo, const TResultant &r, const TContact &c,
                        bool stressOk) {
  doc.AddSubheading("7.1 Naprezanja na temeljno tlo (karakteristične vrijednosti)");
  doc.AddFigure(fgContact,
                "Slika 4. Kontaktno naprezanje na donjoj plohi temeljne ploče (G + Q, M1)", 16.0,
                10.0);
  // Without an admissible resultant the contact values are still defaults, so only the heading and
  // the figure appear.
  if (!stressOk) return;
  doc.AddEq("V_k = " + F2(r.V) + " kN/m ; H_k = " + F2(r.H) + " kN/m ; M_{stb} = " + F2(r.MStb) +
            " ; M_{dst} = " + F2(r.MDst) + " kNm/m ; x_R = " + F3(r.xR) +
            " m ; e = B/2 – x_R = " + F3(r.e) + " m");
  if (c.triangular)
    doc.AddEq("|e| > B/6 \\to trokutni dijagram, L_c = " + F3(c.Lc) + " m ; \\sigma_{lijevo} = " +
              F1(c.sigL) + " kPa ; \\sigma_{desno} = " + F1(c.sigR) + " kPa");
  else
    doc.AddEq("|e| \\le B/6 = " + F3(geo.B / 6) +
              " m \\to \\sigma = V/B(1 ± 6e/B): \\sigma_{lijevo} = \\bf " + F1(c.sigL) +
              " kPa\\bf  ; \\sigma_{desno} = \\bf " + F1(c.sigR) + " kPa\\bf ");
}

} // namespace

TOverturning OverturningSection(TCalcPass &pass, const TWallInput &in, const TGeo &geo) {
  // Level 0 ends the earth pressure at the footing base even with a key, unlike sliding, which
  // passes the level of the key bottom.
  const TWallActions a = WallActions(pass.cache, in, geo, EquSoil(in), 0, in.kappa, in.kType);
  const TOverturning o = OverturningCheck(in, a, geo);
  AddCheck(pass.res, "Prevrtanje (EQU)", "—", "kNm/m", o.Edst, o.Estb, o.eta,
           "HRN EN 1997-1, (2.4)", 2);
  if (pass.doc) WriteOverturning(*pass.doc, in, geo, a, o);
  return o;
}

// Has no pass to consult, so the caller must already hold a document. geoActions should rest on
// the same GeoSoil parameters that are printed here.
void GeoHeadSection(TDoc &doc, const TWallInput &in, const TWallActions &geoActions) {
  const TSoilParams s = GeoSoil(in);
  doc.AddHeading("7. Vanjska stabilnost – GEO (PP3: A1*/A2† + M2 + R3)");
  doc.AddPara("Parcijalni faktori: \\gamma_G = " + F2(in.A1G) + " (konstr.) / " + F2(in.A2G) +
              " (geot.), \\gamma_{G,fav} = " + F2(in.A1Gf) + " / " + F2(in.A2Gf) +
              ", \\gamma_Q = " + F2(in.A1Q) + " / " + F2(in.A2Q) +
              ", \\gamma_{\\phi`} = " + F2(in.M2phi) + ", \\gamma_{c`} = " + F2(in.M2c) +
              ", \\gamma_{cu} = " + F2(in.M2cu) + ", \\gamma_R = " + F2(in.R3) +
              Paren("HRN EN 1997-1/NA:2016, Tablice A.3(HR), A.4(HR), A.13(HR)"));
  doc.AddEq("Zasip: \\phi`_d = " + F2(s.phiB) + "°, c`_d = " + F2(s.cB) +
            " kPa; temeljno tlo: \\phi`_d = " + F2(s.phiF) + "°, c`_d = " + F2(s.cF) +
            " kPa, c_{u,d} = " + F2(s.cuF) + " kPa" + Ref("HRN EN 1997-1, (2.2)"));
  EarthBlock(doc, in, geoActions, s.phiB);
}

void ContactStressSection(TCalcPass &pass, const TWallInput &in, const TGeo &geo,
                          const TWallActions &charActions) {
  TResults &res = pass.res;
  const TResultant r = Resultant(charActions, CharacteristicFactors(), geo, in);
  res.Vk = r.V;
  res.xRk = r.xR;
  // Strict bounds matter: at xR = 0 or xR = B the triangle has no length. The zero xR that
  // Resultant returns for a vanishing V fails here as well.
  res.stressOk = r.V > 0 && r.xR > 0 && r.xR < geo.B;
  TContact c;
  // When the test fails, the stress fields of the results are not written, so readers must look at
  // stressOk first; Vk and xRk are set either way.
  if (res.stressOk) {
    c = ContactStress(r.V, r.xR, geo.B);
    res.sigL = c.sigL;
    res.sigR = c.sigR;
    res.Lc = c.Lc;
    res.triangular = c.triangular;
  }
  if (pass.doc) WriteContactStress(*pass.doc, geo, r, c, res.stressOk);
}
