// The walls the benchmarks compute: the default wall, a tall wall with key and seismic situation,
// and a long wall with close bars for the IFC model.
#pragma once

#include "input/parameters.h"

#include <string>
#include <utility>
#include <vector>

inline TParamValues BenchWall(const std::vector<std::pair<std::string, double>> &changes = {}) {
  TParamValues p{};
  LoadDefaults(p);
  for (const auto &[key, value] : changes)
    p[FindParam(key)] = value;
  return p;
}

// 8 m stem with shear key and the seismic situation.
inline TParamValues TallKeySeismicWall() {
  return BenchWall({{"h", 8},
                    {"tTop", 0.3},
                    {"tBot", 0.8},
                    {"b1", 1.6},
                    {"b3", 4.6},
                    {"df", 0.9},
                    {"d1", 0.7},
                    {"d3", 0.7},
                    {"useKey", 1},
                    {"kx", 1.6},
                    {"kh", 0.8},
                    {"kbt", 0.6},
                    {"kbb", 0.6},
                    {"eq", 1}});
}

// A wall of length L metres with every spacing 10 cm (the bar count grows with L).
inline TParamValues LongWall(double L) {
  return BenchWall({{"L", L}, {"auto", 0}, {"sW", 10}, {"sF", 10}, {"sK", 10}});
}
