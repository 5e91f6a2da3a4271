// Figure 7, the reinforcement drawing: every bar in place with its callout, the distribution
// bars as dots, and each main bar exploded beside the section with its lengths and label.
#pragma once

#include "draw/painter.h"

// Nothing is drawn for results without bars. The figure has no clickable values.
void DrawReinforcementFigure(TPainter &p, const TParamValues &params, const TResults &results,
                             double width, double height, bool interactive);
