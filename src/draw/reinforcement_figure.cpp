// Figure 7: the concrete section with every bar in place, distribution bars as dots, a numbered
// callout per bar mark, and each main bar exploded beside the section with the length of every
// straight piece (cm) and its label. The exploded bars need room, which changes the scale, so
// the view is found in passes.
#include "draw/reinforcement_figure.h"

#include "doc/format.h"
#include "numeric/elementary_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr TColor Grey = Rgb(0x333333);

struct TBounds {
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
};

TBounds BoundsOf(const TPtArray &points) {
  TBounds b;
  for (const TPt &q : points) {
    b.minX = std::min(b.minX, q.x);
    b.minY = std::min(b.minY, q.y);
    b.maxX = std::max(b.maxX, q.x);
    b.maxY = std::max(b.maxY, q.y);
  }
  return b;
}

// Index of the last bar carrying mark that has a shape to place, or -1.
int LastBar(const std::vector<TBar> &bars, int mark) {
  for (size_t i = bars.size(); i-- > 0;)
    if (bars[i].mark == mark) return bars[i].shape.empty() ? -1 : static_cast<int>(i);
  return -1;
}

std::string BarLabel(const TBar &bar) {
  return "Poz " + std::to_string(bar.mark) + ": \\O" + std::to_string(bar.dia) + "/" +
         F1(bar.spacing / 10) + " cm – L = " + std::to_string(bar.lenCm) + " cm";
}

// A bar drawn 1.4 times its true diameter in logical pixels, never thinner than 1.8.
double BarWidth(const TPainter &p, const TBar &bar) {
  return std::max(1.8, 1.4 * p.PxPerM() * bar.dia / 1000);
}
void BarPen(TPainter &p, const TBar &bar) {
  p.SetPen(bar.color, lsSolid, BarWidth(p, bar));
}

constexpr std::array<int, 3> WallMarks = {1, 4, 7};
constexpr std::array<int, 3> FootingMarks = {3, 2, 8};

struct TLayout {
  std::vector<TPt> offset; // per bar; (0, 0) for bars drawn only in place
  TBox view;               // the world box of the last SetView
};

// One layout iteration: wall bars in a row right of the section, footing and key bars stacked
// below it (mode 0) or right of the wall bars from the wall top down (mode 1). Iteration 0
// spaces them in metres, later ones in logical pixels of the view before.
void LayOut(TPainter &p, const TResults &r, int mode, int iteration, double width, double height,
            TLayout &layout) {
  const TGeo &g = r.geo;
  const bool metres = iteration == 0;
  auto px = [&](double v) { return p.PxToW(v); };
  layout.offset.assign(r.bars.size(), TPt{});
  double xs = metres ? g.B + 1.2 : g.B + px(110);
  double xmin = -0.8, ymin = g.yKey, xmax = g.B + 0.6, ymax = g.H + 0.3;
  // The wall bars' labels stand upright, centred on their bars: a short bar (the U-bar at the
  // top) carries a label far longer than itself, which may use the top margin but not leave the
  // picture.
  double labelTop = ymax;
  for (int mark : WallMarks) {
    const int i = LastBar(r.bars, mark);
    if (i < 0) continue;
    const TBar &bar = r.bars[static_cast<size_t>(i)];
    const TBounds b = BoundsOf(bar.shape);
    layout.offset[static_cast<size_t>(i)] = TPt{xs - b.minX, 0};
    xs += (b.maxX - b.minX) + (metres ? 0.8 : px(70));
    xmax = std::max(xmax, xs);
    if (!metres)
      labelTop = std::max(labelTop, (b.minY + b.maxY) / 2 +
                                        px(1.15 * p.TextWidth(BarLabel(bar)) / 2) - px(36));
  }
  double xr = 0, yr = g.yKey - 1.0;
  if (mode == 1) {
    xr = xs;
    yr = metres ? ymax - 0.3 : ymax - px(10);
  }
  for (int mark : FootingMarks) {
    const int i = LastBar(r.bars, mark);
    if (i < 0) continue;
    const TBar &bar = r.bars[static_cast<size_t>(i)];
    const TBounds b = BoundsOf(bar.shape);
    layout.offset[static_cast<size_t>(i)] = TPt{xr - b.minX, yr - b.maxY};
    const double gap = metres ? 0.9 : px(48);
    yr -= (b.maxY - b.minY) + gap;
    ymin = std::min(ymin, yr + gap / 2);
    if (mode == 1) {
      if (metres)
        xmax = std::max(xmax, xr + (b.maxX - b.minX) + 0.5);
      else
        xmax = std::max(
            xmax, xr + std::max(b.maxX - b.minX, px(1.15 * p.TextWidth(BarLabel(bar)))) + px(20));
    }
  }
  ymin -= metres ? 0.4 : px(34);
  ymax = labelTop;
  layout.view = TBox{xmin, ymin, xmax, ymax};
  p.SetView(xmin, ymin, xmax, ymax, 30, 40, width - 60, height - 60);
}

