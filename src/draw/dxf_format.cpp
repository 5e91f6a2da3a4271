// DXF value encodings.
#include "draw/dxf_format.h"

#include "doc/codepage.h"
#include "doc/format.h"
#include "doc/markup.h"
#include "input/fault.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

std::string DxfNum(double x) {
  if (!std::isfinite(x)) throw TFault("DXF crtež: koordinata ili mjera nije konačan broj.");
  return FixedPoint(5, x, TExpansion::Exact);
}

TColor AciShade(int index) {
  const int hue = (index / 10 - 1) * 15, row = index % 10;
  constexpr std::array<double, 5> Value = {255, 165, 127, 76, 38};
  const double v = Value[static_cast<size_t>(row / 2)];
  // Full-saturation RGB of the hue, each channel 0..1.
  auto channel = [&](int offset) {
    const int h = ((hue - offset) % 360 + 360) % 360;
    if (h <= 60 || h >= 300) return 1.0;
    if (h < 120) return (120 - h) / 60.0;
    if (h > 240) return (h - 240) / 60.0;
    return 0.0;
  };
  auto level = [&](double c) {
    const double x = row % 2 == 0 ? c : 0.5 + 0.5 * c;
    return static_cast<uint32_t>(std::lround(v * x));
  };
  return Rgb(level(channel(0)) << 16 | level(channel(120)) << 8 | level(channel(240)));
}

int DxfColor(TColor color) {
  if (color < 0) return 256;
  const int r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  if (r < 90 && g < 90 && b < 90) return 7;
  int best = DxfPalette[0].index;
  long bestDist = -1;
  auto consider = [&](TColor rgb, int index) {
    const int dr = r - (rgb & 0xFF), dg = g - ((rgb >> 8) & 0xFF), db = b - ((rgb >> 16) & 0xFF);
    const long dist = long(dr) * dr + long(dg) * dg + long(db) * db;
    if (bestDist < 0 || dist < bestDist) {
      bestDist = dist;
      best = index;
    }
  };
  for (const TDxfPaletteColor &p : DxfPalette)
    consider(p.rgb, p.index);
  if (std::max({r, g, b}) - std::min({r, g, b}) >= 60)
    for (int index = 10; index <= 249; ++index)
      consider(AciShade(index), index);
  return best;
}

namespace {

// The name of a Greek letter of the markup's symbols ("beta" for β): a release 12 reader shows
// no character outside the drawing's code page, and some show its "\U+" escape as it stands.
std::string_view GreekName(char16_t c) {
  if (c < 0x0391 || c > 0x03C9) return {};
  for (size_t i = 0; i < SymbolCodes.size(); ++i)
    if (SymbolCodes[i] == c) return SymbolNames[i];
  return {};
}

} // namespace

std::string DxfText(std::string_view markup) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  const std::u16string text = RunsText(ParseMarkup(markup));
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 32) {
      out += ' ';
    } else if (c == '%' && i + 1 < text.size() && text[i + 1] == '%') {
      // Two percent signs would start a control code ("%%c" is Ø) and readers differ on the
      // escape "%%%": the first of them by its code point.
      out += "\\U+0025";
    } else if (c == '^') {
      // A caret with the next character is a control character; with a blank, a caret.
      out += "^ ";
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
    } else if (const std::string_view name = GreekName(c); !name.empty()) {
      out += name;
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
