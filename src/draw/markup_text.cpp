// The markup renderer shared by the canvas painter and the markup label.
#include "draw/markup_text.h"

#include "doc/codepage.h"
#include "doc/markup.h"
#include "numeric/elementary_functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Script sizes and offsets as fractions of the full height; offsets are positive downwards
// relative to the text.
constexpr double ScriptSize = 0.75;
constexpr double SubscriptDrop = 0.28;
constexpr double SuperscriptRise = 0.42;
constexpr double Descent = 0.35; // of the rectangle below the baseline

double RunSize(const TRun &run, double height) {
  const double size = run.script == 0 ? height : ScriptSize * height;
  return run.outer == 0 ? size : ScriptSize * size;
}

// Offset of a script of the given kind written at size h.
double ScriptOffset(uint8_t script, double h) {
  return script == 1 ? SubscriptDrop * h : script == 2 ? -SuperscriptRise * h : 0;
}

} // namespace

TLogFont MarkupLogFont(std::string_view face, bool bold, double height, double angle, int quality) {
  TLogFont f;
  f.height = -std::max(RoundPx(height), 1);
  f.escapement = f.orientation = RoundPx(angle * 10);
  f.weight = bold ? 700 : 400;
  f.quality = quality;
  f.face = Utf8ToUtf16(face);
  if (f.face.size() > 31) f.face.resize(31);
  return f;
}

TFontHandle CreateMarkupFont(Canvas &dc, std::string_view face, bool bold, double height,
                             double angle) {
  return dc.CreateFont(MarkupLogFont(face, bold, height, angle, dc.FontQuality()));
}

TMarkupExtent DrawMarkup(Canvas &dc, std::string_view face, std::string_view text, double x,
                         double y, double height, bool bold, int align, double angle, TColor color,
                         bool draw) {
  const TRunArray runs = ParseMarkup(text);
  // Every run measured upright with its own font.
  std::vector<double> widths(runs.size(), 0.0);
  double W = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].text.empty()) continue;
    const TFontHandle font =
        CreateMarkupFont(dc, face, bold || runs[i].bold, RunSize(runs[i], height), 0);
    const TFontHandle old = dc.SelectFont(font);
    widths[i] = dc.TextExtent(runs[i].text);
    dc.SelectFont(old);
    dc.DeleteFont(font);
    W += widths[i];
  }

  // Device y grows downwards: the text advances along (c, -s), its "up" is (-s, -c).
  const double a = angle * std::numbers::pi / 180;
  const double c = Cos(a), s = Sin(a);
  double sx = x, sy = y;
  if (align == haCenter) {
    sx = x - c * W / 2;
    sy = y + s * W / 2;
  } else if (align == haRight) {
    sx = x - c * W;
    sy = y + s * W;
  }

  TMarkupExtent out;
  out.width = W;
  const double ux = -s * height, uy = -c * height; // full height upwards
  const double ex = c * W, ey = -s * W;            // along the whole text
  const double cornersX[4] = {sx + ux, sx + ex + ux, sx - Descent * ux, sx + ex - Descent * ux};
  const double cornersY[4] = {sy + uy, sy + ey + uy, sy - Descent * uy, sy + ey - Descent * uy};
  out.rect = {RoundPx(cornersX[0]), RoundPx(cornersY[0]), RoundPx(cornersX[0]),
              RoundPx(cornersY[0])};
  for (int k = 1; k < 4; ++k) {
    out.rect.Left = std::min(out.rect.Left, RoundPx(cornersX[k]));
    out.rect.Right = std::max(out.rect.Right, RoundPx(cornersX[k]));
    out.rect.Top = std::min(out.rect.Top, RoundPx(cornersY[k]));
    out.rect.Bottom = std::max(out.rect.Bottom, RoundPx(cornersY[k]));
  }
  if (!draw) return out;

  dc.SetBkModeTransparent();
  dc.SetTextAlignBaseline();
  double px = sx, py = sy;
  for (size_t i = 0; i < runs.size(); ++i) {
    const TRun &run = runs[i];
    // A script inside a script moves from its holder's position, at the holder's size.
    const double o = run.outer == 0 ? ScriptOffset(run.script, height)
                                    : ScriptOffset(run.outer, height) +
                                          ScriptOffset(run.script, ScriptSize * height);
    dc.SetTextColor(run.color >= 0 ? run.color : color);
    const TFontHandle font =
        CreateMarkupFont(dc, face, bold || run.bold, RunSize(run, height), angle);
    const TFontHandle old = dc.SelectFont(font);
    // The offset runs along the text's "down" direction (s, c).
    if (!run.text.empty()) dc.TextOut(RoundPx(px + s * o), RoundPx(py + c * o), run.text);
    dc.SelectFont(old);
    dc.DeleteFont(font);
    px += c * widths[i];
    py -= s * widths[i];
  }
  return out;
}

void DrawMarkupAt(Canvas &canvas, int x, int y, std::string_view text, int height, TColor color,
                  bool bold) {
  DrawMarkup(canvas, "Arial", text, x, y, height, bold, haLeft, 0, canvas.ColorToRgb(color), true);
}
