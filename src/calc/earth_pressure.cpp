// Earth-pressure coefficients, strip-integrated resultants, the wall action record, and report
// sections 4 and 5.
#include "calc/earth_pressure.h"

#include "doc/format.h"
#include "numeric/elementary_functions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

double Sqr(double x) {
  return x * x;
}

} // namespace

// Only theta comes in radians; the other angles are converted here. For phi = 30 and all else zero
// on a vertical plane, w = 0.25 and K = 0.75 / 1.5^2 = 1/3.
double ActiveCoeff(double theta, double psi, double beta, double delta, double phi) {
  const double ps = psi * DegToRad, be = beta * DegToRad, de = delta * DegToRad,
               ph = phi * DegToRad;
  const double num = Sqr(Sin(ps + ph - theta));
  const double den = Cos(theta) * Sqr(Sin(ps)) * Sin(ps - theta - de);
  // HRN EN 1998-5, (E.2): slope flatter than phi - theta.
  if (ph - theta >= be) {
    // The clamp keeps the square root real: at the limit phi - theta = beta, rounding can leave
    // the sine argument slightly negative. There w is 0 and both branches give the same
    // coefficient.
    const double w =
        std::max(Sin(ph + de) * Sin(ph - be - theta) / (Sin(ps - theta - de) * Sin(ps + be)), 0.0);
    return num / (den * Sqr(1 + std::sqrt(w)));
  }
  // (E.3): steeper slope, no square-root term.
  return num / den;
}

// With OCR = 1, level ground and phi = 30 this is 1 - 0.5 = 0.5, above the active 1/3.
double AtRestCoeff(double OCR, double beta, double phi) {
  return (1 - Sin(phi * DegToRad)) * std::sqrt(OCR) * (1 + Sin(beta * DegToRad));
}

// For phi = 30, theta = 0 and level ground the root is 0.5 and K = 0.75 / 0.5^2 = 3, the
// reciprocal of the active value. The expression needs root below 1, since it grows without bound
// as root nears 1.
double PassiveCoeff(double theta, double psi, double beta, double phi) {
  const double ps = psi * DegToRad, be = beta * DegToRad, ph = phi * DegToRad;
  const double root = std::sqrt(Sin(ph) * Sin(ph + be - theta) / (Sin(ps + be) * Sin(ps + theta)));
  return Sqr(Sin(ps + ph - theta)) / (Cos(theta) * Sqr(Sin(ps)) * Sin(ps + theta) * Sqr(1 - root));
}

// Sums force and moment about the column's bottom, so M / E is the height of the resultant. A
// column without height returns zeros. H = 3 m, gamma = 20, K = 1/3 without c and q give E = 30
// kN/m at about 1 m.
TPressureResultant ActiveResultant(double H, double c, double q, double gamma, double K) {
  TPressureResultant r;
  if (H <= 0) return r;
  const int n = 800;
  const double dz = H / n;
  // Constant over depth. With c = 5 and K = 1/3 it is 5.77 kPa, so for gamma = 20 and q = 0 the
  // pressure starts 0.87 m below the top.
  const double cTerm = 2 * c * std::sqrt(K);
  double E = 0, M = 0;
  for (int i = 0; i < n; ++i) {
    // Mid-strip depth from the top; the lever arm above the bottom is therefore H - z.
    const double z = (i + 0.5) * dz;
    // Tension is not transmitted: the pressure starts below the tension-free zone.
    const double p = std::max((gamma * z + q) * K - cTerm, 0.0);
    E += p * dz;
    M += p * dz * (H - z);
  }
  r.E = E;
  // If cohesion cancels the pressure over the full height, E is 0; the third point then stands in
  // for a division of zero by zero.
  r.z = E > 0 ? M / E : H / 3;
  return r;
}

// Cohesion adds to the resistance here, so unlike the active column no strip is cut off at zero
// for non-negative input. With h = 1 m, gamma = 20, K = 3 and c = 0, E is 30 kN/m.
TPressureResultant PassiveResultant(double h, double c, double gamma, double K) {
  TPressureResultant r;
  if (h <= 0) return r;
  const int n = 200;
  const double dz = h / n;
  double E = 0, M = 0;
  for (int i = 0; i < n; ++i) {
    const double z = (i + 0.5) * dz;
    const double p = 2 * c * std::sqrt(K) + K * gamma * z;
    E += p * dz;
    M += p * dz * (h - z);
  }
  r.E = E;
  r.z = E > 0 ? M / E : h / 3;
  return r;
}

