// Figure 7: layout passes, bars in place, distribution dots, callouts, exploded bars with their
// piece lengths and labels, and the legend. A hand-set bar set on the default wall's section
// is laid out by hand at a fixed 100 px per metre (as on the DXF sheet, where every pass finds
// the same scale).
#include "doc/format.h"
#include "draw/reinforcement_figure.h"
#include "recording_painter.h"
#include "report/compute.h"

#include "../param_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Keeps 100 device pixels per metre whatever box it is given: 1 px = 0.01 m.
class TFixedScalePainter : public TRecordingPainter {
public:
  void SetView(double xmin, double ymin, double xmax, double ymax, double left, double top,
               double width, double height) override {
    TRecordingPainter::SetView(xmin, ymin, xmax, ymax, left, top, width, height);
    Scale = 100;
    OffsetX = OffsetY = 0;
  }
};

TBar Bar(int mark, int dia, int lenCm, int color, TPtArray shape) {
  TBar b;
  b.mark = mark;
  b.dia = dia;
  b.spacing = 150;
  b.lenCm = lenCm;
  b.color = color;
  b.shape = std::move(shape);
  return b;
}

// The default wall's section (B = 3.6, H = 4.5, key 1.0..1.4 down to -0.5) with simple bars in
// the order the calculation adds them: 2, 3, 1, 4, 7, 8.
TResults HandBars() {
  TResults r;
  r.valid = true;
  r.geo = BuildGeo(BuildWallInput(Defaults()));
  r.bars = {
      Bar(2, 14, 380, 12608789, {{0.1, 0.3}, {0.1, 0.1}, {3.5, 0.1}, {3.5, 0.3}}),
      Bar(3, 16, 390, 3308846, {{0.15, 0.1}, {0.15, 0.4}, {3.45, 0.4}, {3.45, 0.1}}),
      Bar(1, 16, 505, 2633414, {{1.3, 4.4}, {1.3, 0.15}, {0.5, 0.15}}),
      Bar(4, 10, 505, 10099562, {{1.06, 4.4}, {1.06, 0.15}, {1.86, 0.15}}),
      // Legs of exactly 0.125 m: 12.5 cm, labelled 12 (halves to even).
      Bar(7, 12, 35, 20966, {{1.1, 4.25}, {1.1, 4.375}, {1.2, 4.375}, {1.2, 4.25}}),
      Bar(8, 12, 180, 9405184, {{1.05, 0.3}, {1.05, -0.45}, {1.35, -0.45}, {1.35, 0.3}}),
  };
  r.distPts = {{1.4, 1.0}, {1.4, 2.0}, {2.0, 0.2}};
  r.phD = 10;
  r.sDW = 200;
  r.sDF = 150;
  return r;
}

struct TExpectedText {
  const char *text;
  double x, y;
  int align;
  double angle;
};

void ExpectText(const TCall &c, const TExpectedText &w, TColor color) {
  EXPECT_EQ(c.op, "Text");
  EXPECT_EQ(c.text, w.text);
  EXPECT_NEAR(c.v[0], w.x, 1e-9) << w.text;
  EXPECT_NEAR(c.v[1], w.y, 1e-9) << w.text;
  EXPECT_EQ(c.align, w.align) << w.text;
  EXPECT_NEAR(c.v[2], w.angle, 1e-9) << w.text;
  EXPECT_EQ(c.font, color) << w.text;
  EXPECT_EQ(c.fontSize, 11) << w.text;
}

void ExpectPoints(const TPtArray &got, const TPtArray &want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
  }
}

} // namespace

