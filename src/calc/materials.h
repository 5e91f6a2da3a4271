// Concrete, steel and exposure tables, the material properties derived from them, and the soil
// parameter sets (characteristic, EQU, GEO M2, seismic) that every earth-pressure evaluation takes.
#pragma once

#include "calc/calc_pass.h"
#include "calc/geometry.h"
#include "calc/results.h"
#include "input/wall_input.h"

#include <array>
#include <string>

// Concrete classes by `cls` (HRN EN 1992-1-1, Table 3.1).
struct TConcreteClass {
  const char *name;
  double fck, fctm, Ecm, fctk05; // MPa; Ecm in GPa
};
inline constexpr std::array<TConcreteClass, 7> ConcreteClasses = {{
    {"C20/25", 20, 2.2, 30, 1.5},
    {"C25/30", 25, 2.6, 31, 1.8},
    {"C30/37", 30, 2.9, 33, 2.0},
    {"C35/45", 35, 3.2, 34, 2.2},
    {"C40/50", 40, 3.5, 35, 2.5},
    {"C45/55", 45, 3.8, 36, 2.7},
    {"C50/60", 50, 4.1, 37, 2.9},
}};
static_assert(ConcreteClasses.size() == 7);

// Reinforcing steel by `stl`; all with f_yk = 500 MPa, E_s = 200 GPa.
inline constexpr std::array<const char *, 3> SteelNames = {"B500A", "B500B", "B500C"};
static_assert(SteelNames.size() == 3);

// Exposure classes by `exp`: minimum cover for durability in structural class S4 (mm) and the
// recommended crack width (mm) (HRN EN 1992-1-1, Tables 4.4N and 7.1N).
struct TExposureClass {
  const char *name;
  int cMinDur;
  double wMaxRec;
};
inline constexpr std::array<TExposureClass, 11> ExposureClasses = {{
    {"X0", 10, 0.4},
    {"XC1", 15, 0.4},
    {"XC2", 25, 0.3},
    {"XC3", 25, 0.3},
    {"XC4", 30, 0.3},
    {"XD1", 35, 0.3},
    {"XD2", 40, 0.3},
    {"XD3", 45, 0.3},
    {"XS1", 35, 0.3},
    {"XS2", 40, 0.3},
    {"XS3", 45, 0.3},
}};
static_assert(ExposureClasses.size() == 11);

// Table rows for a choice value; out-of-range values are clamped to the table.
const TConcreteClass &ConcreteClass(int cls);
const char *SteelName(int stl);
const TExposureClass &ExposureClass(int exp);

// Design properties of concrete and steel; MPa unless said.
struct TMaterial {
  double fck = 0, fctm = 0;
  double Ecm = 0; // GPa
  double fcd = 0, fyd = 0, fyk = 0;
  double Es = 0; // MPa
  double fctk05 = 0;
};

// fcd = 1.0 fck / gmc, fyd = 500 / gms.
TMaterial MaterialProps(const TWallInput &in);
// Minimum reinforcement ratio max(0.26 fctm/fyk, 0.0013) (HRN EN 1992-1-1, (9.1N)).
double RhoMin(const TMaterial &mat);

// One soil parameter set: friction angles in degrees, strengths in kPa, unit weights in kN/m3.
struct TSoilParams {
  double phiB = 0, cB = 0, phiF = 0, cF = 0, cuF = 0, gB = 0, gF = 0;
};

// Characteristic values (sections 4, 5, 7.1).
TSoilParams CharacteristicSoil(const TWallInput &in);
// EQU: backfill angle and cohesion both reduced with `Ephi`.
TSoilParams EquSoil(const TWallInput &in);
// GEO, set M2 (sections 7.2, 7.3, structural design).
TSoilParams GeoSoil(const TWallInput &in);
// Seismic: angles with `EMphi`, no backfill cohesion, c'_F with `M2c`, c_u with `EMcu`.
TSoilParams SeismicSoil(const TWallInput &in);

// Concrete cover for durability and bond (HRN EN 1992-1-1, 4.4.1).
struct TCover {
  double phiMax = 0;  // largest bar diameter in use, mm
  double cMinDur = 0; // mm
  double cMin = 0;    // mm
  double cNomReq = 0; // required nominal cover, mm
  double eta = 0;     // cNomReq / cnom
};
// Uses the diameters in use of res (phK only with a key).
TCover CoverCheck(const TWallInput &in, const TGeo &geo, const TResults &res);

// Section 3: the cover check row in every pass, the section's text in the report pass.
void MaterialsSection(TCalcPass &pass, const TWallInput &in, const TGeo &geo);
// Report section 3 (materials, cover, crack-width limit, soils).
void WriteMaterialsSection(TDoc &doc, const TWallInput &in, const TCover &cover);
