// The RTF file of the report.
#include "report/rtf_writer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "doc/markup.h"
#include "report/font_metrics.h"
#include "report/table_cells.h"
#include "report/text_lines.h"

namespace {

// Text width between the margins of an A4 page (11906 - 1134 - 1021 twips, less one).
constexpr int TextWidth = 9750;

const char *const FontTable =
    "{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial Narrow;}{\\f1\\fswiss\\fcharset238 Arial;}}";
// 1 black, 2 headings, 3 green, 4 red, 5 equation shading, 6 note bar, 7 rules and grey text,
// 8 box shading, 9 table header shading, 10 markup blue.
const char *const ColorTable =
    "{\\colortbl;\\red0\\green0\\blue0;\\red31\\green95\\blue139;\\red46\\green125\\blue79;"
    "\\red178\\green52\\blue43;\\red238\\green242\\blue244;\\red199\\green119\\blue42;"
    "\\red140\\green150\\blue160;\\red230\\green232\\blue235;\\red220\\green226\\blue232;"
    "\\red31\\green95\\blue168;}";

const char *const CellBorders = "\\clvertalc\\clbrdrt\\brdrs\\brdrw5\\brdrcf7"
                                "\\clbrdrl\\brdrs\\brdrw5\\brdrcf7"
                                "\\clbrdrb\\brdrs\\brdrw5\\brdrcf7"
                                "\\clbrdrr\\brdrs\\brdrw5\\brdrcf7";

// Conversions of doubles to integers round halves to the even neighbour.
long long RoundEven(double x) {
  return static_cast<long long>(std::nearbyint(x));
}

std::string Hex(std::string_view bytes, size_t lineBytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2 + bytes.size() / 32);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    out += digits[b >> 4];
    out += digits[b & 15];
    if (lineBytes > 0 && (i + 1) % lineBytes == 0) out += CrLf;
  }
  return out;
}

// The size of an item's text in half points.
int ItemHalfPoints(TDocKind kind) {
  switch (kind) {
  case dkTitle:
    return 32;
  case dkHeading:
    return 26;
  case dkSubheading:
    return 22;
  case dkEq:
    return 20;
  case dkNote:
    return 18;
  case dkFigure:
    return 19;
  default:
    return 21;
  }
}

// One string with embedded CR LF. Numbers stand flush right and never break; rows never
// split across pages, a short table stays on one page and a long one repeats its header row.
std::string TableBlock(const std::vector<std::string> &rows) {
  std::vector<std::vector<std::string>> cells = TableCells(rows);
  const size_t n = cells.empty() ? 0 : cells[0].size();
  if (n == 0) return "";
  for (auto &row : cells)
    for (std::string &cell : row)
      cell = KeepValuesTogether(cell);
  const std::vector<bool> numeric = NumericColumns(cells);
  const TTableLayout set = LayOutTable(cells, TextWidth);
  const std::vector<double> &width = set.width;
  std::string edges[2]; // cell definitions of the header row and of the body rows
  double right = 0;
  for (size_t j = 0; j < n; ++j) {
    right += width[j];
    const long long e = j + 1 == n ? TextWidth : RoundEven(right);
    const std::string cellx = "\\cellx" + std::to_string(e);
    edges[0] += std::string(CellBorders) + "\\clcbpat9" + cellx;
    edges[1] += std::string(CellBorders) + cellx;
  }
  const bool together = cells.size() <= KeepTogetherRows + 1;
  std::string out;
  for (size_t k = 0; k < cells.size(); ++k) {
    const bool header = k == 0;
    // Every paragraph of a row but the last keeps with the next: the header row with the first
    // body row, and a short table with all its rows.
    const bool keepNext = k + 1 < cells.size() && (header || together);
    out += "\\trowd\\trgaph" + std::to_string(set.gap) + "\\trleft0\\trql\\trkeep";
    if (header) out += "\\trhdr";
    if (keepNext) out += "\\trkeepfollow";
    out += CrLf;
    out += edges[header ? 0 : 1] + CrLf;
    for (size_t j = 0; j < n; ++j) {
      out += "\\pard\\intbl";
      out += numeric[j] ? "\\qr" : "\\ql";
      out += "\\sa0\\sb0";
      if (keepNext) out += "\\keepn";
      out += "\\fs" + std::to_string(set.halfPoints);
      if (header) out += "\\b";
      out += ' ';
      out += RtfRuns(cells[k][j], set.halfPoints);
      out += "\\b0\\cell";
      out += CrLf;
    }
    out += std::string("\\row") + CrLf;
  }
  out += std::string("\\pard\\sa60\\fs20\\par") + CrLf;
  return out;
}

} // namespace

