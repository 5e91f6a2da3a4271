// Bearing resistance of the foundation soil (HRN EN 1997-1, Annex D) and the position of the
// resultant on the footing base.
#pragma once

#include "calc/calc_pass.h"
#include "calc/geometry.h"
#include "calc/results.h"
#include "input/wall_input.h"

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

// Governing bearing verification over the "max V" and "min V" combinations.
struct TBearingCheck {
  double etaE[2] = {0, 0}; // eccentricity utilisation per combination
  double eta = 0, Vd = 0, Rd = 0;
};
// Subsection 7.3 with its check rows (report pass only).
TBearingCheck BearingCheck(TCalcPass &pass, const TWallInput &in, const TGeo &geo);
