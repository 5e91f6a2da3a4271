// How values are written into a DXF file of release 12: real numbers, colours as AutoCAD
// colour indices, and texts in Windows-1250 with the DXF control codes for Ø, ° and ±.
#pragma once

#include "draw/painter.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Fixed point with exactly five decimals and a decimal point (1.2 gives "1.20000", -0.6 gives
// "-0.60000"); halves away from zero; never "-0.00000". Throws TFault for NaN and infinities,
// which no DXF reader accepts.
std::string DxfNum(double x);

// One entry of the colour palette that figure colours are matched against.
struct TDxfPaletteColor {
  TColor rgb;
  int index; // AutoCAD colour index
};
inline constexpr std::array<TDxfPaletteColor, 10> DxfPalette = {{
    {Rgb(0xFF0000), 1},
    {Rgb(0xFFFF00), 2},
    {Rgb(0x00FF00), 3},
    {Rgb(0x00FFFF), 4},
    {Rgb(0x0000FF), 5},
    {Rgb(0xFF00FF), 6},
    {Rgb(0x000000), 7}, // black, shown white on a dark screen
    {Rgb(0x808080), 8},
    {Rgb(0xC0C0C0), 9},
    {Rgb(0xFF8000), 30},
}};
static_assert(DxfPalette.size() == 10);

// The RGB colour of an entry 10 to 249 of AutoCAD's colour index: 24 hues 15° apart, each in
// five shades (255, 165, 127, 76, 38), full and half saturated.
TColor AciShade(int index);

// The colour index of a colour (red in the low byte): 256 (by layer) for a negative value, 7 for
// every dark colour (red, green and blue all below 90), else the nearest palette entry by
// squared RGB distance, the first of equal distances; a clearly coloured one (its channels 60
// or more apart) may also take the nearest of the index's shades 10 to 249, so that the bar
// marks' colours stay apart on the sheet.
int DxfColor(TColor color);

// The text of a TEXT entity: the markup's characters without formatting, each UTF-16 code unit
// as itself below 128, Ø as "%%c", ° as "%%d", ± as "%%p", another Windows-1250 character as
// its byte, a Greek letter of the markup's symbols by its name ("beta"), anything else as "\U+"
// and four upper-case hex digits. A control character (below
// 32) is written as a blank, so that a text can never break the file's line structure; a
// percent sign followed by another as "\U+0025" and a caret as "^ ", so that no text turns
// into a control code.
std::string DxfText(std::string_view markup);

// The lines of DXF groups: each group is two lines, the code as a plain decimal integer and
// the value (already encoded for the file).
using TDxfLines = std::vector<std::string>;
void AddGroup(TDxfLines &lines, int code, std::string_view value);
void AddGroup(TDxfLines &lines, int code, double value); // written with DxfNum
void AddGroup(TDxfLines &lines, int code, int value);