// Layout at 100 px/m, footing bars below the section (a tie keeps mode 0):
// wall bars from xs = 3.6 + 1.10 with 0.70 gaps: Poz 1 at 4.7..5.5, Poz 4 at 6.2..7.0,
// Poz 7 at 7.7..7.8, xmax = 8.5; footing bars from (0, -1.5) down with 0.48 gaps: Poz 3 top
// at -1.5, Poz 2 at -2.28, Poz 8 at -2.96; ymin = -4.19 + 0.24 - 0.34 = -4.29.
TEST(ReinforcementFigure, LayoutAndDrawingAtAFixedScale) {
  const TResults r = HandBars();
  TFixedScalePainter p;
  DrawReinforcementFigure(p, Defaults(), r, 1200, 900, false);

  // Three passes of three iterations; the final box.
  const std::vector<TCall> views = p.Of("SetView");
  ASSERT_EQ(views.size(), 9u);
  const std::vector<double> last = views.back().v;
  EXPECT_NEAR(last[0], -0.8, 1e-9);
  EXPECT_NEAR(last[1], -4.29, 1e-9);
  EXPECT_NEAR(last[2], 8.5, 1e-9);
  // The top: the wall top 4.5 + 0.3, raised for the upright label of Poz 7 (30 characters of
  // 5.5 px, 165 px, with a sixth more for bold type), centred on its bar at 4.3125, which may
  // use the top margin to 4 px from the edge: 4.3125 + 0.94875 - 0.36.
  EXPECT_NEAR(last[3], 4.90125, 1e-9);
  EXPECT_EQ(last[4], 30);
  EXPECT_EQ(last[5], 40);
  EXPECT_EQ(last[6], 1140);
  EXPECT_EQ(last[7], 840);
  // Iteration 0 spaces in metres: xs from 4.8, gaps 0.8; rows from -1.5, gaps 0.9.
  EXPECT_NEAR(views[0].v[2], 8.9, 1e-9);
  EXPECT_NEAR(views[0].v[1], -5.4, 1e-9);

  // Concrete, then every bar in place: 1.4 times its diameter at 100 px/m, at least 1.8 px.
  const std::vector<TCall> polys = p.Of("Poly");
  ASSERT_EQ(polys.size(), 2u + 6u + 6u);
  EXPECT_EQ(polys[0].layer, "BETON");
  EXPECT_EQ(polys[0].pen, Rgb(0x444444));
  EXPECT_EQ(polys[0].fill, Rgb(0xE9EBEE));
  EXPECT_TRUE(polys[0].closed);
  EXPECT_EQ(polys[0].pts.size(), 10u);
  const double widths[] = {1.96, 2.24, 2.24, 1.8, 1.8, 1.8};
  for (size_t i = 0; i < 6; ++i) {
    const TCall &c = polys[2 + i];
    EXPECT_EQ(c.layer, "ARMATURA");
    EXPECT_FALSE(c.closed);
    EXPECT_EQ(c.fill, -1);
    EXPECT_EQ(c.pen, r.bars[i].color);
    EXPECT_NEAR(c.width, widths[i], 1e-12);
    ExpectPoints(c.pts, r.bars[i].shape);
  }
  // Exploded copies in bar order.
  ExpectPoints(polys[8].pts, {{0, -2.28}, {0, -2.48}, {3.4, -2.48}, {3.4, -2.28}});
  ExpectPoints(polys[9].pts, {{0, -1.8}, {0, -1.5}, {3.3, -1.5}, {3.3, -1.8}});
  ExpectPoints(polys[10].pts, {{5.5, 4.4}, {5.5, 0.15}, {4.7, 0.15}});
  ExpectPoints(polys[11].pts, {{6.2, 4.4}, {6.2, 0.15}, {7.0, 0.15}});
  ExpectPoints(polys[12].pts, {{7.7, 4.25}, {7.7, 4.375}, {7.8, 4.375}, {7.8, 4.25}});
  ExpectPoints(polys[13].pts, {{0, -2.96}, {0, -3.71}, {0.3, -3.71}, {0.3, -2.96}});
  EXPECT_NEAR(polys[8].width, 1.96, 1e-12);
  EXPECT_EQ(polys[13].layer, "ARMATURA");

  // Distribution bars: filled dots of 2.4 px, then six callout circles of 11 px.
  const std::vector<TCall> circles = p.Of("Circle");
  ASSERT_EQ(circles.size(), 3u + 6u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(circles[i].filled);
    EXPECT_EQ(circles[i].layer, "RAZDJELNA");
    EXPECT_EQ(circles[i].pen, Rgb(0x333333));
    EXPECT_EQ(circles[i].v, (std::vector<double>{r.distPts[i].x, r.distPts[i].y, 2.4}));
  }
  // Callout centres: Poz 2 and 3 30 px right of the heel end, 14 px below and 26 px above
  // their anchors at y 0.1 and 0.4; Poz 1 and 4 from the middle of their first piece, Poz 7
  // from the middle of its top, Poz 8 from its third point.
  const double centres[6][2] = {{3.9, -0.04},  {3.9, 0.66},   {1.75, 2.575},
                                {0.61, 2.575}, {1.55, 4.595}, {0.95, -0.31}};
  for (size_t i = 0; i < 6; ++i) {
    const TCall &c = circles[3 + i];
    EXPECT_FALSE(c.filled);
    EXPECT_EQ(c.fill, Rgb(0xFFFFFF));
    EXPECT_EQ(c.pen, r.bars[i].color);
    EXPECT_EQ(c.width, 1.4);
    EXPECT_EQ(c.layer, "ARMATURA");
    // Centred on the mark's text, whose box (bold 11 px: 2.42 px under the baseline, 10.12
    // over it) has its middle 3.85 px over the baseline 4 px under the centre.
    EXPECT_NEAR(c.v[0], centres[i][0], 1e-9) << i;
    EXPECT_NEAR(c.v[1], centres[i][1] - 0.0015, 1e-9) << i;
    EXPECT_EQ(c.v[2], 11);
  }
  // Leaders from the circle's edge to the anchors, drawn before their circles, so that none
  // strikes through a mark number.
  const std::vector<TCall> lines = p.Of("Line");
  ASSERT_EQ(lines.size(), 6u);
  const double anchors[6][2] = {{3.35, 0.1},   {3.35, 0.4},   {1.3, 2.275},
                                {1.06, 2.275}, {1.15, 4.375}, {1.35, -0.45}};
  for (size_t i = 0; i < 6; ++i) {
    const TCall &ring = circles[3 + i];
    EXPECT_NEAR(std::hypot(lines[i].v[0] - ring.v[0], lines[i].v[1] - ring.v[1]), 0.11, 1e-9) << i;
    EXPECT_NEAR(lines[i].v[2], anchors[i][0], 1e-9) << i;
    EXPECT_NEAR(lines[i].v[3], anchors[i][1], 1e-9) << i;
    EXPECT_EQ(lines[i].width, 0.8);
    EXPECT_EQ(lines[i].pen, r.bars[i].color);
  }

  // Texts: six bold mark numbers 4 px under their centres, then per exploded bar its piece
  // lengths (cm) 4 px off the piece, never upside down, and its label; last the legend.
  const std::vector<TCall> texts = p.Texts();
  ASSERT_EQ(texts.size(), 6u + (3 + 1) * 4 + (2 + 1) * 2 + 1);
  for (size_t i = 0; i < 6; ++i) {
    ExpectText(
        texts[i],
        {std::to_string(r.bars[i].mark).c_str(), centres[i][0], centres[i][1] - 0.04, haCenter, 0},
        r.bars[i].color);
    EXPECT_TRUE(texts[i].bold);
  }
  const TColor c2 = r.bars[0].color, c3 = r.bars[1].color, c1 = r.bars[2].color,
               c4 = r.bars[3].color, c7 = r.bars[4].color, c8 = r.bars[5].color;
  const std::vector<std::pair<TExpectedText, TColor>> want = {
      // Poz 2: down (written upwards, left of the piece), across, up.
      {{"20", -0.04, -2.38, haCenter, 90}, c2},
      {{"340", 1.7, -2.44, haCenter, 0}, c2},
      {{"20", 3.36, -2.38, haCenter, 90}, c2},
      {{"Poz 2: \\O14/15,0 cm – L = 380 cm", 0, -2.14, haLeft, 0}, c2},
      {{"30", -0.04, -1.65, haCenter, 90}, c3},
      {{"330", 1.65, -1.46, haCenter, 0}, c3},
      {{"30", 3.26, -1.65, haCenter, 90}, c3},
      {{"Poz 3: \\O16/15,0 cm – L = 390 cm", 0, -1.36, haLeft, 0}, c3},
      // Poz 1: its foot drawn right to left is written left to right; label upwards, 22 px
      // left of the bar.
      {{"425", 5.46, 2.275, haCenter, 90}, c1},
      {{"80", 5.1, 0.19, haCenter, 0}, c1},
      {{"Poz 1: \\O16/15,0 cm – L = 505 cm", 4.48, 2.275, haCenter, 90}, c1},
      {{"425", 6.16, 2.275, haCenter, 90}, c4},
      {{"80", 6.6, 0.19, haCenter, 0}, c4},
      {{"Poz 4: \\O10/15,0 cm – L = 505 cm", 5.98, 2.275, haCenter, 90}, c4},
      {{"12", 7.66, 4.3125, haCenter, 90}, c7},
      {{"10", 7.75, 4.415, haCenter, 0}, c7},
      {{"12", 7.76, 4.3125, haCenter, 90}, c7},
      {{"Poz 7: \\O12/15,0 cm – L = 35 cm", 7.48, 4.3125, haCenter, 90}, c7},
      {{"75", -0.04, -3.335, haCenter, 90}, c8},
      {{"30", 0.15, -3.67, haCenter, 0}, c8},
      {{"75", 0.26, -3.335, haCenter, 90}, c8},
      {{"Poz 8: \\O12/15,0 cm – L = 180 cm", 0, -2.82, haLeft, 0}, c8},
  };
  for (size_t i = 0; i < want.size(); ++i) {
    ExpectText(texts[6 + i], want[i].first, want[i].second);
    EXPECT_TRUE(texts[6 + i].bold);
  }
  ExpectText(texts.back(),
             {"Poz 5: \\O10/20,0 cm (zid) ; Poz 6: \\O10/15,0 cm (temelj) – razdjelna armatura "
              "(točke)",
              -0.8, -4.21, haLeft, 0},
             Rgb(0x333333));
  EXPECT_FALSE(texts.back().bold);
  EXPECT_FALSE(p.FontBold);
  EXPECT_EQ(p.FillColor, -1);
}

