// Screen scaling through Qt's logical resolution of the primary screen.
#include "app/dpi_aware.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

int MulDivRound(int a, int b, int c) {
  const int64_t num = int64_t(a) * b;
  const int64_t q = num / c, rem = num % c;
  // Round the remainder away from zero when it is at least half the divisor.
  if (2 * std::llabs(rem) >= std::llabs(int64_t(c)))
    return int(q + ((num < 0) != (c < 0) ? -1 : 1));
  return int(q);
}

int ScreenDpi() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return 96;
  const long dpi = std::lround(screen->logicalDotsPerInch());
  return dpi > 0 ? int(dpi) : 96;
}

int ScaleDpi(int v) {
  return ScaleDpiAt(v, ScreenDpi());
}

double ScreenPixelRatio() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? std::max(1.0, double(screen->devicePixelRatio())) : 1.0;
}
