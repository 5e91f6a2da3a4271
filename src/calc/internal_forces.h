// Internal forces of the stem, the toe, the heel and the shear key, the design records of
// their clamped sections, and report section 9.
#pragma once

#include "calc/earth_pressure.h"
#include "calc/geometry.h"
#include "calc/seismic.h"
#include "calc/stability.h"
#include "input/wall_input.h"

#include <vector>

struct TCalcPass;
struct TComputationCache;

// Earth pressure on the stem's back face for the structural design.
struct TWallPressure {
  double K = 0, Ka = 0, K0 = 0;
  double c = 0;      // cohesion used, kPa
  double deltaW = 0; // inclination on the wall face, degrees
  double gamma = 0;  // backfill unit weight, kN/m³
};

// Bending moment and shear force at one section.
struct TSectionForces {
  double M = 0, V = 0;
};

struct TKeyForces {
  std::vector<double> z, M, V; // n + 1 values from the footing base to the key tip
  double VEd = 0, MEd = 0;     // design values at the root
  double Ep = 0, Mk = 0;       // characteristic passive force and root moment
};

TWallPressure StrPressure(const TWallInput &input, double c, double phi);

// Moment and shear at depth z below the stem top from pressure p with surface load q.
TSectionForces WallPressureForces(const TWallPressure &p, double q, double z);

// Design forces in the stem at depth z from its characteristic pressure sums g (surface load q_G)
// and gq (q_G + q_Q): pressure factors fG, fQ; top forces fHG, fHQ.
TSectionForces CombineWallForces(const TWallInput &input, const TSectionForces &g,
                                 const TSectionForces &gq, double z, double fG, double fQ,
                                 double fHG, double fHQ);

// Design forces in the stem at depth z (pressure factors fG, fQ; top forces fHG, fHQ).
TSectionForces WallForces(const TWallInput &input, const TWallPressure &p, double z, double fG,
                          double fQ, double fHG, double fHQ);

// Quasi-permanent stem moment at depth z.
double WallMqp(const TWallInput &input, const TWallPressure &p, double z);

// Level of the footing's top surface (= its thickness) at x. Inline: the strip sums of the
// footing evaluate it for every strip.
inline double FootingTopY(const TWallInput &input, const TGeo &geo, double x) {
  // The toe top runs straight from d1 at the front edge to df at the front face, the heel top
  // from df at the back face to d3 at the heel end.
  if (geo.xF > 0 && x <= geo.xF) return input.d1 + x * (input.df - input.d1) / geo.xF;
  if (x > geo.xB && input.b3 > 0) return input.df + (input.d3 - input.df) * (x - geo.xB) / input.b3;
  return input.df;
}

// What presses on the footing strips besides the contact stress: factors on the concrete, on
// the soil over the toe and over the heel, the surface pressure on the heel where the surface
// loads act, and the vertical earth-pressure component at the heel end.
struct TFootingStripLoads {
  double fConcrete = 1, fSoilToe = 1, fSoilHeel = 1;
  double gF = 0, gB = 0; // unit weights of the soil over the toe and over the heel, kN/m³
  double qHeel = 0;      // kPa
  double Ev = 0;         // kN/m
};

// The strip model of the rigid footing: forces at the section x of the toe (toe = true; tension
// at the bottom positive) or of the heel (tension at the top positive) under contact stress cs.
TSectionForces StripFootingForces(const TWallInput &input, const TGeo &geo, const TContact &cs,
                                  const TFootingStripLoads &loads, double x, bool toe);

// Forces at the section x of the toe or of the heel under the contact stress of the factored
// resultant.
TSectionForces FootingForces(const TWallInput &input, const TGeo &geo, const TWallActions &actions,
                             const TLoadFactors &factors, double x, bool toe);

// Passive pressure on the key's front face at depth z below the footing base:
// factor·(K·γ·vf·(b + z) + cTerm), b the soil above the base in front.
struct TKeyPressure {
  double K = 1, cTerm = 0, vf = 1, factor = 1;
};

// Shear key under the passive pressure p, n intervals.
TKeyForces KeyForcesUnder(const TWallInput &input, const TGeo &geo, const TKeyPressure &p, int n);

// Shear key loaded by the full passive resistance, n intervals.
TKeyForces KeyForces(const TWallInput &input, const TGeo &geo, int n);

// The toe and heel forces at the wall faces and the key's root forces in one seismic case
// (partial factors 1.0), into the case's member fields; nothing for a lifted base.
void SeismicMemberForces(const TWallInput &input, const TGeo &geo, TSeismicCase &c);

// Footing forces of one combination at both faces and its resultant.
struct TFootingCombo {
  TSectionForces toe, heel;
  TResultant r;
};

// The stem forces that do not depend on the bars: one row of the 9.1 table.
struct TStemLoadRow {
  double z = 0, MG = 0, MQ = 0, MEd = 0, VEd = 0;
  bool seismic = false; // the seismic situation governs the row
};

// The design pressure on the stem, the four rows down to the base, the quasi-permanent base
// moment and the diagrams of the persistent situation (41 points).
struct TStemLoads {
  TWallPressure pSTR;
  TStemLoadRow rows[4];
  double Mqp = 0;
  std::vector<double> z, M, V;
};
TStemLoads StemLoads(const TWallInput &input);

// The design force of a section: the persistent one, or the seismic one where that is larger.
struct TGoverningForce {
  double value = 0;
  bool seismic = false;
};

// The footing (9.2): the actions with the M2 soil set, the three combinations at both faces, the
// governing forces at the faces and the toe and heel diagrams (21 and 31 points).
struct TFootingLoads {
  TWallActions actSTR;
  double KQP = 0; // coefficient of the quasi-permanent set (characteristic soil, kTypeS)
  TFootingCombo c1, c2, cQP;
  double MToe = 0, MHeel = 0, VToe = 0, VHeel = 0; // persistent situation
  // With the seismic situation: its largest forces at the faces (only when a case touches the
  // soil), and the design forces of both situations.
  bool seismic = false;
  TSeismicSectionForces toeE, heelE;
  TGoverningForce MToeD, VToeD, MHeelD, VHeelD;
  std::vector<double> toeX, toeM, toeV, heelX, heelM, heelV;
};
TFootingLoads FootingLoads(const TWallInput &input, const TGeo &geo, TComputationCache *cache);

// Computes the internal forces of stem, footing and key with the bars in use, fills the section
// records, the diagrams and MEd* of the pass's results, and writes section 9 in the report pass.
void DesignMembers(TCalcPass &pass, const TWallInput &input, const TGeo &geo);
