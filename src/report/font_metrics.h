// Text widths in the report's font (Arial Narrow, measured on its metric twin Liberation Sans
// Narrow), for laying out the Word report's tables.
#pragma once

#include <cstdint>
#include <string_view>

// The advance of one character in em; a character the font lacks counts as a wide letter.
double CharAdvanceEm(char16_t code, bool bold);
// The width of a line of text at a size in half points, in twips (1/20 point).
double TextWidthTwips(std::u16string_view text, bool bold, int halfPoints);
