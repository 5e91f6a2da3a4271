// The geotechnical analysis in report order: sections 3 to 7.
#include "calc/geotechnics.h"

#include "calc/bearing.h"
#include "calc/earth_pressure.h"
#include "calc/materials.h"
#include "calc/sliding.h"
#include "calc/stability.h"

void GeotechnicalAnalysis(const TWallInput &in, const TGeo &geo, TResults &res) {
  MaterialsSection(in, geo, res);
  const TWallActions charActions =
      ComputeWallActions(in, geo, CharacteristicSoil(in), 0, in.kappa, in.kType);
  ActionsSection(in, geo, charActions);
  StoreEarthPressure(in, charActions, res);
  EarthPressureSection(in, charActions);
  OverturningSection(in, geo);
  const TWallActions geoActions = ComputeWallActions(in, geo, GeoSoil(in), 0, in.kappa, in.kType);
  GeoHeadSection(in, geoActions);
  ContactStressSection(in, geo, charActions, res);
  SlidingCheck(in, geo, res);
  BearingCheck(in, geo);
}
