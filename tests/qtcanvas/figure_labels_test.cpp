// Figures that cannot be misread: in every figure no text touches another text, a line of the
// drawing or a dot, each text's box from the canvas's own text width and the font height; and
// the force diagrams keep each member's values in that member's zone.
#include "../draw/recording_painter.h"
#include "doc/format.h"
#include "draw/canvas_painter.h"
#include "draw/label_layout.h"
#include "fuzz/checks/wall_sweep.h"
#include "qtcanvas/qt_canvas.h"
#include "report/compute.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TNamedWall {
  std::string name;
  TParamValues params{};
  TResults results;
};

TNamedWall Wall(std::string name, std::vector<std::pair<const char *, double>> changes) {
  TNamedWall w{std::move(name), {}, {}};
  LoadDefaults(w.params);
  for (const auto &[key, value] : changes)
    w.params[static_cast<size_t>(FindParam(key))] = value;
  ComputeAll(w.params, nullptr, w.results);
  return w;
}

// The walls whose figures showed texts on texts, and 30 random ones.
std::vector<TNamedWall> Walls() {
  std::vector<TNamedWall> walls;
  walls.push_back(Wall("default wall", {}));
  walls.push_back(Wall("no key, no seismic situation", {{"useKey", 0}, {"eq", 0}}));
  walls.push_back(Wall("7 m wall", {{"h", 7}}));
  walls.push_back(Wall("5 m wall, beta 20, no key", {{"h", 5}, {"beta", 20}, {"useKey", 0}}));
  for (uint64_t n = 0; n < 30; ++n) {
    TNamedWall w{"random wall " + std::to_string(n), PlausibleWall(27, n), {}};
    ComputeAll(w.params, nullptr, w.results);
    walls.push_back(std::move(w));
  }
  return walls;
}

// The recording painter with the text widths of the Qt canvas.
class TMeasuringPainter : public TRecordingPainter {
public:
  TMeasuringPainter()
      : image_(8, 8, QImage::Format_RGB32), qp_(&image_), canvas_(qp_), meter_(canvas_) {}
  double TextWidth(std::string_view text) override {
    meter_.FontSize = FontSize;
    meter_.FontBold = FontBold;
    return meter_.TextWidth(text);
  }

private:
  QImage image_;
  QPainter qp_;
  QtCanvas canvas_;
  TCanvasPainter meter_;
};

struct TSeg {
  TPt a, b;
  double halfWidth;
};

// Every fault of one drawn figure, described for the reader of a failed test.
std::vector<std::string> Faults(TMeasuringPainter &p) {
  auto dev = [&](double x, double y) { return TPt{p.DevX(x), p.DevY(y)}; };
  std::vector<TQuad> boxes;
  std::vector<std::string> names;
  std::vector<TSeg> segs;
  std::vector<TCall> dots;
  for (const TCall &c : p.calls) {
    if (c.op == "Text" || c.op == "HotText") {
      p.FontSize = c.fontSize;
      p.FontBold = c.bold || !c.key.empty();
      const TPt at = dev(c.v[0], c.v[1]);
      boxes.push_back(TextQuad(p.TextExtent(c.text), at.x, at.y, c.align, c.v[2]));
      names.push_back("\"" + c.text + "\"");
    } else if (c.op == "Line") {
      segs.push_back({dev(c.v[0], c.v[1]), dev(c.v[2], c.v[3]), c.width / 2});
    } else if (c.op == "Poly" && c.pts.size() >= 2) {
      for (size_t i = 0; i + 1 < c.pts.size(); ++i)
        segs.push_back(
            {dev(c.pts[i].x, c.pts[i].y), dev(c.pts[i + 1].x, c.pts[i + 1].y), c.width / 2});
      if (c.closed)
        segs.push_back(
            {dev(c.pts.back().x, c.pts.back().y), dev(c.pts[0].x, c.pts[0].y), c.width / 2});
    } else if (c.op == "Circle") {
      dots.push_back(c);
    }
  }
  std::vector<std::string> faults;
  for (size_t i = 0; i < boxes.size(); ++i) {
    for (size_t j = i + 1; j < boxes.size(); ++j)
      if (QuadsClash(boxes[i], boxes[j], 1.0)) faults.push_back(names[i] + " touches " + names[j]);
    for (const TSeg &s : segs)
      if (SegmentClashes(boxes[i], s.a, s.b, s.halfWidth + 0.5)) {
        faults.push_back(names[i] + " crossed by a line (" + std::to_string(s.a.x) + ", " +
                         std::to_string(s.a.y) + ") - (" + std::to_string(s.b.x) + ", " +
                         std::to_string(s.b.y) + ")");
        break;
      }
    for (const TCall &d : dots)
      if (CircleClashes(boxes[i], dev(d.v[0], d.v[1]), d.v[2], d.filled, 0.5)) {
        faults.push_back(names[i] + " on a circle");
        break;
      }
  }
  return faults;
}

} // namespace

