// The editor's markup label painted on the widget's own canvas.
#include "app/markup_label_view.h"

#include "qtcanvas/qt_canvas.h"

#include <QPainter>

TMarkupLabelView::TMarkupLabelView(std::string_view text, QWidget *parent) : QWidget(parent) {
  // No background of its own: the label draws only its glyphs over the panel.
  Label.SetText(text);
  Label.Repaint = [this] { update(); };
}

void TMarkupLabelView::SetColor(TColor color) {
  if (Label.color == color) return;
  Label.color = color;
  update();
}

void TMarkupLabelView::SetBold(bool bold) {
  if (Label.bold == bold) return;
  Label.bold = bold;
  update();
}

void TMarkupLabelView::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::TextAntialiasing);
  QtCanvas canvas(painter);
  Label.Width = width();
  Label.Height = height();
  Label.Paint(canvas);
}
