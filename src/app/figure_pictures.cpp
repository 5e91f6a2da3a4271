// Figure pictures. The figures are drawn through the canvas painter; until it is part of the
// build the views stay white, the report page and the Word report show the captions, and the
// toolbar and the Word header show no logo.
#include "app/figure_pictures.h"

void RenderFigure(QImage &target, int, bool, const TParamValues &, const TResults &) {
  target.fill(Qt::white);
}

THtmlPicture FigureBitmapFile(const QString &, int, int, double, double, const TParamValues &,
                              const TResults &) {
  return {};
}

std::string FigureEmfPicture(int, double, double, const TParamValues &, const TResults &) {
  return {};
}

QImage LogoImage() {
  return {};
}

std::string LogoPicture() {
  return {};
}
