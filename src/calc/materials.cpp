// Material properties, soil parameter sets, the concrete cover and report section 3.
#include "calc/materials.h"

#include "doc/document.h"
#include "doc/format.h"

#include <algorithm>
#include <string>

// Turns the choice indexes and partial factors of the wall input into numbers: concrete and steel
// properties, four soil parameter sets and the required cover. Each result is built afresh from
// the input on every call, so nothing here has to be initialised first. CoverCheck also reads the
// bar diameters from the results, so the bars must be chosen before it runs. MaterialsSection
// draws on these functions and prints their values as report section 3.
const TConcreteClass &ConcreteClass(int cls) {
  return ConcreteClasses[std::clamp(cls, 0, int(ConcreteClasses.size()) - 1)];
}

const TExposureClass &ExposureClass(int exp) {
  return ExposureClasses[std::clamp(exp, 0, int(ExposureClasses.size()) - 1)];
}

// The static_assert on ConcreteClasses ties its row count to ChoiceCount(pnCls), so name and
// properties clamp to the same index: cls = 9 gives 6 in both.
std::string ConcreteName(int cls) {
  return ChoiceText(pnCls, std::clamp(cls, 0, ChoiceCount(pnCls) - 1));
}

std::string SteelName(int stl) {
  return ChoiceText(pnStl, std::clamp(stl, 0, ChoiceCount(pnStl) - 1));
}

std::string ExposureName(int exp) {
  return ChoiceText(pnExp, std::clamp(exp, 0, ChoiceCount(pnExp) - 1));
}

// With cls = 2, gmc = 1.5 and gms = 1.15, fcd = 30/1.5 = 20 MPa and fyd = 500/1.15 = 434.8 MPa.
// Both factors are divisors and must be above zero.
TMaterial MaterialProps(const TWallInput &in) {
  const TConcreteClass &c = ConcreteClass(in.cls);
  TMaterial m;
  m.fck = c.fck;
  m.fctm = c.fctm;
  // Stays in GPa while Es is in MPa, so a modular ratio needs Ecm times 1000.
  m.Ecm = c.Ecm;
  // HRN EN 1992-1-1, (3.15) with alpha_cc = 1.0 (NA); 3.2.7.
  m.fcd = c.fck * 1.0 / in.gmc;
  m.fyd = 500 / in.gms;
  m.fyk = 500;
  m.Es = 200000;
  m.fctk05 = c.fctk05;
  return m;
}

// The floor governs only for C20/25, where 0.26·2.2/500 = 0.00114; C25/30 already gives 0.00135.
double RhoMin(const TMaterial &mat) {
  return std::max(0.26 * mat.fctm / mat.fyk, 0.0013);
}

// The initialisers must keep the member order of TSoilParams, and a member left out would silently
// become 0.
TSoilParams CharacteristicSoil(const TWallInput &in) {
  return {.phiB = in.phiB,
          .cB = in.cB,
          .phiF = in.phiF,
          .cF = in.cF,
          .cuF = in.cuF,
          .gB = in.gB,
          .gF = in.gF};
}

// Only the backfill strengths are reduced; the soil under the footing keeps its characteristic
// values.
TSoilParams EquSoil(const TWallInput &in) {
  return {.phiB = DesignAngle(in.Ephi, in.phiB),
          .cB = in.cB / in.Ephi,
          .phiF = in.phiF,
          .cF = in.cF,
          .cuF = in.cuF,
          .gB = in.gB,
          .gF = in.gF};
}

// Strengths of both soils are reduced, each kind by its own factor, while unit weights stay as
// entered: cuF = 70 with M2cu = 1.4 gives 50 kPa.
TSoilParams GeoSoil(const TWallInput &in) {
  return {.phiB = DesignAngle(in.M2phi, in.phiB),
          .cB = in.cB / in.M2c,
          .phiF = DesignAngle(in.M2phi, in.phiF),
          .cF = in.cF / in.M2c,
          .cuF = in.cuF / in.M2cu,
          .gB = in.gB,
          .gF = in.gF};
}

// cF shares M2c with GeoSoil, so changing that factor moves the seismic set too.
TSoilParams SeismicSoil(const TWallInput &in) {
  return {.phiB = DesignAngle(in.EMphi, in.phiB),
          .cB = 0,
          .phiF = DesignAngle(in.EMphi, in.phiF),
          .cF = in.cF / in.M2c,
          .cuF = in.cuF / in.EMcu,
          .gB = in.gB,
          .gF = in.gF};
}

