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
  // The sheet box of everything written so far (texts by their estimated width); empty while
  // MinX > MaxX.
  double MinX = 1e30, MinY = 1e30, MaxX = -1e30, MaxY = -1e30;
  void Extend(double x, double y);

  TDxfPainter();

  // The device box is ignored: the world box is placed at full scale with its left edge at
  // OriginX and world level 0 (the footing base) at OriginY, so that figures drawn side by
  // side stand on one base line.
  void SetView(double xmin, double ymin, double xmax, double ymax, double left, double top,
               double width, double height) override;
  // Texts are written 0.75 of the font size high.
  double TextHeightFactor() const override { return 0.75; }
  bool LabelsBounded() const override { return false; }

protected:
  void DoLine(double x1, double y1, double x2, double y2) override;
  void DoPoly(const TPtArray &points, bool closed) override;
  void DoCircle(bool filled, double cx, double cy, double radius) override;
  // Nothing for a text that is blank once encoded; height FontSize·0.75 logical pixels.
  void DoText(std::string_view text, int align, double x, double y, double angle) override;
};

// The DXF linetype of a line style code.
std::string_view DxfLinetype(int style);

// A TEXT entity at sheet coordinates (no shift), on the layer (TEKST unless given) in colour 7,
// height in metres.
void DxfSheetText(TDxfPainter &painter, std::string_view text, int align, double x, double y,
                  double height, std::string_view layer = "TEKST");

// Writes the file (header, tables, the painter's entities) through a temporary file beside
// fileName; throws TFault naming the path.
void SaveDxf(const TDxfPainter &painter, const std::string &fileName);
