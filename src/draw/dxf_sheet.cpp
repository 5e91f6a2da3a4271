// The drawing sheet of the DXF export.
#include "draw/dxf_sheet.h"

#include "calc/materials.h"
#include "doc/codepage.h"
#include "doc/format.h"
#include "doc/markup.h"
#include "draw/dxf_file.h"
#include "ifc/export_clock.h"
#include "ifc/version.h"
#include "input/fault.h"
#include "input/file_io.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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

void DrawDxfSchedule(TDxfPainter &p, const TParamValues &params, const TResults &res, double top) {
  double y = top;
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

namespace {

constexpr double Margin = 0.5;     // between the drawing and the frame
constexpr double BlockWidth = 7.0; // the title block in the frame's lower right corner
constexpr double BlockRow = 0.45;  // height of one row of the title block
constexpr double BlockText = 0.16; // text height in the title block

std::string TwoDigits(int v) {
  return (v < 10 ? "0" : "") + std::to_string(v);
}

// One row of the title block's project data; first for the first row of a field.
struct TBlockRow {
  std::string text; // markup
  bool first = true;
};

// The project's data as rows of the title block, "Label: text", a text too long for the block
// wrapped at blanks (a word longer than a row is cut); only the fields given.
std::vector<TBlockRow> ProjectRows(const TProjectInfo &info) {
  // Characters a row holds: the text height is the capitals' height, and a character of the
  // usual sans-serif fonts is up to 0,8 of it wide on average (55 characters).
  const size_t perRow = static_cast<size_t>((BlockWidth - 0.2) / (BlockText * 0.8));
  std::vector<TBlockRow> rows;
  for (int f = 0; f < ProjectFieldCount; ++f) {
    if (info[f].empty()) continue;
    const std::u16string text = Utf8ToUtf16(std::string(ProjectFields[f].label) + ": " + info[f]);
    size_t start = 0;
    bool first = true;
    while (start < text.size()) {
      size_t end = std::min(text.size(), start + perRow);
      if (end < text.size()) {
        const size_t blank = text.rfind(u' ', end);
        if (blank != std::u16string::npos && blank > start) end = blank;
      }
      rows.push_back({EscapeMarkup(Utf16ToUtf8(text.substr(start, end - start))), first});
      first = false;
      start = end;
      while (start < text.size() && text[start] == u' ')
        ++start;
    }
  }
  return rows;
}

// The frame around everything drawn, and under it at the right the title block: the project's
// data, the drawing's title, then scale, date and version.
void FrameAndTitleBlock(TDxfPainter &p, const TLocalTime &date, const TProjectInfo &info) {
  const std::vector<TBlockRow> project = ProjectRows(info);
  const double left = p.MinX - Margin, right = std::max(p.MaxX + Margin, left + BlockWidth);
  const int rows = static_cast<int>(project.size()) + 2;
  const double bottom = p.MinY - Margin - rows * BlockRow, top = p.MaxY + Margin;
  p.Layer = "OKVIR";
  p.SetPen(0, lsSolid, 1.0);
  p.ShiftX = 0;
  p.ShiftY = 0;
  p.Poly({MakePt(left, bottom), MakePt(right, bottom), MakePt(right, top), MakePt(left, top)},
         true);
  const double bl = right - BlockWidth, bt = bottom + rows * BlockRow;
  p.Poly({MakePt(bl, bottom), MakePt(right, bottom), MakePt(right, bt), MakePt(bl, bt)}, true);
  // A rule under the title and between the fields, none inside a wrapped text.
  for (int i = 1; i < rows; ++i)
    if (i <= 2 || project[rows - i].first)
      p.Line(bl, bottom + i * BlockRow, right, bottom + i * BlockRow);
  // The lowest row in three cells: scale, date, version.
  const double third = BlockWidth / 3;
  p.Line(bl + third, bottom, bl + third, bottom + BlockRow);
  p.Line(bl + 2 * third, bottom, bl + 2 * third, bottom + BlockRow);
  const double ty = bottom + (BlockRow - BlockText) / 2;
  DxfSheetText(p, "Mjerilo 1:1 (m)", haLeft, bl + 0.1, ty, BlockText, "OKVIR");
  DxfSheetText(p,
               "Datum " + TwoDigits(date.day) + "." + TwoDigits(date.month) + "." +
                   std::to_string(date.year) + ".",
               haLeft, bl + third + 0.1, ty, BlockText, "OKVIR");
  DxfSheetText(p, std::string("Talvoren ") + TalvorenVersion, haLeft, bl + 2 * third + 0.1, ty,
               BlockText, "OKVIR");
  DxfSheetText(p, "POTPORNI ZID – GEOMETRIJA I NACRT ARMATURE", haLeft, bl + 0.1, ty + BlockRow,
               BlockText, "OKVIR");
  for (size_t i = 0; i < project.size(); ++i)
    DxfSheetText(p, project[i].text, haLeft, bl + 0.1, ty + (rows - 1 - double(i)) * BlockRow,
                 BlockText, "OKVIR");
}

} // namespace

void DrawDxfSheet(TDxfPainter &p, const TParamValues &params, const TResults &res,
                  const TLocalTime &date, const TProjectInfo &info) {
  // Both figures stand with their footing base on the sheet's level 0, the reinforcement
  // drawing 4 m beyond the heel end or, when the geometry's dimensions reach further, 1 m
  // beyond them; titles and schedule go under the lower of the two.
  p.OriginX = 0;
  p.OriginY = 0;
  p.Layer = "BETON";
  DrawFigure(p, fgGeometry, params, res, 900, 600, false);
  const double right = std::max(res.geo.B + 4.0, p.MaxX + 1.0);
  p.OriginX = right;
  p.Layer = "ARMATURA";
  DrawFigure(p, fgReinforcement, params, res, 1200, 900, false);
  p.ShiftX = 0;
  p.ShiftY = 0;
  const double titles = p.MinY - 0.6;
  DxfSheetText(p, "GEOMETRIJA POTPORNOG ZIDA", haLeft, 0, titles, 0.2);
  DxfSheetText(p, "NACRT ARMATURE", haLeft, right, titles, 0.2);

  DrawDxfSchedule(p, params, res, titles - 1.2);
  FrameAndTitleBlock(p, date, info);
}

namespace {

void RequireValid(const TResults &results) {
  if (!results.valid) throw TFault("DXF crtež: ulazni podaci nisu valjani, crtež nije zapisan.");
}

} // namespace

std::string DxfSheetBytes(const TParamValues &params, const TResults &results,
                          const TLocalTime &date, const TProjectInfo &info) {
  RequireValid(results);
  TDxfPainter painter;
  DrawDxfSheet(painter, params, results, date, info);
  return DxfFileText(painter.Entities);
}

void ExportDxf(const std::string &fileName, const TParamValues &params, const TResults &results,
               const TProjectInfo &info) {
  RequireValid(results);
  TDxfPainter painter;
  DrawDxfSheet(painter, params, results, LocalTimeNow(), info);
  SaveDxf(painter, fileName);
}
