// The painter's view, state and dimensioning helpers, the wall outline and the figure dispatch.
#include "draw/painter.h"

#include "doc/markup.h"
#include "draw/force_diagrams.h"
#include "draw/geometry_figures.h"
#include "draw/pressure_figures.h"
#include "draw/reinforcement_figure.h"
#include "input/fault.h"
#include "numeric/elementary_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

void TPainter::SetView(double xmin, double ymin, double xmax, double ymax, double left, double top,
                       double width, double height) {
  if (xmax - xmin < 1e-6) xmax = xmin + 1;
  if (ymax - ymin < 1e-6) ymax = ymin + 1;
  // A device box with no room left (a control smaller than the figure's margins) would give a
  // zero or negative scale and a mirrored or infinite drawing; it is drawn tiny instead.
  width = std::max(width, 1.0) * DevScale;
  height = std::max(height, 1.0) * DevScale;
  left *= DevScale;
  top *= DevScale;
  Scale = std::min(width / (xmax - xmin), height / (ymax - ymin));
  OffsetX = left + (width - (xmax - xmin) * Scale) / 2 - xmin * Scale;
  OffsetY = top + (height - (ymax - ymin) * Scale) / 2 + ymax * Scale;
}

void TPainter::DoHotText(std::string_view text, std::string_view, double x, double y, int align,
                         double angle) {
  DoText(text, align, x, y, angle);
}

void TPainter::Line(double x1, double y1, double x2, double y2) {
  if (labelling_) segments_.push_back({MakePt(x1, y1), MakePt(x2, y2), PenWidth / 2});
  DoLine(x1, y1, x2, y2);
}

void TPainter::Poly(const TPtArray &points, bool closed) {
  if (labelling_ && points.size() >= 2) {
    for (size_t i = 0; i + 1 < points.size(); ++i)
      segments_.push_back({points[i], points[i + 1], PenWidth / 2});
    if (closed) segments_.push_back({points.back(), points.front(), PenWidth / 2});
  }
  DoPoly(points, closed);
}

void TPainter::Circle(bool filled, double cx, double cy, double radius) {
  // A circle with a fill hides what is under it as a dot does.
  if (labelling_) rings_.push_back({MakePt(cx, cy), radius, filled || FillColor >= 0});
  DoCircle(filled, cx, cy, radius);
}

void TPainter::Text(std::string_view text, int align, double x, double y, double angle) {
  if (labelling_)
    Hold(text, "", {{x, y, align, angle}}, TLabelStyle{}, false);
  else
    DoText(text, align, x, y, angle);
}

void TPainter::HotText(std::string_view text, std::string_view key, double x, double y, int align,
                       double angle) {
  if (labelling_)
    Hold(text, key, {{x, y, align, angle}}, TLabelStyle{}, true);
  else
    DoHotText(text, key, x, y, align, angle);
}

TTextExtent TPainter::TextExtent(std::string_view text) {
  bool sub = false, sup = false;
  for (const TRun &run : ParseMarkup(text)) {
    sub = sub || run.script == 1;
    sup = sup || run.script == 2;
  }
  const double h = FontSize * TextHeightFactor();
  return {TextWidth(text), (sub ? 0.46 : 0.22) * h, (sup ? 1.1 : 0.92) * h};
}

void TPainter::BeginLabels(double width, double height) {
  labelling_ = true;
  boxWidth_ = LabelsBounded() ? width : 0;
  boxHeight_ = LabelsBounded() ? height : 0;
  segments_.clear();
  rings_.clear();
  held_.clear();
}

void TPainter::PlaceText(std::string_view text, std::string_view key,
                         const std::vector<TSpot> &spots, const TLabelStyle &style) {
  Hold(text, key, spots, style, !key.empty());
}

