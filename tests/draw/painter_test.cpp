// View fitting, text width estimate, arrows, extension and dimension lines, the wall outline
// and the figure dispatch of the abstract painter.
#include "draw/painter.h"
#include "recording_painter.h"

#include "input/fault.h"

#include "../param_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TGeo DefaultGeo() {
  return BuildGeo(BuildWallInput(Defaults()));
}

// A painter at 100 device pixels per metre with the origin at device (0, 0): 1 px = 0.01 m;
// the view call itself is not kept.
void ViewAt100(TRecordingPainter &p) {
  p.SetView(0, 0, 1, 1, 0, 0, 100, 100);
  p.calls.clear();
}

void ExpectLine(const TCall &c, double x1, double y1, double x2, double y2) {
  ASSERT_EQ(c.op, "Line");
  EXPECT_NEAR(c.v[0], x1, 1e-12);
  EXPECT_NEAR(c.v[1], y1, 1e-12);
  EXPECT_NEAR(c.v[2], x2, 1e-12);
  EXPECT_NEAR(c.v[3], y2, 1e-12);
}

void ExpectText(const TCall &c, const std::string &text, double x, double y, int align,
                double angle) {
  EXPECT_EQ(c.text, text);
  EXPECT_NEAR(c.v[0], x, 1e-12) << text;
  EXPECT_NEAR(c.v[1], y, 1e-12) << text;
  EXPECT_EQ(c.align, align) << text;
  EXPECT_EQ(c.v[2], angle) << text;
}

} // namespace

TEST(Painter, CreateSetsTheDefaults) {
  TRecordingPainter p;
  EXPECT_EQ(p.Scale, 100.0);
  EXPECT_EQ(p.OffsetX, 0);
  EXPECT_EQ(p.OffsetY, 0);
  EXPECT_EQ(p.DevScale, 1.0);
  EXPECT_EQ(p.PenColor, 0);
  EXPECT_EQ(p.PenWidth, 1.0);
  EXPECT_EQ(p.PenStyle, lsSolid);
  EXPECT_EQ(p.FillColor, -1);
  EXPECT_EQ(p.Layer, "0");
  EXPECT_EQ(p.FontSize, 12.0);
  EXPECT_EQ(p.FontColor, 0);
  EXPECT_FALSE(p.FontBold);
  // #RRGGBB with red in the low byte.
  EXPECT_EQ(Rgb(0xC62E28), 2633414);
  EXPECT_EQ(Rgb(0x1565C0), 12608789);
}

TEST(Painter, SetViewFitsTheWorldBoxWithOneScaleAndCentres) {
  TRecordingPainter p;
  // The default wall's figure box (-0.6, -0.5)..(4.2, 4.5) in 500 x 500 px at (135, 70): the
  // height governs (500/5 = 100 < 500/4.8), the 20 px to spare in x are split.
  p.SetView(-0.6, -0.5, 4.2, 4.5, 135, 70, 500, 500);
  EXPECT_DOUBLE_EQ(p.Scale, 100);
  EXPECT_DOUBLE_EQ(p.OffsetX, 135 + 10 + 60);
  EXPECT_DOUBLE_EQ(p.OffsetY, 70 + 450);
  EXPECT_DOUBLE_EQ(p.DevX(-0.6), 145);
  EXPECT_DOUBLE_EQ(p.DevY(4.5), 70);
  EXPECT_DOUBLE_EQ(p.DevY(-0.5), 570);
  EXPECT_DOUBLE_EQ(p.PxToW(4), 0.04);
  EXPECT_DOUBLE_EQ(p.PxPerM(), 100);

  // Three device pixels per logical pixel: the same figure, every device length tripled, the
  // metres of a logical pixel unchanged.
  p.DevScale = 3;
  p.SetView(-0.6, -0.5, 4.2, 4.5, 135, 70, 500, 500);
  EXPECT_DOUBLE_EQ(p.Scale, 300);
  EXPECT_DOUBLE_EQ(p.OffsetX, 3 * 205);
  EXPECT_DOUBLE_EQ(p.OffsetY, 3 * 520);
  EXPECT_DOUBLE_EQ(p.PxToW(4), 0.04);
  EXPECT_DOUBLE_EQ(p.PxPerM(), 100);
}

