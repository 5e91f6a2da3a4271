// Key coordinates and polygons of the cross-section; the shoelace routine.
#include "calc/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Checks the coordinates that BuildGeo derives from a wall input, and the area and centroid that
// PolyArea returns for them. Every geometry test starts from a fresh default input, changes a few
// fields and builds again, so the tests share no state. PolyArea is first tried on plain shapes
// with known results; the later tests then use it to compare BuildGeo's polygons with hand sums of
// rectangles and trapezia.
TWallInput DefaultInput() {
  TParamValues v;
  LoadDefaults(v);
  return BuildWallInput(v);
}

// Cuts each number to five characters, so -0.5 reads "-0.50" while 1.25 reads "1.250".
// std::to_string rounds to six decimals first, which absorbs floating-point noise. Comparing the
// string also pins the starting vertex and the order.
std::string Text(const TPtArray &pts) {
  std::string s;
  for (const TPt &p : pts)
    s += "(" + std::to_string(p.x).substr(0, 5) + "," + std::to_string(p.y).substr(0, 5) + ")";
  return s;
}

} // namespace

TEST(PolyArea, ShoelaceAreaAndCentroid) {
  // No vertices must give exact zeros, not a division by a zero area.
  const TPolyArea empty = PolyArea({});
  EXPECT_EQ(empty.area, 0);
  EXPECT_EQ(empty.cx, 0);
  EXPECT_EQ(empty.cy, 0);

  // The cross products are 0, 9 and 0, half their sum is 4.5, and the centroid is the mean of the
  // corners.
  const TPolyArea tri = PolyArea({{0, 0}, {3, 0}, {0, 3}});
  EXPECT_DOUBLE_EQ(tri.area, 4.5);
  EXPECT_DOUBLE_EQ(tri.cx, 1);
  EXPECT_DOUBLE_EQ(tri.cy, 1);

  // Clockwise: the same positive area and the same centroid.
  const TPolyArea cw = PolyArea({{0, 3}, {3, 0}, {0, 0}});
  EXPECT_DOUBLE_EQ(cw.area, 4.5);
  EXPECT_DOUBLE_EQ(cw.cx, 1);
  EXPECT_DOUBLE_EQ(cw.cy, 1);

  // A rectangle away from the origin: 2 x 1 centred at (6, 2.5).
  const TPolyArea rect = PolyArea({{5, 2}, {7, 2}, {7, 3}, {5, 3}});
  EXPECT_DOUBLE_EQ(rect.area, 2);
  EXPECT_DOUBLE_EQ(rect.cx, 6);
  EXPECT_DOUBLE_EQ(rect.cy, 2.5);

  // Degenerate (no area): the raw first moments are passed on, here zero.
  const TPolyArea line = PolyArea({{1, 1}, {2, 2}});
  EXPECT_EQ(line.area, 0);
  EXPECT_EQ(line.cx, 0);
}

TEST(Geometry, DefaultWall) {
  const TGeo g = BuildGeo(DefaultInput());
  // x runs from the front edge of the toe: 1 + 0.4 = 1.4 at the back of the stem base, plus the
  // heel 2.2 gives B = 3.6.
  EXPECT_DOUBLE_EQ(g.xF, 1);
  EXPECT_DOUBLE_EQ(g.xB, 1.4);
  EXPECT_DOUBLE_EQ(g.B, 3.6);
  EXPECT_DOUBLE_EQ(g.H, 4.5);
  EXPECT_DOUBLE_EQ(g.xFT, 1);
  EXPECT_DOUBLE_EQ(g.xBT, 1.25);
  EXPECT_EQ(g.tanBeta, 0);
  EXPECT_DOUBLE_EQ(g.Hv, 4.5);
  // Middle of the stem top, between 1 and 1.25.
  EXPECT_DOUBLE_EQ(g.xTop, 1.125);
  EXPECT_TRUE(g.hasKey);
  EXPECT_DOUBLE_EQ(g.yKey, -0.5);
  EXPECT_TRUE(g.hasSoilToe); // hf = 1 above df = 0.5

  // Counter-clockwise from the lower front corner. The key's four corners are spliced into the
  // underside, making ten vertices instead of six.
  EXPECT_EQ(Text(g.footing), "(0.000,0.000)(1.000,0.000)(1.000,-0.50)(1.400,-0.50)(1.400,0.000)"
                             "(3.600,0.000)(3.600,0.400)(1.400,0.500)(1.000,0.500)(0.000,0.400)");
  EXPECT_EQ(Text(g.stem), "(1.000,0.500)(1.400,0.500)(1.250,4.500)(1.000,4.500)");
  EXPECT_EQ(Text(g.soilHeel), "(1.400,0.500)(3.600,0.400)(3.600,4.500)(1.250,4.500)");
  EXPECT_EQ(Text(g.soilToe), "(0.000,0.400)(1.000,0.500)(1.000,1.000)(0.000,1.000)");
  EXPECT_EQ(Text(g.key), "(1.000,0.000)(1.000,-0.50)(1.400,-0.50)(1.400,0.000)");

  // Toe 0.45 + under the stem 0.2 + heel 0.99 + key 0.2.
  EXPECT_NEAR(PolyArea(g.footing).area, 1.84, 1e-12);
  EXPECT_NEAR(PolyArea(g.stem).area, (0.4 + 0.25) / 2 * 4, 1e-12);
  // Over the heel 2.2 x (4.5 - 0.45), plus the sliver 0.15 x 4 / 2 behind the inclined face.
  EXPECT_NEAR(PolyArea(g.soilHeel).area, 8.91 + 0.3, 1e-12);
  // Soil over the toe: 1 x 1 less the footing's toe 0.45.
  EXPECT_NEAR(PolyArea(g.soilToe).area, 0.55, 1e-12);
  const TPolyArea key = PolyArea(g.key);
  EXPECT_NEAR(key.area, 0.2, 1e-12);
  EXPECT_NEAR(key.cx, 1.2, 1e-12);
  EXPECT_NEAR(key.cy, -0.25, 1e-12);
}

