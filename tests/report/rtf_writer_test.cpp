// The RTF file of the report: escaping, runs, every item kind, page breaks after rules, table
// columns, picture groups, and the default wall's file as a word processor reads it.
#include "report/font_metrics.h"
#include "report/rtf_writer.h"

#include "doc/markup.h"
#include "input/parameters.h"
#include "report/compute.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string Prelude =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\r\n"
    "{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial Narrow;}{\\f1\\fswiss\\fcharset238 Arial;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red31\\green95\\blue139;\\red46\\green125\\blue79;"
    "\\red178\\green52\\blue43;\\red238\\green242\\blue244;\\red199\\green119\\blue42;"
    "\\red140\\green150\\blue160;\\red230\\green232\\blue235;\\red220\\green226\\blue232;"
    "\\red31\\green95\\blue168;}\r\n"
    "\\paperw11906\\paperh16838\\margl1134\\margr1021\\margt1134\\margb1134\\viewkind1"
    "\\widowctrl\r\n";
const std::string Footer = "{\\footer\\pard\\qc\\f0\\fs16\\cf7 Stranica "
                           "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} od "
                           "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}\r\n";
const std::string PlainHeader = "{\\header\\pard\\qr\\f0\\fs16\\cf7 {Talvoren}\\par}\r\n";

const std::string Borders = "\\clvertalc\\clbrdrt\\brdrs\\brdrw5\\brdrcf7\\clbrdrl\\brdrs\\brdrw5"
                            "\\brdrcf7\\clbrdrb\\brdrs\\brdrw5\\brdrcf7\\clbrdrr\\brdrs\\brdrw5"
                            "\\brdrcf7";

TEST(RtfWriter, EscapesCodeUnitByCodeUnit) {
  const std::vector<std::pair<std::u16string, std::string>> cases = {
      {u"Š", "\\u352?"},
      {u"\u2713", "\\u10003?"},
      {u"\uFF0C", "\\u-244?"}, // above 32767: signed 16 bits
      {u"a\\b{c}", "a\\\\b\\{c\\}"},
      {u"x\ty", "x\\tab y"},
      {u"x\ny\rz", "xyz"},
      {u"\U0001F600", "\\u-10179?\\u-8704?"}, // a surrogate pair is two code units
      {u"~\x7f", "~\x7f"},
  };
  for (const auto &[text, rtf] : cases)
    EXPECT_EQ(RtfEscape(text), rtf);
}

TEST(RtfWriter, MarkupColoursHaveTheirTableIndices) {
  EXPECT_EQ(RtfColorIndex(ColorRed), 4);
  EXPECT_EQ(RtfColorIndex(ColorGreen), 3);
  EXPECT_EQ(RtfColorIndex(ColorBlue), 10); // #1F5FA8 in the table, not the heading colour 2
  EXPECT_EQ(RtfColorIndex(-1), 0);
  EXPECT_EQ(RtfColorIndex(0), 0);
}

TEST(RtfWriter, RunsBecomeGroups) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\\cr\\bf M_{Ed}\\bf\\ck", "{\\b \\cf4 M}{\\sub \\b \\cf4 Ed}"},
      {"\\cb m^3\\ck", "{\\cf10 m}{\\super \\cf10 3}"},
      {"\\cg\\ok OK\\ck", "{\\cf3 \\u10004? OK}"},
      {"\\phi`_k", "{\\u966?'}{\\sub k}"},
      {"\\\\ \\{", "{\\\\ \\{}"},
      {"", ""},
  };
  for (const auto &[markup, rtf] : cases)
    EXPECT_EQ(RtfRuns(markup), rtf) << markup;
}