TEST(Painter, SetViewWidensADegenerateBoxAndKeepsTinyDeviceBoxesFinite) {
  TRecordingPainter p;
  // All points on the vertical x = 2: the box becomes 1 m wide; height 2 m governs.
  p.SetView(2, 0, 2, 2, 0, 0, 200, 100);
  EXPECT_DOUBLE_EQ(p.Scale, 50);
  EXPECT_DOUBLE_EQ(p.OffsetX, (200 - 50) / 2.0 - 100);
  EXPECT_DOUBLE_EQ(p.OffsetY, 100);
  // A point box: 1 x 1 m.
  p.SetView(3, 3, 3, 3, 0, 0, 80, 60);
  EXPECT_DOUBLE_EQ(p.Scale, 60);
  // A control narrower than the figure's margins (W - 240 < 0) draws tiny, not mirrored or
  // infinite.
  p.SetView(0, 0, 4, 4, 135, 70, -40, 0);
  EXPECT_DOUBLE_EQ(p.Scale, 0.25);
  EXPECT_TRUE(std::isfinite(p.PxToW(4)));
}

TEST(Painter, TextWidthEstimatesFromTheCharactersOfTheRuns) {
  TRecordingPainter p;
  struct {
    const char *text;
    double width;
  } cases[] = {
      {"b_1 = 1,00", 8 * 6 + 1 * 4.56}, // b and " = 1,00" normal, 1 subscript
      {"kN/m^3", 4 * 6 + 4.56},
      {"\\O16", 3 * 6}, // Ø is one character
      {"\\bf\\cr", 0},  // commands only
      {"", 0},
      {"\\beta = 12,0°", 9 * 6}, // β, " = 12,0°"
  };
  for (const auto &c : cases)
    EXPECT_NEAR(p.TextWidth(c.text), c.width, 1e-12) << c.text;
  p.SetFont(0, true, 10);
  EXPECT_NEAR(p.TextWidth("M_{Ed}"), 5 + 2 * 3.8, 1e-12);
}

TEST(Painter, ArrowHasAShaftEndingInsideASolidHead) {
  TRecordingPainter p;
  ViewAt100(p);
  p.SetPen(Rgb(0xB3261E), lsSolid, 2.4);
  p.SetFill(Rgb(0x123456));
  p.Arrow(0, 0, 1, 0, 10); // head 0.1 m long, 0.04 m half width
  ASSERT_EQ(p.calls.size(), 2u);
  ExpectLine(p.calls[0], 0, 0, 0.92, 0);
  const TCall &head = p.calls[1];
  ASSERT_EQ(head.op, "Poly");
  EXPECT_TRUE(head.closed);
  EXPECT_EQ(head.fill, Rgb(0xB3261E));
  ASSERT_EQ(head.pts.size(), 3u);
  EXPECT_NEAR(head.pts[0].x, 1, 1e-12);
  EXPECT_NEAR(head.pts[1].x, 0.9, 1e-12);
  EXPECT_NEAR(head.pts[1].y, 0.04, 1e-12);
  EXPECT_NEAR(head.pts[2].x, 0.9, 1e-12);
  EXPECT_NEAR(head.pts[2].y, -0.04, 1e-12);
  EXPECT_EQ(p.FillColor, Rgb(0x123456));

  // Pointing down: the head's corners lie left and right of the tip.
  p.calls.clear();
  p.Arrow(2, 1, 2, 0, 10);
  ExpectLine(p.calls[0], 2, 1, 2, 0.08);
  EXPECT_NEAR(p.calls[1].pts[1].x, 2.04, 1e-12);
  EXPECT_NEAR(p.calls[1].pts[1].y, 0.1, 1e-12);
  EXPECT_NEAR(p.calls[1].pts[2].x, 1.96, 1e-12);

  // Zero length: not even the head.
  p.calls.clear();
  p.Arrow(1, 1, 1, 1, 12);
  EXPECT_TRUE(p.calls.empty());
}