// A wide, low box: the footing bars beside the wall bars give the larger scale. Pass 2 lays out
// the winner again from the same start, so its three views repeat those of pass 1.
TEST(ReinforcementFigure, WideBoxPutsTheFootingBarsRightOfTheWallBars) {
  const TResults r = HandBars();
  TRecordingPainter p;
  DrawReinforcementFigure(p, Defaults(), r, 2400, 560, false);
  const std::vector<TCall> views = p.Of("SetView");
  ASSERT_EQ(views.size(), 9u);
  auto scale = [](const TCall &v) {
    return std::min(v.v[6] / (v.v[2] - v.v[0]), v.v[7] / (v.v[3] - v.v[1]));
  };
  EXPECT_GT(scale(views[5]), scale(views[2]));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(views[6 + i].v, views[3 + i].v) << i;
  EXPECT_DOUBLE_EQ(p.PxPerM(), scale(views[8]));

  // In mode 1 the footing group starts right of the wall bars at the wall top less 10 px
  // (under the view of the iteration before the last), Poz 3 first.
  const std::vector<TCall> polys = p.Of("Poly");
  ASSERT_EQ(polys.size(), 14u);
  const TCall &poz3 = polys[9];
  const TCall &poz7 = polys[12];
  const double px = 1 / scale(views[7]);
  EXPECT_NEAR(poz3.pts[1].y, 4.8 - 10 * px, 1e-9);
  EXPECT_NEAR(poz3.pts[0].x, poz7.pts[3].x + 70 * px, 1e-9);
  // The tall box keeps them below the section: Poz 3's top at the key bottom less 1 m.
  TRecordingPainter tall;
  DrawReinforcementFigure(tall, Defaults(), r, 700, 1400, false);
  const TCall below = tall.Of("Poly")[9]; // a copy: Of returns a new list
  EXPECT_NEAR(below.pts[1].y, -1.5, 1e-12);
  EXPECT_NEAR(below.pts[0].x, 0, 1e-12);
}

