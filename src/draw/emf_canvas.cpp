// Enhanced Metafile records (MS-EMF): header, object creation and selection, pens, brushes,
// polygons, polylines, ellipses, fonts with escapement, ExtTextOutW, end of file.
#include "draw/emf_canvas.h"

#include "numeric/elementary_functions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// Record types.
constexpr uint32_t EMR_HEADER = 1;
constexpr uint32_t EMR_POLYGON = 3;
constexpr uint32_t EMR_POLYLINE = 4;
constexpr uint32_t EMR_EOF = 14;
constexpr uint32_t EMR_SETBKMODE = 18;
constexpr uint32_t EMR_SETTEXTALIGN = 22;
constexpr uint32_t EMR_SETTEXTCOLOR = 24;
constexpr uint32_t EMR_MOVETOEX = 27;
constexpr uint32_t EMR_SELECTOBJECT = 37;
constexpr uint32_t EMR_CREATEBRUSHINDIRECT = 39;
constexpr uint32_t EMR_DELETEOBJECT = 40;
constexpr uint32_t EMR_ELLIPSE = 42;
constexpr uint32_t EMR_RECTANGLE = 43;
constexpr uint32_t EMR_LINETO = 54;
constexpr uint32_t EMR_EXTCREATEFONTINDIRECTW = 82;
constexpr uint32_t EMR_EXTTEXTOUTW = 84;
constexpr uint32_t EMR_POLYGON16 = 86;
constexpr uint32_t EMR_POLYLINE16 = 87;
constexpr uint32_t EMR_EXTCREATEPEN = 95;

// Stock objects.
constexpr uint32_t NULL_BRUSH = 0x80000005;
// The high bit marks a stock object: it needs no create record and takes no slot in handleUsed_.
// UsePen and UseBrush store handle 0 while one is selected, which FreeHandle ignores.
constexpr uint32_t NULL_PEN = 0x80000008;
constexpr uint32_t SYSTEM_FONT = 0x8000000D;

constexpr uint32_t PS_GEOMETRIC = 0x00010000;
constexpr uint32_t PS_ENDCAP_FLAT = 0x00000200;
constexpr uint32_t BS_SOLID = 0;
constexpr uint32_t TRANSPARENT = 1;
constexpr uint32_t TA_BASELINE = 24;
constexpr uint32_t GM_COMPATIBLE = 1;
constexpr uint8_t DEFAULT_CHARSET = 1;
constexpr uint8_t OUT_TT_PRECIS = 4;

// The reference device: 1100 pixels on 254 mm, that is 110 pixels per inch.
constexpr int32_t DevicePixels = 1100;
constexpr int32_t DeviceMillimetres = 254;
static_assert(DevicePixels * 254 / (DeviceMillimetres * 10) == EmfCanvas::UnitsPerInch);

// Bytes are shifted out lowest first, so the file is little-endian whatever the byte order of the
// machine writing it.
void U32(std::string &s, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void I32(std::string &s, int32_t v) {
  U32(s, static_cast<uint32_t>(v));
}
void U16(std::string &s, uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
void F32(std::string &s, float v) {
  uint32_t bits;
  // Copies the bit pattern of the float; a cast would convert the value to an integer instead.
  std::memcpy(&bits, &v, 4);
  U32(s, bits);
}
void Rect(std::string &s, const TRect &r) {
  I32(s, r.Left);
  I32(s, r.Top);
  I32(s, r.Right);
  I32(s, r.Bottom);
}
// COLORREF: red in the lowest byte, as our colours.
uint32_t ColorRef(TColor c) {
  return static_cast<uint32_t>(c) & 0xFFFFFF;
}

// Tells whether a point list may use the 16-bit record types, which take 4 bytes a point instead
// of 8. One coordinate outside the range sends the whole list to the 32-bit form.
bool Fits16(const std::vector<TPoint> &points) {
  return std::all_of(points.begin(), points.end(), [](const TPoint &p) {
    return p.x >= -32768 && p.x <= 32767 && p.y >= -32768 && p.y <= 32767;
  });
}

// Inclusive bounds of a point list, grown by pad.
TRect PointBounds(const std::vector<TPoint> &points, int32_t pad) {
  // Needs at least one point. Polygon and Polyline return early on an empty list, and Dashes
  // passes two points or more.
  TRect r{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const TPoint &p : points) {
    r.Left = std::min(r.Left, p.x);
    r.Top = std::min(r.Top, p.y);
    r.Right = std::max(r.Right, p.x);
    r.Bottom = std::max(r.Bottom, p.y);
  }
  InflateRect(r, pad);
  return r;
}

} // namespace

// A size below 1 is raised to 1, so that the inclusive bounds in the header, 0 to width_ - 1,
// never turn negative.
EmfCanvas::EmfCanvas(int width, int height, TextMetrics &metrics)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), metrics_(metrics) {}