TEST(Painter, ExtensionLineIsDottedGreyOnKoteAndLeavesThePen) {
  TRecordingPainter p;
  ViewAt100(p);
  p.Layer = "BETON";
  p.SetPen(Rgb(0x333333), lsDashed, 1.3);
  p.ExtLine(0, 0, 0, -1);
  ASSERT_EQ(p.calls.size(), 1u);
  EXPECT_EQ(p.calls[0].layer, "KOTE");
  EXPECT_EQ(p.calls[0].pen, Rgb(0x888888));
  EXPECT_EQ(p.calls[0].style, lsDotted);
  EXPECT_EQ(p.calls[0].width, 0.7);
  EXPECT_EQ(p.Layer, "BETON");
  EXPECT_EQ(p.PenColor, Rgb(0x333333));
  EXPECT_EQ(p.PenStyle, lsDashed);
  EXPECT_EQ(p.PenWidth, 1.3);
}

// Font 12: "b_1 = 1,00" is 52.56 px wide and fits a dimension of at least 0.5656 m;
// "1,00" is 24 px and fits 0.28 m.
// Estimated widths at 100 px/m (1 px = 0.01 m), 12 px font: "b_1 = 1,00" is 8 · 6 + 4.56 =
// 52.56 px wide and reaches 0.46 · 12 = 5.52 px below its baseline (a subscript) and 11.04 px
// above; "0,40" is 24 px wide and reaches 2.64 px below.
TEST(Painter, HorizontalDimensionKeepsItsSymbolAndMovesItsTextWhole) {
  struct {
    const char *text;
    double x2;
    double x, y;
    int align;
  } cases[] = {
      // 52.56 + 4 px fit 100 px: centred, its lowest point 2 px over the line.
      {"b_1 = 1,00", 1.0, 0.5, 2 + 0.0752, haCenter},
      // 50 px are too short: beside, right of the line, centred on it, symbol kept.
      {"b_1 = 1,00", 0.5, 0.56, 2 - (11.04 - 5.52) / 200, haLeft},
      {"0,40", 0.2, 0.26, 2 - (11.04 - 2.64) / 200, haLeft},
      {"x = 1 = 2", 0.6, 0.3, 2 + 0.0464, haCenter}, // never cut
  };
  for (const auto &c : cases) {
    TRecordingPainter p;
    ViewAt100(p);
    p.Layer = "TLO";
    p.SetPen(Rgb(0xFF0000), lsDashed, 3);
    p.FontColor = Rgb(0x1F5F8B);
    p.DimH(c.text, "b1", 0, c.x2, 2);
    ASSERT_EQ(p.calls.size(), 4u) << c.text;
    ExpectLine(p.calls[0], 0, 2, c.x2, 2);
    ExpectLine(p.calls[1], -0.04, 1.96, 0.04, 2.04);
    ExpectLine(p.calls[2], c.x2 - 0.04, 1.96, c.x2 + 0.04, 2.04);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(p.calls[i].layer, "KOTE");
      EXPECT_EQ(p.calls[i].pen, Rgb(0x333333));
      EXPECT_EQ(p.calls[i].style, lsSolid);
      EXPECT_EQ(p.calls[i].width, 1.0);
    }
    ASSERT_EQ(p.calls[3].op, "HotText");
    EXPECT_EQ(p.calls[3].key, "b1");
    EXPECT_EQ(p.calls[3].font, Rgb(0x1F5F8B));
    ExpectText(p.calls[3], c.text, c.x, c.y, c.align, 0);
    EXPECT_EQ(p.Layer, "TLO");
    EXPECT_EQ(p.PenColor, Rgb(0xFF0000));
    EXPECT_EQ(p.PenStyle, lsDashed);
    EXPECT_EQ(p.PenWidth, 3);
  }
  // Drawn right to left, a moved text still goes right of the line's right end.
  TRecordingPainter p;
  ViewAt100(p);
  p.DimH("0,40", "", 1.2, 1.0, 0);
  ExpectText(p.calls[3], "0,40", 1.26, -0.042, haLeft, 0);
}

