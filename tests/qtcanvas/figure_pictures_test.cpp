// Figure bitmaps, metafile pictures and the logo.
#include "qtcanvas/figure_pictures.h"

#include "draw/emf_canvas.h"
#include "report/compute.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct TWall {
  TParamValues params{};
  TResults results;
  TWall() {
    LoadDefaults(params);
    ComputeAll(params, nullptr, results);
  }
};

uint32_t Le32(const std::string &s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(s.at(at + i));
  return v;
}

uint32_t Be32(const std::string &s, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i)
    v = (v << 8) | static_cast<unsigned char>(s.at(at + i));
  return v;
}

std::string Slurp(const fs::path &p) {
  std::ostringstream s;
  s << std::ifstream(p, std::ios::binary).rdbuf();
  return s.str();
}

} // namespace

TEST(LogoPicture, ShowsTheLogoThreeQuartersOfACentimetreHigh) {
  const std::string png = LogoPng();
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // 552 × 120: 425 twips high, 552 · 425 / 120 = 1955 wide.
  const std::string pict = LogoPicture();
  const std::string head = "{\\pict\\pngblip\\picw552\\pich120\\pichgoal425\\picwgoal1955 ";
  EXPECT_EQ(pict.rfind(head + "89504e47", 0), 0u);
  EXPECT_EQ(pict.size(), head.size() + 2 * png.size() + 1); // all of it, then "}"
}

// Every click rectangle of the interactive geometry figure holds its link text, in the
// bitmap's own pixels; the upright ones are wider than high, the upward ones higher than wide.
TEST(RenderFigure, ClickRectanglesCoverTheLinkTexts) {
  const TWall wall;
  QImage img(605, 416, QImage::Format_RGB32);
  std::vector<THitRect> hits = {{0, 0, 1, 1, "stale"}};
  RenderFigure(img, 1, wall.params, wall.results, 1.0, true, &hits);
  ASSERT_EQ(img.width(), 605);
  std::set<std::string> keys;
  for (const THitRect &r : hits) {
    keys.insert(r.key);
    EXPECT_GE(r.Left, 0) << r.key;
    EXPECT_GE(r.Top, 0) << r.key;
    EXPECT_LE(r.Right, 605) << r.key;
    EXPECT_LE(r.Bottom, 416) << r.key;
    int link = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const QRgb c = img.pixel(x, y);
        // #2040C0 at full or partial coverage.
        if (qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 40) ++link;
      }
    EXPECT_GT(link, 15) << r.key;
  }
  EXPECT_EQ(keys, (std::set<std::string>{"b1", "tBot", "b3", "B", "tTop", "d1", "df", "h", "hf",
                                         "d3", "beta", "L", "kbb", "kbt", "kh", "kx"}));
  for (const THitRect &r : hits) {
    if (r.key == "B") {
      EXPECT_GT(r.Right - r.Left, r.Bottom - r.Top);
    }
    if (r.key == "h") {
      EXPECT_GT(r.Bottom - r.Top, r.Right - r.Left);
    }
  }

  // The same figure for the report: no keys, no link colour, the rectangles left alone.
  QImage plain(605, 416, QImage::Format_RGB32);
  RenderFigure(plain, 1, wall.params, wall.results, 1.0, false, &hits);
  EXPECT_EQ(hits.size(), keys.size());
  int link = 0, shades = 0;
  std::set<int> greys;
  for (int y = 0; y < 416; ++y)
    for (int x = 0; x < 605; ++x) {
      const QRgb c = plain.pixel(x, y);
      if (qRed(c) == 0x20 && qGreen(c) == 0x40 && qBlue(c) == 0xC0) ++link;
      if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) greys.insert(qRed(c));
    }
  EXPECT_EQ(link, 0);
  // Averaging 3 × 3 device pixels smooths edges into many grey levels.
  shades = static_cast<int>(greys.size());
  EXPECT_GT(shades, 30);
}

TEST(RenderFigure, FiguresWithoutResultsStayWhite) {
  TWall wall;
  wall.results.valid = false;
  QImage img(200, 150, QImage::Format_RGB32);
  RenderFigure(img, 7, wall.params, wall.results, 1.0, false);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      ASSERT_EQ(img.pixel(x, y), qRgb(255, 255, 255)) << x << ", " << y;
}

// The PNG holds the image's pixels exactly (8-bit RGB, 96 dots per inch).
TEST(FigureBitmap, PngFilesHoldThePixels) {
  QImage img(5, 3, QImage::Format_RGB32);
  img.fill(Qt::white);
  img.setPixel(0, 2, qRgb(10, 20, 30));
  img.setPixel(4, 0, qRgb(40, 50, 60));
  const std::string png = PngFile(img);
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(Be32(png, 16), 5u);
  EXPECT_EQ(Be32(png, 20), 3u);
  EXPECT_EQ(png[24], 8); // bits per channel
  EXPECT_EQ(png[25], 2); // RGB, no alpha
  const QImage back = QImage::fromData(reinterpret_cast<const uchar *>(png.data()),
                                       static_cast<int>(png.size()), "PNG");
  EXPECT_EQ(back.dotsPerMeterX(), 3780);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(back.pixel(x, y), img.pixel(x, y)) << x << ", " << y;
}

