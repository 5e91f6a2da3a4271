// A canvas that records every call, for tests of the canvas painter and the markup renderer.
// Its text extent is half the em height per UTF-16 code unit, so widths are easy to work out.
#pragma once

#include "draw/canvas.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

// Each drawing or state call goes through Add, which appends one entry to calls in the order of
// drawing, and the override then fills in the fields its operation uses. The font calls leave no
// entry: they keep a map of fonts by handle and the current handle, which TextExtent and TextOut
// read through Current. Tests draw first, then read calls directly or through Only and Ops.
struct TCanvasCall {
  std::string op;
  std::vector<int32_t> v; // points, boxes and positions
  TPen pen;               // SetPen
  TColor color = 0;       // SetBrushColor, SetTextColor
  bool solid = false;     // SetBrushSolid
  TLogFont font;          // TextOut: the current font
  std::u16string text;    // TextOut
};

class TRecordingCanvas : public Canvas {
public:
  std::vector<TCanvasCall> calls;
  // DeleteFont lowers this for an unknown handle too, so deleting a font twice shows as a count
  // that is too low.
  int liveFonts = 0; // created and not yet deleted

  void MoveTo(int32_t x, int32_t y) override { Add("MoveTo", {x, y}); }
  void LineTo(int32_t x, int32_t y) override { Add("LineTo", {x, y}); }
  void Polygon(const std::vector<TPoint> &points) override { Add("Polygon", Flat(points)); }
  void Polyline(const std::vector<TPoint> &points) override { Add("Polyline", Flat(points)); }
  void Ellipse(const TRect &b) override { Add("Ellipse", {b.Left, b.Top, b.Right, b.Bottom}); }
  void SetBrushColor(TColor color) override { Add("SetBrushColor").color = color; }
  void SetBrushSolid(bool solid) override { Add("SetBrushSolid").solid = solid; }
  void SetPen(const TPen &pen) override { Add("SetPen").pen = pen; }
  void SetBkModeTransparent() override { Add("SetBkModeTransparent"); }
  void SetTextAlignBaseline() override { Add("SetTextAlignBaseline"); }
  void SetTextColor(TColor color) override { Add("SetTextColor").color = color; }
  // Handles count up from 1 and are not reused, which leaves 0 to mean that no created font is
  // selected.
  TFontHandle CreateFont(const TLogFont &font) override {
    fonts_[next_] = font;
    ++liveFonts;
    return next_++;
  }
  // Returns the previous handle, 0 at first, so that a caller can select it again later.
  TFontHandle SelectFont(TFontHandle font) override {
    const TFontHandle old = current_;
    current_ = font;
    return old;
  }
  void DeleteFont(TFontHandle font) override {
    fonts_.erase(font);
    --liveFonts;
  }
  double TextExtent(std::u16string_view text) override {
    // The height may be negative, as in the default font: at -16, five code units give 0.5 * 16 *
    // 5 = 40.
    return 0.5 * std::abs(Current().height) * static_cast<double>(text.size());
  }
  void TextOut(int32_t x, int32_t y, std::u16string_view text) override {
    TCanvasCall &c = Add("TextOut", {x, y});
    // A copy, so the entry keeps its font after the handle is deleted.
    c.font = Current();
    c.text = std::u16string(text);
  }
  TColor ColorToRgb(TColor color) override { return IsSystemColor(color) ? 0x010203 : color; }
  int ScreenDpi() override { return dpi; }
  int dpi = 96;

  std::vector<TCanvasCall> Only(const std::string &op) const {
    std::vector<TCanvasCall> out;
    for (const TCanvasCall &c : calls)
      if (c.op == op) out.push_back(c);
    return out;
  }
  std::vector<std::string> Ops() const {
    std::vector<std::string> out;
    for (const TCanvasCall &c : calls)
      out.push_back(c.op);
    return out;
  }

private:
  // The reference points into calls and holds until the next Add, which may move the entries.
  TCanvasCall &Add(const std::string &op, std::vector<int32_t> v = {}) {
    TCanvasCall &c = calls.emplace_back();
    c.op = op;
    c.v = std::move(v);
    return c;
  }
  // The points (1, 2) and (3, 4) become 1, 2, 3, 4.
  static std::vector<int32_t> Flat(const std::vector<TPoint> &points) {
    std::vector<int32_t> v;
    for (const TPoint &p : points) {
      v.push_back(p.x);
      v.push_back(p.y);
    }
    return v;
  }
  TLogFont Current() const {
    const auto it = fonts_.find(current_);
    // Handle 0 and a deleted font that is still selected both end here.
    return it != fonts_.end() ? it->second : TLogFont{-16, 0, 0, 400, fqProof, u"System"};
  }
  std::map<TFontHandle, TLogFont> fonts_;
  TFontHandle current_ = 0, next_ = 1;
};
