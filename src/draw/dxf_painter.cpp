// DXF entities of the drawing operations.
#include "draw/dxf_painter.h"

#include "draw/dxf_file.h"
#include "input/file_io.h"

#include <algorithm>
#include <cmath>

namespace {

// Translates drawing operations into DXF groups collected in Entities, with coordinates in metres
// and y pointing up. SetView fixes the shift that places a figure on the sheet, and the drawing
// methods add it to every point, while sizes in logical pixels are divided by Scale. Each
// operation also widens the drawing's bounds through Extend. DxfSheetText bypasses the shift for
// text placed directly on the sheet, and SaveDxf wraps the collected groups in the file frame.
std::string_view LayerName(const std::string &layer) {
  return layer.empty() ? std::string_view("0") : std::string_view(layer);
}

// The encoded text is written only when something besides blanks remains.
bool Blank(const std::string &encoded) {
  // Compared as unsigned because Windows-1250 letters above 127 are negative where char is signed
  // and would count as blanks.
  for (const char c : encoded)
    if (static_cast<unsigned char>(c) > 32) return false;
  return true;
}

// Position and, for centred and right-aligned text, the alignment point on the same spot.
void AddTextTail(TDxfLines &e, const std::string &encoded, int align, double x, double y,
                 double height, double angle) {
  AddGroup(e, 10, x);
  AddGroup(e, 20, y);
  AddGroup(e, 30, 0.0);
  AddGroup(e, 40, height);
  AddGroup(e, 1, encoded);
  if (std::fabs(angle) > 1e-6) AddGroup(e, 50, angle);
  // A justified text is placed by its second point, groups 11 and 21. Group 72 takes align
  // unchanged, so its positive values must be the DXF justification codes.
  if (align > 0) {
    AddGroup(e, 72, align);
    AddGroup(e, 11, x);
    AddGroup(e, 21, y);
    AddGroup(e, 31, 0.0);
  }
}

} // namespace

// Every name returned here must exist in the linetype table that AddLinetypes writes; unknown
// styles fall back to the solid line.
std::string_view DxfLinetype(int style) {
  switch (style) {
  case lsDashed:
    return "DASHED";
  case lsDashDot:
    return "DASHDOT";
  case lsDotted:
    return "DOT";
  default:
    return "CONTINUOUS";
  }
}

TDxfPainter::TDxfPainter() {
  Scale = 100;
}

// Only xmin matters; the scale stays at 100 logical pixels per metre whatever the view asks for.
// The figure's xmin lands on OriginX and its y = 0 on OriginY: with OriginX 5 and xmin -1, ShiftX
// is 6 and x = -1 goes to 5. The origin must therefore be set before this call.
void TDxfPainter::SetView(double xmin, double, double, double, double, double, double, double) {
  Scale = 100;
  ShiftX = OriginX - xmin;
  ShiftY = OriginY;
}

// Takes sheet coordinates, with the shift already added.
void TDxfPainter::Extend(double x, double y) {
  MinX = std::min(MinX, x);
  MinY = std::min(MinY, y);
  MaxX = std::max(MaxX, x);
  MaxY = std::max(MaxY, y);
}

void TDxfPainter::DoLine(double x1, double y1, double x2, double y2) {
  TDxfLines &e = Entities;
  AddGroup(e, 0, "LINE");
  AddGroup(e, 8, LayerName(Layer));
  AddGroup(e, 6, DxfLinetype(PenStyle));
  AddGroup(e, 62, DxfColor(PenColor));
  Extend(x1 + ShiftX, y1 + ShiftY);
  Extend(x2 + ShiftX, y2 + ShiftY);
  AddGroup(e, 10, x1 + ShiftX);
  AddGroup(e, 20, y1 + ShiftY);
  AddGroup(e, 30, 0.0);
  AddGroup(e, 11, x2 + ShiftX);
  AddGroup(e, 21, y2 + ShiftY);
  AddGroup(e, 31, 0.0);
}

