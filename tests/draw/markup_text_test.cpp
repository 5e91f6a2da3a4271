// The markup renderer on a recording canvas whose text is half its em height wide per
// character: run fonts, positions of sub- and superscripts, alignment, rotation, rectangle.
#include "draw/markup_text.h"

#include "draw/markup_label.h"
#include "doc/markup.h"
#include "recording_canvas.h"

#include <gtest/gtest.h>

namespace {

struct TOut {
  std::u16string text;
  int32_t x, y;
  int height, escapement, weight;
};

std::vector<TOut> Outputs(const TRecordingCanvas &c) {
  std::vector<TOut> out;
  for (const TCanvasCall &t : c.Only("TextOut"))
    out.push_back({t.text, t.v[0], t.v[1], t.font.height, t.font.escapement, t.font.weight});
  return out;
}

} // namespace

TEST(DrawMarkup, ScriptsAreThreeQuartersHighBelowAndAboveTheBaseline) {
  struct TCase {
    const char *text;
    int align;
    double width;
    std::vector<TOut> out;
    TRect rect;
  };
  // Height 20 at (100, 50): M is 10 wide; a script character 7,5. Subscripts sit 0,28·20 = 5,6
  // lower, superscripts 0,42·20 = 8,4 higher; the rectangle spans 7 below and 20 above.
  const TCase cases[] = {
      {"M_{Ed}",
       haLeft,
       25,
       {{u"M", 100, 50, -20, 0, 400}, {u"Ed", 110, 56, -15, 0, 400}},
       {100, 30, 125, 57}},
      {"m^3",
       haLeft,
       17.5,
       {{u"m", 100, 50, -20, 0, 400}, {u"3", 110, 42, -15, 0, 400}},
       {100, 30, 118, 57}},
      {"ab", haRight, 20, {{u"ab", 80, 50, -20, 0, 400}}, {80, 30, 100, 57}},
      {"ab", haCenter, 20, {{u"ab", 90, 50, -20, 0, 400}}, {90, 30, 110, 57}},
      {"\\bf x\\bf y",
       haLeft,
       20,
       {{u"x", 100, 50, -20, 0, 700}, {u"y", 110, 50, -20, 0, 400}},
       {100, 30, 120, 57}},
  };
  for (const TCase &c : cases) {
    TRecordingCanvas dc;
    const TMarkupExtent e =
        DrawMarkup(dc, "Arial Narrow", c.text, 100, 50, 20, false, c.align, 0, 0, true);
    EXPECT_DOUBLE_EQ(e.width, c.width) << c.text;
    EXPECT_EQ(e.rect, c.rect) << c.text;
    const std::vector<TOut> out = Outputs(dc);
    ASSERT_EQ(out.size(), c.out.size()) << c.text;
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].text, c.out[i].text) << c.text;
      EXPECT_EQ(out[i].x, c.out[i].x) << c.text << " run " << i;
      EXPECT_EQ(out[i].y, c.out[i].y) << c.text << " run " << i;
      EXPECT_EQ(out[i].height, c.out[i].height) << c.text;
      EXPECT_EQ(out[i].escapement, c.out[i].escapement) << c.text;
      EXPECT_EQ(out[i].weight, c.out[i].weight) << c.text;
    }
    EXPECT_EQ(dc.liveFonts, 0) << c.text; // every font released
  }
}

// Text at 90° reads upwards: it starts below the anchor and its glyphs (and rectangle) lie on
// the left of the baseline; a subscript moves right, away from the glyphs.
TEST(DrawMarkup, UpwardTextLiesLeftOfItsBaseline) {
  TRecordingCanvas dc;
  const TMarkupExtent e =
      DrawMarkup(dc, "Arial Narrow", "x_1", 200, 200, 20, false, haCenter, 90, 0, true);
  EXPECT_DOUBLE_EQ(e.width, 17.5);
  // Start (200, 208,75); x advances 10 upwards; the subscript 5,6 to the right.
  const std::vector<TOut> out = Outputs(dc);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].x, 200);
  EXPECT_EQ(out[0].y, 209);
  EXPECT_EQ(out[0].escapement, 900);
  EXPECT_EQ(out[1].x, 206);
  EXPECT_EQ(out[1].y, 199);
  EXPECT_EQ(out[1].escapement, 900);
  EXPECT_EQ(e.rect, (TRect{180, 191, 207, 209}));
}

