// Figures 5 and 6: one routine draws the moment or the shear-force diagrams of the stem, the
// toe and the heel from the diagram arrays of the results; the key's are not drawn.
#include "draw/force_diagrams.h"

#include "doc/format.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr TColor Grey = Rgb(0x333333);

// One member's diagram: positions along it and the values, over their common length.
struct TDiagram {
  const std::vector<double> &pos;
  const std::vector<double> &val;
  size_t size() const { return std::min(pos.size(), val.size()); }
};

} // namespace

void DrawForceDiagram(TPainter &p, const TParamValues &params, const TResults &r, double width,
                      double height, bool shear) {
  const TGeo &g = r.geo;
  auto px = [&](double v) { return p.PxToW(v); };
  const TDiagram stem{r.stemZ, shear ? r.stemV : r.stemM};
  const TDiagram toe{r.toeX, shear ? r.toeV : r.toeM};
  const TDiagram heel{r.heelX, shear ? r.heelV : r.heelM};
  const std::string unit = shear ? " kN/m" : " kNm/m";
  const TColor color = shear ? Rgb(0x1F5FA8) : Rgb(0xB3261E);
  const TColor fill = shear ? Rgb(0xC8DCF0) : Rgb(0xF8DCDC);
  // The heel's shear forces are drawn with their sign reversed, so that under the usual loading
  // (contact stress lifting the toe, soil weighing down the heel) both cantilevers show their
  // shear below the footing axis.
  auto heelOrd = [&](size_t i) { return shear ? -heel.val[i] : heel.val[i]; };

  // A toe of zero length (the stem's front face at the toe end) has nothing to show.
  const bool hasToe = toe.size() > 1 && toe.pos[toe.size() - 1] > toe.pos[0];

  // The largest ordinate is 0.28 of the larger of footing width and wall height.
  double e = 1e-6;
  for (const TDiagram *d : {&stem, &toe, &heel})
    for (size_t i = 0; i < d->size(); ++i)
      e = std::max(e, std::fabs(d->val[i]));
  const double extent = std::max(g.B, g.H);
  const double s = 0.28 * extent / e;

  // Each member keeps to its own zone, so that no diagram reaches into another one and every
  // value stands by its own member: the stem above the footing, the toe and the heel within
  // the footing's depth and below it, beside the stem. A footing diagram rising above the
  // footing axis has the upper half of the footing for it and is drawn smaller to fit.
  const double df = ParamByKey(params, "df");
  const double up = 0.5 * df - 0.02 * extent; // room above the footing axis
  auto footingScale = [&](const TDiagram &d, auto ordinate) {
    double highest = 0;
    for (size_t i = 0; i < d.size(); ++i)
      highest = std::max(highest, ordinate(i));
    return highest * s > up && highest > 0 ? std::max(up, 0.0) / highest : s;
  };
  const double sToe = footingScale(toe, [&](size_t i) { return -toe.val[i]; });
  const double sHeel = footingScale(heel, heelOrd);
  constexpr double Far = 1e6;
  const TBox stemZone{-Far, df, Far, Far};
  const TBox toeZone{-Far, -Far, g.xF, df};
  const TBox heelZone{g.xB, -Far, Far, df};

  // Room under the wall for the footing diagrams' labels and the caption; a footing ordinate
  // that hangs lower than the key (the toe's largest is 0.28 of the extent) takes the same room
  // under its end, so that neither runs out of the picture or into the caption.
  double lowest = std::min(g.yKey, 0.0);
  if (hasToe)
    for (size_t i = 0; i < toe.size(); ++i)
      lowest = std::min(lowest, df / 2 - sToe * toe.val[i]);
  for (size_t i = 0; i < heel.size(); ++i)
    lowest = std::min(lowest, df / 2 + sHeel * heelOrd(i));
  TBox box = FigureBounds(g);
  box.ymin = lowest - 0.15 * extent - 0.2;
  box.ymax += 0.3;
  box.xmax = std::max(box.xmax, g.B + 0.3);
  p.SetView(box.xmin, box.ymin, box.xmax + 0.6, box.ymax, 60, 30, width - 120, height - 70);
  p.SetFont(Grey, false, 12);
  DrawWallSection(p, g, params, false, true);

  // Member axes: the stem's from the middle of its top to the middle of its base, the
  // footing's through the middle of its end faces.
  const double h = ParamByKey(params, "h");
  const double d1 = ParamByKey(params, "d1"), d3 = ParamByKey(params, "d3");
  const TPt top = MakePt((g.xFT + g.xBT) / 2, g.H);
  const TPt base = MakePt((g.xF + g.xB) / 2, df);
  p.SetPen(Rgb(0x111111), lsSolid, 2.5);
  p.Line(top.x, top.y, base.x, base.y);
  p.Line(0, d1 / 2, g.B, d3 / 2);

  p.SetPen(color, lsSolid, 1.4);
  p.SetFill(fill);
  // Stem ordinates horizontal, positive towards the backfill (tension at the back face).
  if (stem.size() > 0) {
    TPtArray poly;
    std::vector<TPt> axis;
    for (size_t i = 0; i < stem.size(); ++i)
      axis.push_back(MakePt(top.x + stem.pos[i] / h * (base.x - top.x),
                            top.y + stem.pos[i] / h * (base.y - top.y)));
    for (const TPt &a : axis)
      AddPt(poly, a.x, a.y);
    for (size_t i = stem.size(); i-- > 0;)
      AddPt(poly, axis[i].x + s * stem.val[i], axis[i].y);
    p.Poly(poly, true);
  }
  // Toe ordinates positive downwards (tension at the bottom).
  if (hasToe) {
    TPtArray poly;
    for (size_t i = 0; i < toe.size(); ++i)
      AddPt(poly, toe.pos[i], df / 2);
    for (size_t i = toe.size(); i-- > 0;)
      AddPt(poly, toe.pos[i], df / 2 - sToe * toe.val[i]);
    p.Poly(poly, true);
  }
  // Heel moments positive upwards (tension at the top).
  if (heel.size() > 0) {
    TPtArray poly;
    for (size_t i = 0; i < heel.size(); ++i)
      AddPt(poly, heel.pos[i], df / 2);
    for (size_t i = heel.size(); i-- > 0;)
      AddPt(poly, heel.pos[i], df / 2 + sHeel * heelOrd(i));
    p.Poly(poly, true);
  }
  p.SetFill(clNone);

  // Values at the clamped sections: stem base, toe and heel at the stem faces.
  p.FontColor = color;
  p.FontBold = true;
  auto inZone = [](const TBox &zone) { return TPainter::TLabelStyle{0, false, {}, true, zone}; };
  if (stem.size() > 0) {
    const double v = stem.val[stem.size() - 1];
    p.PlaceText(F1(v) + unit, "", {{base.x + s * v + px(6), df + px(8), haLeft, 0}},
                inZone(stemZone));
  }
  if (hasToe) {
    const double v = toe.val[toe.size() - 1];
    p.PlaceText(F1(v) + unit, "", {{g.xF - px(4), df / 2 - sToe * v - px(14), haRight, 0}},
                inZone(toeZone));
  }
  if (heel.size() > 0) {
    // Over its ordinate at the stem face while that stays in the footing's band, else under
    // the footing and the diagram.
    const double u = heelOrd(0);
    double bottom = 0;
    for (size_t i = 0; i < heel.size(); ++i)
      bottom = std::min(bottom, df / 2 + sHeel * heelOrd(i));
    const std::string text = F1(std::fabs(u)) + unit;
    p.PlaceText(text, "",
                {{g.xB + px(6), df / 2 + sHeel * u + px(6), haLeft, 0},
                 {g.xB + px(6), bottom - px(16), haLeft, 0}},
                inZone(heelZone));
  }

  // The caption starts at the left edge of the device box: a view that is centred with room
  // to spare left and right would push it out of the picture on the right.
  const double left = (60 * p.DevScale - p.OffsetX) / p.Scale;
  p.FontBold = false;
  p.FontColor = Grey;
  p.Text(shear ? "V_{Ed} – poprečne sile (proračunske vrijednosti, PP3)"
               : "M_{Ed} – crtano na vlačnoj strani elementa (zid: stražnje lice; prednja peta: "
                 "donja zona; stražnja peta: gornja zona)",
         haLeft, left, box.ymin + px(4), 0);
}

void DrawMomentFigure(TPainter &p, const TParamValues &params, const TResults &results,
                      double width, double height, bool) {
  DrawForceDiagram(p, params, results, width, height, false);
}

void DrawShearFigure(TPainter &p, const TParamValues &params, const TResults &results, double width,
                     double height, bool) {
  DrawForceDiagram(p, params, results, width, height, true);
}