void TDxfPainter::DoPoly(const TPtArray &points, bool closed) {
  if (points.size() < 2) return;
  TDxfLines &e = Entities;
  const std::string_view layer = LayerName(Layer);
  AddGroup(e, 0, "POLYLINE");
  AddGroup(e, 8, layer);
  AddGroup(e, 6, DxfLinetype(PenStyle));
  AddGroup(e, 62, DxfColor(PenColor));
  AddGroup(e, 66, "1"); // vertices follow
  AddGroup(e, 10, 0.0);
  AddGroup(e, 20, 0.0);
  AddGroup(e, 30, 0.0);
  // Flag 1 makes the reader draw the closing edge, so the first vertex is not repeated.
  AddGroup(e, 70, closed ? "1" : "0");
  for (const TPt &p : points) {
    AddGroup(e, 0, "VERTEX");
    AddGroup(e, 8, layer);
    Extend(p.x + ShiftX, p.y + ShiftY);
    AddGroup(e, 10, p.x + ShiftX);
    AddGroup(e, 20, p.y + ShiftY);
    AddGroup(e, 30, 0.0);
  }
  // Ends the vertex list opened by group 66.
  AddGroup(e, 0, "SEQEND");
  AddGroup(e, 8, layer);
}

void TDxfPainter::DoCircle(bool, double cx, double cy, double radius) {
  TDxfLines &e = Entities;
  AddGroup(e, 0, "CIRCLE");
  AddGroup(e, 8, LayerName(Layer));
  AddGroup(e, 62, DxfColor(PenColor));
  // The radius comes in logical pixels while the centre is in metres: 5 becomes 0.05.
  Extend(cx + ShiftX - radius / Scale, cy + ShiftY - radius / Scale);
  Extend(cx + ShiftX + radius / Scale, cy + ShiftY + radius / Scale);
  AddGroup(e, 10, cx + ShiftX);
  AddGroup(e, 20, cy + ShiftY);
  AddGroup(e, 30, 0.0);
  AddGroup(e, 40, radius / Scale); // logical pixels to metres
}

void TDxfPainter::DoText(std::string_view text, int align, double x, double y, double angle) {
  const std::string encoded = DxfText(text);
  // Returns before anything is added, so a blank text leaves neither an entity nor a trace in the
  // bounds.
  if (Blank(encoded)) return;
  TDxfLines &e = Entities;
  AddGroup(e, 0, "TEXT");
  AddGroup(e, 8, "TEKST");
  AddGroup(e, 62, DxfColor(FontColor));
  // The text height is 0.75 of the font size: size 12 gives 9 / 100 = 0.09 m.
  AddTextTail(e, encoded, align, x + ShiftX, y + ShiftY, FontSize * 0.75 / Scale, angle);
  // The box the layout gave it: the estimated width, the height with room for descenders.
  TTextExtent ext = TextExtent(text);
  ext.width /= Scale;
  ext.below /= Scale;
  ext.above /= Scale;
  // TextQuad gets y negated and its corners are negated back, since its y axis runs opposite to
  // the sheet's.
  const TQuad q = TextQuad(ext, x + ShiftX, -(y + ShiftY), align, angle);
  for (const TPt &c : q.c)
    Extend(c.x, -c.y);
}

void DxfSheetText(TDxfPainter &painter, std::string_view text, int align, double x, double y,
                  double height, std::string_view layer) {
  TDxfLines &e = painter.Entities;
  const std::string encoded = DxfText(text);
  // Estimated as the figures' texts are: half the font size a character, the font size being
  // the height over 0.75.
  const double width = static_cast<double>(encoded.size()) * height / 1.5;
  // Finds the left edge from the anchor: a centred text 2 wide at x = 5 starts at 4.
  const double left = align == haCenter ? x - width / 2 : align == haRight ? x - width : x;
  painter.Extend(left, y - 0.3 * height);
  painter.Extend(left + width, y + 1.25 * height);
  AddGroup(e, 0, "TEXT");
  AddGroup(e, 8, layer);
  AddGroup(e, 62, "7");
  AddTextTail(e, encoded, align, x, y, height, 0);
}

void SaveDxf(const TDxfPainter &painter, const std::string &fileName) {
  WriteFileAtomically(fileName, DxfFileText(painter.Entities));
}
