// Colours, line style codes and text alignment: what the painters and the canvases under them
// share, without anything of the calculation.
#pragma once

#include <cstdint>

// Colours: R + 256·G + 65536·B; -1 means none (no fill, or the default colour).
using TColor = int32_t;
constexpr TColor clNone = -1;
// The colour written #RRGGBB, given as the number 0xRRGGBB.
constexpr TColor Rgb(uint32_t rrggbb) {
  return static_cast<TColor>(((rrggbb >> 16) & 0xFFu) | (rrggbb & 0xFF00u) |
                             ((rrggbb & 0xFFu) << 16));
}
static_assert(Rgb(0x1F5F8B) == 31 + 256 * 95 + 65536 * 139);

// Line style codes (screen dash patterns and DXF linetypes belong to the painters).
constexpr int lsSolid = 0;
constexpr int lsDashed = 1;
constexpr int lsDashDot = 2;
constexpr int lsDotted = 3;

// Horizontal text alignment on the anchor; the anchor is always on the baseline.
constexpr int haLeft = 0;
constexpr int haCenter = 1;
constexpr int haRight = 2;
