// The compute driver: leading block, opening sections, invalid input and arithmetic faults.
#include "report/compute.h"

#include "input/fault.h"
#include "input/parameters.h"

#include "../param_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

int FindItem(const TDoc &doc, TDocKind kind, const std::string &text) {
  for (int i = 0; i < doc.Count(); ++i)
    if (doc.Item(i).kind == kind && doc.Item(i).text == text) return i;
  return -1;
}

TEST(ComputeAll, DefaultWallStartsWithSummaryThenOpeningSections) {
  TDoc doc;
  TResults res;
  ComputeAll(Defaults(), &doc, res);
  ASSERT_TRUE(res.valid);
  EXPECT_EQ(res.error, "");

  ASSERT_GE(doc.Count(), 15);
  EXPECT_EQ(doc.Item(0).kind, dkTitle);
  EXPECT_EQ(doc.Item(0).text, "STATIČKI PRORAČUN AB KONZOLNOG POTPORNOG ZIDA");
  EXPECT_EQ(doc.Item(1).kind, dkPara);
  EXPECT_EQ(doc.Item(1).text,
            "Beton C30/37, armatura B500B, razred izloženosti XC4, c_{nom} = 50 mm. Norme: "
            "HRN EN 1990, HRN EN 1991-1-1, HRN EN 1992-1-1, HRN EN 1997-1, HRN EN 1998-1, "
            "HRN EN 1998-5 s nacionalnim dodacima.");
  EXPECT_EQ(doc.Item(2).kind, dkHeading);
  EXPECT_EQ(doc.Item(2).text, "PREGLED DOKAZA NOSIVOSTI I UPORABLJIVOSTI");
  ASSERT_EQ(doc.Item(3).kind, dkTable);
  const auto &rows = *doc.Item(3).rows;
  EXPECT_EQ(rows[0], "Dokaz\tKombinacija / presjek\tE_d\tR_d\t\\eta = E_d/R_d\tStatus\tIzraz");
  EXPECT_EQ(rows.size(), res.checks.size() + 1);
  EXPECT_EQ(doc.Item(4).kind, dkBox);
  EXPECT_EQ(doc.Item(5).kind, dkRule);
  EXPECT_EQ(doc.Item(6).kind, dkHeading);
  EXPECT_EQ(doc.Item(6).text, "1. Primijenjeni propisi i norme");
  EXPECT_EQ(doc.Item(7).kind, dkPara);
  EXPECT_EQ(doc.Item(8).kind, dkNote);
  EXPECT_EQ(doc.Item(9).kind, dkNote);
  EXPECT_EQ(doc.Item(10).text, "2. Geometrija");

  // Geometry table: the default wall has a key, so six rows follow the header.
  ASSERT_EQ(doc.Item(11).kind, dkTable);
  const auto &geo = *doc.Item(11).rows;
  ASSERT_EQ(geo.size(), 7u);
  EXPECT_EQ(geo[1], "Visina zida h\t4,00 m\tŠirina temelja B = b_1 + b_u + b_3\t3,60 m");
  // A_c: footing 1,44 + 0,05 + 0,04 + 0,11 with the key 0,20; stem 4 · 0,325.
  EXPECT_EQ(geo[5], "Tlo ispred zida h_f\t1,00 m\tPovršina betona A_c\t3,140 m^2");
  EXPECT_EQ(geo[6], "Posmični zub x_z / h_z\t1,00 / 0,50 m\tŠirina zuba b_{z,g} / b_{z,d}\t"
                    "0,40 / 0,40 m");
  const TDocItem &fig = doc.Item(12);
  EXPECT_EQ(fig.kind, dkFigure);
  EXPECT_EQ(fig.figure, 1);
  EXPECT_EQ(fig.text, "Slika 1. Geometrija potpornog zida");
  EXPECT_EQ(fig.width, 16.0);
  EXPECT_EQ(fig.height, 11.0);
  EXPECT_EQ(doc.Item(13).kind, dkEq);
  EXPECT_EQ(doc.Item(13).text, "H_v = H + (B – x_{bt})\\cdot tan\\beta = 4,500 + (3,600 – 1,250)"
                               "\\cdot tan0,0° = 4,500 m");
  EXPECT_EQ(doc.Item(14).kind, dkNote);
}

