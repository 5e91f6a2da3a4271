// DXF value encodings.
#include "draw/dxf_format.h"

#include "doc/codepage.h"
#include "doc/markup.h"
#include "input/fault.h"

#include <charconv>
#include <cmath>

std::string DxfNum(double x) {
  if (!std::isfinite(x)) throw TFault("DXF crtež: koordinata ili mjera nije konačan broj.");
  // Forty decimals hold an exact tie at the sixth decimal exactly and put any other value off
  // "5000...", so the digit behind the fifth decides the rounding alone.
  char buf[512];
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 40);
  std::string s(buf, res.ptr);
  const size_t keep = s.find('.') + 6;
  const bool up = s[keep] >= '5';
  s.resize(keep);
  for (size_t i = keep; up;) {
    if (i == 0 || s[i - 1] == '-') {
      s.insert(i, 1, '1');
      break;
    }
    --i;
    if (s[i] == '.') continue;
    if (s[i] != '9') {
      ++s[i];
      break;
    }
    s[i] = '0';
  }
  if (s == "-0.00000") s.erase(0, 1);
  return s;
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
