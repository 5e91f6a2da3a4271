// Figure bitmaps, metafile pictures and the logo for the report page and the Word report.
#include "qtcanvas/figure_pictures.h"

#include "draw/emf_canvas.h"
#include "input/fault.h"
#include "input/file_io.h"
#include "numeric/elementary_functions.h"
#include "qtcanvas/qt_canvas.h"
#include "report/rtf_writer.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>

namespace {

constexpr int Supersampling = 3;
// Pixels per centimetre of the report page (96 per inch).
constexpr double PagePixelsPerCm = 37.8;

// Every 3 × 3 block of big becomes one pixel of the result, the mean of its colours.
QImage Reduce(const QImage &big, int w, int h) {
  QImage out(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    QRgb *row = reinterpret_cast<QRgb *>(out.scanLine(y));
    const QRgb *src[Supersampling];
    for (int k = 0; k < Supersampling; ++k)
      src[k] = reinterpret_cast<const QRgb *>(big.constScanLine(Supersampling * y + k));
    for (int x = 0; x < w; ++x) {
      // Most blocks are plain paper or plain ink: nine equal pixels give their own colour,
      // which is what the mean below gives for them.
      const QRgb first = src[0][Supersampling * x];
      bool plain = true;
      for (int k = 0; k < Supersampling && plain; ++k)
        for (int j = 0; j < Supersampling; ++j)
          plain = plain && src[k][Supersampling * x + j] == first;
      if (plain) {
        row[x] = qRgb(qRed(first), qGreen(first), qBlue(first));
        continue;
      }
      int r = 0, g = 0, b = 0;
      for (int k = 0; k < Supersampling; ++k)
        for (int j = 0; j < Supersampling; ++j) {
          const QRgb c = src[k][Supersampling * x + j];
          r += qRed(c);
          g += qGreen(c);
          b += qBlue(c);
        }
      constexpr int n = Supersampling * Supersampling;
      row[x] = qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
    }
  }
  return out;
}

} // namespace

void RenderFigure(QImage &target, int figure, const TParamValues &params, const TResults &results,
                  double s, bool interactive, std::vector<THitRect> *hits) {
  const int w = std::max(target.width(), 1), h = std::max(target.height(), 1);
  QImage big(Supersampling * w, Supersampling * h, QImage::Format_RGB32);
  if (big.isNull()) throw TFault("Slika je prevelika za crtanje.");
  big.fill(Qt::white);
  {
    QPainter painter(&big);
    QtCanvas canvas(painter);
    // The font quality belongs to this canvas alone, so it needs no restoring on a fault.
    canvas.SetFontQuality(fqAntialiased);
    TCanvasPainter p(canvas);
    p.DevScale = Supersampling * s;
    DrawFigure(p, figure, params, results, w / s, h / s, interactive);
    if (interactive && hits) {
      hits->clear();
      for (const THitRect &r : p.Hits)
        hits->push_back({r.Left / Supersampling, r.Top / Supersampling, r.Right / Supersampling + 1,
                         r.Bottom / Supersampling + 1, r.key});
    }
  }
  target = Reduce(big, w, h);
}

std::string PngFile(const QImage &image) {
  QImage img = image.convertToFormat(QImage::Format_RGB32);
  img.setDotsPerMeterX(3780); // 96 dots per inch
  img.setDotsPerMeterY(3780);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!img.save(&buffer, "PNG")) throw TFault("Slika se ne može spremiti kao PNG.");
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

THtmlPicture FigureBitmapFile(const TFigureFiles &files, int figure, double widthCm,
                              double heightCm) {
  THtmlPicture pic;
  pic.width = RoundPx(PagePixelsPerCm * widthCm);
  pic.height = RoundPx(PagePixelsPerCm * heightCm);
  pic.source = "fig_" + std::to_string(files.counter) + "_" + std::to_string(figure) + ".png";
  QImage image(std::max(RoundPx(pic.width * files.s), 1),
               std::max(RoundPx(pic.height * files.s), 1), QImage::Format_RGB32);
  RenderFigure(image, figure, *files.params, *files.results, files.s, false);
  if (files.kept)
    files.kept->push_back({files.folder + pic.source, PngFile(image)});
  else
    WriteFileAtomically(files.folder + pic.source, PngFile(image));
  return pic;
}

