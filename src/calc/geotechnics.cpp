// The geotechnical analysis in report order: sections 3 to 7.
#include "calc/geotechnics.h"

#include "calc/bearing.h"
#include "calc/computation_cache.h"
#include "calc/earth_pressure.h"
#include "calc/materials.h"
#include "calc/seismic.h"
#include "calc/sliding.h"
#include "calc/stability.h"

namespace {

// Whether section 8 counts the passive resistance in front of the wall: it does in every case
// whose passive wedge exists (R_p,d > 0 in its table). Only needed for the text of 5.1.
TSeismicPassive SeismicPassiveUse(const TWallInput &in, const TGeo &geo, TComputationCache *cache) {
  if (!in.eq) return TSeismicPassive::NotComputed;
  if (!in.usePas) return TSeismicPassive::Neglected; // 5.1 is not written then
  std::optional<TSeismic> own;
  for (const TSeismicCase &c : SeismicCases(in, geo, cache, own).cases)
    if (c.Rp > 0) return TSeismicPassive::Counted;
  return TSeismicPassive::Neglected;
}

} // namespace

void GeotechnicalAnalysis(TCalcPass &pass, const TWallInput &in, const TGeo &geo) {
  MaterialsSection(pass, in, geo);
  const TWallActions charActions =
      WallActions(pass.cache, in, geo, CharacteristicSoil(in), 0, in.kappa, in.kType);
  if (pass.doc) ActionsSection(*pass.doc, in, geo, charActions);
  StoreEarthPressure(in, charActions, pass.res);
  if (pass.doc)
    EarthPressureSection(*pass.doc, in, charActions, SeismicPassiveUse(in, geo, pass.cache));
  OverturningSection(pass, in, geo);
  const TWallActions geoActions =
      WallActions(pass.cache, in, geo, GeoSoil(in), 0, in.kappa, in.kType);
  if (pass.doc) GeoHeadSection(*pass.doc, in, geoActions);
  ContactStressSection(pass, in, geo, charActions);
  SlidingCheck(pass, in, geo);
  BearingCheck(pass, in, geo);
}
