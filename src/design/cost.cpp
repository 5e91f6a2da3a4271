// Quantities and their price per metre run.
#include "design/cost.h"

#include "calc/geometry.h"
#include "input/wall_input.h"

#include <cmath>

TQuantities QuantitiesOf(const TResults &results, double L) {
  return {results.concPerM, results.steelPerM, results.formwork / L};
}

// The same areas and faces as the schedule: both polygons (the footing's includes the key),
// front and sloping back face of the stem, the end faces of the footing, the two end faces of
// the cross-section and both faces of the key.
TQuantities GeometricQuantities(const TParamValues &params) {
  const TWallInput in = BuildWallInput(params);
  const TGeo geo = BuildGeo(in);
  TQuantities q;
  q.concrete = PolyArea(geo.footing).area + PolyArea(geo.stem).area;
  const double f = std::sqrt(in.h * in.h + (geo.xBT - geo.xB) * (geo.xBT - geo.xB));
  q.formwork = in.h + f + in.d1 + in.d3 + 2.0 * q.concrete / in.L;
  if (geo.hasKey) {
    const double dk = geo.kbt - geo.kbb;
    q.formwork += geo.kh + std::sqrt(geo.kh * geo.kh + dk * dk);
  }
  return q;
}

double CostPerMetre(const TQuantities &q, const TPrices &prices) {
  return prices.concrete * q.concrete + prices.steel * q.steel + prices.formwork * q.formwork;
}
