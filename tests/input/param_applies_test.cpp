// Which rows apply to the choices: the one table behind the editor's greyed rows, the key
// dimensions of a search and the last column of talvoren-cli --params.
#include "input/param_applies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct TCase {
  const char *what;
  std::vector<std::pair<TParNumber, double>> choices;
  std::vector<TParNumber> on, off;
};

} // namespace

TEST(ParamApplies, RowsFollowTheirChoices) {
  const std::vector<TCase> cases = {
      {"defaults: key on, drained, seismic",
       {},
       {pnKx, pnPhK, pnPhiF, pnCF, pnEtaP, pnH, pnAgR, pnGRd},
       {pnCuF, pnKappa, pnKappaS}},
      {"no earthquake",
       {{pnEq, 0}},
       {pnB1},
       {pnAgR, pnGI, pnGt, pnR, pnKvUse, pnEMphi, pnEMcu, pnGRd}},
      {"undrained ground", {{pnDrn, 1}}, {pnCuF}, {pnPhiF, pnCF}},
      {"no key, no passive resistance",
       {{pnUseKey, 0}, {pnUsePas, 0}},
       {pnB3},
       {pnKx, pnKh, pnKbt, pnKbb, pnPhK, pnSK, pnEtaP, pnUseDa}},
      {"no key, passive resistance", {{pnUseKey, 0}, {pnUsePas, 1}}, {pnEtaP, pnUseDa}, {pnKx}},
      {"increased active pressure", {{pnKType, 2}}, {pnKappa}, {pnKappaS}},
      {"seismic, increased",
       {{pnEq, 1}, {pnKTypeS, 2}},
       {pnAgR, pnGI, pnGt, pnR, pnKvUse, pnEMphi, pnEMcu, pnGRd, pnKappaS},
       {pnKappa}},
      // A choice read from a file is rounded to its option (halves to even); NaN is none.
      {"rounded choices", {{pnEq, 0.6}, {pnDrn, 0.5}}, {pnAgR, pnPhiF}, {pnCuF}},
      {"not a number", {{pnEq, NAN}, {pnDrn, NAN}}, {pnCuF}, {pnAgR, pnPhiF}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.what);
    TParamValues p;
    LoadDefaults(p);
    for (const auto &[i, v] : c.choices)
      p[i] = v;
    for (TParNumber i : c.on)
      EXPECT_TRUE(ParamApplies(p, i)) << ParDefs[i].key;
    for (TParNumber i : c.off)
      EXPECT_FALSE(ParamApplies(p, i)) << ParDefs[i].key;
  }
}

TEST(ParamApplies, ConditionsNamedByTheirKeys) {
  int conditional = 0;
  for (int i = 0; i < ParamCount; ++i)
    if (AppliesWhen(i) != awAlways) ++conditional;
  // Key 6, ground 3, passive 2, seismic 8, increased active pressure 2.
  EXPECT_EQ(conditional, 21);
  EXPECT_EQ(AppliesWhenText(AppliesWhen(pnEtaP)), "usePas = 1 or useKey = 1");
  EXPECT_EQ(AppliesWhenText(AppliesWhen(pnKappaS)), "kTypeS = 2");
  EXPECT_EQ(AppliesWhenText(AppliesWhen(pnH)), "");
}
