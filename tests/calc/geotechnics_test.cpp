// The geotechnical analysis as a whole: sections 3 to 7 in order, the check rows and the
// result fields, and how the main switches change them.
#include "calc/geotechnics.h"

#include "geotechnics_fixture.h"
#include "input/fault.h"
#include "input/parameters.h"
#include "report/compute.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs the geotechnical analysis along two paths and compares headings, figures, check rows and
// result fields with reference numbers. Analyse feeds a wall input straight to
// GeotechnicalAnalysis, while TDriverRun starts from named parameters and goes through ComputeAll;
// cases that appear in both must reach the same utilisations. Rows are addressed by position: 0
// cover, 1 overturning, 2 sliding, 3 and 4 eccentricity, 5 bearing. A check inserted among them
// shifts these indices throughout.
struct TRun {
  std::vector<std::string> headings, checks;
  std::vector<int> figures;
  std::vector<TCheck> rows;
  TResults res;
};

// Enters the bars, runs the analysis and copies everything of interest into a TRun, because the
// capture and its document end with this function. Headings and subheadings go into one list in
// report order; figures are kept apart by number.
TRun Analyse(const TWallInput &in) {
  TReportCapture cap;
  UseEnteredBars(in, cap.res);
  GeotechnicalAnalysis(cap.pass, in, BuildGeo(in));
  TRun r;
  for (int i = 0; i < cap.doc.Count(); ++i) {
    const TDocItem &it = cap.doc.Item(i);
    if (it.kind == dkHeading || it.kind == dkSubheading) r.headings.push_back(it.text);
    if (it.kind == dkFigure) r.figures.push_back(it.figure);
  }
  for (const TCheck &c : cap.res.checks)
    r.checks.push_back(c.name);
  r.rows = cap.res.checks;
  r.res = cap.res;
  return r;
}

TEST(Geotechnics, DefaultWallInReportOrder) {
  const TRun r = Analyse(DefaultWall());
  const std::vector<std::string> headings = {
      "3. Gradiva",
      "4. Karakteristična djelovanja (po 1 m zida)",
      "5. Tlak tla na fiktivnu ravninu (karakteristične vrijednosti, M1)",
      "6. Prevrtanje oko prednjeg ruba – EQU (HRN EN 1997-1, 2.4.7.2; HRN EN 1997-1/NA:2016, "
      "Tablice A.1(HR) i A.2(HR))",
      "7. Vanjska stabilnost – GEO (PP3: A1*/A2† + M2 + R3)",
      "7.1 Naprezanja na temeljno tlo (karakteristične vrijednosti)",
      "7.2 Klizanje – posmični zub: klizna ploha kroz dno zuba (HRN EN 1997-1, 6.5.3 i 9.7.3)",
      "7.3 Nosivost temeljnog tla i položaj rezultante (HRN EN 1997-1, 6.5.2, 6.5.4 i Dodatak D)",
  };
  EXPECT_EQ(r.headings, headings);
  EXPECT_EQ(r.figures, (std::vector<int>{2, 3, 4, 8}));
  const std::vector<std::string> checks = {
      "Zaštitni sloj",
      "Prevrtanje (EQU)",
      "Klizanje (GEO, zub)",
      "Ekscentricitet |e| \\le B/3",
      "Ekscentricitet |e| \\le B/3",
      "Nosivost tla (GEO)",
  };
  // The eccentricity name occurs twice, so a row cannot be identified by name alone.
  EXPECT_EQ(r.checks, checks);
  // Utilisations of the independent evaluation.
  const double eta[] = {0.8,
                        0.38555184068547199,
                        0.81797103963724604,
                        0.21543760491386399,
                        0.29576179611310205,
                        0.88920126672420818};
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(r.rows[i].eta, eta[i], 1e-13) << i;

  const TResults &res = r.res;
  // 60 intervals need 61 points, from the ground surface at index 0 down to Hv at index 60.
  EXPECT_EQ(res.nDiag, 60);
  EXPECT_EQ(res.pG.size(), 61u);
  EXPECT_EQ(res.pG[0], 0);
  // With K = 1/3 the 10 kPa surcharge alone acts at the top, where the soil's own pressure is
  // zero.
  EXPECT_NEAR(res.pGQ[0], 10.0 / 3, 1e-14);
  EXPECT_NEAR(res.pG[60], 19 * 4.5 / 3, 1e-12);
  EXPECT_EQ(res.Hv, 4.5);
  // Triangle 28.5 x 4.5 / 2; the surcharge gives the rectangle 10/3 x 4.5 = 15.
  EXPECT_NEAR(res.EhG, 64.125, 1e-11);
  EXPECT_NEAR(res.EhQ, 15, 1e-11);
  EXPECT_FALSE(res.hasPassive);
  // The 1 m of front soil less an excavation allowance of 0.1 x (4.5 - 1) = 0.35. It is filled in
  // although hasPassive is false.
  EXPECT_NEAR(res.hp, 0.65, 1e-15);
  // Footing 46, stem 32.5, heel soil 174.99, toe soil 10.45 and surcharge 10 x 2.35 = 23.5.
  EXPECT_NEAR(res.Vk, 287.44, 1e-11);
  EXPECT_TRUE(res.stressOk);
  // The resultant at x = 1.6712 has e = 1.8 - 1.6712 = 0.1288, so 287.44 / 3.6 x (1 + 6 x 0.1288 /
  // 3.6) = 96.98.
  EXPECT_NEAR(res.sigL, 96.98059034559458, 1e-10);
  // The sliding row sets this action against both resistances: 123.76 / (135.95 + 15.35) = 0.818.
  EXPECT_NEAR(res.slideHd, 123.76228434279889, 1e-10);
  EXPECT_NEAR(res.slideRpd, 15.354170275627812, 1e-10);
  EXPECT_NEAR(res.slideRd, 135.94982258661952, 1e-10);
}