TEST(DrawMarkup, MeasuringDrawsNothingAndEmptyTextHasOnlyItsHeight) {
  TRecordingCanvas dc;
  const TMarkupExtent e =
      DrawMarkup(dc, "Arial", "\\bf\\bf", 10, 40, 20, true, haCenter, 0, 0, true);
  EXPECT_EQ(e.width, 0);
  EXPECT_EQ(e.rect, (TRect{10, 20, 10, 47}));
  EXPECT_TRUE(dc.Only("TextOut").empty());

  TRecordingCanvas measure;
  const TMarkupExtent m =
      DrawMarkup(measure, "Arial", "M_{Ed}", 0, 0, 20, false, haLeft, 30, 0, false);
  EXPECT_DOUBLE_EQ(m.width, 25);
  EXPECT_TRUE(measure.calls.empty());
}

TEST(DrawMarkup, RunColoursWinOverTheTextColour) {
  TRecordingCanvas dc;
  DrawMarkup(dc, "Arial", "\\cr a\\ck b", 0, 0, 10, true, haLeft, 0, 0x123456, true);
  const std::vector<TCanvasCall> colours = dc.Only("SetTextColor");
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(colours[0].color, ColorRed);
  EXPECT_EQ(colours[1].color, 0x123456);
  for (const TOut &o : Outputs(dc))
    EXPECT_EQ(o.weight, 700); // bold forced on every run
}

TEST(MarkupFont, HeightEscapementWeightAndFace) {
  const TLogFont f = MarkupLogFont("Arial Narrow", true, 0.4, 12.34, fqAntialiased);
  EXPECT_EQ(f.height, -1); // never below one pixel
  EXPECT_EQ(f.escapement, 123);
  EXPECT_EQ(f.orientation, 123);
  EXPECT_EQ(f.weight, 700);
  EXPECT_EQ(f.quality, fqAntialiased);
  EXPECT_EQ(f.face, u"Arial Narrow");
  EXPECT_EQ(MarkupLogFont(std::string(40, 'a'), false, 12.5, 0, fqProof).face.size(), 31u);
  EXPECT_EQ(MarkupLogFont("Arial", false, 12.5, 0, fqProof).height, -12); // halves to even

  TRecordingCanvas dc;
  dc.SetFontQuality(fqAntialiased);
  DrawMarkup(dc, "Arial", "a", 0, 0, 10, false, haLeft, 0, 0, true);
  EXPECT_EQ(dc.Only("TextOut")[0].font.quality, fqAntialiased);
}

TEST(MarkupLabel, ThirteenPixelTextSixAboveTheBottomAtTheScreenResolution) {
  TMarkupLabel label;
  int repaints = 0;
  label.Repaint = [&] { ++repaints; };
  label.SetText("\\eta_{max}");
  EXPECT_EQ(repaints, 1);
  TRecordingCanvas dc;
  dc.dpi = 144;
  label.Paint(dc);
  // 144 dpi: baseline 20 - 9 = 11, height 19,5 rounded to 20; the window-text colour converted.
  const std::vector<TCanvasCall> out = dc.Only("TextOut");
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].v, (std::vector<int32_t>{0, 11}));
  EXPECT_EQ(out[0].font.height, -20);
  EXPECT_EQ(out[0].font.face, u"Arial");
  EXPECT_EQ(dc.Only("SetTextColor")[0].color, 0x010203);
  EXPECT_FALSE(dc.Only("SetBrushSolid")[0].solid);
}

TEST(CanvasHelpers, RoundingAndMulDiv) {
  EXPECT_EQ(RoundPx(2.5), 2);
  EXPECT_EQ(RoundPx(3.5), 4);
  EXPECT_EQ(RoundPx(-2.5), -2);
  EXPECT_EQ(RoundPx(1e300), 1000000);
  EXPECT_EQ(RoundPx(std::nan("")), 0);
  EXPECT_EQ(MulDiv(6, 144, 96), 9);
  EXPECT_EQ(MulDiv(13, 120, 96), 16); // 16,25
  EXPECT_EQ(MulDiv(5, 3, 2), 8);      // 7,5 away from zero
  EXPECT_EQ(MulDiv(-5, 3, 2), -8);
  TRect r{1, 2, 3, 4};
  InflateRect(r, 3);
  EXPECT_EQ(r, (TRect{-2, -1, 6, 7}));
}
