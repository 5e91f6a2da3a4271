// Numeric columns and unbreakable values of the report's tables.
#include "report/table_cells.h"

#include "doc/codepage.h"
#include "doc/document.h"
#include "doc/markup.h"
#include "report/font_metrics.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view Nbsp = "\u00A0";

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// The units the report writes after a number, as plain text.
constexpr std::array<std::u16string_view, 22> Units = {
    u"m",    u"cm", u"mm", u"kN", u"kN/m",  u"kNm/m", u"kNm", u"kPa", u"MPa",   u"GPa",  u"kg",
    u"kg/m", u"t",  u"%",  u"°",  u"mm2/m", u"mm2",   u"m2",  u"m3",  u"kN/m3", u"m3/m", u"m2/m"};

bool IsUnit(std::u16string_view word) {
  // A unit may close a sentence or a list: "4,00 m;" or "1,20 m)".
  while (!word.empty() &&
         (word.back() == u',' || word.back() == u';' || word.back() == u')' || word.back() == u'.'))
    word.remove_suffix(1);
  return std::find(Units.begin(), Units.end(), word) != Units.end();
}

struct TTableSet {
  int halfPoints;
  int gap;
};
// Tables are set at 8.5 pt; one whose rows would wrap is set more compactly where that lets
// every row stand on one line.
constexpr TTableSet TableSets[] = {{17, 57}, {16, 57}, {16, 40}, {15, 40}};
// Room besides the text and the gaps: the borders and a little for rounding in the word
// processor.
constexpr double CellBorderRoom = 30;
// The width a cell's text takes on one line and the width of its widest piece that may not
// break (a word, or the whole value), both in twips. Scripts are set smaller.
struct TCellWidth {
  double line = 0, piece = 0;
};
TCellWidth MeasureCell(std::string_view markup, bool bold, int halfPoints) {
  TCellWidth w;
  double word = 0;
  for (const TRun &run : ParseMarkup(markup)) {
    const double size = run.script == 0 ? 1.0 : run.outer == 0 ? 0.7 : 0.5;
    for (const char16_t c : run.text) {
      const double a =
          TextWidthTwips(std::u16string_view(&c, 1), bold || run.bold, halfPoints) * size;
      w.line += a;
      if (c == u' ') {
        w.piece = std::max(w.piece, word);
        word = 0;
      } else {
        word += a;
      }
    }
  }
  w.piece = std::max(w.piece, word);
  return w;
}

// Column widths over the text width, and whether every body row stands on one line: every
// column as wide as its longest body line where they all fit (the header's words may wrap; the
// rest is shared in proportion); otherwise every column at least as wide as its widest
// unbreakable piece, and what is left goes to the columns that wrap, in proportion to what
// they lack.
struct TColumns {
  std::vector<double> width;
  bool oneLine = false;
};
TColumns ColumnWidths(const std::vector<std::vector<std::string>> &cells, TTableSet set,
                      double textWidth) {
  const size_t n = cells.empty() ? 0 : cells[0].size();
  const double room = 2.0 * set.gap + CellBorderRoom;
  std::vector<double> line(n, 0), piece(n, 0);
  for (size_t k = 0; k < cells.size(); ++k)
    for (size_t j = 0; j < n; ++j) {
      const TCellWidth w = MeasureCell(cells[k][j], k == 0, set.halfPoints);
      if (k > 0 || cells.size() == 1) line[j] = std::max(line[j], w.line + room);
      piece[j] = std::max(piece[j], w.piece + room);
    }
  double lineSum = 0, pieceSum = 0;
  for (size_t j = 0; j < n; ++j) {
    line[j] = std::max(line[j], piece[j]);
    lineSum += line[j];
    pieceSum += piece[j];
  }
  TColumns c;
  c.width.resize(n);
  c.oneLine = lineSum <= textWidth;
  if (c.oneLine) {
    for (size_t j = 0; j < n; ++j)
      c.width[j] = line[j] * textWidth / lineSum;
  } else if (pieceSum <= textWidth) {
    const double lack = lineSum - pieceSum, left = textWidth - pieceSum;
    for (size_t j = 0; j < n; ++j)
      c.width[j] = piece[j] + (line[j] - piece[j]) * left / lack;
  } else {
    // Wider than the page even word by word: every column in proportion.
    for (size_t j = 0; j < n; ++j)
      c.width[j] = piece[j] * textWidth / pieceSum;
  }
  return c;
}

} // namespace

