// The abstract painter every figure draws through: world-to-device mapping, pen, fill, font
// and layer state, and the arrows, extension lines and dimension lines shared by all figures;
// the figure entry point and the wall outline that most figures start with.
#pragma once

#include "calc/geometry.h"
#include "calc/results.h"
#include "draw/paint_style.h"
#include "input/parameters.h"

#include <cstdint>
#include <string>
#include <string_view>

// Figures work in metres (origin at the toe's bottom corner, x towards the backfill, y up);
// sizes that must look alike at every scale are logical pixels (96 dpi) through PxToW.
// Texts are one line of inline markup (UTF-8); angles in degrees counter-clockwise.
class TPainter {
public:
  // Device pixels per metre, and the device position of the world origin (device y downwards).
  double Scale = 100.0;
  double OffsetX = 0;
  double OffsetY = 0;
  // Device pixels per logical pixel, set by the owner before drawing.
  double DevScale = 1.0;
  TColor PenColor = 0;
  double PenWidth = 1.0; // logical pixels
  int PenStyle = lsSolid;
  TColor FillColor = clNone; // fill of closed polygons and circles; none when -1
  std::string Layer = "0";   // read only by the DXF painter
  double FontSize = 12.0;    // text height, logical pixels
  TColor FontColor = 0;      // for runs without a colour of their own
  bool FontBold = false;

  TPainter() = default;
  TPainter(const TPainter &) = delete;
  TPainter &operator=(const TPainter &) = delete;
  virtual ~TPainter() = default;

  // Fits the world box into the device box (logical pixels), one scale for both axes, centred
  // along the axis with room to spare.
  virtual void SetView(double xmin, double ymin, double xmax, double ymax, double left, double top,
                       double width, double height);
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  // Closed: a polygon filled with FillColor (unless -1) and outlined; open: a polyline.
  // Fewer than two points draw nothing.
  virtual void Poly(const TPtArray &points, bool closed) = 0;
  // Radius in logical pixels. Filled: the disc in PenColor; otherwise in FillColor or not at
  // all. The outline is always solid.
  virtual void Circle(bool filled, double cx, double cy, double radius) = 0;
  virtual void Text(std::string_view text, int align, double x, double y, double angle) = 0;
  // A text that stands for the input parameter key (empty: plain text). Here the key is
  // dropped; the screen painter records a click rectangle for it.
  virtual void HotText(std::string_view text, std::string_view key, double x, double y, int align,
                       double angle);
  // Width of the text in logical pixels with the current font. Here an estimate from the
  // character count: half the font size per character, 0.38 of it in sub- and superscripts.
  virtual double TextWidth(std::string_view text);

  double DevX(double x) const { return x * Scale + OffsetX; }
  double DevY(double y) const { return OffsetY - y * Scale; }
  // Metres covered by px logical pixels under the current view.
  double PxToW(double px) const { return px * DevScale / Scale; }
  double PxPerM() const { return Scale / DevScale; }

  void SetPen(TColor color, int style, double width);
  void SetFill(TColor color);
  void SetFont(TColor color, bool bold, double size);

  // Arrow with its tip at (x2, y2) and a solid head head logical pixels long; FillColor is
  // left as found. Nothing for a zero length.
  void Arrow(double x1, double y1, double x2, double y2, double head);
  // Dotted grey extension line on layer KOTE; layer and pen are left as found.
  void ExtLine(double x1, double y1, double x2, double y2);
  // Dimension lines with ticks and a (clickable) text in FontColor; the text is cut to its
  // value, then moved beside the line, when it does not fit. Layer and pen are left as found.
  void DimH(std::string_view text, std::string_view key, double x1, double x2, double y);
  void DimV(std::string_view text, std::string_view key, double x, double y1, double y2);

private:
  struct TPenState {
    TColor color;
    int style;
    double width;
    std::string layer;
  };
  TPenState SavePen() const { return {PenColor, PenStyle, PenWidth, Layer}; }
  void RestorePen(const TPenState &s);
  // The dimension text, shortened to its value when the whole does not fit len metres.
  std::string DimLabel(std::string_view text, double len);
  bool LabelFits(std::string_view label, double len);
};

TPt MakePt(double x, double y);
// Sum of the segment lengths; 0 for fewer than two points.
double PathLen(const TPtArray &points);
// The part after the first " = ", or the whole text without one: "b_1 = 1,00" gives "1,00".
std::string ShortLabel(std::string_view text);
// The key when the figure is drawn interactive, else empty: figures pass every key through it.
std::string KeyIf(bool interactive, std::string_view key);

// The value of a parameter by its key (a choice gives its option index). An unknown key is a
// broken invariant and throws TFault.
double ParamByKey(const TParamValues &params, std::string_view key);

// The world box of the wall section with its surroundings.
struct TBox {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};
TBox FigureBounds(const TGeo &geo);

// The soil and ground lines (withSoil), then the concrete outline, plain or muted.
void DrawWallSection(TPainter &p, const TGeo &geo, const TParamValues &params, bool withSoil,
                     bool muted);

// One figure's drawing routine: painter, parameter set, results, device box width × height in
// logical pixels, and whether values are drawn with their parameter keys.
using TFigureProc = void (*)(TPainter &p, const TParamValues &params, const TResults &results,
                             double width, double height, bool interactive);

// The figures by their numbers (the report's captions number them in reading order).
enum TFigureId : int {
  fgGeometry = 1,  // geometry with clickable dimensions
  fgActions,       // characteristic actions with clickable loads
  fgPressure,      // earth pressure and passive resistance
  fgContact,       // contact stress under the footing
  fgMoments,       // bending moments M_Ed
  fgShear,         // shear forces V_Ed
  fgReinforcement, // cross-section with reinforcement
  fgSliding,       // sliding model with shear key
};

// Figure number index into a device box width × height logical pixels with its top left at the
// device origin. Interactive figures pass parameter keys with their values (click areas);
// figures 3 to 8 need valid results, figure 8 a wall with a key. Other indices draw nothing.
void DrawFigure(TPainter &p, int index, const TParamValues &params, const TResults &results,
                double width, double height, bool interactive);
