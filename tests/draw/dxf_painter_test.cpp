// The DXF painter's entities and the drawing sheet: groups in order with layer, linetype and
// colour, texts encoded and placed, figures placed on the sheet, and the schedule table.
#include "draw/dxf_painter.h"
#include "draw/dxf_sheet.h"

#include "calc/materials.h"
#include "draw/label_layout.h"
#include "fuzz/checks/wall_sweep.h"
#include "input/fault.h"
#include "input/parameters.h"
#include "report/compute.h"

#include "../param_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using TGroups = std::vector<std::pair<std::string, std::string>>;

// The painter's entities split at every group with code 0 (a POLYLINE's vertices and its
// SEQEND are entities of their own here).
std::vector<TGroups> Split(const TDxfLines &lines) {
  std::vector<TGroups> out;
  EXPECT_EQ(lines.size() % 2, 0u);
  for (size_t i = 0; i + 1 < lines.size(); i += 2) {
    if (lines[i] == "0") out.emplace_back();
    if (!out.empty()) out.back().emplace_back(lines[i], lines[i + 1]);
  }
  return out;
}

std::string Value(const TGroups &e, const std::string &code) {
  for (const auto &[c, v] : e)
    if (c == code) return v;
  return "<none>";
}

std::vector<TGroups> OfType(const std::vector<TGroups> &all, const std::string &type,
                            const std::string &layer = "") {
  std::vector<TGroups> r;
  for (const TGroups &e : all)
    if (e[0].second == type && (layer.empty() || Value(e, "8") == layer)) r.push_back(e);
  return r;
}

} // namespace

TEST(DxfPainter, LinesPolylinesAndCirclesWithLayerLinetypeAndColour) {
  TDxfPainter p;
  EXPECT_EQ(p.Scale, 100.0);
  // The world box's left edge goes to OriginX and world level 0 (the footing base) to OriginY,
  // so that figures side by side share their base line; the device box plays no part.
  p.OriginX = 10;
  p.OriginY = 0.5;
  p.SetView(-0.6, -0.5, 3.6, 4.0, 135, 70, 660, 410);
  EXPECT_EQ(p.Scale, 100.0);
  EXPECT_DOUBLE_EQ(p.ShiftX, 10.6);
  EXPECT_DOUBLE_EQ(p.ShiftY, 0.5);
  EXPECT_DOUBLE_EQ(p.PxToW(4), 0.04);

  p.Layer = "";
  p.SetPen(Rgb(0x888888), lsDotted, 0.7);
  p.Line(0, 0, 1, 2);
  p.Layer = "BETON";
  p.SetPen(Rgb(0x333333), lsSolid, 1.3);
  p.SetFill(Rgb(0xB9BEC6));
  p.Poly({MakePt(0, 0), MakePt(1, 0), MakePt(1, 1)}, true);
  p.Poly({MakePt(5, 5)}, true); // one point: nothing
  p.Layer = "TLO";
  p.SetPen(Rgb(0xC8B4A0), lsDashed, 1);
  p.Poly({MakePt(0, 1), MakePt(0.25, 1.5)}, false);
  p.Layer = "RAZDJELNA";
  p.SetPen(Rgb(0xC62E28), lsDashDot, 1);
  p.Circle(true, 0.5, 0.25, 2.4);

  const std::vector<std::string> expected = {
      "0", "LINE", "8", "0", "6", "DOT", "62", "8", "10", "10.60000", "20", "0.50000", "30",
      "0.00000", "11", "11.60000", "21", "2.50000", "31", "0.00000",
      // A filled polygon is its closed outline.
      "0", "POLYLINE", "8", "BETON", "6", "CONTINUOUS", "62", "7", "66", "1", "10", "0.00000", "20",
      "0.00000", "30", "0.00000", "70", "1", "0", "VERTEX", "8", "BETON", "10", "10.60000", "20",
      "0.50000", "30", "0.00000", "0", "VERTEX", "8", "BETON", "10", "11.60000", "20", "0.50000",
      "30", "0.00000", "0", "VERTEX", "8", "BETON", "10", "11.60000", "20", "1.50000", "30",
      "0.00000", "0", "SEQEND", "8", "BETON", "0", "POLYLINE", "8", "TLO", "6", "DASHED", "62", "9",
      "66", "1", "10", "0.00000", "20", "0.00000", "30", "0.00000", "70", "0", "0", "VERTEX", "8",
      "TLO", "10", "10.60000", "20", "1.50000", "30", "0.00000", "0", "VERTEX", "8", "TLO", "10",
      "10.85000", "20", "2.00000", "30", "0.00000", "0", "SEQEND", "8", "TLO",
      // A dot keeps its size: 2.4 logical pixels are 0.024 m; no linetype, the outline is solid.
      "0", "CIRCLE", "8", "RAZDJELNA", "62", "22", "10", "11.10000", "20", "0.75000", "30",
      "0.00000", "40", "0.02400"};
  EXPECT_EQ(p.Entities, expected);
}

