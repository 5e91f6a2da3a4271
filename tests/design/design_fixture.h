// Parameter sets and small design spaces shared by the dimensioning tests.
#pragma once

#include "design/design_space.h"
#include "input/parameters.h"

#include <gtest/gtest.h>

inline TParamValues Defaults() {
  TParamValues p{};
  LoadDefaults(p);
  return p;
}

inline int Par(const char *key) {
  const int i = FindParam(key);
  EXPECT_GE(i, 0) << key;
  return i;
}

inline void Set(TParamValues &p, const char *key, double v) {
  p[Par(key)] = v;
}

inline TFreeParam Free(const char *key, double min, double max, double step) {
  return {Par(key), min, max, step};
}
