// The metafile canvas: header and file frame, objects created, selected and deleted, dashed
// lines written as solid dashes with flat ends, fonts with escapement and texts with their
// character advances.
#include "draw/emf_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Half the em height per character, as the recording canvas.
class THalfEm : public TextMetrics {
public:
  double TextExtent(const TLogFont &font, std::u16string_view text) override {
    return 0.5 * std::abs(font.height) * static_cast<double>(text.size());
  }
};

struct TRecord {
  uint32_t type;
  std::string body; // after type and size
  uint32_t U32(size_t at) const {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
      v = (v << 8) | static_cast<unsigned char>(body.at(at + i));
    return v;
  }
  int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
  int16_t I16(size_t at) const {
    return static_cast<int16_t>(static_cast<unsigned char>(body.at(at)) |
                                (static_cast<unsigned char>(body.at(at + 1)) << 8));
  }
};

// Splits the file into records; every size is checked to add up.
std::vector<TRecord> Records(const std::string &emf) {
  std::vector<TRecord> out;
  size_t at = 0;
  while (at + 8 <= emf.size()) {
    TRecord probe{0, emf.substr(at, 8)};
    const uint32_t type = probe.U32(0), size = probe.U32(4);
    EXPECT_EQ(size % 4, 0u) << "record " << out.size();
    if (size < 8 || at + size > emf.size()) {
      ADD_FAILURE() << "record " << out.size() << " overruns the file";
      break;
    }
    out.push_back({type, emf.substr(at + 8, size - 8)});
    at += size;
  }
  EXPECT_EQ(at, emf.size());
  return out;
}

std::vector<TRecord> OfType(const std::vector<TRecord> &records, uint32_t type) {
  std::vector<TRecord> out;
  for (const TRecord &r : records)
    if (r.type == type) out.push_back(r);
  return out;
}

// The points of a POLYLINE16 record: bounds (16 bytes), count, then x, y pairs.
std::vector<TPoint> Points16(const TRecord &r) {
  std::vector<TPoint> pts;
  const uint32_t n = r.U32(16);
  for (uint32_t i = 0; i < n; ++i)
    pts.push_back({r.I16(20 + 4 * i), r.I16(22 + 4 * i)});
  return pts;
}

constexpr uint32_t Header = 1, Polygon16 = 86, Polyline16 = 87, LineTo = 54, MoveTo = 27,
                   ExtCreatePen = 95, SelectObject = 37, DeleteObject = 40, CreateBrush = 39,
                   CreateFont = 82, ExtTextOutW = 84, Eof = 14, Rectangle = 43;

} // namespace

// 16 × 11 cm at 110 units per inch: 693 × 476 units, framed as 160,02 × 109,91 mm.
TEST(EmfCanvas, HeaderFramesThePictureAndCountsTheFile) {
  THalfEm metrics;
  EmfCanvas c(693, 476, metrics);
  c.FillRect({0, 0, 693, 476}, Rgb(0xFFFFFF));
  const std::string emf = c.Bytes();
  const std::vector<TRecord> r = Records(emf);
  ASSERT_GE(r.size(), 3u);
  const TRecord &h = r[0];
  EXPECT_EQ(h.type, Header);
  EXPECT_EQ(h.body.size(), 100u);
  const std::vector<int32_t> bounds = {h.I32(0), h.I32(4), h.I32(8), h.I32(12)};
  const std::vector<int32_t> frame = {h.I32(16), h.I32(20), h.I32(24), h.I32(28)};
  EXPECT_EQ(bounds, (std::vector<int32_t>{0, 0, 692, 475}));
  EXPECT_EQ(frame, (std::vector<int32_t>{0, 0, 16002, 10991}));
  EXPECT_EQ(h.U32(32), 0x464D4520u); // " EMF"
  EXPECT_EQ(h.U32(36), 0x00010000u);
  EXPECT_EQ(h.U32(40), emf.size());
  EXPECT_EQ(h.U32(44), r.size());
  // The reference device: 110 pixels per inch.
  EXPECT_EQ(h.I32(64), 1100);
  EXPECT_EQ(h.I32(72), 254);
  EXPECT_EQ(r.back().type, Eof);
  // The white background: a brush of its colour, no outline, one unit over each far edge.
  const std::vector<TRecord> rect = OfType(r, Rectangle);
  ASSERT_EQ(rect.size(), 1u);
  EXPECT_EQ(rect[0].I32(8), 694);
  EXPECT_EQ(OfType(r, CreateBrush)[0].U32(8), 0xFFFFFFu);
  EXPECT_EQ(OfType(r, SelectObject)[0].U32(0), 0x80000008u); // NULL_PEN
}

