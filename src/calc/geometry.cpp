// The wall's cross-section: key coordinates and the five polygons every area, weight and
// centroid is taken from.
#include "calc/geometry.h"

#include "numeric/elementary_functions.h"

#include <cmath>
#include <numbers>

void AddPt(TPtArray &points, double x, double y) {
  points.push_back(TPt{x, y});
}

// Shoelace formula; the centroid from the first moments of the signed area.
TPolyArea PolyArea(const TPtArray &points) {
  const size_t n = points.size();
  double s = 0, sx = 0, sy = 0;
  for (size_t i = 0; i < n; ++i) {
    const TPt &p = points[i];
    const TPt &q = points[(i + 1) % n];
    const double a = p.x * q.y - q.x * p.y;
    s += a;
    sx += a * (p.x + q.x);
    sy += a * (p.y + q.y);
  }
  const double area = s / 2;
  TPolyArea r{std::fabs(area), sx, sy};
  if (std::fabs(area) > 1e-12) {
    r.cx = sx / (6 * area);
    r.cy = sy / (6 * area);
  }
  return r;
}

TGeo BuildGeo(const TWallInput &in) {
  TGeo g;
  g.xF = in.b1;
  g.xB = in.b1 + in.tBot;
  g.B = in.b1 + in.tBot + in.b3;
  g.H = in.df + in.h;
  g.xFT = in.b1;
  g.xBT = in.b1 + in.tTop;
  // (β·π)/180 in this order: β·DegToRad differs from it in the last bit for some β.
  g.tanBeta = Tan(in.beta * std::numbers::pi / 180);
  // Ground level at the heel end: the ground line starts at the top of the back face.
  g.Hv = g.H + (g.B - g.xBT) * g.tanBeta;
  g.xTop = in.b1 + in.tTop / 2;
  g.hasKey = in.useKey && in.kh > 0 && in.kbt > 0 && in.kbb > 0;
  g.yKey = g.hasKey ? -in.kh : 0;
  g.hasSoilToe = in.hf > in.df;
  g.kx = in.kx;
  g.kh = in.kh;
  g.kbt = in.kbt;
  g.kbb = in.kbb;

  // Counter-clockwise from the toe's bottom corner; the key hangs below the base.
  AddPt(g.footing, 0, 0);
  if (g.hasKey) {
    AddPt(g.footing, in.kx, 0);
    AddPt(g.footing, in.kx, -in.kh);
    AddPt(g.footing, in.kx + in.kbb, -in.kh);
    AddPt(g.footing, in.kx + in.kbt, 0);
  }
  AddPt(g.footing, g.B, 0);
  AddPt(g.footing, g.B, in.d3);
  AddPt(g.footing, g.xB, in.df);
  AddPt(g.footing, g.xF, in.df);
  AddPt(g.footing, 0, in.d1);

  AddPt(g.stem, g.xF, in.df);
  AddPt(g.stem, g.xB, in.df);
  AddPt(g.stem, g.xBT, g.H);
  AddPt(g.stem, g.xFT, g.H);

  AddPt(g.soilHeel, g.xB, in.df);
  AddPt(g.soilHeel, g.B, in.d3);
  AddPt(g.soilHeel, g.B, g.Hv);
  AddPt(g.soilHeel, g.xBT, g.H);

  if (g.hasSoilToe) {
    AddPt(g.soilToe, 0, in.d1);
    AddPt(g.soilToe, g.xF, in.df);
    AddPt(g.soilToe, g.xF, in.hf);
    AddPt(g.soilToe, 0, in.hf);
  }

  if (g.hasKey) {
    AddPt(g.key, in.kx, 0);
    AddPt(g.key, in.kx, -in.kh);
    AddPt(g.key, in.kx + in.kbb, -in.kh);
    AddPt(g.key, in.kx + in.kbt, 0);
  }
  return g;
}
