// The abstract painter every figure draws through: world-to-device mapping, pen, fill, font
// and layer state, and the arrows, extension lines and dimension lines shared by all figures;
// the figure entry point and the wall outline that most figures start with.
#pragma once

#include "calc/geometry.h"
#include "calc/results.h"
#include "doc/document.h"
#include "draw/label_layout.h"
#include "draw/paint_style.h"
#include "input/parameters.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A box in world coordinates (metres).
struct TBox {
  double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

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
  // The drawing operations. While labels are laid out (BeginLabels ... EndLabels) every line,
  // polygon and circle is noted as an obstacle and every text is held back until EndLabels
  // places it clear of them and of the texts placed before it.
  void Line(double x1, double y1, double x2, double y2);
  // Closed: a polygon filled with FillColor (unless -1) and outlined; open: a polyline.
  // Fewer than two points draw nothing.
  void Poly(const TPtArray &points, bool closed);
  // Radius in logical pixels. Filled: the disc in PenColor; otherwise in FillColor or not at
  // all. The outline is always solid.
  void Circle(bool filled, double cx, double cy, double radius);
  void Text(std::string_view text, int align, double x, double y, double angle);
  // A text that stands for the input parameter key (empty: plain text). The screen painter
  // records a click rectangle for it.
  void HotText(std::string_view text, std::string_view key, double x, double y, int align,
               double angle);
  // Width of the text in logical pixels with the current font. Here an estimate from the
  // character count: half the font size per character, 0.38 of it in sub- and superscripts.
  virtual double TextWidth(std::string_view text);
  // Height of the written letters in logical pixels per unit of FontSize.
  virtual double TextHeightFactor() const { return 1.0; }
  // Width and reach across the baseline of the text with the current font: descenders
  // 0.22 of the height, subscripts down to 0.46; ascent with accents 0.92, superscripts 1.1.
  TTextExtent TextExtent(std::string_view text);

  // One place a held-back text may take: anchor, alignment and angle as for Text.
  struct TSpot {
    double x, y;
    int align;
    double angle;
  };
  // How a held-back text is shown: in a circle of ringRadius logical pixels (a callout; 0 for
  // none), and with a leader to target when it stands away from its first spot (always for a
  // callout).
  struct TLabelStyle {
    double ringRadius = 0;
    bool hasTarget = false;
    TPt target{};
    // A world box the text must not leave (a member's zone of a diagram), when hasZone.
    bool hasZone = false;
    TBox zone{};
  };
  // Lays out the labels of one figure in a device box of width × height logical pixels (no
  // bound when either is not positive).
  void BeginLabels(double width, double height);
  // Whether held-back texts must stay inside the device box (a sheet has none).
  virtual bool LabelsBounded() const { return true; }
  void EndLabels();
  // A text placed at the first of spots where it stands clear; failing all of them, as near the
  // first as it can with a short leader back to its target (the first spot's anchor unless
  // given). Outside BeginLabels ... EndLabels it is written at the first spot.
  void PlaceText(std::string_view text, std::string_view key, const std::vector<TSpot> &spots,
                 const TLabelStyle &style);
  void PlaceText(std::string_view text, std::string_view key, const std::vector<TSpot> &spots) {
    PlaceText(text, key, spots, TLabelStyle{});
  }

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
  // Dimension lines with ticks and a (clickable) text in FontColor; a text that does not fit
  // between the ticks moves beside the line, whole. Layer and pen are left as found.
  void DimH(std::string_view text, std::string_view key, double x1, double x2, double y);
  void DimV(std::string_view text, std::string_view key, double x, double y1, double y2);

protected:
  // What the painters implement.
  virtual void DoLine(double x1, double y1, double x2, double y2) = 0;
  virtual void DoPoly(const TPtArray &points, bool closed) = 0;
  virtual void DoCircle(bool filled, double cx, double cy, double radius) = 0;
  virtual void DoText(std::string_view text, int align, double x, double y, double angle) = 0;
  // Here the key is dropped and the text written with DoText.
  virtual void DoHotText(std::string_view text, std::string_view key, double x, double y, int align,
                         double angle);

private:
  struct TPenState {
    TColor color;
    int style;
    double width;
    std::string layer;
  };
  TPenState SavePen() const { return {PenColor, PenStyle, PenWidth, Layer}; }
  void RestorePen(const TPenState &s);
  struct TFontState {
    TColor color;
    bool bold;
    double size;
  };
  TFontState SaveFont() const { return {FontColor, FontBold, FontSize}; }
  void RestoreFont(const TFontState &s);
  // The extent of a text as it is written: bold when it carries a key.
  TTextExtent KeyedExtent(std::string_view text, std::string_view key);