TTableLayout LayOutTable(const std::vector<std::vector<std::string>> &cells, double textWidth) {
  TTableLayout out{ColumnWidths(cells, TableSets[0], textWidth).width, TableSets[0].halfPoints,
                   TableSets[0].gap};
  for (const TTableSet compact : TableSets) {
    TColumns c = ColumnWidths(cells, compact, textWidth);
    if (!c.oneLine) continue;
    out = {std::move(c.width), compact.halfPoints, compact.gap};
    break;
  }
  return out;
}

std::vector<std::vector<std::string>> TableCells(const std::vector<std::string> &rows) {
  std::vector<std::vector<std::string>> cells;
  size_t n = 0;
  for (const std::string &row : rows) {
    cells.push_back(SplitTabs(row));
    n = std::max(n, cells.back().size());
  }
  for (auto &row : cells)
    row.resize(n);
  return cells;
}

std::string ShownText(std::string_view markup) {
  return Utf16ToUtf8(RunsText(ParseMarkup(markup)));
}

bool IsValueCell(std::string_view markup) {
  const std::u16string t = RunsText(ParseMarkup(markup));
  if (t.empty()) return false;
  if (t == u"–") return true;
  if (IsDigit(t[0])) return true;
  return t.size() > 1 && (t[0] == u'-' || t[0] == u'+' || t[0] == u'–' || t[0] == u'±') &&
         IsDigit(t[1]);
}

std::vector<bool> NumericColumns(const std::vector<std::vector<std::string>> &cells) {
  const size_t n = cells.empty() ? 0 : cells[0].size();
  std::vector<bool> numeric(n, false);
  for (size_t j = 0; j < n; ++j) {
    bool any = false, all = true;
    for (size_t k = 1; k < cells.size(); ++k) {
      const std::string &cell = j < cells[k].size() ? cells[k][j] : std::string();
      if (MarkupToPlain(cell).find_first_not_of(' ') == std::string::npos) continue;
      if (IsValueCell(cell))
        any = true;
      else
        all = false;
    }
    numeric[j] = any && all;
  }
  return numeric;
}

std::string KeepValuesTogether(std::string_view markup) {
  const std::u16string plain = RunsText(ParseMarkup(markup));
  const bool whole =
      IsValueCell(markup) || (!plain.empty() && (plain[0] == u'\u2714' || plain[0] == u'\u2718'));
  std::string out;
  out.reserve(markup.size() + 8);
  for (size_t i = 0; i < markup.size(); ++i) {
    const char c = markup[i];
    if (c != ' ') {
      out += c;
      continue;
    }
    // A space that only ends a style command (\bf, \cg ...) belongs to the markup.
    size_t b = i;
    while (b > 0 && ((markup[b - 1] >= 'a' && markup[b - 1] <= 'z') ||
                     (markup[b - 1] >= 'A' && markup[b - 1] <= 'Z')))
      --b;
    const std::string_view name = markup.substr(b, i - b);
    const bool afterCommand =
        b > 0 && markup[b - 1] == '\\' &&
        (name == "bf" || name == "cg" || name == "cr" || name == "ck" || name == "cb");
    if (afterCommand || i == 0 || i + 1 == markup.size()) {
      out += c;
      continue;
    }
    bool join = whole;
    if (!join && IsDigit(static_cast<unsigned char>(markup[i - 1]))) {
      size_t e = markup.find_first_of(" \t", i + 1);
      if (e == std::string_view::npos) e = markup.size();
      join = IsUnit(RunsText(ParseMarkup(markup.substr(i + 1, e - i - 1))));
    }
    out += join ? std::string(Nbsp) : std::string(1, c);
  }
  return out;
}
