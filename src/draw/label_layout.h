// The boxes of figure texts and the tests that keep them apart from each other and from the
// lines of the drawing. Everything here is in logical pixels of the device, y downwards.
#pragma once

#include "calc/geometry.h"

#include <array>

// An oriented rectangle: four corners in order around it.
struct TQuad {
  std::array<TPt, 4> c{};
};

// How far a text reaches across its baseline, in font heights: the descenders of the font below
// it (lower with subscripts) and its ascent with accents above (higher with superscripts).
struct TTextExtent {
  double width = 0; // logical pixels
  double below = 0; // logical pixels under the baseline
  double above = 0; // logical pixels over the baseline
};

// The box of a text anchored at (x, y) on its baseline with the alignment and angle of the
// painter (degrees counter-clockwise, device y pointing down).
TQuad TextQuad(const TTextExtent &e, double x, double y, int align, double angle);
// A box around a circle of radius r at (x, y).
TQuad SquareQuad(double x, double y, double r);
TQuad Inflate(const TQuad &q, double by);

// The two convex boxes come nearer each other than gap (touching counts).
bool QuadsClash(const TQuad &a, const TQuad &b, double gap);
// The segment from a to b comes nearer the box than gap.
bool SegmentClashes(const TQuad &q, TPt a, TPt b, double gap);
// The box comes nearer the circle's outline than gap: it is neither well inside it nor well
// outside. Filled: the box comes nearer the disc than gap.
bool CircleClashes(const TQuad &q, TPt centre, double r, bool filled, double gap);
// The point of the box's outline nearest to p (p itself when inside).
TPt NearestOnQuad(const TQuad &q, TPt p);
TPt QuadCentre(const TQuad &q);