namespace {

// A canvas that hands everything on to another one with every position moved by (dx, dy), and
// keeps the box of all that was drawn (texts by their extent, rotation and font height).
class TCropCanvas : public Canvas {
public:
  TCropCanvas(Canvas &target, int32_t dx, int32_t dy) : t_(target), dx_(dx), dy_(dy) {}

  // The drawn box; empty (Left > Right) when nothing was drawn.
  TRect Drawn() const { return {left_, top_, right_, bottom_}; }

  void MoveTo(int32_t x, int32_t y) override {
    Note(x, y);
    t_.MoveTo(x + dx_, y + dy_);
  }
  void LineTo(int32_t x, int32_t y) override {
    Note(x, y);
    t_.LineTo(x + dx_, y + dy_);
  }
  void Polygon(const std::vector<TPoint> &points) override { t_.Polygon(Moved(points)); }
  void Polyline(const std::vector<TPoint> &points) override { t_.Polyline(Moved(points)); }
  void Ellipse(const TRect &box) override {
    Note(box.Left, box.Top);
    Note(box.Right, box.Bottom);
    t_.Ellipse({box.Left + dx_, box.Top + dy_, box.Right + dx_, box.Bottom + dy_});
  }
  void SetBrushColor(TColor color) override { t_.SetBrushColor(color); }
  void SetBrushSolid(bool solid) override { t_.SetBrushSolid(solid); }
  void SetPen(const TPen &pen) override {
    pen_ = (pen.width + 1) / 2;
    t_.SetPen(pen);
  }
  void SetBkModeTransparent() override { t_.SetBkModeTransparent(); }
  void SetTextAlignBaseline() override { t_.SetTextAlignBaseline(); }
  void SetTextColor(TColor color) override { t_.SetTextColor(color); }
  TFontHandle CreateFont(const TLogFont &font) override {
    const TFontHandle h = t_.CreateFont(font);
    fonts_[h] = font;
    return h;
  }
  TFontHandle SelectFont(TFontHandle font) override {
    font_ = font;
    return t_.SelectFont(font);
  }
  void DeleteFont(TFontHandle font) override {
    fonts_.erase(font);
    t_.DeleteFont(font);
  }
  double TextExtent(std::u16string_view text) override { return t_.TextExtent(text); }
  void TextOut(int32_t x, int32_t y, std::u16string_view text) override {
    const auto it = fonts_.find(font_);
    if (it != fonts_.end()) {
      // The run's box from its baseline: the font's height up, a quarter of it down.
      const double h = std::abs(it->second.height), w = t_.TextExtent(text);
      const double a = it->second.escapement / 10.0 * std::numbers::pi / 180;
      const double c = Cos(a), sn = Sin(a);
      for (const double along : {0.0, w})
        for (const double up : {-0.25 * h, h})
          Note(static_cast<int32_t>(std::lround(x + c * along - sn * up)),
               static_cast<int32_t>(std::lround(y - sn * along - c * up)), 0);
    }
    t_.TextOut(x + dx_, y + dy_, text);
  }
  TColor ColorToRgb(TColor color) override { return t_.ColorToRgb(color); }
  int ScreenDpi() override { return t_.ScreenDpi(); }

private:
  void Note(int32_t x, int32_t y) { Note(x, y, pen_); }
  void Note(int32_t x, int32_t y, int32_t grow) {
    left_ = std::min(left_, x - grow);
    top_ = std::min(top_, y - grow);
    right_ = std::max(right_, x + grow);
    bottom_ = std::max(bottom_, y + grow);
  }
  std::vector<TPoint> Moved(const std::vector<TPoint> &points) {
    std::vector<TPoint> m;
    m.reserve(points.size());
    for (const TPoint &q : points) {
      Note(q.x, q.y);
      m.push_back({q.x + dx_, q.y + dy_});
    }
    return m;
  }

  Canvas &t_;
  int32_t dx_, dy_;
  int32_t pen_ = 1;
  int32_t left_ = INT32_MAX, top_ = INT32_MAX, right_ = INT32_MIN, bottom_ = INT32_MIN;
  std::map<TFontHandle, TLogFont> fonts_;
  TFontHandle font_ = 0;
};

// The figure's box: 96 units an inch, so that its smallest texts (11 logical pixels) come out
// at 8 pt or more however far the drawing reaches.
constexpr double FigureUnitsPerInch = 96;
// White kept around the drawn box, in units.
constexpr int32_t CropMargin = 8;

} // namespace

