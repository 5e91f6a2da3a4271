// Structural design of the wall in report order: member design (section 9), serviceability
// (section 10) and the reinforcement choice (section 11 up to the anchorage lengths).
#pragma once

struct TWallInput;
struct TGeo;
struct TResults;

// Runs in both calculation passes; writes report items and check rows only in the report pass.
void StructuralDesign(const TWallInput &in, const TGeo &geo, TResults &res);