// A retained height of 4 m gives 0.4 m; from 5 m on the cap of 0.5 m holds. Front ground above the
// stem top counts as zero height, so the allowance is never negative.
double ExcavationAllowance(const TWallInput &in, const TGeo &geo) {
  if (!in.useDa) return 0;
  // Retained height: stem top above the front ground level.
  return std::min(0.5, 0.1 * std::max(geo.H - in.hf, 0.0));
}

// The order matters: delta feeds Ka, Ka and K0 feed K, and K with the cohesion and plane height
// feeds the resultants. Soil values come from the soil argument rather than from the input, so one
// wall can be evaluated with different parameter sets.
TWallActions ComputeWallActions(const TWallInput &in, const TGeo &geo, const TSoilParams &soil,
                                double y0, double kappa, int kType) {
  TWallActions a;
  // Gravity block: weights and centroids from the cross-section polygons.
  const TPolyArea f = PolyArea(geo.footing), s = PolyArea(geo.stem);
  a.Ac = f.area + s.area;
  a.Wc = in.gc * a.Ac;
  // Area weighting is enough for the common centroid because footing and stem share one unit
  // weight.
  a.xc = (f.area * f.cx + s.area * s.cx) / a.Ac;
  a.yc = (f.area * f.cy + s.area * s.cy) / a.Ac;
  const TPolyArea heel = PolyArea(geo.soilHeel);
  a.As = heel.area;
  a.xs = heel.cx;
  a.ys = heel.cy;
  a.Ws = soil.gB * a.As;
  if (geo.hasSoilToe) {
    const TPolyArea toe = PolyArea(geo.soilToe);
    a.Wf = soil.gF * toe.area;
    a.xf = toe.cx;
    a.yf = toe.cy;
  }
  // The surface loads cover the heel from xBT to B and act at the middle of that width: B = 3 m
  // and xBT = 1 m give 2 m of load at x = 2 m.
  a.QG = (geo.B - geo.xBT) * in.qG;
  a.QQ = (geo.B - geo.xBT) * in.qQ;
  a.xq = (geo.B + geo.xBT) / 2;

  // Earth pressure on the fictitious plane.
  a.delta = std::min(soil.phiB, in.dV);
  // Static use of the coefficient: no seismic angle and a vertical plane.
  a.Ka = ActiveCoeff(0, 90, in.beta, a.delta, soil.phiB);
  a.K0 = AtRestCoeff(in.OCR, in.beta, soil.phiB);
  // Kappa moves K linearly from active to at rest: Ka = 0.333, K0 = 0.5 and kappa = 0.5 give
  // 0.417. Kinds other than 0 and 1 take this branch.
  a.K = kType == 0 ? a.Ka : kType == 1 ? a.K0 : a.Ka + (a.K0 - a.Ka) * kappa;
  // Cohesion only reduces the active pressure.
  a.cAct = kType == 0 ? soil.cB : 0;
  a.y0 = y0;
  a.Hpl = geo.Hv - y0;
  const TPressureResultant g = ActiveResultant(a.Hpl, a.cAct, in.qG, soil.gB, a.K);
  // The variable load is evaluated together with the permanent one and then subtracted. Alone it
  // would miss that a surcharge also shrinks the tension-free zone, which makes the pressure
  // non-linear in q.
  const TPressureResultant gq = ActiveResultant(a.Hpl, a.cAct, in.qG + in.qQ, soil.gB, a.K);
  a.EG = g.E;
  a.yG = y0 + g.z;
  a.EQ = gq.E - g.E;
  // The height comes from the moment difference. With 30 kN/m at 1 m for G and 36 kN/m in total
  // with moment 39, EQ = 6 acts at (39 - 30) / 6 = 1.5 m. With practically no variable pressure,
  // mid-height avoids dividing by a vanishing force.
  a.yQ = a.EQ <= 1e-9 ? y0 + a.Hpl / 2 : y0 + (gq.E * gq.z - g.E * g.z) / a.EQ;
  const double cd = Cos(a.delta * DegToRad), sd = Sin(a.delta * DegToRad);
  a.EhG = a.EG * cd;
  a.EvG = a.EG * sd;
  a.EhQ = a.EQ * cd;
  a.EvQ = a.EQ * sd;

  // Passive resistance in front of the wall, reduced by the unforeseen excavation.
  a.deltaA = ExcavationAllowance(in, geo);
  // The allowance can exceed the embedment; the height then becomes 0 and the passive fields below
  // keep their zero defaults.
  a.hp = std::max(in.hf - a.deltaA, 0.0);
  a.gBs = soil.gB;
  a.gFs = soil.gF;
  if (in.usePas && a.hp > 0) {
    TPressureResultant p;
    if (in.drn) {
      // Undrained: sigma_p = gamma z + 2 c_u (HRN EN 1997-1, (C.2) with K = 1).
      a.Kp = 1;
      // Keeps the pair twoSqrtKp * cPas valid in both cases: here it yields 2 c_u, in the drained
      // case 2 c sqrt(Kp).
      a.twoSqrtKp = 2;
      a.cPas = soil.cuF;
      p = PassiveResultant(a.hp, soil.cuF, soil.gF, 1);
    } else {
      a.Kp = PassiveCoeff(0, 90, 0, soil.phiF);
      a.twoSqrtKp = 2 * std::sqrt(a.Kp);
      a.cPas = soil.cF;
      p = PassiveResultant(a.hp, soil.cF, soil.gF, a.Kp);
    }
    a.Ep = p.E;
    a.yP = p.z;
    // Only the share etaP of the full resistance is mobilised; Ep itself is kept for the report.
    a.EpMob = in.etaP * a.Ep;
  }
  return a;
}

