// Serviceability: the crack width of a reinforced section under the quasi-permanent moment and
// the position of the quasi-permanent resultant relative to the first core of the footing base.
#pragma once

#include <string>

struct TMaterial;
struct TWallInput;
struct TGeo;
struct TResults;
class TDoc;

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

// One crack-width block and its check row (skipped when |Mqp| < 0,01). Report pass only.
void ReportCrack(TDoc &doc, TResults &res, const std::string &title, int dia, const TMaterial &mat,
                 const TWallInput &input, double s, double As, double d, double h, double Mqp);

// Subsection 10.1 with its check row. Report pass only.
void ReportResultantCore(TDoc &doc, TResults &res, const TWallInput &input, const TGeo &geo);

// Section 10: the resultant in the core and the crack widths of the four sections with the
// bars in use. Report pass only.
void ReportServiceability(TDoc &doc, TResults &res, const TWallInput &input, const TGeo &geo);