int RtfColorIndex(int32_t color) {
  if (color == ColorRed) return 4;
  if (color == ColorGreen) return 3;
  if (color == ColorBlue) return 10;
  return 0;
}

std::string RtfEscape(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    if (c == u'\t')
      out += "\\tab ";
    else if (c == u'\\' || c == u'{' || c == u'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32)
      continue;
    else if (c < 128)
      out += static_cast<char>(c);
    else if (c == u'\u00A0')
      out += "\\~"; // the word processor's own non-breaking space
    else
      out += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
  }
  return out;
}

std::string RtfRuns(std::string_view markup, int halfPoints) {
  std::string out;
  for (const TRun &run : ParseMarkup(markup)) {
    out += '{';
    if (run.outer != 0) {
      // A script inside a script: half the size, raised or lowered from the holder's place
      // (word processors do not stack \\sub and \\super).
      const double shift =
          run.outer == 2 ? (run.script == 2 ? 0.55 : 0.2) : (run.script == 2 ? 0.05 : -0.3);
      const long long up = RoundEven(shift * halfPoints);
      out += "\\fs" + std::to_string(std::max(2LL, RoundEven(halfPoints * 0.5)));
      out += up >= 0 ? "\\up" + std::to_string(up) : "\\dn" + std::to_string(-up);
      out += ' ';
    } else if (run.script == 1) {
      out += "\\sub ";
    } else if (run.script == 2) {
      out += "\\super ";
    }
    if (run.bold) out += "\\b ";
    const int index = RtfColorIndex(run.color);
    if (index > 0) out += "\\cf" + std::to_string(index) + " ";
    out += RtfEscape(run.text);
    out += '}';
  }
  return out;
}

std::string RtfEmfPicture(std::string_view emf, double widthCm, double heightCm) {
  if (emf.empty()) return "";
  // picw/pich in hundredths of a millimetre, picwgoal/pichgoal in twips (567 per cm).
  return "{\\pict\\emfblip\\picw" + std::to_string(RoundEven(widthCm * 1000)) + "\\pich" +
         std::to_string(RoundEven(heightCm * 1000)) + "\\picwgoal" +
         std::to_string(RoundEven(widthCm * 567)) + "\\pichgoal" +
         std::to_string(RoundEven(heightCm * 567)) + CrLf + Hex(emf, 64) + "}";
}

std::string RtfPngPicture(std::string_view png) {
  if (png.size() <= 23) return "";
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
      v = (v << 8) | static_cast<unsigned char>(png[at + i]);
    return v;
  };
  // Width and height of the PNG header chunk, big-endian at offsets 16 and 20.
  const uint32_t width = be32(16), height = be32(20);
  if (width == 0 || height == 0 || (width & 0x80000000u) || (height & 0x80000000u)) return "";
  return "{\\pict\\pngblip\\picw" + std::to_string(width) + "\\pich" + std::to_string(height) +
         "\\pichgoal425\\picwgoal" +
         std::to_string(RoundEven(static_cast<double>(width) * 425 / height)) + " " + Hex(png, 0) +
         "}";
}

