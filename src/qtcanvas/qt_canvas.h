// The canvas on a QPainter (a QImage or a widget) and the text metrics of the same fonts for
// the metafile canvas. "Arial Narrow" and "Arial" are found through fontconfig (Liberation Sans
// Narrow and Liberation Sans).
#pragma once

#include "draw/canvas.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPoint>

#include <map>

class QPainter;

// The Qt font of a logical font: em height in pixels, weight, quality as anti-aliasing, and
// design (unhinted) metrics, so that widths scale with the height.
QFont QtFont(const TLogFont &font);

class QtCanvas : public Canvas {
public:
  // The painter must be active and outlive the canvas; its state is left as the drawing needs.
  explicit QtCanvas(QPainter &painter);

  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Polygon(const std::vector<TPoint> &points) override;
  void Polyline(const std::vector<TPoint> &points) override;
  void Ellipse(const TRect &box) override;
  void SetBrushColor(TColor color) override;
  void SetBrushSolid(bool solid) override;
  void SetPen(const TPen &pen) override;
  void SetBkModeTransparent() override;
  void SetTextAlignBaseline() override {} // QPainter anchors text on its baseline
  void SetTextColor(TColor color) override;
  TFontHandle CreateFont(const TLogFont &font) override;
  TFontHandle SelectFont(TFontHandle font) override;
  void DeleteFont(TFontHandle font) override;
  double TextExtent(std::u16string_view text) override;
  void TextOut(int32_t x, int32_t y, std::u16string_view text) override;
  // System colours from the application's palette.
  TColor ColorToRgb(TColor color) override;
  int ScreenDpi() override;

private:
  const TLogFont &Current() const;

  QPainter &p_;
  QPen pen_;
  TColor brushColor_ = 0xFFFFFF;
  bool brushSolid_ = true;
  QPoint pos_;
  TColor textColor_ = 0;
  std::map<TFontHandle, std::pair<TLogFont, QFont>> fonts_;
  TFontHandle font_ = 0;
  TFontHandle nextFont_ = 1;
};

// Advance widths as QtCanvas measures them, for the metafile canvas.
class QtTextMetrics : public TextMetrics {
public:
  double TextExtent(const TLogFont &font, std::u16string_view text) override;
};

// QColor of a colour R + 256·G + 65536·B.
QColor QtColor(TColor color);
