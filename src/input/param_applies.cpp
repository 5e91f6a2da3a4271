// The parameters that depend on a choice, with their condition; every other one always applies.
#include "input/param_applies.h"

#include <array>
#include <cmath>

namespace {

struct TAppliesRow {
  TParNumber param;
  TAppliesWhen when;
};

constexpr std::array<TAppliesRow, 21> AppliesTable{{
    {pnKx, awShearKey},
    {pnKh, awShearKey},
    {pnKbt, awShearKey},
    {pnKbb, awShearKey},
    {pnPhK, awShearKey},
    {pnSK, awShearKey},
    {pnPhiF, awDrained},
    {pnCF, awDrained},
    {pnCuF, awUndrained},
    {pnEtaP, awPassive},
    {pnUseDa, awPassive},
    {pnAgR, awSeismic},
    {pnGI, awSeismic},
    {pnGt, awSeismic},
    {pnR, awSeismic},
    {pnKvUse, awSeismic},
    {pnEMphi, awSeismic},
    {pnEMcu, awSeismic},
    {pnGRd, awSeismic},
    {pnKappa, awIncreasedActive},
    {pnKappaS, awIncreasedActiveEq},
}};

// The switch parameter i rounded to the nearest option index (halves to even), compared with a
// whole number; false for a value that is no whole number in range of an int (a value read
// from a file may be anything).
bool Is(const TParamValues &p, TParNumber i, long value) {
  const double v = p[i];
  return std::isfinite(v) && std::fabs(v) <= 1e9 && std::lrint(v) == value;
}

} // namespace

TAppliesWhen AppliesWhen(int i) {
  for (const TAppliesRow &row : AppliesTable)
    if (row.param == i) return row.when;
  return awAlways;
}

bool ParamApplies(const TParamValues &p, int i) {
  switch (AppliesWhen(i)) {
  case awAlways:
    return true;
  case awShearKey:
    return Is(p, pnUseKey, 1);
  case awDrained:
    return Is(p, pnDrn, 0);
  case awUndrained:
    return !Is(p, pnDrn, 0);
  case awPassive:
    return Is(p, pnUsePas, 1) || Is(p, pnUseKey, 1);
  case awSeismic:
    return Is(p, pnEq, 1);
  case awIncreasedActive:
    return Is(p, pnKType, 2);
  case awIncreasedActiveEq:
    return Is(p, pnKTypeS, 2);
  }
  return true;
}

std::string AppliesWhenText(TAppliesWhen when) {
  switch (when) {
  case awAlways:
    return {};
  case awShearKey:
    return "useKey = 1";
  case awDrained:
    return "drn = 0";
  case awUndrained:
    return "drn != 0";
  case awPassive:
    return "usePas = 1 or useKey = 1";
  case awSeismic:
    return "eq = 1";
  case awIncreasedActive:
    return "kType = 2";
  case awIncreasedActiveEq:
    return "kTypeS = 2";
  }
  return {};
}
