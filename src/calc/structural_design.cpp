// Structural design in report order: sections 9, 10 and 11 up to the anchorage lengths.
#include "calc/structural_design.h"

#include "calc/bar_selection.h"
#include "calc/crack_width.h"
#include "calc/internal_forces.h"
#include "calc/materials.h"
#include "calc/results.h"
#include "doc/document.h"

void StructuralDesign(const TWallInput &in, const TGeo &geo, TResults &res) {
  // The section records and diagrams are computed in both passes; the serviceability and
  // reinforcement sections only write the report.
  DesignMembers(in, geo, res);
  if (!Reporting()) return;
  ReportServiceability(in, geo, res);
  ReportReinforcementChoice(in, geo, res, MaterialProps(in));
}
