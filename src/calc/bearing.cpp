// Bearing resistance of a strip footing on the effective width (HRN EN 1997-1, Annex D) and
// the position of the resultant (subsection 7.3).
#include "calc/bearing.h"

#include "calc/computation_cache.h"
#include "calc/earth_pressure.h"
#include "calc/materials.h"
#include "calc/stability.h"
#include "doc/format.h"
#include "doc/utilisation.h"
#include "numeric/elementary_functions.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Pairs a report label with the function that supplies its load factors. The factors are held as a
// pointer, so ComputeBearing can run both cases through the same loop.
struct TCombination {
  const char *name;
  TLoadFactors (*factors)(const TWallInput &);
};
// The order matters: index k selects the same case here, in TBearingCheck::combinations, in the
// report and in the check labels.
constexpr TCombination Combinations[] = {
    {"max V (sva djelovanja nepovoljna)", MaxVFactors},
    {"min V (vertikalna djelovanja povoljna)", MinVFactors},
};
// The loops below run to a literal 2, so another entry would need them and the result array
// extended too.
static_assert(std::size(Combinations) == 2);

} // namespace

// Returns the resistance R per metre of wall, before division by the partial factor. Both early
// exits leave before R is assigned; the caller treats an R that is not positive as no resistance.
TBearing BearingCapacity(bool undrained, double gamma, double q, double cu, double c, double phi,
                         double e, double H, double V, double B) {
  TBearing b;
  b.undrained = undrained;
  // Effective width centred on the resultant: B = 3 and e = 0.5 give 2 m. It reaches zero at |e| =
  // B/2, where no contact area is left to carry load.
  b.Bp = B - 2 * std::fabs(e);
  if (b.Bp <= 0) return b;
  const double pi = std::numbers::pi;
  if (undrained) {
    // (D.1) with the inclination factor of D.3 for a strip.
    const double t = 1 - std::fabs(H) / (b.Bp * cu);
    // H exceeds what cu can resist over the effective width, and the root below would have a
    // negative argument. For H = 60, Bp = 2, cu = 40, t is 0.25 and ic 0.75.
    if (t < 0) return b;
    b.ic = 0.5 * (1 + std::sqrt(t));
    b.qult = (pi + 2) * cu * b.ic + q;
    b.R = b.qult * b.Bp;
    return b;
  }
  // (D.2) for a strip (L' infinite, m = 2), without shape, depth and base-inclination factors.
  const double tp = Tan(phi * DegToRad);
  const double t45 = Tan(pi / 4 + phi * DegToRad / 2);
  // For phi = 30° this gives Nq ≈ 18.4, Nc ≈ 30.1 and Ngamma ≈ 20.1.
  b.Nq = Exp(pi * tp) * t45 * t45;
  b.Nc = (b.Nq - 1) / tp;
  b.Ngamma = 2 * (b.Nq - 1) * tp;
  const double I = b.Bp * c / tp + V;
  // This m is the bracketed base of the inclination factors, not the exponent m = 2 named above.
  // With c = 0, V = 200 and H = 50 it is 0.75, so iq = 0.5625 and igamma ≈ 0.42. The clamp stops a
  // negative base from squaring into a positive iq when H exceeds I.
  const double m = I > 0 ? std::max(1 - std::fabs(H) / I, 0.0) : 0;
  b.iq = m * m;
  b.igamma = m * m * m;
  // At m = 0 this turns negative and the cohesion term becomes -c / tp, so qult cannot come out
  // positive.
  b.ic = b.iq - (1 - b.iq) / (b.Nc * tp);
  b.qult = c * b.Nc * b.ic + q * b.Nq * b.iq + 0.5 * gamma * b.Bp * b.Ngamma * b.igamma;
  b.R = b.qult * b.Bp;
  return b;
}

// The wall actions are computed once and then factored for each combination, since eccentricity,
// inclination and so resistance all change with V and H.
TBearingCheck ComputeBearing(const TWallInput &in, const TGeo &geo, TComputationCache *cache) {
  TBearingCheck out;
  const TSoilParams soil = GeoSoil(in);
  const TWallActions act = WallActions(cache, in, geo, soil, 0, in.kappa, in.kType);
  // Overburden at the footing base from the front soil, after the unforeseen excavation.
  const double q = in.gF * std::max(in.hf - ExcavationAllowance(in, geo), 0.0);
  out.q = q;
  // Starting below zero lets a combination with zero utilisation be taken.
  double best = -1, VBest = 0, RBest = 0;
  for (int k = 0; k < 2; ++k) {
    TBearingCombination &c = out.combinations[k];
    c.r = Resultant(act, Combinations[k].factors(in), geo, in);
    const TResultant &r = c.r;
    c.etaE = std::fabs(r.e) / (geo.B / 3);
    c.b = BearingCapacity(in.drn, in.gF, q, soil.cuF, soil.cF, soil.phiF, r.e, r.H, r.V, geo.B);
    c.Rd = c.b.R / in.R3;
    // Without a positive resistance the ratio would be meaningless or divide by zero, so a fixed
    // marker value stands in for it.
    c.eta = c.Rd > 0 ? r.V / c.Rd : NotEstablished;
    // With equal utilisation the first combination stays governing.
    if (c.eta > best) {
      // V and Rd are taken together with their ratio, so the reported pair belongs to one
      // combination.
      best = c.eta;
      VBest = r.V;
      RBest = c.Rd;
    }
  }
  out.eta = best;
  out.Vd = VBest;
  out.Rd = RBest;
  return out;
}