TEST(Geotechnics, ThePassWithoutReportRecordsTheSameRows) {
  TWallInput in = DefaultWall();
  TSilentPass silent;
  TResults &res = silent.res;
  UseEnteredBars(in, res);
  GeotechnicalAnalysis(silent.pass, in, BuildGeo(in));
  EXPECT_NEAR(res.Vk, 287.44, 1e-11); // values are computed in both passes
  EXPECT_NEAR(res.slideRd, 135.94982258661952, 1e-10);
  EXPECT_EQ(res.pGQ.size(), 61u);
  const std::vector<TCheck> rows = Analyse(in).rows;
  // Must stop the test on a mismatch, since the loop indexes both lists by the same i.
  ASSERT_EQ(res.checks.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(res.checks[i].name, rows[i].name) << i;
    EXPECT_EQ(res.checks[i].combo, rows[i].combo) << i;
    // Compared exactly: leaving out the report must not alter the arithmetic.
    EXPECT_EQ(res.checks[i].Ed, rows[i].Ed) << i;
    EXPECT_EQ(res.checks[i].Rd, rows[i].Rd) << i;
    EXPECT_EQ(res.checks[i].eta, rows[i].eta) << i;
  }
}

TEST(Geotechnics, SwitchesChangeWhatTheChecksSay) {
  TWallInput in = DefaultWall();
  in.useKey = false;
  TRun r = Analyse(in);
  EXPECT_EQ(r.checks[2], "Klizanje (GEO)");
  // Figure 8 goes together with the key, as does the word "zub" in the sliding check.
  EXPECT_EQ(r.figures, (std::vector<int>{2, 3, 4}));
  EXPECT_NEAR(r.rows[2].eta, 0.85820654039008293, 1e-13);
  EXPECT_NEAR(r.rows[5].eta, 0.89558694593142296, 1e-13);

  in.usePas = true; // passive resistance now reduces sliding and appears in section 5.1
  r = Analyse(in);
  EXPECT_NEAR(r.rows[2].eta, 0.82439505428872406, 1e-13);
  EXPECT_EQ(r.headings[3], "5.1 Pasivni otpor tla ispred zida");
  EXPECT_TRUE(r.res.hasPassive);

  in = DefaultWall();
  in.useKey = false;
  in.kType = 1; // at rest: larger pressure, every stability row worse
  r = Analyse(in);
  EXPECT_NEAR(r.rows[1].eta, 0.55321790623042388, 1e-13);
  EXPECT_NEAR(r.rows[2].eta, 1.2180645016166833, 1e-13);
  EXPECT_NEAR(r.rows[5].eta, 2.7041381575041634, 1e-13);
  // Builds on the case before. OCR = 2 raises K0 from 0.5 to 0.707, and halfway from Ka = 0.333
  // gives K = 0.52, slightly above the at-rest 0.5, so both rows get worse.
  in.kType = 2;
  in.OCR = 2;
  r = Analyse(in);
  EXPECT_NEAR(r.rows[2].eta, 1.2904049392108099, 1e-13);
  EXPECT_NEAR(r.rows[5].eta, 3.4962443503385749, 1e-13);

  in = DefaultWall();
  in.drn = true; // undrained: bearing cannot take H_d > A' c_u,d
  in.cuF = 40;
  r = Analyse(in);
  EXPECT_NEAR(r.rows[2].eta, 0.87158894804081577, 1e-13);
  // A fixed mark for a bearing check without a usable resistance, not a computed ratio, hence the
  // exact comparison.
  EXPECT_EQ(r.rows[5].eta, 99);
  EXPECT_EQ(r.res.Kp, 0);

  in = DefaultWall();
  in.cB = 10; // cohesive sloping backfill with loads at the stem top
  in.beta = 15;
  in.dV = 20;
  in.qG = 5;
  in.Vg = 20;
  in.Hg = 5;
  in.Vq = 10;
  in.Hq = 3;
  r = Analyse(in);
  // The slope adds 2.35 x tan 15° = 0.63 m, measured from the top of the back face.
  EXPECT_NEAR(r.res.Hv, 4.5 + 2.35 * std::tan(15 * 0.017453292519943295), 1e-12);
  EXPECT_NEAR(r.res.Vk, 364.39446051829611, 1e-10);
  EXPECT_NEAR(r.res.EvG, 16.168142805243651, 1e-10);
  EXPECT_NEAR(r.rows[1].eta, 0.33360152722787778, 1e-13);
  EXPECT_NEAR(r.rows[2].eta, 0.69948226900344324, 1e-13);
  EXPECT_NEAR(r.rows[5].eta, 0.77175823531052656, 1e-13);
}