// Appends one record: type, total size, body, zero padding. A body of 5 bytes gets 3 zeros and the
// size 8 + 5 + 3 = 16; the outer remainder keeps an already aligned body from getting 4 more. The
// count kept here goes into the header.
void EmfCanvas::Record(uint32_t type, const std::string &body) {
  // Every record is a multiple of four bytes long.
  std::string r;
  U32(r, type);
  U32(r, static_cast<uint32_t>(8 + body.size() + (4 - body.size() % 4) % 4));
  r += body;
  r.append((4 - body.size() % 4) % 4, '\0');
  records_ += r;
  ++recordCount_;
}

// Hands out the lowest free index of the file's object table. The search starts at 1 because 0
// stands for "no object of ours" in the pen and brush code. The table does not shrink when a
// handle is freed, so its size is the largest number of slots needed at once, which Bytes writes
// to the header.
uint32_t EmfCanvas::NewHandle() {
  for (uint32_t i = 1; i < handleUsed_.size(); ++i)
    if (!handleUsed_[i]) {
      handleUsed_[i] = true;
      return i;
    }
  handleUsed_.push_back(true);
  return static_cast<uint32_t>(handleUsed_.size() - 1);
}

// Writes the delete record and makes the index reusable. The object must no longer be selected, so
// callers select its replacement first.
void EmfCanvas::FreeHandle(uint32_t handle) {
  if (handle == 0 || handle >= handleUsed_.size()) return;
  std::string b;
  U32(b, handle);
  Record(EMR_DELETEOBJECT, b);
  handleUsed_[handle] = false;
}

void EmfCanvas::Select(uint32_t object) {
  std::string b;
  U32(b, object);
  Record(EMR_SELECTOBJECT, b);
}

// Brings the file's pen in line with the one wanted and writes nothing when it is already
// selected. The new pen is created and selected before the old one is deleted, so the two never
// share a handle: with the old pen in slot 1 the new one may get 2, and slot 1 is free again
// afterwards.
void EmfCanvas::UsePen(const TFilePen &pen) {
  if (filePenKnown_ && pen == filePen_) return;
  const uint32_t old = filePenHandle_;
  if (pen.none) {
    Select(NULL_PEN);
    filePenHandle_ = 0;
  } else {
    const uint32_t h = NewHandle();
    std::string b;
    U32(b, h);
    U32(b, 0); // no brush bitmap
    U32(b, 0);
    U32(b, 0);
    U32(b, 0);
    // Flat caps are asked for by dashed outlines: round caps would add half the pen width at both
    // ends of a dash and narrow the gaps.
    U32(b, PS_GEOMETRIC | (pen.flat ? PS_ENDCAP_FLAT : 0)); // solid, round joins
    U32(b, static_cast<uint32_t>(pen.width));
    U32(b, BS_SOLID);
    U32(b, ColorRef(pen.color));
    U32(b, 0); // hatch
    U32(b, 0); // no style entries
    Record(EMR_EXTCREATEPEN, b);
    Select(h);
    filePenHandle_ = h;
  }
  FreeHandle(old);
  filePen_ = pen;
  filePenKnown_ = true;
}

