// Serviceability: the crack width of a reinforced section under the quasi-permanent moment and
// the position of the quasi-permanent resultant relative to the first core of the footing base.
#pragma once

#include "calc/calc_pass.h"
#include "calc/stability.h"

#include <string>

struct TComputationCache; // the strip sums of one computation (calc/computation_cache.h)

struct TMaterial;

struct TCrackResult {
  double alphaEff = 0; // long-term modular ratio
  double x = 0;        // neutral axis depth of the cracked section, mm
  double sigmaS = 0;   // steel stress, MPa
  double hcEff = 0;    // mm
  double rhoPEff = 0;
  double alphaE = 0; // short-term modular ratio
  double epsA = 0, epsB = 0, eps = 0;
  double srMax = 0;  // mm
  double wk = 0;     // mm
  double sLimit = 0; // 5 (c + Ø/2), mm
  double sMm = 0;    // bar spacing, mm
};

// Crack width for bars dia (mm) at spacing s (m), area As (mm²/m), cover c (mm), creep
// coefficient phi, depths d, h (m) and moment M (kNm/m, magnitude used).
TCrackResult CrackWidth(int dia, const TMaterial &mat, double phi, double c, double s, double As,
                        double d, double h, double M);

// The crack-width verification of one section (title as in the report and the check row).
struct TCrackCheck {
  std::string title;
  double Mqp = 0;          // quasi-permanent moment, kNm/m
  bool negligible = false; // |Mqp| < 0,01: no crack width and no check row
  TCrackResult r;
  double eta = 0; // w_k / w_max; 99 with w_max = 0
};
TCrackCheck CheckCrack(const std::string &title, int dia, const TMaterial &mat,
                       const TWallInput &input, double s, double As, double d, double h,
                       double Mqp);
// The check row of one section; none for a negligible moment.
void AddCrackCheck(TResults &res, const TWallInput &input, const TCrackCheck &c);
// The crack-width block of one section.
void WriteCrack(TDoc &doc, const TWallInput &input, const TCrackCheck &c);

// The quasi-permanent resultant in the first core of the footing base (subsection 10.1).
struct TCoreCheck {
  TResultant r;
  double K = 0;    // earth-pressure coefficient of the combination (characteristic soil, kType)
  double core = 0; // B/6, m
  double eta = 0;  // |e| / (B/6); 99 when V_qp is not positive
};
TCoreCheck CheckResultantCore(const TWallInput &input, const TGeo &geo,
                              TComputationCache *cache = nullptr);

// Section 10 with the bars in use: the check rows of the resultant and of the crack widths of
// the four sections in every pass, the section's text in the report pass.
void Serviceability(TCalcPass &pass, const TWallInput &input, const TGeo &geo);
