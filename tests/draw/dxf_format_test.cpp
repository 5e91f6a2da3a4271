// DXF value encodings and the file frame: numbers, colour indices, Windows-1250 texts with the
// DXF control codes, and the header and tables every sheet carries.
#include "draw/dxf_file.h"
#include "draw/dxf_format.h"
#include "input/fault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitCrLf(const std::string &bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  EXPECT_EQ(start, bytes.size()) << "the last line has no CR LF";
  return lines;
}

// The groups of lines from the first "0/what" group up to the next "0/..." group.
std::vector<std::string> Block(const std::vector<std::string> &lines, const std::string &what,
                               const std::string &name) {
  for (size_t i = 0; i + 3 < lines.size(); i += 2)
    if (lines[i] == "0" && lines[i + 1] == what && lines[i + 3] == name) {
      std::vector<std::string> block;
      for (size_t k = i; k < lines.size() && (k == i || lines[k] != "0"); k += 2) {
        block.push_back(lines[k]);
        block.push_back(lines[k + 1]);
      }
      return block;
    }
  return {};
}

} // namespace

TEST(DxfNum, FiveDecimalsWithAPointHalvesAwayFromZero) {
  const std::pair<double, const char *> cases[] = {
      {1.2, "1.20000"},           {-0.6, "-0.60000"},     {0, "0.00000"},
      {-1e-7, "0.00000"},         {-0.0, "0.00000"},      {0.015625, "0.01563"},
      {-0.015625, "-0.01563"},    {9.999996, "10.00000"}, {-9.999995, "-10.00000"},
      {123456.7, "123456.70000"}, {1e-5, "0.00001"},      {0.04, "0.04000"}};
  for (const auto &[x, text] : cases)
    EXPECT_EQ(DxfNum(x), text) << x;
  EXPECT_THROW(DxfNum(std::numeric_limits<double>::quiet_NaN()), TFault);
  EXPECT_THROW(DxfNum(std::numeric_limits<double>::infinity()), TFault);
}

// Greys and dark colours take the ten-colour table; a clearly coloured one the nearest of all
// shades, so that the bar marks keep colours of their own on the sheet.
TEST(DxfColor, FigureColoursGiveTheirIndices) {
  const std::pair<TColor, int> cases[] = {
      {-1, 256},
      {-2, 256},
      {Rgb(0x333333), 7},   // concrete and dimension pen
      {Rgb(0x1F5F8B), 144}, // dimension text blue: #00527F
      {Rgb(0x888888), 8},   // extension lines
      {Rgb(0xC8B4A0), 9},   // soil outline (channels 40 apart)
      {Rgb(0xC62E28), 22},  // Poz 1: #A52900
      {Rgb(0x1565C0), 152}, // Poz 2: #0029A5
      {Rgb(0x2E7D32), 95},  // Poz 3: #3F7F3F
      {Rgb(0x6A1B9A), 202}, // Poz 4: #7F00A5 ... nearest
      {Rgb(0xE65100), 20},  // Poz 7: #FF4000
      {Rgb(0x00838F), 134}, // Poz 8: #007F7F
      {Rgb(0xFF0000), 1},   // the table first on a tie with 10
      {Rgb(0x595959), 7},   // all three below 90: dark
      {Rgb(0x5A5A5A), 8},   // 90 is no longer dark
      {Rgb(0xA0A0A0), 8},   // as far from #808080 as from #C0C0C0: the first wins
      {Rgb(0xFFFFFF), 9},
      {0, 7},
  };
  for (const auto &[rgb, index] : cases)
    EXPECT_EQ(DxfColor(rgb), index) << std::hex << rgb;
  for (const TDxfPaletteColor &p : DxfPalette)
    EXPECT_EQ(DxfColor(p.rgb), p.index);
  // The shades: index 10 red, 11 its half-saturated light one, 12 at 165, 95 a green, 134 a
  // cyan at 127, 250 is no shade.
  EXPECT_EQ(AciShade(10), Rgb(0xFF0000));
  EXPECT_EQ(AciShade(11), Rgb(0xFF8080));
  EXPECT_EQ(AciShade(12), Rgb(0xA50000));
  EXPECT_EQ(AciShade(134), Rgb(0x007F7F));
  EXPECT_EQ(AciShade(95), Rgb(0x407F40));
}

TEST(DxfText, Windows1250WithControlCodes) {
  const std::pair<const char *, std::string> cases[] = {
      // A bar label of the reinforcement drawing: Ø as %%c, the en dash as byte 150.
      {"Poz 1: \\O12/15,0 cm – L = 350 cm", "Poz 1: %%c12/15,0 cm \x96 L = 350 cm"},
      // A Greek letter by its name: no release 12 reader shows U+03B2 in a 1250 drawing.
      {"\\beta = 10,0°", "beta = 10,0%%d"},
      {"\\delta_v", "deltav"},
      {"\\pm 0,5 \\deg", "%%p 0,5 %%d"},
      {"\\sum", "\\U+2211"},
      {"Ø ± °", "%%c %%p %%d"},
      {"posmični zub – U spona", "posmi\xE8ni zub \x96 U spona"},
      {"ŠĐČĆŽ šđčćž", "\x8A\xD0\xC8\xC6\x8E \x9A\xF0\xE8\xE6\x9E"},
      {"\\bf Ukupno\\bf", "Ukupno"},                    // formatting is lost
      {"\\cb q_{Q,k} = 5,0 kPa\\ck", "qQ,k = 5,0 kPa"}, // scripts too
      {"  a  b ", "  a  b "},                           // blanks kept as they stand
      {"a\tb\nc", "a b c"},                             // a control character never breaks a line
      {"€", "\x80"},
      {"\xE2\x89\xA4", "\\U+2264"}, // ≤
  };
  for (const auto &[markup, encoded] : cases)
    EXPECT_EQ(DxfText(markup), encoded) << markup;
}

