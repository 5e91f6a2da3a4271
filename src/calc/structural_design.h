// Structural design of the wall in report order: member design (section 9), serviceability
// (section 10) and the reinforcement choice (section 11 up to the anchorage lengths).
#pragma once

struct TCalcPass;
struct TWallInput;
struct TGeo;

// Runs in both calculation passes with the same check rows; writes the report only in the report
// pass.
void StructuralDesign(TCalcPass &pass, const TWallInput &in, const TGeo &geo);
