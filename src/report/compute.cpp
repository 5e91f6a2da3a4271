// The compute driver (validation, two calculation passes, summary block) and the main
// calculation in report order.
#include "report/compute.h"

#include "calc/bar_selection.h"
#include "calc/computation_cache.h"
#include "calc/detailing.h"
#include "calc/geometry.h"
#include "calc/geotechnics.h"
#include "calc/internal_forces.h"
#include "calc/materials.h"
#include "calc/seismic.h"
#include "calc/structural_design.h"
#include "calc/validation.h"
#include "doc/format.h"
#include "doc/markup.h"
#include "input/fault.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace {

constexpr int FaultFlags = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

// Turns a raised floating-point flag into the one fault type; the calculation relies on
// division by zero, invalid operations and overflow aborting the recomputation.
void ThrowOnFloatingPointFault() {
  int raised = std::fetestexcept(FaultFlags);
  if (!raised) return;
  std::feclearexcept(FE_ALL_EXCEPT);
  std::string what = (raised & FE_DIVBYZERO)  ? "dijeljenje nulom"
                     : (raised & FE_OVERFLOW) ? "prekoračenje brojčanog opsega"
                                              : "nedopuštena računska operacija";
  throw TFault("Proračun je prekinut zbog računske pogreške (" + what +
               "). Provjerite ulazne podatke.");
}

void WriteStandardsSection(TDoc &doc) {
  doc.AddHeading("1. Primijenjeni propisi i norme");
  doc.AddPara("Tehnički propis za građevinske konstrukcije (NN 17/17, 75/20, 7/22) i norme s "
              "nacionalnim dodacima: HRN EN 1990:2011 + /NA:2011; HRN EN 1991-1-1:2012 + /NA:2012; "
              "HRN EN 1992-1-1:2013 + /A1:2015 + /NA:2015; HRN EN 1997-1:2012 + /A1:2014 + "
              "/NA:2016; HRN EN 1998-1:2011 + /NA:2011 + /NA:2011/A1:2021; HRN EN 1998-5:2011 + "
              "/NA:2011.");
  doc.AddNote(
      "Proračun se provodi za traku zida duljine 1 m (ravninsko stanje). Sile u kN/m, "
      "momenti u kNm/m, naprezanja u kPa. Ishodište koordinata: prednji donji rub temelja "
      "(x prema zasipu, y prema gore). Podzemna voda nije obuhvaćena (pretpostavljena trajna "
      "drenaža zasipa). Slijeganja i opća stabilnost kosine (HRN EN 1997-1, 9.7.2 i 11) nisu "
      "obuhvaćeni.");
  doc.AddNote("Proračunski pristup PP3 (HRN EN 1997-1:2012/NA:2016, 2.1.11): A1* na konstrukcijska "
              "djelovanja, A2† na geotehnička djelovanja, M2 na parametre tla, otpornosti izrazom "
              "(2.7a), \\gamma_R = 1,0.");
}

void WriteGeometrySection(TDoc &doc, const TWallInput &in, const TGeo &geo) {
  const double Ac = PolyArea(geo.footing).area + PolyArea(geo.stem).area;
  doc.AddHeading("2. Geometrija");
  doc.BeginTable("Veličina\tVrijednost\tVeličina\tVrijednost");
  doc.AddRow("Visina zida h\t" + F2(in.h) + " m" + "\t" + "Širina temelja B = b_1 + b_u + b_3" +
             "\t" + F2(geo.B) + " m");
  doc.AddRow("Debljina zida vrh / dno b_o / b_u\t" + F2(in.tTop) + " / " + F2(in.tBot) + " m" +
             "\t" + "Ukupna visina H = d + h" + "\t" + F2(geo.H) + " m");
  doc.AddRow("Prednja / stražnja peta b_1 / b_3\t" + F2(in.b1) + " / " + F2(in.b3) + " m" + "\t" +
             "Visina fiktivne ravnine H_v" + "\t" + F3(geo.Hv) + " m");
  doc.AddRow("Debljine ploče d_1 / d / d_3\t" + F2(in.d1) + " / " + F2(in.df) + " / " + F2(in.d3) +
             " m" + "\t" + "Nagib terena \\beta" + "\t" + F1(in.beta) + "°");
  doc.AddRow("Tlo ispred zida h_f\t" + F2(in.hf) + " m" + "\t" + "Površina betona A_c" + "\t" +
             F3(Ac) + " m^2");
  if (geo.hasKey)
    doc.AddRow("Posmični zub x_z / h_z\t" + F2(geo.kx) + " / " + F2(geo.kh) + " m" + "\t" +
               "Širina zuba b_{z,g} / b_{z,d}" + "\t" + F2(geo.kbt) + " / " + F2(geo.kbb) + " m");
  doc.EndTable();
  doc.AddFigure(fgGeometry, "Slika 1. Geometrija potpornog zida", 16.0, 11.0);
  doc.AddEq("H_v = H + (B – x_{bt})\\cdot tan\\beta = " + F3(geo.H) + " + (" + F3(geo.B) + " – " +
            F3(geo.xBT) + ")\\cdot tan" + F1(in.beta) + "° = " + F3(geo.Hv) + " m");
  doc.AddNote("Tlak tla za dokaze vanjske stabilnosti računa se na vertikalnoj fiktivnoj ravnini "
              "kroz kraj stražnje pete; tlo iznad stražnje pete smatra se dijelom kliznog tijela "
              "zida.");
}

