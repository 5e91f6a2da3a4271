// Sliding in design approach 3: on the footing base, or through the bottom of the shear key.
#pragma once

#include "calc/calc_pass.h"
#include "calc/geometry.h"
#include "calc/results.h"
#include "input/wall_input.h"

// Values of one sliding verification.
struct TSliding {
  bool withKey = false;
  double Hd = 0, Vd = 0, e = 0;
  double Rd = 0, Rpd = 0, eta = 0;
  // Key variant only.
  double ys = 0, Hs = 0, EhG = 0, EhQ = 0, Akey = 0, Ablock = 0, Wblock = 0, VdEff = 0, hp0 = 0,
         Hp = 0, Ep = 0, phiD = 0;
};

// Runs the variant that geo.hasKey selects; writes subsection 7.2 and the check row only in the
// report pass; fills slideHd, slideRpd, slideRd of the results with a key.
TSliding SlidingCheck(TCalcPass &pass, const TWallInput &in, const TGeo &geo);
