// The painter of the DXF drawing sheet: every drawing operation becomes DXF entities on the
// painter's layer, with linetype and colour index, at full scale in metres.
#pragma once

#include "draw/dxf_format.h"
#include "draw/painter.h"

#include <string>
#include <string_view>

// Scale stays 100 device pixels per metre and DevScale 1, so one logical pixel is 0.01 m on the
// sheet. Keys of clickable texts are dropped; text widths are the character-count estimate.
// Fills are not written: a filled polygon is a closed polyline, a filled disc a circle.
class TDxfPainter : public TPainter {
public:
  TDxfLines Entities; // the body of the ENTITIES section
  // Where the next figure's lower left world corner goes on the sheet.
  double OriginX = 0, OriginY = 0;
  // Added to every world coordinate; set by SetView, reset by the sheet code.
  double ShiftX = 0, ShiftY = 0;

  TDxfPainter();

  // The device box is ignored: the world box is placed with its lower left corner at the
  // origin, at full scale.
  void SetView(double xmin, double ymin, double xmax, double ymax, double left, double top,
               double width, double height) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Poly(const TPtArray &points, bool closed) override;
  void Circle(bool filled, double cx, double cy, double radius) override;
  // Nothing for a text that is blank once encoded; height FontSize·0.75 logical pixels.
  void Text(std::string_view text, int align, double x, double y, double angle) override;
};

// The DXF linetype of a line style code.
std::string_view DxfLinetype(int style);

// A TEXT entity at sheet coordinates (no shift), on layer TEKST in colour 7, height in metres.
void DxfSheetText(TDxfPainter &painter, std::string_view text, int align, double x, double y,
                  double height);

// Writes the file (header, tables, the painter's entities) through a temporary file beside
// fileName; throws TFault naming the path.
void SaveDxf(const TDxfPainter &painter, const std::string &fileName);