TEST(ComputeAll, SummaryRowsAndConclusionFollowTheChecks) {
  TDoc doc;
  TResults res;
  ComputeAll(Defaults(), &doc, res);
  double etaMax = 0;
  bool allOk = true;
  for (const TCheck &c : res.checks) {
    etaMax = std::max(etaMax, c.eta);
    allOk = allOk && c.eta <= 1.0001;
  }
  EXPECT_EQ(res.etaMax, etaMax);
  EXPECT_EQ(res.allOk, allOk);
  const std::string box = doc.Item(4).text;
  if (allOk)
    EXPECT_EQ(box.rfind("\\cg\\bf ZAKLJUČAK: SVI DOKAZI ZADOVOLJAVAJU.\\bf\\ck  Najveći", 0), 0u);
  else
    EXPECT_EQ(box.rfind("\\cr\\bf ZAKLJUČAK: NEKI DOKAZI NE ZADOVOLJAVAJU\\bf\\ck  (", 0), 0u);
}

TEST(ComputeAll, NoKeyDropsTheKeyRowAndTheResultsNeedNoDocument) {
  TParamValues p = Defaults();
  Set(p, "useKey", 0);
  TDoc doc;
  TResults res;
  ComputeAll(p, &doc, res);
  ASSERT_TRUE(res.valid);
  int g = FindItem(doc, dkHeading, "2. Geometrija");
  ASSERT_GE(g, 0);
  EXPECT_EQ(doc.Item(g + 1).rows->size(), 6u);
  EXPECT_EQ(FindItem(doc, dkFigure, "Slika 5. Model klizanja uz posmični zub"), -1);

  TResults bare;
  ComputeAll(p, nullptr, bare);
  EXPECT_TRUE(bare.valid);
  EXPECT_EQ(bare.checks.size(), res.checks.size());
  EXPECT_EQ(bare.etaMax, res.etaMax);
  EXPECT_EQ(bare.allOk, res.allOk);
}

// The check rows of one pass, exactly.
void ExpectSameRows(const std::vector<TCheck> &a, const std::vector<TCheck> &b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(a[i].name + " / " + a[i].combo);
    EXPECT_EQ(a[i].name, b[i].name);
    EXPECT_EQ(a[i].combo, b[i].combo);
    EXPECT_EQ(a[i].unit, b[i].unit);
    EXPECT_EQ(a[i].clause, b[i].clause);
    EXPECT_EQ(a[i].Ed, b[i].Ed);
    EXPECT_EQ(a[i].Rd, b[i].Rd);
    EXPECT_EQ(a[i].eta, b[i].eta);
    EXPECT_EQ(a[i].decimals, b[i].decimals);
  }
}

TEST(ComputeAll, ThePassWithoutReportRecordsTheRowsOfTheReportPass) {
  // The default wall (key, seismic situation), the same with passive resistance in front, and
  // a wall without key with passive resistance and entered bars, and entered spacings outside
  // 10-20 cm (warned about in the report, never a check row).
  const std::vector<std::pair<const char *, double>> cases[] = {
      {},
      {{"usePas", 1}},
      {{"useKey", 0}, {"usePas", 1}, {"auto", 0}},
      {{"auto", 0}, {"sW", 25}, {"sF", 8}, {"sK", 30}}};
  for (const auto &set : cases) {
    SCOPED_TRACE(set.size());
    TParamValues p = Defaults();
    for (auto [key, v] : set)
      Set(p, key, v);
    TResults done;
    ComputeAll(p, nullptr, done);
    ASSERT_TRUE(done.valid);
    // Both passes once more with the bars of the recomputation.
    const TWallInput in = BuildWallInput(p);
    TResults silent = done, report = done;
    silent.checks.clear();
    report.checks.clear();
    CalculateWall(in, silent, nullptr);
    TDoc doc;
    CalculateWall(in, report, &doc);
    EXPECT_GT(doc.Count(), 100);
    EXPECT_GE(silent.checks.size(), 17u);
    ExpectSameRows(silent.checks, report.checks);
    ExpectSameRows(report.checks, done.checks);
  }
}

