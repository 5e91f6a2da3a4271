// A label of the editor that shows one line of markup (subscripts, Greek letters, superscript
// units) through the same text renderer as the figures.
#pragma once

#include "draw/markup_label.h"

#include <QWidget>

#include <string_view>

class TMarkupLabelView : public QWidget {
public:
  explicit TMarkupLabelView(std::string_view text, QWidget *parent = nullptr);

  TMarkupLabel Label;

  const std::string &Text() const { return Label.text(); }
  // Repaints when the colour changes.
  void SetColor(TColor color);
  void SetBold(bool bold);

protected:
  void paintEvent(QPaintEvent *event) override;
};
