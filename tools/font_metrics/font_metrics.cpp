// Prints the advance widths of Liberation Sans Narrow (metric twin of Arial Narrow), regular and
// bold, in 1/2048 em for the characters the report writes, as the table of
// src/report/font_metrics.cpp. Build: see README.md beside this file.
#include <QGuiApplication>
#include <QRawFont>

#include <cstdio>
#include <vector>

int main(int argc, char **argv) {
  QGuiApplication app(argc, argv);
  const char *dir = "/usr/share/fonts/truetype/liberation/";
  QRawFont regular(QString(dir) + "LiberationSansNarrow-Regular.ttf", 2048);
  QRawFont bold(QString(dir) + "LiberationSansNarrow-Bold.ttf", 2048);
  if (!regular.isValid() || !bold.isValid()) return 1;
  std::vector<char32_t> codes;
  auto range = [&](char32_t a, char32_t b) {
    for (char32_t c = a; c <= b; ++c)
      codes.push_back(c);
  };
  range(0x20, 0x7E);
  range(0xA0, 0x17F);
  range(0x391, 0x3A9);
  range(0x3B1, 0x3C9);
  for (char32_t c : {0x3D1,  0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,
                     0x2022, 0x2026, 0x2032, 0x2190, 0x2191, 0x2192, 0x2193, 0x2202, 0x2211,
                     0x221A, 0x221E, 0x222B, 0x2248, 0x2260, 0x2264, 0x2265})
    codes.push_back(c);
  auto advance = [](const QRawFont &f, char32_t c) {
    const QChar q[1] = {QChar(static_cast<char16_t>(c))};
    QList<quint32> glyphs = f.glyphIndexesForString(QString(q, 1));
    if (glyphs.isEmpty() || glyphs[0] == 0) return -1;
    return qRound(f.advancesForGlyphIndexes(glyphs)[0].x());
  };
  for (char32_t c : codes) {
    const int r = advance(regular, c), b = advance(bold, c);
    if (r < 0 || b < 0) continue;
    std::printf("    {0x%04X, %d, %d},\n", static_cast<unsigned>(c), r, b);
  }
  return 0;
}