void TPainter::Hold(std::string_view text, std::string_view key, const std::vector<TSpot> &spots,
                    const TLabelStyle &style, bool hot) {
  if (spots.empty()) return;
  THeld h{std::string(text), std::string(key), spots,    style, FontColor,
          PenColor,          FontSize,         FontBold, Layer, hot};
  if (labelling_) {
    held_.push_back(std::move(h));
    return;
  }
  // No layout: at the first spot, as asked.
  TObstacles none;
  const TFontState font = SaveFont();
  FontColor = h.color;
  FontSize = h.size;
  FontBold = h.bold || !h.key.empty();
  const TTextExtent e = TextExtent(h.text);
  RestoreFont(font);
  DrawHeld(h, e, spots.front(), 0, 0, style.ringRadius > 0 && style.hasTarget, none);
}

void TPainter::EndLabels() {
  if (!labelling_) return;
  labelling_ = false;
  TObstacles o;
  for (const TSegment &s : segments_)
    o.segments.push_back({DevPt(s.a), DevPt(s.b), s.halfWidth});
  for (const TRing &r : rings_)
    o.rings.push_back({DevPt(r.centre), r.radius, r.filled});
  const TFontState font = SaveFont();
  const TPenState pen = SavePen();
  const TColor fill = FillColor;
  for (const THeld &h : held_)
    PlaceHeld(h, o);
  RestoreFont(font);
  RestorePen(pen);
  FillColor = fill;
  segments_.clear();
  rings_.clear();
  held_.clear();
}

TQuad TPainter::HeldQuad(const THeld &h, const TTextExtent &e, const TSpot &spot, double dx,
                         double dy) const {
  const TPt at = DevPt(MakePt(spot.x, spot.y));
  const TQuad q = TextQuad(e, at.x + dx, at.y + dy, spot.align, spot.angle);
  if (h.style.ringRadius <= 0) return q;
  const TPt c = QuadCentre(q);
  return SquareQuad(c.x, c.y, h.style.ringRadius);
}

// Gaps that keep a text readable: a pixel from lines (beyond half their width) and circles,
// a pixel and a half from other texts, half a pixel inside the picture.
bool TPainter::Clear(const THeld &h, const TQuad &q, const TObstacles &o) const {
  if (boxWidth_ > 0 && boxHeight_ > 0)
    for (const TPt &c : q.c)
      if (c.x < 0.5 || c.y < 0.5 || c.x > boxWidth_ - 0.5 || c.y > boxHeight_ - 0.5) return false;
  if (h.style.hasZone) {
    const TPt lo = DevPt(MakePt(h.style.zone.xmin, h.style.zone.ymax));
    const TPt hi = DevPt(MakePt(h.style.zone.xmax, h.style.zone.ymin));
    for (const TPt &c : q.c)
      if (c.x < lo.x || c.y < lo.y || c.x > hi.x || c.y > hi.y) return false;
  }
  for (const TQuad &t : o.texts)
    if (QuadsClash(q, t, 1.5)) return false;
  for (const TSegment &s : o.segments)
    if (SegmentClashes(q, s.a, s.b, s.halfWidth + 1.0)) return false;
  for (const TRing &r : o.rings)
    if (CircleClashes(q, r.centre, r.radius, r.filled, 1.0)) return false;
  return true;
}