TEST(ReinforcementFigure, RepeatedMarksShortShapesAndNoBars) {
  // No bars: nothing at all, not even the concrete.
  TResults none = HandBars();
  none.bars.clear();
  TRecordingPainter empty;
  DrawFigure(empty, 7, Defaults(), none, 1200, 900, false);
  EXPECT_TRUE(empty.calls.empty());

  // Two bars with mark 1: both in place with callouts, only the last exploded. A bar of one
  // point: its polyline is passed on (the painter draws nothing) but it gets no callout.
  TResults r = HandBars();
  r.bars.push_back(Bar(1, 20, 400, Rgb(0x00FF00), {{1.32, 3.0}, {1.32, 0.2}}));
  r.bars.push_back(Bar(4, 10, 0, Rgb(0x0000FF), {{1.0, 1.0}}));
  TFixedScalePainter p;
  DrawReinforcementFigure(p, Defaults(), r, 1200, 900, false);
  int circles = 0;
  for (const TCall &c : p.Of("Circle"))
    circles += !c.filled;
  EXPECT_EQ(circles, 7);
  std::vector<std::string> labels;
  for (const TCall &c : p.Texts())
    if (c.text.rfind("Poz ", 0) == 0) labels.push_back(c.text);
  // Exploded in bar order: 2, 3, 7, 8, the last Poz 1, the last Poz 4 (a single point: a box
  // of zero width, no pieces); then the legend.
  ASSERT_EQ(labels.size(), 6u + 1u);
  EXPECT_EQ(labels[2].substr(0, 6), "Poz 7:");
  EXPECT_EQ(labels[4], "Poz 1: \\O20/15,0 cm – L = 400 cm");
  EXPECT_EQ(labels[5], "Poz 4: \\O10/15,0 cm – L = 0 cm");

  // A wall without key has no Poz 8: the footing group holds Poz 3 and 2.
  TResults noKey = HandBars();
  noKey.bars.pop_back();
  TParamValues params = Defaults();
  params[static_cast<size_t>(FindParam("useKey"))] = 0;
  noKey.geo = BuildGeo(BuildWallInput(params));
  TFixedScalePainter q;
  DrawReinforcementFigure(q, params, noKey, 1200, 900, false);
  // Rows from y = -1.0: Poz 3 to -1.78, Poz 2 to -2.46; ymin = -2.46 + 0.24 - 0.34.
  EXPECT_NEAR(q.Of("SetView").back().v[1], -2.56, 1e-9);
  EXPECT_EQ(q.Of("Poly").size(), 2u + 5u + 5u);
}

