// Conversion of the parameter set into the design-input record.
#include "input/wall_input.h"

#include "../param_fixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {} // namespace

// The values are distinct, and the expected ones are looked up by key text through FindParam, so
// the check does not lean on the index the conversion itself uses. For example kx is row 10, so
// in.kx must be 1010.
TEST(WallInput, EveryFieldReadsItsOwnParameter) {
  // Parameter i holds 1000 + i (spacings 100 times that), so a swapped index shows at once.
  TParamValues v;
  for (int i = 0; i < ParamCount; ++i)
    v[i] = 1000 + i;
  const TWallInput in = BuildWallInput(v);
  const double doubles[] = {
      in.h,    in.tTop, in.tBot,  in.L,      in.b1,    in.b3,   in.df,  in.d1,   in.d3,   in.kx,
      in.kh,   in.kbt,  in.kbb,   in.hf,     in.beta,  in.gc,   in.gmc, in.gms,  in.cnom, in.wmax,
      in.crp,  in.gF,   in.phiF,  in.cF,     in.cuF,   in.etaP, in.gB,  in.phiB, in.cB,   in.dV,
      in.dWr,  in.OCR,  in.kappa, in.kappaS, in.qG,    in.qQ,   in.Vg,  in.Hg,   in.Vq,   in.Hq,
      in.psi2, in.agR,  in.gI,    in.r,      in.EMphi, in.EMcu, in.A1G, in.A1Gf, in.A1Q,  in.A2G,
      in.A2Gf, in.A2Q,  in.M2phi, in.M2c,    in.M2cu,  in.R3,   in.EGd, in.EGs,  in.EQd,  in.Ephi};
  // Runs parallel to the list of fields above: entry k names the key of field k. The static_assert
  // catches only a difference in length; an entry out of order shows as a failed comparison in the
  // loop.
  const char *keys[] = {"h",    "tTop", "tBot", "L",   "b1",   "b3",    "df",     "d1",    "d3",
                        "kx",   "kh",   "kbt",  "kbb", "hf",   "beta",  "gc",     "gmc",   "gms",
                        "cnom", "wmax", "crp",  "gF",  "phiF", "cF",    "cuF",    "etaP",  "gB",
                        "phiB", "cB",   "dV",   "dWr", "OCR",  "kappa", "kappaS", "qG",    "qQ",
                        "Vg",   "Hg",   "Vq",   "Hq",  "psi2", "agR",   "gI",     "r",     "EMphi",
                        "EMcu", "A1G",  "A1Gf", "A1Q", "A2G",  "A2Gf",  "A2Q",    "M2phi", "M2c",
                        "M2cu", "R3",   "EGd",  "EGs", "EQd",  "Ephi"};
  static_assert(std::size(doubles) == std::size(keys));
  for (size_t k = 0; k < std::size(keys); ++k)
    EXPECT_EQ(doubles[k], 1000 + FindParam(keys[k])) << keys[k];
  const int ints[] = {in.phS, in.phF, in.phU, in.phT, in.phH, in.phK, in.phD};
  const char *intKeys[] = {"phS", "phF", "phU", "phT", "phH", "phK", "phD"};
  for (size_t k = 0; k < std::size(intKeys); ++k)
    EXPECT_EQ(ints[k], 1000 + FindParam(intKeys[k])) << intKeys[k];
  // Spacings are divided by 100 on the way in, which is why they stand apart from the plain
  // integers: sW is row 76, so 1076 becomes 10.76.
  EXPECT_DOUBLE_EQ(in.sW, 10.76);
  EXPECT_DOUBLE_EQ(in.sF, 10.79);
  EXPECT_DOUBLE_EQ(in.sK, 10.81);
  // Every choice is out of range here: clamped to its last option, yes/no all false.
  EXPECT_EQ(in.cls, 6);
  EXPECT_EQ(in.stl, 2);
  EXPECT_EQ(in.exp, 10);
  EXPECT_EQ(in.kType, 2);
  EXPECT_EQ(in.kTypeS, 2);
  EXPECT_EQ(in.gt, 4);
  // Yes/no fields are not clamped like the other choices. Clamping 1009 to the last option would
  // give 1 and turn useKey on; only a value that rounds to 1 means yes.
  EXPECT_FALSE(in.useKey || in.drn || in.usePas || in.useDa || in.eq || in.kvUse || in.autoSel);
}

