// Painter operations on a canvas: pens with scaled dash arrays, polygons, circles and markup
// texts with click rectangles.
#include "draw/canvas_painter.h"

#include "draw/markup_text.h"

#include <algorithm>
#include <cmath>

// Turns drawing operations in logical coordinates into canvas calls in whole device pixels. Each
// shape maps its points through Dev and applies its pen anew, because the canvas keeps whatever
// pen was set last. A closed shape or circle sets the brush for itself and leaves it solid
// afterwards. Text goes through DrawMarkup, whose returned rectangle becomes the underline and the
// click area of a link.
TPen CanvasPen(TColor color, int style, double width, double f) {
  TPen pen;
  pen.color = color;
  const bool dashed = style == lsDashed || style == lsDashDot || style == lsDotted;
  // The floor of 0.8 applies before scaling: at f = 2 a dashed width of 0.5 becomes 1.6 and rounds
  // to 2, while a solid one gives 1.
  pen.width = std::max(RoundPx((dashed ? std::max(width, 0.8) : width) * f), 1);
  // The short dash keeps at least one pixel, so a dot does not vanish at small scales: f = 0.2
  // gives 0.4, which rounds to 0 and is raised to 1.
  const int on2 = std::max(RoundPx(2 * f), 1), off3 = RoundPx(3 * f);
  if (style == lsDashed) pen.dashes = {RoundPx(8 * f), RoundPx(4 * f)};
  if (style == lsDashDot) pen.dashes = {RoundPx(10 * f), off3, on2, off3};
  if (style == lsDotted) pen.dashes = {on2, off3};
  return pen;
}

void TCanvasPainter::ApplyPen(bool forceSolid) {
  Target.SetPen(CanvasPen(PenColor, forceSolid ? lsSolid : PenStyle, PenWidth, DevScale));
  Target.SetBkModeTransparent();
}

void TCanvasPainter::DoLine(double x1, double y1, double x2, double y2) {
  ApplyPen(false);
  const TPoint a = Dev(x1, y1), b = Dev(x2, y2);
  Target.MoveTo(a.x, a.y);
  Target.LineTo(b.x, b.y);
}

void TCanvasPainter::DoPoly(const TPtArray &points, bool closed) {
  if (points.size() < 2) return;
  std::vector<TPoint> dev;
  dev.reserve(points.size());
  for (const TPt &p : points)
    dev.push_back(Dev(p.x, p.y));
  ApplyPen(false);
  if (closed) {
    // A negative FillColor means no fill, so only the outline is drawn.
    if (FillColor < 0)
      Target.SetBrushSolid(false);
    else {
      Target.SetBrushColor(FillColor);
      Target.SetBrushSolid(true);
    }
    Target.Polygon(dev);
    Target.SetBrushSolid(true);
  } else {
    Target.Polyline(dev);
  }
}

void TCanvasPainter::DoCircle(bool filled, double cx, double cy, double radius) {
  ApplyPen(true);
  const int32_t r = std::max(RoundPx(radius * DevScale), 1);
  if (filled) {
    Target.SetBrushColor(PenColor);
    Target.SetBrushSolid(true);
  } else if (FillColor >= 0) {
    Target.SetBrushColor(FillColor);
    Target.SetBrushSolid(true);
  } else {
    Target.SetBrushSolid(false);
  }
  const TPoint c = Dev(cx, cy);
  // The box excludes Right and Bottom, hence the + 1: a centre at 10 with r = 3 gives 7 to 14 and
  // covers pixels 7 to 13, symmetric about the centre.
  Target.Ellipse({c.x - r, c.y - r, c.x + r + 1, c.y + r + 1});
  Target.SetBrushSolid(true);
}

void TCanvasPainter::DoText(std::string_view text, int align, double x, double y, double angle) {
  const TPoint at = Dev(x, y);
  DrawMarkup(Target, FontName, text, at.x, at.y, FontSize * DevScale, FontBold, align, angle,
             FontColor, true);
}

void TCanvasPainter::DoHotText(std::string_view text, std::string_view key, double x, double y,
                               int align, double angle) {
  // Without a key the text is ordinary: it keeps its own font colour and weight and adds nothing
  // to Hits.
  if (key.empty()) {
    DoText(text, align, x, y, angle);
    return;
  }
  const TPoint at = Dev(x, y);
  TRect r = DrawMarkup(Target, FontName, text, at.x, at.y, FontSize * DevScale, true, align, angle,
                       HitColor, true)
                .rect;
  // Upright links are underlined; the painter's pen fields stay as they were, the canvas keeps
  // the dotted pen until the next primitive applies its own.
  if (std::fabs(angle) < 1) {
    const TColor color = PenColor;
    const int style = PenStyle;
    const double width = PenWidth;
    SetPen(HitColor, lsDotted, 1.0);
    ApplyPen(false);
    Target.MoveTo(r.Left, r.Bottom);
    Target.LineTo(r.Right, r.Bottom);
    SetPen(color, style, width);
  }
  // Grown only after the underline is drawn, which needs the text's own edges.
  InflateRect(r, RoundPx(3 * DevScale));
  Hits.push_back({r.Left, r.Top, r.Right, r.Bottom, std::string(key)});
}

double TCanvasPainter::TextWidth(std::string_view text) {
  // Measured at device size and divided back: 60 device pixels at DevScale 2 are 30 logical ones.
  return DrawMarkup(Target, FontName, text, 0, 0, FontSize * DevScale, FontBold, haLeft, 0,
                    FontColor, false)
             .width /
         DevScale;
}
