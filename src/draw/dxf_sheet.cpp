// The drawing sheet of the DXF export.
#include "draw/dxf_sheet.h"

#include "calc/materials.h"
#include "doc/format.h"
#include "draw/dxf_file.h"
#include "input/fault.h"
#include "input/file_io.h"

#include <algorithm>
#include <array>

namespace {

constexpr double RowHeight = 0.25;
constexpr double CellTextHeight = 0.12;
constexpr std::array<double, 9> ColumnLeft = {0, 0.6, 4.2, 4.8, 5.7, 8.2, 9.0, 9.7, 10.8};
static_assert(ColumnLeft.size() == 9);
constexpr double TableRight = 10.8 + 1.2;

// A horizontal rule over the table's width at level y.
void Rule(TDxfPainter &p, double y) {
  p.Layer = "OKVIR";
  p.SetPen(0, lsSolid, 1.0);
  p.ShiftX = 0;
  p.ShiftY = 0;
  p.Line(0, y, TableRight, y);
}

void Cell(TDxfPainter &p, int column, double y, const std::string &text) {
  DxfSheetText(p, text, haLeft, ColumnLeft[column] + 0.05, y + 0.05, CellTextHeight);
}

} // namespace

void DrawDxfSchedule(TDxfPainter &p, const TParamValues &params, const TResults &res) {
  double y = -4.0;
  DxfSheetText(p, "ISKAZ ARMATURE (L = " + F2(ParamByKey(params, "L")) + " m)", haLeft, 0, y + 0.4,
               0.18);
  Rule(p, y);

  y -= RowHeight;
  static constexpr std::array<const char *, 9> Header = {
      "Poz", "Opis", "\\O [mm]", "s [cm]", "Oblik", "L [cm]", "kom", "Ukupno [m]", "Masa [kg]"};
  static_assert(Header.size() == ColumnLeft.size());
  for (int c = 0; c < 9; ++c)
    Cell(p, c, y, Header[c]);
  Rule(p, y);

  for (const TSchedRow &row : res.sched) {
    y -= RowHeight;
    const std::string cells[9] = {
        std::to_string(row.mark),  row.desc,         std::to_string(row.dia),
        F1(row.spacing / 10),      row.shapeName,    std::to_string(row.lenCm),
        std::to_string(row.count), F2(row.totalLen), F2(row.mass)};
    for (int c = 0; c < 9; ++c)
      Cell(p, c, y, cells[c]);
    Rule(p, y);
  }

  y -= RowHeight;
  Cell(p, 1, y, "Ukupno armatura");
  Cell(p, 8, y, F2(res.steelMass));
  Rule(p, y);

  y -= 1.6 * RowHeight;
  const int cls = static_cast<int>(ParamByKey(params, "cls"));
  Cell(p, 1, y,
       "Beton " + ConcreteName(cls) + ": " + F2(res.concVol) + " m3 ; oplata: " + F2(res.formwork) +
           " m2 ; armatura " + F1(res.steelMass / std::max(res.concVol, 1e-9)) + " kg/m3");
}

void DrawDxfSheet(TDxfPainter &p, const TParamValues &params, const TResults &res) {
  const double right = res.geo.B + 4.0; // figure 7 starts 4 m beyond the heel end
  p.OriginX = 0;
  p.OriginY = 0;
  p.Layer = "BETON";
  DrawFigure(p, 1, params, res, 900, 600, false);
  p.ShiftX = 0;
  p.ShiftY = 0;
  DxfSheetText(p, "GEOMETRIJA POTPORNOG ZIDA", haLeft, 0, -2.2, 0.2);

  p.OriginX = right;
  p.OriginY = 0;
  p.Layer = "ARMATURA";
  DrawFigure(p, 7, params, res, 1200, 900, false);
  p.ShiftX = 0;
  p.ShiftY = 0;
  DxfSheetText(p, "NACRT ARMATURE", haLeft, right, -2.2, 0.2);

  DrawDxfSchedule(p, params, res);
}

namespace {

void RequireValid(const TResults &results) {
  if (!results.valid) throw TFault("DXF crtež: ulazni podaci nisu valjani, crtež nije zapisan.");
}

} // namespace

std::string DxfSheetBytes(const TParamValues &params, const TResults &results) {
  RequireValid(results);
  TDxfPainter painter;
  DrawDxfSheet(painter, params, results);
  return DxfFileText(painter.Entities);
}

void ExportDxf(const std::string &fileName, const TParamValues &params, const TResults &results) {
  RequireValid(results);
  TDxfPainter painter;
  DrawDxfSheet(painter, params, results);
  SaveDxf(painter, fileName);
}
