// Automatic choice of bar diameters and spacings: the largest trial spacing that satisfies
// bending, shear and crack width, moving to a larger diameter when none does.
#include "calc/bar_selection.h"

#include "calc/crack_width.h"
#include "calc/internal_forces.h"
#include "calc/materials.h"
#include "calc/results.h"
#include "calc/section_design.h"
#include "doc/document.h"
#include "doc/format.h"
#include "input/wall_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

TSpacingChoice EvalSpacings(const TSectionData &sec, int dia, const TMaterial &mat,
                            const TWallInput &input, std::vector<std::string> *rows) {
  TSpacingChoice choice;
  // The bending demand does not depend on the spacing.
  const TBendResult bend = DesignBending(mat, sec.d, sec.M);
  const double need = std::max(sec.AsFloor, bend.AsNeed);
  for (const int sMm : TrialSpacings) {
    const double s = sMm / 1000.0;
    const double As = BarArea(dia, s);
    const TShearResult shear = ShearResistance(mat, input.gmc, sec.d, As);
    double w = 0;
    if (std::fabs(sec.Mqp) > 0.01)
      w = CrackWidth(dia, mat, input.crp, input.cnom, s, As, sec.d, sec.h, sec.Mqp).wk;
    const bool ok =
        As >= need && !bend.overLimit && std::fabs(sec.V) <= shear.VRdc && w <= input.wmax;
    if (rows)
      rows->push_back(F1(sMm / 10.0) + "\t" + F0(As) + "\t" + F0(need) + "\t" + F1(shear.VRdc) +
                      "\t" + F3(w) + "\t" +
                      (ok ? "\\cg ispunjeni\\ck" : "\\cr nisu ispunjeni\\ck"));
    if (ok && !choice.found) {
      choice.found = true;
      choice.s = sMm;
    }
  }
  return choice;
}

TBarChoice SelectDiameter(int start, const TSectionData &sec, const TMaterial &mat,
                          const TWallInput &input) {
  for (const int dia : BarDiameters) {
    if (dia < start) continue;
    const TSpacingChoice c = EvalSpacings(sec, dia, mat, input, nullptr);
    if (c.found) return TBarChoice{dia, c.s, true};
  }
  return TBarChoice{}; // Ø28/100, not found: the second pass reports the failure
}

void UseEnteredBars(const TWallInput &input, TResults &results) {
  results.phS = input.phS;
  results.phF = input.phF;
  results.phU = input.phU;
  results.phT = input.phT;
  results.phH = input.phH;
  results.phK = input.phK;
  results.phD = input.phD;
  results.sW = 1000.0 * input.sW;
  results.sF = 1000.0 * input.sF;
  results.sK = 1000.0 * input.sK;
}

void SelectReinforcement(const TWallInput &input, TResults &results) {
  const TMaterial mat = MaterialProps(input);

  // Poz 1, wall back face; the depth belongs to the entered diameter.
  TSectionData wall = results.wallSec;
  wall.d = wall.h - (input.phS / 2.0 + input.cnom) / 1000;
  const TBarChoice c1 = SelectDiameter(input.phS, wall, mat, input);
  results.phS = c1.dia;

  // Poz 2 and 3, footing bottom and top, never below Ø12; one spacing for both layers.
  const TBarChoice c2 = SelectDiameter(std::max(12, input.phT), results.toeSec, mat, input);
  const TBarChoice c3 = SelectDiameter(std::max(12, input.phH), results.heelSec, mat, input);
  results.phT = c2.dia;
  results.phH = c3.dia;
  results.sF = std::min(c2.s, c3.s);

  // Poz 4, wall front face, constructive: ρ_min·d and 0,001·A_c.
  const double d4 = input.tBot - (input.phF / 2.0 + input.cnom) / 1000;
  const double need4 = std::max(RhoMin(mat) * d4 * 1e6, 0.001 * input.tBot * 1e6);
  int ph4 = input.phF;
  double s4 = TrialSpacings.back(); // also when no table diameter is tried
  bool found4 = false;
  for (const int dia : BarDiameters) {
    if (dia < input.phF) continue;
    for (const int sMm : TrialSpacings) {
      s4 = sMm;
      if (BarArea(dia, sMm / 1000.0) >= need4) {
        ph4 = dia;
        found4 = true;
        break;
      }
    }
    if (found4) break;
  }
  results.phF = ph4;

  // One spacing for Poz 1, Poz 4 and the U-bar Poz 7 at the wall top.
  results.sW = std::min(200.0, std::min(s4, c1.s));
  results.phU = input.phU;

  // Poz 8, shear key (Ø8 and Ø10 allowed).
  if (results.keySec.h > 0) {
    const TBarChoice c8 = SelectDiameter(input.phK, results.keySec, mat, input);
    results.phK = c8.dia;
    results.sK = c8.s;
  } else {
    results.phK = input.phK;
    results.sK = 1000 * input.sK;
  }
  results.phD = input.phD;
}

