// Seismic design situation G + A_Ed + psi2 Q: pseudo-static earth pressure, sliding, position of
// the resultant and bearing capacity for both elastic spectrum types (HRN EN 1998-5, 7.3 and
// Annexes E, F), and the seismic moment and shear of the stem at a given depth.
#pragma once

#include "calc/calc_pass.h"
#include "calc/geometry.h"
#include "calc/seismic_bearing.h"
#include "input/wall_input.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct TComputationCache; // the strip sums of one computation (calc/computation_cache.h)

// Soil factor S by ground type A..E and the ratio a_vg/a_g of one elastic spectrum type
// (HRN EN 1998-1, Tables 3.2, 3.3 and 3.4).
struct TSpectrumParams {
  std::array<double, 5> S;
  double avgRatio;
};
constexpr std::array<TSpectrumParams, 2> SpectrumParams = {{
    {{1.0, 1.2, 1.15, 1.35, 1.4}, 0.90}, // type 1
    {{1.0, 1.35, 1.5, 1.8, 1.6}, 0.45},  // type 2
}};
static_assert(SpectrumParams.size() == 2);
// One soil factor per ground type (the options of `gt`).
static_assert(static_cast<int>(SpectrumParams[0].S.size()) == ChoiceCount(pnGt));

// One seismic case: spectrum type 1 or 2 and one sign of the vertical coefficient.
struct TSeismicCase {
  int type = 1;     // spectrum type, 1 or 2
  bool down = true; // vf = 1 + k_v ("k_v dolje"); false: vf = 1 - k_v ("k_v gore")
  double S = 0;     // soil factor
  double kh = 0, kv = 0, vf = 1;
  double theta = 0; // radians
  double KAE = 0;   // seismic active coefficient
  double EAE = 0;   // total active thrust on the fictitious plane, kN/m
  double dE = 0;    // seismic increment E_AE - E_st (signed)
  double zAE = 0;   // level of E_AE above the footing base, m
  double EAEh = 0, EAEv = 0;
  double Vd = 0, Hd = 0;     // resultant on the footing base
  double MStb = 0, MDst = 0; // moments about the toe
  double xR = 0, e = 0;      // 0 when the vertical resultant is not positive
  double KpE = 0, EpE = 0;   // seismic passive coefficient (drained) and passive thrust
  double Rp = 0;             // mobilised passive resistance eta_p E_pE
  double RpBase = 0;         // its part in front of the footing above the base
  double HdS = 0, Rd = 0;    // sliding: driving force and resistance without Rp
  double etaSlide = 0, etaE = 0, Phi = 0;
  double Hn = 0;           // Annex F's horizontal force on the base: max(H_d - RpBase, 0)
  TSeismicBearing bearing; // Annex F with the forces on the footing base
  // Member forces of the case, partial factors 1.0: toe and heel at the wall faces (toe: tension
  // at the bottom positive, heel: at the top), the key at its root; 0 for a lifted base.
  double toeM = 0, toeV = 0, heelM = 0, heelV = 0, keyM = 0, keyV = 0;
  bool lifted = false; // V_d <= 0: the three checks fail (NotEstablished)
  std::string text;    // "spektar tipa 1" [", k_v dolje" | ", k_v gore"]
};

// Everything the seismic situation computes for one wall; the stem forces at depth z.
struct TSeismic {
  double ag = 0;               // design ground acceleration, g
  double phiB = 0, phiF = 0;   // design friction angles, degrees
  double cF = 0, cu = 0;       // design cohesion and undrained strength, kPa
  double delta = 0;            // wall friction on the fictitious plane, degrees
  double Ka = 0, q = 0, H = 0; // static coefficient, surcharge, height of the plane
  double Est = 0, Mst = 0;     // static thrust and its moment about the plane's bottom
  double Wc = 0, xc = 0, yc = 0, Ws = 0, xs = 0, ys = 0, Wf = 0, xf = 0, yf = 0, QG = 0, xq = 0;
  double Wblock = 0, Hs = 0; // soil in the sliding block and plane height (key)
  double hpE = 0;            // height of the passive soil
  double hp0 = 0;            // its part above the footing base
  bool passive = false;      // passive resistance taken into account
  double Vtop = 0, Htop = 0, W = 0;
  std::vector<TSeismicCase> cases; // in report order
  // Governing cases (index into cases) of sliding, eccentricity and bearing.
  int slideCase = 0, eccCase = 0, bearCase = 0;
  double ME = 0, VE = 0; // stem moment and shear at depth z, largest of both spectrum types
};

// Stem forces of the seismic situation at depth z below the stem top.
struct TSeismicStem {
  double ME = 0, VE = 0;
};

// Pure calculation of all cases and of the stem forces at depth z (0 when z <= 0).
TSeismic ComputeSeismic(const TWallInput &in, const TGeo &geo, double z,
                        TComputationCache *cache = nullptr);

// The cases of the seismic situation (no stem forces), once per computation when there is a
// cache; own holds them without one.
const TSeismic &SeismicCases(const TWallInput &in, const TGeo &geo, TComputationCache *cache,
                             std::optional<TSeismic> &own);

// The largest moment (signed) and shear (absolute) of a section over the seismic cases.
struct TSeismicSectionForces {
  double M = 0, V = 0;
};

// The largest member forces over the seismic cases whose base touches the soil.
struct TSeismicMembers {
  bool inContact = false; // some case has a positive vertical resultant
  TSeismicSectionForces toe, heel, key;
};
TSeismicMembers SeismicMembers(const TWallInput &in, const TGeo &geo, TComputationCache *cache);

// Runs the seismic situation when in.eq is set: records the three check rows and, in the report
// pass, writes section 8. Returns the stem forces at depth z (both 0 when z <= 0 or without the
// seismic situation).
// The heading of report section 8, written with its clauses when the situation is computed and
// alone, with the reason, when it is not.
inline constexpr const char *SeismicSectionTitle = "8. Potresna proračunska situacija";

TSeismicStem SeismicSituation(TCalcPass &pass, const TWallInput &in, const TGeo &geo, double z);

// The stem forces of the seismic situation at depth z, without report (both 0 when z <= 0 or
// without the seismic situation).
TSeismicStem SeismicStemForces(const TWallInput &in, double z);