TEST(RtfWriter, EveryItemKindHasItsParagraph) {
  TDoc doc;
  doc.AddTitle("Statički {proračun} \\\\ x");
  doc.AddRule();
  doc.AddEq("\\gamma_c = 1,50");
  doc.AddHeading("2. Geometrija"); // the rule's page break waits for this heading
  doc.AddSubheading("7.1 a\tb");
  doc.AddPara("x\ny");
  doc.AddNote("\\cr\\bf NE\\bf\\ck");
  doc.AddBox("\\cb m^3\\ck");
  doc.AddFigure(1, "Slika 1. Geometrija", 16, 11);
  doc.AddFigure(8, "Slika 5. Model", 14, 9);
  doc.AddRule();
  doc.AddRule();
  doc.AddPara("p");

  std::vector<std::tuple<int, double, double>> asked;
  const auto provider = [&](int figure, double w, double h) {
    asked.emplace_back(figure, w, h);
    return figure == 1 ? std::string("{\\pict X}") : std::string();
  };
  const std::string items =
      "\\pard\\qc\\sb120\\sa200\\keepn\\b\\fs32\\cf2 "
      "{Stati\\u269?ki \\{prora\\u269?un\\} \\\\ x}\\b0\\cf0\\par\r\n"
      "\\pard\\li113\\ri57\\sa20\\sb20\\fs20\\shading0\\cfpat5\\cbpat5 "
      "{\\u947?}{\\sub c}{ = 1,50}\\par\r\n"
      "\\pard\\pagebb\\sb280\\sa100\\keepn\\b\\fs26\\cf2\\brdrb\\brdrs\\brdrw10\\brdrcf7\\brsp20 "
      "{2. Geometrija}\\b0\\cf0\\par\r\n"
      "\\pard\\sb180\\sa60\\keepn\\b\\fs22 {7.1 a\\tab b}\\b0\\par\r\n"
      "\\pard\\sa80\\fs21 {xy}\\par\r\n"
      "\\pard\\li170\\sa80\\sb40\\fs18\\brdrl\\brdrs\\brdrw30\\brdrcf6\\brsp100\\shading0\\cfpat5"
      "\\cbpat5 {\\b \\cf4 NE}\\par\r\n"
      "\\pard\\sa100\\sb100\\fs21\\box\\brdrs\\brdrw10\\brdrcf7\\brsp80\\shading0\\cfpat8\\cbpat8 "
      "{\\cf10 m}{\\super \\cf10 3}\\par\r\n";
  EXPECT_EQ(WriteRtf(doc, "Talvoren", "", provider),
            Prelude + PlainHeader + Footer + items +
                "\\pard\\qc\\sb120\\sa40\\keepn {\\pict X}\\par\r\n"
                "\\pard\\qc\\sa160\\i\\fs19 {Slika 1. Geometrija}\\i0\\par\r\n"
                "\\pard\\qc\\sa120\\i\\fs19\\cf7 [{Slika 5. Model}]\\i0\\cf0\\par\r\n"
                "\\pard\\pagebb\\sa80\\fs21 {p}\\par\r\n"
                "}\r\n");
  const std::vector<std::tuple<int, double, double>> expected = {{1, 16.0, 11.0}, {8, 14.0, 9.0}};
  EXPECT_EQ(asked, expected);

  // Without a provider every figure is its caption in square brackets.
  EXPECT_EQ(WriteRtf(doc, "Talvoren"),
            Prelude + PlainHeader + Footer + items +
                "\\pard\\qc\\sa120\\i\\fs19\\cf7 [{Slika 1. Geometrija}]\\i0\\cf0\\par\r\n"
                "\\pard\\qc\\sa120\\i\\fs19\\cf7 [{Slika 5. Model}]\\i0\\cf0\\par\r\n"
                "\\pard\\pagebb\\sa80\\fs21 {p}\\par\r\n"
                "}\r\n");
}

TEST(RtfWriter, HeaderShowsTheLogoLeftAndTheEscapedTitleRight) {
  TDoc doc;
  EXPECT_EQ(WriteRtf(doc, "Talvoren – {x}", "{\\pict L}"),
            Prelude +
                "{\\header\\pard\\tqr\\tx9750\\sa60\\brdrb\\brdrs\\brdrw5\\brdrcf7\\brsp40\\f0"
                "\\fs16\\cf7 {\\pict L}\\tab {Talvoren \\u8211? \\{x\\}}\\par}\r\n" +
                Footer + "}\r\n");
  EXPECT_EQ(WriteRtf(doc, "Talvoren"), Prelude + PlainHeader + Footer + "}\r\n");
}