// The callout of a bar by its mark: a leader from a point on the bar to a circle with the mark
// number. Marks without a place (5, 6, 9 and others) get none.
void Callout(TPainter &p, const TBar &bar, double B) {
  const TPtArray &s = bar.shape;
  if (s.size() < 2) return;
  auto px = [&](double v) { return p.PxToW(v); };
  const TPt p0 = s[0], p1 = s[1];
  const TPt pk = s[std::min<size_t>(2, s.size() - 1)];
  TPt anchor, centre;
  switch (bar.mark) {
  case 1:
    anchor = {(p0.x + p1.x) / 2, (p0.y + p1.y) / 2};
    centre = {anchor.x + px(45), anchor.y + px(30)};
    break;
  case 4:
    anchor = {(p0.x + p1.x) / 2, (p0.y + p1.y) / 2};
    centre = {anchor.x - px(45), anchor.y + px(30)};
    break;
  case 7:
    anchor = {(p1.x + pk.x) / 2, p1.y};
    centre = {anchor.x + px(40), anchor.y + px(22)};
    break;
  case 2:
    anchor = {B - 0.25, p1.y};
    centre = {B + px(30), anchor.y - px(14)};
    break;
  case 3:
    anchor = {B - 0.25, s[s.size() - 2].y};
    centre = {B + px(30), anchor.y + px(26)};
    break;
  case 8:
    anchor = pk;
    centre = {anchor.x - px(40), anchor.y + px(14)};
    break;
  default:
    return;
  }
  // The mark in a white circle with a leader that stops at the circle's edge; the circle moves
  // off bars, dots and texts when its place is taken.
  p.FontColor = bar.color;
  p.FontBold = true;
  p.PlaceText(std::to_string(bar.mark), "", {{centre.x, centre.y - px(4), haCenter, 0}},
              {11, true, anchor});
  p.FontBold = false;
}

// How many distribution-bar dots were drawn of how many there are.
struct TDotCount {
  size_t drawn = 0, total = 0;
};

// The distribution bars as dots, each a gap clear of the others and of the main bars' lines:
// smaller where they stand close; a dot that a main bar's line would cover is drawn just
// inside it, and one that still touches a bar or a dot already drawn is left out (the legend
// says how many are drawn).
TDotCount DistributionDots(TPainter &p, const TResults &r) {
  const TPtArray &pts = r.distPts;
  const double perM = p.PxPerM();
  double nearest = 1e9; // logical pixels between the closest two dots
  for (size_t i = 0; i < pts.size(); ++i)
    for (size_t j = i + 1; j < pts.size(); ++j)
      nearest = std::min(nearest, perM * Hypot(pts[i].x - pts[j].x, pts[i].y - pts[j].y));
  constexpr double Largest = 2.4, Smallest = 1.2, Gap = 1.5;
  const double radius = std::clamp((nearest - Gap) / 2, Smallest, Largest);
  // The nearest point of a bar's line to q, and how far it is (metres).
  auto nearestOnBars = [&](TPt q, const TBar &bar, TPt &at) {
    double best = 1e18;
    for (size_t k = 0; k + 1 < bar.shape.size(); ++k) {
      const TPt a = bar.shape[k], b = bar.shape[k + 1];
      const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
      const double t =
          l2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
      const TPt n{a.x + t * dx, a.y + t * dy};
      const double d = Hypot(q.x - n.x, q.y - n.y);
      if (d < best) {
        best = d;
        at = n;
      }
    }
    return best;
  };
  auto need = [&](const TBar &bar) { return p.PxToW(BarWidth(p, bar) / 2 + radius + 0.5); };
  p.SetPen(Grey, lsSolid, 1.0);
  p.SetFill(Grey);
  std::vector<TPt> drawn;
  for (const TPt &pt : pts) {
    // Pushed off each bar in turn, a few rounds, so that a dot in a bend clears both legs.
    TPt q = pt;
    for (int round = 0; round < 4; ++round)
      for (const TBar &bar : r.bars) {
        TPt n;
        const double d = nearestOnBars(q, bar, n);
        if (d < need(bar) && d > 1e-9)
          q = {n.x + (q.x - n.x) * need(bar) / d, n.y + (q.y - n.y) * need(bar) / d};
      }
    bool clear = true;
    for (const TBar &bar : r.bars) {
      TPt n;
      clear = clear && nearestOnBars(q, bar, n) >= need(bar) - 1e-12;
    }
    for (const TPt &o : drawn)
      clear = clear && perM * Hypot(q.x - o.x, q.y - o.y) >= 2 * radius + Gap;
    if (!clear) continue;
    p.Circle(true, q.x, q.y, radius);
    drawn.push_back(q);
  }
  p.SetFill(clNone);
  return {drawn.size(), pts.size()};
}