void TPainter::PlaceHeld(const THeld &h, TObstacles &o) {
  FontColor = h.color;
  FontSize = h.size;
  // Texts with a key are written bold by the screen painter.
  FontBold = h.bold || !h.key.empty();
  Layer = h.layer;
  const TTextExtent e = TextExtent(h.text);
  const bool callout = h.style.ringRadius > 0;
  for (const TSpot &spot : h.spots)
    if (Clear(h, HeldQuad(h, e, spot, 0, 0), o)) {
      DrawHeld(h, e, spot, 0, 0, callout && h.style.hasTarget, o);
      return;
    }
  // Around the first spot, nearest first: across the text before along it, then the
  // diagonals; a leader back to the target must not cross a placed text.
  const TSpot &first = h.spots.front();
  const TPt target = DevPt(h.style.hasTarget ? h.style.target : MakePt(first.x, first.y));
  const double rad = first.angle * std::numbers::pi / 180;
  const TPt along{Cos(rad), -Sin(rad)}, up{-Sin(rad), -Cos(rad)};
  constexpr std::array<std::array<double, 2>, 16> dirs{{{0, 1},
                                                        {0, -1},
                                                        {1, 0},
                                                        {-1, 0},
                                                        {0.7071, 0.7071},
                                                        {-0.7071, 0.7071},
                                                        {0.7071, -0.7071},
                                                        {-0.7071, -0.7071},
                                                        {0.3827, 0.9239},
                                                        {-0.3827, 0.9239},
                                                        {0.3827, -0.9239},
                                                        {-0.3827, -0.9239},
                                                        {0.9239, 0.3827},
                                                        {-0.9239, 0.3827},
                                                        {0.9239, -0.3827},
                                                        {-0.9239, -0.3827}}};
  // Fine steps near the first spot, coarser ones further out, as far as the picture reaches.
  const double fine = std::max(2.0, 0.25 * h.size);
  const double reach = boxWidth_ > 0 && boxHeight_ > 0 ? Hypot(boxWidth_, boxHeight_) : 40 * h.size;
  for (double r = fine; r <= reach; r += r < 4 * h.size    ? fine
                                         : r < 14 * h.size ? 2 * fine
                                                           : 4 * fine)
    for (const auto &d : dirs) {
      const double dx = r * (d[0] * along.x + d[1] * up.x);
      const double dy = r * (d[0] * along.y + d[1] * up.y);
      const TQuad q = HeldQuad(h, e, first, dx, dy);
      if (!Clear(h, q, o)) continue;
      // Only a text that labels a point of its own (a dimension, a callout) is led back to it;
      // a free text moves no further than the nearest clear place.
      const bool leader = h.style.hasTarget && (callout || r >= 0.9 * h.size);
      if (leader) {
        const TPt from = NearestOnQuad(Inflate(q, 2), target);
        bool crosses = false;
        for (const TQuad &t : o.texts)
          crosses = crosses || SegmentClashes(t, from, target, 1.0);
        if (crosses) continue;
      }
      DrawHeld(h, e, first, dx, dy, leader, o);
      return;
    }
  // Nowhere clear: where it was asked for.
  DrawHeld(h, e, first, 0, 0, callout && h.style.hasTarget, o);
}

void TPainter::DrawHeld(const THeld &h, const TTextExtent &e, const TSpot &spot, double dx,
                        double dy, bool leader, TObstacles &o) {
  FontColor = h.color;
  FontSize = h.size;
  FontBold = h.bold;
  Layer = h.layer;
  const TQuad q = HeldQuad(h, e, spot, dx, dy);
  const TPt at = DevPt(MakePt(spot.x, spot.y));
  const TPt anchor = World({at.x + dx, at.y + dy});
  const bool callout = h.style.ringRadius > 0;
  const TPt centre = QuadCentre(q);
  if (leader) {
    const TPt target = DevPt(h.style.hasTarget ? h.style.target : MakePt(spot.x, spot.y));
    TPt from;
    if (callout) {
      const double d = Hypot(target.x - centre.x, target.y - centre.y);
      const double k = d > 1e-9 ? h.style.ringRadius / d : 0;
      from = {centre.x + (target.x - centre.x) * k, centre.y + (target.y - centre.y) * k};
    } else {
      from = NearestOnQuad(Inflate(q, 2), target);
    }
    if (Hypot(target.x - from.x, target.y - from.y) > 2) {
      SetPen(h.color, lsSolid, callout ? 0.8 : 0.7);
      const TPt a = World(from), b = World(target);
      DoLine(a.x, a.y, b.x, b.y);
      o.segments.push_back({from, target, PenWidth / 2});
    }
  }
  if (callout) {
    SetPen(h.color, lsSolid, 1.4);
    FillColor = Rgb(0xFFFFFF);
    const TPt c = World(centre);
    DoCircle(false, c.x, c.y, h.style.ringRadius);
    FillColor = clNone;
    o.rings.push_back({centre, h.style.ringRadius, true});
  }
  if (!h.hot)
    DoText(h.text, spot.align, anchor.x, anchor.y, spot.angle);
  else
    DoHotText(h.text, h.key, anchor.x, anchor.y, spot.align, spot.angle);
  o.texts.push_back(q);
}

