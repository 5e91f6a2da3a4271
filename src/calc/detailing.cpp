// Bar shapes, schedule and quantities in report order.
#include "calc/detailing.h"

#include "calc/bar_shapes.h"
#include "calc/materials.h"
#include "calc/schedule.h"
#include "doc/document.h"

void ReinforcementDetailing(const TWallInput &in, const TGeo &geo, TResults &res) {
  const TMaterial mat = MaterialProps(in);
  GenerateBars(in, geo, mat, res, Reporting());
  BuildSchedule(in, geo, res);
  ReportSchedule(in, geo, res);
}
