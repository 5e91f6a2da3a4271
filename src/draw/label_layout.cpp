// Separating-axis tests of oriented boxes and segments, with a gap that touching must keep.
#include "draw/label_layout.h"

#include "numeric/elementary_functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

TPt Sub(TPt a, TPt b) {
  return {a.x - b.x, a.y - b.y};
}
double Dot(TPt a, TPt b) {
  return a.x * b.x + a.y * b.y;
}

// The range of the points projected on the unit axis.
std::pair<double, double> Project(const TPt *pts, size_t n, TPt axis) {
  // The range starts from the first point, so n must be at least 1.
  double lo = Dot(pts[0], axis), hi = lo;
  for (size_t i = 1; i < n; ++i) {
    const double v = Dot(pts[i], axis);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return {lo, hi};
}

// Two convex point sets are at least gap apart along one of the axes.
bool Separated(const TPt *a, size_t na, const TPt *b, size_t nb, const std::vector<TPt> &axes,
               double gap) {
  for (const TPt &axis : axes) {
    const auto [alo, ahi] = Project(a, na, axis);
    const auto [blo, bhi] = Project(b, nb, axis);
    // A distance of exactly gap already separates: with ranges 0 to 10 and 12 to 20, a gap of 2 is
    // met.
    if (blo >= ahi + gap || alo >= bhi + gap) return true;
  }
  return false;
}

// Two adjacent edges are enough because opposite edges of a rectangle are parallel. The normals
// have unit length, so projections stay in pixels and compare with gap directly; an edge without
// length gives no axis.
void AddEdgeNormals(const TQuad &q, std::vector<TPt> &axes) {
  for (int i = 0; i < 2; ++i) {
    const TPt d = Sub(q.c[static_cast<size_t>(i + 1)], q.c[static_cast<size_t>(i)]);
    const double len = Hypot(d.x, d.y);
    if (len > 1e-12) axes.push_back({-d.y / len, d.x / len});
  }
}

bool Inside(const TQuad &q, TPt p) {
  // Same side of every edge (either winding).
  int sign = 0;
  for (size_t i = 0; i < 4; ++i) {
    const TPt a = q.c[i], b = q.c[(i + 1) % 4];
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    const int s = cross > 0 ? 1 : cross < 0 ? -1 : 0;
    // A point on the line of an edge has no side, so points on the outline count as inside.
    if (s == 0) continue;
    if (sign == 0) sign = s;
    if (s != sign) return false;
  }
  return true;
}

TPt NearestOnSegment(TPt a, TPt b, TPt p) {
  const TPt d = Sub(b, a);
  const double l2 = Dot(d, d);
  // Clamping keeps the foot of the perpendicular between a and b; a segment without length yields
  // a instead of dividing by zero.
  const double t = l2 < 1e-24 ? 0 : std::clamp(Dot(Sub(p, a), d) / l2, 0.0, 1.0);
  return {a.x + t * d.x, a.y + t * d.y};
}

} // namespace

TQuad TextQuad(const TTextExtent &e, double x, double y, int align, double angle) {
  const double rad = angle * std::numbers::pi / 180;
  const double c = Cos(rad), s = Sin(rad);
  // Along the text (c, -s) in device coordinates; its up direction (-s, -c).
  const double shift = align == 1 ? e.width / 2 : align == 2 ? e.width : 0;
  // The anchor moves back along the baseline: a centred text 40 wide at angle 0 starts at x - 20.
  const TPt start{x - c * shift, y + s * shift};
  const TPt along{c * e.width, -s * e.width};
  const TPt up{-s, -c};
  const TPt lo{start.x - up.x * e.below, start.y - up.y * e.below};
  const TPt hi{start.x + up.x * e.above, start.y + up.y * e.above};
  // The corners run around the box, so c[0] and c[2] are diagonal, as QuadCentre needs.
  return TQuad{{lo, TPt{lo.x + along.x, lo.y + along.y}, TPt{hi.x + along.x, hi.y + along.y}, hi}};
}