// While a figure's labels are laid out, a dimension's text takes the next of its places when
// one is taken: over, under, right, left of the line; failing all four, the nearest clear place
// with a leader back to the middle of the line.
TEST(Painter, DimensionTextTakesTheNextClearPlace) {
  const double over = 2 + 0.0752, under = 2 - 0.1304, beside = 2 - 0.0276;
  struct {
    const char *why;
    std::vector<TPt> blocks; // texts "XXXX" centred on these baselines, placed first
    double x, y;
    int align;
  } cases[] = {
      {"free", {}, 0.5, over, haCenter},
      {"over taken", {{0.5, 2.1}}, 0.5, under, haCenter},
      {"over and under taken", {{0.5, 2.1}, {0.5, 1.86}}, 1.06, beside, haLeft},
      {"all but the left", {{0.5, 2.1}, {0.5, 1.86}, {1.3, 1.97}}, -0.06, beside, haRight},
  };
  for (const auto &c : cases) {
    TRecordingPainter p;
    ViewAt100(p);
    p.BeginLabels(0, 0);
    for (const TPt &b : c.blocks)
      p.Text("XXXX", haCenter, b.x, b.y, 0);
    p.DimH("b_1 = 1,00", "", 0, 1, 2);
    p.EndLabels();
    const std::vector<TCall> texts = p.Texts();
    ASSERT_EQ(texts.size(), c.blocks.size() + 1) << c.why;
    ExpectText(texts.back(), "b_1 = 1,00", c.x, c.y, c.align, 0);
    EXPECT_EQ(p.Of("Line").size(), 3u) << c.why; // no leader
  }
  // Every place taken: moved off, with a thin leader in the text's colour to the line's middle.
  TRecordingPainter p;
  ViewAt100(p);
  p.BeginLabels(0, 0);
  for (const TPt &b : std::vector<TPt>{{0.5, 2.1}, {0.5, 1.86}, {1.3, 1.97}, {-0.3, 1.97}})
    p.Text("XXXX", haCenter, b.x, b.y, 0);
  p.FontColor = Rgb(0x1F5F8B);
  p.DimH("b_1 = 1,00", "b1", 0, 1, 2);
  p.EndLabels();
  const std::vector<TCall> lines = p.Of("Line");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3].pen, Rgb(0x1F5F8B));
  EXPECT_NEAR(lines[3].v[2], 0.5, 1e-9);
  EXPECT_NEAR(lines[3].v[3], 2, 1e-9);
  const TCall moved = p.Texts().back();
  EXPECT_EQ(moved.text, "b_1 = 1,00");
  EXPECT_EQ(moved.key, "b1");
  EXPECT_GT(std::hypot(moved.v[0] - 0.5, moved.v[1] - over), 0.1);
}

TEST(Painter, VerticalDimensionWritesUpwardsOrHorizontallyBesideTheLine) {
  struct {
    double y2;
    double x, y;
    int align;
    double angle;
  } cases[] = {
      // Upright, its descenders 2 px left of the line.
      {1.0, 1 - 0.0752, 0.5, haCenter, 90},
      // Too short: horizontal, right-aligned left of the line, centred on its middle, whole.
      {0.4, 0.94, 0.2 - 0.0276, haRight, 0},
      {0.2, 0.94, 0.1 - 0.0276, haRight, 0},
  };
  for (const auto &c : cases) {
    TRecordingPainter p;
    ViewAt100(p);
    p.DimV("d_1 = 0,40", "d1", 1, 0, c.y2);
    ASSERT_EQ(p.calls.size(), 4u);
    ExpectLine(p.calls[0], 1, 0, 1, c.y2);
    ExpectLine(p.calls[1], 0.96, -0.04, 1.04, 0.04);
    ExpectLine(p.calls[2], 0.96, c.y2 - 0.04, 1.04, c.y2 + 0.04);
    EXPECT_EQ(p.calls[3].key, "d1");
    ExpectText(p.calls[3], "d_1 = 0,40", c.x, c.y, c.align, c.angle);
    EXPECT_EQ(p.Layer, "0");
  }
}