// Readers draw user-styled pens solid, so a dashed line is its dashes: solid polylines with
// flat ends, the pattern running on over corners and round a closed outline.
TEST(EmfCanvas, DashedLinesAreWrittenAsTheirDashes) {
  struct TCase {
    std::vector<TPoint> path;
    bool closed;
    std::vector<std::vector<TPoint>> dashes;
  };
  const TCase cases[] = {
      {{{0, 0}, {30, 0}}, false, {{{0, 0}, {8, 0}}, {{12, 0}, {20, 0}}, {{24, 0}, {30, 0}}}},
      {{{0, 0}, {5, 0}, {5, 20}},
       false,
       {{{0, 0}, {5, 0}, {5, 3}}, {{5, 7}, {5, 15}}, {{5, 19}, {5, 20}}}},
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}},
       true,
       {{{0, 0}, {8, 0}}, {{10, 2}, {10, 10}}, {{6, 10}, {0, 10}, {0, 8}}, {{0, 4}, {0, 0}}}},
  };
  for (const TCase &k : cases) {
    THalfEm metrics;
    EmfCanvas c(100, 100, metrics);
    c.SetPen({2, Rgb(0xFF0000), {8, 4}});
    c.SetBrushColor(Rgb(0x00FF00));
    c.SetBrushSolid(true);
    if (k.closed) {
      c.Polygon(k.path);
    } else if (k.path.size() == 2) {
      c.MoveTo(k.path[0].x, k.path[0].y);
      c.LineTo(k.path[1].x, k.path[1].y);
    } else {
      c.Polyline(k.path);
    }
    const std::vector<TRecord> r = Records(c.Bytes());
    EXPECT_TRUE(OfType(r, LineTo).empty());
    const std::vector<TRecord> pens = OfType(r, ExtCreatePen);
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(pens[0].U32(20), 0x00010200u); // geometric, solid, flat ends
    EXPECT_EQ(pens[0].U32(24), 2u);
    EXPECT_EQ(pens[0].U32(32), 0x0000FFu);
    EXPECT_EQ(pens[0].U32(40), 0u); // no style entries
    const std::vector<TRecord> lines = OfType(r, Polyline16);
    ASSERT_EQ(lines.size(), k.dashes.size());
    for (size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(Points16(lines[i]), k.dashes[i]) << "dash " << i;
    // A closed outline is filled first, without a pen.
    const std::vector<TRecord> fills = OfType(r, Polygon16);
    EXPECT_EQ(fills.size(), k.closed ? 1u : 0u);
  }
}

TEST(EmfCanvas, SolidLinesMoveAndDrawWithRoundEnds) {
  THalfEm metrics;
  EmfCanvas c(100, 100, metrics);
  c.SetPen({3, Rgb(0x0000FF), {}});
  c.MoveTo(1, 2);
  c.LineTo(30, 40);
  c.LineTo(50, 40); // goes on from where the last line ended
  const std::vector<TRecord> r = Records(c.Bytes());
  EXPECT_EQ(OfType(r, ExtCreatePen)[0].U32(20), 0x00010000u);
  ASSERT_EQ(OfType(r, MoveTo).size(), 1u);
  EXPECT_EQ(OfType(r, MoveTo)[0].I32(0), 1);
  const std::vector<TRecord> to = OfType(r, LineTo);
  ASSERT_EQ(to.size(), 2u);
  EXPECT_EQ(to[1].I32(0), 50);
  EXPECT_EQ(to[1].I32(4), 40);
}