TEST(RtfWriter, TableHasAShadedRepeatedHeaderAndPaddedRows) {
  TDoc doc;
  doc.BeginTable("a\tb\tc");
  doc.AddRow("1\t\\bf 2\\bf");
  doc.EndTable();
  const std::string rtf = WriteRtf(doc, "Talvoren");
  // Rows never split; the header repeats on every page and keeps with the short table's rows.
  EXPECT_NE(rtf.find("\\trowd\\trgaph57\\trleft0\\trql\\trkeep\\trhdr\\trkeepfollow\r\n" + Borders +
                     "\\clcbpat9\\cellx"),
            std::string::npos);
  EXPECT_NE(rtf.find("\\pard\\intbl\\qr\\sa0\\sb0\\keepn\\fs17\\b {a}\\b0\\cell\r\n"
                     "\\pard\\intbl\\qr\\sa0\\sb0\\keepn\\fs17\\b {b}\\b0\\cell\r\n"
                     "\\pard\\intbl\\ql\\sa0\\sb0\\keepn\\fs17\\b {c}\\b0\\cell\r\n"
                     "\\row\r\n"
                     "\\trowd\\trgaph57\\trleft0\\trql\\trkeep\r\n" +
                     Borders + "\\cellx"),
            std::string::npos)
      << rtf;
  // The numbers of the first two columns flush right, the last row padded.
  EXPECT_NE(rtf.find("\\pard\\intbl\\qr\\sa0\\sb0\\fs17 {1}\\b0\\cell\r\n"
                     "\\pard\\intbl\\qr\\sa0\\sb0\\fs17 {\\b 2}\\b0\\cell\r\n"
                     "\\pard\\intbl\\ql\\sa0\\sb0\\fs17 \\b0\\cell\r\n"
                     "\\row\r\n"
                     "\\pard\\sa60\\fs20\\par\r\n"),
            std::string::npos);
}

// The right edges of the cells of the first row of a table with these rows.
std::vector<int> Edges(const std::vector<std::string> &rows) {
  TDoc doc;
  doc.BeginTable(rows[0]);
  for (size_t i = 1; i < rows.size(); ++i)
    doc.AddRow(rows[i]);
  const std::string rtf = WriteRtf(doc, "T");
  const size_t from = rtf.find("\\trhdr"), to = rtf.find("\\pard\\intbl");
  std::vector<int> edges;
  for (size_t at = rtf.find("\\cellx", from); at < to; at = rtf.find("\\cellx", at + 1))
    edges.push_back(std::stoi(rtf.substr(at + 6)));
  return edges;
}

// Widths from the font's real widths: equal cells give equal columns; where the text does not
// fit on one line, every value keeps its whole width (with the cell's gaps) and the text column
// wraps.
TEST(RtfWriter, ColumnsKeepEveryValueWhole) {
  EXPECT_EQ(Edges({"x\tx\tx", "x\tx\tx"}), (std::vector<int>{3250, 6500, 9750}));
  EXPECT_EQ(Edges({"one cell"}), std::vector<int>{9750});
  std::string words;
  for (int i = 0; i < 60; ++i)
    words += "riječ ";
  const std::vector<int> e =
      Edges({"Opis\tM_{Ed}\tV", words + "\t123,45 kNm/m\t1,000", "kratko\t–\t22,50 kN/m"});
  ASSERT_EQ(e.size(), 3u);
  // 8.5 pt: 57 twips of gap at either side and 30 for the borders.
  const double room = 2 * 57 + 30;
  // Edges are whole twips: one may be lost to rounding.
  EXPECT_GE(e[1] - e[0], TextWidthTwips(u"123,45\u00A0kNm/m", false, 17) + room - 1);
  EXPECT_GE(e[2] - e[1], TextWidthTwips(u"22,50\u00A0kN/m", false, 17) + room - 1);
  EXPECT_EQ(e[2], 9750);
  EXPECT_LT(e[2] - e[1], 1500); // the value columns are no wider than they need to be ...
  EXPECT_GT(e[0], 6500);        // ... and the text column takes the rest
}

// A number and its unit are joined by the word processor's non-breaking space; so is every
// space of a value; text still wraps at its other spaces.
TEST(RtfWriter, ValuesAndUnitsDoNotBreak) {
  TDoc doc;
  doc.BeginTable("a\tb");
  doc.AddRow("x = 1,000 m i y\t0,25 / 0,40 m");
  doc.EndTable();
  const std::string rtf = WriteRtf(doc, "T");
  EXPECT_NE(rtf.find("{x = 1,000\\~m i y}"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("{0,25\\~/\\~0,40\\~m}"), std::string::npos);
}

TEST(RtfWriter, HeaderOnlyTableIsOneRepeatedRow) {
  TDoc doc;
  doc.BeginTable("Poz\tOpis");
  doc.AddItem(dkTable, ""); // a table item without rows writes an empty line
  const std::string rtf = WriteRtf(doc, "T");
  EXPECT_EQ(rtf.find("\\trowd"), rtf.rfind("\\trowd"));
  EXPECT_NE(rtf.find("\\trql\\trkeep\\trhdr\r\n"), std::string::npos);
  EXPECT_NE(rtf.find("\\row\r\n\\pard\\sa60\\fs20\\par\r\n\r\n\r\n}\r\n"), std::string::npos);
}

TEST(RtfWriter, MetafileGroupGivesSizesInHundredthsOfMillimetreAndTwips) {
  std::string emf;
  for (int i = 0; i < 65; ++i)
    emf += static_cast<char>(i * 4);
  std::string hex;
  for (int i = 0; i < 64; ++i) {
    const char *digits = "0123456789abcdef";
    hex += digits[(i * 4 & 0xff) >> 4];
    hex += digits[i * 4 & 0xf];
  }
  EXPECT_EQ(RtfEmfPicture(emf, 16, 11),
            "{\\pict\\emfblip\\picw16000\\pich11000\\picwgoal9072\\pichgoal6237\r\n" + hex +
                "\r\n00}");
  // 1.5·567 = 850.5 and 2.5·567 = 1417.5: halves go to the even neighbour.
  EXPECT_EQ(RtfEmfPicture(std::string(1, '\xff'), 1.5, 2.5),
            "{\\pict\\emfblip\\picw1500\\pich2500\\picwgoal850\\pichgoal1418\r\nff}");
  EXPECT_EQ(RtfEmfPicture("", 16, 11), "");
}

std::string PngHeader(uint32_t w, uint32_t h) {
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8)
      png += static_cast<char>((v >> s) & 0xff);
  return png;
}

