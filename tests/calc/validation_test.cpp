// The validation rules with their exact messages, and the choice values of a parameter set.
#include "calc/validation.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// Validation of the defaults with the given parameters changed.
std::string Validate(const std::vector<std::pair<const char *, double>> &changes) {
  TParamValues v;
  LoadDefaults(v);
  for (const auto &[key, value] : changes) {
    const int i = FindParam(key);
    EXPECT_GE(i, 0) << key;
    v[i] = value;
  }
  const TWallInput in = BuildWallInput(v);
  return ValidateInput(in, BuildGeo(in));
}

const std::string R1 = "Sve dimenzije zida i temelja moraju biti pozitivne.";
const std::string R2 = "Debljina zida u vrhu ne smije biti veća od debljine u dnu.";
const std::string R3 = "Stražnje lice zida izlazi izvan stražnje pete.";
const std::string R4 = "Nagib terena mora biti 0 <= beta <= fi'k zasipa.";
const std::string R5 = "Posmični zub mora biti unutar širine temelja.";
const std::string R6 = "Dimenzije zuba moraju biti pozitivne.";
const std::string R7 = "Kut trenja temeljnog tla mora biti >= 5°.";
const std::string R8 = "Za nedrenirane uvjete potrebno je cu > 0.";
const std::string R9 = "Visina tla ispred zida hf mora biti 0 <= hf <= d + h.";
const std::string R10 = "psi2 mora biti u granicama 0 - 1.";
const std::string R11 = "Parcijalni faktori moraju biti pozitivni.";
const std::string R12 = "eta_p mora biti 0 < eta_p <= 1.";
const std::string R13 = "Zaštitni sloj i promjeri šipki moraju biti pozitivni.";
const std::string R14 = "Razmaci šipki moraju biti pozitivni.";
const std::string R15 = "Duljina zida L mora biti pozitivna.";
const std::string R16 = "Faktor r mora biti pozitivan.";
const std::string Cover = "Zaštitni sloj cnom je prevelik: u najtanjem dijelu zida, temelja ili "
                          "zuba ne ostaje mjesta za šipke.";
const std::string Size = "Dimenzije zida, temelja i zuba ne smiju biti veće od 100 m.";
const std::string Length = "Duljina zida L ne smije biti veća od 1000 m.";
const std::string Dense = "Razmaci šipki moraju biti najmanje 5 cm.";
std::string Dia(const std::string &marks) {
  return "Promjer šipki " + marks + " mora biti između 8 i 28 mm.";
}

} // namespace

TEST(Validation, DefaultsAreValid) {
  EXPECT_EQ(Validate({}), "");
}