// Same scheme as UsePen. For a hollow brush the colour does not matter, so a change of colour
// alone writes no record.
void EmfCanvas::UseBrush(bool solid, TColor color) {
  color = ColorRef(color);
  if (fileBrushKnown_ && solid == fileBrushSolid_ && (!solid || color == fileBrushColor_)) return;
  const uint32_t old = fileBrushHandle_;
  if (!solid) {
    Select(NULL_BRUSH);
    fileBrushHandle_ = 0;
  } else {
    const uint32_t h = NewHandle();
    std::string b;
    U32(b, h);
    U32(b, BS_SOLID);
    U32(b, ColorRef(color));
    U32(b, 0);
    Record(EMR_CREATEBRUSHINDIRECT, b);
    Select(h);
    fileBrushHandle_ = h;
    fileBrushColor_ = color;
  }
  FreeHandle(old);
  fileBrushSolid_ = solid;
  fileBrushKnown_ = true;
}

// MoveTo only notes the position; the move record is written here, when a line really starts
// elsewhere than where the file's last one ended. Connected LineTo calls therefore need no moves
// between them.
void EmfCanvas::SyncPosition() {
  if (pos_ == filePos_) return;
  std::string b;
  I32(b, pos_.x);
  I32(b, pos_.y);
  Record(EMR_MOVETOEX, b);
  filePos_ = pos_;
}

void EmfCanvas::Points(uint32_t type32, uint32_t type16, const std::vector<TPoint> &points) {
  // The bounds must cover the stroke as well as the points, so the wanted pen has to be selected
  // before this call. A pen 5 wide gives a pad of 5 / 2 + 1 = 3.
  const int32_t pad = (filePen_.none ? 0 : filePen_.width / 2) + 1;
  const TRect bounds = PointBounds(points, pad);
  std::string b;
  Rect(b, bounds);
  U32(b, static_cast<uint32_t>(points.size()));
  const bool small = Fits16(points);
  for (const TPoint &p : points) {
    if (small) {
      U16(b, static_cast<uint16_t>(static_cast<int16_t>(p.x)));
      U16(b, static_cast<uint16_t>(static_cast<int16_t>(p.y)));
    } else {
      I32(b, p.x);
      I32(b, p.y);
    }
  }
  Record(small ? type16 : type32, b);
}

// Splits a path into one solid polyline per dash; a dash that passes a corner keeps the corner
// point. With dashes 6, 3 and a first segment 10 long, it draws 0 to 6, skips 6 to 9 and starts a
// dash at 9, whose remaining 5 units run on into the next segment. Needs a non-empty path and a
// pattern as left by SetPen, with at least one positive "on" length, or the walk would not end.
void EmfCanvas::Dashes(const std::vector<TPoint> &path, bool closed) {
  std::vector<TPoint> pts = path;
  if (closed) pts.push_back(path.front());
  UsePen({pen_.width, pen_.color, true, false});
  // The pattern runs on along the whole path: dash k of the array is "on" for even k.
  size_t k = 0;
  double left = pen_.dashes[0];
  std::vector<TPoint> dash;
  for (size_t i = 1; i < pts.size(); ++i) {
    const double x0 = pts[i - 1].x, y0 = pts[i - 1].y;
    const double dx = pts[i].x - x0, dy = pts[i].y - y0;
    const double len = Hypot(dx, dy);
    double at = 0;
    // A segment of length zero is passed over, which also keeps the divisions by len valid.
    while (len > 0 && at < len) {
      const double step = std::min(left, len - at);
      const bool on = k % 2 == 0;
      if (on) {
        // Both ends are computed from the segment's start and rounded only here, so rounding
        // errors do not add up along the path.
        const TPoint a{RoundPx(x0 + dx * at / len), RoundPx(y0 + dy * at / len)};
        const TPoint b{RoundPx(x0 + dx * (at + step) / len), RoundPx(y0 + dy * (at + step) / len)};
        if (dash.empty()) dash.push_back(a);
        // Short steps can round to the same pixel; the repeated point is left out.
        if (!(dash.back() == b)) dash.push_back(b);
      }
      at += step;
      left -= step;
      // The tolerance absorbs the floating-point remainder of the subtractions, which would
      // otherwise leave a tiny extra piece before the pattern moves on.
      if (left <= 1e-9) {
        if (on && dash.size() >= 1) {
          // A dash that fell on one pixel is written as a line of two equal points, since a
          // polyline needs two.
          if (dash.size() == 1) dash.push_back(dash[0]);
          Points(EMR_POLYLINE, EMR_POLYLINE16, dash);
          dash.clear();
        }
        k = (k + 1) % pen_.dashes.size();
        left = pen_.dashes[k];
      }
    }
  }
  // The path ended in the middle of a dash; what was collected is still to be written.
  if (!dash.empty()) {
    if (dash.size() == 1) dash.push_back(dash[0]);
    Points(EMR_POLYLINE, EMR_POLYLINE16, dash);
  }
}