TEST(RtfWriter, LogoGroupIsThreeQuartersOfACentimetreHigh) {
  EXPECT_EQ(RtfPngPicture(PngHeader(552, 120)),
            "{\\pict\\pngblip\\picw552\\pich120\\pichgoal425\\picwgoal1955 "
            "89504e470d0a1a0a0000000d494844520000022800000078}");
  EXPECT_EQ(RtfPngPicture(PngHeader(552, 120).substr(0, 23)), "");
  EXPECT_EQ(RtfPngPicture(PngHeader(552, 0)), "");
  EXPECT_EQ(RtfPngPicture(PngHeader(0x80000000u, 120)), "");
}

TEST(RtfWriter, DefaultWallFileIsAsciiWithCrLfLines) {
  TParamValues p{};
  LoadDefaults(p);
  TDoc doc;
  TResults res;
  ComputeAll(p, &doc, res);
  const std::string rtf = WriteRtf(doc, "Talvoren – statički proračun AB konzolnog potpornog zida");
  int depth = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    ASSERT_LT(static_cast<unsigned char>(rtf[i]), 128u) << "at " << i;
    if (rtf[i] == '\n') {
      ASSERT_EQ(rtf[i - 1], '\r') << "at " << i;
    }
    if (rtf[i] == '\\') {
      ++i; // an escaped character is no brace
    } else if (rtf[i] == '{') {
      ++depth;
    } else if (rtf[i] == '}') {
      ASSERT_GT(depth--, 0) << "at " << i;
    }
  }
  EXPECT_EQ(depth, 0);
  // Every rule becomes one page break.
  size_t rules = 0, breaks = 0;
  for (int i = 0; i < doc.Count(); ++i)
    rules += doc.Item(i).kind == dkRule;
  for (size_t at = rtf.find("\\pagebb"); at != std::string::npos; at = rtf.find("\\pagebb", at + 1))
    ++breaks;
  EXPECT_GE(rules, 1u);
  EXPECT_EQ(breaks, rules);
}

// A tiny enhanced metafile: header, a grey rectangle, an ellipse and the end record.
std::string TinyMetafile() {
  std::string emf;
  auto u32 = [&](uint32_t v) {
    for (int s = 0; s < 32; s += 8)
      emf += static_cast<char>((v >> s) & 0xff);
  };
  auto u16 = [&](uint16_t v) {
    emf += static_cast<char>(v & 0xff);
    emf += static_cast<char>(v >> 8);
  };
  const uint32_t total = 88 + 12 + 24 + 24 + 20;
  u32(1), u32(88);                                         // EMR_HEADER
  u32(0), u32(0), u32(600), u32(400);                      // bounds, device units
  u32(0), u32(0), u32(16000), u32(11000);                  // frame, 0.01 mm
  u32(0x464D4520), u32(0x10000), u32(total), u32(5);       // signature, version, bytes, records
  u16(1), u16(0), u32(0), u32(0), u32(0);                  // handles, description, palette
  u32(1600), u32(1100), u32(160), u32(110);                // device in pixels and millimetres
  u32(37), u32(12), u32(0x80000001);                       // EMR_SELECTOBJECT light grey brush
  u32(43), u32(24), u32(10), u32(10), u32(590), u32(390);  // EMR_RECTANGLE
  u32(42), u32(24), u32(100), u32(50), u32(500), u32(350); // EMR_ELLIPSE
  u32(14), u32(20), u32(0), u32(16), u32(20);              // EMR_EOF
  return emf;
}

