// Internal forces of stem, footing and key; the clamped-section records; report section 9.
#include "calc/internal_forces.h"

#include "calc/geometry.h"
#include "input/wall_input.h"

TSectionData wallSec, toeSec, heelSec, keySec;

void ResetSectionRecords() {
  wallSec = toeSec = heelSec = keySec = TSectionData{};
}

double FootingTopY(const TWallInput &input, const TGeo &geo, double x) {
  // The toe top runs straight from d1 at the front edge to df at the front face, the heel top
  // from df at the back face to d3 at the heel end.
  if (geo.xF > 0 && x <= geo.xF) return input.d1 + x * (input.df - input.d1) / geo.xF;
  if (x > geo.xB && input.b3 > 0) return input.df + (input.d3 - input.df) * (x - geo.xB) / input.b3;
  return input.df;
}