// The calculated default wall: each main bar mark once in a callout and once in a label that
// matches its schedule data, the distribution bars' dots, pieces summing to the bar.
TEST(ReinforcementFigure, DefaultWallShowsEveryBarMark) {
  TResults r;
  ComputeAll(Defaults(), nullptr, r);
  ASSERT_TRUE(r.valid);
  ASSERT_EQ(r.bars.size(), 6u);
  TRecordingPainter p;
  DrawFigure(p, 7, Defaults(), r, 1200, 900, false);
  // The dots between a lapping U-bar's leg and a main bar, and those right on a main bar
  // where it crosses the footing, are left out and counted in the legend: 72 of 77.
  int dots = 0;
  for (const TCall &c : p.Of("Circle"))
    dots += c.filled;
  EXPECT_EQ(dots, 72);
  EXPECT_EQ(r.distPts.size(), 77u);
  const std::vector<TCall> texts = p.Texts();
  EXPECT_NE(texts.back().text.find("(točke, crtano 72 od 77)"), std::string::npos)
      << texts.back().text;
  for (const TBar &bar : r.bars) {
    int callouts = 0, labels = 0, pieces = 0;
    const std::string label = "Poz " + std::to_string(bar.mark) + ": \\O" +
                              std::to_string(bar.dia) + "/" + F1(bar.spacing / 10) +
                              " cm – L = " + std::to_string(bar.lenCm) + " cm";
    bool inLabel = false;
    for (size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].font != bar.color) continue;
      if (texts[i].text == std::to_string(bar.mark) && !inLabel) {
        ++callouts;
        inLabel = true; // the first text in the bar's colour is its callout
        continue;
      }
      if (texts[i].text == label)
        ++labels;
      else
        pieces += std::stoi(texts[i].text);
    }
    EXPECT_EQ(callouts, 1) << bar.mark;
    EXPECT_EQ(labels, 1) << bar.mark;
    // Each piece is rounded on its own: within half a centimetre per piece.
    EXPECT_NEAR(pieces, bar.lenCm, 0.5 * static_cast<double>(bar.shape.size() - 1)) << bar.mark;
  }
}