// Leaves the null pen selected in the file but pen_ untouched, so the next outline brings its own
// pen back through UsePen. The brush is put back at the end.
void EmfCanvas::FillRect(const TRect &box, TColor color) {
  UsePen({0, 0, false, true});
  UseBrush(true, color);
  // Without an outline the platform fills one pixel short on the right and at the bottom.
  std::string b;
  Rect(b, {box.Left, box.Top, box.Right + 1, box.Bottom + 1});
  Record(EMR_RECTANGLE, b);
  UseBrush(brushSolid_, brushColor_);
}

void EmfCanvas::MoveTo(int32_t x, int32_t y) {
  pos_ = {x, y};
}

void EmfCanvas::LineTo(int32_t x, int32_t y) {
  const TPoint to{x, y};
  if (!pen_.dashes.empty()) {
    // The polyline records neither use nor move the file's current position, so only pos_
    // advances; a solid line that follows gets its move from SyncPosition. The dash pattern starts
    // afresh with each call.
    Dashes({pos_, to}, false);
    pos_ = to;
    return;
  }
  UsePen({pen_.width, pen_.color, false, false});
  SyncPosition();
  std::string b;
  I32(b, x);
  I32(b, y);
  Record(EMR_LINETO, b);
  pos_ = filePos_ = to;
}

void EmfCanvas::Polygon(const std::vector<TPoint> &points) {
  if (points.empty()) return;
  if (pen_.dashes.empty()) {
    UsePen({pen_.width, pen_.color, false, false});
    UseBrush(brushSolid_, brushColor_);
    Points(EMR_POLYGON, EMR_POLYGON16, points);
    return;
  }
  // With a dashed outline the fill goes first, without a pen, so that the dashes lie on top of it.
  if (brushSolid_) {
    UsePen({0, 0, false, true});
    UseBrush(true, brushColor_);
    Points(EMR_POLYGON, EMR_POLYGON16, points);
  }
  Dashes(points, true);
}

void EmfCanvas::Polyline(const std::vector<TPoint> &points) {
  if (points.empty()) return;
  if (!pen_.dashes.empty()) {
    Dashes(points, false);
    return;
  }
  UsePen({pen_.width, pen_.color, false, false});
  Points(EMR_POLYLINE, EMR_POLYLINE16, points);
}

void EmfCanvas::Ellipse(const TRect &box) {
  // Circles are drawn with solid pens only; a dashed pen would draw its outline solid here.
  UsePen({pen_.width, pen_.color, !pen_.dashes.empty(), false});
  UseBrush(brushSolid_, brushColor_);
  std::string b;
  Rect(b, box);
  Record(EMR_ELLIPSE, b);
}

// Only remembers the colour; a record is written when a later shape calls UseBrush.
void EmfCanvas::SetBrushColor(TColor color) {
  brushColor_ = ColorRef(color);
}

void EmfCanvas::SetBrushSolid(bool solid) {
  brushSolid_ = solid;
}

void EmfCanvas::SetPen(const TPen &pen) {
  pen_ = pen;
  pen_.width = std::max(pen_.width, 1);
  // A dash array without any "on" length would never finish a dash.
  if (std::none_of(pen_.dashes.begin(), pen_.dashes.end(), [](int d) { return d > 0; }))
    pen_.dashes.clear();
  // A negative length would make Dashes step backwards, so it counts as zero.
  for (int &d : pen_.dashes)
    d = std::max(d, 0);
}

void EmfCanvas::SetBkModeTransparent() {
  if (fileTransparent_) return;
  std::string b;
  U32(b, TRANSPARENT);
  Record(EMR_SETBKMODE, b);
  fileTransparent_ = true;
}

void EmfCanvas::SetTextAlignBaseline() {
  if (fileBaseline_) return;
  std::string b;
  U32(b, TA_BASELINE);
  Record(EMR_SETTEXTALIGN, b);
  fileBaseline_ = true;
}

