// A paint surface for one figure view. The window paints it from its figure cache and, for the
// input figure, reacts to the mouse; the surface itself holds no picture.
#pragma once

#include <QWidget>

#include <functional>

class QPainter;

class TFigureView : public QWidget {
public:
  explicit TFigureView(QWidget *parent = nullptr);

  std::function<void(TFigureView &view, QPainter &painter)> OnPaint;
  std::function<void(TFigureView &view, QMouseEvent &event)> OnMouseMove;
  std::function<void(TFigureView &view, QMouseEvent &event)> OnMouseDown;
  std::function<void(TFigureView &view)> OnResize;

protected:
  void paintEvent(QPaintEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
};