TEST(DxfPainter, TextsOnLayerTekstWithHeightAngleAndAlignment) {
  TDxfPainter p;
  p.SetView(0, 0, 5, 5, 0, 0, 100, 100);
  p.Layer = "KOTE";
  p.SetFont(Rgb(0x1F5F8B), true, 12);
  p.Text(" \t ", haLeft, 1, 1, 0);     // blank once encoded: nothing
  p.Text("\\bf\\bf", haLeft, 1, 1, 0); // markup only: nothing
  p.Text("  b_1 = 1,00", haLeft, 1, 2, 0);
  p.HotText("d_1 = 0,60", "d1", 0.5, 0.3, haCenter, 90); // the key is dropped
  p.FontColor = Rgb(0xC62E28);
  p.Text("Poz 1: \\O12/15,0 cm – L = 350 cm", haRight, 2, 3, 1e-7);

  const std::vector<std::string> expected = {
      // Leading blanks stay in the value; the height is 12 px · 0.75 = 0.09 m. The dimension
      // blue #1F5F8B is index 144 (#00527F, half shade of 210°), as blue as on the screen.
      "0",  "TEXT",
      "8",  "TEKST",
      "62", "144",
      "10", "1.00000",
      "20", "2.00000",
      "30", "0.00000",
      "40", "0.09000",
      "1",  "  b1 = 1,00",
      "0",  "TEXT",
      "8",  "TEKST",
      "62", "144",
      "10", "0.50000",
      "20", "0.30000",
      "30", "0.00000",
      "40", "0.09000",
      "1",  "d1 = 0,60",
      "50", "90.00000",
      "72", "1",
      "11", "0.50000",
      "21", "0.30000",
      "31", "0.00000",
      "0",  "TEXT",
      "8",  "TEKST",
      "62", "22",
      "10", "2.00000",
      "20", "3.00000",
      "30", "0.00000",
      "40", "0.09000",
      "1",  "Poz 1: %%c12/15,0 cm \x96 L = 350 cm",
      "72", "2",
      "11", "2.00000",
      "21", "3.00000",
      "31", "0.00000"};
  EXPECT_EQ(p.Entities, expected);
  EXPECT_EQ(p.Layer, "KOTE"); // texts do not change the painter's layer

  TDxfPainter s;
  s.ShiftX = 5; // sheet texts stand at sheet coordinates
  DxfSheetText(s, "ISKAZ", haLeft, 0, -3.6, 0.18);
  DxfSheetText(s, "\\O", haCenter, 1, 2, 0.12);
  EXPECT_EQ(s.Entities, (std::vector<std::string>{
                            "0",  "TEXT",     "8",  "TEKST",   "62", "7",       "10", "0.00000",
                            "20", "-3.60000", "30", "0.00000", "40", "0.18000", "1",  "ISKAZ",
                            "0",  "TEXT",     "8",  "TEKST",   "62", "7",       "10", "1.00000",
                            "20", "2.00000",  "30", "0.00000", "40", "0.12000", "1",  "%%c",
                            "72", "1",        "11", "1.00000", "21", "2.00000", "31", "0.00000"}));
}