// Replaced pens and brushes and released fonts are deleted, and their slots used again; the
// header counts the slots.
TEST(EmfCanvas, ObjectsAreDeletedWhenReplaced) {
  THalfEm metrics;
  EmfCanvas c(100, 100, metrics);
  c.SetPen({1, 0, {}});
  c.Polyline({{0, 0}, {1, 1}});
  c.SetPen({1, 0, {}}); // the same pen: nothing new
  c.Polyline({{0, 0}, {2, 2}});
  c.SetPen({2, 0, {}});
  c.Polyline({{0, 0}, {3, 3}});
  const TFontHandle f = c.CreateFont({-12, 0, 0, 400, fqProof, u"Arial"});
  const TFontHandle old = c.SelectFont(f);
  c.SelectFont(old);
  c.DeleteFont(f);
  const std::vector<TRecord> r = Records(c.Bytes());
  const std::vector<TRecord> pens = OfType(r, ExtCreatePen);
  ASSERT_EQ(pens.size(), 2u);
  EXPECT_EQ(pens[0].U32(0), 1u);
  EXPECT_EQ(pens[1].U32(0), 2u);
  const std::vector<TRecord> deleted = OfType(r, DeleteObject);
  ASSERT_EQ(deleted.size(), 2u);
  EXPECT_EQ(deleted[0].U32(0), 1u);               // the first pen, once the second is selected
  EXPECT_EQ(OfType(r, CreateFont)[0].U32(0), 1u); // its slot again
  EXPECT_EQ(deleted[1].U32(0), 1u);
  // The font is deselected (system font) before it is deleted.
  const std::vector<TRecord> selects = OfType(r, SelectObject);
  EXPECT_EQ(selects.back().U32(0), 0x8000000Du);
  EXPECT_EQ(r[0].I16(48), 3); // slots 0 (the file), 1 and 2
}

TEST(EmfCanvas, TextsCarryFontEscapementAndAdvances) {
  THalfEm metrics;
  EmfCanvas c(300, 300, metrics);
  const TFontHandle f = c.CreateFont({-15, 900, 900, 700, fqAntialiased, u"Arial Narrow"});
  c.SelectFont(f);
  EXPECT_DOUBLE_EQ(c.TextExtent(u"abc"), 22.5);
  c.SetBkModeTransparent();
  c.SetTextAlignBaseline();
  c.SetTextColor(Rgb(0x2040C0));
  c.TextOut(50, 60, u"abc");
  const std::vector<TRecord> r = Records(c.Bytes());

  const TRecord font = OfType(r, CreateFont).at(0);
  EXPECT_EQ(font.body.size(), 96u);
  EXPECT_EQ(font.I32(4), -15);
  EXPECT_EQ(font.I32(12), 900); // escapement, tenths of a degree
  EXPECT_EQ(font.I32(16), 900); // orientation
  EXPECT_EQ(font.I32(20), 700);
  EXPECT_EQ(static_cast<int>(font.body[27]), 1); // default character set
  EXPECT_EQ(static_cast<int>(font.body[28]), 4); // TrueType precision
  EXPECT_EQ(static_cast<int>(font.body[30]), fqAntialiased);
  std::u16string face;
  for (size_t i = 32; font.body[i] != 0 || font.body[i + 1] != 0; i += 2)
    face += static_cast<char16_t>(static_cast<unsigned char>(font.body[i]) |
                                  (static_cast<unsigned char>(font.body[i + 1]) << 8));
  EXPECT_EQ(face, u"Arial Narrow");

  EXPECT_EQ(OfType(r, 18).at(0).U32(0), 1u);  // transparent background
  EXPECT_EQ(OfType(r, 22).at(0).U32(0), 24u); // baseline alignment
  EXPECT_EQ(OfType(r, 24).at(0).U32(0), 0xC04020u);

  const TRecord t = OfType(r, ExtTextOutW).at(0);
  EXPECT_EQ(t.I32(28), 50); // reference point
  EXPECT_EQ(t.I32(32), 60);
  ASSERT_EQ(t.U32(36), 3u); // characters
  const uint32_t str = t.U32(40) - 8, dx = t.U32(64) - 8;
  EXPECT_EQ(t.body.substr(str, 6), std::string("a\0b\0c\0", 6));
  // 7,5 per character, rounded along the text: 8, 15, 22 (22,5 to even).
  EXPECT_EQ(t.I32(dx), 8);
  EXPECT_EQ(t.I32(dx + 4), 7);
  EXPECT_EQ(t.I32(dx + 8), 7);
  // The text's bounds: upwards from the reference point, left of it.
  EXPECT_EQ(t.I32(0), 35);
  EXPECT_EQ(t.I32(8), 55);
}
