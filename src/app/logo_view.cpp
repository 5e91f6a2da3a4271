// Painting the toolbar's logo.
#include "app/logo_view.h"

#include "app/dpi_aware.h"

#include <QPainter>

// Fits the logo into the widget's current size at each paint, so no scaled copy is kept.
QRect LogoRect(int pw, int ph, int w, int h) {
  if (pw <= 0 || ph <= 0 || w <= 0 || h <= 0) return {};
  int dw = MulDivRound(pw, h, ph), dh = h;
  if (dw > w) {
    // 600 × 100 on 200 × 40 would be 240 wide, so it becomes 200 × 33 at y 3.
    dw = w;
    dh = MulDivRound(ph, w, pw);
  }
  return {0, (h - dh) / 2, dw, dh};
}

void TLogoView::SetLogo(const QImage &logo) {
  logo_ = logo;
  update();
}

void TLogoView::paintEvent(QPaintEvent *) {
  if (logo_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(LogoRect(logo_.width(), logo_.height(), width(), height()), logo_);
}