// The schedule of a hand-made result: one row, totals and the material line, at the levels of
// the table (rows 0.25 m, first rule at -4.0).
TEST(DxfSheet, ScheduleTableRowsTotalsAndMaterialLine) {
  TParamValues params = Defaults();
  params[FindParam("L")] = 10;
  params[FindParam("cls")] = 2; // C30/37
  TResults res;
  res.sched.push_back({.mark = 1,
                       .dia = 12,
                       .spacing = 150,
                       .lenCm = 350,
                       .count = 67,
                       .totalLen = 234.5,
                       .mass = 208.23,
                       .desc = "zid – stražnje (vlačno) lice",
                       .shapeName = "L"});
  res.steelMass = 208.23;
  res.concVol = 25;
  res.formwork = 71.5;
  TDxfPainter p;
  p.ShiftX = 3; // left over from a figure
  DrawDxfSchedule(p, params, res, -4.0);
  const std::vector<TGroups> all = Split(p.Entities);

  // Horizontal rules only, over the whole width: under the title, header, row and totals.
  const std::vector<TGroups> rules = OfType(all, "LINE");
  ASSERT_EQ(rules.size(), 4u);
  const char *levels[] = {"-4.00000", "-4.25000", "-4.50000", "-4.75000"};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(Value(rules[k], "8"), "OKVIR");
    EXPECT_EQ(Value(rules[k], "6"), "CONTINUOUS");
    EXPECT_EQ(Value(rules[k], "62"), "7");
    EXPECT_EQ(Value(rules[k], "10"), "0.00000");
    EXPECT_EQ(Value(rules[k], "11"), "12.00000");
    EXPECT_EQ(Value(rules[k], "20"), levels[k]);
    EXPECT_EQ(Value(rules[k], "21"), levels[k]);
  }

  std::vector<std::vector<std::string>> texts; // text, x, y, height
  for (const TGroups &e : OfType(all, "TEXT")) {
    EXPECT_EQ(Value(e, "8"), "TEKST");
    EXPECT_EQ(Value(e, "62"), "7");
    EXPECT_EQ(Value(e, "72"), "<none>"); // all left aligned
    texts.push_back({Value(e, "1"), Value(e, "10"), Value(e, "20"), Value(e, "40")});
  }
  const std::vector<std::vector<std::string>> expected = {
      {"ISKAZ ARMATURE (L = 10,00 m)", "0.00000", "-3.60000", "0.18000"},
      {"Poz", "0.05000", "-4.20000", "0.12000"},
      {"Opis", "0.65000", "-4.20000", "0.12000"},
      {"%%c [mm]", "4.25000", "-4.20000", "0.12000"},
      {"s [cm]", "4.85000", "-4.20000", "0.12000"},
      {"Oblik", "5.75000", "-4.20000", "0.12000"},
      {"L [cm]", "8.25000", "-4.20000", "0.12000"},
      {"kom", "9.05000", "-4.20000", "0.12000"},
      {"Ukupno [m]", "9.75000", "-4.20000", "0.12000"},
      {"Masa [kg]", "10.85000", "-4.20000", "0.12000"},
      {"1", "0.05000", "-4.45000", "0.12000"},
      {"zid \x96 stra\x9Enje (vla\xE8no) lice", "0.65000", "-4.45000", "0.12000"},
      {"12", "4.25000", "-4.45000", "0.12000"},
      {"15,0", "4.85000", "-4.45000", "0.12000"},
      {"L", "5.75000", "-4.45000", "0.12000"},
      {"350", "8.25000", "-4.45000", "0.12000"},
      {"67", "9.05000", "-4.45000", "0.12000"},
      {"234,50", "9.75000", "-4.45000", "0.12000"},
      {"208,23", "10.85000", "-4.45000", "0.12000"},
      {"Ukupno armatura", "0.65000", "-4.70000", "0.12000"},
      {"208,23", "10.85000", "-4.70000", "0.12000"},
      // 208,23 kg / 25 m3 = 8,33 kg/m3; the line has no rule of its own.
      {"Beton C30/37: 25,00 m3 ; oplata: 71,50 m2 ; armatura 8,3 kg/m3", "0.65000", "-5.10000",
       "0.12000"}};
  EXPECT_EQ(texts, expected);
}

TEST(DxfSheet, ScheduleWithoutRowsKeepsTitleHeaderTotalsAndMaterials) {
  TResults res; // no rows, no concrete: the steel per m3 divides by 1e-9, not by zero
  TDxfPainter p;
  DrawDxfSchedule(p, Defaults(), res, -4.0);
  const std::vector<TGroups> all = Split(p.Entities);
  ASSERT_EQ(OfType(all, "LINE").size(), 3u);
  const std::vector<TGroups> texts = OfType(all, "TEXT");
  ASSERT_EQ(texts.size(), 1u + 9 + 2 + 1);
  EXPECT_EQ(Value(texts[10], "1"), "Ukupno armatura");
  EXPECT_EQ(Value(texts[10], "20"), "-4.45000");
  EXPECT_EQ(Value(texts[11], "1"), "0,00");
  const std::string cls = ConcreteName(static_cast<int>(ParamByKey(Defaults(), "cls")));
  EXPECT_EQ(Value(texts[12], "1"),
            "Beton " + cls + ": 0,00 m3 ; oplata: 0,00 m2 ; armatura 0,0 kg/m3");
  EXPECT_EQ(Value(texts[12], "20"), "-4.85000");
}

TEST(DxfSheet, InvalidResultsWriteNothing) {
  TResults res;
  res.valid = false;
  EXPECT_THROW(DxfSheetBytes(Defaults(), res, TLocalTime{}), TFault);
}