// The diagrams use the unit weights of the input, so act must come from the characteristic soil
// set, otherwise the curves and the copied resultants disagree.
void StoreEarthPressure(const TWallInput &in, const TWallActions &act, TResults &res) {
  res.nDiag = 60;
  // Sixty intervals need 61 points, from the top of the plane (i = 0) to its lower end.
  res.pG.assign(res.nDiag + 1, 0.0);
  res.pGQ.assign(res.nDiag + 1, 0.0);
  const double cd = Cos(act.delta * DegToRad);
  const double cTerm = act.cAct * 2 * std::sqrt(act.K);
  for (int i = 0; i <= res.nDiag; ++i) {
    const double z = i * act.Hpl / res.nDiag;
    // Same law and cut-off as in ActiveResultant, times cos(delta), so the curve shows the
    // horizontal part that belongs to EhG.
    res.pG[i] = std::max((in.gB * z + in.qG) * act.K - cTerm, 0.0) * cd;
    res.pGQ[i] = std::max((in.gB * z + in.qG + in.qQ) * act.K - cTerm, 0.0) * cd;
  }
  // Height of the plane actually evaluated; it equals geo.Hv only when act was made with y0 = 0.
  res.Hv = act.Hpl;
  res.EhG = act.EhG;
  res.yG = act.yG;
  res.EhQ = act.EhQ;
  res.yQ = act.yQ;
  res.EvG = act.EvG;
  res.EvQ = act.EvQ;
  res.EpMob = act.EpMob;
  res.yP = act.yP;
  res.hp = act.hp;
  res.Kp = act.Kp;
  // A mobilisation factor of zero also switches the passive diagram off, even if the input asks
  // for the resistance.
  res.hasPassive = in.usePas && act.EpMob > 0;
  if (in.drn) {
    res.sigPBot = in.gF * act.hp + 2 * act.cPas;
    res.sigPTop = 2 * act.cPas;
  } else {
    res.sigPBot = act.Kp * in.gF * act.hp + act.cPas * act.twoSqrtKp;
    res.sigPTop = act.cPas * act.twoSqrtKp;
  }
}

