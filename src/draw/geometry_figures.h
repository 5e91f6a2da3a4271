// Figure 1 (the cross-section with every input dimension) and figure 2 (the characteristic
// actions): each value label carries its parameter key when the figure is interactive.
#pragma once

#include "draw/painter.h"

void DrawGeometryFigure(TPainter &p, const TParamValues &params, const TResults &results,
                        double width, double height, bool interactive);
void DrawActionsFigure(TPainter &p, const TParamValues &params, const TResults &results,
                       double width, double height, bool interactive);