TEST(Geometry, SlopeRaisesTheFictitiousPlaneFromTheBackFaceTop) {
  TWallInput in = DefaultInput();
  in.beta = 20;
  const TGeo g = BuildGeo(in);
  EXPECT_NEAR(g.tanBeta, std::tan(20 * std::numbers::pi / 180), 1e-15);
  // The slope starts at x = 1.25, so it rises over 2.35 m and not just over the 2.2 m heel: Hv is
  // about 5.355.
  EXPECT_NEAR(g.Hv, 4.5 + (3.6 - 1.25) * 0.36397023426620234, 1e-12);
  EXPECT_DOUBLE_EQ(g.soilHeel[2].y, g.Hv);
  EXPECT_DOUBLE_EQ(g.soilHeel[3].y, 4.5);
}

TEST(Geometry, NoSoilOverToeAtFootingLevel) {
  TWallInput in = DefaultInput();
  // Equal levels count as no soil; the polygon needs hf strictly above df.
  in.hf = in.df;
  const TGeo g = BuildGeo(in);
  EXPECT_FALSE(g.hasSoilToe);
  EXPECT_TRUE(g.soilToe.empty());
  EXPECT_EQ(PolyArea(g.soilToe).area, 0);
}

TEST(Geometry, KeyNeedsAllThreeDimensions) {
  for (int variant = 0; variant < 4; ++variant) {
    TWallInput in = DefaultInput();
    // Differs from the default 1, so the check below proves that the entered value is carried over
    // even without a key.
    in.kx = 2.5;
    if (variant == 0) in.kh = 0;
    if (variant == 1) in.kbt = 0;
    if (variant == 2) in.kbb = 0;
    if (variant == 3) in.useKey = false;
    const TGeo g = BuildGeo(in);
    EXPECT_FALSE(g.hasKey) << variant;
    EXPECT_EQ(g.yKey, 0) << variant;
    EXPECT_EQ(g.footing.size(), 6u) << variant;
    EXPECT_TRUE(g.key.empty()) << variant;
    EXPECT_EQ(g.kx, 2.5);
    // The entered sizes stay in the result. Variant 3 keeps kh = 0.5 without a key, so hasKey is
    // what tells whether one exists.
    EXPECT_EQ(g.kh, in.kh);
    EXPECT_EQ(g.kbt, in.kbt);
    EXPECT_EQ(g.kbb, in.kbb);
    EXPECT_NEAR(PolyArea(g.footing).area, 1.64, 1e-12);
  }
}

TEST(Geometry, TaperedKeyAndFooting) {
  TWallInput in = DefaultInput();
  in.kbt = 0.4;
  in.kbb = 0.2; // back face of the key inclined
  in.d1 = 0.3;
  in.d3 = 0.35;
  in.df = 0.6;
  const TGeo g = BuildGeo(in);
  EXPECT_NEAR(PolyArea(g.key).area, (0.4 + 0.2) / 2 * 0.5, 1e-12);
  // The front face stays vertical at x = 1: the bottom ends at 1 + kbb, the top at 1 + kbt.
  EXPECT_DOUBLE_EQ(g.key[2].x, 1.2);
  EXPECT_DOUBLE_EQ(g.key[3].x, 1.4);
  // Toe (0.3 + 0.6)/2, stem base 0.4 x 0.6, heel (0.6 + 0.35)/2 x 2.2, key 0.15.
  EXPECT_NEAR(PolyArea(g.footing).area, 0.45 + 0.24 + 1.045 + 0.15, 1e-12);
  EXPECT_DOUBLE_EQ(g.stem[0].y, 0.6);
  EXPECT_DOUBLE_EQ(g.stem[1].y, 0.6);
  EXPECT_DOUBLE_EQ(g.H, 4.6);
}
