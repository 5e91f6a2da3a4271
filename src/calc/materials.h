// Concrete, steel and exposure tables, the material properties derived from them, and the soil
// parameter sets (characteristic, EQU, GEO M2, seismic) that every earth-pressure evaluation takes.
#pragma once

#include "calc/geometry.h"
#include "calc/results.h"
#include "input/wall_input.h"

#include <array>
#include <string>

// Concrete classes by `cls` (HRN EN 1992-1-1, Table 3.1); the names are the option texts of
// `cls` in the parameter table.
struct TConcreteClass {
  double fck, fctm, Ecm, fctk05; // MPa; Ecm in GPa
};
inline constexpr std::array<TConcreteClass, 7> ConcreteClasses = {{
    {20, 2.2, 30, 1.5}, // C20/25
    {25, 2.6, 31, 1.8}, // C25/30
    {30, 2.9, 33, 2.0}, // C30/37
    {35, 3.2, 34, 2.2}, // C35/45
    {40, 3.5, 35, 2.5}, // C40/50
    {45, 3.8, 36, 2.7}, // C45/55
    {50, 4.1, 37, 2.9}, // C50/60
}};
static_assert(ConcreteClasses.size() == 7 &&
              static_cast<int>(ConcreteClasses.size()) == ChoiceCount(pnCls));

// Reinforcing steel by `stl` (the option texts of `stl`): all with f_yk = 500 MPa, E_s = 200 GPa.
static_assert(ChoiceCount(pnStl) == 3);

// Exposure classes by `exp` (names: the option texts of `exp`): minimum cover for durability in
// structural class S4 (mm) and the recommended crack width (mm) (HRN EN 1992-1-1, Tables 4.4N
// and 7.1N).
struct TExposureClass {
  int cMinDur;
  double wMaxRec;
};
inline constexpr std::array<TExposureClass, 11> ExposureClasses = {{
    {10, 0.4}, // X0
    {15, 0.4}, // XC1
    {25, 0.3}, // XC2
    {25, 0.3}, // XC3
    {30, 0.3}, // XC4
    {35, 0.3}, // XD1
    {40, 0.3}, // XD2
    {45, 0.3}, // XD3
    {35, 0.3}, // XS1
    {40, 0.3}, // XS2
    {45, 0.3}, // XS3
}};
static_assert(ExposureClasses.size() == 11 &&
              static_cast<int>(ExposureClasses.size()) == ChoiceCount(pnExp));

// Table rows and names for a choice value; out-of-range values are clamped to the table.
const TConcreteClass &ConcreteClass(int cls);
const TExposureClass &ExposureClass(int exp);
std::string ConcreteName(int cls);
std::string SteelName(int stl);
std::string ExposureName(int exp);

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

// Report section 3 (materials, cover with its check row, crack-width limit, soils).
void MaterialsSection(const TWallInput &in, const TGeo &geo, const TResults &res);