void EmfCanvas::SetTextColor(TColor color) {
  // System colours are resolved before the comparison, so clWindow and plain white count as the
  // same colour and cause no second record.
  const TColor c = static_cast<TColor>(ColorRef(ColorToRgb(color)));
  if (c == fileTextColor_) return;
  std::string b;
  U32(b, ColorRef(c));
  Record(EMR_SETTEXTCOLOR, b);
  fileTextColor_ = c;
}

// Writes the font into the file without selecting it. The returned id is separate from the file's
// handle: handles are reused after deletion, ids just count up.
TFontHandle EmfCanvas::CreateFont(const TLogFont &font) {
  const uint32_t h = NewHandle();
  std::string b;
  U32(b, h);
  I32(b, font.height);
  I32(b, 0); // width: the font's own
  I32(b, font.escapement);
  I32(b, font.orientation);
  I32(b, font.weight);
  b += '\0'; // italic
  b += '\0'; // underline
  b += '\0'; // strike-out
  b += static_cast<char>(DEFAULT_CHARSET);
  b += static_cast<char>(OUT_TT_PRECIS);
  b += '\0'; // clip precision
  b += static_cast<char>(font.quality);
  b += '\0'; // pitch and family
  // The face name fills a fixed field of 32 code units; at most 31 are taken from the name, so the
  // last is always zero.
  for (size_t i = 0; i < 32; ++i)
    U16(b, i < font.face.size() && i < 31 ? static_cast<uint16_t>(font.face[i]) : 0);
  Record(EMR_EXTCREATEFONTINDIRECTW, b);
  const TFontHandle id = nextFont_++;
  fonts_[id] = {font, h};
  return id;
}

// Returns the font selected before, so the caller can put it back. An id not in fonts_ means no
// font: the stock font is selected if one of ours was in use.
TFontHandle EmfCanvas::SelectFont(TFontHandle font) {
  const TFontHandle old = font_;
  const auto it = fonts_.find(font);
  if (it == fonts_.end()) {
    if (font_ != 0) Select(SYSTEM_FONT);
    font_ = 0;
  } else if (font != font_) {
    Select(it->second.second);
    font_ = font;
  }
  return old;
}

void EmfCanvas::DeleteFont(TFontHandle font) {
  const auto it = fonts_.find(font);
  if (it == fonts_.end()) return;
  // Deselected first, so that the delete record does not name the font in use.
  if (font == font_) SelectFont(0);
  FreeHandle(it->second.second);
  fonts_.erase(it);
}

double EmfCanvas::TextExtent(std::u16string_view text) {
  const auto it = fonts_.find(font_);
  TLogFont f;
  if (it != fonts_.end())
    f = it->second.first;
  else
    f = {-16, 0, 0, 400, fqProof, u"Arial"};
  // Measured unrotated, so the result is the length along the base line whatever the text's angle.
  f.escapement = f.orientation = 0;
  return metrics_.TextExtent(f, text);
}

