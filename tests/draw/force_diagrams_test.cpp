// Figures 5 and 6 from hand-set diagrams over the default wall (B = 3.6, H = 4.5, h = 4,
// df = 0.5, d1 = d3 = 0.4, stem faces at x = 1.0 and 1.4 at the base, 1.0 and 1.25 at the top,
// key 0.5 m deep). The largest value is 45 in both figures, so s = 0.28 · 4.5 / 45 =
// 0.028 m per kNm/m or kN/m; drawn at 100 px per metre (1 px = 0.01 m).
#include "draw/force_diagrams.h"
#include "recording_painter.h"

#include "../param_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Stem every metre of depth, toe every 0.5 m, heel at its ends and middle. The key's
// diagrams are far larger and must change nothing.
TResults Diagrams(const TParamValues &params) {
  TResults r;
  r.geo = BuildGeo(BuildWallInput(params));
  r.valid = true;
  r.stemZ = {0, 1, 2, 3, 4};
  r.stemM = {0, -2, 8, 27, 45};
  r.stemV = {0, 5, 10, 20, 30};
  r.toeX = {0, 0.5, 1.0};
  r.toeM = {0, 5, 20};
  r.toeV = {0, 20, 40};
  r.heelX = {1.4, 2.5, 3.6};
  r.heelM = {36, 9, 0};
  r.heelV = {-45, -20, 0};
  r.keyZ = {0, 0.5};
  r.keyM = {1000, 0};
  r.keyV = {2000, 0};
  return r;
}

const TColor Grey = Rgb(0x333333);