TEST(DxfFile, HeaderTablesAndEntitiesInOrderWithCrLf) {
  TDxfLines entities;
  AddGroup(entities, 0, "POINT");
  AddGroup(entities, 8, "BETON");
  AddGroup(entities, 10, 1.5);
  AddGroup(entities, 62, 7);
  const std::vector<std::string> lines = SplitCrLf(DxfFileText(entities));
  ASSERT_GT(lines.size(), 20u);
  ASSERT_EQ(lines.size() % 2, 0u);
  // Every first line of a group is a plain decimal code.
  for (size_t i = 0; i < lines.size(); i += 2) {
    ASSERT_FALSE(lines[i].empty()) << i;
    EXPECT_EQ(lines[i].find_first_not_of("0123456789"), std::string::npos) << lines[i];
    EXPECT_TRUE(lines[i] == "0" || lines[i][0] != '0') << lines[i];
  }

  const std::vector<std::string> head(lines.begin(), lines.begin() + 22);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "0", "SECTION",      "2",  "HEADER",    "9", "$ACADVER",  "1",  "AC1009",
                      "9", "$DWGCODEPAGE", "3",  "ANSI_1250", "9", "$INSUNITS", "70", "6",
                      "9", "$LTSCALE",     "40", "1.0",       "0", "ENDSEC"}));

  EXPECT_EQ(Block(lines, "TABLE", "LTYPE"),
            (std::vector<std::string>{"0", "TABLE", "2", "LTYPE", "70", "4"}));
  EXPECT_EQ(Block(lines, "LTYPE", "CONTINUOUS"),
            (std::vector<std::string>{"0", "LTYPE", "2", "CONTINUOUS", "70", "0", "3", "Solid line",
                                      "72", "65", "73", "0", "40", "0.0"}));
  EXPECT_EQ(
      Block(lines, "LTYPE", "DASHED"),
      (std::vector<std::string>{"0", "LTYPE", "2", "DASHED", "70", "0", "3", "__ __ __", "72", "65",
                                "73", "2", "40", "0.15000", "49", "0.10000", "49", "-0.05000"}));
  EXPECT_EQ(Block(lines, "LTYPE", "DASHDOT"),
            (std::vector<std::string>{"0",  "LTYPE",     "2",  "DASHDOT", "70", "0",
                                      "3",  "__ . __ .", "72", "65",      "73", "4",
                                      "40", "0.16000",   "49", "0.10000", "49", "-0.03000",
                                      "49", "0.00000",   "49", "-0.03000"}));
  EXPECT_EQ(
      Block(lines, "LTYPE", "DOT"),
      (std::vector<std::string>{"0", "LTYPE", "2", "DOT", "70", "0", "3", ". . . .", "72", "65",
                                "73", "2", "40", "0.03000", "49", "0.00000", "49", "-0.03000"}));

  // Layers in table order with their colours, all continuous.
  EXPECT_EQ(Block(lines, "TABLE", "LAYER"),
            (std::vector<std::string>{"0", "TABLE", "2", "LAYER", "70", "8"}));
  const std::pair<const char *, const char *> layers[] = {
      {"0", "7"},         {"BETON", "7"}, {"TLO", "34"},  {"ARMATURA", "1"},
      {"RAZDJELNA", "3"}, {"KOTE", "8"},  {"TEKST", "7"}, {"OKVIR", "7"}};
  std::vector<std::string> order;
  for (size_t i = 0; i + 1 < lines.size(); i += 2)
    if (lines[i] == "0" && lines[i + 1] == "LAYER") order.push_back(lines[i + 3]);
  ASSERT_EQ(order.size(), 8u);
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(order[k], layers[k].first);
    EXPECT_EQ(Block(lines, "LAYER", layers[k].first),
              (std::vector<std::string>{"0", "LAYER", "2", layers[k].first, "70", "0", "62",
                                        layers[k].second, "6", "CONTINUOUS"}));
  }

  EXPECT_EQ(Block(lines, "STYLE", "STANDARD"),
            (std::vector<std::string>{"0",   "STYLE", "2",   "STANDARD",   "70",  "0",  "40",
                                      "0.0", "41",    "0.8", "50",         "0.0", "71", "0",
                                      "42",  "0.2",   "3",   "arialn.ttf", "4",   ""}));

  // The entities stand as given, between their section's start and end, then the file ends.
  const std::vector<std::string> tail(lines.end() - 16, lines.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"0", "SECTION", "2", "ENTITIES", "0", "POINT", "8", "BETON",
                                      "10", "1.50000", "62", "7", "0", "ENDSEC", "0", "EOF"}));
}
