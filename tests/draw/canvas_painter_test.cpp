// The canvas painter on a recording canvas: pens, polygons, circles, texts and the click
// rectangles of keyed texts.
#include "draw/canvas_painter.h"

#include "doc/markup.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

TEST(CanvasPainter, PensScaleWidthAndDashesWithTheDeviceScale) {
  struct TCase {
    int style;
    double width, f;
    int w;
    std::vector<int> dashes;
  };
  const TCase cases[] = {
      {lsSolid, 1.3, 3, 4, {}},                // 3,9
      {lsSolid, 0.2, 1, 1, {}},                // never under one pixel
      {lsDashed, 1.6, 1, 2, {8, 4}},           // 1,6
      {lsDashed, 1.0, 1.25, 1, {10, 5}},       // 1,25; 10; 5
      {lsDashDot, 1.0, 3, 3, {30, 9, 6, 9}},   // dashes follow f, not the width
      {lsDashDot, 1.0, 0.25, 1, {2, 1, 1, 1}}, // 2,5 and 0,75; the dot at least 1
      {lsDotted, 0.3, 1, 1, {2, 3}},           // drawn 0,8 wide
      {lsDotted, 0.3, 3, 2, {6, 9}},           // 2,4
      {lsDotted, 0.7, 2.5, 2, {5, 8}},         // 1,75 and 7,5 to even
      {7, 1.0, 2, 2, {}},                      // unknown codes are solid
  };
  for (const TCase &c : cases) {
    const TPen pen = CanvasPen(Rgb(0x123456), c.style, c.width, c.f);
    EXPECT_EQ(pen.width, c.w) << c.style << " " << c.width << " " << c.f;
    EXPECT_EQ(pen.dashes, c.dashes) << c.style << " " << c.width << " " << c.f;
    EXPECT_EQ(pen.color, Rgb(0x123456));
  }
}

TEST(CanvasPainter, LinesAndPolygonsInRoundedDevicePixels) {
  TRecordingCanvas dc;
  TCanvasPainter p(dc);
  p.SetView(0, 0, 2, 1, 10, 10, 200, 100); // 100 px/m; world (0, 0) at device (10, 110)
  p.SetPen(Rgb(0xFF0000), lsDashed, 1.0);
  p.Line(0.005, 0.015, 1, 1); // 10,5 and 108,5 to even
  EXPECT_EQ(dc.Ops(),
            (std::vector<std::string>{"SetPen", "SetBkModeTransparent", "MoveTo", "LineTo"}));
  EXPECT_EQ(dc.calls[0].pen.dashes, (std::vector<int>{8, 4}));
  EXPECT_EQ(dc.calls[2].v, (std::vector<int32_t>{10, 108}));
  EXPECT_EQ(dc.calls[3].v, (std::vector<int32_t>{110, 10}));

  dc.calls.clear();
  p.Poly({MakePt(0, 0)}, true); // one point: nothing
  EXPECT_TRUE(dc.calls.empty());

  p.SetFill(clNone);
  p.Poly({MakePt(0, 0), MakePt(1, 0), MakePt(1, 1)}, true);
  EXPECT_EQ(dc.Ops(), (std::vector<std::string>{"SetPen", "SetBkModeTransparent", "SetBrushSolid",
                                                "Polygon", "SetBrushSolid"}));
  EXPECT_FALSE(dc.calls[2].solid);
  EXPECT_EQ(dc.calls[3].v, (std::vector<int32_t>{10, 110, 110, 110, 110, 10}));
  EXPECT_TRUE(dc.calls[4].solid);

  dc.calls.clear();
  p.SetFill(Rgb(0x00FF00));
  p.Poly({MakePt(0, 0), MakePt(1, 0)}, true);
  EXPECT_EQ(dc.Only("SetBrushColor")[0].color, Rgb(0x00FF00));
  EXPECT_TRUE(dc.Only("SetBrushSolid")[0].solid);

  dc.calls.clear();
  p.Poly({MakePt(0, 0), MakePt(1, 0)}, false);
  EXPECT_EQ(dc.Ops(), (std::vector<std::string>{"SetPen", "SetBkModeTransparent", "Polyline"}));
}

