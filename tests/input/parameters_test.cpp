// The parameter table and the operations on a parameter set.
#include "input/parameters.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>

// Pins the position of each key, because other tests address parameters by bare index: h is 0,
// useKey 9, cls 16, eq 50, phS 73. A row inserted or moved shifts the indices after it, so this
// string and those numbers change together.
TEST(Parameters, KeysInTableOrder) {
  std::string keys;
  for (const TParDef &d : ParDefs)
    keys += std::string(d.key) + ' ';
  EXPECT_EQ(keys, "h tTop tBot L b1 b3 df d1 d3 useKey kx kh kbt kbb hf beta cls stl gc gmc gms "
                  "cnom wmax crp exp drn gF phiF cF cuF usePas etaP useDa gB phiB cB dV dWr OCR "
                  "kType kappa kTypeS kappaS qG qQ Vg Hg Vq Hq psi2 eq agR gI gt r kvUse EMphi "
                  "EMcu A1G A1Gf A1Q A2G A2Gf A2Q M2phi M2c M2cu R3 EGd EGs EQd Ephi auto phS phF "
                  "phU sW phT phH sF phK sK phD gRd ");
}

// Markup such as b_{z,g} stays unrendered in the table. Option texts share one string with |
// between them, and the position there is the option's number: for index 72, "ne (ručni unos)" is
// 0 and "da" is 1.
TEST(Parameters, MarkupTextsStoredVerbatim) {
  EXPECT_STREQ(ParDefs[12].label, "Širina zuba uz temeljnu plohu b_{z,g}");
  EXPECT_STREQ(ParDefs[15].label, "Nagib terena iza zida \\beta");
  EXPECT_STREQ(ParDefs[15].unit, "°");
  EXPECT_STREQ(ParDefs[18].unit, "kN/m^3");
  EXPECT_STREQ(ParDefs[19].unit, "–"); // en dash
  EXPECT_STREQ(ParDefs[23].label, "Koeficijent puzanja \\phi(\\inf,t_0)");
  EXPECT_STREQ(ParDefs[27].label, "Kut trenja temeljnog tla \\phi`_k");
  EXPECT_STREQ(ParDefs[37].label, "Omjer trenja tlo–zid \\delta_w/\\phi`");
  EXPECT_STREQ(ParDefs[56].label, "\\gamma_{\\phi`} u potresu");
  EXPECT_STREQ(ParDefs[73].label, "Zid – stražnje lice Poz 1 \\O");
  // A missing unit is an empty string, not a null pointer; EXPECT_STREQ tells the two apart.
  EXPECT_STREQ(ParDefs[9].unit, "");
  EXPECT_STREQ(ParDefs[25].options, "drenirani (fi, c)|nedrenirani (cu)");
  EXPECT_STREQ(ParDefs[72].options, "ne (ručni unos)|da");
  EXPECT_STREQ(GroupNames[1], "Temeljna ploča");
  EXPECT_STREQ(GroupNames[9], "Parcijalni faktori (PP3, HRN EN 1997-1/NA)");
}

// Group 10 comes in two runs, 21 to 24 and 72 to 82, so listing a group takes a scan of the whole
// table, not a stop at the first row of another group.
TEST(Parameters, GroupsDoNotFollowTableOrder) {
  std::string group4, group10;
  for (int i = 0; i < ParamCount; ++i) {
    if (ParDefs[i].group == 4) group4 += std::to_string(i) + ' ';
    if (ParDefs[i].group == 10) group10 += std::to_string(i) + ' ';
  }
  EXPECT_EQ(group4, "16 17 18 19 20 ");
  EXPECT_EQ(group10, "21 22 23 24 72 73 74 75 76 77 78 79 80 81 82 ");
}

TEST(Parameters, FindParamIgnoresAsciiCase) {
  EXPECT_EQ(FindParam("h"), 0);
  EXPECT_EQ(FindParam("H"), 0);
  EXPECT_EQ(FindParam("PHS"), 73);
  EXPECT_EQ(FindParam("ocr"), 38);
  EXPECT_EQ(FindParam("auto"), 72);
  // A prefix is no match, although b1, b3 and beta begin with this letter.
  EXPECT_EQ(FindParam("B"), -1);
  EXPECT_EQ(FindParam(""), -1);
  EXPECT_EQ(FindParam("phS "), -1);
  // The explicit length keeps the NUL and the x in the key; a comparison that ended at the NUL
  // would find h and return 0.
  EXPECT_EQ(FindParam(std::string("h\0x", 3)), -1);
}

TEST(Parameters, ChoiceCountAndText) {
  EXPECT_EQ(ChoiceCount(0), 0);
  EXPECT_EQ(ChoiceCount(9), 2);
  EXPECT_EQ(ChoiceCount(24), 11);
  EXPECT_EQ(ChoiceCount(16), 7);
  EXPECT_EQ(ChoiceText(9, 1), "da");
  EXPECT_EQ(ChoiceText(9, 0), "ne");
  // An option number outside the list gives an empty text, which the loop below takes as "no such
  // option".
  EXPECT_EQ(ChoiceText(9, 2), "");
  EXPECT_EQ(ChoiceText(9, -1), "");
  EXPECT_EQ(ChoiceText(16, 2), "C30/37");
  EXPECT_EQ(ChoiceText(24, 10), "XS3");
  EXPECT_EQ(ChoiceText(39, 2), "povećani aktivni");
  EXPECT_EQ(ChoiceText(0, 0), "");
  int choices = 0;
  for (int i = 0; i < ParamCount; ++i) {
    if (ParDefs[i].kind != pkChoice) continue;
    ++choices;
    // The default option exists and is a whole number.
    const double d = ParDefs[i].defaultValue;
    EXPECT_EQ(d, static_cast<int>(d)) << ParDefs[i].key;
    EXPECT_NE(ChoiceText(i, static_cast<int>(d)), "") << ParDefs[i].key;
  }
  EXPECT_EQ(choices, 14);
}

TEST(Parameters, LoadDefaults) {
  TParamValues v;
  // The filler shows up in any checked slot that LoadDefaults leaves unwritten.
  v.fill(-7);
  LoadDefaults(v);
  EXPECT_EQ(v[0], 4.0);
  EXPECT_EQ(v[16], 2.0);
  EXPECT_EQ(v[76], 15.0);
  EXPECT_EQ(v[5], 2.2);
  EXPECT_EQ(v[37], 0.67);
  EXPECT_EQ(v[82], 10.0);
}

// Nothing is rounded here: for eq, with two options, 0.5 is refused, while -0.0 passes because it
// equals 0. 1e300 does not fit an int, so the range has to be judged before any cast.
TEST(Parameters, OptionIndexIsAWholeNumberBelowTheOptionCount) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::tuple<int, double, bool> cases[] = {
      {50, 0, true},    {50, 1, true},   {50, -0.0, true},   {50, 2, false}, {50, 7, false},
      {50, 0.5, false}, {50, -3, false}, {50, nan, false},   {16, 6, true},  {16, 99, false},
      {16, 2.7, false}, {24, 10, true},  {24, 1e300, false}, {0, 0, false}, // a number parameter
                                                                            // has no options
  };
  for (const auto &[i, x, expected] : cases)
    EXPECT_EQ(IsOptionIndex(i, x), expected) << ParDefs[i].key << " " << x;
}
