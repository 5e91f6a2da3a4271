// Earth pressure on the fictitious vertical plane through the heel end, the passive resistance in
// front of the wall, and the action record that every stability and design check combines.
#pragma once

#include "calc/geometry.h"
#include "calc/materials.h"
#include "calc/results.h"
#include "doc/document.h"
#include "input/wall_input.h"

#include <string>

// Actions on the wall for one soil parameter set, per metre run. Forces kN/m, levels are y
// coordinates (m above the footing base), angles in degrees.
struct TWallActions {
  // Gravity block.
  double Ac = 0, Wc = 0, xc = 0, yc = 0; // concrete
  double Ws = 0, xs = 0, ys = 0, As = 0; // soil over the heel
  double Wf = 0, xf = 0, yf = 0;         // soil over the toe
  double QG = 0, QQ = 0, xq = 0;         // surface loads over the heel
  // Earth pressure on the fictitious plane.
  double delta = 0, K = 0, Ka = 0, K0 = 0, cAct = 0, Hpl = 0, y0 = 0;
  double EG = 0, yG = 0, EQ = 0, yQ = 0;
  double EhG = 0, EvG = 0, EhQ = 0, EvQ = 0;
  // Passive resistance in front of the wall.
  double Kp = 0, twoSqrtKp = 0, cPas = 0, Ep = 0, EpMob = 0, yP = 0, hp = 0, deltaA = 0;
  double gBs = 0, gFs = 0;
};

// Active coefficient, Mononobe-Okabe form (HRN EN 1998-5, (E.2), (E.3)); theta in radians,
// psi, beta, delta, phi in degrees. Static use: ActiveCoeff(0, 90, beta, delta, phi).
double ActiveCoeff(double theta, double psi, double beta, double delta, double phi);
// At-rest coefficient (HRN EN 1997-1, (9.1), (9.2)); angles in degrees.
double AtRestCoeff(double OCR, double beta, double phi);
// Passive coefficient (HRN EN 1998-5, (E.4), delta = 0); theta in radians, angles in degrees.
double PassiveCoeff(double theta, double psi, double beta, double phi);

// A pressure resultant and the height of its line of action above the column's bottom.
struct TPressureResultant {
  double E = 0, z = 0;
};
// Active column of height H: 800 strips of max((gamma z + q) K - 2c sqrt(K), 0).
TPressureResultant ActiveResultant(double H, double c, double q, double gamma, double K);
// Passive column of height h: 200 strips of 2c sqrt(K) + K gamma z.
TPressureResultant PassiveResultant(double h, double c, double gamma, double K);

// Unforeseen excavation in front of the wall (HRN EN 1997-1, 9.3.2.2(2)), m.
double ExcavationAllowance(const TWallInput &in, const TGeo &geo);

// Gravity, earth-pressure and passive blocks for one soil set; the plane reaches from the ground
// level at the heel end (geo.Hv) down to y0; kType 0 active, 1 at rest, 2 increased active.
TWallActions ComputeWallActions(const TWallInput &in, const TGeo &geo, const TSoilParams &soil,
                                double y0, double kappa, int kType);

// Copies the characteristic pressure diagrams (nDiag = 60), resultants and passive values.
void StoreEarthPressure(const TWallInput &in, const TWallActions &act, TResults &res);

// Coefficient and resultant lines of one evaluation; the pressure type follows in.kType, phi is
// the backfill angle of the evaluation.
void EarthBlock(TDoc &doc, const TWallInput &in, const TWallActions &actions, double phi);

// Report section 4 (characteristic actions table and figure 2).
void ActionsSection(TDoc &doc, const TWallInput &in, const TGeo &geo, const TWallActions &act);
// Symbol of the coefficient K of a pressure type in report lines: "K_a" active, "K_0" at rest,
// "K" increased active.
std::string PressureSymbol(int kType);

// What the seismic situation does with the passive resistance in front of the wall: not
// computed (no seismic situation), counted in at least one case, or neglected in every case.
enum class TSeismicPassive { NotComputed, Counted, Neglected };

// Report section 5 with subsection 5.1 (characteristic evaluation); seismic says how section 8
// treats the passive resistance, so that 5.1 states what the calculation does.
void EarthPressureSection(TDoc &doc, const TWallInput &in, const TWallActions &act,
                          TSeismicPassive seismic);