namespace {

// Subsection 7.3 from the two combinations.
void WriteBearing(TDoc &doc, const TWallInput &in, const TGeo &geo, const TBearingCheck &out) {
  doc.AddSubheading("7.3 Nosivost temeljnog tla i položaj rezultante" +
                    Paren("HRN EN 1997-1, 6.5.2, 6.5.4 i Dodatak D"));
  for (int k = 0; k < 2; ++k) {
    const TBearingCombination &c = out.combinations[k];
    const TResultant &r = c.r;
    const TBearing &b = c.b;
    doc.AddPara("\\bf Kombinacija: " + std::string(Combinations[k].name) + "\\bf ");
    doc.AddEq("V_d = " + F2(r.V) + " kN/m ; H_d = " + F2(r.H) + " kN/m ; \\Sigma M_{stb} = " +
              F2(r.MStb) + " ; \\Sigma M_{dst} = " + F2(r.MDst) + " kNm/m");
    doc.AddEq("x_R = (\\Sigma M_{stb} – \\Sigma M_{dst})/V_d = " + F3(r.xR) +
              " m ; e = B/2 – x_R = " + F3(r.e) + " m ; |e| \\le B/3 = " + F3(geo.B / 3) + " m" +
              Paren("HRN EN 1997-1, 6.5.4(1)P") + " \\to \\eta = " + F3(c.etaE) + " " +
              StatusText(c.etaE));
    doc.AddEq("B` = B – 2|e| = " + F3(b.Bp) + " m ; q` = \\gamma(h_f – \\Delta a) = " + F2(out.q) +
              " kPa ; traka (L` \\to \\inf)");
    // Must follow the same flag that was passed to BearingCapacity: a true drn selects the
    // undrained formula, which leaves Nq, Nc and Ngamma unassigned.
    if (in.drn) {
      if (b.R > 0)
        doc.AddEq("i_c = \\half (1 + \\sqrt(1 – H/(A`c_u))) = " + F4(b.ic) +
                  " ; R/A` = (\\pi + 2)c_u i_c + q = " + F2(b.qult) + " kPa" +
                  Ref("HRN EN 1997-1, (D.1)"));
      else
        doc.AddEq("\\cr H_d > A`\\cdot c_{u,d} ili rezultanta izvan temelja – nosivost nije moguće "
                  "dokazati (\\eta = 99).\\ck");
    } else {
      doc.AddEq("N_q = e^{\\pi tan\\phi`}tan^2(45° + \\phi`/2) = " + F3(b.Nq) +
                " ; N_c = (N_q – 1)cot\\phi` = " + F3(b.Nc) +
                " ; N_\\gamma = 2(N_q – 1)tan\\phi` = " + F3(b.Ngamma) +
                Paren("HRN EN 1997-1, D.4"));
      doc.AddEq("i_q = [1 – H/(V + A`c`cot\\phi`)]^2 = " + F4(b.iq) +
                " ; i_\\gamma = [·]^3 = " + F4(b.igamma) + " ; i_c = " + F4(b.ic));
      doc.AddEq("R/A` = c`N_c i_c + q`N_q i_q + 0,5\\gamma B`N_\\gamma i_\\gamma = " + F2(b.qult) +
                " kPa" + Ref("HRN EN 1997-1, (D.2)"));
    }
    doc.AddEq("R_d = (R/A`)\\cdot A`/\\gamma_{R;v} = " + F2(c.Rd) + " kN/m ; V_d \\le R_d" +
              Ref("HRN EN 1997-1, (6.1)") + " \\to \\eta = \\bf " + F3(c.eta) + "\\bf  " +
              StatusText(c.eta));
  }
  doc.AddNote("Prema HRN EN 1997-1/NA:2016, Dodatak D, izraz (D.2) ne uključuje utjecaj dubine "
              "temelja (na strani sigurnosti). Teren ispred zida je horizontalan.");
}

} // namespace

// Eccentricity is registered for both combinations, bearing only for the governing one. The checks
// are added on every pass, the text only when the pass carries a document.
TBearingCheck BearingCheck(TCalcPass &pass, const TWallInput &in, const TGeo &geo) {
  const TBearingCheck b = ComputeBearing(in, geo, pass.cache);
  for (int k = 0; k < 2; ++k) {
    const TBearingCombination &c = b.combinations[k];
    AddCheck(pass.res, "Ekscentricitet |e| \\le B/3", "PP3 – " + std::string(Combinations[k].name),
             "m", std::fabs(c.r.e), geo.B / 3, c.etaE, "HRN EN 1997-1, 6.5.4", 3);
  }
  AddCheck(pass.res, "Nosivost tla (GEO)", "PP3", "kN/m", b.Vd, b.Rd, b.eta,
           "HRN EN 1997-1, (6.1), (D.2)", 2);
  if (pass.doc) WriteBearing(*pass.doc, in, geo, b);
  return b;
}