TQuad SquareQuad(double x, double y, double r) {
  return TQuad{{TPt{x - r, y - r}, TPt{x + r, y - r}, TPt{x + r, y + r}, TPt{x - r, y + r}}};
}

TQuad Inflate(const TQuad &q, double by) {
  const TPt m = QuadCentre(q);
  TQuad r = q;
  // Each corner moves outwards along both edges that meet at it.
  for (size_t i = 0; i < 4; ++i) {
    const TPt toNext = Sub(q.c[(i + 1) % 4], q.c[i]), toPrev = Sub(q.c[(i + 3) % 4], q.c[i]);
    const double ln = Hypot(toNext.x, toNext.y), lp = Hypot(toPrev.x, toPrev.y);
    TPt out{0, 0};
    // Stepping away from each neighbour moves the corner outwards: for a square from 0 to 10 and
    // by = 2, corner (0, 0) goes to (-2, -2).
    if (ln > 1e-12) out = {out.x - toNext.x / ln * by, out.y - toNext.y / ln * by};
    if (lp > 1e-12) out = {out.x - toPrev.x / lp * by, out.y - toPrev.y / lp * by};
    // A corner that coincides with both neighbours has no edge direction, so it moves away from
    // the centre, or stays if it lies there.
    if (ln <= 1e-12 && lp <= 1e-12) {
      const TPt d = Sub(q.c[i], m);
      const double l = Hypot(d.x, d.y);
      if (l > 1e-12) out = {d.x / l * by, d.y / l * by};
    }
    r.c[i] = {q.c[i].x + out.x, q.c[i].y + out.y};
  }
  return r;
}

bool QuadsClash(const TQuad &a, const TQuad &b, double gap) {
  std::vector<TPt> axes;
  AddEdgeNormals(a, axes);
  AddEdgeNormals(b, axes);
  if (axes.empty()) axes = {{1, 0}, {0, 1}};
  return !Separated(a.c.data(), 4, b.c.data(), 4, axes, gap);
}

bool SegmentClashes(const TQuad &q, TPt a, TPt b, double gap) {
  std::vector<TPt> axes;
  AddEdgeNormals(q, axes);
  const TPt d = Sub(b, a);
  const double len = Hypot(d.x, d.y);
  // The segment's own normal separates a slanting line that passes a corner of the box.
  if (len > 1e-12) axes.push_back({-d.y / len, d.x / len});
  if (axes.empty()) axes = {{1, 0}, {0, 1}};
  const TPt seg[2] = {a, b};
  return !Separated(q.c.data(), 4, seg, 2, axes, gap);
}

TPt NearestOnQuad(const TQuad &q, TPt p) {
  // The distance from p is then zero, which CircleClashes relies on for a centre inside the box.
  if (Inside(q, p)) return p;
  TPt best = q.c[0];
  double bestD = 1e300;
  for (size_t i = 0; i < 4; ++i) {
    const TPt n = NearestOnSegment(q.c[i], q.c[(i + 1) % 4], p);
    const double d = Hypot(n.x - p.x, n.y - p.y);
    if (d < bestD) {
      bestD = d;
      best = n;
    }
  }
  return best;
}

TPt QuadCentre(const TQuad &q) {
  return {(q.c[0].x + q.c[2].x) / 2, (q.c[0].y + q.c[2].y) / 2};
}

bool CircleClashes(const TQuad &q, TPt centre, double r, bool filled, double gap) {
  const TPt n = NearestOnQuad(q, centre);
  const double nearest = Hypot(n.x - centre.x, n.y - centre.y);
  if (nearest >= r + gap) return false; // well outside
  if (filled) return true;
  double farthest = 0;
  for (const TPt &c : q.c)
    farthest = std::max(farthest, Hypot(c.x - centre.x, c.y - centre.y));
  // The farthest corner decides: with r = 20 and gap = 3, a box reaching 15 from the centre fits
  // inside the ring, one reaching 18 clashes.
  return farthest > r - gap; // not well inside the ring
}
