// The sixteen validation rules of the design input.
#pragma once

#include "calc/geometry.h"
#include "input/wall_input.h"

#include <string>

// Empty when valid; otherwise the Croatian messages of every failed rule, in rule order.
std::string ValidateInput(const TWallInput &in, const TGeo &geo);