TEST(ComputeAll, InvalidInputLeavesAnEmptyDocumentAndTheMessage) {
  TParamValues p = Defaults();
  Set(p, "tTop", 0.5);
  TDoc doc;
  doc.AddPara("left over from the previous run");
  TResults res;
  res.checks.push_back(TCheck{"old", "", "", "", 1, 1, 1, 0});
  res.valid = true;
  ComputeAll(p, &doc, res);
  EXPECT_FALSE(res.valid);
  EXPECT_EQ(res.error, "Debljina zida u vrhu ne smije biti veća od debljine u dnu.");
  EXPECT_EQ(doc.Count(), 0);
  EXPECT_TRUE(res.checks.empty());
  EXPECT_EQ(res.geo.B, 1.0 + 0.4 + 2.2);
}

TEST(ComputeAll, EnteredBarsAreCopiedInMillimetres) {
  TParamValues p = Defaults();
  Set(p, "auto", 0);
  Set(p, "phS", 20);
  Set(p, "sW", 12.5);
  Set(p, "sF", 20);
  TResults res;
  ComputeAll(p, nullptr, res);
  ASSERT_TRUE(res.valid);
  EXPECT_EQ(res.phS, 20);
  EXPECT_EQ(res.phT, 14);
  EXPECT_DOUBLE_EQ(res.sW, 125.0);
  EXPECT_DOUBLE_EQ(res.sF, 200.0);
  EXPECT_DOUBLE_EQ(res.sK, 150.0);
}

TEST(ComputeAll, ArithmeticFaultAbortsCleanly) {
  // Each input passes the validation rules but cannot be computed: a top load that overflows
  // the resultant, a unit weight that overflows the weight of the wall in the first pass; and
  // values that are no numbers or infinite where no rule reads them (an EQU factor, the
  // undrained strength of drained ground), which would otherwise come out as a valid result
  // full of NaN. (A zero or negative factor no longer gets this far: the validation refuses it.)
  struct Case {
    std::vector<std::pair<const char *, double>> set;
    const char *reason;
  };
  const Case cases[] = {
      {{{"Vg", 1e308}}, "prekoračenje brojčanog opsega"},
      {{{"gc", 1e308}}, "prekoračenje brojčanog opsega"},
      {{{"EGd", std::numeric_limits<double>::quiet_NaN()}}, "nedopuštena računska operacija"},
      {{{"cuF", std::numeric_limits<double>::quiet_NaN()}}, "nedopuštena računska operacija"},
      {{{"A1Q", std::numeric_limits<double>::infinity()}}, "nedopuštena računska operacija"},
  };
  for (const Case &c : cases) {
    TParamValues p = Defaults();
    for (auto [key, v] : c.set)
      Set(p, key, v);
    TDoc doc;
    doc.AddPara("previous report");
    TResults res;
    try {
      ComputeAll(p, &doc, res);
      ADD_FAILURE() << "expected a fault for " << c.set[0].first;
    } catch (const TFault &f) {
      EXPECT_EQ(std::string(f.what()),
                std::string("Proračun je prekinut zbog računske pogreške (") + c.reason +
                    "). Provjerite ulazne podatke.");
    }
    EXPECT_FALSE(res.valid);
    EXPECT_EQ(doc.Count(), 0);

    // The next recomputation starts clean.
    ComputeAll(Defaults(), &doc, res);
    EXPECT_TRUE(res.valid);
    EXPECT_GT(doc.Count(), 0);
  }
}

} // namespace