// A bar drawn again away from the section, with each straight piece's length in whole
// centimetres (halves to even) along it and the bar's label.
void ExplodedBar(TPainter &p, const TBar &bar, TPt offset) {
  auto px = [&](double v) { return p.PxToW(v); };
  TPtArray moved;
  for (const TPt &q : bar.shape)
    AddPt(moved, q.x + offset.x, q.y + offset.y);
  BarPen(p, bar);
  p.Poly(moved, false);
  p.FontColor = bar.color;
  for (size_t j = 0; j + 1 < moved.size(); ++j) {
    const double dx = moved[j + 1].x - moved[j].x, dy = moved[j + 1].y - moved[j].y;
    // One reading direction: pieces steeper than 45° read upwards, the others upright.
    const double a = ReadingAngle(Atan2(dy, dx) * 180 / std::numbers::pi);
    const double rad = a * std::numbers::pi / 180;
    const double mx = (moved[j].x + moved[j + 1].x) / 2, my = (moved[j].y + moved[j + 1].y) / 2;
    const long long cm = static_cast<long long>(std::nearbyint(100 * Hypot(dx, dy)));
    p.FontBold = true;
    // Over the piece as read; where that is taken (the inner side of a narrow U), under it,
    // clear of the bar's line.
    const std::string text = std::to_string(cm);
    const double under = p.TextExtent(text).above + BarWidth(p, bar) / 2 + 2;
    p.PlaceText(text, "",
                {{mx - Sin(rad) * px(4), my + Cos(rad) * px(4), haCenter, a},
                 {mx + Sin(rad) * px(under), my - Cos(rad) * px(under), haCenter, a}});
    p.FontBold = false;
  }
  const TBounds b = BoundsOf(moved);
  p.FontBold = true;
  if (bar.mark == 1 || bar.mark == 4 || bar.mark == 7)
    p.Text(BarLabel(bar), haCenter, b.minX - px(22), (b.minY + b.maxY) / 2, 90);
  else
    p.Text(BarLabel(bar), haLeft, b.minX, b.maxY + px(14), 0);
  p.FontBold = false;
}

} // namespace

void DrawReinforcementFigure(TPainter &p, const TParamValues &, const TResults &results,
                             double width, double height, bool) {
  const TGeo &g = results.geo;
  if (results.bars.empty()) return;

  // Layout: footing bars below the section, then right of the wall bars; the larger scale
  // wins (on a tie, below), and the last pass lays out the winner again.
  p.SetFont(Grey, false, 11);
  double best = -1.0;
  int bestMode = 0;
  TLayout layout;
  for (int pass = 0; pass < 3; ++pass) {
    const int mode = pass < 2 ? pass : bestMode;
    for (int iteration = 0; iteration < 3; ++iteration)
      LayOut(p, results, mode, iteration, width, height, layout);
    if (pass < 2 && p.PxPerM() > best) {
      best = p.PxPerM();
      bestMode = pass;
    }
  }

  p.SetFont(Grey, false, 11);
  p.Layer = "BETON";
  p.SetPen(Rgb(0x444444), lsSolid, 1.0);
  p.SetFill(Rgb(0xE9EBEE));
  p.Poly(g.footing, true);
  p.Poly(g.stem, true);
  p.SetFill(clNone);

  p.Layer = "ARMATURA";
  for (const TBar &bar : results.bars) {
    BarPen(p, bar);
    p.Poly(bar.shape, false);
  }

  p.Layer = "RAZDJELNA";
  const TDotCount dots = DistributionDots(p, results);

  p.Layer = "ARMATURA";
  for (const TBar &bar : results.bars)
    Callout(p, bar, g.B);
  for (size_t i = 0; i < results.bars.size(); ++i) {
    const TPt off = layout.offset[i];
    if (off.x != 0 || off.y != 0) ExplodedBar(p, results.bars[i], off);
  }

  p.FontColor = Grey;
  p.Text("Poz 5: \\O" + std::to_string(results.phD) + "/" + F1(results.sDW / 10) +
             " cm (zid) ; Poz 6: \\O" + std::to_string(results.phD) + "/" + F1(results.sDF / 10) +
             " cm (temelj) – razdjelna armatura (točke" +
             (dots.drawn < dots.total
                  ? ", crtano " + std::to_string(dots.drawn) + " od " + std::to_string(dots.total)
                  : std::string()) +
             ")",
         haLeft, layout.view.xmin, layout.view.ymin + p.PxToW(8), 0);
}
