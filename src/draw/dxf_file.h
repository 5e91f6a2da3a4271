// The frame of a DXF drawing file of release 12: header, linetype, layer and text-style tables
// around the entities, as bytes in Windows-1250 with CR LF line ends.
#pragma once

#include "draw/dxf_format.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

// The layers of the drawing sheet, in the order of the layer table, with their colour index.
struct TDxfLayer {
  std::string_view name;
  int color;
};
inline constexpr std::array<TDxfLayer, 8> DxfLayers = {{
    {"0", 7},
    {"BETON", 7},     // concrete, origin mark
    {"TLO", 34},      // soil and ground lines
    {"ARMATURA", 1},  // bars, callouts, exploded bars
    {"RAZDJELNA", 3}, // distribution-bar dots
    {"KOTE", 8},      // dimension and extension lines
    {"TEKST", 7},     // every text
    {"OKVIR", 7},     // schedule table rules
}};
static_assert(DxfLayers.size() == 8);

// A linetype of the table: dash elements in metres, negative for a gap, a zero for a dot.
struct TDxfLinetype {
  std::string_view name, description;
  std::array<double, 4> elements;
  int count; // elements used
};
inline constexpr std::array<TDxfLinetype, 3> DxfDashedLinetypes = {{
    {"DASHED", "__ __ __", {0.1, -0.05, 0, 0}, 2},
    {"DASHDOT", "__ . __ .", {0.1, -0.03, 0, -0.03}, 4},
    {"DOT", ". . . .", {0, -0.03, 0, 0}, 2},
}};
static_assert(DxfDashedLinetypes.size() == 3);

// The whole file around the collected entity groups.
std::string DxfFileText(const TDxfLines &entities);