TEST(CanvasPainter, CirclesKeepTheirSizeAndASolidOutline) {
  struct TCase {
    bool filled;
    TColor fill;
    double radius, devScale;
    int32_t r;
    std::vector<std::string> brush; // brush calls before the ellipse
  };
  const TColor pen = Rgb(0x0000FF), fill = Rgb(0xEEEEEE);
  const TCase cases[] = {
      {true, clNone, 0.2, 1, 1, {"SetBrushColor", "SetBrushSolid"}}, // filled in the pen colour
      {false, fill, 3, 3, 9, {"SetBrushColor", "SetBrushSolid"}},    // filled in FillColor
      {false, clNone, 2.5, 1, 2, {"SetBrushSolid"}},                 // not filled: clear
  };
  for (const TCase &c : cases) {
    TRecordingCanvas dc;
    TCanvasPainter p(dc);
    p.DevScale = c.devScale;
    p.SetView(0, 0, 1, 1, 0, 0, 100, 100);
    p.SetPen(pen, lsDotted, 1.0);
    p.SetFill(c.fill);
    p.Circle(c.filled, 0.5, 0.5, c.radius);
    const std::vector<TCanvasCall> ellipse = dc.Only("Ellipse");
    ASSERT_EQ(ellipse.size(), 1u);
    const int32_t m = static_cast<int32_t>(50 * c.devScale);
    EXPECT_EQ(ellipse[0].v, (std::vector<int32_t>{m - c.r, m - c.r, m + c.r + 1, m + c.r + 1}));
    EXPECT_TRUE(dc.Only("SetPen")[0].pen.dashes.empty()) << "the outline is solid";
    EXPECT_EQ(p.PenStyle, lsDotted);
    std::vector<std::string> before;
    for (const TCanvasCall &call : dc.calls) {
      if (call.op == "Ellipse") break;
      if (call.op.rfind("SetBrush", 0) == 0) before.push_back(call.op);
    }
    EXPECT_EQ(before, c.brush);
    if (c.brush.size() == 2)
      EXPECT_EQ(dc.Only("SetBrushColor")[0].color, c.filled ? pen : fill);
    else
      EXPECT_FALSE(dc.Only("SetBrushSolid")[0].solid);
    EXPECT_TRUE(dc.calls.back().solid); // the brush is solid again
  }
}

// A keyed text: bold, in the link colour unless a run has its own, underlined when upright,
// and its rectangle grown by three logical pixels kept with the key.
TEST(CanvasPainter, KeyedTextsLeaveClickRectangles) {
  TRecordingCanvas dc;
  TCanvasPainter p(dc);
  p.DevScale = 2;
  p.SetView(0, 0, 1, 1, 0, 0, 100, 100); // 200 px/m, (0, 0) at (0, 200)
  p.SetFont(0x111111, false, 10);
  p.SetPen(Rgb(0x333333), lsDashDot, 1.5);
  p.HotText("\\cr a\\ck bc", "b1", 0.25, 0.5, haLeft, 0);
  // Height 20 at (50, 100): three characters of 10; rectangle (50, 80)..(80, 107).
  const std::vector<TCanvasCall> out = dc.Only("TextOut");
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].font.weight, 700);
  EXPECT_EQ(out[1].font.weight, 700);
  const std::vector<TCanvasCall> colours = dc.Only("SetTextColor");
  EXPECT_EQ(colours[0].color, ColorRed);
  EXPECT_EQ(colours[1].color, Rgb(0x2040C0));
  // The dotted underline along the rectangle's bottom, 1 logical pixel wide.
  const std::vector<TCanvasCall> pens = dc.Only("SetPen");
  ASSERT_EQ(pens.size(), 1u);
  EXPECT_EQ(pens[0].pen.color, Rgb(0x2040C0));
  EXPECT_EQ(pens[0].pen.width, 2);
  EXPECT_EQ(pens[0].pen.dashes, (std::vector<int>{4, 6}));
  EXPECT_EQ(dc.Only("MoveTo")[0].v, (std::vector<int32_t>{50, 107}));
  EXPECT_EQ(dc.Only("LineTo")[0].v, (std::vector<int32_t>{80, 107}));
  ASSERT_EQ(p.Hits.size(), 1u);
  EXPECT_EQ(p.Hits[0], (THitRect{44, 74, 86, 113, "b1"}));
  // The painter's pen is as it was.
  EXPECT_EQ(p.PenColor, Rgb(0x333333));
  EXPECT_EQ(p.PenStyle, lsDashDot);
  EXPECT_EQ(p.PenWidth, 1.5);

  // Upwards: no underline; the rectangle lies left of the baseline x = 50.
  dc.calls.clear();
  p.HotText("abc", "h", 0.25, 0.5, haCenter, 90);
  EXPECT_TRUE(dc.Only("LineTo").empty());
  ASSERT_EQ(p.Hits.size(), 2u);
  EXPECT_EQ(p.Hits[1], (THitRect{24, 79, 63, 121, "h"}));

  // Without a key: plain text in the font colour, no rectangle.
  dc.calls.clear();
  p.HotText("abc", "", 0.25, 0.5, haLeft, 0);
  EXPECT_EQ(p.Hits.size(), 2u);
  EXPECT_EQ(dc.Only("SetTextColor")[0].color, 0x111111);
  EXPECT_EQ(dc.Only("TextOut")[0].font.weight, 400);
}

TEST(CanvasPainter, TextWidthInLogicalPixels) {
  TRecordingCanvas dc;
  TCanvasPainter p(dc);
  p.DevScale = 3;
  p.SetFont(0, false, 12);
  // Height 36: "ab" is 36 device pixels, the subscript 0,75 of that per character.
  EXPECT_DOUBLE_EQ(p.TextWidth("ab"), 12);
  EXPECT_DOUBLE_EQ(p.TextWidth("a_b"), 10.5);
  EXPECT_TRUE(dc.Only("TextOut").empty());
  // Text draws with the painter's face, height and colour.
  p.Text("x", haLeft, 0, 0, 0);
  EXPECT_EQ(dc.Only("TextOut")[0].font.face, u"Arial Narrow");
  EXPECT_EQ(dc.Only("TextOut")[0].font.height, -36);
}