// The figure box of the Word report (16 × 11 cm at 110 units an inch) and figure pages of a
// small and a large window.
TEST(FigureLabels, NoTextTouchesAnotherTextOrALine) {
  const std::vector<std::pair<double, double>> sizes = {{693, 476}, {1100, 760}, {2200, 1400}};
  std::vector<std::string> faults;
  int texts = 0;
  for (const TNamedWall &w : Walls())
    for (const auto &[width, height] : sizes)
      for (int figure = 1; figure <= 8; ++figure)
        for (bool interactive : {false, true}) {
          if (interactive && figure > 2) continue;
          TMeasuringPainter p;
          DrawFigure(p, figure, w.params, w.results, width, height, interactive);
          texts += static_cast<int>(p.Texts().size());
          for (const std::string &f : Faults(p))
            faults.push_back(w.name + ", figure " + std::to_string(figure) + " at " +
                             std::to_string(static_cast<int>(width)) +
                             (interactive ? " (interactive)" : "") + ": " + f);
        }
  EXPECT_GT(texts, 2000); // the walls' figures are drawn, with their texts
  std::string report;
  for (size_t i = 0; i < faults.size() && i < 60; ++i)
    report += faults[i] + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << report;
}

// The moment and shear diagrams of the same walls: the stem's above the footing, the toe's and
// the heel's within the footing's depth and below it, each on its side of the stem, and every
// member's value inside its own zone, so no value can be read as another member's.
TEST(FigureLabels, EachDiagramAndItsValueStayInTheMembersZone) {
  int labels = 0;
  for (const TNamedWall &w : Walls()) {
    if (!w.results.valid) continue;
    const TGeo &g = w.results.geo;
    const double df = w.params[static_cast<size_t>(FindParam("df"))];
    for (int figure : {5, 6}) {
      TMeasuringPainter p;
      DrawFigure(p, figure, w.params, w.results, 693, 476, false);
      const bool shear = figure == 6;
      const std::string where = w.name + ", figure " + std::to_string(figure) + ": ";
      // World tolerance of a tenth of a logical pixel.
      const double eps = 0.1 / p.PxPerM();
      enum { Stem, Toe, Heel };
      auto inZone = [&](int zone, double x, double y) {
        if (zone == Stem) return y >= df - eps;
        if (zone == Toe) return x <= g.xF + eps && y <= df + eps;
        return x >= g.xB - eps && y <= df + eps;
      };
      // The diagrams are the closed polygons in the figure's fill colour.
      const TColor fill = shear ? Rgb(0xC8DCF0) : Rgb(0xF8DCDC);
      int diagrams = 0;
      for (const TCall &c : p.Of("Poly")) {
        if (c.fill != fill) continue;
        ++diagrams;
        int zone = Stem;
        while (zone <= Heel && !std::all_of(c.pts.begin(), c.pts.end(),
                                            [&](const TPt &q) { return inZone(zone, q.x, q.y); }))
          ++zone;
        EXPECT_LE(zone, Heel) << where << "a diagram leaves every member's zone";
      }
      EXPECT_EQ(diagrams, w.results.toeX.size() > 1 ? 3 : 2) << where;
      // The values in drawing order: stem, toe (when there is one), heel.
      std::vector<TCall> values;
      for (const TCall &c : p.Texts())
        if (c.bold) values.push_back(c);
      const double stemValue = (shear ? w.results.stemV : w.results.stemM).back();
      ASSERT_FALSE(values.empty());
      EXPECT_EQ(values.front().text, F1(stemValue) + (shear ? " kN/m" : " kNm/m")) << where;
      std::vector<int> zones = {Stem, Heel};
      if (values.size() == 3) zones = {Stem, Toe, Heel};
      ASSERT_EQ(values.size(), zones.size()) << where;
      for (size_t i = 0; i < values.size(); ++i) {
        const TCall &c = values[i];
        p.FontSize = c.fontSize;
        p.FontBold = true;
        const TQuad q =
            TextQuad(p.TextExtent(c.text), p.DevX(c.v[0]), p.DevY(c.v[1]), c.align, c.v[2]);
        for (const TPt &corner : q.c) {
          const double x = (corner.x - p.OffsetX) / p.Scale, y = (p.OffsetY - corner.y) / p.Scale;
          EXPECT_TRUE(inZone(zones[i], x, y)) << where << c.text << " outside its zone";
        }
        ++labels;
      }
    }
  }
  EXPECT_GT(labels, 150);
}
