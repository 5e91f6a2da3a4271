// Crack widths after HRN EN 1992-1-1, 7.3.4 and the quasi-permanent resultant in the first core
// of the footing base (report section 10).
#include "calc/crack_width.h"

#include "calc/computation_cache.h"
#include "calc/earth_pressure.h"
#include "calc/internal_forces.h"
#include "calc/materials.h"
#include "calc/results.h"
#include "calc/section_design.h"
#include "calc/stability.h"
#include "doc/document.h"
#include "doc/format.h"
#include "doc/utilisation.h"
#include "input/wall_input.h"

#include <algorithm>
#include <cmath>
#include <vector>

// All arithmetic runs in mm, N and MPa, per metre strip of 1000 mm, while s, d and h arrive in m
// and M in kNm/m. The steps build on one another: modular ratio, neutral axis, effective tension
// area, steel stress, strain, crack spacing, width.
TCrackResult CrackWidth(int dia, const TMaterial &mat, double phi, double c, double s, double As,
                        double d, double h, double M) {
  TCrackResult r;
  const double hMm = 1000 * h, dMm = 1000 * d, Ec = 1000 * mat.Ecm;
  // Creep divides the concrete stiffness, so with phi = 2 this ratio is three times alphaE. The
  // neutral axis uses this one, the strain formula the short-term one.
  r.alphaEff = mat.Es / (Ec / (1 + phi));
  r.alphaE = mat.Es / Ec;
  // Bars of 16 mm with 40 mm cover give (8 + 40) * 5 = 240 mm; a wider spacing switches the crack
  // spacing formula below.
  r.sLimit = (dia / 2.0 + c) * 5;
  r.sMm = 1000 * s;
  // The guard must precede rho and x, which divide by dMm and As. Both modular ratios and the two
  // spacings are already set, the other fields stay 0.
  if (dMm <= 0 || As <= 0) {
    // No reinforcement inside the section: the crack width cannot be limited.
    r.wk = NotEstablished;
    return r;
  }
  // Neutral axis of the cracked section with the long-term modular ratio.
  const double rho = As / (1000 * dMm);
  // Closed solution of x^2/2 = alphaEff * rho * d * (d - x) for a rectangular section without
  // compression steel. With alphaEff * rho = 0.1 it gives (sqrt(21) - 1) * 0.1 = 0.358 d.
  r.x = (std::sqrt(2 / (r.alphaEff * rho) + 1) - 1) * rho * r.alphaEff * dMm;
  // Effective tension area, HRN EN 1992-1-1, 7.3.2(3).
  r.hcEff = std::min(hMm / 2, std::min((hMm - r.x) / 3, 2.5 * (hMm - dMm)));
  // With d equal to or beyond h the term 2.5(h - d) is not positive, and rhoPEff below would
  // divide by zero or turn negative.
  if (r.hcEff <= 0) {
    r.wk = NotEstablished;
    return r;
  }
  // The lever arm d - x/3 belongs to a triangular concrete stress block. M = 100 kNm/m, As = 1000
  // mm²/m, d = 450 mm and x = 150 mm give 1e8 / (1000 * 400) = 250 MPa.
  r.sigmaS = std::fabs(M) * 1e6 / (As * (dMm - r.x / 3));
  // Strain difference, HRN EN 1992-1-1 (7.9) with k_t = 0,4 and f_ct,eff = f_ctm.
  r.epsB = 0.6 * r.sigmaS / mat.Es;
  r.rhoPEff = As / (1000 * r.hcEff);
  // The concrete between cracks relieves the steel. At low stress this value drops below epsB or
  // even below zero, and the maximum taken next then keeps 60 % of the plain steel strain.
  r.epsA = (r.sigmaS - 0.4 * mat.fctm / r.rhoPEff * (r.rhoPEff * r.alphaE + 1)) / mat.Es;
  r.eps = std::max(r.epsB, r.epsA);
  // Crack spacing: (7.14) for wide spacings, otherwise (7.11) with k1 k2 k4 = 0,17, k3 = 3,4.
  if (r.sMm > r.sLimit)
    r.srMax = 1.3 * (hMm - r.x);
  else
    r.srMax = 3.4 * c + 0.17 * dia / r.rhoPEff;
  // A spacing of 300 mm and a strain difference of 0.00075 give 0.225 mm.
  r.wk = r.srMax * r.eps;
  return r;
}

