// A label that shows one line of markup text (no window of its own): the window's controls
// hold one and paint it on their canvas.
#pragma once

#include "draw/canvas.h"

#include <functional>
#include <string>
#include <string_view>

class TMarkupLabel {
public:
  // Screen pixels at 96 dots per inch.
  int Width = 260;
  int Height = 20;
  bool bold = false;
  TColor color = clWindowText;
  // Asked to repaint the label when its text changes; may be empty.
  std::function<void()> Repaint;

  const std::string &text() const { return text_; }
  void SetText(std::string_view text);

  // 13-pixel text at 96 dpi, its baseline 6 pixels above the bottom edge, on a clear brush.
  void Paint(Canvas &canvas) const;

private:
  std::string text_;
};