std::string WriteRtf(const TDoc &doc, const std::string &title, const std::string &logo,
                     const TRtfPictureProvider &picture) {
  std::vector<std::string> lines;
  lines.push_back("{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1");
  lines.push_back(FontTable);
  lines.push_back(ColorTable);
  lines.push_back("\\paperw11906\\paperh16838\\margl1134\\margr1021\\margt1134\\margb1134"
                  "\\viewkind1\\widowctrl");
  if (!logo.empty())
    lines.push_back("{\\header\\pard\\tqr\\tx" + std::to_string(TextWidth) +
                    "\\sa60\\brdrb\\brdrs\\brdrw5\\brdrcf7\\brsp40\\f0\\fs16\\cf7 " + logo +
                    "\\tab " + RtfRuns(title) + "\\par}");
  else
    lines.push_back("{\\header\\pard\\qr\\f0\\fs16\\cf7 " + RtfRuns(title) + "\\par}");
  lines.push_back("{\\footer\\pard\\qc\\f0\\fs16\\cf7 Stranica {\\field{\\*\\fldinst "
                  "PAGE}{\\fldrslt 1}} od {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}");

  // A rule starts a new page at the next title, heading, subheading or paragraph.
  std::string pageBreak;
  for (int i = 0; i < doc.Count(); ++i) {
    const TDocItem &item = doc.Item(i);
    const std::string text = item.kind == dkTable || item.kind == dkRule
                                 ? ""
                                 : RtfRuns(item.text, ItemHalfPoints(item.kind));
    // A paragraph that leads into equations, a table or a figure stays on their page.
    const TDocKind next = i + 1 < doc.Count() ? doc.Item(i + 1).kind : dkRule;
    const char *leadIn = next == dkEq || next == dkTable || next == dkFigure ? "\\keepn" : "";
    switch (item.kind) {
    case dkTitle:
      lines.push_back("\\pard" + pageBreak + "\\qc\\sb120\\sa200\\keepn\\b\\fs32\\cf2 " + text +
                      "\\b0\\cf0\\par");
      pageBreak.clear();
      break;
    case dkHeading:
      lines.push_back(
          "\\pard" + pageBreak +
          "\\sb280\\sa100\\keepn\\b\\fs26\\cf2\\brdrb\\brdrs\\brdrw10\\brdrcf7\\brsp20 " + text +
          "\\b0\\cf0\\par");
      pageBreak.clear();
      break;
    case dkSubheading:
      lines.push_back("\\pard" + pageBreak + "\\sb180\\sa60\\keepn\\b\\fs22 " + text + "\\b0\\par");
      pageBreak.clear();
      break;
    case dkPara:
      lines.push_back("\\pard" + pageBreak + "\\sa80" + leadIn + "\\fs21 " + text + "\\par");
      pageBreak.clear();
      break;
    case dkEq:
      lines.push_back("\\pard\\li113\\ri57\\sa20\\sb20\\fs20\\shading0\\cfpat5\\cbpat5 " + text +
                      "\\par");
      break;
    case dkNote:
      lines.push_back("\\pard\\li170\\sa80\\sb40\\fs18\\brdrl\\brdrs\\brdrw30\\brdrcf6\\brsp100"
                      "\\shading0\\cfpat5\\cbpat5 " +
                      text + "\\par");
      break;
    case dkBox:
      lines.push_back("\\pard\\sa100\\sb100\\fs21\\box\\brdrs\\brdrw10\\brdrcf7\\brsp80"
                      "\\shading0\\cfpat8\\cbpat8 " +
                      text + "\\par");
      break;
    case dkTable:
      lines.push_back(TableBlock(item.rows ? *item.rows : std::vector<std::string>{}));
      break;
    case dkFigure: {
      const std::string group = picture ? picture(item.figure, item.width, item.height) : "";
      if (!group.empty()) {
        lines.push_back("\\pard\\qc\\sb120\\sa40\\keepn " + group + "\\par");
        lines.push_back("\\pard\\qc\\sa160\\i\\fs19 " + text + "\\i0\\par");
      } else {
        lines.push_back("\\pard\\qc\\sa120\\i\\fs19\\cf7 [" + text + "]\\i0\\cf0\\par");
      }
      break;
    }
    case dkRule:
      pageBreak = "\\pagebb";
      break;
    }
  }
  lines.push_back("}");
  return JoinLines(lines);
}