// Texts along segments: steeper than 45° read upwards, the others upright.
TEST(Painter, OneReadingDirectionAlongSegments) {
  const double cases[][2] = {{0, 0},     {180, 0},  {-180, 0},     {30, 30},  {-30, -30},
                             {210, 30},  {45, 45},  {-45, -45},    {60, 60},  {-60, 120},
                             {90, 90},   {-90, 90}, {-89.5, 90.5}, {270, 90}, {120, 120},
                             {135, -45}, {-120, 60}};
  for (const auto &c : cases)
    EXPECT_NEAR(ReadingAngle(c[0]), c[1], 1e-9) << c[0];
}

TEST(Painter, FreeHelpers) {
  EXPECT_EQ(ShortLabel("b_1 = 1,00"), "1,00");
  EXPECT_EQ(ShortLabel("0,40"), "0,40");
  EXPECT_EQ(ShortLabel("a=b"), "a=b");
  EXPECT_EQ(ShortLabel("x = "), "");
  EXPECT_EQ(PathLen({}), 0);
  EXPECT_EQ(PathLen({MakePt(1, 1)}), 0);
  EXPECT_DOUBLE_EQ(PathLen({MakePt(0, 0), MakePt(3, 4), MakePt(3, 0)}), 9);
  EXPECT_EQ(MakePt(1.5, -2).y, -2);
  EXPECT_EQ(KeyIf(true, "b1"), "b1");
  EXPECT_EQ(KeyIf(false, "b1"), "");
  const TParamValues p = Defaults();
  EXPECT_EQ(ParamByKey(p, "b3"), 2.2);
  EXPECT_EQ(ParamByKey(p, "HF"), 1);
  EXPECT_THROW(ParamByKey(p, "B"), TFault);
}

TEST(Painter, FigureBoundsLeaveRoomForTheGroundLines) {
  const TBox b = FigureBounds(DefaultGeo());
  EXPECT_DOUBLE_EQ(b.xmin, -0.6);
  EXPECT_DOUBLE_EQ(b.ymin, -0.5); // key bottom
  EXPECT_DOUBLE_EQ(b.xmax, 4.2);
  EXPECT_DOUBLE_EQ(b.ymax, 4.5);
  TParamValues p = Defaults();
  p[FindParam("useKey")] = 0;
  p[FindParam("beta")] = 45; // Hv = 4.5 + (3.6 - 1.25)
  const TBox s = FigureBounds(BuildGeo(BuildWallInput(p)));
  EXPECT_DOUBLE_EQ(s.ymin, 0);
  EXPECT_NEAR(s.ymax, 6.85, 1e-12);
}

TEST(Painter, WallSectionWithSoilThenConcrete) {
  const TGeo g = DefaultGeo();
  TRecordingPainter p;
  ViewAt100(p);
  DrawWallSection(p, g, Defaults(), true, false);
  ASSERT_EQ(p.calls.size(), 8u);
  // Soil over the heel, then over the toe (hf = 1 > d = 0.5).
  EXPECT_EQ(p.calls[0].op, "Poly");
  EXPECT_EQ(p.calls[0].layer, "TLO");
  EXPECT_EQ(p.calls[0].pen, Rgb(0xC8B4A0));
  EXPECT_EQ(p.calls[0].width, 0.8);
  EXPECT_EQ(p.calls[0].fill, Rgb(0xE8D9B5));
  EXPECT_EQ(p.calls[0].pts.size(), g.soilHeel.size());
  EXPECT_TRUE(p.calls[0].closed);
  EXPECT_EQ(p.calls[1].fill, Rgb(0xF1E7CF));
  EXPECT_EQ(p.calls[1].pts.size(), 4u);
  // Ground lines: backfill surface to 0.6 m behind the heel, foundation level behind, ground
  // in front at hf, foundation level in front.
  ExpectLine(p.calls[2], 1.25, 4.5, 4.2, 4.5);
  ExpectLine(p.calls[3], 3.6, 0, 4.2, 0);
  ExpectLine(p.calls[4], -0.6, 1, 1, 1);
  ExpectLine(p.calls[5], -0.6, 0, 0, 0);
  for (int i = 2; i < 6; ++i) {
    EXPECT_EQ(p.calls[i].pen, Rgb(0x7A6A45));
    EXPECT_EQ(p.calls[i].width, 1.5);
    EXPECT_EQ(p.calls[i].layer, "TLO");
  }
  // Footing with key (10 points), then the stem, on BETON.
  EXPECT_EQ(p.calls[6].pts.size(), 10u);
  EXPECT_EQ(p.calls[7].pts.size(), 4u);
  for (int i = 6; i < 8; ++i) {
    EXPECT_EQ(p.calls[i].layer, "BETON");
    EXPECT_EQ(p.calls[i].pen, Rgb(0x333333));
    EXPECT_EQ(p.calls[i].width, 1.3);
    EXPECT_EQ(p.calls[i].fill, Rgb(0xB9BEC6));
  }
  EXPECT_EQ(p.FillColor, -1);

  // A sloping backfill, no soil in front, and the muted outline without soil.
  TParamValues q = Defaults();
  q[FindParam("hf")] = 0;
  q[FindParam("beta")] = 45;
  TRecordingPainter s;
  DrawWallSection(s, BuildGeo(BuildWallInput(q)), q, true, false);
  ASSERT_EQ(s.calls.size(), 6u); // heel soil, three ground lines, footing, stem
  ExpectLine(s.calls[1], 1.25, 4.5, 4.2, 4.5 + 2.95);
  ExpectLine(s.calls[3], -0.6, 0, 0, 0);
  TRecordingPainter m;
  DrawWallSection(m, g, Defaults(), false, true);
  ASSERT_EQ(m.calls.size(), 2u);
  EXPECT_EQ(m.calls[0].pen, Rgb(0x999999));
  EXPECT_EQ(m.calls[0].width, 0.8);
  EXPECT_EQ(m.calls[1].fill, Rgb(0xEEEEEE));
}

