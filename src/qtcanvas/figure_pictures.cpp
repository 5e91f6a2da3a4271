// Figure bitmaps, metafile pictures and the logo for the report page and the Word report.
#include "qtcanvas/figure_pictures.h"

#include "draw/emf_canvas.h"
#include "input/fault.h"
#include "input/file_io.h"
#include "qtcanvas/qt_canvas.h"
#include "report/rtf_writer.h"

#include <QFile>
#include <QPainter>

#include <cmath>

namespace {

constexpr int Supersampling = 3;
// Pixels per centimetre of the report page (96 per inch).
constexpr double PagePixelsPerCm = 37.8;

void Le(std::string &s, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i)
    s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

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

std::string BmpFile(const QImage &image) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  const uint32_t w = static_cast<uint32_t>(img.width()), h = static_cast<uint32_t>(img.height());
  const uint32_t stride = (3 * w + 3) / 4 * 4, pixels = stride * h;
  std::string s;
  s.reserve(54 + pixels);
  s += "BM";
  Le(s, 54 + pixels, 4);
  Le(s, 0, 4);  // reserved
  Le(s, 54, 4); // offset of the pixels
  Le(s, 40, 4); // size of the information header
  Le(s, w, 4);
  Le(s, h, 4); // positive: rows bottom-up
  Le(s, 1, 2);
  Le(s, 24, 2);
  Le(s, 0, 4); // not compressed
  Le(s, pixels, 4);
  Le(s, 3780, 4); // 96 dots per inch
  Le(s, 3780, 4);
  Le(s, 0, 4);
  Le(s, 0, 4);
  for (uint32_t y = h; y-- > 0;) {
    const QRgb *row = reinterpret_cast<const QRgb *>(img.constScanLine(static_cast<int>(y)));
    for (uint32_t x = 0; x < w; ++x) {
      s += static_cast<char>(qBlue(row[x]));
      s += static_cast<char>(qGreen(row[x]));
      s += static_cast<char>(qRed(row[x]));
    }
    s.append(stride - 3 * w, '\0');
  }
  return s;
}

THtmlPicture FigureBitmapFile(const TFigureFiles &files, int figure, double widthCm,
                              double heightCm) {
  THtmlPicture pic;
  pic.width = RoundPx(PagePixelsPerCm * widthCm);
  pic.height = RoundPx(PagePixelsPerCm * heightCm);
  pic.source = "fig_" + std::to_string(files.counter) + "_" + std::to_string(figure) + ".bmp";
  QImage image(std::max(RoundPx(pic.width * files.s), 1),
               std::max(RoundPx(pic.height * files.s), 1), QImage::Format_RGB32);
  RenderFigure(image, figure, *files.params, *files.results, files.s, false);
  if (files.kept)
    files.kept->push_back({files.folder + pic.source, BmpFile(image)});
  else
    WriteFileAtomically(files.folder + pic.source, BmpFile(image));
  return pic;
}

std::string FigureEmf(const TParamValues &params, const TResults &results, int figure,
                      double widthCm, double heightCm) {
  const int w = RoundPx(widthCm / 2.54 * EmfCanvas::UnitsPerInch);
  const int h = RoundPx(heightCm / 2.54 * EmfCanvas::UnitsPerInch);
  QtTextMetrics metrics;
  EmfCanvas canvas(w, h, metrics);
  canvas.FillRect({0, 0, w, h}, Rgb(0xFFFFFF));
  TCanvasPainter p(canvas);
  DrawFigure(p, figure, params, results, w, h, false);
  return canvas.Bytes();
}

std::string FigureEmfPicture(const TParamValues &params, const TResults &results, int figure,
                             double widthCm, double heightCm) {
  return RtfEmfPicture(FigureEmf(params, results, figure, widthCm, heightCm), widthCm, heightCm);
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