namespace {

void SpacingTable(TDoc &doc, const std::string &title, const TSectionData &sec, int dia,
                  const TMaterial &mat, const TWallInput &input) {
  doc.AddPara(title);
  doc.BeginTable(
      "s [cm]\tA_{s,prov} [mm^2/m]\tA_{s,req} [mm^2/m]\tV_{Rd,c} [kN/m]\tw_k [mm]\tUvjeti");
  std::vector<std::string> rows;
  EvalSpacings(sec, dia, mat, input, &rows);
  for (const std::string &row : rows)
    doc.AddRow(row);
  doc.EndTable();
}

// A spacing of the report line above, named as there; mm.
struct TNamedSpacing {
  const char *name;
  double s;
};

// Entered bars are used as they are, so a spacing outside the constructive range 10-20 cm is
// only warned about, in red, under its line (no check row). The decision follows the printed
// value, so a reader never sees a warning about "20,0 cm".
void WarnSpacingsOutsideRange(TDoc &doc, std::initializer_list<TNamedSpacing> spacings) {
  std::vector<std::string> outside;
  for (const TNamedSpacing &sp : spacings) {
    const std::string shown = F1(sp.s / 10);
    std::string point = shown;
    std::replace(point.begin(), point.end(), ',', '.');
    double cm = 0;
    const auto [end, ec] = std::from_chars(point.data(), point.data() + point.size(), cm);
    const bool number = ec == std::errc() && end == point.data() + point.size();
    if (!number || cm < 10 || cm > 20)
      outside.push_back(std::string(sp.name) + " s = " + shown + " cm");
  }
  if (outside.empty()) return;
  std::string list = outside[0];
  for (size_t i = 1; i < outside.size(); ++i)
    list += (i + 1 == outside.size() ? " i " : ", ") + outside[i];
  doc.AddNote("\\cr Upozorenje: " + std::string(outside.size() == 1 ? "razmak " : "razmaci ") +
              list + (outside.size() == 1 ? " izvan je" : " izvan su") +
              " konstruktivnog raspona 10 cm \\le s \\le 20 cm.\\ck");
}

} // namespace

void ReportReinforcementChoice(TDoc &doc, const TWallInput &input, const TGeo &geo,
                               const TResults &results, const TMaterial &mat) {
  doc.AddHeading("11. Armatura");
  if (input.autoSel) {
    doc.AddPara(
        "Automatski izbor: za svaku poziciju odabire se najveći razmak u koracima 2,5 cm "
        "unutar 10–20 cm za koji vrijedi A_{s,prov} \\ge max(A_{s,req}; A_{s,min}), V_{Ed} "
        "\\le V_{Rd,c} i w_k \\le w_{max}; ako niti s = 10 cm ne zadovoljava, povećava se "
        "promjer šipke. Razmak šipki gornje i donje zone temelja je jednak, kao i razmak Poz "
        "1, Poz 4 i Poz 7 u zidu.");
    SpacingTable(doc, "\\bf Poz 1 – zid, stražnje lice, \\O" + std::to_string(results.phS) + "\\bf",
                 results.wallSec, results.phS, mat, input);
    SpacingTable(doc, "\\bf Poz 2 – temelj, donja zona, \\O" + std::to_string(results.phT) + "\\bf",
                 results.toeSec, results.phT, mat, input);
    SpacingTable(doc,
                 "\\bf Poz 3 – temelj, gornja zona, \\O" + std::to_string(results.phH) + "\\bf",
                 results.heelSec, results.phH, mat, input);
    if (geo.hasKey)
      SpacingTable(doc, "\\bf Poz 8 – posmični zub, \\O" + std::to_string(results.phK) + "\\bf",
                   results.keySec, results.phK, mat, input);
  } else {
    doc.AddPara("Ručni unos armature (automatski izbor isključen).");
  }
  doc.AddEq("Usvojeno: temelj s = " + F1(results.sF / 10) + " cm (Poz 2 \\O" +
            std::to_string(results.phT) + ", Poz 3 \\O" + std::to_string(results.phH) +
            ") ; zid s = " + F1(results.sW / 10) + " cm (Poz 1 \\O" + std::to_string(results.phS) +
            ", Poz 4 \\O" + std::to_string(results.phF) + ", Poz 7 \\O" +
            std::to_string(results.phU) + ")" + " ; konstruktivno 10 cm \\le s \\le 20 cm" +
            Paren("HRN EN 1992-1-1, 8.2(2), 9.3.1.1(3); NA:2015, 2.83"));
  WarnSpacingsOutsideRange(doc, {{"temelj", results.sF}, {"zid", results.sW}});
  if (geo.hasKey) {
    doc.AddEq("Posmični zub: Poz 8 \\O" + std::to_string(results.phK) + "/" + F1(results.sK / 10) +
              " cm");
    WarnSpacingsOutsideRange(doc, {{"posmični zub", results.sK}});
  }
}