double TPainter::TextWidth(std::string_view text) {
  double w = 0;
  for (const TRun &run : ParseMarkup(text))
    w += static_cast<double>(run.text.size()) * FontSize * (run.script == 0 ? 0.5 : 0.38);
  return w;
}

void TPainter::SetPen(TColor color, int style, double width) {
  PenColor = color;
  PenStyle = style;
  PenWidth = width;
}

void TPainter::SetFill(TColor color) {
  FillColor = color;
}

void TPainter::SetFont(TColor color, bool bold, double size) {
  FontColor = color;
  FontBold = bold;
  FontSize = size;
}

void TPainter::RestoreFont(const TFontState &s) {
  SetFont(s.color, s.bold, s.size);
}

void TPainter::RestorePen(const TPenState &s) {
  SetPen(s.color, s.style, s.width);
  Layer = s.layer;
}

void TPainter::Arrow(double x1, double y1, double x2, double y2, double head) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = Hypot(dx, dy);
  if (len < 1e-9) return;
  const double ux = dx / len, uy = dy / len;
  const double hl = PxToW(head), hw = PxToW(0.4 * head);
  // The shaft stops inside the head so that its square end never shows past the tip.
  Line(x1, y1, x2 - 0.8 * hl * ux, y2 - 0.8 * hl * uy);
  const TPtArray tip = {MakePt(x2, y2), MakePt(x2 - hl * ux - hw * uy, y2 - hl * uy + hw * ux),
                        MakePt(x2 - hl * ux + hw * uy, y2 - hl * uy - hw * ux)};
  const TColor fill = FillColor;
  FillColor = PenColor;
  Poly(tip, true);
  FillColor = fill;
}

void TPainter::ExtLine(double x1, double y1, double x2, double y2) {
  const TPenState saved = SavePen();
  Layer = "KOTE";
  SetPen(Rgb(0x888888), lsDotted, 0.7);
  Line(x1, y1, x2, y2);
  RestorePen(saved);
}

TTextExtent TPainter::KeyedExtent(std::string_view text, std::string_view key) {
  const bool bold = FontBold;
  FontBold = bold || !key.empty();
  const TTextExtent e = TextExtent(text);
  FontBold = bold;
  return e;
}

// A dimension's text keeps its symbol: centred over the line when it fits between the ticks
// (else under it), otherwise beside the line's ends, and failing all of these near the middle
// with a leader to it.
void TPainter::DimH(std::string_view text, std::string_view key, double x1, double x2, double y) {
  const TPenState saved = SavePen();
  Layer = "KOTE";
  SetPen(Rgb(0x333333), lsSolid, 1.0);
  Line(x1, y, x2, y);
  const double t = PxToW(4);
  Line(x1 - t, y - t, x1 + t, y + t);
  Line(x2 - t, y - t, x2 + t, y + t);
  const TTextExtent e = KeyedExtent(text, key);
  const double mid = (x1 + x2) / 2, lo = std::min(x1, x2), hi = std::max(x1, x2);
  const TSpot over{mid, y + PxToW(e.below + 2), haCenter, 0};
  const TSpot under{mid, y - PxToW(e.above + 2), haCenter, 0};
  const double yc = y - PxToW((e.above - e.below) / 2);
  const TSpot right{hi + PxToW(6), yc, haLeft, 0}, left{lo - PxToW(6), yc, haRight, 0};
  const TLabelStyle toMiddle{0, true, MakePt(mid, y)};
  if (PxToW(e.width) + PxToW(4) <= hi - lo)
    Hold(text, key, {over, under, right, left}, toMiddle, true);
  else
    Hold(text, key, {right, left, over, under}, toMiddle, true);
  RestorePen(saved);
}

