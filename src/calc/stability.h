// Combining the actions into a resultant on the footing base, the contact stress under the
// footing, overturning about the toe (EQU) and the characteristic contact stress.
#pragma once

#include "calc/calc_pass.h"
#include "calc/earth_pressure.h"
#include "calc/geometry.h"
#include "calc/results.h"
#include "input/wall_input.h"

// Multipliers on the actions of TWallActions and on the forces at the stem top.
struct TLoadFactors {
  double fWc = 0, fWs = 0, fWf = 0, fQG = 0, fQQ = 0, fEvG = 0, fEvQ = 0, fVq = 0, fVg = 0,
         fEhG = 0, fEhQ = 0, fHq = 0, fHg = 0;
};

// Characteristic combination G + Q: every factor 1.
TLoadFactors CharacteristicFactors();
// "max V" of design approach 3: every action unfavourable (A1 on structural, A2 on
// geotechnical actions). Also STR-1 of the structural design.
TLoadFactors MaxVFactors(const TWallInput &in);
// "min V": favourable permanent vertical actions, variable vertical actions left out, E_v,G with
// the factor of E_h,G (one source). Also STR-2 of the structural design.
TLoadFactors MinVFactors(const TWallInput &in);
// Quasi-permanent G + psi2 Q.
TLoadFactors QuasiPermanentFactors(const TWallInput &in);

// Factored resultant on the footing base; moments about the toe.
struct TResultant {
  double V = 0, H = 0;
  double MStb = 0, MDst = 0; // kNm/m
  double xR = 0;             // distance from the toe, m
  double e = 0;              // B/2 - xR, positive towards the toe
};
TResultant Resultant(const TWallActions &actions, const TLoadFactors &factors, const TGeo &geo,
                     const TWallInput &in);

// Linear contact stress under the footing, without tension.
struct TContact {
  double sigL = 0, sigR = 0; // at x = 0 and x = B, kPa
  double Lc = 0;             // compressed length, m
  bool triangular = false;   // partial contact
  double xR = 0, V = 0, B = 0;
};
TContact ContactStress(double V, double xR, double B);
// Stress at distance x from the toe. Inline: the strip sums of the footing evaluate it for
// every strip.
inline double StressAt(const TContact &c, double x) {
  if (!c.triangular) return c.sigL + x * (c.sigR - c.sigL) / c.B;
  if (c.sigL > 0) return x >= c.Lc ? 0 : c.sigL * (1 - x / c.Lc);
  return c.B - c.Lc >= x ? 0 : (1 - (c.B - x) / c.Lc) * c.sigR;
}

// Overturning about the toe, EQU (HRN EN 1997-1, (2.4)).
struct TOverturning {
  double phiD = 0, cD = 0; // design backfill parameters
  double Edst = 0, Estb = 0, eta = 0;
};
TOverturning OverturningCheck(const TWallInput &in, const TWallActions &equActions,
                              const TGeo &geo);

// Section 6: the EQU evaluation and its check row in every pass, its lines in the report pass.
TOverturning OverturningSection(TCalcPass &pass, const TWallInput &in, const TGeo &geo);
// Head of section 7: partial factors, design soil parameters and the GEO earth block.
void GeoHeadSection(TDoc &doc, const TWallInput &in, const TWallActions &geoActions);
// Subsection 7.1: characteristic resultant and contact stress into the pass's results.
void ContactStressSection(TCalcPass &pass, const TWallInput &in, const TGeo &geo,
                          const TWallActions &charActions);