TEST(Validation, EachRuleWithItsMessage) {
  struct Case {
    std::vector<std::pair<const char *, double>> changes;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{{"b1", 0}}, ""}, // a wall without toe
      {{{"b1", -0.1}}, R1},
      {{{"h", 0}, {"hf", 0.5}}, R1},
      {{{"d3", 0}}, R1},
      {{{"b3", 0}, {"tTop", 0.4}}, R1 + " " + R3}, // back face reaches the heel end
      {{{"tTop", 0.4 + 1e-10}}, ""},
      {{{"tTop", 0.4 + 1e-8}}, R2},
      {{{"tTop", 0.5}}, R2},
      {{{"tTop", 3}}, R2 + " " + R3},
      {{{"beta", -1}}, R4},
      {{{"beta", 30}}, ""},
      {{{"beta", 30.5}}, R4},
      {{{"kx", -0.1}}, R5},
      {{{"kx", 3.2}}, ""}, // key flush with the heel end: 3.2 + 0.4 = B
      {{{"kx", 3.3}}, R5},
      {{{"kbb", 0.7}, {"kx", 3.0}}, R5}, // the wider of the two key widths counts
      {{{"kh", 0}}, R6},
      {{{"kbt", 0}}, R6},
      {{{"useKey", 0}, {"kx", -1}, {"kh", 0}, {"kbt", 0}, {"kbb", -1}}, ""},
      {{{"phiF", 4.9}}, R7},
      {{{"drn", 1}, {"phiF", 0}, {"cuF", 40}}, ""},
      {{{"drn", 1}}, R8},
      {{{"hf", -0.1}}, R9},
      {{{"hf", 4.5}}, ""},
      {{{"hf", 4.51}}, R9},
      {{{"psi2", 1}}, ""},
      {{{"psi2", 1.01}}, R10},
      {{{"psi2", -0.01}}, R10},
      {{{"R3", 0}}, R11},
      {{{"gms", -1}}, R11},
      {{{"A1Gf", 0}, {"EQd", -1}}, ""}, // factors that are not validated
      {{{"etaP", 1}}, ""},
      {{{"etaP", 0}}, R12},
      {{{"etaP", 1.01}}, R12},
      {{{"usePas", 0}, {"etaP", 2}}, R12}, // checked even without passive resistance
      {{{"phD", 0.4}}, R13},
      {{{"phK", 0.5}}, R13},          // rounds to the even neighbour 0
      {{{"phK", 1.5}}, Dia("Poz 8")}, // 2 mm: positive, but not a bar of the table
      {{{"cnom", 0}}, R13},
      {{{"auto", 1}, {"phU", 0}}, R13},
      {{{"sK", 0}}, R14},
      {{{"sW", -15}}, R14},
      {{{"L", 0}}, R15},
      {{{"r", 0}}, R16},
      {{{"eq", 0}, {"r", 0}}, ""},
      {{{"b1", -0.1}, {"L", 0}}, R1 + " " + R15},
      {{{"h", -1}, {"psi2", 2}, {"r", -1}}, R1 + " " + R9 + " " + R10 + " " + R16},
  };
  for (const Case &c : cases) {
    std::string label;
    for (const auto &[key, value] : c.changes)
      label += std::string(key) + "=" + std::to_string(value) + " ";
    EXPECT_EQ(Validate(c.changes), c.expected) << label;
  }
}

TEST(Validation, ValuesWithoutPhysicalSense) {
  struct Case {
    std::vector<std::pair<const char *, double>> changes;
    std::string expected;
  };
  const std::vector<Case> cases = {
      // Diameters of the bar table only, rounded first (halves to even); one message per
      // entered diameter, naming its bar marks, after the sixteen rules.
      {{{"phS", 7}}, Dia("Poz 1")},
      {{{"phS", 7.5}, {"phT", 28.5}}, ""}, // 8 and 28
      {{{"phT", 28.6}}, Dia("Poz 2")},
      {{{"phD", 1e300}}, Dia("Poz 5, 6, 9")},
      {{{"phD", 50000}, {"auto", 1}}, Dia("Poz 5, 6, 9")},
      {{{"phK", 32}, {"useKey", 0}}, Dia("Poz 8")}, // entered diameters always count
      {{{"phU", 30}, {"phF", 6}, {"phH", 1e9}},
       Dia("Poz 4") + " " + Dia("Poz 7") + " " + Dia("Poz 3")},
      {{{"phD", 0.4}}, R13}, // below 1 mm only the rule of positive diameters
      {{{"L", 0}, {"phS", 40}}, R15 + " " + Dia("Poz 1")},
      // Two covers and an 8 mm bar in the thinnest member: the stem top of 25 cm, a key
      // of 20 cm; the key counts only when it is there.
      {{{"cnom", 120}}, ""},
      {{{"cnom", 125}}, Cover},
      {{{"cnom", 125}, {"tTop", 0.3}}, ""},
      {{{"cnom", 1e9}}, Cover},
      {{{"cnom", 1e308}}, Cover},
      {{{"cnom", 100}, {"kbt", 0.2}}, Cover},
      {{{"cnom", 100}, {"kbt", 0.2}, {"useKey", 0}}, ""},
      {{{"cnom", 100}, {"d1", 0.2}}, Cover},
      {{{"cnom", 50}, {"d3", 0}}, R1}, // no thickness at all: only the first rule
      // Members up to 100 m, walls up to 1 km, bars at least 5 cm apart.
      {{{"h", 100}, {"b3", 100}}, ""},
      {{{"h", 100.5}}, Size},
      {{{"b1", 1e6}}, Size},
      {{{"kh", 150}}, Size},
      {{{"kh", 150}, {"useKey", 0}}, ""},
      {{{"L", 1000}}, ""},
      {{{"L", 1000.1}}, Length},
      {{{"sW", 5}, {"sF", 5}, {"sK", 5}}, ""},
      {{{"sW", 4.9}}, Dense},
      {{{"sF", 0.001}, {"sK", 1}}, Dense},
      {{{"sK", 1}, {"useKey", 0}}, ""},
      {{{"sF", 0}}, R14},
      {{{"cnom", 1e9}, {"h", 1e9}, {"L", 1e9}, {"sW", 1}, {"phS", 1e9}},
       Dia("Poz 1") + " " + Cover + " " + Size + " " + Length + " " + Dense},
  };
  for (const Case &c : cases) {
    std::string label;
    for (const auto &[key, value] : c.changes)
      label += std::string(key) + "=" + std::to_string(value) + " ";
    EXPECT_EQ(Validate(c.changes), c.expected) << label;
  }
}