// The wording and the K_0 lines follow in.kType while the numbers come from actions, so both must
// belong to the same pressure type.
void EarthBlock(TDoc &doc, const TWallInput &in, const TWallActions &actions, double phi) {
  const TWallActions &a = actions;
  const char *kind = in.kType == 0 ? "aktivni" : in.kType == 1 ? "mirovanje" : "povećani aktivni";
  doc.AddEq("Vrsta tlaka: " + std::string(kind) +
            "; \\psi = 90° (vertikalna fiktivna ravnina), \\delta_v = " + F2(a.delta) +
            "°, \\beta = " + F1(in.beta) + "°, \\phi` = " + F2(phi) + "°");
  doc.AddEq(
      "K_a = sin^2(\\psi+\\phi`)/{sin^2\\psi\\cdot sin(\\psi–\\delta)\\cdot [1 + "
      "\\sqrt(sin(\\phi`+\\delta)sin(\\phi`–\\beta)/(sin(\\psi–\\delta)sin(\\psi+\\beta)))]^2} = " +
      F4(a.Ka) + Ref("HRN EN 1998-5, (E.2), \\theta = 0"));
  if (in.kType == 1)
    doc.AddEq("K_0 = (1 – sin\\phi`)\\cdot \\sqrt OCR\\cdot (1 + sin\\beta) = " + F4(a.K0) +
              Ref("HRN EN 1997-1, (9.1), (9.2)"));
  else if (in.kType == 2)
    doc.AddEq("K_0 = " + F4(a.K0) + " ; K = K_a + \\kappa(K_0 – K_a) = " + F4(a.K));
  doc.AddEq("\\sigma(z) = K\\cdot (\\gamma z + q) – 2c`\\sqrt K \\ge 0" +
            Ref("HRN EN 1997-1, (C.1)") + " ; c` = " + F2(a.cAct) + " kPa ; H_p = " + F3(a.Hpl) +
            " m");
  doc.AddEq("E_G = " + F2(a.EG) + " kN/m (y = " + F3(a.yG) + " m) ; E_Q = " + F2(a.EQ) +
            " kN/m (y = " + F3(a.yQ) + " m)");
  doc.AddEq("E_h = E\\cdot cos\\delta_v ; E_v = E\\cdot sin\\delta_v \\to E_{h,G} = " + F2(a.EhG) +
            ", E_{v,G} = " + F2(a.EvG) + ", E_{h,Q} = " + F2(a.EhQ) + ", E_{v,Q} = " + F2(a.EvQ) +
            " kN/m (E_v djeluje na x = B)");
}

// Each moment is force times lever arm about O: x for vertical loads, y for horizontal ones. A
// dash marks the coordinate that has no part in it.
void ActionsSection(TDoc &doc, const TWallInput &in, const TGeo &geo, const TWallActions &act) {
  const double H = geo.H, xTop = geo.xTop;
  const std::string t = "\t", dash = "–";
  doc.AddHeading("4. Karakteristična djelovanja (po 1 m zida)");
  doc.BeginTable("Djelovanje\tVrijednost [kN/m]\tx [m]\ty [m]\tMoment oko O [kNm/m]");
  doc.AddRow("G_1 – vlastita težina AB (\\gamma_c\\cdot A_c = " + F1(in.gc) + "\\cdot " +
             F3(act.Ac) + ")" + t + F2(act.Wc) + t + F3(act.xc) + t + F3(act.yc) + t +
             F2(act.Wc * act.xc));
  doc.AddRow("G_2 – tlo iznad stražnje pete (\\gamma\\cdot A = " + F1(in.gB) + "\\cdot " +
             F3(act.As) + ")" + t + F2(act.Ws) + t + F3(act.xs) + t + F3(act.ys) + t +
             F2(act.Ws * act.xs));
  doc.AddRow("G_3 – tlo iznad prednje pete\t" + F2(act.Wf) + t + F3(act.xf) + t + F3(act.yf) + t +
             F2(act.Wf * act.xf));
  doc.AddRow("G_4 – stalno opterećenje q_G na stražnjoj peti\t" + F2(act.QG) + t + F3(act.xq) + t +
             dash + t + F2(act.QG * act.xq));
  doc.AddRow("G_5 – stalna vertikalna sila na vrhu V_G\t" + F2(in.Vg) + t + F3(xTop) + t + F3(H) +
             t + F2(in.Vg * xTop));
  doc.AddRow("G_6 – stalna horizontalna sila na vrhu H_G\t" + F2(in.Hg) + t + dash + t + F3(H) + t +
             F2(in.Hg * H));
  doc.AddRow("Q_1 – promjenjivo opterećenje q_Q na stražnjoj peti\t" + F2(act.QQ) + t + F3(act.xq) +
             t + dash + t + F2(act.QQ * act.xq));
  doc.AddRow("Q_2 – promjenjiva vertikalna sila na vrhu V_Q\t" + F2(in.Vq) + t + F3(xTop) + t +
             F3(H) + t + F2(in.Vq * xTop));
  doc.AddRow("Q_3 – promjenjiva horizontalna sila na vrhu H_Q\t" + F2(in.Hq) + t + dash + t +
             F3(H) + t + F2(in.Hq * H));
  doc.EndTable();
  doc.AddNote(
      "Moment oko točke prevrtanja O: za vertikalne sile M = V\\cdot x, za horizontalne M = "
      "H\\cdot y. Tlak tla je stalno djelovanje (HRN EN 1990/NA:2011, 2.5). Težišta su "
      "određena iz poligona presjeka.");
  doc.AddFigure(fgActions, "Slika 2. Karakteristična djelovanja na zid", 16.0, 11.0);
}