void EmfCanvas::TextOut(int32_t x, int32_t y, std::u16string_view text) {
  if (text.empty()) return;
  const auto it = fonts_.find(font_);
  const TLogFont font =
      it != fonts_.end() ? it->second.first : TLogFont{-16, 0, 0, 400, fqProof, u"Arial"};
  // The advance of every code unit, rounded along the text so that no error builds up; the
  // second half of a surrogate pair advances by nothing.
  std::vector<int32_t> dx(text.size(), 0);
  int32_t before = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t end = i + 1;
    const bool pair = text[i] >= 0xD800 && text[i] < 0xDC00 && end < text.size() &&
                      text[end] >= 0xDC00 && text[end] < 0xE000;
    if (pair) ++end;
    // Whole prefixes are measured and the advance is the difference of their rounded widths.
    // Prefixes of 5.4, 10.8 and 16.2 round to 5, 11 and 16 and give 5, 6 and 5; rounding 5.4 three
    // times would end a pixel short.
    const int32_t upto = RoundPx(TextExtent(text.substr(0, end)));
    dx[i] = upto - before;
    before = upto;
    if (pair) ++i;
  }
  // Font heights may be negative, as in the fallback font's -16; only the size matters for the
  // box.
  const double h = std::abs(font.height);
  // Escapement is in tenths of a degree: 900 becomes a quarter turn.
  const double a = font.escapement / 10.0 * std::numbers::pi / 180;
  const double c = Cos(a), s = Sin(a);
  TRect box{x, y, x, y};
  // The box spans the four corners of the text, from the font height above the base line to 0.35
  // of it below, turned about (x, y). Device y grows downwards, hence the minus signs: at 90
  // degrees the text runs up the page.
  for (const auto &[along, up] :
       {std::pair{0.0, h}, {double(before), h}, {0.0, -0.35 * h}, {double(before), -0.35 * h}}) {
    const int32_t px = RoundPx(x + c * along - s * up), py = RoundPx(y - s * along - c * up);
    box.Left = std::min(box.Left, px);
    box.Right = std::max(box.Right, px);
    box.Top = std::min(box.Top, py);
    box.Bottom = std::max(box.Bottom, py);
  }

  const uint32_t n = static_cast<uint32_t>(text.size());
  // Offsets count from the start of the record: 8 bytes of type and size plus 68 of fixed fields
  // make 76, so a field added below must change it. The string is padded to four bytes to align
  // the advances: 3 code units take 6 bytes, padded to 8, and the advances start at 84.
  const uint32_t stringAt = 76, stringBytes = (2 * n + 3) / 4 * 4;
  std::string b;
  Rect(b, box);
  U32(b, GM_COMPATIBLE);
  // Page units to hundredths of a millimetre.
  F32(b, 2540.0f / UnitsPerInch);
  F32(b, 2540.0f / UnitsPerInch);
  I32(b, x);
  I32(b, y);
  U32(b, n);
  U32(b, stringAt);
  U32(b, 0); // options: neither clipped nor opaque
  Rect(b, {0, 0, -1, -1});
  U32(b, stringAt + stringBytes);
  for (char16_t ch : text)
    U16(b, static_cast<uint16_t>(ch));
  b.append(stringBytes - 2 * n, '\0');
  for (int32_t d : dx)
    I32(b, d);
  Record(EMR_EXTTEXTOUTW, b);
}

TColor EmfCanvas::ColorToRgb(TColor color) {
  if (!IsSystemColor(color)) return color;
  if (color == clGrayText) return Rgb(0x6D6D6D);
  if (color == clWindow) return Rgb(0xFFFFFF);
  // Any other system colour becomes black.
  return 0;
}

// Puts the header in front of the records and the end record behind them. The totals are taken at
// the time of the call and nothing is changed, so drawing may go on afterwards.
std::string EmfCanvas::Bytes() const {
  std::string eof;
  U32(eof, EMR_EOF);
  U32(eof, 20);
  U32(eof, 0);  // no palette entries
  U32(eof, 16); // offset of the (empty) palette
  U32(eof, 20); // size again, at the end

  // Must equal the bytes appended to h below, since readers find the first record by it.
  constexpr uint32_t headerSize = 108;
  std::string h;
  U32(h, EMR_HEADER);
  U32(h, headerSize);
  // Bounds in device units (inclusive), frame in hundredths of a millimetre.
  Rect(h, {0, 0, width_ - 1, height_ - 1});
  Rect(h,
       {0, 0, RoundPx(width_ * 2540.0 / UnitsPerInch), RoundPx(height_ * 2540.0 / UnitsPerInch)});
  U32(h, 0x464D4520); // " EMF"
  U32(h, 0x00010000);
  U32(h, static_cast<uint32_t>(headerSize + records_.size() + eof.size()));
  // The header and the end record do not pass through Record, hence the 2.
  U32(h, recordCount_ + 2);
  U16(h, static_cast<uint16_t>(handleUsed_.size()));
  U16(h, 0);
  U32(h, 0); // no description
  U32(h, 0);
  U32(h, 0); // no palette
  I32(h, DevicePixels);
  I32(h, DevicePixels);
  I32(h, DeviceMillimetres);
  I32(h, DeviceMillimetres);
  U32(h, 0); // no pixel format
  U32(h, 0);
  U32(h, 0); // not OpenGL
  I32(h, DeviceMillimetres * 1000);
  I32(h, DeviceMillimetres * 1000);
  return h + records_ + eof;
}