  // The layout of one figure's labels: obstacles in metres, held-back texts with the painter
  // state of their call.
  struct TSegment {
    TPt a, b;
    double halfWidth; // logical pixels
  };
  struct TRing {
    TPt centre;
    double radius; // logical pixels
    bool filled;
  };
  struct THeld {
    std::string text, key;
    std::vector<TSpot> spots;
    TLabelStyle style;
    TColor color, penColor;
    double size;
    bool bold;
    std::string layer;
    bool hot; // written as HotText (a text of Text stays one)
  };
  bool labelling_ = false;
  double boxWidth_ = 0, boxHeight_ = 0;
  std::vector<TSegment> segments_;
  std::vector<TRing> rings_;
  std::vector<THeld> held_;
  // What a text must keep clear of, in logical device pixels.
  struct TObstacles {
    std::vector<TSegment> segments;
    std::vector<TRing> rings;
    std::vector<TQuad> texts;
  };
  // Logical device pixels of a world point under the current view, and back.
  TPt DevPt(TPt w) const { return {DevX(w.x) / DevScale, DevY(w.y) / DevScale}; }
  TPt World(TPt d) const {
    return {(d.x * DevScale - OffsetX) / Scale, (OffsetY - d.y * DevScale) / Scale};
  }
  // The box a held text takes at a spot moved by (dx, dy) logical pixels: its text, or the
  // square around its callout circle.
  TQuad HeldQuad(const THeld &h, const TTextExtent &e, const TSpot &spot, double dx,
                 double dy) const;
  bool Clear(const THeld &h, const TQuad &q, const TObstacles &o) const;
  void PlaceHeld(const THeld &h, TObstacles &o);
  void Hold(std::string_view text, std::string_view key, const std::vector<TSpot> &spots,
            const TLabelStyle &style, bool hot);
  // Draws the text at the spot moved by (dx, dy), with its circle and, when asked, its leader;
  // notes what it drew in o.
  void DrawHeld(const THeld &h, const TTextExtent &e, const TSpot &spot, double dx, double dy,
                bool leader, TObstacles &o);
};

TPt MakePt(double x, double y);
// The angle of a text along a segment of direction a (degrees): a segment steeper than 45° is
// read upwards, from its lower end, any other upright; the result lies in [-45, 135).
double ReadingAngle(double a);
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
TBox FigureBounds(const TGeo &geo);

// Layer, pen and fill of the concrete outline, plain or muted.
void ConcreteStyle(TPainter &p, bool muted);
// The soil and ground lines (withSoil), then the concrete outline, plain or muted.
void DrawWallSection(TPainter &p, const TGeo &geo, const TParamValues &params, bool withSoil,
                     bool muted);

// In place of a figure of invalid input: "Proračun nije proveden:" and the validation text,
// in lines that fit the device box of width × height logical pixels.
void DrawInvalidInput(TPainter &p, const std::string &error, double width, double height);

// One figure's drawing routine: painter, parameter set, results, device box width × height in
// logical pixels, and whether values are drawn with their parameter keys.
using TFigureProc = void (*)(TPainter &p, const TParamValues &params, const TResults &results,
                             double width, double height, bool interactive);

// Figure number index into a device box width × height logical pixels with its top left at the
// device origin. Interactive figures pass parameter keys with their values (click areas);
// figures 3 to 8 need valid results, figure 8 a wall with a key; for invalid input (results
// with a validation text) every figure shows that text instead. Other indices draw nothing.
void DrawFigure(TPainter &p, int index, const TParamValues &params, const TResults &results,
                double width, double height, bool interactive);
