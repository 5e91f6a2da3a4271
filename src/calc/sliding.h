// Sliding in design approach 3: on the footing base, or through the bottom of the shear key.
#pragma once

#include "calc/calc_pass.h"
#include "calc/geometry.h"
#include "calc/results.h"
#include "input/wall_input.h"

struct TComputationCache; // the strip sums of one computation (calc/computation_cache.h)

// Values of one sliding verification.
struct TSliding {
  bool withKey = false;
  double Hd = 0, Vd = 0, e = 0;
  double Rd = 0, Rpd = 0, eta = 0;
  double Ed = 0; // H_d as verified; on the footing base not below 0
  // Without key: the mobilised passive resistance in front of the wall.
  double EpMob = 0;
  // Key variant only.
  double ys = 0, Hs = 0, EhG = 0, EhQ = 0, Akey = 0, Ablock = 0, Wblock = 0, VdEff = 0, hp0 = 0,
         Hp = 0, Ep = 0, phiD = 0;
};

// The variant that geo.hasKey selects.
TSliding ComputeSliding(const TWallInput &in, const TGeo &geo, TComputationCache *cache = nullptr);

// Computes the variant that geo.hasKey selects, records its check row and fills slideHd,
// slideRpd, slideRd of the results with a key; writes subsection 7.2 in the report pass.
TSliding SlidingCheck(TCalcPass &pass, const TWallInput &in, const TGeo &geo);
