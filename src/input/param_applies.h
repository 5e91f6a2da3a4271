// Which parameters apply to the choices of a parameter set: a parameter that does not is greyed
// out in the editor (its value is kept and still computed and saved), held by the dimensioning
// with the shear key off, and named with its condition by talvoren-cli --params.
#pragma once

#include "input/parameters.h"

#include <string>

// The condition under which a parameter applies.
enum TAppliesWhen : uint8_t {
  awAlways,
  awShearKey,          // useKey = 1
  awDrained,           // drn = 0
  awUndrained,         // drn ≠ 0
  awPassive,           // usePas = 1 or useKey = 1: passive resistance in front of wall or key
  awSeismic,           // eq = 1
  awIncreasedActive,   // kType = 2
  awIncreasedActiveEq, // kTypeS = 2
};

// Parameter i's condition.
TAppliesWhen AppliesWhen(int i);
// Whether parameter i applies to the choices of params.
bool ParamApplies(const TParamValues &params, int i);
// The condition as text with the keys ("useKey = 1"); empty for awAlways.
std::string AppliesWhenText(TAppliesWhen when);
