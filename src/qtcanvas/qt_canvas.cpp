// Canvas primitives on QPainter. Lines and shapes are drawn without anti-aliasing, as the
// platform canvas draws them; smoothness comes from the owner's supersampling.
#include "qtcanvas/qt_canvas.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QScreen>
#include <QString>

#include <cmath>

namespace {

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QPolygon ToQPolygon(const std::vector<TPoint> &points) {
  QPolygon poly;
  poly.reserve(static_cast<qsizetype>(points.size()));
  for (const TPoint &p : points)
    poly << QPoint(p.x, p.y);
  return poly;
}

// Used whenever the selected handle has no entry in fonts_, so text can be measured and drawn
// before any font is selected.
const TLogFont DefaultFont{-16, 0, 0, 400, fqProof, u"Arial"};

} // namespace

// The lowest byte is red, so 0xFF8000 gives red 0, green 128, blue 255. A system colour has to go
// through ColorToRgb first, because its bits are not channels.
QColor QtColor(TColor color) {
  const uint32_t c = static_cast<uint32_t>(color);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

QFont QtFont(const TLogFont &font) {
  QFont f(ToQString(font.face));
  // The sign of the height is dropped, so -16 and 16 both give 16 pixels. Qt accepts only sizes
  // above zero, hence the floor of 1.
  f.setPixelSize(std::max(std::abs(font.height), 1));
  f.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
  f.setHintingPreference(QFont::PreferNoHinting);
  if (font.quality == fqAntialiased) f.setStyleStrategy(QFont::PreferAntialias);
  if (font.quality == fqNonAntialiased) f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// The painter is borrowed and must outlive the canvas. The changed render hint stays on it
// afterwards, so a caller that goes on painting saves and restores around the canvas, as
// PaintFigureVector does.
QtCanvas::QtCanvas(QPainter &painter) : p_(painter) {
  p_.setRenderHint(QPainter::Antialiasing, false);
  pen_ = QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void QtCanvas::MoveTo(int32_t x, int32_t y) {
  pos_ = QPoint(x, y);
}

void QtCanvas::LineTo(int32_t x, int32_t y) {
  p_.setPen(pen_);
  p_.drawLine(pos_, QPoint(x, y));
  pos_ = QPoint(x, y);
}

void QtCanvas::Polygon(const std::vector<TPoint> &points) {
  p_.setPen(pen_);
  // Without a solid brush only the outline is drawn and whatever lies inside stays visible.
  p_.setBrush(brushSolid_ ? QBrush(QtColor(brushColor_)) : QBrush(Qt::NoBrush));
  p_.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

void QtCanvas::Polyline(const std::vector<TPoint> &points) {
  p_.setPen(pen_);
  p_.drawPolyline(ToQPolygon(points));
}

void QtCanvas::Ellipse(const TRect &box) {
  p_.setPen(pen_);
  p_.setBrush(brushSolid_ ? QBrush(QtColor(brushColor_)) : QBrush(Qt::NoBrush));
  // The box excludes its right and bottom edges; Qt's outline covers one pixel more.
  p_.drawEllipse(QRect(box.Left, box.Top, box.Right - box.Left - 1, box.Bottom - box.Top - 1));
}

void QtCanvas::SetBrushColor(TColor color) {
  brushColor_ = ColorToRgb(color);
}

void QtCanvas::SetBrushSolid(bool solid) {
  brushSolid_ = solid;
}

void QtCanvas::SetPen(const TPen &pen) {
  // Qt draws a pen of width 0 one pixel wide at any scale. At least 1 keeps the line scaling with
  // the painter and the dash division below defined.
  const int w = std::max(pen.width, 1);
  pen_ = QPen(QtColor(ColorToRgb(pen.color)), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  if (!pen.dashes.empty()) {
    // Qt counts dash lengths in pen widths.
    QList<qreal> pattern;
    for (int d : pen.dashes)
      pattern << std::max(d, 0) / static_cast<qreal>(w);
    // Qt needs dash and gap in pairs. With width 2, dashes 6, 4, 2 become 3, 2, 1 and then 3, 2,
    // 1, 1.
    if (pattern.size() % 2 != 0) pattern << pattern.back();
    pen_.setDashPattern(pattern);
    // Round caps would lengthen each dash by half a pen width at both ends and eat into the gaps.
    pen_.setCapStyle(Qt::FlatCap);
  }
}

void QtCanvas::SetBkModeTransparent() {
  p_.setBackgroundMode(Qt::TransparentMode);
}

void QtCanvas::SetTextColor(TColor color) {
  textColor_ = ColorToRgb(color);
}

// The QFont is built once here and kept beside its description, which still supplies the
// escapement and quality when text is drawn.
TFontHandle QtCanvas::CreateFont(const TLogFont &font) {
  const TFontHandle id = nextFont_++;
  fonts_[id] = {font, QtFont(font)};
  return id;
}

TFontHandle QtCanvas::SelectFont(TFontHandle font) {
  const TFontHandle old = font_;
  // An unknown or deleted handle selects 0, which falls back to DefaultFont.
  font_ = fonts_.count(font) ? font : 0;
  return old;
}

void QtCanvas::DeleteFont(TFontHandle font) {
  if (font == font_) font_ = 0;
  fonts_.erase(font);
}

const TLogFont &QtCanvas::Current() const {
  const auto it = fonts_.find(font_);
  return it != fonts_.end() ? it->second.first : DefaultFont;
}

double QtCanvas::TextExtent(std::u16string_view text) {
  const auto it = fonts_.find(font_);
  const QFont f = it != fonts_.end() ? it->second.second : QtFont(DefaultFont);
  // Measured along the baseline, ignoring escapement, with the metrics of the device being painted
  // on.
  return QFontMetricsF(f, p_.device()).horizontalAdvance(ToQString(text));
}

void QtCanvas::TextOut(int32_t x, int32_t y, std::u16string_view text) {
  const auto it = fonts_.find(font_);
  const QFont f = it != fonts_.end() ? it->second.second : QtFont(DefaultFont);
  const TLogFont &lf = Current();
  // Saving confines the shift, rotation, font and pen of this run, so later shapes keep their
  // coordinates.
  p_.save();
  p_.setRenderHint(QPainter::TextAntialiasing, lf.quality != fqNonAntialiased);
  // The origin moves to the baseline start before the rotation, so the text turns about that
  // point. An escapement of 900 rotates by -90 degrees and runs upwards.
  p_.translate(x, y);
  // Escapement counts counter-clockwise on a y-down device.
  if (lf.escapement != 0) p_.rotate(-lf.escapement / 10.0);
  p_.setFont(f);
  p_.setPen(QtColor(textColor_));
  p_.drawText(QPointF(0, 0), ToQString(text));
  p_.restore();
}

TColor QtCanvas::ColorToRgb(TColor color) {
  if (!IsSystemColor(color)) return color;
  const QPalette pal = QGuiApplication::palette();
  // System colours other than the two tested below take the window text colour.
  QColor c = pal.color(QPalette::WindowText);
  if (color == clGrayText) c = pal.color(QPalette::Disabled, QPalette::WindowText);
  if (color == clWindow) c = pal.color(QPalette::Base);
  // Packs in the order QtColor unpacks: red 255, green 128, blue 0 give 255 + 32768 = 33023.
  return c.red() + 256 * c.green() + 65536 * c.blue();
}

int QtCanvas::ScreenDpi() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}

// Needs no painter, so a layout can be measured for a metafile canvas, with fonts built by the
// same QtFont as on screen.
double QtTextMetrics::TextExtent(const TLogFont &font, std::u16string_view text) {
  return QFontMetricsF(QtFont(font)).horizontalAdvance(ToQString(text));
}
