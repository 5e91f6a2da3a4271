// Figures 1 and 2: geometry with its dimensions and the characteristic actions.
#include "draw/geometry_figures.h"

void DrawGeometryFigure(TPainter &, const TParamValues &, const TResults &, double, double, bool) {}
void DrawActionsFigure(TPainter &, const TParamValues &, const TResults &, double, double, bool) {}
