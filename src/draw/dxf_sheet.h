// The DXF drawing sheet: the geometry figure at the left, the reinforcement drawing at its
// right, each titled, and the bar schedule with totals and material quantities below them.
#pragma once

#include "calc/results.h"
#include "draw/dxf_painter.h"
#include "input/parameters.h"

#include <string>

// Draws the whole sheet into the painter's entities.
void DrawDxfSheet(TDxfPainter &painter, const TParamValues &params, const TResults &results);

// The bar schedule table, its title, totals row and material line, under the figures.
void DrawDxfSchedule(TDxfPainter &painter, const TParamValues &params, const TResults &results);

// The sheet file as bytes. Throws TFault for results of invalid input.
std::string DxfSheetBytes(const TParamValues &params, const TResults &results);

// Writes the sheet file through a temporary file beside fileName; throws TFault.
void ExportDxf(const std::string &fileName, const TParamValues &params, const TResults &results);
