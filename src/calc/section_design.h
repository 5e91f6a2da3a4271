// Design of one rectangular reinforced-concrete section, 1 m wide: bar area, bending with the
// rectangular stress block and shear resistance without shear reinforcement, and the report
// block that writes one section's design.
#pragma once

#include <string>

struct TMaterial;
struct TWallInput;
struct TResults;
class TDoc;

// Largest μ_Ed for which the section is designed without compression reinforcement; the report
// text states it rounded to 0,295.
constexpr double MuLimit = 0.2952;

struct TBendResult {
  double mu = 0;     // μ_Ed = |M_Ed| / (d² f_cd)
  double xi = 0;     // x/d of the stress block
  double z = 0;      // lever arm, m
  double AsReq = 0;  // mm²/m
  double AsMin = 0;  // mm²/m
  double AsNeed = 0; // max(AsMin, AsReq), mm²/m
  bool overLimit = false;
};

struct TShearResult {
  double k = 0, rhoL = 0, CRdc = 0;
  double vRdc = 0, vMin = 0; // MPa
  double VRdc = 0;           // kN/m
};

// Area of bars of diameter dia (mm) at spacing s (m), mm²/m.
double BarArea(int dia, double s);

// Bending design for the effective depth d and thickness h (m); only |MEd| (kNm/m) is used.
TBendResult DesignBending(const TMaterial &mat, double d, double h, double MEd);

// Shear resistance V_Rd,c for effective depth d (m) and tension reinforcement AsProv (mm²/m).
TShearResult ShearResistance(const TMaterial &mat, double gammaC, double d, double AsProv);

// Writes the design block of one section (s in m, AsProv = BarArea(dia, s)) and records its
// bending and shear check rows into res. Report pass only.
void ReportSectionDesign(TDoc &doc, TResults &res, const std::string &title, int dia,
                         const TMaterial &mat, const std::string &combo, const TWallInput &input,
                         double s, double AsProv, double d, double h, double VEd, double MEd);
