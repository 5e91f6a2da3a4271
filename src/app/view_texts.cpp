// Texts of the summary list, the schedule grid, the status line and the error page.
#include "app/view_texts.h"

#include "app/param_editor.h"

#include "calc/materials.h"
#include "doc/codepage.h"
#include "doc/format.h"
#include "doc/markup.h"
#include "input/wall_input.h"
#include "report/html_writer.h"

std::vector<TSummaryRow> SummaryRows(const TResults &r) {
  std::vector<TSummaryRow> rows;
  if (!r.valid) return rows;
  rows.reserve(r.checks.size());
  for (const TCheck &c : r.checks) {
    TSummaryRow row;
    // The cells follow the order of SummaryColumns. Markup is stripped because the list shows
    // plain text; value and unit are joined first, so markup in the unit goes too.
    row.cells = {MarkupToPlain(c.name),
                 MarkupToPlain(c.combo),
                 MarkupToPlain(FormatNum(c.decimals, c.Ed) + " " + c.unit),
                 MarkupToPlain(FormatNum(c.decimals, c.Rd) + " " + c.unit),
                 FormatNum(3, c.eta),
                 CheckOk(c.eta) ? "OK" : "NE",
                 MarkupToPlain(c.clause)};
    // Status text and colour both come from CheckOk on the unrounded eta, so they agree with each
    // other even where the three printed decimals hide the difference.
    row.red = !CheckOk(c.eta);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<TGridRow> ScheduleGridRows(const TParamValues &params, const TResults &r) {
  std::vector<TGridRow> rows;
  if (!r.valid) return rows;
  // Spacing is held in millimetres and shown in centimetres: 150 gives "15,0".
  for (const TSchedRow &s : r.sched)
    rows.push_back({std::to_string(s.mark), s.desc, std::to_string(s.dia), F1(s.spacing / 10),
                    s.shapeName, std::to_string(s.lenCm), std::to_string(s.count), F2(s.totalLen),
                    F2(s.mass)});
  // The names of the clamped choices, as in the report's title paragraph.
  const TWallInput in = BuildWallInput(params);
  // Cells not set below stay empty strings. Index 1 is the description column and index 8 the last
  // one, which carries all three totals; concrete and formwork therefore name their own units in
  // the description.
  TGridRow steel{}, concrete{}, formwork{};
  steel[1] = "UKUPNO armatura " + SteelName(in.stl);
  steel[8] = F2(r.steelMass);
  concrete[1] = "Beton " + ConcreteName(in.cls) + " [m3]";
  concrete[8] = F2(r.concVol);
  formwork[1] = "Oplata [m2]";
  formwork[8] = F2(r.formwork);
  rows.push_back(steel);
  rows.push_back(concrete);
  rows.push_back(formwork);
  return rows;
}

std::string WindowStatusText(const TResults &r) {
  if (!r.valid) return "  Neispravni ulazni podaci.";
  // Writes a bar as diameter and spacing in centimetres: 12 and 150 give "fi12/15,0".
  const auto bar = [](int dia, double spacingMm) {
    return "fi" + std::to_string(dia) + "/" + F1(spacingMm / 10);
  };
  // Poz1 and Poz4 share the wall spacing sW, Poz2 and Poz3 the footing spacing sF. Starting from a
  // std::string makes the whole chain string concatenation.
  return std::string("  ") +
         (r.allOk ? "SVI DOKAZI ZADOVOLJAVAJU" : "NEKI DOKAZI NE ZADOVOLJAVAJU") +
         "  |  eta_max = " + F3(r.etaMax) + "  |  Armatura: Poz1 " + bar(r.phS, r.sW) + ", Poz2 " +
         bar(r.phT, r.sF) + ", Poz3 " + bar(r.phH, r.sF) + ", Poz4 " + bar(r.phF, r.sW) +
         "  |  Beton " + F3(r.concPerM) + " m3/m, armatura " + F1(r.steelPerM) + " kg/m";
}

std::string ErrorLabelText(const TResults &r) {
  // Depends on the error text alone, not on r.valid.
  return r.error.empty() ? std::string() : "  " + r.error;
}

std::string ReportErrorText(const std::string &error) {
  return "Proračun nije proveden: " + error;
}

std::string ParamToolTip(int i) {
  // i must be a valid parameter index; it goes straight into the table.
  const TParDef &d = ParDefs[i];
  std::string tip = MarkupToPlain(d.label) + "\nKljuč: " + d.key;
  if (d.kind == pkChoice) {
    tip += "\nIzbor:";
    // The number before each option is its index, the value that stands for the choice.
    for (int n = 0; n < ChoiceCount(i); ++n)
      tip += "\n  " + std::to_string(n) + " = " + ChoiceText(i, n);
    // A choice's default is stored as a number and converted to an option index: 2.0 names option
    // 2.
    tip += "\nZadano: " + ChoiceText(i, int(d.defaultValue));
  } else {
    // EditorNumber writes the default just as the number field would show it, 0.25 as "0,25".
    tip += "\nJedinica: " + MarkupToPlain(d.unit) + "\nZadano: " + EditorNumber(d.defaultValue);
    // The values the program accepts, as --params lists them.
    if (const std::string range = RangeText(i); !range.empty()) tip += "\nDopušteno: " + range;
  }
  return tip;
}