namespace {

// The box, in units of 96 an inch, that the figure covers when drawn into widthCm × heightCm,
// with a margin; the whole box when it draws nothing.
TRect FigureBox(const TParamValues &params, const TResults &results, int figure, int w, int h) {
  QtTextMetrics metrics;
  TRect box;
  {
    EmfCanvas trial(w, h, metrics);
    TCropCanvas crop(trial, 0, 0);
    TCanvasPainter p(crop);
    DrawFigure(p, figure, params, results, w, h, false);
    box = crop.Drawn();
  }
  if (box.Left > box.Right) box = {0, 0, w, h};
  return {std::max(box.Left - CropMargin, 0), std::max(box.Top - CropMargin, 0),
          std::min(box.Right + CropMargin, w), std::min(box.Bottom + CropMargin, h)};
}

} // namespace

TFigureMetafile FigureEmf(const TParamValues &params, const TResults &results, int figure,
                          double widthCm, double heightCm) {
  const int w = RoundPx(widthCm / 2.54 * FigureUnitsPerInch);
  const int h = RoundPx(heightCm / 2.54 * FigureUnitsPerInch);
  QtTextMetrics metrics;
  // Drawn once to find what it covers, then again into a picture of that box alone (the same
  // layout, since the figure's box is the same).
  const TRect box = FigureBox(params, results, figure, w, h);
  const int cw = std::max(box.Right - box.Left, 1), ch = std::max(box.Bottom - box.Top, 1);
  EmfCanvas canvas(cw, ch, metrics);
  canvas.FillRect({0, 0, cw, ch}, Rgb(0xFFFFFF));
  TCropCanvas crop(canvas, -box.Left, -box.Top);
  TCanvasPainter p(crop);
  DrawFigure(p, figure, params, results, w, h, false);
  // Shown as large as the box allows: never smaller than the figure's box drawn whole.
  const double k = std::min(widthCm / cw, heightCm / ch);
  return {canvas.Bytes(), cw * k, ch * k};
}

TFigureVector FigureVector(const TParamValues &params, const TResults &results, int figure,
                           double widthCm, double heightCm) {
  TFigureVector v;
  v.w = RoundPx(widthCm / 2.54 * FigureUnitsPerInch);
  v.h = RoundPx(heightCm / 2.54 * FigureUnitsPerInch);
  v.box = FigureBox(params, results, figure, v.w, v.h);
  const int cw = std::max(v.box.Right - v.box.Left, 1), ch = std::max(v.box.Bottom - v.box.Top, 1);
  const double k = std::min(widthCm / cw, heightCm / ch);
  v.widthCm = cw * k;
  v.heightCm = ch * k;
  return v;
}

void PaintFigureVector(QPainter &painter, const QRectF &target, const TFigureVector &v, int figure,
                       const TParamValues &params, const TResults &results) {
  // Drawn four times finer than its units, so that the integer canvas loses nothing on paper.
  constexpr int Fine = 4;
  const int cw = std::max(v.box.Right - v.box.Left, 1), ch = std::max(v.box.Bottom - v.box.Top, 1);
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / (cw * Fine), target.height() / (ch * Fine));
  {
    QtCanvas canvas(painter);
    TCropCanvas crop(canvas, -v.box.Left * Fine, -v.box.Top * Fine);
    TCanvasPainter p(crop);
    p.DevScale = Fine;
    DrawFigure(p, figure, params, results, v.w, v.h, false);
  }
  painter.restore();
}

std::string FigureEmfPicture(const TParamValues &params, const TResults &results, int figure,
                             double widthCm, double heightCm) {
  const TFigureMetafile m = FigureEmf(params, results, figure, widthCm, heightCm);
  return RtfEmfPicture(m.bytes, m.widthCm, m.heightCm);
}

std::string LogoPng() {
  QFile file(QStringLiteral(":/talvoren/logo.png"));
  if (!file.open(QIODevice::ReadOnly)) return "";
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string LogoPicture() {
  return RtfPngPicture(LogoPng());
}
