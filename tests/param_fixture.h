// Parameter sets for tests: the defaults, and one value changed by its key.
#pragma once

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