void TPainter::DimV(std::string_view text, std::string_view key, double x, double y1, double y2) {
  const TPenState saved = SavePen();
  Layer = "KOTE";
  SetPen(Rgb(0x333333), lsSolid, 1.0);
  Line(x, y1, x, y2);
  const double t = PxToW(4);
  Line(x - t, y1 - t, x + t, y1 + t);
  Line(x - t, y2 - t, x + t, y2 + t);
  const TTextExtent e = KeyedExtent(text, key);
  const double mid = (y1 + y2) / 2;
  // Upright along the line reads upwards, its letters on the line's left (or right) side.
  const TSpot leftUp{x - PxToW(e.below + 2), mid, haCenter, 90};
  const TSpot rightUp{x + PxToW(e.above + 2), mid, haCenter, 90};
  const double yc = mid - PxToW((e.above - e.below) / 2);
  const TSpot left{x - PxToW(6), yc, haRight, 0}, right{x + PxToW(6), yc, haLeft, 0};
  const TLabelStyle toMiddle{0, true, MakePt(x, mid)};
  if (PxToW(e.width) + PxToW(4) <= std::fabs(y2 - y1))
    Hold(text, key, {leftUp, rightUp, left, right}, toMiddle, true);
  else
    Hold(text, key, {left, right}, toMiddle, true);
  RestorePen(saved);
}

TPt MakePt(double x, double y) {
  return TPt{x, y};
}

double ReadingAngle(double a) {
  a = std::fmod(a, 180.0);
  if (a <= -45) a += 180;
  if (a >= 135) a -= 180;
  return a;
}

double PathLen(const TPtArray &points) {
  double len = 0;
  for (size_t i = 1; i < points.size(); ++i)
    len += Hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  return len;
}

std::string ShortLabel(std::string_view text) {
  const size_t at = text.find(" = ");
  if (at == std::string_view::npos) return std::string(text);
  return std::string(text.substr(at + 3));
}

std::string KeyIf(bool interactive, std::string_view key) {
  return interactive ? std::string(key) : std::string();
}

double ParamByKey(const TParamValues &params, std::string_view key) {
  const int i = FindParam(std::string(key));
  if (i < 0) throw TFault("Nepoznati parametar slike: " + std::string(key));
  return params[static_cast<size_t>(i)];
}

TBox FigureBounds(const TGeo &geo) {
  // 0.6 m either side leaves room for the ground lines.
  return TBox{-0.6, geo.yKey, geo.B + 0.6, std::max(geo.Hv, geo.H)};
}

void ConcreteStyle(TPainter &p, bool muted) {
  p.Layer = "BETON";
  if (muted) {
    p.SetPen(Rgb(0x999999), lsSolid, 0.8);
    p.SetFill(Rgb(0xEEEEEE));
  } else {
    p.SetPen(Rgb(0x333333), lsSolid, 1.3);
    p.SetFill(Rgb(0xB9BEC6));
  }
}