namespace {

// What a reader of the sheet shows, in metres: every TEXT entity's box (0.4 of its height a
// character, generous for the narrow font at width factor 0.8; from 0.22 of the height below
// the baseline to 0.92 above), every line and polyline edge, and every circle.
struct TSheetShapes {
  std::vector<std::pair<TQuad, std::string>> texts;
  std::vector<std::pair<TPt, TPt>> segments;
  std::vector<std::tuple<TPt, double, bool>> circles; // centre, radius, filled
};

TSheetShapes SheetShapes(const TDxfLines &entities) {
  TSheetShapes s;
  const std::vector<TGroups> all = Split(entities);
  auto num = [](const TGroups &e, const char *code) { return std::stod(Value(e, code)); };
  for (size_t i = 0; i < all.size(); ++i) {
    const TGroups &e = all[i];
    const std::string type = e[0].second;
    if (type == "TEXT") {
      std::string text = Value(e, "1");
      size_t chars = 0;
      for (size_t k = 0; k < text.size(); ++k, ++chars)
        if (text.compare(k, 2, "%%") == 0) k += 2;
      const double h = num(e, "40");
      const double angle = Value(e, "50") == "<none>" ? 0 : num(e, "50");
      const int align = Value(e, "72") == "<none>" ? 0 : std::stoi(Value(e, "72"));
      // Metres with y downwards, as the box helpers measure.
      const TQuad q = TextQuad({0.4 * h * static_cast<double>(chars), 0.22 * h, 0.92 * h},
                               num(e, "10"), -num(e, "20"), align, angle);
      s.texts.push_back({q, text});
    } else if (type == "LINE") {
      s.segments.push_back({{num(e, "10"), -num(e, "20")}, {num(e, "11"), -num(e, "21")}});
    } else if (type == "CIRCLE") {
      s.circles.push_back(
          {{num(e, "10"), -num(e, "20")}, num(e, "40"), Value(e, "8") != "ARMATURA"});
    } else if (type == "POLYLINE") {
      std::vector<TPt> pts;
      size_t j = i + 1;
      for (; j < all.size() && all[j][0].second == "VERTEX"; ++j)
        pts.push_back({num(all[j], "10"), -num(all[j], "20")});
      for (size_t k = 0; k + 1 < pts.size(); ++k)
        s.segments.push_back({pts[k], pts[k + 1]});
      if (Value(e, "70") == "1" && pts.size() > 2) s.segments.push_back({pts.back(), pts.front()});
      i = j;
    }
  }
  return s;
}

} // namespace

// The sheets of the walls whose figures showed texts on texts and of random walls: no TEXT
// entity touches another, a line or a circle (half a centimetre kept, half a logical pixel).
TEST(DxfSheet, NoTextTouchesAnotherTextOrALine) {
  std::vector<std::pair<std::string, TParamValues>> walls;
  auto with = [](std::vector<std::pair<const char *, double>> changes) {
    TParamValues p = Defaults();
    for (const auto &[key, value] : changes)
      p[static_cast<size_t>(FindParam(key))] = value;
    return p;
  };
  walls.push_back({"default wall", Defaults()});
  walls.push_back({"no key, no seismic situation", with({{"useKey", 0}, {"eq", 0}})});
  walls.push_back({"7 m wall", with({{"h", 7}})});
  walls.push_back({"5 m wall, beta 20, no key", with({{"h", 5}, {"beta", 20}, {"useKey", 0}})});
  for (uint64_t n = 0; n < 10; ++n)
    walls.push_back({"random wall " + std::to_string(n), PlausibleWall(27, n)});
  int texts = 0;
  std::vector<std::string> faults;
  for (const auto &[name, params] : walls) {
    TResults res;
    ComputeAll(params, nullptr, res);
    if (!res.valid) continue;
    TDxfPainter p;
    DrawDxfSheet(p, params, res, TLocalTime{2026, 12, 16});
    const TSheetShapes s = SheetShapes(p.Entities);
    texts += static_cast<int>(s.texts.size());
    for (size_t i = 0; i < s.texts.size(); ++i) {
      const auto &[q, text] = s.texts[i];
      for (size_t j = i + 1; j < s.texts.size(); ++j)
        if (QuadsClash(q, s.texts[j].first, 0.01))
          faults.push_back(name + ": \"" + text + "\" touches \"" + s.texts[j].second + "\"");
      for (const auto &[a, b] : s.segments)
        if (SegmentClashes(q, a, b, 0.005)) {
          faults.push_back(name + ": \"" + text + "\" crossed by a line");
          break;
        }
      for (const auto &[c, r, filled] : s.circles)
        if (CircleClashes(q, c, r, filled, 0.005)) {
          faults.push_back(name + ": \"" + text + "\" on a circle");
          break;
        }
    }
  }
  EXPECT_GT(texts, 14 * 60);
  std::string report;
  for (size_t i = 0; i < faults.size() && i < 40; ++i)
    report += faults[i] + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << report;
}
