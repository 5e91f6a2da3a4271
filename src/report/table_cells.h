// What the writers need to know of a table's cells: which columns hold numbers (set flush
// right), and where a line may not break (a number and its unit, a whole value).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A table of up to this many body rows (what fits on a page) is kept on one page in the Word and
// PDF reports: it never continues on the next, where a reader would need its header row again.
// Both repeat the header row of a longer one (Word by \trhdr; LibreOffice reads no repeated
// header row from RTF at all).
constexpr std::size_t KeepTogetherRows = 40;

// The table's rows split into cells, every row padded to the widest.
std::vector<std::vector<std::string>> TableCells(const std::vector<std::string> &rows);

// The characters a reader sees of a markup text, formatting dropped (UTF-8, symbols as
// themselves: "≤", "γ").
std::string ShownText(std::string_view markup);

// A cell that shows a value: its text begins with a digit, or with a sign, "–" or "±" before a
// digit, or is a lone "–" (a value that is not defined).
bool IsValueCell(std::string_view markup);
// The columns whose body cells are all values or empty, at least one a value.
std::vector<bool> NumericColumns(const std::vector<std::vector<std::string>> &cells);

// The cell's markup with non-breaking spaces (U+00A0) where a line must not break: every space
// of a value cell or of a status ("✔ OK"), and in other cells the space between a number and
// the unit after it ("1,000 m", "25 kN/m^3").
std::string KeepValuesTogether(std::string_view markup);

// How a table is set over a text width (in twips): the width of every column, the size of its
// text in half points and the gap at either side of a cell's text in twips. Tables are set at
// 8.5 pt with gaps of 1 mm; one whose rows would wrap is set more compactly where that lets
// every body row stand on one line. Otherwise every column is at least as wide as its widest
// piece that may not break (a word, or a whole value), and the columns that wrap share the
// rest. Widths follow the report font's real widths (Arial Narrow).
struct TTableLayout {
  std::vector<double> width;
  int halfPoints = 17;
  int gap = 57;
};
TTableLayout LayOutTable(const std::vector<std::vector<std::string>> &cells, double textWidth);
