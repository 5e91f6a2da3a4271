// Sentences of the report that depend on what the calculation did: the seismic sentence of 9.1,
// the passive-resistance note of 5.1, the warning on entered spacings in 11, the design symbol
// of the passive resistance in 7.2 and the pressure coefficient of the quasi-permanent
// combination in 9.2 and 10.1.
#include "report/compute.h"

#include "input/parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using TSettings = std::vector<std::pair<const char *, double>>;

struct TReport {
  TDoc doc;
  TResults res;
};

// The full report of the default wall with the given parameters changed.
void Compute(const TSettings &set, TReport &r) {
  TParamValues p{};
  LoadDefaults(p);
  for (const auto &[key, v] : set) {
    const int i = FindParam(key);
    ASSERT_GE(i, 0) << key;
    p[i] = v;
  }
  ComputeAll(p, &r.doc, r.res);
  ASSERT_TRUE(r.res.valid) << r.res.error;
}

// Index of the first item whose text starts with prefix; -1 when none.
int FindStart(const TDoc &doc, const std::string &prefix) {
  for (int i = 0; i < doc.Count(); ++i)
    if (doc.Item(i).text.rfind(prefix, 0) == 0) return i;
  return -1;
}

// Index of the first table whose header row starts with prefix; -1 when none.
int FindTable(const TDoc &doc, const std::string &prefix) {
  for (int i = 0; i < doc.Count(); ++i)
    if (doc.Item(i).kind == dkTable && !doc.Item(i).rows->empty() &&
        doc.Item(i).rows->front().rfind(prefix, 0) == 0)
      return i;
  return -1;
}

// The table row of the given table item that starts with prefix; empty when none.
std::string RowStart(const TDoc &doc, int table, const std::string &prefix) {
  for (const std::string &row : *doc.Item(table).rows)
    if (row.rfind(prefix, 0) == 0) return row;
  return {};
}

const std::string StemNoteBase =
    "z – dubina presjeka od vrha zida. M_{G,k} i M_{Q,k} – momenti bez parcijalnih faktora "
    "(tlak tla s parametrima M2). Moment M_{qp} za GSU računa se s karakterističnim parametrima "
    "tla (M1).";

TEST(ReportStatements, StemNoteNamesSectionEightOnlyWithTheSeismicSituation) {
  const struct {
    double eq;
    std::string note;
  } cases[] = {
      {1, StemNoteBase + " Za potresnu situaciju zid se provjerava s mjerodavnim (većim) momentom "
                         "iz t. 8."},
      {0, StemNoteBase},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.eq);
    TReport r;
    Compute({{"eq", c.eq}}, r);
    const int note = FindStart(r.doc, "z – dubina presjeka od vrha zida.");
    ASSERT_GE(note, 0);
    EXPECT_EQ(r.doc.Item(note).kind, dkNote);
    EXPECT_EQ(r.doc.Item(note).text, c.note);
    // The section keeps its number; without the situation it says why it is empty.
    const int head = FindStart(r.doc, "8. Potresna proračunska situacija");
    ASSERT_GE(head, 0);
    EXPECT_EQ(r.doc.Item(head + 1).text == "Potresna proračunska situacija nije zadana.",
              c.eq == 0);
  }
}

const std::string PassiveNoteEnd =
    " Mora se osigurati da tlo ispred zida neće biti trajno uklonjeno.";

