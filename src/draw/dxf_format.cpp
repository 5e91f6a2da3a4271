// DXF value encodings.
#include "draw/dxf_format.h"

#include "doc/codepage.h"
#include "doc/format.h"
#include "doc/markup.h"
#include "input/fault.h"

#include <charconv>
#include <cmath>

std::string DxfNum(double x) {
  if (!std::isfinite(x)) throw TFault("DXF crtež: koordinata ili mjera nije konačan broj.");
  return FixedPoint(5, x, TExpansion::Exact);
}

int DxfColor(TColor color) {
  if (color < 0) return 256;
  const int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  if (r < 90 && g < 90 && b < 90) return 7;
  int best = DxfPalette[0].index;
  long bestDist = -1;
  for (const TDxfPaletteColor &p : DxfPalette) {
    const int dr = r - (p.rgb & 0xFF), dg = g - ((p.rgb >> 8) & 0xFF),
              db = b - ((p.rgb >> 16) & 0xFF);
    const long dist = long(dr) * dr + long(dg) * dg + long(db) * db;
    if (bestDist < 0 || dist < bestDist) {
      bestDist = dist;
      best = p.index;
    }
  }
  return best;
}

std::string DxfText(std::string_view markup) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char16_t c : RunsText(ParseMarkup(markup))) {
    if (c < 32) {
      out += ' ';
    } else if (c < 128) {
      out += static_cast<char>(c);
    } else if (c == 0x00D8) {
      out += "%%c";
    } else if (c == 0x00B0) {
      out += "%%d";
    } else if (c == 0x00B1) {
      out += "%%p";
    } else if (const unsigned char byte = WideCharToAnsi(c); byte != 0) {
      out += static_cast<char>(byte);
    } else {
      out += "\\U+";
      for (int shift = 12; shift >= 0; shift -= 4)
        out += Hex[(c >> shift) & 0xF];
    }
  }
  return out;
}

void AddGroup(TDxfLines &lines, int code, std::string_view value) {
  lines.push_back(std::to_string(code));
  lines.emplace_back(value);
}

void AddGroup(TDxfLines &lines, int code, double value) {
  AddGroup(lines, code, std::string_view(DxfNum(value)));
}

void AddGroup(TDxfLines &lines, int code, int value) {
  AddGroup(lines, code, std::string_view(std::to_string(value)));
}