TEST(Painter, DispatchDrawsNothingForUnknownOrUnavailableFigures) {
  const TParamValues params = Defaults();
  TResults invalid;
  invalid.geo = DefaultGeo();
  invalid.bars.push_back(TBar{1, 16, 150, {MakePt(0, 0), MakePt(0, 1)}, 100, 0, "", ""});
  TResults validNoKey = invalid;
  validNoKey.valid = true;
  validNoKey.geo.hasKey = false;
  struct {
    int index;
    const TResults *r;
  } cases[] = {{0, &invalid}, {9, &invalid}, {-1, &invalid}, {3, &invalid}, {4, &invalid},
               {5, &invalid}, {6, &invalid}, {7, &invalid},  {8, &invalid}, {8, &validNoKey}};
  for (const auto &c : cases) {
    TRecordingPainter p;
    DrawFigure(p, c.index, params, *c.r, 900, 600, true);
    EXPECT_TRUE(p.calls.empty()) << "figure " << c.index;
  }
}

// Invalid input: every figure shows the validation text, in lines that fit the box, and no
// wall (drawn from such input it would stand on its head).
TEST(Painter, InvalidInputShowsTheValidationTextInEveryFigure) {
  TResults invalid;
  invalid.error = "Sve dimenzije zida i temelja moraju biti pozitivne. Visina tla ispred zida "
                  "hf mora biti 0 <= hf <= d + h.";
  for (int index = 1; index <= 8; ++index) {
    TRecordingPainter p;
    DrawFigure(p, index, Defaults(), invalid, 300, 200, true);
    EXPECT_TRUE(p.Of("Line").empty() && p.Of("Poly").empty()) << index;
    const std::vector<TCall> texts = p.Texts();
    ASSERT_GE(texts.size(), 3u) << index;
    EXPECT_EQ(texts[0].text, "Proračun nije proveden:");
    std::string joined;
    for (size_t i = 1; i < texts.size(); ++i) {
      // 6 px a character estimated: at most 252 px, 42 characters, in 300 - 48 px.
      EXPECT_LE(p.TextWidth(texts[i].text), 252) << texts[i].text;
      EXPECT_EQ(texts[i].v[0], 24);
      EXPECT_EQ(texts[i].v[1], 200 - 36 - 18.0 * static_cast<double>(i));
      joined += (i > 1 ? " " : "") + texts[i].text;
    }
    EXPECT_EQ(joined, invalid.error);
  }
}