// An 8 × 2 PNG image.
const std::string LogoPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00"
    "\x00\x02\x08\x02\x00\x00\x00\xea\xf6\x0a\xba\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63"
    "\x90\x8f\xef\xc6\x8a\x18\x70\x49\x00\x00\x97\x91\x10\x91\x26\x1d\x4b\xc2\x00\x00\x00\x00"
    "\x49\x45\x4e\x44\xae\x42\x60\x82",
    74);

// LibreOffice reads the default wall's file with logo and pictures, behind a short first page;
// the text of its pages shows the header, the numbered footer, the page break after a rule,
// headings, table cells, symbols and the last section.
TEST(RtfWriter, WordProcessorReadsTheDefaultWallFile) {
  const std::string office = "/usr/bin/soffice", pdfToText = "/usr/bin/pdftotext";
  if (!fs::exists(office) || !fs::exists(pdfToText))
    GTEST_SKIP() << "LibreOffice or pdftotext is not installed";
  TParamValues p{};
  LoadDefaults(p);
  TDoc wall;
  TResults res;
  ComputeAll(p, &wall, res);
  // A short first page: the rule's page break goes to the heading, not to the equation.
  TDoc doc;
  doc.AddPara("Uvodna stranica");
  doc.AddRule();
  doc.AddEq("\\sigma_{Ed} \\le f_{yd}");
  doc.AddHeading("Prvi odjeljak");
  doc.TakeItems(wall);
  const std::string emf = TinyMetafile();
  int pictures = 0;
  const std::string rtf = WriteRtf(doc, "Talvoren – statički proračun AB konzolnog potpornog zida",
                                   RtfPngPicture(LogoPng), [&](int, double w, double h) {
                                     ++pictures;
                                     return RtfEmfPicture(emf, w, h);
                                   });
  ASSERT_GE(pictures, 7);

  const fs::path dir =
      fs::temp_directory_path() / ("talvoren_rtf_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir / "profile");
  { std::ofstream(dir / "izvjestaj.rtf", std::ios::binary) << rtf; }
  const std::string q = "'";
  const std::string convert =
      "timeout 180 " + office + " --headless -env:UserInstallation=file://" +
      (dir / "profile").string() + " --convert-to pdf --outdir " + q + dir.string() + q + " " + q +
      (dir / "izvjestaj.rtf").string() + q + " >/dev/null 2>&1";
  const int rcConvert = std::system(convert.c_str());
  auto pageText = [&](int page) {
    const fs::path out = dir / ("page" + std::to_string(page) + ".txt");
    const std::string cmd = pdfToText + " -enc UTF-8 -f " + std::to_string(page) + " -l " +
                            std::to_string(page) + " " + q + (dir / "izvjestaj.pdf").string() + q +
                            " " + q + out.string() + q + " 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return std::string();
    std::ostringstream s;
    s << std::ifstream(out, std::ios::binary).rdbuf();
    return s.str();
  };
  const std::string first = pageText(1), second = pageText(2);
  std::string all;
  for (int page = 1; page <= 40; ++page) {
    const std::string text = pageText(page);
    if (text.empty()) break;
    all += text;
  }
  fs::remove_all(dir);
  ASSERT_EQ(rcConvert, 0) << convert;

  EXPECT_NE(first.find("Talvoren – statički proračun AB konzolnog potpornog zida"),
            std::string::npos);
  EXPECT_NE(first.find("Uvodna stranica"), std::string::npos);
  EXPECT_NE(first.find("Stranica 1 od "), std::string::npos);
  EXPECT_EQ(first.find("Prvi odjeljak"), std::string::npos);
  EXPECT_NE(second.find("Prvi odjeljak"), std::string::npos);
  EXPECT_NE(second.find("Stranica 2"), std::string::npos);
  // The title wraps at the page width.
  EXPECT_NE(second.find("STATIČKI PRORAČUN AB KONZOLNOG"), std::string::npos);
  EXPECT_NE(second.find("PREGLED DOKAZA NOSIVOSTI I UPORABLJIVOSTI"), std::string::npos);
  EXPECT_NE(second.find("Zaštitni sloj"), std::string::npos);
  for (const char *text : {"2. Geometrija", "Visina zida h", "4,00 m",
                           "Slika 1. Geometrija potpornog zida", "γ", "14. Napomene i ograničenja"})
    EXPECT_NE(all.find(text), std::string::npos) << text;
  // With pictures the captions stand without brackets.
  EXPECT_EQ(all.find("[Slika"), std::string::npos);
}

} // namespace
