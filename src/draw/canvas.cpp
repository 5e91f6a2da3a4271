// Rectangle and rounding helpers shared by the canvases and the painter.
#include "draw/canvas.h"

#include <cmath>
#include <cstdlib>

void InflateRect(TRect &r, int32_t d) {
  r.Left -= d;
  r.Top -= d;
  r.Right += d;
  r.Bottom += d;
}

int32_t RoundPx(double v) {
  // A million pixels beyond any canvas; NaN lands on 0.
  constexpr double limit = 1e6;
  if (!(v > -limit)) return std::isnan(v) ? 0 : static_cast<int32_t>(-limit);
  if (v > limit) return static_cast<int32_t>(limit);
  return static_cast<int32_t>(std::nearbyint(v));
}

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1; // as the platform's MulDiv
  const long long n = static_cast<long long>(a) * b;
  const long long q = (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c);
  return static_cast<int>((n < 0) != (c < 0) ? -q : q);
}
