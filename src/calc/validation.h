// The validation rules of the design input and of the parameter set's choice values.
#pragma once

#include "calc/geometry.h"
#include "input/parameters.h"
#include "input/wall_input.h"

#include <string>

// Largest dimension of wall, footing and key and largest wall length that the validation lets
// through (m), and the smallest bar spacing (m): beyond them the wall makes no physical sense,
// and they bound every bar count that follows from the input.
constexpr double MaxMemberSize = 100;
constexpr double MaxWallLength = 1000;
constexpr double MinBarSpacing = 0.05;

// Empty when valid; otherwise the Croatian messages of every failed rule, in rule order.
std::string ValidateInput(const TWallInput &in, const TGeo &geo);

// Empty when every choice parameter holds one of its option indices; otherwise one Croatian
// message per choice that does not, naming it (the conversion would clamp such a value into
// some other option without a word).
std::string ValidateChoices(const TParamValues &values);

// Empty when every number parameter whose range is not ruled (see TParRange) lies in it;
// otherwise one Croatian message per parameter outside its range, naming it and the range.
std::string ValidateRanges(const TParamValues &values);

// The whole check before a recomputation: the rules of ValidateInput, the ranges, then the
// choices.
std::string ValidateParams(const TParamValues &values, const TWallInput &in, const TGeo &geo);
