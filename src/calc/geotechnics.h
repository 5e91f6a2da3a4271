// The geotechnical analysis of the persistent situation: report sections 3 to 7.
#pragma once

#include "calc/calc_pass.h"
#include "calc/geometry.h"
#include "input/wall_input.h"

// Materials, actions, earth pressure, overturning, contact stress, sliding and bearing in report
// order; fills the results and, in the report pass, writes the sections and check rows.
void GeotechnicalAnalysis(TCalcPass &pass, const TWallInput &in, const TGeo &geo);
