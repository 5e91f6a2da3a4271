// The pictures of the figures: screen bitmaps drawn three times larger and reduced, PNG files
// for the report page, metafile pictures for the Word report, and the logo.
#pragma once

#include "calc/results.h"
#include "draw/canvas_painter.h"
#include "input/file_io.h"
#include "input/parameters.h"
#include "report/html_writer.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <string>
#include <vector>

// Draws figure number figure into target at its size (W × H pixels, s screen pixels per
// logical pixel): on a white bitmap of 3W × 3H with anti-aliased fonts, reduced by averaging
// every 3 × 3 block. An interactive figure replaces *hits (when given) by its click
// rectangles in target pixels.
void RenderFigure(QImage &target, int figure, const TParamValues &params, const TResults &results,
                  double s, bool interactive, std::vector<THitRect> *hits = nullptr);

// A PNG file of the image (8-bit RGB, 96 dots per inch): the same pixels as a bitmap, a fraction
// of its size. Throws TFault when it cannot be encoded.
std::string PngFile(const QImage &image);

// Where the report page's figure bitmaps go, and what they show. counter keeps the names of
// successive report builds apart.
struct TFigureFiles {
  std::string folder; // with a trailing separator
  int counter = 1;
  const TParamValues *params = nullptr;
  const TResults *results = nullptr;
  double s = 1.0; // screen pixels per logical pixel
  // When given, the bitmaps are kept here, to be written together with their page, instead of
  // being written one by one.
  std::vector<TFileBytes> *kept = nullptr;
};

// The picture provider of the report page: "fig_" counter "_" figure ".png" written into the
// folder (atomically) or kept, shown at 37.8 pixels per centimetre; the file holds s times as
// many.
THtmlPicture FigureBitmapFile(const TFigureFiles &files, int figure, double widthCm,
                              double heightCm);

// The figure as an enhanced metafile, drawn in a box of widthCm × heightCm at 96 units an inch
// and cropped to what it draws with a margin of 8 units; its size in centimetres fits that
// box as large as it can, so that no figure text (11 logical pixels at the least) comes out
// under 8 pt.
struct TFigureMetafile {
  std::string bytes;
  double widthCm = 0, heightCm = 0;
};
TFigureMetafile FigureEmf(const TParamValues &params, const TResults &results, int figure,
                          double widthCm, double heightCm);
// The figure as vector lines and text on any painter (a PDF page): its box of widthCm ×
// heightCm in units of 96 an inch, cropped as the metafile is, and the size it is shown at.
struct TFigureVector {
  int w = 0, h = 0; // the box the figure is drawn into
  TRect box;        // what it covers of that box
  double widthCm = 0, heightCm = 0;
};
TFigureVector FigureVector(const TParamValues &params, const TResults &results, int figure,
                           double widthCm, double heightCm);
// Draws it into target (in the painter's units), which should have its proportions.
void PaintFigureVector(QPainter &painter, const QRectF &target, const TFigureVector &v, int figure,
                       const TParamValues &params, const TResults &results);

// The picture provider of the Word report: that metafile as an RTF picture group at its size,
// or empty when the metafile has no bytes.
std::string FigureEmfPicture(const TParamValues &params, const TResults &results, int figure,
                             double widthCm, double heightCm);

// The PNG logo of the program's resources.
std::string LogoPng();
// The logo as an RTF picture group 0.75 cm high; empty when the resource is missing or broken.
std::string LogoPicture();
