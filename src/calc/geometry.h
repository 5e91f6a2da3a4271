// Points, polygons and the wall's cross-section geometry (origin at the toe's bottom corner).
#pragma once

#include "input/wall_input.h"

#include <vector>

struct TPt {
  double x = 0, y = 0;
};
using TPtArray = std::vector<TPt>;

void AddPt(TPtArray &points, double x, double y);

struct TPolyArea {
  double area = 0, cx = 0, cy = 0;
};
// Shoelace area (absolute) and centroid of a closed polygon.
TPolyArea PolyArea(const TPtArray &points);

struct TGeo {
  double xF = 0, xB = 0, B = 0, H = 0, xFT = 0, xBT = 0, tanBeta = 0, Hv = 0, xTop = 0, yKey = 0;
  TPtArray footing, stem, soilHeel, soilToe;
  bool hasSoilToe = false;
  bool hasKey = false;
  double kx = 0, kh = 0, kbt = 0, kbb = 0;
  TPtArray key;
};

TGeo BuildGeo(const TWallInput &in);
