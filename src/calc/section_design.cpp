// Rectangular-section design per metre: bending with the simplified stress block, shear without
// shear reinforcement, and the report block of one section.
#include "calc/section_design.h"

#include "calc/materials.h"
#include "calc/results.h"
#include "doc/document.h"
#include "doc/format.h"
#include "doc/utilisation.h"
#include "input/wall_input.h"
#include "numeric/elementary_functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The area of one bar in mm² divided by the spacing in m gives mm²/m directly, so no unit factor
// appears. Bars of 16 mm at 0.15 m give 201.06 / 0.15 = 1340 mm²/m. The spacing must not be zero.
double BarArea(int dia, double s) {
  const long double area =
      static_cast<long double>(dia) * dia * std::numbers::pi_v<long double> / 4;
  return static_cast<double>(area / s);
}

TBendResult DesignBending(const TMaterial &mat, double d, double MEd) {
  // The minimum reinforcement refers to d, not to the section depth (HRN EN 1992-1-1, (9.1N)).
  TBendResult r;
  const double M = std::fabs(MEd);
  if (d <= 0) {
    // No effective depth left inside the section: nothing can be designed.
    r.xi = 1.25;
    // The areas stay 0 on this path, so this flag alone makes CheckSection report the section as
    // failing in bending.
    r.overLimit = true;
    return r;
  }
  // fcd in MPa times 1000 is kN/m², which matches M in kNm/m. With M = 100, d = 0.35 and fcd = 20,
  // μ = 100 / (0.1225 · 20000) = 0.0408.
  r.mu = M / (d * d * (mat.fcd * 1000));
  // Rectangular stress block, HRN EN 1992-1-1 (3.19)-(3.21); the clamp keeps the root real
  // beyond μ = 0,5 (the section is then reported as over-reinforced).
  const double root = std::max(0.64 - 1.28 * r.mu, 0.0);
  // Continuing with μ = 0.0408, the root is 0.588 and ξ = (0.8 - 0.767) / 0.64 = 0.052. A clamped
  // root gives ξ = 1.25, the value also set when d is not positive.
  r.xi = (0.8 - std::sqrt(root)) / 0.64;
  // ξ is at most 1.25, so z never falls below d/2 and the division by z below is defined.
  r.z = d * (1 - 0.4 * r.xi);
  // The quotient is in m²/m, and 1e6 turns it into mm²/m.
  r.AsReq = M / (r.z * (mat.fyd * 1000)) * 1e6;
  r.AsMin = d * RhoMin(mat) * 1e6;
  r.AsNeed = std::max(r.AsMin, r.AsReq);
  // The areas above are filled in even past the limit, so callers must test this flag before
  // relying on them.
  r.overLimit = r.mu > MuLimit;
  return r;
}

TShearResult ShearResistance(const TMaterial &mat, double gammaC, double d, double AsProv) {
  TShearResult r;
  r.CRdc = 0.18 / gammaC;
  // VRdc stays 0 here, which CheckSection turns into NotEstablished; returning now also keeps d
  // out of the divisions below.
  if (d <= 0) return r; // no effective depth, no resistance
  const double dMm = 1000 * d;
  // HRN EN 1992-1-1, (6.2a) and (6.3N), no axial force.
  r.k = std::min(1 + std::sqrt(200 / dMm), 2.0);
  // AsProv belongs to a strip 1000 mm wide, so 1340 mm²/m at d = 350 mm gives 0.0038. The cap
  // stops further steel from raising the resistance.
  r.rhoL = std::min(AsProv / (1000 * dMm), 0.02);
  r.vRdc = r.CRdc * r.k * Cbrt(100 * r.rhoL * mat.fck);
  r.vMin = 0.035 * Pow(r.k, 1.5) * std::sqrt(mat.fck);
  // MPa times mm over a 1 m width is already kN/m, because the 1000 mm width and the 1000 N per kN
  // cancel.
  r.VRdc = std::max(r.vMin, r.vRdc) * dMm;
  return r;
}

TSectionCheck CheckSection(const TMaterial &mat, const TWallInput &input, double AsProv, double d,
                           double h, double VEd, double MEd) {
  TSectionCheck c;
  c.d = d;
  c.h = h;
  c.VEd = VEd;
  c.MEd = MEd;
  c.AsProv = AsProv;
  c.bend = DesignBending(mat, d, MEd);
  c.shear = ShearResistance(mat, input.gmc, d, AsProv);
  // The limit is tested first, so an over-reinforced section gets 9.99 even when no bars are
  // provided.
  c.etaB = c.bend.overLimit ? 9.99 : (AsProv > 0 ? c.bend.AsNeed / AsProv : NotEstablished);
  c.etaV = c.shear.VRdc > 0 ? std::fabs(VEd) / c.shear.VRdc : NotEstablished;
  return c;
}