// Tall walls drawn at the report's size: the upright label of the short U-bar at the wall top
// stays inside the picture.
TEST(ReinforcementFigure, UprightLabelsStayInsideThePicture) {
  for (const double h : {4.0, 6.0, 8.0, 10.0}) {
    TParamValues params = Defaults();
    Set(params, "h", h);
    TResults r;
    ComputeAll(params, nullptr, r);
    ASSERT_TRUE(r.valid) << h;
    TRecordingPainter p;
    DrawFigure(p, 7, params, r, 605, 416, false);
    int upright = 0;
    for (const TCall &c : p.Texts()) {
      if (c.text.rfind("Poz ", 0) != 0 || c.v[2] != 90) continue;
      ++upright;
      const double half = p.TextWidth(c.text) / 2;
      EXPECT_GE(p.DevY(c.v[1]) - half, 0) << "h = " << h << ": " << c.text;
      EXPECT_LE(p.DevY(c.v[1]) + half, 416) << "h = " << h << ": " << c.text;
    }
    EXPECT_EQ(upright, 3) << h;
  }
}

// Distribution bars at 10 cm on a 7 m wall: in the report's box the dots would merge into a
// band over the main bars. They stand apart (a gap of 1.5 px at least), clear of every main
// bar's line, and where some are left out the legend says how many are drawn.
TEST(ReinforcementFigure, DistributionDotsStayApartAndOffTheMainBars) {
  TParamValues params = Defaults();
  Set(params, "h", 7);
  TResults r;
  ComputeAll(params, nullptr, r);
  ASSERT_TRUE(r.valid);
  ASSERT_EQ(r.sDW, 100);
  // Small, then large: many dots left out, then only the few between two bars' lines.
  struct {
    double width, height;
    size_t fewest, most;
  } boxes[] = {{693, 476, 40, 120}, {2400, 1800, 200, 209}};
  for (const auto &box : boxes) {
    TRecordingPainter p;
    DrawReinforcementFigure(p, params, r, box.width, box.height, false);
    std::vector<TCall> dots;
    for (const TCall &c : p.Of("Circle"))
      if (c.layer == "RAZDJELNA") dots.push_back(c);
    const double perM = p.PxPerM();
    ASSERT_FALSE(dots.empty());
    // Left out where they would touch, the legend counting those drawn.
    ASSERT_EQ(r.distPts.size(), 210u);
    EXPECT_GE(dots.size(), box.fewest) << box.width;
    EXPECT_LE(dots.size(), box.most) << box.width;
    const std::string legend = p.Texts().back().text;
    EXPECT_NE(legend.find(", crtano " + std::to_string(dots.size()) + " od 210)"),
              std::string::npos)
        << legend;
    for (size_t i = 0; i < dots.size(); ++i) {
      const double r1 = dots[i].v[2];
      EXPECT_GE(r1, 1.2);
      EXPECT_LE(r1, 2.4);
      for (size_t j = i + 1; j < dots.size(); ++j) {
        const double d =
            perM * std::hypot(dots[i].v[0] - dots[j].v[0], dots[i].v[1] - dots[j].v[1]);
        EXPECT_GE(d, r1 + dots[j].v[2] + 1.5 - 1e-9) << i << " " << j;
      }
      for (const TBar &bar : r.bars) {
        const double half = std::max(1.8, 1.4 * perM * bar.dia / 1000) / 2;
        for (size_t k = 0; k + 1 < bar.shape.size(); ++k) {
          const TPt a = bar.shape[k], b = bar.shape[k + 1];
          const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
          const double t =
              std::clamp(((dots[i].v[0] - a.x) * dx + (dots[i].v[1] - a.y) * dy) / l2, 0.0, 1.0);
          const double d =
              perM * std::hypot(dots[i].v[0] - a.x - t * dx, dots[i].v[1] - a.y - t * dy);
          EXPECT_GE(d, half + r1) << "dot " << i << " on Poz " << bar.mark;
        }
      }
    }
  }
}
