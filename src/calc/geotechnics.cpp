// The geotechnical analysis in report order: sections 3 to 7.
#include "calc/geotechnics.h"

#include "calc/bearing.h"
#include "calc/computation_cache.h"
#include "calc/earth_pressure.h"
#include "calc/materials.h"
#include "calc/sliding.h"
#include "calc/stability.h"

void GeotechnicalAnalysis(TCalcPass &pass, const TWallInput &in, const TGeo &geo) {
  MaterialsSection(pass, in, geo);
  const TWallActions charActions =
      WallActions(pass.cache, in, geo, CharacteristicSoil(in), 0, in.kappa, in.kType);
  if (pass.doc) ActionsSection(*pass.doc, in, geo, charActions);
  StoreEarthPressure(in, charActions, pass.res);
  if (pass.doc) EarthPressureSection(*pass.doc, in, charActions);
  OverturningSection(pass, in, geo);
  const TWallActions geoActions =
      WallActions(pass.cache, in, geo, GeoSoil(in), 0, in.kappa, in.kType);
  if (pass.doc) GeoHeadSection(*pass.doc, in, geoActions);
  ContactStressSection(pass, in, geo, charActions);
  SlidingCheck(pass, in, geo);
  BearingCheck(pass, in, geo);
}
