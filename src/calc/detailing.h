// Reinforcement detailing: bar shapes, distribution bars, the bar schedule and the material
// quantities, with report subsections 11.1 and 11.3 and sections 12 to 14.
#pragma once

#include "calc/calc_pass.h"
#include "calc/geometry.h"
#include "input/wall_input.h"

// Shapes the bars in use, builds the schedule and quantities into the pass's results; in the
// report pass it also writes 11.1, 11.3, 12, 13 and 14 in that order.
void ReinforcementDetailing(TCalcPass &pass, const TWallInput &in, const TGeo &geo);
