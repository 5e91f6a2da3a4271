// The toolbar's logo: the picture scaled to the surface's height (or width when that is the
// tighter side), aspect ratio kept, centred vertically, aligned left, smoothly stretched.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// Where a picture of pw × ph pixels is drawn on a surface of w × h pixels.
QRect LogoRect(int pw, int ph, int w, int h);

class TLogoView : public QWidget {
public:
  explicit TLogoView(QWidget *parent = nullptr) : QWidget(parent) {}
  // A null image paints nothing.
  void SetLogo(const QImage &logo);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QImage logo_;
};
