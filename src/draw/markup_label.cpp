// Painting of the markup label.
#include "draw/markup_label.h"

#include "draw/markup_text.h"

void TMarkupLabel::SetText(std::string_view text) {
  text_ = std::string(text);
  // Called after the text is stored, so that a repaint inside the callback shows it; an unchanged
  // text calls it too.
  if (Repaint) Repaint();
}

void TMarkupLabel::Paint(Canvas &canvas) const {
  const int dpi = canvas.ScreenDpi();
  canvas.SetBrushSolid(false);
  DrawMarkupAt(canvas, 0, Height - MulDiv(6, dpi, 96), text_, MulDiv(13, dpi, 96), color, bold);
}
