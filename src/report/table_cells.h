// What the writers need to know of a table's cells: which columns hold numbers (set flush
// right), and where a line may not break (a number and its unit, a whole value).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The table's rows split into cells, every row padded to the widest.
std::vector<std::vector<std::string>> TableCells(const std::vector<std::string> &rows);

// A cell that shows a value: its text begins with a digit, or with a sign, "–" or "±" before a
// digit, or is a lone "–" (a value that is not defined).
bool IsValueCell(std::string_view markup);
// The columns whose body cells are all values or empty, at least one a value.
std::vector<bool> NumericColumns(const std::vector<std::vector<std::string>> &cells);

// The cell's markup with non-breaking spaces (U+00A0) where a line must not break: every space
// of a value cell or of a status ("✔ OK"), and in other cells the space between a number and
// the unit after it ("1,000 m", "25 kN/m^3").
std::string KeepValuesTogether(std::string_view markup);