TEST(ReportStatements, PassiveNoteSaysWhatTheSeismicSituationDoes) {
  // hf = 0.2 m lies below the unforeseen excavation: no passive soil in front of the wall in
  // any situation, so section 8 has R_p,d = 0 in every case.
  const struct {
    const char *name;
    TSettings set;
    std::string note;
    bool seismicRp; // some case of section 8 has R_p,d > 0
  } cases[] = {
      {"no seismic situation",
       {{"usePas", 1}, {"eq", 0}},
       "Pasivni otpor uzima se samo kao otpor klizanju; u dokazu prevrtanja i nosivosti tla se "
       "zanemaruje (na strani sigurnosti)." +
           PassiveNoteEnd,
       false},
      {"seismic, key",
       {{"usePas", 1}},
       "Pasivni otpor uzima se kao otpor klizanju; u dokazu prevrtanja i nosivosti tla (t. 6 i "
       "7.3) se zanemaruje (na strani sigurnosti). U potresnoj situaciji uzima se u obzir kako je "
       "prikazano u t. 8 (R_{p,d} u tablici slučajeva)." +
           PassiveNoteEnd,
       true},
      {"seismic, no key",
       {{"usePas", 1}, {"useKey", 0}},
       "Pasivni otpor uzima se kao otpor klizanju; u dokazu prevrtanja i nosivosti tla (t. 6 i "
       "7.3) se zanemaruje (na strani sigurnosti). U potresnoj situaciji uzima se u obzir kako je "
       "prikazano u t. 8 (R_{p,d} u tablici slučajeva)." +
           PassiveNoteEnd,
       true},
      {"seismic, no key, no passive soil",
       {{"usePas", 1}, {"useKey", 0}, {"hf", 0.2}},
       "Pasivni otpor uzima se samo kao otpor klizanju; u dokazu prevrtanja, nosivosti tla i u "
       "potresnoj situaciji se zanemaruje (na strani sigurnosti)." +
           PassiveNoteEnd,
       false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TReport r;
    Compute(c.set, r);
    const int sub = FindStart(r.doc, "5.1 Pasivni otpor tla ispred zida");
    ASSERT_GE(sub, 0);
    const int note = FindStart(r.doc, "Pasivni otpor uzima se");
    ASSERT_GT(note, sub);
    EXPECT_EQ(r.doc.Item(note).kind, dkNote);
    EXPECT_EQ(r.doc.Item(note).text, c.note);

    // The note agrees with the R_p,d column of the case table of section 8.
    const int head = FindStart(r.doc, "8. Potresna proračunska situacija");
    ASSERT_GE(head, 0);
    if (r.doc.Item(head + 1).text == "Potresna proračunska situacija nije zadana.") {
      EXPECT_FALSE(c.seismicRp);
      continue;
    }
    const int table = FindTable(r.doc, "Slučaj\t");
    ASSERT_GT(table, head);
    const std::vector<std::string> &rows = *r.doc.Item(table).rows;
    ASSERT_GE(rows.size(), 3u);
    bool anyRp = false;
    for (size_t i = 1; i < rows.size(); ++i) {
      std::vector<std::string> cells;
      size_t from = 0;
      for (size_t tab; (tab = rows[i].find('\t', from)) != std::string::npos; from = tab + 1)
        cells.push_back(rows[i].substr(from, tab - from));
      cells.push_back(rows[i].substr(from));
      ASSERT_EQ(cells.size(), 12u);
      anyRp = anyRp || cells[8] != "0,00";
    }
    EXPECT_EQ(anyRp, c.seismicRp);
  }
}

TEST(ReportStatements, EnteredSpacingsOutsideTheRangeAreWarnedInRed) {
  const std::string line = "Usvojeno: temelj s = ";
  const std::string range = " konstruktivnog raspona 10 cm \\le s \\le 20 cm.\\ck";
  const struct {
    TSettings set;
    std::string warning;    // under the line of wall and footing; empty: none
    std::string keyWarning; // under the key's line; empty: none
  } cases[] = {
      {{{"auto", 0}, {"sW", 25}}, "\\cr Upozorenje: razmak zid s = 25,0 cm izvan je" + range, ""},
      {{{"auto", 0}, {"sW", 25}, {"sF", 8}},
       "\\cr Upozorenje: razmaci temelj s = 8,0 cm i zid s = 25,0 cm izvan su" + range,
       ""},
      // The limits themselves, and a value printed as 20,0 cm, are inside.
      {{{"auto", 0}, {"sW", 20}, {"sF", 10}, {"sK", 20.04}}, "", ""},
      // 20,05 cm prints as 20,1 cm.
      {{{"auto", 0}, {"sF", 20.05}},
       "\\cr Upozorenje: razmak temelj s = 20,1 cm izvan je" + range,
       ""},
      {{{"auto", 0}, {"sK", 30}},
       "",
       "\\cr Upozorenje: razmak posmični zub s = 30,0 cm izvan je" + range},
      // The automatic selection stays inside the range: no warning.
      {{{"sW", 25}, {"sF", 8}, {"sK", 30}}, "", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.warning + c.keyWarning);
    TReport r;
    Compute(c.set, r);
    int at = FindStart(r.doc, line);
    ASSERT_GE(at, 0);
    ASSERT_EQ(r.doc.Item(at).kind, dkEq);
    if (!c.warning.empty()) {
      ++at;
      EXPECT_EQ(r.doc.Item(at).kind, dkNote);
      EXPECT_EQ(r.doc.Item(at).text, c.warning);
    }
    ++at;
    ASSERT_EQ(r.doc.Item(at).text.rfind("Posmični zub: Poz 8 \\O", 0), 0u);
    ++at;
    if (!c.keyWarning.empty()) {
      EXPECT_EQ(r.doc.Item(at).kind, dkNote);
      EXPECT_EQ(r.doc.Item(at).text, c.keyWarning);
      ++at;
    }
    // Then section 11.1 follows directly; no check row speaks of the spacing.
    EXPECT_EQ(r.doc.Item(at).text.rfind("11.1 Duljine sidrenja i preklopa", 0), 0u);
    for (const TCheck &check : r.res.checks)
      EXPECT_EQ(check.name.find("azmak"), std::string::npos) << check.name;
  }
}

TEST(ReportStatements, SlidingUsesTheDesignSymbolOfTheMobilisedPassiveResistance) {
  TReport r;
  Compute({{"useKey", 0}, {"usePas", 1}, {"eq", 0}}, r);
  // Characteristic in 5.1: K_p = 3, E_p = 1/2 3 19 0,65² = 12,04, E_p,mob = 0,5 E_p.
  EXPECT_GE(FindStart(r.doc, "E_{p,mob} = \\eta_p\\cdot E_p = 0,50\\cdot 12,04 = 6,02 kN/m"), 0);
  // Design in 7.2: phi_d = atan(tan 30°/1,25) = 24,79°, K_p = 2,444,
  // E_p = 1/2 2,444 19 0,65² = 9,81, E_p,mob;d = 0,5 E_p = 4,91.
  const int line = FindStart(r.doc, "Pasivni otpor: R_{p;d} = ");
  ASSERT_GE(line, 0);
  EXPECT_EQ(r.doc.Item(line).text,
            "Pasivni otpor: R_{p;d} = E_{p,mob;d}/\\gamma_{R;e} = 4,91/1,00 = 4,91 kN/m");
}

TEST(ReportStatements, QuasiPermanentResultantsNameTheirPressureCoefficient) {
  // phi = 30°, beta = 0, delta = 0: K_a = 1/3, K_0 = 1 - sin 30° = 0,5, kappa = 0,5: K = 5/12.
  const struct {
    double kType, kTypeS;
    std::string footingRow; // 9.2, pressure type of the reinforcement design
    std::string core;       // 10.1, pressure type of the stability checks
  } cases[] = {
      {0, 1, "nazovistalna (GSU, M1, K_0 = 0,5000)\t", " ; K_a = 0,3333 (M1) ; V_{qp} = "},
      {1, 0, "nazovistalna (GSU, M1, K_a = 0,3333)\t", " ; K_0 = 0,5000 (M1) ; V_{qp} = "},
      {2, 2, "nazovistalna (GSU, M1, K = 0,4167)\t", " ; K = 0,4167 (M1) ; V_{qp} = "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.footingRow);
    TReport r;
    Compute({{"kType", c.kType}, {"kTypeS", c.kTypeS}}, r);
    const int table = FindTable(r.doc, "Kombinacija\tV_d [kN/m]\te [m]");
    ASSERT_GE(table, 0);
    EXPECT_FALSE(RowStart(r.doc, table, c.footingRow).empty());
    const int core = FindStart(r.doc, "Nazovistalna kombinacija G + \\psi_2\\cdot Q, \\psi_2 = ");
    ASSERT_GT(core, table);
    EXPECT_EQ(r.doc.Item(core).text.rfind(
                  "Nazovistalna kombinacija G + \\psi_2\\cdot Q, \\psi_2 = 0,00 [HRN EN 1990, "
                  "(6.16b)]" +
                      c.core,
                  0),
              0u)
        << r.doc.Item(core).text;
    if (c.kType == 0) { // H_qp = 1/2 19 K_a 4,5² = 64,125 kN/m
      EXPECT_EQ(r.doc.Item(core).text,
                "Nazovistalna kombinacija G + \\psi_2\\cdot Q, \\psi_2 = 0,00 [HRN EN 1990, "
                "(6.16b)] ; K_a = 0,3333 (M1) ; V_{qp} = 263,94 kN/m ; H_{qp} = 64,12 kN/m");
    }
  }
}

} // namespace