// Unknown kinds fall through to "K", in line with the last branch of K in ComputeWallActions.
std::string PressureSymbol(int kType) {
  if (kType == 0) return "K_a";
  if (kType == 1) return "K_0";
  return "K";
}

void EarthPressureSection(TDoc &doc, const TWallInput &in, const TWallActions &act,
                          TSeismicPassive seismic) {
  doc.AddHeading("5. Tlak tla na fiktivnu ravninu (karakteristične vrijednosti, M1)");
  EarthBlock(doc, in, act, in.phiB);
  doc.AddFigure(
      fgPressure,
      "Slika 3. Tlak tla na fiktivnu ravninu i pasivni otpor (karakteristične vrijednosti)", 16.0,
      11.0);
  // Without passive resistance in the input, subsection 5.1 and its closing note are left out.
  if (!in.usePas) return;
  doc.AddSubheading("5.1 Pasivni otpor tla ispred zida");
  doc.AddEq("Nepredviđeni iskop \\Delta a = min(0,1\\cdot H_r; 0,5 m) = " + F3(act.deltaA) + " m" +
            Paren("HRN EN 1997-1, 9.3.2.2(2)") + " ; h_p = h_f – \\Delta a = " + F3(act.hp) + " m");
  // If the excavation takes up the whole embedment, only the allowance line and the note remain.
  if (act.hp > 0) {
    if (in.drn)
      doc.AddEq("\\sigma_p(z) = \\gamma z + 2c_u ; E_p = " + F2(act.Ep) + " kN/m" +
                Ref("HRN EN 1997-1, (C.2)"));
    else
      doc.AddEq("K_p = " + F4(act.Kp) + Ref("HRN EN 1998-5, (E.4), \\theta = 0") +
                " ; E_p = \\half K_p\\gamma h_p^2 + 2c`\\sqrt K_p h_p = " + F2(act.Ep) +
                " kN/m (y = " + F3(act.yP) + " m)");
    doc.AddEq("E_{p,mob} = \\eta_p\\cdot E_p = " + F2(in.etaP) + "\\cdot " + F2(act.Ep) + " = " +
              F2(act.EpMob) + " kN/m");
  }
  // Overturning (6) and bearing (7.3) never count it; the seismic situation (8) counts it
  // whenever its passive wedge exists, so the note says which.
  std::string note;
  // The note must match what section 8 does, so a new enumerator needs its own case; otherwise
  // only the closing sentence is printed.
  switch (seismic) {
  case TSeismicPassive::NotComputed:
    note = "Pasivni otpor uzima se samo kao otpor klizanju; u dokazu prevrtanja i nosivosti tla "
           "se zanemaruje (na strani sigurnosti).";
    break;
  case TSeismicPassive::Counted:
    note = "Pasivni otpor uzima se kao otpor klizanju; u dokazu prevrtanja i nosivosti tla (t. 6 "
           "i 7.3) se zanemaruje (na strani sigurnosti). U potresnoj situaciji uzima se u obzir "
           "kako je prikazano u t. 8 (R_{p,d} u tablici slučajeva).";
    break;
  case TSeismicPassive::Neglected:
    note = "Pasivni otpor uzima se samo kao otpor klizanju; u dokazu prevrtanja, nosivosti tla i u "
           "potresnoj situaciji se zanemaruje (na strani sigurnosti).";
    break;
  }
  doc.AddNote(note + " Mora se osigurati da tlo ispred zida neće biti trajno uklonjeno.");
}