TEST(WallInput, Defaults) {
  const TWallInput in = BuildWallInput(Defaults());
  EXPECT_EQ(in.h, 4.0);
  EXPECT_TRUE(in.useKey);
  EXPECT_FALSE(in.drn);
  EXPECT_FALSE(in.usePas);
  EXPECT_TRUE(in.useDa);
  EXPECT_TRUE(in.eq);
  EXPECT_TRUE(in.kvUse);
  EXPECT_TRUE(in.autoSel);
  EXPECT_EQ(in.cls, 2);
  EXPECT_EQ(in.stl, 1);
  EXPECT_EQ(in.exp, 4);
  EXPECT_EQ(in.kTypeS, 1);
  EXPECT_EQ(in.phS, 16);
  // The table default of sW is 15, stored here as 0.15.
  EXPECT_DOUBLE_EQ(in.sW, 0.15);
}

// Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Rounding comes first and
// the limits after it: cls 7.6 becomes 8, then 6, its last option. A yes/no value of 1.5 becomes 2
// and so means no, while 1.4 becomes 1 and means yes. Integers beyond the range of int stop at
// INT_MAX or INT_MIN.
TEST(WallInput, RoundingClampingAndYesNo) {
  struct Case {
    const char *key;
    double value;
    int expected; // the int field, or 0/1 for a yes/no field
  };
  const Case cases[] = {
      {"phS", 12.5, 12},       {"phS", 13.5, 14},
      {"phS", 0.4, 0},         {"phS", -2.5, -2},
      {"phS", -3.5, -4},       {"phS", 12.5000001, 13},
      {"phS", 1e300, INT_MAX}, {"phS", -1e300, INT_MIN},
      {"cls", 7.6, 6},         {"cls", -1, 0},
      {"cls", 9, 6},           {"cls", 2.5, 2},
      {"exp", -3, 0},          {"gt", 4.5, 4},
      {"gt", 3.5, 4},          {"useKey", 2, 0},
      {"useKey", 0, 0},        {"useKey", 1.4, 1},
      {"useKey", 1.5, 0},      {"useKey", 0.5, 0},
      {"useKey", 0.51, 1},     {"eq", -1, 0},
  };
  for (const Case &c : cases) {
    // Starts from fresh defaults, so one case cannot carry its value into the next.
    TParamValues v = Defaults();
    v[FindParam(c.key)] = c.value;
    const TWallInput in = BuildWallInput(v);
    // As a std::string the key is compared by its characters; == on two char pointers would
    // compare addresses.
    const std::string key = c.key;
    // The bool fields convert to 0 or 1 here. A key without a branch of its own falls through to
    // useKey, so a case with a new key needs a new branch.
    const int got = key == "phS"   ? in.phS
                    : key == "cls" ? in.cls
                    : key == "exp" ? in.exp
                    : key == "gt"  ? in.gt
                    : key == "eq"  ? in.eq
                                   : in.useKey;
    EXPECT_EQ(got, c.expected) << c.key << " = " << c.value;
  }
}

// Converting NaN or infinity straight to int is undefined in C++, so they must be caught before
// the cast. The results differ from the defaults (phD 10, cls 2, eq on), so a field left at its
// default would fail: NaN gives 0 or no, and infinity gives the last option.
TEST(WallInput, NonFiniteValuesNeverBreakTheConversion) {
  TParamValues v = Defaults();
  v[FindParam("phD")] = std::numeric_limits<double>::quiet_NaN();
  v[FindParam("cls")] = std::numeric_limits<double>::infinity();
  v[FindParam("eq")] = std::numeric_limits<double>::quiet_NaN();
  const TWallInput in = BuildWallInput(v);
  EXPECT_EQ(in.phD, 0);
  EXPECT_EQ(in.cls, 6);
  EXPECT_FALSE(in.eq);
}