// For 20 mm bars in XC2, cMin = max(20, 25, 10) = 25 and cNomReq = max(40, 35) = 40 mm; cnom = 50
// then gives eta = 0.8.
TCover CoverCheck(const TWallInput &in, const TGeo &geo, const TResults &res) {
  TCover c;
  int phiMax = std::max({res.phS, res.phF, res.phU, res.phT, res.phH});
  if (geo.hasKey) phiMax = std::max(phiMax, res.phK);
  // Stored as double because the std::max list below needs one common type.
  c.phiMax = phiMax;
  c.cMinDur = ExposureClass(in.exp).cMinDur;
  // HRN EN 1992-1-1, (4.2): c_min = max(c_min,b; c_min,dur; 10 mm).
  c.cMin = std::max({c.phiMax, c.cMinDur, 10.0});
  // (4.1) with delta c_dev = 10 mm; a footing on blinding concrete needs at least 40 mm.
  c.cNomReq = std::max(40.0, c.cMin + 10);
  c.eta = c.cNomReq / in.cnom;
  return c;
}

void MaterialsSection(const TWallInput &in, const TGeo &geo, const TResults &res) {
  const TMaterial mat = MaterialProps(in);
  const TCover cover = CoverCheck(in, geo, res);
  // Everything below, including the cover's row in the check list, happens only while reporting.
  if (!Reporting()) return;

  const TExposureClass &ex = ExposureClass(in.exp);
  const std::string exName = ExposureName(in.exp);
  AddHeading("3. Gradiva");
  AddPara("Beton " + ConcreteName(in.cls) + ": f_{ck} = " + F0(mat.fck) +
          " MPa, f_{ctm} = " + F1(mat.fctm) + " MPa, E_{cm} = " + F0(mat.Ecm) + " GPa" +
          Paren("HRN EN 1992-1-1, 3.1.2, Tablica 3.1"));
  AddEq("f_{cd} = \\alpha_{cc}\\cdot f_{ck}/\\gamma_c = 1,0\\cdot " + F0(mat.fck) + "/" +
        F2(in.gmc) + " = " + F2(mat.fcd) + " MPa" + Ref("HRN EN 1992-1-1, (3.15)") +
        Paren("HRN EN 1992-1-1/NA:2015, 2.12"));
  AddPara("Armaturni čelik " + SteelName(in.stl) + ": f_{yk} = 500 MPa, E_s = 200 GPa" +
          Paren("HRN EN 1992-1-1, 3.2.2 i Prilog C"));
  AddEq("f_{yd} = f_{yk}/\\gamma_s = 500/" + F2(in.gms) + " = " + F1(mat.fyd) + " MPa" +
        Paren("HRN EN 1992-1-1, 3.2.7"));
  AddEq("Zaštitni sloj: razred izloženosti " + exName +
        ", razred konstrukcije S4 \\to c_{min,dur} = " + std::to_string(ex.cMinDur) + " mm" +
        Paren("HRN EN 1992-1-1, Tablica 4.4N; NA:2015, 2.19") +
        " ; c_{min,b} = \\O_{max} = " + F0(cover.phiMax) + " mm ; c_{min} = " + F0(cover.cMin) +
        " mm" + Ref("HRN EN 1992-1-1, (4.2)"));
  AddEq("c_{nom} = c_{min} + \\Delta c_{dev} = " + F0(cover.cMin) +
        " + 10 = " + F0(cover.cMin + 10) +
        " mm ; temelj na podložnom betonu c_{nom} \\ge 40 mm \\to c_{nom,req} = " +
        F0(cover.cNomReq) + " mm \\le c_{nom} = " + F0(in.cnom) +
        " mm \\to \\eta = " + F3(cover.eta) + " " + StatusText(cover.eta));
  AddCheck("Zaštitni sloj", exName + ", S4", "mm", cover.cNomReq, in.cnom, cover.eta,
           "HRN EN 1992-1-1, (4.1), (4.2)", 0);
  // The small tolerance lets a wmax equal to the limit pass despite rounding. A larger one only
  // prints a note and adds no check row.
  if (ex.wMaxRec + 1e-9 >= in.wmax)
    AddEq("w_{max} = " + F2(in.wmax) + " mm \\le " + F2(ex.wMaxRec) + " mm za razred " + exName +
          Paren("HRN EN 1992-1-1, 7.3.1, Tablica 7.1N") + " \\ok");
  else
    AddNote("\\cr Unesena w_{max} = " + F2(in.wmax) + " mm veća je od preporučene vrijednosti " +
            F2(ex.wMaxRec) + " mm za razred " + exName + " (HRN EN 1992-1-1, Tablica 7.1N).\\ck");
  AddPara("Zasip: \\gamma = " + F1(in.gB) + " kN/m^3, \\phi`_k = " + F1(in.phiB) +
          "°, c`_k = " + F1(in.cB) + " kPa. Temeljno tlo: \\gamma = " + F1(in.gF) +
          " kN/m^3, \\phi`_k = " + F1(in.phiF) + "°, c`_k = " + F1(in.cF) + " kPa, c_{u,k} = " +
          F1(in.cuF) + " kPa; uvjeti: " + (in.drn ? "nedrenirani" : "drenirani") + ".");
}
