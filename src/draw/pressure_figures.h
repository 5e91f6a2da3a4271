// Figures of the geotechnical verifications over the wall section: the earth pressure on the
// fictitious plane with the passive resistance (3), the contact stress under the footing (4)
// and the sliding model of a wall with a shear key (8). None of their texts is clickable.
#pragma once

#include "draw/painter.h"

// Characteristic horizontal pressure on the plane through the heel end, permanent part and
// the band of the variable surface load, their resultants, and the passive resistance in
// front of the wall when it is taken into account.
void DrawPressureFigure(TPainter &p, const TParamValues &params, const TResults &results,
                        double width, double height, bool interactive);
// Characteristic contact stress under the footing with its edge values, the resultant and the
// footing centre; only a message when the resultant leaves the base.
void DrawContactFigure(TPainter &p, const TParamValues &params, const TResults &results,
                       double width, double height, bool interactive);
// The soil block that slides with the wall down to the key bottom, the sliding plane, the
// driving force and the two resistances.
void DrawSlidingFigure(TPainter &p, const TParamValues &params, const TResults &results,
                       double width, double height, bool interactive);
