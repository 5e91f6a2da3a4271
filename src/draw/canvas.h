// The drawing surface under the screen and metafile painter: the few primitives it needs of a
// platform canvas (pens with dash arrays, brushes, polygons, ellipses, fonts by face, height,
// escapement and weight, UTF-16 text extent and output). Qt and EMF implement it.
#pragma once

#include "draw/paint_style.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A point and a rectangle in device pixels. A rectangle holds Left..Right-1 and Top..Bottom-1.
struct TPoint {
  int32_t x = 0, y = 0;
  bool operator==(const TPoint &) const = default;
};
struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TRect &) const = default;
};
// Grows the rectangle by d on every side.
void InflateRect(TRect &r, int32_t d);

// A geometric pen: width in device pixels, solid colour, and either solid with round ends or
// the on/off lengths of a dash array (device pixels) with flat ends.
struct TPen {
  int width = 1;
  TColor color = 0;
  std::vector<int> dashes; // empty: solid
  bool operator==(const TPen &) const = default;
};

// Font qualities of the platform: proof quality for every drawing, anti-aliased around
// supersampled bitmaps.
constexpr int fqNonAntialiased = 3;
constexpr int fqProof = 2;
constexpr int fqAntialiased = 4;

// A logical font as the platform creates it. A negative height is the height of the
// characters without internal leading (the em height); angles in tenths of a degree.
struct TLogFont {
  int height = 0;
  int escapement = 0;
  int orientation = 0;
  int weight = 400; // 400 normal, 700 bold
  int quality = fqProof;
  std::u16string face; // at most 31 code units
  bool operator==(const TLogFont &) const = default;
};

// System colours (window text, grey text, window background) stand for the platform's
// current choice and are converted by the canvas.
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008u);
constexpr TColor clGrayText = static_cast<TColor>(0xFF000011u);
constexpr TColor clWindow = static_cast<TColor>(0xFF000005u);
constexpr bool IsSystemColor(TColor c) {
  return c != clNone && (static_cast<uint32_t>(c) & 0xFF000000u) == 0xFF000000u;
}

// Handle of a font created on a canvas; 0 is the canvas's own default font.
using TFontHandle = int;

class Canvas {
public:
  virtual ~Canvas() = default;

  virtual void MoveTo(int32_t x, int32_t y) = 0;
  // A line from the current position with the current pen; the position moves to (x, y).
  virtual void LineTo(int32_t x, int32_t y) = 0;
  // Filled with the brush (unless clear) and outlined with the pen; the closing edge implied.
  virtual void Polygon(const std::vector<TPoint> &points) = 0;
  virtual void Polyline(const std::vector<TPoint> &points) = 0;
  // The ellipse in the box Left..Right-1, Top..Bottom-1, filled and outlined.
  virtual void Ellipse(const TRect &box) = 0;

  virtual void SetBrushColor(TColor color) = 0;
  // A clear brush fills nothing; the colour is kept for when it becomes solid again.
  virtual void SetBrushSolid(bool solid) = 0;
  virtual void SetPen(const TPen &pen) = 0;
  virtual void SetBkModeTransparent() = 0;
  // Text is anchored on its baseline at the start of the string.
  virtual void SetTextAlignBaseline() = 0;
  virtual void SetTextColor(TColor color) = 0;

  virtual TFontHandle CreateFont(const TLogFont &font) = 0;
  // Makes the font current and returns the one that was.
  virtual TFontHandle SelectFont(TFontHandle font) = 0;
  // A font that is current must be deselected first.
  virtual void DeleteFont(TFontHandle font) = 0;
  // Advance width of the text with the current font, device pixels.
  virtual double TextExtent(std::u16string_view text) = 0;
  virtual void TextOut(int32_t x, int32_t y, std::u16string_view text) = 0;

  // The RGB value of a system colour; other colours unchanged.
  virtual TColor ColorToRgb(TColor color) = 0;
  virtual int ScreenDpi() = 0;

  // The quality of every font the markup renderer creates on this canvas. Owners of
  // supersampled bitmaps set anti-aliased quality around their drawing.
  int FontQuality() const { return fontQuality_; }
  void SetFontQuality(int quality) { fontQuality_ = quality; }

private:
  int fontQuality_ = fqProof;
};

// Text widths for a canvas that cannot measure by itself (the metafile): the advance width of
// the text in the font, in the font's pixels.
class TextMetrics {
public:
  virtual ~TextMetrics() = default;
  virtual double TextExtent(const TLogFont &font, std::u16string_view text) = 0;
};

// Integer device pixels of a coordinate: nearest, halves to the even neighbour, clamped far
// outside any canvas so that a wild value cannot overflow.
int32_t RoundPx(double v);
// a·b/c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);
