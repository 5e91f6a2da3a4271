// Parameter sets and small design spaces shared by the dimensioning tests.
#pragma once

#include "../param_fixture.h"
#include "design/design_space.h"
#include "input/parameters.h"

#include <gtest/gtest.h>

inline TFreeParam Free(const char *key, double min, double max, double step) {
  return {Par(key), min, max, step};
}
