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

// Bending design for the effective depth d (m); only |MEd| (kNm/m) is used.
TBendResult DesignBending(const TMaterial &mat, double d, double MEd);

// Shear resistance V_Rd,c for effective depth d (m) and tension reinforcement AsProv (mm²/m).
TShearResult ShearResistance(const TMaterial &mat, double gammaC, double d, double AsProv);

// Bending and shear verification of one section with the provided area AsProv (mm²/m), effective
// depth d and thickness h (m), shear VEd (kN/m) and moment MEd (kNm/m).
struct TSectionCheck {
  double d = 0, h = 0, VEd = 0, MEd = 0, AsProv = 0; // the section as checked
  TBendResult bend;
  TShearResult shear;
  double etaB = 0; // A_s,need / A_s,prov; 9,99 over μ_lim, 99 without reinforcement
  double etaV = 0; // |V_Ed| / V_Rd,c; 99 without resistance
};
TSectionCheck CheckSection(const TMaterial &mat, const TWallInput &input, double AsProv, double d,
                           double h, double VEd, double MEd);

// The bending and shear check rows of one section.
void AddSectionChecks(TResults &res, const std::string &combo, const TSectionCheck &c);

// The design block of one section with bars of dia mm at spacing s (m).
void WriteSectionDesign(TDoc &doc, const std::string &title, int dia, const TMaterial &mat,
                        const TWallInput &input, double s, const TSectionCheck &c);