// Figure 1 (16 × 11 cm) is shown at 605 × 416 pixels; its file holds s times as many.
TEST(FigureBitmap, NamedByReportBuildAndFigureInTheFolder) {
  const TWall wall;
  const fs::path dir =
      fs::temp_directory_path() / ("talvoren_bmp_" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  for (const auto &[s, w, h] : {std::tuple{1.0, 605, 416}, std::tuple{1.5, 908, 624}}) {
    const TFigureFiles files{dir.string() + "/", 2, &wall.params, &wall.results, s};
    const THtmlPicture pic = FigureBitmapFile(files, 1, 16, 11);
    EXPECT_EQ(pic.source, "fig_2_1.png");
    EXPECT_EQ(pic.width, 605);
    EXPECT_EQ(pic.height, 416);
    const std::string png = Slurp(dir / "fig_2_1.png");
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(Be32(png, 16), static_cast<uint32_t>(w)) << s;
    EXPECT_EQ(Be32(png, 20), static_cast<uint32_t>(h)) << s;
  }
  fs::remove_all(dir);
}

// 16 × 11 cm: a box of 605 × 416 units at 96 an inch, cropped to the drawing with 8 units of
// white, shown as large as the box allows; picw and pich in hundredths of a millimetre, the
// goals in twips; the metafile as lower-case hex, 64 bytes a line.
TEST(FigureEmf, PictureGroupOfTheCroppedMetafile) {
  const TWall wall;
  const TFigureMetafile m = FigureEmf(wall.params, wall.results, 1, 16, 11);
  const std::string &emf = m.bytes;
  ASSERT_GT(emf.size(), 1000u);
  const uint32_t right = Le32(emf, 16), bottom = Le32(emf, 20); // bounds, inclusive
  EXPECT_LE(right, 604u);
  EXPECT_LE(bottom, 415u);
  EXPECT_GT(right, 400u); // the geometry figure fills most of its box
  EXPECT_EQ(Le32(emf, 48), emf.size());
  // Fitted: one side is the box's, the other within it; the 11-unit figure texts at 8 pt or
  // more (a unit of at least 8 / 11 pt = 0.02566 cm).
  const double k = std::min(16.0 / (right + 1), 11.0 / (bottom + 1));
  EXPECT_NEAR(m.widthCm, (right + 1) * k, 1e-9);
  EXPECT_NEAR(m.heightCm, (bottom + 1) * k, 1e-9);
  EXPECT_TRUE(std::fabs(m.widthCm - 16) < 1e-9 || std::fabs(m.heightCm - 11) < 1e-9);
  EXPECT_GE(k, 8.0 / 11 * 2.54 / 72);
  const std::string pict = FigureEmfPicture(wall.params, wall.results, 1, 16, 11);
  const std::string head = "{\\pict\\emfblip\\picw" + std::to_string(std::lround(m.widthCm * 1000));
  ASSERT_EQ(pict.rfind(head, 0), 0u) << pict.substr(0, 80);
  const size_t data = pict.find("\r\n") + 2;
  const std::string first = pict.substr(data, 130);
  EXPECT_EQ(first.substr(0, 16), "010000006c000000"); // EMR_HEADER, 108 bytes
  EXPECT_EQ(first.substr(128, 2), "\r\n");
  size_t lines = 0;
  for (size_t at = pict.find("\r\n", data); at != std::string::npos; at = pict.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, (emf.size() - 1) / 64);
  EXPECT_EQ(pict.back(), '}');

  // The smallest texts of all figures: 8 pt or more in the report.
  for (int figure = 1; figure <= 8; ++figure) {
    const TFigureMetafile f = FigureEmf(wall.params, wall.results, figure, 16, 11);
    const double unitCm =
        std::max(f.widthCm / (Le32(f.bytes, 16) + 1), f.heightCm / (Le32(f.bytes, 20) + 1));
    EXPECT_GE(11 * unitCm / 2.54 * 72, 8.0) << figure;
  }

  // Every text of the figure is in it, as UTF-16: "B = 3,60" among them.
  const std::u16string b = u"B = 3,60";
  const std::string utf16(reinterpret_cast<const char *>(b.data()), 2 * b.size());
  EXPECT_NE(emf.find(utf16), std::string::npos);
}

// Invalid input: the geometry figure and the diagram and drawing pages show the validation
// text in red where the wall would stand on its head, and no concrete.
TEST(RenderFigure, InvalidInputShowsTheValidationText) {
  TParamValues params{};
  LoadDefaults(params);
  params[static_cast<size_t>(FindParam("h"))] = -1;
  TResults results;
  ComputeAll(params, nullptr, results);
  ASSERT_FALSE(results.valid);
  for (int figure : {1, 5, 7}) {
    QImage img(605, 416, QImage::Format_RGB32);
    RenderFigure(img, figure, params, results, 1.0, figure == 1);
    if (const char *dir = std::getenv("TALVOREN_FIGURE_DIR"))
      img.save(QString::fromUtf8(dir) + "/invalid_" + QString::number(figure) + ".png");
    int red = 0, concrete = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb c = img.pixel(x, y);
        red += qRed(c) > qGreen(c) + 60 && qRed(c) > qBlue(c) + 60;
        concrete += c == qRgb(0xB9, 0xBE, 0xC6) || c == qRgb(0xEE, 0xEE, 0xEE);
      }
    EXPECT_GT(red, 500) << figure; // two lines of red text at least
    EXPECT_EQ(concrete, 0) << figure;
  }
}