TEST(Validation, JoinedMessagesAreTrimmed) {
  const std::string text = Validate({{"b1", -0.1}, {"L", 0}});
  EXPECT_EQ(text, "Sve dimenzije zida i temelja moraju biti pozitivne. Duljina zida L mora biti "
                  "pozitivna.");
  EXPECT_NE(text.back(), ' ');
}

TEST(Validation, NotANumberFailsTheRulesItEnters) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(Validate({{"h", nan}}), R1 + " " + R9); // H = df + h is NaN too
  EXPECT_EQ(Validate({{"psi2", nan}}), R10);
  EXPECT_EQ(Validate({{"sF", nan}}), R14);
}

TEST(Validation, ChoiceValuesMustBeOptionIndices) {
  const std::string eq =
      "Parametar eq (Potresna proračunska situacija) mora imati jednu od ponuđenih vrijednosti "
      "0 ili 1.";
  const std::string cls =
      "Parametar cls (Razred betona) mora imati jednu od ponuđenih vrijednosti 0 do 6.";
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<std::vector<std::pair<const char *, double>>, std::string> cases[] = {
      {{}, ""},
      {{{"eq", 0}, {"cls", 6}, {"exp", 10}, {"useDa", -0.0}}, ""},
      {{{"eq", 7}}, eq},
      {{{"eq", 0.5}}, eq},
      {{{"eq", -3}}, eq},
      {{{"eq", nan}}, eq},
      {{{"cls", 99}}, cls},
      {{{"cls", 2.7}}, cls},
      {{{"eq", 2}, {"cls", 7}}, cls + " " + eq}, // in table order
      {{{"useDa", 2}},
       "Parametar useDa (Nepredviđeni iskop Delta a (9.3.2.2)) mora imati jednu od ponuđenih "
       "vrijednosti 0 ili 1."},
      {{{"h", 0.5}, {"phS", 1e9}}, ""}, // numbers are not choices
  };
  for (const auto &[changes, expected] : cases) {
    TParamValues v;
    LoadDefaults(v);
    for (const auto &[key, value] : changes)
      v[FindParam(key)] = value;
    EXPECT_EQ(ValidateChoices(v), expected) << (changes.empty() ? "defaults" : changes[0].first);
  }
}

TEST(Validation, ParameterSetCheckJoinsRulesThenChoices) {
  TParamValues v;
  LoadDefaults(v);
  v[FindParam("L")] = 0;
  v[FindParam("eq")] = 7; // the record reads the typo as "ne"; the set still holds it
  const auto check = [&v] {
    const TWallInput in = BuildWallInput(v);
    return ValidateParams(v, in, BuildGeo(in));
  };
  EXPECT_FALSE(BuildWallInput(v).eq);
  EXPECT_EQ(check(), R15 + " Parametar eq (Potresna proračunska situacija) mora imati jednu od "
                           "ponuđenih vrijednosti 0 ili 1.");
  v[FindParam("L")] = 10;
  EXPECT_EQ(check().rfind("Parametar eq", 0), 0u);
  v[FindParam("eq")] = 1;
  EXPECT_EQ(check(), "");
}