void AddSectionChecks(TResults &res, const std::string &combo, const TSectionCheck &c) {
  // The bending row compares steel areas, not moments, so the minimum reinforcement can govern it.
  AddCheck(res, "Savijanje (STR)", combo, "mm^2/m", c.bend.AsNeed, c.AsProv, c.etaB,
           "HRN EN 1992-1-1, 6.1", 0);
  AddCheck(res, "Poprečna sila (STR)", combo, "kN/m", std::fabs(c.VEd), c.shear.VRdc, c.etaV,
           "HRN EN 1992-1-1, (6.2)", 2);
}

// Nothing is designed again here: the results come from c, while dia, s and the cover are only
// printed. They must be the values c was computed with, or the written derivation will not add up.
void WriteSectionDesign(TDoc &doc, const std::string &title, int dia, const TMaterial &mat,
                        const TWallInput &input, double s, const TSectionCheck &c) {
  const TBendResult &bend = c.bend;
  const TShearResult &shear = c.shear;
  const double d = c.d, h = c.h, VEd = c.VEd, MEd = c.MEd, AsProv = c.AsProv;
  const double etaB = c.etaB, etaV = c.etaV;
  doc.AddPara("\\bf " + title + "\\bf : h = " + F3(h) + " m, d = h – c_{nom} – \\O/2 = " + F3(h) +
              " – " + F3(input.cnom / 1000) + " – " + F3(dia / 2000.0) + " = " + F3(d) + " m");
  doc.AddEq("M_{Ed} = " + F2(MEd) + " kNm/m ; V_{Ed} = " + F2(VEd) + " kN/m");
  if (bend.overLimit)
    doc.AddEq("\\mu_{Ed} = M_{Ed}/(b\\cdot d^2\\cdot f_{cd}) = " + F4(bend.mu) +
              " \\cr > \\mu_{lim} = 0,295 – potrebna veća debljina\\ck");
  else
    doc.AddEq("\\mu_{Ed} = M_{Ed}/(b\\cdot d^2\\cdot f_{cd}) = " + F2(std::fabs(MEd)) +
              "/(1,0\\cdot " + F3(d) + "^2\\cdot " + F0(mat.fcd * 1000) + ") = " + F4(bend.mu) +
              " \\le \\mu_{lim} = 0,295");
  doc.AddEq("\\xi = [0,8 – \\sqrt(0,64 – 1,28\\mu)]/0,64 = " + F4(bend.xi) +
            " ; z = d(1 – 0,4\\xi) = " + F3(bend.z) + " m" + Ref("HRN EN 1992-1-1, (3.19)–(3.21)"));
  doc.AddEq("A_{s,req} = M_{Ed}/(z\\cdot f_{yd}) = " + F0(bend.AsReq) +
            " mm^2/m ; A_{s,min} = max(0,26 f_{ctm}/f_{yk}; 0,0013)\\cdot b\\cdot d = " +
            F0(bend.AsMin) + " mm^2/m" + Ref("HRN EN 1992-1-1, (9.1N)"));
  doc.AddEq("Odabrano \\O" + std::to_string(dia) + "/" + F1(100 * s) +
            " cm \\to A_{s,prov} = " + F0(AsProv) + " mm^2/m ; \\eta = " + F0(bend.AsNeed) + "/" +
            F0(AsProv) + " = \\bf " + F3(etaB) + "\\bf  " + StatusText(etaB));
  doc.AddEq("k = 1 + \\sqrt(200/d) = " + F3(shear.k) + " \\le 2,0 ; \\rho_l = " +
            FormatNum(5, shear.rhoL) + " ; C_{Rd,c} = 0,18/\\gamma_c = " + F3(shear.CRdc) +
            " ; v_{Rd,c} = " + F3(shear.vRdc) + " MPa" + Ref("HRN EN 1992-1-1, (6.2a)") +
            " ; v_{min} = " + F3(shear.vMin) + " MPa" + Ref("HRN EN 1992-1-1, (6.3N)"));
  doc.AddEq("V_{Rd,c} = max(v_{Rd,c}; v_{min})\\cdot b\\cdot d = " + F2(shear.VRdc) +
            " kN/m ; \\eta = " + F2(std::fabs(VEd)) + "/" + F2(shear.VRdc) + " = \\bf " + F3(etaV) +
            "\\bf  " + StatusText(etaV));
}
