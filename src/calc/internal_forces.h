// Internal forces of the stem, the toe, the heel and the shear key, the design records of
// their clamped sections, and report section 9.
#pragma once

#include <vector>

struct TWallInput;
struct TGeo;
struct TCalcPass;
struct TWallActions;
struct TLoadFactors;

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

// Design forces in the stem at depth z (pressure factors fG, fQ; top forces fHG, fHQ).
TSectionForces WallForces(const TWallInput &input, const TWallPressure &p, double z, double fG,
                          double fQ, double fHG, double fHQ);

// Quasi-permanent stem moment at depth z.
double WallMqp(const TWallInput &input, const TWallPressure &p, double z);

// Level of the footing's top surface (= its thickness) at x.
double FootingTopY(const TWallInput &input, const TGeo &geo, double x);

// Forces at the section x of the toe (toe = true; tension at the bottom positive) or of the
// heel (tension at the top positive) under the contact stress of the factored resultant.
TSectionForces FootingForces(const TWallInput &input, const TGeo &geo, const TWallActions &actions,
                             const TLoadFactors &factors, double x, bool toe);

// Shear key loaded by the full passive resistance, n intervals.
TKeyForces KeyForces(const TWallInput &input, const TGeo &geo, int n);

// Computes the internal forces of stem, footing and key with the bars in use, fills the section
// records, the diagrams and MEd* of the pass's results, and writes section 9 in the report pass.
void DesignMembers(TCalcPass &pass, const TWallInput &input, const TGeo &geo);
