// The Qt canvas: fonts found through fontconfig, the same widths for bitmaps and metafiles,
// and markup drawn where the renderer puts it (scripts off the baseline, upward text).
#include "qtcanvas/qt_canvas.h"

#include "draw/markup_text.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The ink (non-white pixels) of an image within columns x0..x1-1.
struct TInk {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
TInk Ink(const QImage &img, int x0 = 0, int x1 = 1 << 30) {
  TInk ink;
  for (int y = 0; y < img.height(); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, img.width()); ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

QImage White(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

} // namespace

// fontconfig maps the faces of the figures and the label onto the metric-compatible
// Liberation fonts (fonts-liberation).
TEST(QtCanvas, FigureFacesAreTheLiberationFonts) {
  const TLogFont narrow = MarkupLogFont("Arial Narrow", false, 40, 0, fqProof);
  const TLogFont arial = MarkupLogFont("Arial", false, 40, 0, fqProof);
  EXPECT_EQ(QFontInfo(QtFont(narrow)).family().toStdString(), "Liberation Sans Narrow");
  EXPECT_EQ(QFontInfo(QtFont(arial)).family().toStdString(), "Liberation Sans");
  // Arial Narrow is 82 % as wide as Arial.
  QtTextMetrics m;
  const double ratio =
      m.TextExtent(narrow, u"Geometrija zida") / m.TextExtent(arial, u"Geometrija zida");
  EXPECT_NEAR(ratio, 0.82, 0.01);
}

// The metafile's texts are placed by the widths the bitmap canvas draws with.
TEST(QtCanvas, MetafileMetricsEqualTheCanvasWidths) {
  QImage img = White(10, 10);
  QPainter painter(&img);
  QtCanvas canvas(painter);
  QtTextMetrics metrics;
  for (const TLogFont &f : {MarkupLogFont("Arial Narrow", false, 12, 0, fqProof),
                            MarkupLogFont("Arial Narrow", true, 36, 0, fqAntialiased),
                            MarkupLogFont("Arial", false, 9.75, 90, fqProof)}) {
    const TFontHandle h = canvas.CreateFont(f);
    canvas.SelectFont(h);
    for (const std::u16string &text :
         {std::u16string(u"b₁ = 1,00"), std::u16string(u"φ'ₖ γ ≤ 1")}) {
      const double w = canvas.TextExtent(text);
      EXPECT_GT(w, 0.3 * std::abs(f.height));
      EXPECT_DOUBLE_EQ(w, metrics.TextExtent(f, text));
    }
    canvas.SelectFont(0);
    canvas.DeleteFont(h);
  }
}

// A subscript's ink ends 0,28 of the height below the baseline, a superscript's 0,42 above it;
// "L" at 90° reads upwards, its ink left of the baseline and above the anchor.
TEST(QtCanvas, ScriptsAndRotatedTextLandWhereTheRendererPutsThem) {
  constexpr double h = 100;
  struct TCase {
    const char *text;
    double drop; // the script's baseline below the main one
  };
  for (const TCase &c : {TCase{"L_L", 0.28 * h}, TCase{"L^L", -0.42 * h}}) {
    QImage img = White(400, 300);
    double w = 0;
    {
      QPainter painter(&img);
      QtCanvas canvas(painter);
      w = DrawMarkup(canvas, "Arial", "L", 0, 0, h, false, haLeft, 0, 0, false).width;
      DrawMarkup(canvas, "Arial", c.text, 50, 180, h, false, haLeft, 0, 0, true);
    }
    const TInk main = Ink(img, 0, 50 + static_cast<int>(w));
    const TInk script = Ink(img, 50 + static_cast<int>(w) + 1);
    EXPECT_NEAR(main.bottom, 179, 1.5) << c.text; // "L" sits on its baseline
    EXPECT_NEAR(script.bottom, 179 + c.drop, 1.5) << c.text;
    // Three quarters as tall.
    EXPECT_NEAR(script.bottom - script.top, 0.75 * (main.bottom - main.top), 2) << c.text;
  }

  QImage img = White(300, 300);
  {
    QPainter painter(&img);
    QtCanvas canvas(painter);
    DrawMarkup(canvas, "Arial", "L", 200, 250, h, false, haLeft, 90, 0, true);
  }
  const TInk ink = Ink(img);
  EXPECT_LE(ink.right, 200);    // the glyph lies left of its baseline
  EXPECT_GT(ink.left, 200 - h); // no taller than the height
  EXPECT_LE(ink.bottom, 250);   // it starts at the anchor and runs upwards
  EXPECT_LT(ink.top, 250 - 40);
  // The foot of the L (drawn along the baseline upright) runs upwards along x = 200 here,
  // so the ink reaches the baseline.
  EXPECT_GE(ink.right, 197);
}

TEST(QtCanvas, DashedPensDrawTheirPattern) {
  QImage img = White(60, 10);
  {
    QPainter painter(&img);
    QtCanvas canvas(painter);
    canvas.SetPen({1, 0, {8, 4}});
    canvas.MoveTo(0, 5);
    canvas.LineTo(48, 5);
  }
  std::string row;
  for (int x = 0; x < 48; ++x)
    row += qGray(img.pixel(x, 5)) < 128 ? '#' : '.';
  EXPECT_EQ(row, "########....########....########....########....");
}
