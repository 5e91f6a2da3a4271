// How a found design differs from the one the search started from, in words for the user.
#pragma once

#include "design/design_space.h"

#include <string>
#include <vector>

// A parameter value with a decimal comma and its unit ("2,35 m"); a choice as its option
// number and text ("0 (ne)").
std::string ParamValueText(int index, double value);

// "b1 = 2,35 m" for every free parameter whose value differs from the space's base.
std::vector<std::string> ChangedParams(const TDesignSpace &space, const TParamValues &params);

// The changes joined by ", "; "bez promjena" when there are none.
std::string ChangesText(const TDesignSpace &space, const TParamValues &params);
