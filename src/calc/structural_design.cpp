// Structural design in report order: sections 9, 10 and 11 up to the anchorage lengths.
#include "calc/structural_design.h"

#include "calc/bar_selection.h"
#include "calc/calc_pass.h"
#include "calc/crack_width.h"
#include "calc/internal_forces.h"
#include "calc/materials.h"
#include "calc/results.h"

void StructuralDesign(TCalcPass &pass, const TWallInput &in, const TGeo &geo) {
  // Members and serviceability record their check rows in every pass; the reinforcement choice
  // only documents the bars in use.
  DesignMembers(pass, in, geo);
  Serviceability(pass, in, geo);
  if (pass.doc) ReportReinforcementChoice(*pass.doc, in, geo, pass.res, MaterialProps(in));
}
