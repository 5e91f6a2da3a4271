// Bar shapes, schedule and quantities in report order.
#include "calc/detailing.h"

#include "calc/bar_shapes.h"
#include "calc/materials.h"
#include "calc/schedule.h"

// Bars and schedule are produced in every pass; the writers come after them because they print the
// bar details and the filled results.
void ReinforcementDetailing(TCalcPass &pass, const TWallInput &in, const TGeo &geo) {
  const TMaterial mat = MaterialProps(in);
  const TBarDetails d = GenerateBars(in, geo, mat, pass.res);
  BuildSchedule(in, geo, pass.res);
  if (!pass.doc) return;
  WriteBarDetails(*pass.doc, in, mat, pass.res, d, geo.hasKey);
  ReportSchedule(*pass.doc, in, geo, pass.res);
}
