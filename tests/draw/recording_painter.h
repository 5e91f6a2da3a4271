// A painter that records every drawing call with its arguments and the painter state at the
// call, so figure tests assert what is drawn (positions, texts, keys, layers, colours) without
// pixels. Text widths are the painter's own character-count estimate.
#pragma once

#include "draw/painter.h"

#include <string>
#include <string_view>
#include <vector>

struct TCall {
  std::string op;        // "SetView", "Line", "Poly", "Circle", "Text", "HotText"
  std::vector<double> v; // SetView: its 8 arguments; Line: x1 y1 x2 y2; Circle: cx cy radius;
                         // Text and HotText: x y angle
  TPtArray pts;          // Poly
  bool closed = false;   // Poly
  bool filled = false;   // Circle
  std::string text, key; // Text, HotText
  int align = 0;         // Text, HotText
  // Painter state when the call was made.
  std::string layer;
  TColor pen = 0;
  int style = 0;
  double width = 0;
  TColor fill = 0;
  TColor font = 0;
  double fontSize = 0;
  bool bold = false;
};

class TRecordingPainter : public TPainter {
public:
  std::vector<TCall> calls;

  void SetView(double xmin, double ymin, double xmax, double ymax, double left, double top,
               double width, double height) override {
    TCall c = Make("SetView");
    c.v = {xmin, ymin, xmax, ymax, left, top, width, height};
    calls.push_back(c);
    TPainter::SetView(xmin, ymin, xmax, ymax, left, top, width, height);
  }

protected:
  void DoLine(double x1, double y1, double x2, double y2) override {
    TCall c = Make("Line");
    c.v = {x1, y1, x2, y2};
    calls.push_back(c);
  }
  void DoPoly(const TPtArray &points, bool closed) override {
    TCall c = Make("Poly");
    c.pts = points;
    c.closed = closed;
    calls.push_back(c);
  }
  void DoCircle(bool filled, double cx, double cy, double radius) override {
    TCall c = Make("Circle");
    c.filled = filled;
    c.v = {cx, cy, radius};
    calls.push_back(c);
  }
  void DoText(std::string_view text, int align, double x, double y, double angle) override {
    TCall c = Make("Text");
    c.text = text;
    c.align = align;
    c.v = {x, y, angle};
    calls.push_back(c);
  }
  // Recorded as one call with its key (the base painter would draw it as a plain Text).
  void DoHotText(std::string_view text, std::string_view key, double x, double y, int align,
                 double angle) override {
    TCall c = Make("HotText");
    c.text = text;
    c.key = key;
    c.align = align;
    c.v = {x, y, angle};
    calls.push_back(c);
  }

public:
  // Every call of one operation, in drawing order.
  std::vector<TCall> Of(std::string_view op) const {
    std::vector<TCall> r;
    for (const TCall &c : calls)
      if (c.op == op) r.push_back(c);
    return r;
  }
  // Every Text or HotText call, in drawing order.
  std::vector<TCall> Texts() const {
    std::vector<TCall> r;
    for (const TCall &c : calls)
      if (c.op == "Text" || c.op == "HotText") r.push_back(c);
    return r;
  }
  // Index in calls of the first text call with exactly this text, or -1.
  int IndexOfText(std::string_view text) const {
    for (size_t i = 0; i < calls.size(); ++i)
      if ((calls[i].op == "Text" || calls[i].op == "HotText") && calls[i].text == text)
        return static_cast<int>(i);
    return -1;
  }

private:
  TCall Make(std::string op) const {
    TCall c;
    c.op = std::move(op);
    c.layer = Layer;
    c.pen = PenColor;
    c.style = PenStyle;
    c.width = PenWidth;
    c.fill = FillColor;
    c.font = FontColor;
    c.fontSize = FontSize;
    c.bold = FontBold;
    return c;
  }
};
