// The figure view's events handed to the window.
#include "app/figure_view.h"

#include <QMouseEvent>
#include <QPainter>

// Hands paint, mouse and resize events to the callbacks the window has set; an unset callback is
// skipped, except for painting, which then fills the view white.
TFigureView::TFigureView(QWidget *parent) : QWidget(parent) {
  // Qt does not clear the background, so each paint must cover the whole surface.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setMinimumSize(10, 10);
}

void TFigureView::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  if (OnPaint)
    OnPaint(*this, painter);
  else
    painter.fillRect(rect(), Qt::white);
}

void TFigureView::mouseMoveEvent(QMouseEvent *event) {
  if (OnMouseMove) OnMouseMove(*this, *event);
}

void TFigureView::mousePressEvent(QMouseEvent *event) {
  if (OnMouseDown) OnMouseDown(*this, *event);
}

void TFigureView::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (OnResize) OnResize(*this);
}