TEST(Validation, NumbersOutsideTheirPhysicalRange) {
  // Loads and accelerations below zero, factors at or below zero, angles at 90°, ratios beyond
  // their meaning: one message per parameter, in table order; the bounds themselves pass. A
  // range with a rule of its own keeps its own message, and a NaN is left to the calculation.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<std::vector<std::pair<const char *, double>>, std::string> cases[] = {
      {{{"qQ", 0}, {"qG", 0}, {"crp", 0}, {"crp", 10}, {"dWr", 1}, {"OCR", 1}, {"agR", 0}}, ""},
      {{{"Hg", -10}, {"Hq", -4}, {"cuF", nan}, {"kappa", 0}, {"kappaS", 1}}, ""},
      {{{"A1Gf", 0}, {"EGs", 0}, {"Ephi", 0}, {"EQd", -1}},
       "Parametar A1Gf (A1: gammaG,fav (povoljno)) mora biti A1Gf > 0. Parametar EGs (EQU: "
       "gammaG,stb) mora biti EGs > 0. Parametar EQd (EQU: gammaQ,dst) mora biti EQd > 0. "
       "Parametar Ephi (EQU: gammaphi') mora biti Ephi > 0."},
      {{{"kappa", -5}, {"kappaS", 1.01}},
       "Parametar kappa (Faktor povećanja kappa (stabilnost)) mora biti 0 <= kappa <= 1. "
       "Parametar kappaS (Faktor povećanja kappa (armatura)) mora biti 0 <= kappaS <= 1."},
      {{{"qQ", -10}},
       "Parametar qQ (Promjenjivo površinsko opterećenje qQ,k) mora biti qQ >= 0 kPa."},
      {{{"crp", -1}}, "Parametar crp (Koeficijent puzanja phi(inf,t0)) mora biti 0 <= crp <= 10."},
      {{{"phiB", 90}, {"beta", 0}},
       "Parametar phiB (Kut trenja zasipa phi'k) mora biti 0 <= phiB < 90°."},
      {{{"dV", -90}},
       "Parametar dV (Kut trenja na fiktivnoj ravnini deltav) mora biti -90 < dV < 90°."},
      {{{"agR", -0.16}, {"gI", -1}},
       "Parametar agR (Referentno ubrzanje agR (T = 475 god.)) mora biti 0 <= agR <= 2 g. "
       "Parametar gI (Faktor važnosti gammaI) mora biti gI > 0."},
      {{{"A1Q", -1.5}, {"gc", 0}, {"qG", -1}, {"OCR", 0.5}},
       "Parametar gc (Zapreminska težina AB gammac) mora biti gc > 0 kN/m3. "
       "Parametar OCR (OCR (za K0)) mora biti OCR >= 1. "
       "Parametar qG (Stalno površinsko opterećenje qG,k) mora biti qG >= 0 kPa. "
       "Parametar A1Q (A1: gammaQ) mora biti A1Q > 0."},
      {{{"gms", -1}, {"psi2", 2}}, ""}, // ruled: their own messages in ValidateInput
  };
  for (const auto &[changes, expected] : cases) {
    TParamValues v;
    LoadDefaults(v);
    for (const auto &[key, value] : changes)
      v[FindParam(key)] = value;
    EXPECT_EQ(ValidateRanges(v), expected) << changes[0].first;
  }
  // Joined after the rules and before the choices.
  TParamValues v;
  LoadDefaults(v);
  v[FindParam("L")] = 0;
  v[FindParam("wmax")] = 0;
  v[FindParam("eq")] = 7;
  const TWallInput in = BuildWallInput(v);
  EXPECT_EQ(ValidateParams(v, in, BuildGeo(in)),
            R15 + " Parametar wmax (Dopuštena širina pukotine wmax) mora biti wmax > 0 mm. " +
                "Parametar eq (Potresna proračunska situacija) mora imati jednu od ponuđenih "
                "vrijednosti 0 ili 1.");
}