// Through the compute driver, from the parameter set.
struct TDriverRun {
  TDoc doc;
  TResults res;
  // Loads the defaults before applying the listed changes; the other way round they would be
  // overwritten. The keys are parameter names, resolved by FindParam.
  explicit TDriverRun(std::initializer_list<std::pair<const char *, double>> set) {
    TParamValues params;
    LoadDefaults(params);
    for (const auto &[key, value] : set)
      params[FindParam(key)] = value;
    ComputeAll(params, &doc, res);
  }
  // at() throws when a row is absent, so the test fails instead of reading past the end.
  const TCheck &Row(int i) const { return res.checks.at(i); }
  // Returns the first exact match. The -1 for an absent heading is below every valid index, so the
  // order comparisons fail as well.
  int HeadingIndex(const std::string &text) const {
    for (int i = 0; i < doc.Count(); ++i)
      if (doc.Item(i).text == text) return i;
    return -1;
  }
};

TEST(Geotechnics, DefaultsThroughTheDriver) {
  TDriverRun run({});
  // Stops here with the error text, because the row checks below mean nothing for a refused input.
  ASSERT_TRUE(run.res.valid) << run.res.error;
  ASSERT_GE(run.res.checks.size(), 6u);
  const char *names[] = {"Zaštitni sloj",
                         "Prevrtanje (EQU)",
                         "Klizanje (GEO, zub)",
                         "Ekscentricitet |e| \\le B/3",
                         "Ekscentricitet |e| \\le B/3",
                         "Nosivost tla (GEO)"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(run.Row(i).name, names[i]) << i;
  EXPECT_EQ(run.Row(0).combo, "XC4, S4");
  EXPECT_NEAR(run.Row(1).Ed, 192.00296601252978, 1e-10);
  EXPECT_NEAR(run.Row(2).eta, 0.81797103963724604, 1e-13);
  EXPECT_NEAR(run.Row(5).Rd, 296.82818713512103, 1e-10);
  for (int i = 0; i < 6; ++i)
    EXPECT_LE(run.Row(i).eta, 1.0) << i;
  // Sections 3 to 7 follow section 2 in order.
  const int h2 = run.HeadingIndex("2. Geometrija");
  const int h3 = run.HeadingIndex("3. Gradiva");
  const int h5 =
      run.HeadingIndex("5. Tlak tla na fiktivnu ravninu (karakteristične vrijednosti, M1)");
  const int h7 = run.HeadingIndex("7. Vanjska stabilnost – GEO (PP3: A1*/A2† + M2 + R3)");
  // Also rules out -1, and requires at least one item ahead of section 2.
  EXPECT_GT(h2, 0);
  EXPECT_GT(h3, h2);
  EXPECT_GT(h5, h3);
  EXPECT_GT(h7, h5);
  EXPECT_NEAR(run.res.xRk, 1.671228516746158, 1e-12);
  EXPECT_EQ(run.res.pG.size(), 61u);
}

TEST(Geotechnics, SwitchesThroughTheDriver) {
  TDriverRun noKey({{"useKey", 0}});
  EXPECT_EQ(noKey.Row(2).name, "Klizanje (GEO)");
  EXPECT_NEAR(noKey.Row(2).eta, 0.85820654039008293, 1e-13);

  TDriverRun passive({{"useKey", 0}, {"usePas", 1}});
  EXPECT_NEAR(passive.Row(2).eta, 0.82439505428872406, 1e-13);
  EXPECT_GT(passive.HeadingIndex("5.1 Pasivni otpor tla ispred zida"), 0);
  EXPECT_EQ(noKey.HeadingIndex("5.1 Pasivni otpor tla ispred zida"), -1);

  TDriverRun undrained({{"drn", 1}, {"cuF", 40}});
  // 3.6 x 40 / 1.4 = 102.86 from the base width, and with the second term 142.00 in all.
  EXPECT_NEAR(undrained.Row(2).Rd, 3.6 * 40 / 1.4 + 39.139017857142854, 1e-10);
  EXPECT_EQ(undrained.Row(5).eta, 99);
  EXPECT_FALSE(undrained.res.allOk);

  TDriverRun atRest({{"useKey", 0}, {"kType", 1}});
  EXPECT_NEAR(atRest.Row(1).eta, 0.55321790623042388, 1e-13);
  EXPECT_NEAR(atRest.Row(5).eta, 2.7041381575041634, 1e-13);

  // The same changes as the last case of the direct test, here set by name, so the reference
  // values are repeated.
  TDriverRun slope({{"beta", 15},
                    {"cB", 10},
                    {"dV", 20},
                    {"qG", 5},
                    {"Vg", 20},
                    {"Hg", 5},
                    {"Vq", 10},
                    {"Hq", 3}});
  EXPECT_NEAR(slope.Row(1).eta, 0.33360152722787778, 1e-13);
  EXPECT_NEAR(slope.Row(2).eta, 0.69948226900344324, 1e-13);
  EXPECT_NEAR(slope.Row(5).eta, 0.77175823531052656, 1e-13);
  EXPECT_NEAR(slope.res.Vk, 364.39446051829611, 1e-10);
}

} // namespace

namespace {

TEST(Geotechnics, IncreaseFactorOutsideZeroToOneIsRefused) {
  // K = Ka + kappa (K0 - Ka) lies between the active and the at-rest pressure only for kappa in
  // 0..1; kappa = -5 would give K < 0 and must never pass as "no earth pressure".
  TParamValues params;
  LoadDefaults(params);
  // Selects the pressure type that uses kappa; the default type would not exercise the formula.
  params[FindParam("kType")] = 2;
  // With Ka = 1/3 and K0 = 0.5 this would give K = 0.333 - 5 x 0.167 = -0.5.
  params[FindParam("kappa")] = -5;
  TResults res;
  // A refusal is reported through the results, not by an exception; the null document runs the
  // driver without a report.
  EXPECT_NO_THROW(ComputeAll(params, nullptr, res));
  EXPECT_FALSE(res.valid);
  // The message has to name the parameter, so that the user can find the entry to change.
  EXPECT_NE(res.error.find("Parametar kappa"), std::string::npos) << res.error;
}

} // namespace
