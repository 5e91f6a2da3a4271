// A canvas that records an Enhanced Metafile (the public MS-EMF record format): the vector
// pictures of the figures in the Word report. Text is measured through a TextMetrics that the
// platform layer supplies, and every text carries its character advances, so readers place
// the glyphs where the measurement put them.
#pragma once

#include "draw/canvas.h"

#include <map>
#include <string>
#include <vector>

class EmfCanvas : public Canvas {
public:
  // Logical units of the picture per inch (the picture of a figure is w × h of them).
  static constexpr int UnitsPerInch = 110;

  // A picture of width × height logical units; metrics must outlive the canvas.
  EmfCanvas(int width, int height, TextMetrics &metrics);

  // The owner's background: the box filled in a solid colour without an outline.
  void FillRect(const TRect &box, TColor color);
  // The whole metafile so far: header, records and the end-of-file record.
  std::string Bytes() const;

  void MoveTo(int32_t x, int32_t y) override;
  void LineTo(int32_t x, int32_t y) override;
  void Polygon(const std::vector<TPoint> &points) override;
  void Polyline(const std::vector<TPoint> &points) override;
  void Ellipse(const TRect &box) override;
  void SetBrushColor(TColor color) override;
  void SetBrushSolid(bool solid) override;
  void SetPen(const TPen &pen) override;
  void SetBkModeTransparent() override;
  void SetTextAlignBaseline() override;
  void SetTextColor(TColor color) override;
  TFontHandle CreateFont(const TLogFont &font) override;
  TFontHandle SelectFont(TFontHandle font) override;
  void DeleteFont(TFontHandle font) override;
  double TextExtent(std::u16string_view text) override;
  void TextOut(int32_t x, int32_t y, std::u16string_view text) override;
  // Windows' default system colours.
  TColor ColorToRgb(TColor color) override;
  int ScreenDpi() override { return UnitsPerInch; }

private:
  // A pen as it stands in the file: solid, with round or flat ends; or none.
  struct TFilePen {
    int width = 1;
    TColor color = 0;
    bool flat = false;
    bool none = false;
    bool operator==(const TFilePen &) const = default;
  };

  void Record(uint32_t type, const std::string &body);
  uint32_t NewHandle();
  void FreeHandle(uint32_t handle);
  void Select(uint32_t object);
  void UsePen(const TFilePen &pen);
  void UseBrush(bool solid, TColor color);
  // The current position as the file knows it.
  void SyncPosition();
  void Points(uint32_t type32, uint32_t type16, const std::vector<TPoint> &points);
  // The outline of the path in the current dashed pen, as solid dashes with flat ends.
  void Dashes(const std::vector<TPoint> &path, bool closed);

  int width_, height_;
  TextMetrics &metrics_;
  std::string records_;
  uint32_t recordCount_ = 0;
  std::vector<bool> handleUsed_{true}; // index 0 stands for the metafile itself

  // What the drawing asked for.
  TPen pen_;
  TColor brushColor_ = 0xFFFFFF;
  bool brushSolid_ = true;
  TPoint pos_{};
  std::map<TFontHandle, std::pair<TLogFont, uint32_t>> fonts_; // font, its file handle
  TFontHandle font_ = 0;
  TFontHandle nextFont_ = 1;

  // What the file holds (created objects are deleted when replaced).
  TFilePen filePen_{};
  bool filePenKnown_ = false;   // the stock black pen until the first primitive
  uint32_t filePenHandle_ = 0;  // 0: a stock pen
  bool fileBrushKnown_ = false; // the stock white brush until the first fill
  bool fileBrushSolid_ = true;
  TColor fileBrushColor_ = 0xFFFFFF;
  uint32_t fileBrushHandle_ = 0;
  TPoint filePos_{};
  TColor fileTextColor_ = clNone; // written before the first text
  bool fileTransparent_ = false;
  bool fileBaseline_ = false;
};
