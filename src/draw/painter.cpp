// The painter's view, state and dimensioning helpers, the wall outline and the figure dispatch.
#include "draw/painter.h"

#include "doc/markup.h"
#include "draw/force_diagrams.h"
#include "draw/geometry_figures.h"
#include "draw/pressure_figures.h"
#include "draw/reinforcement_figure.h"
#include "input/fault.h"

#include <algorithm>
#include <array>
#include <cmath>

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

void TPainter::HotText(std::string_view text, std::string_view, double x, double y, int align,
                       double angle) {
  Text(text, align, x, y, angle);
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

void TPainter::RestorePen(const TPenState &s) {
  SetPen(s.color, s.style, s.width);
  Layer = s.layer;
}

void TPainter::Arrow(double x1, double y1, double x2, double y2, double head) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len = std::hypot(dx, dy);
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

bool TPainter::LabelFits(std::string_view label, double len) {
  return PxToW(TextWidth(label)) + PxToW(4) <= len;
}

std::string TPainter::DimLabel(std::string_view text, double len) {
  if (LabelFits(text, len)) return std::string(text);
  return ShortLabel(text);
}

void TPainter::DimH(std::string_view text, std::string_view key, double x1, double x2, double y) {
  const TPenState saved = SavePen();
  Layer = "KOTE";
  SetPen(Rgb(0x333333), lsSolid, 1.0);
  Line(x1, y, x2, y);
  const double t = PxToW(4);
  Line(x1 - t, y - t, x1 + t, y + t);
  Line(x2 - t, y - t, x2 + t, y + t);
  const double len = std::fabs(x2 - x1);
  const std::string label = DimLabel(text, len);
  if (LabelFits(label, len))
    HotText(label, key, (x1 + x2) / 2, y + PxToW(4), haCenter, 0);
  else
    HotText(label, key, std::max(x1, x2) + PxToW(6), y - PxToW(4), haLeft, 0);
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
  const double len = std::fabs(y2 - y1);
  const std::string label = DimLabel(text, len);
  if (LabelFits(label, len))
    HotText(label, key, x - PxToW(4), (y1 + y2) / 2, haCenter, 90);
  else
    HotText(label, key, x - PxToW(6), (y1 + y2) / 2 - PxToW(0.35 * FontSize), haRight, 0);
  RestorePen(saved);
}

TPt MakePt(double x, double y) {
  return TPt{x, y};
}

double PathLen(const TPtArray &points) {
  double len = 0;
  for (size_t i = 1; i < points.size(); ++i)
    len += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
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
  p.Layer = "BETON";
  if (muted) {
    p.SetPen(Rgb(0x999999), lsSolid, 0.8);
    p.SetFill(Rgb(0xEEEEEE));
  } else {
    p.SetPen(Rgb(0x333333), lsSolid, 1.3);
    p.SetFill(Rgb(0xB9BEC6));
  }
  p.Poly(geo.footing, true);
  p.Poly(geo.stem, true);
  p.SetFill(clNone);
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
  if (f.needsValid && !results.valid) return;
  if (f.needsKey && !results.geo.hasKey) return;
  f.draw(p, params, results, width, height, interactive);
}