// A section that does not apply: its heading and one sentence why.
void WriteOmittedSection(TDoc &doc, const std::string &heading, const std::string &why) {
  doc.AddHeading(heading);
  doc.AddPara(why);
}

// A warning of the report: a note set in red. The sections write it where it arises; the
// summary repeats it under the conclusion with the number of its section.
struct TWarning {
  std::string text, section;
};
std::vector<TWarning> CollectWarnings(const TDoc &sections) {
  std::vector<TWarning> warnings;
  std::string section;
  for (int i = 0; i < sections.Count(); ++i) {
    const TDocItem &item = sections.Item(i);
    if (item.kind == dkHeading || item.kind == dkSubheading) {
      section = item.text.substr(0, item.text.find(' '));
      if (!section.empty() && section.back() == '.') section.pop_back();
    } else if (item.kind == dkNote && item.text.rfind("\\cr", 0) == 0) {
      std::string text = item.text.substr(3);
      if (!text.empty() && text.front() == ' ') text.erase(0, 1);
      if (text.size() >= 3 && text.compare(text.size() - 3, 3, "\\ck") == 0)
        text.resize(text.size() - 3);
      warnings.push_back({text, section});
    }
  }
  return warnings;
}

// Figure captions numbered in the order the figures appear ("Slika 1." ...), whichever
// figures a wall has.
void NumberFigures(TDoc &doc) {
  const std::string word = "Slika ";
  int number = 0;
  for (int i = 0; i < doc.Count(); ++i) {
    TDocItem &item = doc.Item(i);
    if (item.kind != dkFigure || item.text.rfind(word, 0) != 0) continue;
    const size_t dot = item.text.find('.', word.size());
    if (dot == std::string::npos) continue;
    item.text.replace(word.size(), dot - word.size(), std::to_string(++number));
  }
}

// Title, material paragraph, summary of all checks, conclusion, the warnings of the sections
// and rule.
void WriteSummaryBlock(TDoc &doc, const TWallInput &in, const TResults &res,
                       const TProjectInfo &info, const std::vector<TWarning> &warnings) {
  doc.AddTitle("STATIČKI PRORAČUN AB KONZOLNOG POTPORNOG ZIDA");
  // The project's data under the title, as the engineer entered it; a field left empty leaves
  // no line.
  for (int f = 0; f < ProjectFieldCount; ++f)
    if (!info[f].empty())
      doc.AddPara(std::string("\\bf ") + ProjectFields[f].label + ":\\bf  " +
                  EscapeMarkup(info[f]));
  doc.AddPara("Beton " + ConcreteName(in.cls) + ", armatura " + SteelName(in.stl) +
              ", razred izloženosti " + ExposureName(in.exp) + ", c_{nom} = " + F0(in.cnom) +
              " mm. Norme: HRN EN 1990, HRN EN 1991-1-1, HRN EN 1992-1-1, " +
              "HRN EN 1997-1, HRN EN 1998-1, HRN EN 1998-5 s nacionalnim dodacima.");
  doc.AddHeading("PREGLED DOKAZA NOSIVOSTI I UPORABLJIVOSTI");
  doc.BeginTable("Dokaz\tKombinacija / presjek\tE_d\tR_d\t\\eta = E_d/R_d\tStatus\tIzraz");
  for (const TCheck &c : res.checks) {
    doc.AddRow(c.name + "\t" + c.combo + "\t" + FormatNum(c.decimals, c.Ed) + " " + c.unit + "\t" +
               FormatNum(c.decimals, c.Rd) + " " + c.unit + "\t" + F3(c.eta) + "\t" +
               (CheckOk(c.eta) ? "\\cg\\ok OK\\ck" : "\\cr\\no NE\\ck") + "\t" + c.clause);
  }
  doc.EndTable();
  if (res.allOk)
    doc.AddBox("\\cg\\bf ZAKLJUČAK: SVI DOKAZI ZADOVOLJAVAJU.\\bf\\ck  Najveći stupanj "
               "iskorištenosti \\eta_{max} = " +
               F3(res.etaMax) + ".");
  else
    doc.AddBox("\\cr\\bf ZAKLJUČAK: NEKI DOKAZI NE ZADOVOLJAVAJU\\bf\\ck  (\\eta_{max} = " +
               F3(res.etaMax) + ") – potrebno je promijeniti geometriju ili armaturu.");
  if (!warnings.empty()) {
    doc.AddPara(warnings.size() == 1 ? "\\bf Upozorenje proračuna:\\bf"
                                     : "\\bf Upozorenja proračuna:\\bf");
    for (const TWarning &w : warnings)
      doc.AddNote("\\cr " + w.text + (w.section.empty() ? "" : " (t. " + w.section + ")") + "\\ck");
  }
  doc.AddRule();
}

} // namespace

