// How values are written into a DXF file of release 12: real numbers, colours as AutoCAD
// colour indices, and texts in Windows-1250 with the DXF control codes for Ø, ° and ±.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Fixed point with exactly five decimals and a decimal point (1.2 gives "1.20000", -0.6 gives
// "-0.60000"); halves away from zero; never "-0.00000". Throws TFault for NaN and infinities,
// which no DXF reader accepts.
std::string DxfNum(double x);

// One entry of the colour palette that figure colours are matched against.
struct TDxfPaletteColor {
  int32_t rgb; // R + 256·G + 65536·B
  int index;   // AutoCAD colour index
};
constexpr int32_t DxfRgb(int r, int g, int b) {
  return r + 256 * g + 65536 * b;
}
inline constexpr std::array<TDxfPaletteColor, 10> DxfPalette = {{
    {DxfRgb(0xFF, 0x00, 0x00), 1},
    {DxfRgb(0xFF, 0xFF, 0x00), 2},
    {DxfRgb(0x00, 0xFF, 0x00), 3},
    {DxfRgb(0x00, 0xFF, 0xFF), 4},
    {DxfRgb(0x00, 0x00, 0xFF), 5},
    {DxfRgb(0xFF, 0x00, 0xFF), 6},
    {DxfRgb(0x00, 0x00, 0x00), 7}, // black, shown white on a dark screen
    {DxfRgb(0x80, 0x80, 0x80), 8},
    {DxfRgb(0xC0, 0xC0, 0xC0), 9},
    {DxfRgb(0xFF, 0x80, 0x00), 30},
}};
static_assert(DxfPalette.size() == 10);

// The colour index of a colour (red in the low byte): 256 (by layer) for a negative value, 7 for
// every dark colour (red, green and blue all below 90), else the nearest palette entry by
// squared RGB distance, the first of equal distances.
int DxfColor(int32_t color);

// The text of a TEXT entity: the markup's characters without formatting, each UTF-16 code unit
// as itself below 128, Ø as "%%c", ° as "%%d", ± as "%%p", another Windows-1250 character as
// its byte, anything else as "\U+" and four upper-case hex digits. A control character (below
// 32) is written as a blank, so that a text can never break the file's line structure.
std::string DxfText(std::string_view markup);

// The lines of DXF groups: each group is two lines, the code as a plain decimal integer and
// the value (already encoded for the file).
using TDxfLines = std::vector<std::string>;
void AddGroup(TDxfLines &lines, int code, std::string_view value);
void AddGroup(TDxfLines &lines, int code, double value); // written with DxfNum
void AddGroup(TDxfLines &lines, int code, int value);