// Creep coefficient and cover come from the input and are the same for every section; only the
// bars, depths and moment differ between calls.
TCrackCheck CheckCrack(const std::string &title, int dia, const TMaterial &mat,
                       const TWallInput &input, double s, double As, double d, double h,
                       double Mqp) {
  TCrackCheck c;
  c.title = title;
  c.Mqp = Mqp;
  // This flag also steers AddCrackCheck and WriteCrack, so the check row and the report text drop
  // out together. The result r and eta then keep their zero defaults.
  c.negligible = std::fabs(Mqp) < 0.01;
  if (c.negligible) return c;
  c.r = CrackWidth(dia, mat, input.crp, input.cnom, s, As, d, h, Mqp);
  // A limit of zero would divide by zero, so it counts as not established, which reads as a failed
  // check.
  c.eta = input.wmax > 0 ? c.r.wk / input.wmax : NotEstablished;
  return c;
}

void AddCrackCheck(TResults &res, const TWallInput &input, const TCrackCheck &c) {
  if (c.negligible) return;
  AddCheck(res, "Širina pukotina (GSU)", c.title, "mm", c.r.wk, input.wmax, c.eta,
           "HRN EN 1992-1-1, (7.8)", 3);
}

// The heading with its moment is written before the negligible test, so the report still shows
// that the section was considered.
void WriteCrack(TDoc &doc, const TWallInput &input, const TCrackCheck &c) {
  doc.AddSubheading(c.title + " (M_{qp} = " + F2(c.Mqp) + " kNm/m)");
  if (c.negligible) {
    doc.AddPara("Moment je zanemariv – pukotine nisu mjerodavne.");
    return;
  }
  const TCrackResult &r = c.r;
  const double eta = c.eta;
  doc.AddEq("\\alpha_{e,eff} = E_s/(E_{cm}/(1+\\phi)) = " + F2(r.alphaEff) + " ; x = " + F1(r.x) +
            " mm ; \\sigma_s = M/(A_s(d – x/3)) = " + F1(r.sigmaS) + " MPa");
  doc.AddEq("h_{c,ef} = min{2,5(h–d); (h–x)/3; h/2} = " + F1(r.hcEff) +
            " mm ; \\rho_{p,eff} = " + FormatNum(5, r.rhoPEff) + Ref("HRN EN 1992-1-1, (7.10)"));
  doc.AddEq(
      "\\epsilon_{sm} – \\epsilon_{cm} = max{[\\sigma_s – k_t f_{ct,eff}/\\rho_{p,eff}(1+\\alpha_e"
      "\\rho_{p,eff})]/E_s; 0,6\\sigma_s/E_s} = " +
      FormatNum(4, 1000 * r.eps) + " ‰" + Ref("HRN EN 1992-1-1, (7.9)"));
  // Same comparison as in CrackWidth, so the printed formula is the one that gave srMax; change
  // both together.
  if (r.sMm > r.sLimit)
    doc.AddEq("s > 5(c + \\O/2) \\to s_{r,max} = 1,3(h – x) = " + F1(r.srMax) + " mm" +
              Ref("HRN EN 1992-1-1, (7.14)"));
  else
    doc.AddEq("s = " + F0(r.sMm) + " mm \\le 5(c + \\O/2) = " + F0(r.sLimit) +
              " mm \\to s_{r,max} = k_3 c + k_1 k_2 k_4\\O/\\rho_{p,eff} = " + F1(r.srMax) + " mm" +
              Ref("HRN EN 1992-1-1, (7.11)"));
  doc.AddEq("w_k = s_{r,max}(\\epsilon_{sm} – \\epsilon_{cm}) = " + F3(r.wk) +
            " mm \\le w_{max} = " + F2(input.wmax) + " mm" + Ref("HRN EN 1992-1-1, (7.8)") +
            " \\to \\eta = \\bf " + F3(eta) + "\\bf  " + StatusText(eta));
}

// The plane reaches down to the footing base (y0 = 0). Partial factors enter only through
// Resultant, so the cached actions can serve any call with the same arguments.
TCoreCheck CheckResultantCore(const TWallInput &input, const TGeo &geo, TComputationCache *cache) {
  // Characteristic soil and the pressure type of the stability checks, quasi-permanent factors.
  const TWallActions act =
      WallActions(cache, input, geo, CharacteristicSoil(input), 0, input.kappa, input.kType);
  TCoreCheck c;
  c.r = Resultant(act, QuasiPermanentFactors(input), geo, input);
  c.K = act.K;
  c.core = geo.B / 6;
  // With B = 3 m the core is 0.5 m, and e = 0.4 m gives 0.8. Without a downward resultant the
  // eccentricity has no meaning, hence the fixed value.
  c.eta = c.r.V > 0 ? std::fabs(c.r.e) / c.core : NotEstablished;
  return c;
}