void DrawWallSection(TPainter &p, const TGeo &geo, const TParamValues &params, bool withSoil,
                     bool muted) {
  const double xR = geo.B + 0.6;
  if (withSoil) {
    p.Layer = "TLO";
    p.SetPen(Rgb(0xC8B4A0), lsSolid, 0.8);
    p.SetFill(Rgb(0xE8D9B5));
    p.Poly(geo.soilHeel, true);
    if (geo.hasSoilToe) {
      p.SetFill(Rgb(0xF1E7CF));
      p.Poly(geo.soilToe, true);
    }
    // Ground lines: backfill surface, foundation level behind the heel, ground in front of the
    // wall, foundation level in front of the toe.
    p.SetPen(Rgb(0x7A6A45), lsSolid, 1.5);
    p.Line(geo.xBT, geo.H, xR, geo.H + (xR - geo.xBT) * geo.tanBeta);
    p.Line(geo.B, 0, xR, 0);
    const double hf = ParamByKey(params, "hf");
    if (hf > 0) p.Line(-0.6, hf, geo.xF, hf);
    p.Line(-0.6, 0, 0, 0);
  }
  ConcreteStyle(p, muted);
  p.Poly(geo.footing, true);
  p.Poly(geo.stem, true);
  p.SetFill(clNone);
}

namespace {

// The words of text in lines no wider than width logical pixels (a longer word stands alone).
std::vector<std::string> WrapWords(TPainter &p, const std::string &text, double width) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    std::string line;
    size_t w = at;
    while (w < end) {
      size_t next = text.find(' ', w);
      if (next == std::string::npos || next > end) next = end;
      const std::string word = text.substr(w, next - w);
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && p.TextWidth(longer) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
      w = next + 1;
    }
    if (!line.empty()) lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

} // namespace

void DrawInvalidInput(TPainter &p, const std::string &error, double width, double height) {
  // One world unit per logical pixel, y upwards from the bottom of the box.
  p.SetView(0, 0, width, height, 0, 0, width, height);
  p.Layer = "TEKST";
  p.SetFont(Rgb(0xB3261E), true, 13);
  double y = height - 36;
  p.Text("Proračun nije proveden:", haLeft, 24, y, 0);
  p.SetFont(Rgb(0xB3261E), false, 12);
  for (const std::string &line : WrapWords(p, error, std::max(width - 48, 60.0))) {
    y -= 18;
    p.Text(line, haLeft, 24, y, 0);
  }
}

namespace {

struct TFigureEntry {
  TFigureProc draw; // never null
  bool needsValid;  // drawn only from valid results
  bool needsKey;    // drawn only for a wall with a shear key
};

// Figures by index 1..8 (the report's captions number them in reading order).
constexpr std::array<TFigureEntry, 8> FigureTable{{
    {DrawGeometryFigure, false, false},     // 1 geometry with clickable dimensions
    {DrawActionsFigure, false, false},      // 2 characteristic actions with clickable loads
    {DrawPressureFigure, true, false},      // 3 earth pressure and passive resistance
    {DrawContactFigure, true, false},       // 4 contact stress under the footing
    {DrawMomentFigure, true, false},        // 5 bending moments M_Ed
    {DrawShearFigure, true, false},         // 6 shear forces V_Ed
    {DrawReinforcementFigure, true, false}, // 7 cross-section with reinforcement
    {DrawSlidingFigure, true, true},        // 8 sliding model with shear key
}};
static_assert(FigureTable.size() == 8);

} // namespace

void DrawFigure(TPainter &p, int index, const TParamValues &params, const TResults &results,
                double width, double height, bool interactive) {
  if (index < 1 || index > static_cast<int>(FigureTable.size())) return;
  const TFigureEntry &f = FigureTable[static_cast<size_t>(index - 1)];
  if (!f.draw) return;
  if (!results.valid && !results.error.empty()) {
    // A wall from invalid input would be drawn inside out: the figure says why instead.
    p.BeginLabels(width, height);
    DrawInvalidInput(p, results.error, width, height);
    p.EndLabels();
    return;
  }
  if (f.needsValid && !results.valid) return;
  if (f.needsKey && !results.geo.hasKey) return;
  // Every text of a figure is placed once its lines are drawn, clear of them and of each other.
  p.BeginLabels(width, height);
  f.draw(p, params, results, width, height, interactive);
  p.EndLabels();
}
