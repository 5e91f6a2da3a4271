// The geotechnical analysis of the persistent situation: report sections 3 to 7.
#pragma once

#include "calc/geometry.h"
#include "calc/results.h"
#include "input/wall_input.h"

// Materials, actions, earth pressure, overturning, contact stress, sliding and bearing in report
// order; fills the results and, while reporting, writes the sections and check rows.
void GeotechnicalAnalysis(const TWallInput &in, const TGeo &geo, TResults &res);
