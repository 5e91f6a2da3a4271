// The sixteen validation rules with their exact messages.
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
      {{{"phK", 0.5}}, R13}, // rounds to the even neighbour 0
      {{{"phK", 1.5}}, ""},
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
