// The painter on a platform canvas: screen bitmaps (supersampled by the owner) and metafile
// pictures. Texts tied to a parameter key are drawn in the link style and leave a click
// rectangle behind.
#pragma once

#include "draw/canvas.h"
#include "draw/painter.h"

#include <string>
#include <vector>

// A click rectangle in device pixels of the canvas and the parameter key of its text (or "B",
// the footing width that the editor turns into b3).
struct THitRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::string key;
  bool operator==(const THitRect &) const = default;
};

class TCanvasPainter : public TPainter {
public:
  // The canvas is not owned and must outlive the painter.
  explicit TCanvasPainter(Canvas &canvas) : Target(canvas) {}

  Canvas &Target;
  std::vector<THitRect> Hits; // in drawing order
  TColor HitColor = Rgb(0x2040C0);
  std::string FontName = "Arial Narrow";

  // Measured with the canvas's fonts, logical pixels.
  double TextWidth(std::string_view text) override;

protected:
  void DoLine(double x1, double y1, double x2, double y2) override;
  void DoPoly(const TPtArray &points, bool closed) override;
  void DoCircle(bool filled, double cx, double cy, double radius) override;
  void DoText(std::string_view text, int align, double x, double y, double angle) override;
  // Bold in HitColor (runs with a colour of their own keep it), a dotted underline when
  // upright, and the text's rectangle grown by 3 logical pixels appended to Hits.
  void DoHotText(std::string_view text, std::string_view key, double x, double y, int align,
                 double angle) override;

private:
  // The current pen made the canvas's pen; circles take it solid whatever PenStyle says.
  void ApplyPen(bool forceSolid);
  TPoint Dev(double x, double y) const { return {RoundPx(DevX(x)), RoundPx(DevY(y))}; }
};

// The pen of a painter state at DevScale f: width at least one device pixel (dashed and dotted
// lines never under 0.8 logical pixels), dash lengths scaled with f only.
TPen CanvasPen(TColor color, int style, double width, double f);