namespace {

// Subsection 10.1.
void WriteResultantCore(TDoc &doc, const TWallInput &input, const TCoreCheck &c) {
  const TResultant &r = c.r;
  const double core = c.core, eta = c.eta;
  doc.AddSubheading(
      "10.1 Položaj rezultante u odnosu na 1. jezgru presjeka – nazovistalna kombinacija");
  doc.AddEq("Nazovistalna kombinacija G + \\psi_2\\cdot Q, \\psi_2 = " + F2(input.psi2) +
            Ref("HRN EN 1990, (6.16b)") + " ; " + PressureSymbol(input.kType) + " = " + F4(c.K) +
            " (M1) ; V_{qp} = " + F2(r.V) + " kN/m ; H_{qp} = " + F2(r.H) + " kN/m");
  doc.AddEq("x_R = (M_{stb} – M_{dst})/V_{qp} = (" + F2(r.MStb) + " – " + F2(r.MDst) + ")/" +
            F2(r.V) + " = " + F3(r.xR) + " m ; e = B/2 – x_R = " + F3(r.e) + " m");
  doc.AddEq("|e| \\le B/6 = " + F3(core) + " m" + Paren("DIN 1054:2010-12, A 6.6.5(2)") +
            " \\to \\eta = " + F3(eta) + " " + StatusText(eta));
  if (CheckOk(eta))
    doc.AddBox(
        "Rezultanta nazovistalne kombinacije leži unutar 1. jezgre poprečnog presjeka – cijela "
        "kontaktna ploha je tlačno napregnuta i ne nastaje otvorena reška.");
  else
    doc.AddBox("\\cr Rezultanta nazovistalne kombinacije leži izvan 1. jezgre presjeka – nastaje "
               "otvorena reška. Potrebno je promijeniti geometriju temelja.\\ck");
}

// Section 10.
void WriteServiceability(TDoc &doc, const TWallInput &input, const TCoreCheck &core,
                         const std::vector<TCrackCheck> &cracks) {
  doc.AddHeading("10. Granično stanje uporabljivosti");
  WriteResultantCore(doc, input, core);
  doc.AddSubheading("10.2 Ograničenje širine pukotina" + Paren("HRN EN 1992-1-1, 7.3.4"));
  doc.AddPara("Nazovistalna kombinacija G + \\psi_2 Q; w_{max} = " + F2(input.wmax) +
              " mm; k_t = 0,4, k_1 = 0,8, k_2 = 0,5, k_3 = 3,4, k_4 = 0,425.");
  for (const TCrackCheck &c : cracks)
    WriteCrack(doc, input, c);
}

} // namespace

// Bar diameters, spacings and section moments are read from pass.res, so they must be in place
// before this call. The records are evaluated once and feed both the check rows and the text.
void Serviceability(TCalcPass &pass, const TWallInput &input, const TGeo &geo) {
  TResults &res = pass.res;
  const TMaterial mat = MaterialProps(input);
  const TCoreCheck core = CheckResultantCore(input, geo, pass.cache);
  // Spacings are kept in mm in the results, but CrackWidth expects m.
  const double sW = res.sW / 1000, sF = res.sF / 1000, sK = res.sK / 1000;
  std::vector<TCrackCheck> cracks = {
      CheckCrack("Zid – dno", res.phS, mat, input, sW, BarArea(res.phS, sW), res.wallSec.d,
                 res.wallSec.h, res.wallSec.Mqp),
      CheckCrack("Prednja peta", res.phT, mat, input, sF, BarArea(res.phT, sF), res.toeSec.d,
                 res.toeSec.h, res.toeSec.Mqp),
      CheckCrack("Stražnja peta", res.phH, mat, input, sF, BarArea(res.phH, sF), res.heelSec.d,
                 res.heelSec.h, res.heelSec.Mqp)};
  // Without a key there is no fourth section, and its bars and forces are not read.
  if (geo.hasKey)
    cracks.push_back(CheckCrack("Posmični zub", res.phK, mat, input, sK, BarArea(res.phK, sK),
                                res.keySec.d, res.keySec.h, res.keySec.Mqp));

  AddCheck(res, "Ekscentricitet |e| \\le B/6 (GSU)", "nazovistalna G + \\psi_2 Q", "m",
           std::fabs(core.r.e), core.core, core.eta, "DIN 1054:2010-12, A 6.6.5", 3);
  for (const TCrackCheck &c : cracks)
    AddCrackCheck(res, input, c);
  // The text follows the check rows and repeats the same records, so a pass without a document
  // yields the same results.
  if (pass.doc) WriteServiceability(*pass.doc, input, core, cracks);
}