// The one view of the figure: world box, then device box.
void ExpectView(const TRecordingPainter &p, const std::vector<double> &want) {
  const std::vector<TCall> views = p.Of("SetView");
  ASSERT_EQ(views.size(), 1u);
  ASSERT_EQ(views[0].v.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(views[0].v[i], want[i], 1e-12) << i;
}

void ExpectPt(const TPt &p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

void ExpectText(const TCall &c, const std::string &text, double x, double y, int align, TColor font,
                bool bold) {
  EXPECT_EQ(c.op, "Text");
  EXPECT_EQ(c.text, text);
  EXPECT_NEAR(c.v[0], x, 1e-9) << text;
  EXPECT_NEAR(c.v[1], y, 1e-9) << text;
  EXPECT_EQ(c.align, align) << text;
  EXPECT_EQ(c.v[2], 0) << text;
  EXPECT_EQ(c.font, font) << text;
  EXPECT_EQ(c.bold, bold) << text;
}

std::vector<TCall> Filled(const TRecordingPainter &p, TColor fill) {
  std::vector<TCall> r;
  for (const TCall &c : p.Of("Poly"))
    if (c.closed && c.fill == fill) r.push_back(c);
  return r;
}

const char *const MomentCaption = "M_{Ed} – crtano na vlačnoj strani elementa (zid: stražnje "
                                  "lice; prednja peta: donja zona; stražnja peta: gornja zona)";
const char *const ShearCaption = "V_{Ed} – poprečne sile (proračunske vrijednosti, PP3)";

} // namespace

// The footing diagrams stay above the key bottom: the room under the wall is the key depth
// plus 0.15 · 4.5 + 0.2, ymin = -1.375. View (-0.6, -1.375)..(4.8, 4.8) in 660 - 120 by
// 687.5 - 70 px.
TEST(ForceDiagrams, MomentsOfStemToeAndHeelWithTheirValues) {
  const TParamValues params = Defaults();
  const TResults r = Diagrams(params);
  TRecordingPainter p;
  DrawFigure(p, 5, params, r, 660, 687.5, true);
  ExpectView(p, {-0.6, -1.375, 4.8, 4.8, 60, 30, 540, 617.5});
  EXPECT_NEAR(p.Scale, 100, 1e-9);

  // The muted section without soil, then the two member axes.
  const std::vector<TCall> polys = p.Of("Poly");
  ASSERT_EQ(polys.size(), 5u);
  EXPECT_EQ(polys[0].fill, Rgb(0xEEEEEE));
  EXPECT_EQ(polys[1].pen, Rgb(0x999999));
  const std::vector<TCall> lines = p.Of("Line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].v, (std::vector<double>{1.125, 4.5, 1.2, 0.5}));
  EXPECT_EQ(lines[1].v, (std::vector<double>{0, 0.2, 3.6, 0.2}));
  EXPECT_EQ(lines[0].pen, Rgb(0x111111));
  EXPECT_EQ(lines[0].width, 2.5);

  const TColor red = Rgb(0xB3261E);
  const std::vector<TCall> diagrams = Filled(p, Rgb(0xF8DCDC));
  ASSERT_EQ(diagrams.size(), 3u);
  for (const TCall &d : diagrams) {
    EXPECT_EQ(d.pen, red);
    EXPECT_EQ(d.width, 1.4);
  }
  // Stem: down the axis P_i = (1.125 + 0.01875 i, 4.5 - i), back along the ordinates; the
  // negative value at 1 m depth lies towards the front.
  const TPtArray &stem = diagrams[0].pts;
  ASSERT_EQ(stem.size(), 10u);
  ExpectPt(stem[1], 1.14375, 3.5);
  ExpectPt(stem[4], 1.2, 0.5);
  ExpectPt(stem[5], 1.2 + 1.26, 0.5);
  ExpectPt(stem[6], 1.18125 + 0.756, 1.5);
  ExpectPt(stem[8], 1.14375 - 0.056, 3.5);
  ExpectPt(stem[9], 1.125, 4.5);
  // Toe on y = df/2, positive downwards; heel positive upwards, but at most to 0.09 m (2 % of
  // the 4.5 m extent) under the footing's top: 36 kNm/m is drawn 0.16 m high, not 1.008 m
  // into the stem's zone.
  const TPtArray &toe = diagrams[1].pts;
  ASSERT_EQ(toe.size(), 6u);
  ExpectPt(toe[2], 1, 0.25);
  ExpectPt(toe[3], 1, 0.25 - 0.56);
  ExpectPt(toe[4], 0.5, 0.25 - 0.14);
  ExpectPt(toe[5], 0, 0.25);
  const TPtArray &heel = diagrams[2].pts;
  ASSERT_EQ(heel.size(), 6u);
  ExpectPt(heel[0], 1.4, 0.25);
  ExpectPt(heel[4], 2.5, 0.25 + 0.04);
  ExpectPt(heel[5], 1.4, 0.25 + 0.16);

  const std::vector<TCall> texts = p.Texts();
  ASSERT_EQ(texts.size(), 4u);
  ExpectText(texts[0], "45,0 kNm/m", 2.52, 0.58, haLeft, red, true);
  ExpectText(texts[1], "20,0 kNm/m", 0.96, -0.45, haRight, red, true);
  // Over its ordinate the heel's value would leave the footing: it stands under the base.
  ExpectText(texts[2], "36,0 kNm/m", 1.46, -0.16, haLeft, red, true);
  ExpectText(texts[3], MomentCaption, -0.6, -1.335, haLeft, Grey, false);
}

// Shear forces: the toe's 40 kN/m hangs 1.12 m under y = df/2, 0.37 m below the key bottom,
// so the same room goes under it: ymin = 0.25 - 1.12 - 0.875 = -1.745. The heel's -45 kN/m is
// drawn upwards, within the footing's upper half, and labelled 45,0.
TEST(ForceDiagrams, ShearForcesWithTheHeelSignReversed) {
  const TParamValues params = Defaults();
  const TResults r = Diagrams(params);
  TRecordingPainter p;
  DrawFigure(p, 6, params, r, 660, 724.5, false);
  ExpectView(p, {-0.6, -1.745, 4.8, 4.8, 60, 30, 540, 654.5});
  EXPECT_NEAR(p.Scale, 100, 1e-9);

  const TColor blue = Rgb(0x1F5FA8);
  const std::vector<TCall> diagrams = Filled(p, Rgb(0xC8DCF0));
  ASSERT_EQ(diagrams.size(), 3u);
  EXPECT_EQ(diagrams[0].pen, blue);
  ExpectPt(diagrams[0].pts[5], 1.2 + 0.84, 0.5);
  ExpectPt(diagrams[1].pts[3], 1, 0.25 - 1.12);
  ExpectPt(diagrams[2].pts[4], 2.5, 0.25 + 0.16 * 20 / 45);
  ExpectPt(diagrams[2].pts[5], 1.4, 0.25 + 0.16);

  const std::vector<TCall> texts = p.Texts();
  ASSERT_EQ(texts.size(), 4u);
  ExpectText(texts[0], "30,0 kN/m", 2.1, 0.58, haLeft, blue, true);
  ExpectText(texts[1], "40,0 kN/m", 0.96, -1.01, haRight, blue, true);
  ExpectText(texts[2], "45,0 kN/m", 1.46, -0.16, haLeft, blue, true);
  ExpectText(texts[3], ShearCaption, -0.6, -1.705, haLeft, Grey, false);
}

TEST(ForceDiagrams, NoToeAndAllValuesZero) {
  // A toe of one value, and the 21 zeros at x = 0 of a wall without toe (b1 = 0): no toe
  // polygon and no toe label.
  TParamValues noToe = Defaults();
  Set(noToe, "b1", 0);
  TResults single = Diagrams(Defaults());
  single.toeX = {0};
  single.toeM = {0};
  TResults zeros = Diagrams(noToe);
  zeros.toeX.assign(21, 0);
  zeros.toeM.assign(21, 0);
  for (const auto &[params, r] : {std::pair{Defaults(), single}, std::pair{noToe, zeros}}) {
    TRecordingPainter p;
    DrawFigure(p, 5, params, r, 660, 687.5, false);
    EXPECT_EQ(Filled(p, Rgb(0xF8DCDC)).size(), 2u);
    const std::vector<TCall> texts = p.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "45,0 kNm/m");
    EXPECT_EQ(texts[1].text, "36,0 kNm/m");
  }

  // All zero: e = 1e-6, every diagram on its axis, the labels 0,0 with the unit.
  TResults r = Diagrams(Defaults());
  for (auto *v : {&r.stemV, &r.toeV, &r.heelV})
    v->assign(v->size(), 0);
  TRecordingPainter p;
  DrawFigure(p, 6, Defaults(), r, 660, 687.5, false);
  const std::vector<TCall> diagrams = Filled(p, Rgb(0xC8DCF0));
  ASSERT_EQ(diagrams.size(), 3u);
  ExpectPt(diagrams[0].pts[5], 1.2, 0.5);
  for (const TPt &pt : diagrams[1].pts)
    EXPECT_NEAR(pt.y, 0.25, 1e-12);
  const std::vector<TCall> texts = p.Texts();
  ASSERT_EQ(texts.size(), 4u);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(texts[i].text, "0,0 kN/m");
  // Only the key's depth and the usual room under it: -0.5 - 0.675 - 0.2.
  EXPECT_NEAR(p.Of("SetView")[0].v[1], -1.375, 1e-12);
}

TEST(ForceDiagrams, CaptionStartsAtTheLeftOfTheDeviceBoxInAWideView) {
  // 1080 px wide for a 5.4 m wide view at 100 px per metre: the drawing is centred 270 px in
  // from the device box's left edge at 60 px, which is world x = -0.6 - 2.7 = -3.3; the
  // caption starts there rather than at the world box's edge.
  const TParamValues params = Defaults();
  const TResults r = Diagrams(params);
  for (int index : {5, 6}) {
    TRecordingPainter p;
    DrawFigure(p, index, params, r, 1200, index == 5 ? 687.5 : 724.5, false);
    EXPECT_NEAR(p.Scale, 100, 1e-9);
    const TCall caption = p.Texts().back();
    EXPECT_EQ(caption.text, index == 5 ? MomentCaption : ShearCaption);
    EXPECT_NEAR(caption.v[0], -3.3, 1e-9);
  }
}
