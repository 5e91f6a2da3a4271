// Figure 7: the reinforcement drawing and its layout search.
#include "draw/reinforcement_figure.h"

void DrawReinforcementFigure(TPainter &, const TParamValues &, const TResults &, double, double,
                             bool) {}
