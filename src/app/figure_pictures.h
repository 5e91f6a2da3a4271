// The pictures of the figures for the screen views, the report page and the Word report, and
// the program's logo.
#pragma once

#include "calc/results.h"
#include "input/parameters.h"
#include "report/html_writer.h"

#include <QImage>
#include <QString>

#include <string>

// Figure number figure drawn on the whole of target at its size (screen pixels); with
// interactive the parameter values are drawn as clickable texts.
void RenderFigure(QImage &target, int figure, bool interactive, const TParamValues &params,
                  const TResults &results);

// The report page's picture of a figure shown at widthCm × heightCm: a BMP file
// "fig_<counter>_<figure>.bmp" written into folder (with its trailing separator).
THtmlPicture FigureBitmapFile(const QString &folder, int counter, int figure, double widthCm,
                              double heightCm, const TParamValues &params, const TResults &results);

// The Word report's picture group of a figure, or empty when there is no picture.
std::string FigureEmfPicture(int figure, double widthCm, double heightCm,
                             const TParamValues &params, const TResults &results);

// The program's logo; a null image when there is none.
QImage LogoImage();
// The Word report's picture group of the logo, or empty when there is none.
std::string LogoPicture();
