// One line of markup text on a canvas: runs with bold, colours and smaller raised or lowered
// sub- and superscripts, at any angle and alignment, with its width and bounding rectangle.
#pragma once

#include "draw/canvas.h"

#include <string_view>

// Width and bounding rectangle of a markup line, device pixels.
struct TMarkupExtent {
  double width = 0;
  TRect rect;
};

// Draws (or with draw false only measures) text anchored on its baseline at (x, y): height in
// device pixels, align a ha* code, angle in degrees counter-clockwise. bold forces bold on
// every run; color is for runs without a colour of their own. The rectangle reaches from 0.35
// of the height below the baseline to the full height above it.
TMarkupExtent DrawMarkup(Canvas &dc, std::string_view face, std::string_view text, double x,
                         double y, double height, bool bold, int align, double angle, TColor color,
                         bool draw);

// Left-aligned, upright "Arial" text at an integer point; a system colour is converted first.
void DrawMarkupAt(Canvas &canvas, int x, int y, std::string_view text, int height, TColor color,
                  bool bold);

// The logical font of every markup run: em height max(round(height), 1), escapement and
// orientation in tenths of a degree, weight 700 or 400, the face cut to 31 characters.
TLogFont MarkupLogFont(std::string_view face, bool bold, double height, double angle, int quality);
// That font created on the canvas with the canvas's font quality; owned by the caller.
TFontHandle CreateMarkupFont(Canvas &dc, std::string_view face, bool bold, double height,
                             double angle);