void CalculateWall(const TWallInput &in, TResults &res, TDoc *doc, TComputationCache *cache) {
  TCalcPass pass{res, doc, cache};
  const TGeo geo = BuildGeo(in);

  if (doc) {
    WriteStandardsSection(*doc);
    WriteGeometrySection(*doc, in, geo);
  }

  // Geotechnical analysis: sections 3 to 7.
  GeotechnicalAnalysis(pass, in, geo);

  // Seismic design situation: section 8. Without it the section keeps its number (the text
  // refers to "t. 8" and later sections by number) and says why it is empty.
  if (in.eq)
    SeismicSituation(pass, in, geo, in.h);
  else if (doc)
    WriteOmittedSection(*doc, SeismicSectionTitle, "Potresna proračunska situacija nije zadana.");

  // Structural design: sections 9 to 11.
  StructuralDesign(pass, in, geo);

  // Bars, schedule and quantities: sections 11.1 to 14.
  ReinforcementDetailing(pass, in, geo);
}

void ComputeAll(const TParamValues &params, TDoc *doc, TResults &results,
                const TProjectInfo &info) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const TWallInput in = BuildWallInput(params);
  results.checks.clear();
  results.bars.clear();
  results.sched.clear();
  results.valid = false;
  results.geo = BuildGeo(in);
  results.error = ValidateParams(params, in, results.geo);
  if (doc) doc->Clear();
  if (!results.error.empty()) return;
  // A value that is not a number or infinite, in a parameter that no rule above reads, would
  // run through the calculation quietly (arithmetic on NaN raises no flag) and come out as a
  // valid result: it is an invalid operation like any other.
  for (const double x : params)
    if (!std::isfinite(x)) std::feraiseexcept(FE_INVALID);
  ThrowOnFloatingPointFault();

  // The section records start from zero; the first pass fills them for the selection.
  results.wallSec = results.toeSec = results.heelSec = results.keySec = TSectionData{};

  UseEnteredBars(in, results);

  // The strip sums do not depend on the bars: the first pass computes them, the second reuses
  // them.
  TComputationCache cache;

  // The first pass records the same check rows as the report pass; they belong to the bars
  // entered, so the list is emptied again after it, also when the pass fails.
  try {
    CalculateWall(in, results, nullptr, &cache);
  } catch (...) {
    results.checks.clear();
    throw;
  }
  results.checks.clear();
  ThrowOnFloatingPointFault();

  // Automatic reinforcement selection.
  if (in.autoSel) SelectReinforcement(in, results);
  ThrowOnFloatingPointFault();

  // The sections go into a document of their own, destroyed on every exit; the summary block
  // that condenses their checks is written ahead of them. Without a document the pass records
  // the same results and checks and writes nothing.
  TDoc temp;
  CalculateWall(in, results, doc ? &temp : nullptr, &cache);
  ThrowOnFloatingPointFault();

  results.allOk = true;
  results.etaMax = 0;
  for (const TCheck &c : results.checks) {
    if (!CheckOk(c.eta)) results.allOk = false;
    results.etaMax = std::max(c.eta, results.etaMax);
  }
  if (doc) {
    WriteSummaryBlock(*doc, in, results, info, CollectWarnings(temp));
    doc->TakeItems(temp);
    NumberFigures(*doc);
  }
  results.valid = true;
}
