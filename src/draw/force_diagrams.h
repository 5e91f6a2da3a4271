// Figures 5 and 6: the design bending moments and shear forces (persistent situation, design
// approach 3) along the stem, the toe and the heel, over the muted wall outline.
#pragma once

#include "draw/painter.h"

// The diagrams of the moments (shear false) or of the shear forces (shear true), each member's
// ordinates drawn across its axis, with the values at the clamped sections and the caption.
void DrawForceDiagram(TPainter &p, const TParamValues &params, const TResults &results,
                      double width, double height, bool shear);

// The two figures of the dispatch: moments M_Ed (5) and shear forces V_Ed (6).
void DrawMomentFigure(TPainter &p, const TParamValues &params, const TResults &results,
                      double width, double height, bool interactive);
void DrawShearFigure(TPainter &p, const TParamValues &params, const TResults &results, double width,
                     double height, bool interactive);
