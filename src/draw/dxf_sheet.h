// The DXF drawing sheet: the geometry figure at the left, the reinforcement drawing at its
// right on the same base line, each titled, the bar schedule with totals and material
// quantities below them, and a frame with a title block on layer OKVIR.
#pragma once

#include "calc/results.h"
#include "draw/dxf_painter.h"
#include "ifc/step_writer.h"
#include "input/parameters.h"
#include "input/project_info.h"

#include <string>

// Draws the whole sheet into the painter's entities, dated in its title block, which holds the
// project's data given in info.
void DrawDxfSheet(TDxfPainter &painter, const TParamValues &params, const TResults &results,
                  const TLocalTime &date, const TProjectInfo &info = {});

// The bar schedule table, its title, totals row and material line, its first rule at level top.
void DrawDxfSchedule(TDxfPainter &painter, const TParamValues &params, const TResults &results,
                     double top);

// The sheet file as bytes. Throws TFault for results of invalid input.
std::string DxfSheetBytes(const TParamValues &params, const TResults &results,
                          const TLocalTime &date, const TProjectInfo &info = {});

// Writes the sheet file, dated today, through a temporary file beside fileName; throws TFault.
void ExportDxf(const std::string &fileName, const TParamValues &params, const TResults &results,
               const TProjectInfo &info = {});