namespace {

// The numbers of the headings (sections and subsections) and of the figure captions, in order.
std::vector<std::string> Numbers(const TDoc &doc, TDocKind kind) {
  std::vector<std::string> numbers;
  for (int i = 0; i < doc.Count(); ++i) {
    const TDocItem &item = doc.Item(i);
    if (item.kind == kind || (kind == dkHeading && item.kind == dkSubheading))
      numbers.push_back(item.text.substr(0, item.text.find(' ', kind == dkFigure ? 6 : 0)));
  }
  return numbers;
}

} // namespace

// Sections keep their numbers without gaps (an omitted section says why), and the figure
// captions are numbered in the order they appear, whichever figures a wall has.
TEST(ComputeAll, NumbersWithoutGaps) {
  TParamValues p = Defaults();
  Set(p, "useKey", 0);
  Set(p, "eq", 0);
  TDoc doc;
  TResults res;
  ComputeAll(p, &doc, res);
  ASSERT_TRUE(res.valid);
  const std::vector<std::string> headings = Numbers(doc, dkHeading);
  std::vector<std::string> sections;
  for (const std::string &h : headings)
    if (h.find('.') == h.size() - 1) sections.push_back(h);
  const std::vector<std::string> expected = {"1.", "2.", "3.",  "4.",  "5.",  "6.",  "7.",
                                             "8.", "9.", "10.", "11.", "12.", "13.", "14."};
  EXPECT_EQ(sections, expected);
  for (const char *sub : {"11.1", "11.2"})
    EXPECT_NE(std::find(headings.begin(), headings.end(), sub), headings.end()) << sub;
  EXPECT_EQ(std::find(headings.begin(), headings.end(), "11.3"), headings.end());
  const int eight = FindItem(doc, dkHeading, "8. Potresna proračunska situacija");
  ASSERT_GE(eight, 0);
  EXPECT_EQ(doc.Item(eight + 1).kind, dkPara);
  EXPECT_EQ(doc.Item(eight + 1).text, "Potresna proračunska situacija nije zadana.");
  EXPECT_EQ(Numbers(doc, dkFigure),
            (std::vector<std::string>{"Slika 1.", "Slika 2.", "Slika 3.", "Slika 4.", "Slika 5.",
                                      "Slika 6.", "Slika 7."}));
  // The shear diagram follows the moment diagram as figure 6 of this wall.
  EXPECT_GE(FindItem(doc, dkFigure,
                     "Slika 6. Dijagram poprečnih sila V_{Ed} (proračunske vrijednosti, PP3)"),
            0);
}

// A warning of a section (an entered spacing outside 10-20 cm) is listed under the conclusion
// with its section's number; a wall without warnings lists none.
TEST(ComputeAll, WarningsReachTheSummary) {
  TParamValues p = Defaults();
  Set(p, "auto", 0);
  Set(p, "sW", 25);
  TDoc doc;
  TResults res;
  ComputeAll(p, &doc, res);
  ASSERT_TRUE(res.valid);
  int box = -1, rule = -1;
  for (int i = 0; i < doc.Count() && rule < 0; ++i) {
    if (doc.Item(i).kind == dkBox && box < 0) box = i;
    if (doc.Item(i).kind == dkRule) rule = i;
  }
  ASSERT_GE(box, 0);
  ASSERT_EQ(rule, box + 3);
  EXPECT_EQ(doc.Item(box + 1).text, "\\bf Upozorenje proračuna:\\bf");
  const std::string &note = doc.Item(box + 2).text;
  EXPECT_EQ(doc.Item(box + 2).kind, dkNote);
  EXPECT_EQ(note.rfind("\\cr Upozorenje: razmak zid s = 25,0 cm izvan je ", 0), 0u) << note;
  EXPECT_NE(note.find("konstruktivnog raspona 10 cm \\le s \\le 20 cm. (t. 11)\\ck"),
            std::string::npos)
      << note;

  TDoc plain;
  ComputeAll(Defaults(), &plain, res);
  for (int i = 0; i < plain.Count() && plain.Item(i).kind != dkRule; ++i)
    EXPECT_NE(plain.Item(i).kind, dkNote) << plain.Item(i).text;
}
