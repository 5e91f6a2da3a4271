// Bearing resistance of the foundation soil (HRN EN 1997-1, Annex D) and the position of the
// resultant on the footing base.
#pragma once

#include "calc/calc_pass.h"
#include "calc/geometry.h"
#include "calc/results.h"
#include "calc/stability.h"
#include "input/wall_input.h"

struct TComputationCache; // the strip sums of one computation (calc/computation_cache.h)

struct TBearing {
  double Bp = 0;   // effective width B', m
  double qult = 0; // R/A', kPa
  double R = 0;    // kN/m
  double Nq = 0, Nc = 0, Ngamma = 0;
  double iq = 0, igamma = 0, ic = 0;
  bool undrained = false;
};

// Strip footing on the effective width B - 2|e|; drained (D.2) or undrained (D.1); phi in degrees,
// H signed (its magnitude is used).
TBearing BearingCapacity(bool undrained, double gamma, double q, double cu, double c, double phi,
                         double e, double H, double V, double B);

// The resultant and the bearing resistance of one combination.
struct TBearingCombination {
  TResultant r;
  double etaE = 0; // |e| / (B/3)
  TBearing b;
  double Rd = 0, eta = 0; // design resistance, kN/m, and V_d / R_d (99 without resistance)
};

// Governing bearing verification over the "max V" and "min V" combinations.
struct TBearingCheck {
  double q = 0;                        // overburden at the footing base, kPa
  TBearingCombination combinations[2]; // max V, min V
  double eta = 0, Vd = 0, Rd = 0;      // of the governing combination
};
TBearingCheck ComputeBearing(const TWallInput &in, const TGeo &geo,
                             TComputationCache *cache = nullptr);

// Subsection 7.3: the three check rows in every pass, the text in the report pass.
TBearingCheck BearingCheck(TCalcPass &pass, const TWallInput &in, const TGeo &geo);
